/*
 * Checks how the drawing context clips. Rectangle and rectangle-list clips narrow what FillRect
 * inks until RestoreGState, and path clips follow the chosen fill rule. The clip bounding box is
 * reported in user space. ClipsAway answers for rectangles under clips and transforms. Contexts
 * that wrap a QPainter follow the painter's translation, clip and system clip, and hand the
 * painter's state back when freed. Each result is read as the alpha of pixels on small TPixels
 * surfaces or QImages.
 */
#include <gtest/gtest.h>

#include <limits>

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include "platform/gfx/context_qt.h"
#include "tests/gfx/pixels_test_support.h"

namespace {

// Counts every pixel with any coverage at all: an alpha above zero, not only full alpha.
int InkedPixels(const TPixels& P) {
    int n = 0;
    for (int y = 0; y < P.Height; ++y)
        for (int x = 0; x < P.Width; ++x) n += P.Alpha(x, y) > 0;
    return n;
}

TEST(DrawContextClip, RectanglesNarrowTheDrawableAreaUntilRestored) {
    TPixels p(20, 20);
    auto c = TopLeftContext(p);
    c->SaveGState();
    // Both clips intersect: x and y 5..15 meet 0..8 in 5..8. That leaves a 3 by 3 square of 9
    // pixels, so (7,7) is inked and (8,8) is not.
    c->ClipToRect({5, 5, 10, 10});
    c->ClipToRect({0, 0, 8, 8});  // only ever narrows
    c->FillRect({0, 0, 20, 20});
    EXPECT_EQ(InkedPixels(p), 9);
    EXPECT_EQ(p.Alpha(5, 5), 255);
    EXPECT_EQ(p.Alpha(7, 7), 255);
    EXPECT_EQ(p.Alpha(8, 8), 0);
    c->RestoreGState();
    c->FillRect({0, 0, 20, 20});
    // After RestoreGState the clip is gone, and all 20 × 20 = 400 pixels are inked.
    EXPECT_EQ(InkedPixels(p), 400);
}

// Whatever is drawn in a rectangle reported as clipped away must change no
// pixel; one that could is never reported.
TEST(DrawContextClip, ARectangleIsClippedAwayOnlyWhenNothingInItCanShow) {
    struct Case {
        const char* Name;
        int Clip;  // 0 none, 1 the rectangle (4, 4, 8, 8), 2 two rectangles, 3 no rectangles
        TAffineTransform Extra;
        TGfxRect R;
        // A gap under one pixel counts as possibly showing. Against the clip's right edge at 12, x
        // 13 is away but x 12.5 is not, and x 20.5 is not away from a 20-wide surface. Translating
        // by -10 brings (16,16) to (6,6), inside the clip. Scaling by 3 sends (5,5,1,1) to
        // (15,15,3,3), beyond 12. A NaN rectangle is never reported away.
        bool Away;
    } cases[] = {
        {"no clip, inside the surface", 0, {}, {2, 2, 3, 3}, false},
        {"no clip, beyond the surface", 0, {}, {25, 2, 3, 3}, true},
        {"no clip, a pixel short of the surface", 0, {}, {20.5, 2, 3, 3}, false},
        {"apart from the clip rectangle", 1, {}, {14, 14, 3, 3}, true},
        {"a pixel apart from the clip rectangle", 1, {}, {13, 4, 3, 3}, true},
        {"less than a pixel apart", 1, {}, {12.5, 4, 3, 3}, false},
        {"over the clip rectangle", 1, {}, {10, 10, 3, 3}, false},
        {"between two clip rectangles", 2, {}, {8, 12, 3, 3}, true},
        {"on the second clip rectangle", 2, {}, {14, 14, 1, 1}, false},
        {"moved onto the clip", 1, TAffineTransform::Translation(-10, -10), {16, 16, 2, 2}, false},
        {"scaled away from the clip", 1, TAffineTransform::Scale(3, 3), {5, 5, 1, 1}, true},
        {"nothing drawable", 3, {}, {0, 0, 20, 20}, true},
        {"not finite", 0, {}, {std::numeric_limits<double>::quiet_NaN(), 0, 5, 5}, false},
    };
    for (const Case& k : cases) {
        TPixels p(20, 20);
        auto c = TopLeftContext(p);
        if (k.Clip == 1) c->ClipToRect({4, 4, 8, 8});
        const TGfxRect two[] = {{0, 0, 7, 7}, {13, 13, 5, 5}};
        if (k.Clip == 2) c->ClipToRects(two);
        if (k.Clip == 3) c->ClipToRects({});
        c->ConcatCTM(k.Extra);
        EXPECT_EQ(c->ClipsAway(k.R), k.Away) << k.Name;
    }
}

// A window is painted only inside its paint event's region, in the pixels of
// the device the painter paints, wherever the window's painter stands.
TEST(DrawContextClip, AWindowContextClipsAwayWhatLiesOutsideThePaintedRegion) {
    QImage window(40, 40, QImage::Format_ARGB32_Premultiplied);
    window.fill(0);
    // The system clip covers device pixels 20..30. After the painter's translation of 15, that is
    // user 5..15. So (0,0,3,3) ends 2 pixels short and is away, while (0,0,4.5,4.5) ends half a
    // pixel short and is not. (16,6,3,3) lands at device x 31..34, a full pixel past 30, so it is
    // away too.
    window.paintEngine()->setSystemClip(QRegion(20, 20, 10, 10));
    QPainter painter(&window);
    painter.translate(15, 15);  // the window's user space starts here, as a child widget's would
    auto c = CreatePainterContext(painter, 20, 20);
    EXPECT_TRUE(c->ClipsAway({0, 0, 3, 3}));
    EXPECT_FALSE(c->ClipsAway({0, 0, 4.5, 4.5}));
    EXPECT_FALSE(c->ClipsAway({8, 8, 2, 2}));
    EXPECT_TRUE(c->ClipsAway({16, 6, 3, 3}));
    c.reset();
    painter.end();
}

TEST(DrawContextClip, RectListIsTheUnionAndNoRectsLeaveNothing) {
    TPixels p(20, 20);
    auto c = TopLeftContext(p);
    const TGfxRect rects[] = {{0, 0, 5, 5}, {15, 15, 5, 5}, {3, 3, 4, 4}};
    c->ClipToRects(rects);
    c->FillRect({0, 0, 20, 20});
    // The third rectangle, 3..7, overlaps the first, 0..5, in a 2 by 2 square. Those 4 pixels are
    // counted only once in the union.
    EXPECT_EQ(InkedPixels(p), 25 + 25 + 16 - 4);

    TPixels none(5, 5);
    auto n = none.Context();
    // An empty list leaves nothing drawable, which is the opposite of having no clip.
    n->ClipToRects({});
    n->FillRect({0, 0, 5, 5});
    EXPECT_EQ(InkedPixels(none), 0);
}

TEST(DrawContextClip, TheFourRectanglesAroundTheWholeCanvasLeaveNothingDrawable) {
    // The area outside R as four rectangles; for R covering everything their
    // sizes are zero or negative.
    for (const TGfxRect r : {TGfxRect{0, 0, 20, 10}, TGfxRect{-5, -5, 30, 20}}) {
        TPixels p(20, 10);
        auto c = TopLeftContext(p);
        // For (0,0,20,10) every piece has zero width or height. For (-5,-5,30,20), left is -5 and
        // right is 25, so the pieces have widths or heights of -5. Neither case adds drawable
        // area.
        const double w = 20, h = 10, left = r.X, top = r.Y, right = r.X + r.Width, bottom = r.Y + r.Height;
        const TGfxRect around[] = {{0, 0, left, h},
                                   {right, 0, w - right, h},
                                   {left, 0, right - left, top},
                                   {left, bottom, right - left, h - bottom}};
        c->SaveGState();
        c->ClipToRects(around);
        c->FillRect({0, 0, 20, 10});
        EXPECT_EQ(InkedPixels(p), 0);
        c->RestoreGState();
        c->FillRect({0, 0, 20, 10});
        EXPECT_EQ(InkedPixels(p), 200);
    }
}

TEST(DrawContextClip, OutsideARectangleStaysDrawable) {
    TPixels p(20, 10);
    auto c = TopLeftContext(p);
    // These four rectangles surround x 5..15 and y 2..8. That 10 × 6 = 60 pixel hole stays
    // uninked, so 200 - 60 are inked.
    const TGfxRect around[] = {{0, 0, 5, 10}, {15, 0, 5, 10}, {5, 0, 10, 2}, {5, 8, 10, 2}};
    c->ClipToRects(around);
    c->FillRect({0, 0, 20, 10});
    EXPECT_EQ(p.Alpha(10, 5), 0);
    EXPECT_EQ(p.Alpha(4, 5), 255);
    EXPECT_EQ(p.Alpha(10, 1), 255);
    EXPECT_EQ(InkedPixels(p), 200 - 60);
}

TEST(DrawContextClip, PathClipUsesTheRuleAndEmptiesThePath) {
    for (bool evenOdd : {false, true}) {
        TPixels p(20, 20);
        auto c = p.Context();
        c->AddRect({0, 0, 20, 20});
        c->AddRect({5, 5, 10, 10});
        // The outer and inner squares are both in the path. Under the nonzero rule the centre
        // stays inside the clip; under even-odd it becomes a hole. Either clip also empties the
        // current path.
        evenOdd ? c->EOClip() : c->Clip();
        EXPECT_TRUE(c->IsPathEmpty());
        c->FillRect({0, 0, 20, 20});
        EXPECT_EQ(p.Alpha(10, 10), evenOdd ? 0 : 255);
        EXPECT_EQ(p.Alpha(1, 1), 255);
    }
}

TEST(DrawContextClip, ClipBoundingBoxIsInUserSpace) {
    TPixels p(40, 20);
    auto c = TopLeftContext(p);
    c->ClipToRect({10, 4, 10, 6});
    // The clip is set before the scale. Reading it back in the doubled user space halves it, from
    // (10,4,10,6) to (5,2,5,3).
    c->ScaleCTM(2, 2);
    const TGfxRect box = c->GetClipBoundingBox();
    EXPECT_DOUBLE_EQ(box.X, 5);
    EXPECT_DOUBLE_EQ(box.Y, 2);
    EXPECT_DOUBLE_EQ(box.Width, 5);
    EXPECT_DOUBLE_EQ(box.Height, 3);
}

TEST(DrawContextClip, WindowContextKeepsThePaintersPlaceAndClip) {
    QImage window(30, 30, QImage::Format_RGBA8888_Premultiplied);
    window.fill(Qt::transparent);
    QPainter painter(&window);
    painter.translate(10, 10);
    // The painter's clip lies at device pixels 10..18. The fill covers user 0..10, which is device
    // 10..20, so (17,17) is inked while (18,18) and (9,9) are not.
    painter.setClipRect(0, 0, 8, 8);
    {
        auto c = CreatePainterContext(painter, 20, 20);
        EXPECT_FALSE(c->IsBitmapContext());
        EXPECT_TRUE(c->CreateImage().IsNull());
        c->SetRGBFillColor(1, 0, 0, 1);
        c->FillRect({0, 0, 10, 10});  // top-left user space, cut by the painter's clip
        c->TranslateCTM(5, 5);
        c->ClipToRect({0, 0, 100, 100});
    }
    // Freeing the context hands back the painter's own transform. The TranslateCTM and ClipToRect
    // made inside the block do not remain on the painter.
    EXPECT_EQ(painter.worldTransform(), QTransform::fromTranslate(10, 10));  // the painter's state is back
    painter.end();
    EXPECT_EQ(qAlpha(window.pixel(10, 10)), 255);
    EXPECT_EQ(qAlpha(window.pixel(17, 17)), 255);
    EXPECT_EQ(qAlpha(window.pixel(18, 18)), 0);
    EXPECT_EQ(qAlpha(window.pixel(9, 9)), 0);
}

}  // namespace
