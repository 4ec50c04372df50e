/*
 * Tests that DrawTextLayout puts a layout's ink where the pen, the space's orientation and the
 * flush factor say, in the fill colour. Each test prepares "HHH" at size 12, draws it into a 100
 * by 40 bitmap and measures the drawn pixels with InkBoxOf. Bitmap rows are stored top first, so a
 * device y counted up from the bottom maps to row 39 - y.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gfx/context.h"
#include "platform/gfx/text_draw.h"
#include "tests/gfx/pixels_test_support.h"
#include "tests/gfx/text_test_support.h"

namespace {
// Rows and columns of the pixels with any ink.
struct TInkBox {
    // Starts empty: Left and Top far past any picture, Right and Bottom at -1, so the first inked
    // pixel sets all four and Any stays false until one is found.
    int Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1;
    bool Any() const { return Right >= 0; }
    // Right is inclusive, hence the + 1: Left 10 and Right 39 give (10 + 39 + 1) / 2 = 25.
    double Middle() const { return (Left + Right + 1) / 2.0; }
};

TInkBox InkBoxOf(const TPixels& P) {
    TInkBox box;
    for (int y = 0; y < P.Height; ++y)
        for (int x = 0; x < P.Width; ++x) {
            // Only alpha decides ink; with premultiplied bytes a pixel of zero alpha has no colour
            // either.
            if (P.Alpha(x, y) == 0) continue;
            box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x), std::max(box.Bottom, y)};
        }
    return box;
}

const TTextStyle Style12 = MakeStyle(12);

TEST(TextDraw, GlyphsStandOnTheBaselineWithTheFillColour) {
    TTextLayout layout;
    Prepare(layout, u"HHH", Style12);
    TPixels p(100, 40);
    auto c = p.Context();  // device space: y upwards from the bottom row
    c->SetRGBFillColor(1, 0, 0, 1);
    // The pen at device (10, 10) puts the baseline 10 rows above the bottom, so the lowest inked
    // row is 39 - 10 = 29.
    DrawTextLayout(*c, layout, TextFromBeginning, TextToEnd, ToFixed(10), ToFixed(10));
    const TInkBox ink = InkBoxOf(p);
    ASSERT_TRUE(ink.Any());
    EXPECT_EQ(ink.Bottom, 29);  // the row just above y = 10
    EXPECT_LT(ink.Top, 22);
    EXPECT_GE(ink.Left, 10);
    EXPECT_NEAR(ink.Right + 1, 10 + WidthOf(u"HHH", Style12), 2);
    TRgba reddest{};
    // Scans row 25, between the baseline and the glyph tops, for the pixel with the most red.
    for (int x = ink.Left; x <= ink.Right; ++x)
        if (p.At(x, 25)[0] > reddest[0]) reddest = p.At(x, 25);
    EXPECT_GT(reddest[3], 150);  // inside a stem
    EXPECT_EQ(reddest, (TRgba{reddest[3], 0, 0, reddest[3]}));  // pure red, premultiplied

    TPixels none(100, 40);
    // A range of length 0 from position 0 must leave every pixel untouched.
    DrawTextLayout(*none.Context(), layout, 0, 0, ToFixed(10), ToFixed(10));
    EXPECT_FALSE(InkBoxOf(none).Any());
}

// A top-left space flipped back for the text, its pen at a negative y, as the canvas draws.
TEST(TextDraw, FlippedTopLeftSpacePutsTheBaselineBelowTheTop) {
    TTextLayout layout;
    Prepare(layout, u"HHH", Style12);
    TPixels p(100, 40);
    auto c = TopLeftContext(p);
    // TopLeftContext makes y run downwards from the top; this second flip makes it run upwards
    // again with the origin still at the top, so a pen at y = -20 sits 20 rows below the top and
    // row 19 is the lowest inked.
    c->ScaleCTM(1, -1);
    DrawTextLayout(*c, layout, TextFromBeginning, TextToEnd, 0, ToFixed(-20));
    const TInkBox ink = InkBoxOf(p);
    ASSERT_TRUE(ink.Any());
    EXPECT_EQ(ink.Bottom, 19);  // the row just above y = 20
    EXPECT_LT(ink.Top, 12);
}

TEST(TextDraw, FlushPlacesTheLineInsideItsWidth) {
    const double width = WidthOf(u"HHH", Style12);
    struct Case {
        TFract Flush;
        double Left;
    } cases[] = {
        {FlushStart, 10},
        {FlushCenter, 10 + (80 - width) / 2},
        {FlushEnd, 90 - width},
    };
    // With a line width of 80 from x = 10, start, centre and end flush put the line's left edge at
    // 10, 10 + (80 - width) / 2 and 90 - width; for a width of 30 the centred ink's middle would
    // be near 50.
    for (const Case& k : cases) {
        TTextLayout layout;
        Prepare(layout, u"HHH", Style12);
        ASSERT_TRUE(layout.SetLineWidth(ToFixed(80)));
        ASSERT_TRUE(layout.SetFlushFactor(k.Flush));
        TPixels p(100, 40);
        DrawTextLayout(*p.Context(), layout, TextFromBeginning, TextToEnd, ToFixed(10), ToFixed(10));
        EXPECT_NEAR(InkBoxOf(p).Middle(), k.Left + width / 2, 1.5) << k.Flush;
    }
}
}  // namespace
