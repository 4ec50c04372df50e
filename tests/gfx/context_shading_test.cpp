/*
 * These tests check shadings drawn through the context, comparing the pixels each one produces.
 * Axial and radial shadings are checked for where they run, their extend flags, the transform and
 * clip, alpha from both the function and the context, and clipping to a stroked outline. The last
 * test calls a stop-based shading function directly.
 */
#include <gtest/gtest.h>

#include "tests/gfx/pixels_test_support.h"

namespace {

// Black (t = 0) to white (t = 1), opaque.
TShadingFunction BlackToWhite() {
    // Each stop gives a position and an RGBA colour, with every value in 0..1.
    return ShadingFunctionFromStops({{0, {0, 0, 0, 1}}, {1, {1, 1, 1, 1}}});
}

TEST(DrawContextShading, AxialShadingRunsBetweenItsPointsAndExtendsAsAsked) {
    struct TCase {
        bool ExtendStart, ExtendEnd;
        TRgba BeforeStart, AfterEnd;
    } cases[] = {
        {true, true, {0, 0, 0, 255}, {255, 255, 255, 255}},
        {false, false, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {true, false, {0, 0, 0, 255}, {0, 0, 0, 0}},
    };
    for (const TCase& k : cases) {
        TPixels p(120, 4);
        auto c = TopLeftContext(p);
        // The axis runs from x 10 to 110. Pixels 3 and 116 lie beyond its ends and stay
        // transparent when their side is not extended. At x 60, t is 0.5, so the colour is about
        // mid-grey.
        c->DrawShading(TShading::Axial({10, 0}, {110, 0}, BlackToWhite(), k.ExtendStart, k.ExtendEnd));
        EXPECT_EQ(p.At(3, 1), k.BeforeStart) << k.ExtendStart << k.ExtendEnd;
        EXPECT_EQ(p.At(116, 1), k.AfterEnd) << k.ExtendStart << k.ExtendEnd;
        EXPECT_TRUE(Near(p.At(60, 1), {128, 128, 128, 255}, 3));
        EXPECT_LT(p.At(30, 1)[0], p.At(90, 1)[0]);
    }
}

TEST(DrawContextShading, ShadingFollowsTheTransformAndStaysInsideTheClip) {
    TPixels p(10, 50);
    auto c = TopLeftContext(p);
    c->ClipToRect({0, 0, 10, 40});
    // The axis runs down the top-left space from row 0 to row 40. Row 45 lies outside the clip and
    // stays clear, even though extension is on.
    c->DrawShading(TShading::Axial({0, 0}, {0, 40}, BlackToWhite(), true, true));
    EXPECT_TRUE(Near(p.At(5, 0), {0, 0, 0, 255}, 4));  // top row: the start colour
    EXPECT_TRUE(Near(p.At(5, 39), {255, 255, 255, 255}, 4));
    EXPECT_EQ(p.Alpha(5, 45), 0);
}

TEST(DrawContextShading, RadialShadingGrowsFromTheStartCircle) {
    TPixels p(100, 100);
    auto c = TopLeftContext(p);
    // The shading grows from the centre with radius 0 to 40. (70, 50) lies 20 away, so t is 0.5,
    // about grey. (2, 2) lies about 68 away, beyond the end circle.
    c->DrawShading(TShading::Radial({50, 50}, 0, {50, 50}, 40, BlackToWhite(), true, true));
    EXPECT_TRUE(Near(p.At(50, 50), {0, 0, 0, 255}, 8));
    EXPECT_EQ(p.At(2, 2), (TRgba{255, 255, 255, 255}));  // beyond the end circle: extended
    EXPECT_TRUE(Near(p.At(70, 50), p.At(50, 70), 2));       // the same in every direction
    EXPECT_TRUE(Near(p.At(70, 50), {128, 128, 128, 255}, 8));

    TPixels q(100, 100);
    auto d = TopLeftContext(q);
    d->DrawShading(TShading::Radial({50, 50}, 0, {50, 50}, 40, BlackToWhite(), true, false));
    EXPECT_EQ(q.Alpha(2, 2), 0);
}

TEST(DrawContextShading, FunctionColoursCarryAlphaAndTheGlobalAlpha) {
    TPixels p(10, 2);
    auto c = p.Context();
    c->SetAlpha(0.5);
    // Function alpha 0.5 times global alpha 0.5 gives 0.25, so premultiplied red and alpha are
    // both about 64.
    c->DrawShading(TShading::Axial({0, 0}, {10, 0}, [](double, double rgba[4]) {
        rgba[0] = 1;
        rgba[1] = rgba[2] = 0;
        rgba[3] = 0.5;
    }, true, true));
    EXPECT_TRUE(Near(p.At(5, 0), {64, 0, 0, 64}, 1));
}

TEST(DrawContextShading, StrokedOutlineClipsAShadingToTheLine) {
    TPixels p(40, 20);
    auto c = TopLeftContext(p);
    c->SetLineWidth(4);
    c->MoveToPoint(0, 10);
    c->AddLineToPoint(40, 10);
    // The 4-wide line becomes its outline, rows 8..11, and that outline becomes the clip.
    c->ReplacePathWithStrokedPath();
    c->Clip();
    c->DrawShading(TShading::Axial({0, 0}, {40, 0}, BlackToWhite(), true, true));
    EXPECT_EQ(p.Alpha(20, 9), 255);
    EXPECT_EQ(p.Alpha(20, 5), 0);
    EXPECT_LT(p.At(2, 9)[0], p.At(38, 9)[0]);
}

TEST(DrawContextShading, StopsHoldTheirEndColours) {
    // Stops are sorted by position, so t 0 holds the red stop at 0.25 and t 1 holds the blue stop
    // at 0.75. Midway, 0.5 is an even mix; with no stops at all, alpha is 0.
    const TShadingFunction f = ShadingFunctionFromStops({{0.75, {0, 0, 1, 1}}, {0.25, {1, 0, 0, 1}}});
    double rgba[4];
    f(0, rgba);
    EXPECT_EQ(rgba[0], 1);
    f(1, rgba);
    EXPECT_EQ(rgba[2], 1);
    f(0.5, rgba);
    EXPECT_DOUBLE_EQ(rgba[0], 0.5);
    EXPECT_DOUBLE_EQ(rgba[2], 0.5);
    ShadingFunctionFromStops({})(0.5, rgba);
    EXPECT_EQ(rgba[3], 0);
}

}  // namespace
