// Gradient, bitmap and unusable brushes, for fills and strokes.
#include <gtest/gtest.h>

#include "scene/sx_brush_object.h"
#include "scene/sx_classes_brush.h"
#include "tests/canvas_quartz/canvas_test_support.h"

namespace {

// Black at the start, white at the stop.
void UseGradient(TsxBrush& Brush, TsxGradientStyle Style, TsxPoint Start = {0, 0}, TsxPoint Stop = {0, 1}) {
    // The start and stop points are fractions of the filled rectangle and not pixels, so the
    // default (0, 0) to (0, 1) runs over the full height of whatever rectangle is filled.
    Brush.SetStyle(sxBrushGradient);
    Brush.Gradient()->SetStyle(Style);
    Brush.Gradient()->StartPosition()->SetPoint(Start);
    Brush.Gradient()->StopPosition()->SetPoint(Stop);
}

// Reads only the first channel. The gradients here run from black to white, so that channel gives
// the grey level from 0 to 255.
int Grey(const TsxBitmap& Bitmap, int X, int Y) { return PixelAt(Bitmap, X, Y)[0]; }

// On the rectangle from x 100 to 200, a stop of (1, 0) puts black at x 100, mid grey (about 128)
// at x 150 and white at x 199. Nothing is painted at x 99, so the gradient does not spill past the
// rectangle.
TEST(CanvasBrushes, GradientEndsArePlacedByTheRectangleSize) {
    TBitmapCanvas b(220, 20);
    UseGradient(*b.Canvas.Fill(), sxLinearGradient, {0, 0}, {1, 0});
    b.Canvas.FillRect({100, 0, 200, 20}, 0, 0, AllCorners, 1, sxCornerRound);
    EXPECT_LT(Grey(b.Bitmap, 100, 10), 8);
    EXPECT_NEAR(Grey(b.Bitmap, 150, 10), 128, 8);
    EXPECT_GT(Grey(b.Bitmap, 199, 10), 247);
    EXPECT_EQ(AlphaAt(b.Bitmap, 99, 10), 0);
}

// With the default points the colour changes only downwards: row 0 is near black, row 49 is near
// white, and the two ends of row 25 match.
TEST(CanvasBrushes, ADefaultLinearGradientRunsTopToBottom) {
    TBitmapCanvas b(100, 50);
    UseGradient(*b.Canvas.Fill(), sxLinearGradient);
    b.Canvas.FillRect({0, 0, 100, 50}, 0, 0, AllCorners, 1, sxCornerRound);
    EXPECT_LT(Grey(b.Bitmap, 50, 0), 8);
    EXPECT_GT(Grey(b.Bitmap, 50, 49), 247);
    EXPECT_EQ(Grey(b.Bitmap, 0, 25), Grey(b.Bitmap, 99, 25));
}

// The radial gradient is black at the centre (50, 25) and reaches white at each edge midpoint, so
// its radius is 50 across and 25 down. The point (75, 25), half way from the centre to the right
// edge, is about mid grey.
TEST(CanvasBrushes, ARadialGradientRunsFromTheCentreToTheEdges) {
    TBitmapCanvas b(100, 50);
    UseGradient(*b.Canvas.Fill(), sxRadialGradient);
    b.Canvas.FillRect({0, 0, 100, 50}, 0, 0, AllCorners, 1, sxCornerRound);
    EXPECT_LT(Grey(b.Bitmap, 50, 25), 12);
    for (auto [x, y] : {std::pair{50, 0}, {50, 49}, {0, 25}, {99, 25}, {0, 0}})
        EXPECT_GT(Grey(b.Bitmap, x, y), 235) << x << "," << y;
    EXPECT_NEAR(Grey(b.Bitmap, 75, 25), 128, 12);  // half way to the right edge
}

// A scale of 0.5 about the centre halves the 50-pixel radius to 25. So the grey is about mid at
// (62, 50), 12 pixels out, and white at (76, 50), 26 pixels out.
TEST(CanvasBrushes, TheRadialTransformScalesAboutTheCentre) {
    TBitmapCanvas b(100, 100);
    UseGradient(*b.Canvas.Fill(), sxRadialGradient);
    b.Canvas.Fill()->Gradient()->RadialTransform()->Scale()->SetPoint({0.5f, 0.5f});
    b.Canvas.FillRect({0, 0, 100, 100}, 0, 0, AllCorners, 1, sxCornerRound);
    EXPECT_LT(Grey(b.Bitmap, 50, 50), 12);
    EXPECT_NEAR(Grey(b.Bitmap, 62, 50), 128, 12);
    EXPECT_GT(Grey(b.Bitmap, 76, 50), 247);
}

TEST(CanvasBrushes, AGradientStrokePaintsTheStrokeWithTheGradient) {
    TBitmapCanvas b(40, 40);
    TsxCanvas& c = b.Canvas;
    c.Stroke()->SetSolidColor(0xFFFF0000);
    c.DrawLine({0, 0}, {1, 1}, 1);  // leaves red as the context's stroke colour
    b.Bitmap.Clear(0);
    // The gradient must replace the red left in the context: at (4, 20) the green channel must
    // equal the red one.
    UseGradient(*c.Stroke(), sxLinearGradient);
    c.SetStrokeThickness(4);
    // The stroke of thickness 4 is centred on the edges. The top edge at y 4 is near black, the
    // bottom edge at y 35 is near white, and the inside at (20, 20) stays clear.
    c.DrawRect({4, 4, 36, 36}, 0, 0, AllCorners, 1, sxCornerRound);
    EXPECT_LT(Grey(b.Bitmap, 20, 4), 32);
    EXPECT_GT(Grey(b.Bitmap, 20, 35), 223);
    EXPECT_EQ(PixelAt(b.Bitmap, 4, 20)[1], PixelAt(b.Bitmap, 4, 20)[0]);  // grey, not red
    EXPECT_EQ(AlphaAt(b.Bitmap, 20, 20), 0);
}

// One expected pixel. The first check of each case falls on the red quarter, and the opacity check
// in the loop below reuses it.
struct TPixelCheck {
    int X, Y;
    TRgba Expected;
};

TEST(CanvasBrushes, BitmapWrapModes) {
    // Pictures of quarters: red, green / blue, white; 16 x 16, and 16 x 8 to
    // tell the two sides apart.
    struct TCase {
        TsxWrapMode Mode;
        int TileWidth, TileHeight;
        TsxRect R;
        std::vector<TPixelCheck> Checks;
    } cases[] = {
        // 3 x 2 tiles from the top-left, cut by the rectangle.
        {sxWrapTile, 16, 16, {0, 0, 40, 20},
         {{0, 0, Red}, {16, 0, Red}, {32, 0, Red}, {0, 16, Red}, {32, 16, Red}, {24, 0, Green}, {8, 8, White},
          {39, 19, Red}, {40, 0, Clear}, {0, 20, Clear}}},
        // Once at its own size at the top-left.
        {sxWrapTileOriginal, 16, 16, {10, 10, 40, 40},
         {{10, 10, Red}, {18, 10, Green}, {25, 25, White}, {26, 26, Clear}, {9, 10, Clear}}},
        // Stretched over the rectangle.
        {sxWrapTileStretch, 16, 16, {10, 10, 40, 40},
         {{11, 11, Red}, {38, 11, Green}, {11, 38, Blue}, {38, 38, White}, {40, 40, Clear}, {9, 9, Clear}}},
        // 3 x 3 tiles, each 16 wide and 8 high.
        {sxWrapTile, 16, 8, {0, 0, 40, 20},
         {{0, 0, Red}, {16, 8, Red}, {32, 16, Red}, {12, 2, Green}, {4, 6, Blue}, {12, 14, White}, {39, 19, Red},
          {40, 0, Clear}, {0, 20, Clear}}},
        {sxWrapTileOriginal, 16, 8, {10, 10, 40, 40},
         {{10, 10, Red}, {18, 10, Green}, {10, 14, Blue}, {25, 17, White}, {25, 18, Clear}, {26, 17, Clear}}},
    };
    // Each case gets a fresh tile and canvas. A 16 x 8 tile has quarters 8 wide and 4 high, which
    // separates the horizontal scale from the vertical one.
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Mode) << ", tile " << c.TileWidth << " x " << c.TileHeight);
        TsxBitmap tile(c.TileWidth, c.TileHeight);
        PaintQuarters(tile);
        TBitmapCanvas b(50, 50);
        TsxBrush& fill = *b.Canvas.Fill();
        fill.SetStyle(sxBrushBitmap);
        // The tile is a local of this loop body, so it lives through both fills below.
        fill.Bitmap()->SetBitmap(&tile);
        fill.Bitmap()->SetWrapMode(c.Mode);
        b.Canvas.FillRect(c.R, 0, 0, AllCorners, 1, sxCornerRound);
        for (const TPixelCheck& p : c.Checks)
            EXPECT_EQ(PixelAt(b.Bitmap, p.X, p.Y), p.Expected) << "at " << p.X << "," << p.Y;
        // Bitmap fills carry the opacity too.
        b.Bitmap.Clear(0);
        // Half opacity on the red quarter must give the premultiplied value (128, 0, 0, 128),
        // within 1.
        b.Canvas.FillRect(c.R, 0, 0, AllCorners, 0.5f, sxCornerRound);
        EXPECT_TRUE(Near(PixelAt(b.Bitmap, c.Checks[0].X, c.Checks[0].Y), {128, 0, 0, 128}, 1));
    }
}

TEST(CanvasBrushes, ABitmapStrokePaintsTheStrokeWithTheBitmap) {
    TBitmapCanvas b(40, 40);
    TsxBitmap red(2, 2);
    red.Clear(0xFF0000FF);
    TsxBrush& stroke = *b.Canvas.Stroke();
    stroke.SetStyle(sxBrushBitmap);
    stroke.Bitmap()->SetBitmap(&red);
    b.Canvas.SetStrokeThickness(4);
    // The ellipse stroke takes the bitmap's colour at the top of the ring, (20, 4), and leaves the
    // centre (20, 20) unpainted.
    b.Canvas.DrawEllipse({4, 4, 36, 36}, 1);
    EXPECT_EQ(PixelAt(b.Bitmap, 20, 4), Red);
    EXPECT_EQ(AlphaAt(b.Bitmap, 20, 20), 0);
}

TEST(CanvasBrushes, BrushesWithNothingToPaintPaintNothing) {
    // A brush object holding a green solid brush. Only the "resource found" case links to it, and
    // that is the only case expected to paint.
    TOwned<TsxBrushObject> resource(new TsxBrushObject(nullptr));
    resource->Brush()->SetSolidColor(0xFF00FF00);
    struct TCase {
        const char* Name;
        // The lambdas capture nothing, so they convert to this plain function pointer.
        void (*Set)(TsxBrush&, TsxBrushObject&);
        TRgba Expected;
    } cases[] = {
        {"resource found", [](TsxBrush& b, TsxBrushObject& r) { b.SetStyle(sxBrushResource); b.Resource()->SetResource(&r); }, Green},
        {"resource missing", [](TsxBrush& b, TsxBrushObject&) { b.SetStyle(sxBrushResource); b.Resource()->SetResourceName("nowhere"); }, Clear},
        {"visual", [](TsxBrush& b, TsxBrushObject&) { b.SetStyle(sxBrushVisual); }, Clear},
        {"none", [](TsxBrush& b, TsxBrushObject&) { b.SetStyle(sxBrushNone); }, Clear},
    };
    for (const TCase& c : cases) {
        TBitmapCanvas b(10, 10);
        // Each case gives the fill and the stroke the same style. The fill covers (5, 5) and the
        // line along y 9 covers (5, 9), so both pixels show what the brush paints: green, or clear
        // when there is nothing to paint.
        c.Set(*b.Canvas.Fill(), *resource);
        b.Canvas.FillRect({0, 0, 10, 10}, 0, 0, AllCorners, 1, sxCornerRound);
        c.Set(*b.Canvas.Stroke(), *resource);
        b.Canvas.SetStrokeThickness(2);
        b.Canvas.DrawLine({0, 9}, {10, 9}, 1);
        EXPECT_EQ(PixelAt(b.Bitmap, 5, 5), c.Expected) << c.Name;
        EXPECT_EQ(PixelAt(b.Bitmap, 5, 9), c.Expected) << c.Name;
    }
}

}  // namespace
