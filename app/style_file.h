// Reading ".wisp" style files: a signature string, a header and a table the
// reader skips, then eight style records of which only the seventh makes the
// style. Numbers are little-endian; a string is a 32-bit byte count and its
// bytes. A record is a 32-bit value, five layers (texture, mask, style, top,
// shadow: a 32-bit present flag, and when it is not 0 a name string and a
// counted picture), the kind, the quadrilateral, the shifts and the angle.
#pragma once

#include <memory>
#include <string>

#include "app/icon_style.h"

class TStream;

inline constexpr const char* StyleFileSignature = "WI_STYLE_FILE_4";

// A 32-bit count and that many bytes into S. EReadError when the count is
// negative or beyond the bytes left in the stream.
void ReadStreamString(std::string& S, TStream& Stream);

// Consumes one record. With Build, answers the style it makes; without,
// nullptr. EReadError when the record ends early or a count or length goes
// beyond the bytes left, and with Build when a layer picture does not decode
// or is larger than 1024 pixels on a side (refused before it is decoded).
std::unique_ptr<TIconStyle> LoadStyleRecord(TStream& Stream, bool Build);

// The style of a whole file read from the stream's position, or nullptr when
// the file adds none: its signature differs in any byte, it ends early, a
// count or length in it goes beyond the bytes left, or a layer of its style
// is refused (LoadStyleRecord). Nothing half built outlives the call.
std::unique_ptr<TIconStyle> LoadStyleFile(TStream& Stream);
