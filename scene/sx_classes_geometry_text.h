// Text forms of rectangles and points, the stored form of "Rect" and "Point":
// "(1,2.500,3,4)" with the numbers of sxFloatToStr and no spaces.
#pragma once

#include <string>
#include <string_view>

#include "scene/sx_classes_geometry.h"

std::string sxRectToString(const TsxRect& R);
// Blanks around the parentheses, commas and numbers are allowed. Whatever
// stands before the first separator is skipped, and text after the last
// value is ignored; a missing or unreadable value gives (0, 0, 0, 0).
TsxRect sxStringToRect(std::string_view Text);
std::string sxPointToString(const TsxPoint& P);
// As sxStringToRect, for two values; (0, 0) when they cannot be read.
TsxPoint sxStringToPoint(std::string_view Text);
