// Readers of the path text syntax ("M 0,0 L 10,0 C 1,2 3,4 5,6 Z"), each
// starting at Pos (0-based) and leaving Pos after what it took. Only the
// space character counts as a blank here.
#pragma once

#include <cstddef>
#include <string>

#include "scene/sx_classes_geometry.h"

// The run of command letters after any blanks. A run that reaches the end of
// the text leaves Pos on its last letter.
std::string ReadPathCommands(const std::string& Text, size_t& Pos);
// One number after any blanks: digits, ".", "e", a leading "-" and a "-"
// right after an "e" (no "E", no "+"). EConvertError when the token is not a
// number or one beyond the float range, Pos then being after the token.
float ReadPathNumber(const std::string& Text, size_t& Pos);
// Two numbers, blanks and commas skipped around each; (0,0) without reading
// when Pos is past the end.
TsxPoint ReadPathPoint(const std::string& Text, size_t& Pos);

// Where reading Text as a path (TsxPathData::SetData) stops: the position
// (0-based, in bytes) where the first piece that cannot be read begins, the
// arguments of a command or any other character; std::string::npos when the
// whole text reads. Pieces after it may still have been read.
size_t sxPathTextStop(const std::string& Text);
