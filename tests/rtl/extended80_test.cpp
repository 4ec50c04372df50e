// The 80-bit extended format, converted bit by bit.
#include "platform/rtl/extended80.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace {

// Builds the ten stored bytes: the significand little-endian in bytes 0 to 7, then sign and
// exponent little-endian in bytes 8 and 9. For example, Bytes(kTop, 0x3FFF) gives seven zero
// bytes, then 0x80, 0xFF and 0x3F.
TExtended80 Bytes(std::uint64_t Significand, std::uint16_t SignAndExponent) {
    TExtended80 out{};
    for (int i = 0; i < 8; ++i) out[static_cast<size_t>(i)] = static_cast<std::uint8_t>(Significand >> (8 * i));
    out[8] = static_cast<std::uint8_t>(SignAndExponent);
    out[9] = static_cast<std::uint8_t>(SignAndExponent >> 8);
    return out;
}

// Compares by bit pattern, so 0.0 and -0.0, which compare equal as doubles, count as different
// results.
std::uint64_t Bits(double d) { return std::bit_cast<std::uint64_t>(d); }

// Only the top significand bit is set: the explicit integer bit, which the unnormal case below
// clears by shifting it down one place.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

TEST(Extended80, EncodesDoublesExactly) {
    struct Case {
        double value;
        std::uint64_t significand;
        std::uint16_t signAndExponent;
    };
    const Case cases[] = {
        {1.0, kTop, 0x3FFF},
        {-2.0, kTop, 0xC000},
        {0.0, 0, 0},
        {-0.0, 0, 0x8000},
        {static_cast<double>(0.2f), 0xCCCCCD0000000000, 0x3FFC},
        {std::numeric_limits<double>::max(), 0xFFFFFFFFFFFFF800, 0x43FE},
        {std::numeric_limits<double>::min(), kTop, 0x3C01},
        {std::numeric_limits<double>::denorm_min(), kTop, 0x3BCD},
        {std::numeric_limits<double>::infinity(), kTop, 0x7FFF},
        {-std::numeric_limits<double>::infinity(), kTop, 0xFFFF},
    };
    for (const Case& c : cases) {
        // Each case is checked both ways: the double encodes to exactly these bytes, and the bytes
        // decode back to the same bit pattern.
        EXPECT_EQ(DoubleToExtended(c.value), Bytes(c.significand, c.signAndExponent)) << c.value;
        EXPECT_EQ(Bits(ExtendedToDouble(Bytes(c.significand, c.signAndExponent))), Bits(c.value)) << c.value;
    }
}

TEST(Extended80, DecodesWhatADoubleCannotHoldByRoundingToNearestEven) {
    struct Case {
        const char* label;
        std::uint64_t significand;
        std::uint16_t signAndExponent;
        double expected;
    };
    const double pi = 3.141592653589793;
    // The stored significand has 64 bits and a double keeps 53, so the low 11 bits are rounded
    // away, and 0x400 is half of 0x800, the weight of the lowest kept bit. With 0x400, the kept
    // bits end in 0 and the tie stays at 1.0. With 0xC00, they end in 1 and the tie rounds up to 1
    // + 2^-51. 0xFFFFFFFFFFFFFC00 rounds up and carries through every kept bit, giving 2.0.
    const Case cases[] = {
        {"pi", 0xC90FDAA22168C235, 0x4000, pi},
        {"tie rounds to even, down", kTop | 0x400, 0x3FFF, 1.0},
        {"tie rounds to even, up", kTop | 0xC00, 0x3FFF, 1.0 + 2 * std::ldexp(1.0, -52)},
        {"above the tie rounds up", kTop | 0x401, 0x3FFF, 1.0 + std::ldexp(1.0, -52)},
        {"carry into the exponent", 0xFFFFFFFFFFFFFC00, 0x3FFF, 2.0},
        {"beyond the double range", kTop, 0x7FFE, std::numeric_limits<double>::infinity()},
        {"rounds up past the largest double", 0xFFFFFFFFFFFFFC00, 0x43FE, std::numeric_limits<double>::infinity()},
        {"subnormal result", kTop, 0x3BCE, 2 * std::numeric_limits<double>::denorm_min()},
        {"half the smallest subnormal rounds to zero", kTop, 0x3BCC, 0.0},
        {"just above half rounds up", kTop | 1, 0x3BCC, std::numeric_limits<double>::denorm_min()},
        {"far below the range", kTop, 0x0001, 0.0},
        {"extended denormal", 1, 0x8000, -0.0},
        {"unnormal (integer bit clear)", kTop >> 1, 0x4000, 1.0},
        {"pseudo-zero", 0, 0x1234, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bits(ExtendedToDouble(Bytes(c.significand, c.signAndExponent))), Bits(c.expected)) << c.label;
}

TEST(Extended80, NaNStaysNaN) {
    double quiet = ExtendedToDouble(DoubleToExtended(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(std::isnan(quiet));
    // A signalling pattern (quiet bit clear) decodes to a NaN, not to infinity.
    EXPECT_TRUE(std::isnan(ExtendedToDouble(Bytes(kTop | 1, 0x7FFF))));
}

TEST(Extended80, EveryDoubleSurvivesTheRoundTrip) {
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 200000; ++i) {
        double d = std::bit_cast<double>(random());
        // NaNs are skipped here because NaNStaysNaN checks them only as NaN, not bit for bit.
        if (std::isnan(d)) continue;
        ASSERT_EQ(Bits(ExtendedToDouble(DoubleToExtended(d))), Bits(d)) << d;
    }
}

}  // namespace
