// Rectangle outlines, strokes and the dash of round caps.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "canvas_quartz/sx_canvas_macos_outline.h"
#include "tests/canvas_quartz/canvas_test_support.h"

namespace {

// Where control points sit, as a fraction of a radius from the corner; the expected points scale
// it by the radius, as K * 8 for radius 8 or K * 4 for radius 4.
constexpr float K = 0.4477152502f;

struct TOutlineCase {
    const char* Name;
    TsxRect R;
    float XRadius, YRadius;
    TsxCorners Corners;
    TsxCornerType Type;
    // The full list that RectOutline must return, compared with ==, so the order and kind of every
    // point count.
    std::vector<TsxPathPoint> Expected;
};

// Shorthands for the four kinds of path point; the close point carries an empty position.
TsxPathPoint M(float X, float Y) { return {sxPathPointMoveTo, {X, Y}}; }
TsxPathPoint L(float X, float Y) { return {sxPathPointLineTo, {X, Y}}; }
TsxPathPoint C(float X, float Y) { return {sxPathPointCurveTo, {X, Y}}; }
TsxPathPoint Z() { return {sxPathPointClose, {}}; }

TEST(RectOutline, CornersFollowTheTable) {
    const float k8 = K * 8;
    // Every corner adds points at its radius offsets, even a corner left square. In "one bevel",
    // for example, the top-right corner appears as L(46, 20), L(50, 20) and L(50, 23).
    const TOutlineCase cases[] = {
        // Radii 8 on a 10 x 10 square: end points at 5, control offsets from 8.
        {"clamped round", {0, 0, 10, 10}, 8, 8, AllCorners, sxCornerRound,
         {M(0, 5), C(0, k8), C(k8, 0), C(5, 0), L(5, 0), C(10 - k8, 0), C(10, k8), C(10, 5), L(10, 5),
          C(10, 10 - k8), C(10 - k8, 10), C(5, 10), L(5, 10), C(k8, 10), C(0, 10 - k8), C(0, 5), Z()}},
        {"one bevel", {10, 20, 50, 40}, 4, 3, {sxCornerTopLeft}, sxCornerBevel,
         {M(10, 23), L(14, 20), L(46, 20), L(50, 20), L(50, 23), L(50, 37), L(50, 40), L(46, 40), L(14, 40),
          L(10, 40), L(10, 37), Z()}},
        {"inner line", {0, 0, 20, 20}, 4, 4, {sxCornerBottomRight}, sxCornerInnerLine,
         {M(0, 4), L(0, 0), L(4, 0), L(16, 0), L(20, 0), L(20, 4), L(20, 16), L(20 - K * 4, 16), L(16, 20 - K * 4),
          L(16, 20), L(4, 20), L(0, 20), L(0, 16), Z()}},
        {"inner round", {0, 0, 20, 20}, 4, 4, {sxCornerTopRight}, sxCornerInnerRound,
         {M(0, 4), L(0, 0), L(4, 0), L(16, 0), C(16, K * 4), C(20 - K * 4, 4), C(20, 4), L(20, 16), L(20, 20),
          L(16, 20), L(4, 20), L(0, 20), L(0, 16), Z()}},
    };
    for (const TOutlineCase& c : cases)
        EXPECT_EQ(RectOutline(c.R, c.XRadius, c.YRadius, c.Corners, c.Type), c.Expected) << c.Name;
}

// Only the top-left corner, cut by 6, loses its corner pixel; the other three corner pixels are
// painted.
TEST(CanvasShapes, OneBevelledCornerCutsOnlyThatCorner) {
    TBitmapCanvas b(20, 20);
    b.Canvas.FillRect({0, 0, 20, 20}, 6, 6, {sxCornerTopLeft}, 1, sxCornerBevel);
    EXPECT_EQ(AlphaAt(b.Bitmap, 0, 0), 0);
    EXPECT_EQ(AlphaAt(b.Bitmap, 19, 0), 255);
    EXPECT_EQ(AlphaAt(b.Bitmap, 19, 19), 255);
    EXPECT_EQ(AlphaAt(b.Bitmap, 0, 19), 255);
}

// A canvas that has just filled one shaped rectangle fills the next as a
// fresh canvas would, whichever of its values changed.
TEST(CanvasShapes, EachRectangleGetsItsOwnOutlineAfterAnother) {
    struct TShape {
        TsxRect R;
        float XRadius, YRadius;
        TsxCorners Corners;
        TsxCornerType Type;
    };
    // Each next shape differs from first in one value: the left edge, the x radius, the y radius,
    // the corners or the corner type. The last one repeats first exactly.
    const TShape first{{2, 2, 18, 18}, 6, 6, AllCorners, sxCornerRound};
    const TShape nexts[] = {
        {{4, 2, 18, 18}, 6, 6, AllCorners, sxCornerRound},
        {{2, 2, 18, 18}, 3, 6, AllCorners, sxCornerRound},
        {{2, 2, 18, 18}, 6, 3, AllCorners, sxCornerRound},
        {{2, 2, 18, 18}, 6, 6, {sxCornerTopLeft}, sxCornerRound},
        {{2, 2, 18, 18}, 6, 6, AllCorners, sxCornerBevel},
        {{2, 2, 18, 18}, 6, 6, AllCorners, sxCornerRound},
    };
    const auto fill = [](TsxCanvas& Canvas, const TShape& S) {
        Canvas.FillRect(S.R, S.XRadius, S.YRadius, S.Corners, 1, S.Type);
    };
    for (std::size_t i = 0; i < std::size(nexts); ++i) {
        SCOPED_TRACE(i);
        TBitmapCanvas alone(20, 20), after(20, 20);
        fill(alone.Canvas, nexts[i]);
        // after fills first, clears the pixels and then fills the next shape. Any outline left
        // over from the first fill would make its pixels differ from those of alone.
        fill(after.Canvas, first);
        after.Bitmap.Clear(0);
        fill(after.Canvas, nexts[i]);
        ASSERT_EQ(alone.Bitmap.Width(), after.Bitmap.Width());
        ASSERT_EQ(alone.Bitmap.Height(), after.Bitmap.Height());
        // Compares all 400 pixels of the 20 x 20 bitmaps.
        EXPECT_TRUE(std::equal(alone.Bitmap.Bits(), alone.Bitmap.Bits() + 20 * 20, after.Bitmap.Bits()));
    }
}

TEST(CanvasShapes, SolidFillCarriesTheOpacityInItsAlpha) {
    TBitmapCanvas b(4, 4);
    b.Canvas.Fill()->SetSolidColor(0x80FF0000);
    b.Canvas.FillRect({0, 0, 4, 4}, 0, 0, AllCorners, 0.5f, sxCornerRound);
    // The colour's alpha 0x80 (128) times the opacity 0.5 gives 64. Full red premultiplied by that
    // alpha is also 64.
    EXPECT_EQ(PixelAt(b.Bitmap, 1, 1), (TRgba{64, 0, 0, 64}));
}

TEST(CanvasShapes, RoundCapDashesAreShortenedToDots) {
    // Dot pattern, thickness 2: dashes of length 0 and gaps of 4, so round
    // dots of diameter 2 centred at x = 0, 4, 8, ... with clear pixels between.
    TBitmapCanvas b(20, 10);
    TsxCanvas& c = b.Canvas;
    c.SetStrokeThickness(2);
    c.SetStrokeCap(sxCapRound);
    c.SetStrokeDash(sxDashDot);
    // The line ends at x 16, so the dot there is the last. The points 4, 8 and 12 fall on dot
    // centres, and 2, 6 and 10 fall half way between dots.
    c.DrawLine({0, 5}, {16, 5}, 1);
    for (int x : {4, 8, 12}) EXPECT_GT(AlphaAt(b.Bitmap, x, 5), 100) << x;
    for (int x : {2, 6, 10}) EXPECT_EQ(AlphaAt(b.Bitmap, x, 5), 0) << x;
}

TEST(CanvasShapes, ALineIsAnOpenPath) {
    // Dashes 6 long and gaps 2 from x = 0: a closed line would come back over
    // its gaps, dashed from another phase.
    TBitmapCanvas dashed(24, 10);
    dashed.Canvas.SetStrokeThickness(2);
    dashed.Canvas.SetStrokeDash(sxDashDash);
    dashed.Canvas.DrawLine({0, 5}, {20, 5}, 1);
    // The gaps run over x 6 to 8 and 14 to 16; x 3, 10 and 18 lie inside dashes.
    for (int x : {6, 7, 14, 15}) EXPECT_EQ(AlphaAt(dashed.Bitmap, x, 5), 0) << x;
    for (int x : {3, 10, 18}) EXPECT_EQ(AlphaAt(dashed.Bitmap, x, 5), 255) << x;

    // Round caps reach half the thickness past each end.
    TBitmapCanvas capped(20, 10);
    capped.Canvas.SetStrokeThickness(6);
    capped.Canvas.SetStrokeCap(sxCapRound);
    capped.Canvas.DrawLine({5, 5}, {15, 5}, 1);
    // A thickness of 6 makes caps 3 long, so the stroke spans about x 2 to 18: x 3 and x 16 are
    // opaque and x 0 is clear.
    EXPECT_EQ(AlphaAt(capped.Bitmap, 3, 5), 255);
    EXPECT_EQ(AlphaAt(capped.Bitmap, 16, 5), 255);
    EXPECT_EQ(AlphaAt(capped.Bitmap, 0, 5), 0);
}

TEST(CanvasShapes, AStrokeAfterRestoringASolidStateIsSolid) {
    TBitmapCanvas b(32, 12);
    TsxCanvas& c = b.Canvas;
    c.SetStrokeThickness(2);
    const int solid = c.SaveState();
    c.SetStrokeDash(sxDashDash);
    // Restoring solid drops the dash set after the save, so every pixel of the top edge from x 2
    // to 29 must be opaque.
    c.RestoreState(solid);
    c.DrawRect({2, 2, 30, 10}, 0, 0, AllCorners, 1, sxCornerRound);
    for (int x = 2; x < 30; ++x) EXPECT_EQ(AlphaAt(b.Bitmap, x, 2), 255) << x;
}

TEST(CanvasShapes, ARectangleStrokeAndAnEllipseFill) {
    TBitmapCanvas b(20, 20);
    TsxCanvas& c = b.Canvas;
    c.SetStrokeThickness(4);
    c.DrawRect({2, 2, 18, 18}, 0, 0, AllCorners, 1, sxCornerRound);
    // The stroke of thickness 4 is centred on x 2 and paints x 0 to 3 in the default black.
    EXPECT_EQ(PixelAt(b.Bitmap, 2, 10), (TRgba{0, 0, 0, 255}));
    EXPECT_EQ(AlphaAt(b.Bitmap, 10, 10), 0);
    c.FillEllipse({0, 0, 20, 20}, 1);
    // The ellipse is filled in the default white over the stroke. The corner (0, 0) lies outside
    // the ellipse and keeps the black of the stroke.
    EXPECT_EQ(PixelAt(b.Bitmap, 10, 10), White);
    EXPECT_EQ(PixelAt(b.Bitmap, 0, 0), (TRgba{0, 0, 0, 255}));
}


// A frame is only left out where the clip leaves none of its outline: inside
// each clip the pixels are those of the frame drawn without one.
TEST(CanvasShapes, AClippedFrameShowsWhatTheWholeFrameShowsThere) {
    const auto draw = [](const std::vector<TsxRect>& Clip, float Radius, float Thickness) {
        auto b = std::make_unique<TBitmapCanvas>(60, 50);
        TsxCanvas& c = b->Canvas;
        // The clip rectangles are intersected in turn, before anything is drawn.
        for (const TsxRect& r : Clip) c.IntersectClipRect(r);
        c.Stroke()->SetSolidColor(0xC0306090);
        c.SetStrokeThickness(Thickness);
        // The edges sit on half pixels, so a stroke 1 wide covers whole pixel columns and rows,
        // for example column 5 for the edge at x 5.5.
        c.DrawRect({5.5f, 4.5f, 54.5f, 45.5f}, Radius, Radius, AllCorners, 1, sxCornerRound);
        return b;
    };
    struct Case {
        const char* Name;
        std::vector<TsxRect> Clip;
        float Radius, Thickness;
    } cases[] = {
        {"inside, clear of the outline", {{20, 18, 40, 32}}, 4, 1},
        {"on a side", {{20, 2, 30, 8}}, 4, 1},
        {"in a rounded corner", {{6, 5, 10, 9}}, 12, 1},
        {"just inside a thick side", {{11, 18, 40, 32}}, 0, 9},
        {"beside the frame", {{56, 10, 58, 12}}, 13, 1},
    };
    const auto whole = [&](float Radius, float Thickness) { return draw({}, Radius, Thickness); };
    for (const Case& k : cases) {
        const auto clipped = draw(k.Clip, k.Radius, k.Thickness);
        const auto all = whole(k.Radius, k.Thickness);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 60; ++x) {
                bool inClip = false;
                // The right and bottom edges of a clip rectangle are exclusive, to match the
                // pixels it leaves drawable.
                for (const TsxRect& r : k.Clip) inClip = inClip || (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom);
                // Inside a clip, a pixel must match the unclipped frame exactly; outside every
                // clip, it must be clear.
                ASSERT_EQ(PixelAt(clipped->Bitmap, x, y), inClip ? PixelAt(all->Bitmap, x, y) : Clear)
                    << k.Name << " at " << x << ", " << y;
            }
    }
}
}  // namespace
