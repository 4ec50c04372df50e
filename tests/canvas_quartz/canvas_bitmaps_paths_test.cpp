// Drawing bitmaps, and paths fitted into rectangles.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "scene/sx_path_data.h"
#include "tests/canvas_quartz/canvas_test_support.h"

namespace {

TEST(CanvasBitmaps, AHalfSourceRectangleStretchesOverTheTarget) {
    TsxBitmap source(10, 10);
    PaintQuarters(source);
    for (const TsxRect src : {TsxRect{0, 0, 10, 10}, TsxRect{0, 0, 5, 10}}) {
        TBitmapCanvas b(20, 20);
        b.Canvas.DrawBitmap(&source, src, {0, 0, 20, 20}, 1, true);
        const bool half = src.Right == 5;
        EXPECT_EQ(PixelAt(b.Bitmap, 0, 0), Red);
        EXPECT_EQ(PixelAt(b.Bitmap, 19, 0), half ? Red : Green);
        EXPECT_EQ(PixelAt(b.Bitmap, 0, 19), Blue);
        EXPECT_EQ(PixelAt(b.Bitmap, 19, 19), half ? Blue : White);
    }
}

TEST(CanvasBitmaps, DrawnWithOpacityAndOntoItself) {
    TBitmapCanvas b(8, 8);
    b.Canvas.Fill()->SetSolidColor(0xFFFF0000);
    b.Canvas.FillRect({0, 0, 4, 4}, 0, 0, AllCorners, 1, sxCornerRound);
    b.Canvas.DrawBitmap(&b.Bitmap, {0, 0, 8, 8}, {4, 4, 12, 12}, 0.5f, true);
    EXPECT_EQ(PixelAt(b.Bitmap, 0, 0), Red);
    EXPECT_TRUE(Near(PixelAt(b.Bitmap, 7, 7), {128, 0, 0, 128}, 1));
    EXPECT_EQ(AlphaAt(b.Bitmap, 7, 0), 0);
}

TEST(CanvasBitmaps, ASourceOverhangingTheBitmapDrawsOnlyThePartInside) {
    // A 10 x 10 picture of quarters drawn from a source rectangle that
    // overhangs it; the first rows stretch it by 1 each way, the others by
    // unlike scales, so that the part inside lands where only its own
    // horizontal and vertical scales put it.
    struct TCase {
        const char* Name;
        TsxRect Src, Dst;
        std::vector<std::pair<TsxPoint, TRgba>> Checks;
    } cases[] = {
        {"overhangs left",
         {-10, 0, 10, 20},
         {0, 0, 20, 20},
         {{{5, 5}, Clear}, {{11, 1}, Red}, {{19, 1}, Green}, {{11, 8}, Blue}, {{19, 8}, White}, {{15, 15}, Clear}}},
        {"overhangs right and below",
         {5, 5, 25, 25},
         {0, 0, 20, 20},
         {{{0, 0}, White}, {{4, 4}, White}, {{5, 5}, Clear}, {{12, 2}, Clear}, {{2, 12}, Clear}}},
        {"overhangs every side",
         {-5, -5, 15, 15},
         {0, 0, 20, 20},
         {{{4, 4}, Clear}, {{5, 5}, Red}, {{14, 14}, White}, {{15, 15}, Clear}}},
        // The lower half, 5 rows, stretched four times down and kept across.
        {"overhangs below, stretched down",
         {0, 5, 10, 15},
         {0, 0, 10, 40},
         {{{2, 1}, Blue}, {{7, 1}, White}, {{2, 18}, Blue}, {{7, 18}, White}, {{2, 21}, Clear}, {{7, 38}, Clear}}},
        // The right half, 5 columns, stretched four times across and halved down.
        {"overhangs right and below, stretched across",
         {5, 0, 15, 20},
         {0, 0, 40, 10},
         {{{1, 1}, Green}, {{18, 1}, Green}, {{18, 4}, White}, {{21, 1}, Clear}, {{2, 6}, Clear}, {{18, 8}, Clear}}},
    };
    TsxBitmap source(10, 10);
    PaintQuarters(source);
    for (const TCase& c : cases) {
        TBitmapCanvas b(int(c.Dst.Right), int(c.Dst.Bottom));
        b.Canvas.DrawBitmap(&source, c.Src, c.Dst, 1, true);
        for (const auto& [at, expected] : c.Checks) {
            ASSERT_LT(int(at.X), b.Bitmap.Width()) << c.Name;
            ASSERT_LT(int(at.Y), b.Bitmap.Height()) << c.Name;
            EXPECT_EQ(PixelAt(b.Bitmap, int(at.X), int(at.Y)), expected) << c.Name << " at " << at.X << "," << at.Y;
        }
    }
}

TEST(CanvasBitmaps, ReducingByMoreThanHalfAveragesTheSourceArea) {
    // 1-pixel white lines every 16 pixels on black, 256 -> 16: every target
    // pixel covers one line and fifteen black rows or columns, 255 / 16 grey.
    for (const bool vertical : {true, false}) {
        TsxBitmap source(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) SetPixel(source, x, y, (vertical ? x : y) % 16 == 0 ? White : TRgba{0, 0, 0, 255});
        TBitmapCanvas b(16, 16);
        b.Canvas.DrawBitmap(&source, {0, 0, 256, 256}, {0, 0, 16, 16}, 1, false);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_TRUE(Near(PixelAt(b.Bitmap, x, y), {16, 16, 16, 255}, 3))
                    << (vertical ? "vertical" : "horizontal") << " lines at " << x << "," << y;
    }
}

TEST(CanvasBitmaps, ASourceOutsideTheBitmapDrawsNothing) {
    TsxBitmap source(4, 4);
    source.Clear(0xFFFFFFFF);
    TBitmapCanvas b(8, 8);
    b.Canvas.DrawBitmap(&source, {10, 10, 20, 20}, {0, 0, 8, 8}, 1, false);
    b.Canvas.DrawBitmap(nullptr, {0, 0, 4, 4}, {0, 0, 8, 8}, 1, false);
    EXPECT_EQ(AlphaAt(b.Bitmap, 4, 4), 0);
}

// A right triangle whose bounds are (10, 10, 30, 30): corners at the top-left,
// the top-right and the bottom-right.
TOwned<TsxPathData> Triangle() {
    TOwned<TsxPathData> path(new TsxPathData());
    path->MoveTo({10, 10});
    path->LineTo({30, 10});
    path->LineTo({30, 30});
    path->ClosePath();
    return path;
}

TEST(CanvasPaths, PointsInsideAndOutsideAFittedTriangle) {
    TBitmapCanvas b(40, 40);
    const TOwned<TsxPathData> path = Triangle();
    const TsxRect bounds{10, 10, 30, 30};
    EXPECT_TRUE(b.Canvas.PtInPath({25, 15}, bounds, *path));
    EXPECT_FALSE(b.Canvas.PtInPath({15, 25}, bounds, *path));
    // Fitted into a rectangle twice the size: the same triangle, scaled.
    EXPECT_TRUE(b.Canvas.PtInPath({35, 5}, {0, 0, 40, 40}, *path));
    EXPECT_FALSE(b.Canvas.PtInPath({5, 35}, {0, 0, 40, 40}, *path));
    TsxPathData empty;
    EXPECT_FALSE(b.Canvas.PtInPath({20, 20}, bounds, empty));
}

TEST(CanvasPaths, FillAndStrokeAFittedPath) {
    TBitmapCanvas b(40, 40);
    const TOwned<TsxPathData> path = Triangle();
    b.Canvas.FillPath(*path, {0, 0, 40, 40}, 1);
    EXPECT_EQ(PixelAt(b.Bitmap, 35, 4), White);
    EXPECT_EQ(AlphaAt(b.Bitmap, 4, 35), 0);
    b.Canvas.SetStrokeThickness(2);
    b.Canvas.DrawPath(*path, {0, 0, 40, 40}, 1);
    EXPECT_EQ(PixelAt(b.Bitmap, 39, 20), (TRgba{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(b.Bitmap, 35, 4), White);
}

TEST(CanvasPaths, ACurveIsMadeOfThreeRecords) {
    // Bounds (0, 0, 40, 40) with the control points: the curve's lowest point,
    // 30 units down, lies at 22.5 once fitted into a rectangle 30 high.
    TBitmapCanvas b(40, 40);
    TOwned<TsxPathData> path(new TsxPathData());
    path->MoveTo({0, 0});
    path->CurveTo({0, 40}, {40, 40}, {40, 0});
    path->ClosePath();
    b.Canvas.FillPath(*path, {0, 0, 40, 30}, 1);
    EXPECT_EQ(AlphaAt(b.Bitmap, 20, 21), 255);
    EXPECT_EQ(AlphaAt(b.Bitmap, 20, 23), 0);
    EXPECT_EQ(AlphaAt(b.Bitmap, 2, 20), 0);
}

}  // namespace
