// Linear interpolation of numbers and colours; T is not clamped.
#pragma once

#include "scene/sx_classes_colors.h"

float sxInterpolateSingle(float Start, float Stop, float T);
// Per channel, alpha included: Start + Trunc((Stop - Start) x T), kept to 8 bits.
TsxColor sxInterpolateColor(TsxColor Start, TsxColor Stop, float T);
