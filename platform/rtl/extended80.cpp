/*
 * Converts between double and the 10-byte extended layout using integer bit operations only.
 * DoubleToExtended re-biases the exponent and widens the fraction exactly. ExtendedToDouble
 * normalises the significand, then rounds once to a normal or subnormal double.
 */
#include "platform/rtl/extended80.h"

#include <bit>
#include <cstddef>

namespace {
constexpr int kDoubleBias = 1023;
constexpr int kExtendedBias = 16383;
constexpr std::uint16_t kExtendedMaxExponent = 0x7FFF;
// The extended format stores the integer bit that double leaves implicit.
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;

// Bytes 0–7 hold the significand low byte first; bytes 8–9 hold the exponent with the sign in the
// top bit.
TExtended80 Pack(bool negative, std::uint16_t exponent, std::uint64_t significand) {
    TExtended80 out{};
    for (int i = 0; i < 8; ++i) out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(significand >> (8 * i));
    std::uint16_t top = static_cast<std::uint16_t>(exponent | (negative ? 0x8000 : 0));
    out[8] = static_cast<std::uint8_t>(top);
    out[9] = static_cast<std::uint8_t>(top >> 8);
    return out;
}

double FromBits(bool negative, std::uint64_t bits) {
    return std::bit_cast<double>(bits | (negative ? std::uint64_t{1} << 63 : 0));
}
}  // namespace

TExtended80 DoubleToExtended(double Value) {
    std::uint64_t bits = std::bit_cast<std::uint64_t>(Value);
    bool negative = (bits >> 63) != 0;
    int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t fraction = bits & kFractionMask;

    if (exponent == 0x7FF) {
        // Infinity keeps only the integer bit; a NaN keeps its payload and is quiet.
        std::uint64_t significand = kIntegerBit;
        // Bit 62 is the quiet bit; shifting the fraction by 11 aligns its 52 bits under it.
        if (fraction != 0) significand |= (std::uint64_t{1} << 62) | (fraction << 11);
        return Pack(negative, kExtendedMaxExponent, significand);
    }
    if (exponent == 0) {
        if (fraction == 0) return Pack(negative, 0, 0);
        // A subnormal double is a normal extended: shift its top bit into place.
        int top = 63 - std::countl_zero(fraction);
        // Example: the smallest subnormal has fraction 1 and top 0, giving significand 1<<63 and
        // exponent 16383-1074.
        std::uint64_t significand = fraction << (63 - top);
        int unbiased = top - 1074;
        return Pack(negative, static_cast<std::uint16_t>(unbiased + kExtendedBias), significand);
    }
    std::uint64_t significand = kIntegerBit | (fraction << 11);
    // Example: 1.0 has exponent 1023, which becomes 16383.
    return Pack(negative, static_cast<std::uint16_t>(exponent - kDoubleBias + kExtendedBias), significand);
}

double ExtendedToDouble(const TExtended80& Bytes) {
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i) significand = (significand << 8) | Bytes[static_cast<std::size_t>(i)];
    std::uint16_t top = static_cast<std::uint16_t>(Bytes[8] | (Bytes[9] << 8));
    bool negative = (top & 0x8000) != 0;
    int exponent = top & 0x7FFF;

    if (exponent == kExtendedMaxExponent) {
        // The integer bit is ignored; only the fraction bits decide infinity or NaN.
        if ((significand & ~kIntegerBit) == 0) return FromBits(negative, std::uint64_t{0x7FF} << 52);
        std::uint64_t payload = (significand >> 11) & kFractionMask;
        return FromBits(negative, (std::uint64_t{0x7FF} << 52) | (std::uint64_t{1} << 51) | payload);
    }
    if (significand == 0) return FromBits(negative, 0);

    // Value = significand * 2^(e - 63); normalise so the top bit is set (this also
    // covers denormal and unnormal encodings).
    int e = (exponent == 0 ? 1 : exponent) - kExtendedBias;
    // Example: 1.0 gives e=0 with no shift, so kept=1<<52 and the result's biased exponent is
    // 1023.
    int lead = std::countl_zero(significand);
    significand <<= lead;
    e -= lead;

    // Keep 53 bits for a normal result, fewer for a subnormal one; round once.
    int shift = 11;
    // Each step below -1022 drops one more bit. Example: e=-1074 gives shift 63 and kept=1, the
    // smallest subnormal.
    if (e < 1 - kDoubleBias) shift += (1 - kDoubleBias) - e;
    // Beyond 64 bits the value is under half the smallest subnormal, so it rounds to zero.
    if (shift > 64) return FromBits(negative, 0);
    // A shift by 64 is undefined for 64-bit integers, so it is handled apart.
    std::uint64_t kept = shift == 64 ? 0 : significand >> shift;
    std::uint64_t rest = shift == 64 ? significand : significand & ((std::uint64_t{1} << shift) - 1);
    std::uint64_t half = std::uint64_t{1} << (shift - 1);
    // Round to nearest, ties to even.
    if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;

    if (shift > 11) {
        // Subnormal; a carry into bit 52 lands exactly on the smallest normal.
        return FromBits(negative, kept);
    }
    // Rounding up a significand of all ones carries into bit 53; halve it and raise the exponent.
    if (kept == (std::uint64_t{1} << 53)) {
        kept >>= 1;
        ++e;
    }
    if (e > kDoubleBias) return FromBits(negative, std::uint64_t{0x7FF} << 52);
    return FromBits(negative, (static_cast<std::uint64_t>(e + kDoubleBias) << 52) | (kept & kFractionMask));
}
