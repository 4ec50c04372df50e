// Placing the plain crop as the style's kind says.
#include "app/icon_placement.h"

#include <gtest/gtest.h>

#include <limits>

#include "style_test_support.h"

namespace {
using namespace styletest;

// NaN and infinity are fed into the placement fields to reach the cases that must leave the target
// transparent.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// The other fields keep TIconPlacement's defaults.
TIconPlacement Kind(std::uint8_t K) {
    TIconPlacement p;
    p.Kind = K;
    return p;
}

// Quad holds four x,y corners in units of the crop; {0, 0, 1, 0, 1, 1, 0, 1} reproduces the crop.
TIconPlacement Warp(std::array<float, 8> Quad) {
    TIconPlacement p = Kind(1);
    p.Quad = Quad;
    return p;
}

TIconPlacement Turn(float Angle, float ShiftX, float ShiftY) {
    TIconPlacement p = Kind(2);
    p.Angle = Angle;
    p.ShiftX = ShiftX;
    p.ShiftY = ShiftY;
    return p;
}

struct TCopyCase {
    TIconPlacement Placement;
    TComposePass Pass;
};

// The all-zero quad copies the crop in the thumbnail pass, but in the icon pass it is among the
// cases that give transparency, so this result depends on the pass.
TEST(IconPlacement, KindsThatKeepTheCropCopyIt) {
    const TCopyCase cases[] = {
        {Kind(0), cpThumbnail}, {Kind(0), cpIcon},           {Kind(3), cpIcon},
        {Kind(255), cpIcon},    {Warp({0, 0, 0, 0, 0, 0, 0, 0}), cpThumbnail},
    };
    for (const TCopyCase& c : cases) {
        const int n = ComposePassSize(c.Pass);
        auto crop = QuartersPicture(n);
        TsxBitmap target(5, 7);
        PlaceCrop(target, *crop, c.Placement, c.Pass);
        // The 5 x 7 target is resized to the pass's size n before the copy.
        ASSERT_EQ(target.Width(), n);
        ASSERT_EQ(target.Height(), n);
        EXPECT_EQ(MaxDifference(target, *crop), 0) << int(c.Placement.Kind);
    }
}

TEST(IconPlacement, TheIdentityQuadReproducesTheCrop) {
    auto crop = QuartersPicture(256);
    TsxBitmap target(48, 48);
    PlaceCrop(target, *crop, Warp({0, 0, 1, 0, 1, 1, 0, 1}), cpIcon);
    ASSERT_EQ(target.Width(), 256);
    EXPECT_LE(MaxDifference(target, *crop), 1);
}

TEST(IconPlacement, SwappedLeftAndRightCornersMirrorTheCrop) {
    auto crop = QuartersPicture(256);
    TsxBitmap target(256, 256);
    PlaceCrop(target, *crop, Warp({1, 0, 0, 0, 0, 1, 1, 1}), cpIcon);
    // A mirror maps column x to 255 - x; the middle pair 127 and 128 swap with each other.
    for (auto [x, y] : {std::pair{5, 5}, {250, 5}, {5, 250}, {250, 250}, {127, 127}, {128, 128}})
        EXPECT_TRUE(Near(PixelAt(target, x, y), PixelAt(*crop, 255 - x, y), 1)) << x << "," << y;
}

TEST(IconPlacement, KindTwoWithoutTurnOrShiftCopiesTheCrop) {
    auto crop = QuartersPicture(48);
    TsxBitmap target(48, 48);
    PlaceCrop(target, *crop, Turn(0, 0, 0), cpThumbnail);
    EXPECT_LE(MaxDifference(target, *crop), 1);
}

TEST(IconPlacement, AQuarterTurnWithAWholeShiftTurnsTheCropClockwiseInPlace) {
    for (TComposePass pass : {cpThumbnail, cpIcon}) {
        const int n = ComposePassSize(pass);
        auto crop = QuartersPicture(n);
        TsxBitmap target(n, n);
        PlaceCrop(target, *crop, Turn(90, 1, 0), pass);
        // Probes sit two pixels in from each corner, so blending at the quarter edges cannot touch
        // the exact comparisons.
        const int a = 2, b = n - 3;
        EXPECT_EQ(PixelAt(target, a, a), Blue) << n;
        EXPECT_EQ(PixelAt(target, b, a), Red) << n;
        EXPECT_EQ(PixelAt(target, b, b), Green) << n;
        EXPECT_EQ(PixelAt(target, a, b), White) << n;
    }
}

// The cases are a collapsed quad, a self-crossing quad, a NaN corner, NaN and infinite angles or
// shifts, a shift of 1e30, and a 45-degree turn shifted by -2.
TEST(IconPlacement, PlacementsWithoutAFiniteResultLeaveTheTargetTransparent) {
    const TCopyCase cases[] = {
        {Warp({0, 0, 0, 0, 0, 0, 0, 0}), cpIcon},  {Warp({0, 0, 1, 1, 1, 0, 0, 1}), cpIcon},
        {Warp({0, 0, NaN, 0, 1, 1, 0, 1}), cpIcon}, {Turn(NaN, 0, 0), cpIcon},
        {Turn(0, Inf, 0), cpThumbnail},            {Turn(30, 0, -NaN), cpIcon},
        {Turn(0, 1e30f, 0), cpIcon},                {Turn(45, 0, -2), cpThumbnail},
    };
    for (const TCopyCase& c : cases) {
        const int n = ComposePassSize(c.Pass);
        auto crop = QuartersPicture(n);
        // The target starts 3 x 3 and red; it must be resized to n and cleared, so no old red
        // survives.
        auto target = SolidBitmap(3, 3, Red);
        PlaceCrop(*target, *crop, c.Placement, c.Pass);
        ASSERT_EQ(target->Width(), n);
        for (auto [x, y] : {std::pair{0, 0}, {n / 2, n / 2}, {n - 1, n - 1}}) EXPECT_EQ(PixelAt(*target, x, y), Clear);
    }
}

}  // namespace
