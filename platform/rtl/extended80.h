// The 80-bit extended-precision format of component streams: a 64-bit
// significand with an explicit integer bit, then a 15-bit exponent (bias 16383)
// and the sign, little-endian. Converted bit by bit from and to double, so the
// result does not depend on what long double is on the build machine.
#pragma once

#include <array>
#include <cstdint>

using TExtended80 = std::array<std::uint8_t, 10>;

// Exact: every double has an extended form.
TExtended80 DoubleToExtended(double Value);
// Rounds to nearest, ties to even; beyond the double range gives an infinity,
// below it a subnormal or zero. NaNs stay NaNs.
double ExtendedToDouble(const TExtended80& Bytes);
