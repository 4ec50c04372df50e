// A top-left canvas space built on a context as a canvas builds it: back to
// device space through the inverse of the current transformation, then
// translate by the height, flip, and apply the canvas matrix. Images are then
// drawn in a space flipped back once more.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/gfx/context_qt.h"
#include "tests/gfx/pixels_test_support.h"

namespace {

void SetCanvasMatrix(TDrawContext& C, int Height, const TAffineTransform& M) {
    C.ConcatCTM(GfxInvert(C.GetCTM()));
    C.TranslateCTM(0, Height);
    C.ScaleCTM(1, -1);
    C.ConcatCTM(M);
}

// An image drawn upright into the canvas rectangle (L, T, R, B).
void DrawUpright(TDrawContext& C, const TGfxImage& Image, double L, double T, double R, double B) {
    C.SaveGState();
    C.ScaleCTM(1, -1);
    C.DrawImage({L, -B, R - L, B - T}, Image);
    C.RestoreGState();
}

TEST(TopLeftSpace, RectangleAtTheOriginFillsTheFirstRowsOfBitmapsAndWindows) {
    TPixels bitmap(20, 20);
    auto b = bitmap.Context();
    SetCanvasMatrix(*b, 20, {});
    const TAffineTransform once = b->GetCTM();
    SetCanvasMatrix(*b, 20, {});
    EXPECT_EQ(b->GetCTM(), once);
    b->FillRect({0, 0, 10, 10});
    EXPECT_EQ(bitmap.Alpha(0, 0), 255);
    EXPECT_EQ(bitmap.Alpha(9, 9), 255);
    EXPECT_EQ(bitmap.Alpha(0, 10), 0);
    EXPECT_EQ(bitmap.Alpha(10, 0), 0);

    QImage window(20, 20, QImage::Format_RGBA8888_Premultiplied);
    window.fill(Qt::transparent);
    QPainter painter(&window);
    {
        auto w = CreatePainterContext(painter, 20, 20);
        SetCanvasMatrix(*w, 20, {});
        w->FillRect({0, 0, 10, 10});
    }
    painter.end();
    EXPECT_EQ(qAlpha(window.pixel(9, 9)), 255);
    EXPECT_EQ(qAlpha(window.pixel(9, 10)), 0);
}

TEST(TopLeftSpace, CanvasMatrixAppliesAScaleInsideATranslation) {
    TPixels p(40, 40);
    auto c = p.Context();
    const TAffineTransform translation = TAffineTransform::Translation(10, 20);
    const TAffineTransform scaled = GfxConcat(TAffineTransform::Scale(2, 2), translation);  // scale first
    SetCanvasMatrix(*c, 40, translation);
    SetCanvasMatrix(*c, 40, scaled);
    c->FillRect({1, 1, 0.5, 0.5});
    EXPECT_EQ(p.Alpha(12, 22), 255);
    EXPECT_EQ(p.Alpha(11, 22), 0);
    EXPECT_EQ(p.Alpha(12, 21), 0);
}

// Tiles of a 16 x 16 picture over (0, 0, 40, 20): 3 x 2 of them, cut by the clip.
TEST(TopLeftSpace, TiledImagesStandUprightAndAreCutByThePath) {
    TPixels tile(16, 16);
    tile.Bytes[3] = 255;  // its top-left pixel: opaque black
    TPixels p(50, 30);
    auto c = p.Context();
    SetCanvasMatrix(*c, 30, {});
    c->SaveGState();
    c->BeginPath();
    c->AddRect({0, 0, 40, 20});
    c->ClosePath();
    c->Clip();
    c->ScaleCTM(1, -1);
    for (int i = 0; i <= 40 / 16; ++i)
        for (int j = 0; j <= 20 / 16; ++j) c->DrawImage({i * 16.0, -(j + 1) * 16.0, 16, 16}, tile.Image());
    c->RestoreGState();
    for (int x : {0, 16, 32})
        for (int y : {0, 16}) EXPECT_EQ(p.Alpha(x, y), 255) << x << "," << y;
    EXPECT_EQ(p.Alpha(1, 0), 0);
    EXPECT_EQ(p.Alpha(0, 1), 0);
    EXPECT_EQ(p.Alpha(48, 0), 0);  // the fourth column of tiles is not drawn
}

TEST(TopLeftSpace, HalfSourceStretchesOverTheTarget) {
    const TGfxImage image = QuarterImage(10, 10);
    for (const TGfxRect source : {TGfxRect{0, 0, 10, 10}, TGfxRect{0, 0, 5, 10}}) {
        TPixels p(20, 20);
        auto c = p.Context();
        SetCanvasMatrix(*c, 20, {});
        c->SetInterpolationQuality(iqNone);
        DrawUpright(*c, image.SubImage(source), 0, 0, 20, 20);
        const bool half = source.Width == 5;
        EXPECT_EQ(p.At(0, 0), (TRgba{255, 0, 0, 255}));
        EXPECT_EQ(p.At(19, 0), half ? (TRgba{255, 0, 0, 255}) : (TRgba{0, 255, 0, 255}));
        EXPECT_EQ(p.At(19, 19), half ? (TRgba{0, 0, 255, 255}) : (TRgba{255, 255, 255, 255}));
    }
}

TEST(TopLeftSpace, ABitmapCanBeDrawnOntoItselfThroughASnapshot) {
    TPixels p(4, 4);
    auto c = p.Context();
    SetCanvasMatrix(*c, 4, {});
    c->SetRGBFillColor(1, 0, 0, 1);
    c->FillRect({0, 0, 2, 2});
    DrawUpright(*c, c->CreateImage(), 2, 2, 6, 6);
    EXPECT_EQ(p.At(0, 0), (TRgba{255, 0, 0, 255}));
    EXPECT_EQ(p.At(3, 3), (TRgba{255, 0, 0, 255}));
    EXPECT_EQ(p.Alpha(3, 0), 0);
}

}  // namespace
