// Locale-independent text of 32-bit floats, as stored texts use it: "." as
// decimal separator, whole values without a fraction, others with exactly
// three decimals.
#pragma once

#include <string>
#include <string_view>

std::string sxFloatToStr(float Value);
// EConvertError on text that is not a number; values beyond the float range
// become infinities.
float sxStrToFloat(std::string_view Text);
