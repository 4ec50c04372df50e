/*
 * Tests linear interpolation. Each colour channel moves from the start by the channel difference
 * times the factor, truncated toward zero, so the direction matters: halfway up gives 0x7F and
 * halfway down 0x80. A factor of 0 or NaN keeps the start colour. Float interpolation extrapolates
 * outside 0..1.
 */
#include "scene/sx_classes_interpolation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
TEST(Interpolation, ColourChannelsTruncateTowardsZero) {
    EXPECT_EQ(sxInterpolateColor(0xFF000000, 0xFFFFFFFF, 0.5f), 0xFF7F7F7Fu);  // 127.5 -> 127
    EXPECT_EQ(sxInterpolateColor(0xFFFFFFFF, 0xFF000000, 0.5f), 0xFF808080u);  // 255 - 127
    EXPECT_EQ(sxInterpolateColor(0x00000000, 0xFF102030, 1), 0xFF102030u);
    EXPECT_EQ(sxInterpolateColor(0x10203040, 0x50607080, 0), 0x10203040u);
    EXPECT_EQ(sxInterpolateColor(0x10203040, 0x50607080, std::nanf("")), 0x10203040u);
}

TEST(Interpolation, SingleIsNotClamped) {
    EXPECT_EQ(sxInterpolateSingle(10, 20, 0.25f), 12.5f);
    EXPECT_EQ(sxInterpolateSingle(10, 20, 2), 30);
    EXPECT_EQ(sxInterpolateSingle(10, 20, -1), 0);
}
}  // namespace
