// The canvas space, matrices, saved states, clipping and rows of a canvas
// over a bitmap, and of a window canvas while it holds a context.
#include <gtest/gtest.h>

#include "canvas_quartz/sx_canvas_macos.h"
#include "canvas_quartz/sx_filter_macos.h"
#include "platform/gfx/context.h"
#include "scene/sx_classes_filter.h"
#include "scene/sx_classes_matrix.h"
#include "tests/canvas_quartz/canvas_test_support.h"

namespace {

// Starts from the identity, so the result scales both axes about the origin and has no
// translation.
TsxMatrix Scale(float S) {
    TsxMatrix m = IdentityMatrix;
    m.m11 = m.m22 = S;
    return m;
}

// Square corners (both radii 0) at full opacity, in the canvas's current fill.
void FillUnit(TsxCanvas& Canvas, const TsxRect& R) { Canvas.FillRect(R, 0, 0, AllCorners, 1, sxCornerRound); }

TEST(CanvasCore, TheUnitInstallsTheCanvasAndTheCodec) {
    EXPECT_EQ(DefaultCanvasClass, sxCanvasClass<TsxCanvasQuartz>());
    EXPECT_EQ(DefaultFilterClass, sxFilterClass<TsxFilterQuartz>());
    EXPECT_EQ(DefaultFilterClass->GetFileTypes(), "*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.psd;*.jp2;*.png;*.bmp;*.tga;*.icns");
}

// The origin is the top-left pixel and y grows downwards. The rectangle (0, 0, 10, 10) covers
// pixels 0 to 9 on each axis.
TEST(CanvasCore, ARectangleAtTheOriginFillsTheTopRowsOfTheBitmap) {
    TBitmapCanvas b(20, 20);
    FillUnit(b.Canvas, {0, 0, 10, 10});
    EXPECT_EQ(PixelAt(b.Bitmap, 0, 0), White);
    EXPECT_EQ(PixelAt(b.Bitmap, 9, 9), White);
    EXPECT_EQ(AlphaAt(b.Bitmap, 10, 9), 0);
    EXPECT_EQ(AlphaAt(b.Bitmap, 9, 10), 0);
    EXPECT_EQ(AlphaAt(b.Bitmap, 0, 19), 0);
}

TEST(CanvasCore, SettingTheSameMatrixTwiceGivesTheSameTransformation) {
    TBitmapCanvas b(20, 20);
    b.Canvas.SetMatrix(sxCreateTranslationMatrix(3, 4));
    // Reads the context's transform. If SetMatrix multiplied instead of replacing, the second call
    // would give a translation of (6, 8).
    const TAffineTransform once = b.Canvas.Context()->GetCTM();
    b.Canvas.SetMatrix(sxCreateTranslationMatrix(3, 4));
    EXPECT_EQ(b.Canvas.Context()->GetCTM(), once);
}

TEST(CanvasCore, MultiplyMatrixAppliesTheScaleInsideTheTranslation) {
    TBitmapCanvas b(40, 40);
    b.Canvas.SetMatrix(sxCreateTranslationMatrix(10, 20));
    b.Canvas.MultiplyMatrix(Scale(2));
    // The multiplied matrix comes first, so local points are scaled by 2 and then moved by (10,
    // 20).
    EXPECT_EQ(b.Canvas.Matrix(), sxMatrixMultiply(Scale(2), sxCreateTranslationMatrix(10, 20)));
    FillUnit(b.Canvas, {1, 1, 1.5f, 1.5f});  // the local point (1, 1) is pixel (12, 22)
    // The rectangle, 0.5 units wide, is exactly one pixel at (12, 22). The pixels to its left and
    // above it stay clear.
    EXPECT_EQ(AlphaAt(b.Bitmap, 12, 22), 255);
    EXPECT_EQ(AlphaAt(b.Bitmap, 11, 22), 0);
    EXPECT_EQ(AlphaAt(b.Bitmap, 12, 21), 0);
}

// SaveState returns slot indexes. Restoring inner frees its slot, so the next save gets the same
// index and the save data stays at two slots.
TEST(CanvasCore, ARestoredSlotIsReusedAndAFreeSlotIsNotRestoredAgain) {
    TBitmapCanvas b(20, 20);
    TsxCanvas& c = b.Canvas;
    c.Fill()->SetSolidColor(0xFFFF0000);
    const int outer = c.SaveState();
    c.IntersectClipRect({0, 0, 5, 5});
    const int inner = c.SaveState();
    c.RestoreState(inner);
    EXPECT_EQ(c.SaveState(), inner);
    EXPECT_EQ(c.SaveData().size(), 2u);
    // This restore frees the reused slot. The restore on the next line then meets a slot that is
    // already free.
    c.RestoreState(inner);
    // Restoring the free slot again must not pop the outer state (and its clip).
    c.RestoreState(inner);
    c.Fill()->SetSolidColor(0xFF0000FF);
    // The clip to (0, 0, 5, 5) is still in force, so only the top-left corner turns blue.
    FillUnit(c, {0, 0, 20, 20});
    EXPECT_EQ(PixelAt(b.Bitmap, 2, 2), Blue);
    EXPECT_EQ(AlphaAt(b.Bitmap, 10, 10), 0);
    // Restoring outer brings back the red fill and removes the clip, so the whole canvas fills.
    c.RestoreState(outer);
    EXPECT_EQ(c.Fill()->GetSolidColor(), 0xFFFF0000u);
    FillUnit(c, {0, 0, 20, 20});
    EXPECT_EQ(PixelAt(b.Bitmap, 10, 10), Red);
}

// The save comes before the exclusion, so restoring it brings back the full drawable area.
TEST(CanvasCore, ExcludingTheWholeCanvasLeavesNothingDrawableUntilRestored) {
    TBitmapCanvas b(20, 20);
    const int saved = b.Canvas.SaveState();
    b.Canvas.ExcludeClipRect({0, 0, 20, 20});
    FillUnit(b.Canvas, {0, 0, 20, 20});
    EXPECT_EQ(AlphaAt(b.Bitmap, 10, 10), 0);
    b.Canvas.RestoreState(saved);
    FillUnit(b.Canvas, {0, 0, 20, 20});
    EXPECT_EQ(AlphaAt(b.Bitmap, 10, 10), 255);
}

TEST(CanvasCore, ExcludingARectangleKeepsTheRestDrawable) {
    TBitmapCanvas b(20, 20);
    b.Canvas.ExcludeClipRect({5, 5, 15, 15});
    FillUnit(b.Canvas, {0, 0, 20, 20});
    EXPECT_EQ(AlphaAt(b.Bitmap, 10, 10), 0);
    // One point on each side, outside the excluded square, still fills.
    for (auto [x, y] : {std::pair{2, 10}, {17, 10}, {10, 2}, {10, 17}}) EXPECT_EQ(AlphaAt(b.Bitmap, x, y), 255);
}

TEST(CanvasCore, ClipBoundsAreTheDrawableAreaInTheLocalSpace) {
    TBitmapCanvas b(40, 20);
    TsxCanvas& c = b.Canvas;
    EXPECT_EQ(c.ClipBounds(), (TsxRect{0, 0, 40, 20}));
    // The canvas corners (0, 0) and (40, 20) map back through the scale of 2 and the translation
    // (10, 4) to the local points (-5, -2) and (15, 8).
    c.SetMatrix(sxMatrixMultiply(Scale(2), sxCreateTranslationMatrix(10, 4)));
    EXPECT_EQ(c.ClipBounds(), (TsxRect{-5, -2, 15, 8})) << "the canvas area, seen from the local space";
    const int saved = c.SaveState();
    // The clip is given in local units. Intersecting it with (-5, -2, 15, 8) gives (1, 1, 3, 8).
    c.IntersectClipRect({1, 1, 3, 30});
    EXPECT_EQ(c.ClipBounds(), (TsxRect{1, 1, 3, 8})) << "narrowed by the clip";
    c.RestoreState(saved);
    EXPECT_EQ(c.ClipBounds(), (TsxRect{-5, -2, 15, 8}));
    // Without a context the canvas area is all there is.
    TOwned<TsxCanvas> window(DefaultCanvasClass->CreateWithSize(30, 10));
    EXPECT_EQ(window->ClipBounds(), (TsxRect{0, 0, 30, 10}));
}

TEST(CanvasCore, ScanlinesOfTheBitmapRows) {
    TsxBitmap bitmap(4, 3);
    EXPECT_EQ(TsxCanvasQuartz::GetBitmapScanline(&bitmap, 0), bitmap.Bits());
    // Bits() steps one pixel at a time (the shapes tests compare 20 * 20 of them for a 20 x 20
    // bitmap), so row 2 of a 4-wide bitmap starts 8 past it. Rows outside 0 to 2, and a null
    // bitmap, give null.
    EXPECT_EQ(TsxCanvasQuartz::GetBitmapScanline(&bitmap, 2), bitmap.Bits() + 8);
    EXPECT_EQ(TsxCanvasQuartz::GetBitmapScanline(&bitmap, -1), nullptr);
    EXPECT_EQ(TsxCanvasQuartz::GetBitmapScanline(&bitmap, 3), nullptr);
    EXPECT_EQ(TsxCanvasQuartz::GetBitmapScanline(nullptr, 0), nullptr);
}

TEST(CanvasCore, AWindowCanvasDrawsOnlyWhileItHoldsAContext) {
    TOwned<TsxCanvas> window(DefaultCanvasClass->CreateWithSize(20, 20));
    // Without a context there is no state to save, and SaveState reports -1.
    EXPECT_EQ(window->SaveState(), -1);
    FillUnit(*window, {0, 0, 10, 10});  // no context: nothing, and no failure

    TsxBitmap surface(20, 20);
    // A context that draws straight into the 20 x 20 pixels of surface.
    auto context = TDrawContext::CreateBitmapContext(surface.Bits(), 20, 20);
    window->SetContext(context.get());
    window->SetMatrix(IdentityMatrix);
    FillUnit(*window, {0, 0, 10, 10});
    // The canvas is detached from the context before the context is destroyed on the next line.
    window->SetContext(nullptr);
    context.reset();
    EXPECT_EQ(AlphaAt(surface, 9, 9), 255);
    EXPECT_EQ(AlphaAt(surface, 9, 10), 0);
}

TEST(CanvasCore, ClearRectMakesAWindowAreaTransparent) {
    TOwned<TsxCanvas> window(DefaultCanvasClass->CreateWithSize(20, 20));
    TsxBitmap surface(20, 20);
    surface.Clear(0xFFFFFFFF);
    auto context = TDrawContext::CreateBitmapContext(surface.Bits(), 20, 20);
    window->SetContext(context.get());
    window->SetMatrix(IdentityMatrix);
    // The cleared area becomes transparent on the white surface (alpha 0 at (5, 5)), while pixels
    // outside it keep their white.
    window->ClearRect({0, 0, 10, 10});
    context.reset();
    EXPECT_EQ(AlphaAt(surface, 5, 5), 0);
    EXPECT_EQ(AlphaAt(surface, 15, 15), 255);
}

// GetCanvas creates a handle for the pixels. SetSize drops it with the old pixels, and the next
// GetCanvas makes a context over the new 16 x 16 pixels, which reaches (15, 15).
TEST(CanvasCore, TheBitmapContextGoesWithThePixels) {
    TsxBitmap bitmap(8, 8);
    bitmap.GetCanvas();
    ASSERT_NE(bitmap.Handle(), nullptr);
    bitmap.SetSize(16, 16);
    EXPECT_EQ(bitmap.Handle(), nullptr);
    TsxCanvas* canvas = bitmap.GetCanvas();
    ASSERT_NE(canvas->Context(), nullptr);
    FillUnit(*canvas, {0, 0, 16, 16});
    EXPECT_EQ(AlphaAt(bitmap, 15, 15), 255);
}

}  // namespace
