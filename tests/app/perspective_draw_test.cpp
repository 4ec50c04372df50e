// Drawing a bitmap into a quadrilateral under a perspective transform.
#include "app/perspective_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "style_test_support.h"

namespace {
using namespace styletest;

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(PerspectiveDraw, TheWholeTargetAsQuadReproducesTheSource) {
    auto source = QuartersPicture(64);
    TsxBitmap target(64, 64);
    ASSERT_TRUE(DrawPerspective(target, *source, {0, 0, 64, 0, 64, 64, 0, 64}));
    EXPECT_LE(MaxDifference(target, *source), 1);
}

TEST(PerspectiveDraw, SwappedCornersMirrorTheSource) {
    auto source = QuartersPicture(64);
    TsxBitmap target(64, 64);
    ASSERT_TRUE(DrawPerspective(target, *source, {64, 0, 0, 0, 0, 64, 64, 64}));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_TRUE(Near(PixelAt(target, x, y), PixelAt(*source, 63 - x, y), 1)) << x << "," << y;
}

TEST(PerspectiveDraw, OutsideTheQuadTheTargetKeepsItsPixels) {
    auto source = SolidBitmap(32, 32, Red);
    auto target = SolidBitmap(64, 64, {0, 0, 64, 64});
    // A trapezoid: the top edge narrower than the bottom one.
    ASSERT_TRUE(DrawPerspective(*target, *source, {24, 8, 40, 8, 56, 56, 8, 56}));
    EXPECT_EQ(PixelAt(*target, 32, 32), Red);
    EXPECT_EQ(PixelAt(*target, 10, 12), (TRgba{0, 0, 64, 64}));
    EXPECT_EQ(PixelAt(*target, 32, 60), (TRgba{0, 0, 64, 64}));
    // An edge pixel is partly covered, blended over what was there.
    const TRgba edge = PixelAt(*target, 15, 32);
    EXPECT_GT(edge[0], 0);
    EXPECT_LT(edge[0], 255);
}

TEST(PerspectiveDraw, QuadsWithoutAPerspectiveMapAreRefused) {
    const TPerspectiveQuad refused[] = {
        {0, 0, 0, 0, 0, 0, 0, 0},            // a point
        {0, 0, 32, 32, 64, 64, 16, 16},      // a line
        {0, 0, 64, 0, 64, 64, 64, 0},        // a corner repeated
        {0, 0, 64, 64, 64, 0, 0, 64},        // crossed edges
        {0, 0, 64, 0, 16, 16, 0, 64},        // one corner turned inwards
        {0, 0, NaN, 0, 64, 64, 0, 64},
        {0, 0, 64, 0, 64, Inf, 0, 64},
        {-1e308, 0, 1e308, 0, 1e308, 1e308, -1e308, 1e308},  // its area overflows
    };
    auto source = SolidBitmap(8, 8, Red);
    for (const TPerspectiveQuad& quad : refused) {
        TsxBitmap target(64, 64);
        EXPECT_FALSE(IsDrawableQuad(quad));
        EXPECT_FALSE(DrawPerspective(target, *source, quad));
        EXPECT_EQ(PixelAt(target, 32, 32), Clear);
    }
}

TEST(PerspectiveDraw, CornersFarOutsideTheTargetAreClipped) {
    auto source = QuartersPicture(16);
    TsxBitmap target(32, 32);
    ASSERT_TRUE(DrawPerspective(target, *source, {-1e12, -1e12, 1e12, -1e12, 1e12, 1e12, -1e12, 1e12}));
    // The target sees a tiny piece of the source's middle, where the four colours meet.
    EXPECT_EQ(AlphaAt(target, 16, 16), 255);
}

TEST(PerspectiveDraw, AStrongPerspectiveStaysInsideTheQuad) {
    auto source = SolidBitmap(64, 64, Green);
    TsxBitmap target(64, 64);
    // Near the narrow edge the inverse map runs towards its horizon.
    ASSERT_TRUE(DrawPerspective(target, *source, {31.9, 0, 32.1, 0, 64, 64, 0, 64}));
    const TRgba inside = PixelAt(target, 32, 40);
    EXPECT_GT(inside[3], 0);
    EXPECT_EQ(inside, (TRgba{0, inside[3], 0, inside[3]}));
    EXPECT_EQ(PixelAt(target, 4, 4), Clear);
    EXPECT_EQ(PixelAt(target, 60, 4), Clear);
}

}  // namespace
