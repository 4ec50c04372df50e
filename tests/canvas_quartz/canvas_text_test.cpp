// Text laid out, drawn, measured and outlined by the canvas: baselines a line
// height apart, alignment, wrapping, clipping, the fixed-point conversions.
// Widths depend on the glyphs, so they are compared with each other only.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "canvas_quartz/sx_canvas_macos.h"
#include "canvas_quartz/sx_canvas_macos_text_layout.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_path_data.h"
#include "tests/canvas_quartz/canvas_test_support.h"

namespace {

// The 100 by 40 rectangle most tests lay out in; at size 10 a line is 13.3 units high, so it holds
// three lines with 0.1 to spare.
const TsxRect Box{0, 0, 100, 40};

// Sets family, size and style together so each case starts from a known font; the defaults give
// the regular Tahoma that most cases use.
void SetFont(TsxCanvas& Canvas, float Size, const std::string& Family = "Tahoma",
             TsxFontStyle Style = sxFontRegular) {
    Canvas.Font()->SetFamily(Family);
    Canvas.Font()->SetSize(Size);
    Canvas.Font()->SetStyle(Style);
}

// The bottom row of each band of rows with ink, top to bottom.
std::vector<int> InkBandBottoms(const TsxBitmap& B) {
    std::vector<int> bottoms;
    bool inBand = false;
    // The loop runs one row past the last so that a band reaching the bitmap's bottom row is still
    // closed: at y equal to Height the inner loop does not run, ink stays false and that band's
    // last row is recorded. Only a fully empty row separates bands, so two lines whose ink touches
    // count as one.
    for (int y = 0; y <= B.Height(); ++y) {
        bool ink = false;
        // Stops at the first pixel with any alpha, so a row counts as ink even for a faint
        // anti-aliased edge.
        for (int x = 0; y < B.Height() && x < B.Width() && !ink; ++x) ink = AlphaAt(B, x, y) > 0;
        if (inBand && !ink) bottoms.push_back(y - 1);
        inBand = ink;
    }
    return bottoms;
}

struct TInkBox {
    // Starts inverted so the first inked pixel sets all four edges; Right stays -1 while nothing
    // is found, which is what Any tests.
    int Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1;
    bool Any() const { return Right >= 0; }
    // Counts the right pixel's whole width: ink in columns 40 to 59 spans 40 to 60, so the middle
    // is 50.
    double Middle() const { return (Left + Right + 1) / 2.0; }
};

TInkBox InkBoxOf(const TsxBitmap& B) {
    TInkBox box;
    // Widens the box by every pixel with alpha above zero; on a blank bitmap it returns the
    // inverted box, for which Any is false.
    for (int y = 0; y < B.Height(); ++y)
        for (int x = 0; x < B.Width(); ++x)
            if (AlphaAt(B, x, y) > 0)
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x), std::max(box.Bottom, y)};
    return box;
}

TsxRect Measure(TsxCanvas& Canvas, const std::u16string& Text, TsxRect R = {0, 0, 1000, 1000}, bool WordWrap = false,
                TsxTextAlign Horz = sxTextAlignNear, TsxTextAlign Vert = sxTextAlignNear) {
    // R is passed as both the bounds and the result, so the returned rectangle is the measured
    // block placed inside the given one.
    Canvas.MeasureText(R, R, Text, WordWrap, Horz, Vert);
    return R;
}

TsxRect PathBounds(const TsxPathData& Path) {
    TsxRect r;
    Path.GetBounds(r);
    return r;
}

// Many short words: wrapped in a rectangle narrower than two of them, one per line.
std::u16string Words(int Count) {
    std::u16string text;
    // Count 3 gives "H H H"; Count 0 gives an empty text.
    for (int i = 0; i < Count; ++i) text += i ? u" H" : u"H";
    return text;
}

// The factor is 65535, not 65536. Sizes round half to even: 10.5 times 65535 is 688117.5, which
// goes to 688118, and 0.5 gives 32767.5, which goes to 32768. Widths truncate: 0.99999 gives
// 65534.34, so 65534. Units round: -9.975 gives -653711.625, so -653712. Two to the 40th whole
// units overflow 32 bits and saturate at the int32 maximum, and the unwrapped line width is 5000
// units times 65535.
TEST(CanvasTextConversions, SizesRoundAndWidthsTruncateWithTheFactor65535) {
    struct Case {
        const char* Name;
        TFixed Actual, Expected;
    } cases[] = {
        {"size 11", TextSizeToFixed(11), 11 * 65535},
        {"size 10.5, half to even", TextSizeToFixed(10.5f), 688118},
        {"size 0.5, half to even", TextSizeToFixed(0.5f), 32768},
        {"width 100", TextWidthToFixed(100), 6553500},
        {"width truncated", TextWidthToFixed(0.99999f), 65534},
        {"width 0", TextWidthToFixed(0), 0},
        {"whole units", TextWholeUnitsToFixed(-9), -9 * 65535},
        {"whole units saturate", TextWholeUnitsToFixed(1LL << 40), 2147483647},
        {"units rounded", TextUnitsToFixed(-9.975), -653712},
        {"unwrapped line width", UnwrappedLineWidth, 327675000},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Actual, c.Expected) << c.Name;
    // The reverse conversion divides by the same factor, so whole multiples come back exact.
    EXPECT_EQ(TextFixedToUnits(65535), 1.0);
    EXPECT_EQ(TextFixedToUnits(-131070), -2.0);
}

// A single line stands on whole units (y = 9, not 9.975); wrapped lines keep
// fractions, which the glyph rasteriser may take to the nearest pixel.
TEST(CanvasText, FillTextPutsBaselinesByTheVerticalAlignment) {
    // At size 10 a line is 13.3 high and a baseline sits 9.975 below its line's top. Two lines are
    // 26.6 high: far leaves 13.4 above them, so 13.4 + 9.975 = 23.375 and 13.3 more gives 36.675;
    // centre leaves 6.7, giving 16.675 and 29.975.
    struct Case {
        const char16_t* Text;
        TsxTextAlign Vert;
        std::vector<double> Baselines;
    } cases[] = {
        {u"HHH", sxTextAlignNear, {9}},
        {u"HHH", sxTextAlignFar, {36}},
        {u"HHH", sxTextAlignCenter, {23}},
        {u"HHH\nHHH", sxTextAlignNear, {9.975, 23.275}},
        {u"HHH\nHHH", sxTextAlignFar, {23.375, 36.675}},
        {u"HHH\nHHH", sxTextAlignCenter, {16.675, 29.975}},
    };
    for (const Case& c : cases) {
        TBitmapCanvas b(100, 40);
        SetFont(b.Canvas, 10);
        b.Canvas.FillText(Box, Box, c.Text, false, 1, sxTextAlignNear, c.Vert);
        const std::vector<int> bottoms = InkBandBottoms(b.Bitmap);  // the rows above the baselines
        ASSERT_EQ(bottoms.size(), c.Baselines.size()) << int(c.Vert);
        for (std::size_t i = 0; i < bottoms.size(); ++i) {
            // One line must land exactly on its whole-unit baseline; lines with fractions may be
            // rounded either way by the rasteriser, so they get a one-row tolerance.
            if (c.Baselines.size() == 1) {
                EXPECT_EQ(bottoms[i] + 1, c.Baselines[i]) << int(c.Vert);
            } else {
                EXPECT_NEAR(bottoms[i] + 1, c.Baselines[i], 1) << int(c.Vert) << " line " << i;
            }
        }
    }
}

// With word wrap the flush factor aligns a line; without it the canvas does.
TEST(CanvasText, FillTextAlignsHorizontallyWithAndWithoutWordWrap) {
    // Each alignment is drawn once unwrapped and once wrapped, and the two ink boxes must agree
    // within a pixel on both sides.
    for (TsxTextAlign align : {sxTextAlignNear, sxTextAlignCenter, sxTextAlignFar}) {
        TInkBox ink[2];
        for (bool wrap : {false, true}) {
            TBitmapCanvas b(100, 40);
            SetFont(b.Canvas, 10);
            b.Canvas.FillText(Box, Box, u"HHH", wrap, 1, align, sxTextAlignNear);
            ink[wrap] = InkBoxOf(b.Bitmap);
            ASSERT_TRUE(ink[wrap].Any());
        }
        EXPECT_NEAR(ink[true].Left, ink[false].Left, 1) << int(align);
        EXPECT_NEAR(ink[true].Right, ink[false].Right, 1) << int(align);
        switch (align) {
            // Near leaves only the glyph's side bearing at the left, centre puts the ink's middle
            // at 50, far reaches within a few pixels of the right edge at 100.
            case sxTextAlignNear: EXPECT_LE(ink[false].Left, 2); break;
            case sxTextAlignCenter: EXPECT_NEAR(ink[false].Middle(), 50, 1.5); break;
            case sxTextAlignFar: EXPECT_GE(ink[false].Right, 97); break;
        }
    }
}

// A row of full blocks (taken from a fallback font) wider than R, centred on
// a rectangle two units high: the clip shows R widened by 1 and, below, by 3.
TEST(CanvasText, FillTextClipsToTheRectangleWidenedByOneAndThreeBelow) {
    // r is 30 wide and 2 high. Widened by 1, the clip starts at column 9 and row 19 and ends at
    // 41, so the last inked column is 40; widened by 3 below it ends at 25, so the last inked row
    // is 24.
    const TsxRect r{10, 20, 40, 22};
    const std::u16string blocks(8, u'\u2588');
    struct Case {
        TsxTextAlign Horz;
        int Left, Right;  // -1: not asserted, the text ends inside
    } cases[] = {{sxTextAlignNear, -1, 40}, {sxTextAlignFar, 9, -1}};
    for (const Case& c : cases) {
        TBitmapCanvas b(60, 50);
        SetFont(b.Canvas, 20);
        b.Canvas.FillText(r, r, blocks, false, 1, c.Horz, sxTextAlignCenter);
        const TInkBox ink = InkBoxOf(b.Bitmap);
        EXPECT_EQ(ink.Top, 19) << int(c.Horz);
        EXPECT_EQ(ink.Bottom, 24) << int(c.Horz);
        if (c.Left >= 0) {
            EXPECT_EQ(ink.Left, c.Left);
        }
        if (c.Right >= 0) {
            EXPECT_EQ(ink.Right, c.Right);
        }
        // Whatever the alignment, no ink lies outside the widened clip.
        EXPECT_GE(ink.Left, 9);
        EXPECT_LE(ink.Right, 40);
    }
}

// Each case draws in opaque red at opacity 0.5: the strongest pixel must be about half alpha and
// pure red premultiplied, so only the fill and the opacity colour the text. An empty text and a
// fill of style none leave the bitmap blank.
TEST(CanvasText, FillTextPaintsWithTheFillAndItsOpacityOnly) {
    struct Case {
        const char* Name;
        std::u16string Text;
        TsxBrushStyle Style;
        bool Ink;
    } cases[] = {
        {"solid", u"HHH", sxBrushSolid, true},
        {"empty text", u"", sxBrushSolid, false},
        {"no fill", u"HHH", sxBrushNone, false},
    };
    for (const Case& c : cases) {
        TBitmapCanvas b(100, 40);
        SetFont(b.Canvas, 12);
        b.Canvas.Fill()->SetStyle(c.Style);
        b.Canvas.Fill()->SetSolidColor(0xFFFF0000);
        b.Canvas.FillText(Box, Box, c.Text, false, 0.5f, sxTextAlignNear, sxTextAlignNear);
        const TInkBox ink = InkBoxOf(b.Bitmap);
        ASSERT_EQ(ink.Any(), c.Ink) << c.Name;
        if (!c.Ink) continue;
        // Takes the pixel with the largest alpha in the ink box, a stem's inside rather than an
        // anti-aliased edge.
        TRgba strongest{};
        for (int y = ink.Top; y <= ink.Bottom; ++y)
            for (int x = ink.Left; x <= ink.Right; ++x)
                if (PixelAt(b.Bitmap, x, y)[3] > strongest[3]) strongest = PixelAt(b.Bitmap, x, y);
        // 255 times 0.5 is 127.5; a tolerance of 2 covers rounding either way.
        EXPECT_NEAR(strongest[3], 127, 2);
        EXPECT_EQ(strongest, (TRgba{strongest[3], 0, 0, strongest[3]}));  // red, premultiplied
    }
}

TEST(CanvasText, FillTextPaintsGradientAndBitmapBrushesInsideTheGlyphs) {
    // A 2 by 2 opaque green bitmap, stretched over the fill area, so every pixel the bitmap brush
    // paints is that green.
    TsxBitmap green(2, 2);
    green.Clear(0xFF00FF00);
    for (const TsxBrushStyle style : {sxBrushGradient, sxBrushBitmap}) {
        TBitmapCanvas b(100, 40);
        SetFont(b.Canvas, 30);
        TsxBrush& fill = *b.Canvas.Fill();
        fill.SetStyle(style);
        // Black at the top of the rectangle to white at its bottom, or green all over.
        fill.Bitmap()->SetBitmap(&green);
        fill.Bitmap()->SetWrapMode(sxWrapTileStretch);
        b.Canvas.FillText(Box, Box, u"HHH", false, 1, sxTextAlignNear, sxTextAlignCenter);
        const TInkBox ink = InkBoxOf(b.Bitmap);
        ASSERT_TRUE(ink.Any()) << style;
        // At size 30 "HHH" must be wider than 40 units, so the fill is seen across several glyphs.
        EXPECT_GT(ink.Right - ink.Left, 40) << style;
        // Two columns right of the last ink, at mid height, stays clear: the brush colours only
        // the glyph shapes, not their rectangle.
        EXPECT_EQ(AlphaAt(b.Bitmap, ink.Right + 2, (ink.Top + ink.Bottom) / 2), 0) << style;
        // The stem of the first H, top and bottom.
        const int stem = ink.Left + 1;
        // One row inside the top and the bottom of the ink, to step off the anti-aliased edges.
        const TRgba top = PixelAt(b.Bitmap, stem, ink.Top + 1), bottom = PixelAt(b.Bitmap, stem, ink.Bottom - 1);
        EXPECT_EQ(top[3], 255) << style;
        EXPECT_EQ(bottom[3], 255) << style;
        if (style == sxBrushGradient) {
            // The gradient is dark at the top and light at the bottom, so the stem's red must be
            // low at its top, high at its bottom and at least 60 apart.
            EXPECT_LT(top[0], 110);
            EXPECT_GT(bottom[0], 145);
            EXPECT_GT(bottom[0], top[0] + 60);
        } else {
            EXPECT_EQ(top, Green);
            EXPECT_EQ(bottom, Green);
        }
    }
}

// Line height is size times 1.33 for any family, even one that does not exist; size 10.5 gives
// 13.965, and three hard-broken lines measure three times that.
TEST(CanvasText, MeasuredHeightIsALineHeightPerLineWhateverTheFont) {
    TBitmapCanvas b(4, 4);
    for (const char* family : {"Tahoma", "DejaVu Serif", "No Such Family"})
        for (float size : {10.0f, 10.5f, 36.0f}) {
            SetFont(b.Canvas, size, family);
            const float lineHeight = static_cast<float>(size * 1.33);
            EXPECT_FLOAT_EQ(sxRectHeight(Measure(b.Canvas, u"Hag")), lineHeight) << family << " " << size;
            EXPECT_FLOAT_EQ(sxRectHeight(Measure(b.Canvas, u"Hag\nHag\nHag")), 3 * double(lineHeight))
                << family << " " << size;
        }
}

// An empty text collapses R to zero width at its left edge and keeps its height, whatever the wrap
// and alignment.
TEST(CanvasText, MeasureTextOfAnEmptyTextClosesTheRectangle) {
    TBitmapCanvas b(4, 4);
    const TsxRect r = Measure(b.Canvas, u"", {10, 10, 50, 30}, true, sxTextAlignCenter, sxTextAlignFar);
    EXPECT_EQ(r, (TsxRect{10, 10, 10, 30}));
}

TEST(CanvasText, LinesBreakOnlyWithWordWrap) {
    TBitmapCanvas b(4, 4);
    SetFont(b.Canvas, 10);
    const TsxRect narrow{0, 0, 30, 100};
    const TsxRect unwrapped = Measure(b.Canvas, u"HHH HHH HHH", narrow);
    EXPECT_FLOAT_EQ(sxRectHeight(unwrapped), 13.3f);
    EXPECT_GT(sxRectWidth(unwrapped), 30);
    const TsxRect wrapped = Measure(b.Canvas, u"HHH HHH HHH", narrow, true);
    EXPECT_FLOAT_EQ(sxRectHeight(wrapped), 3 * 13.3f);
    EXPECT_LE(sxRectWidth(wrapped), 30);
}

// The measured block keeps its size and moves by whole units inside R.
TEST(CanvasText, MeasureTextPlacesTheBlockByTruncatedOffsets) {
    TBitmapCanvas b(4, 4);
    SetFont(b.Canvas, 10);
    const TsxRect r{10, 20, 110, 60};
    // Measured once in the default 1000-square rectangle; every case must keep this width and the
    // 13.3 height wherever the block is placed.
    const float w = sxRectWidth(Measure(b.Canvas, u"Hag"));
    struct Case {
        TsxTextAlign Align;
        float Left, Top;
    } cases[] = {
        {sxTextAlignNear, 10, 20},
        {sxTextAlignCenter, 10 + float(Trunc((100 - w) / 2)), 33},  // 20 + Trunc(13.35)
        {sxTextAlignFar, 10 + float(Trunc(100 - w)), 46},           // 20 + Trunc(26.7)
    };
    for (const Case& c : cases) {
        const TsxRect m = Measure(b.Canvas, u"Hag", r, false, c.Align, c.Align);
        EXPECT_EQ(m.Left, c.Left) << int(c.Align);
        EXPECT_EQ(m.Top, c.Top) << int(c.Align);
        EXPECT_FLOAT_EQ(sxRectWidth(m), w);
        EXPECT_FLOAT_EQ(sxRectHeight(m), 13.3f);
    }
}

// An empty text returns false and leaves the path untouched; any other text clears the path first,
// so blanks give an empty path and "H" replaces the point left at 500, 500.
TEST(CanvasText, TextToPathReturnsFalseForAnEmptyTextAndClearsOtherwise) {
    TBitmapCanvas b(4, 4);
    SetFont(b.Canvas, 10);
    TsxPathData path;
    path.MoveTo({500, 500});
    path.LineTo({600, 600});
    const std::vector<TsxPathPoint> before = path.PathPoints();
    EXPECT_FALSE(b.Canvas.TextToPath(path, Box, u"", false, sxTextAlignNear, sxTextAlignNear));
    EXPECT_EQ(path.PathPoints(), before);
    EXPECT_TRUE(b.Canvas.TextToPath(path, Box, u"  ", false, sxTextAlignNear, sxTextAlignNear));
    EXPECT_TRUE(path.IsEmpty());  // blanks have no outline
    path.MoveTo({500, 500});
    EXPECT_TRUE(b.Canvas.TextToPath(path, Box, u"H", false, sxTextAlignNear, sxTextAlignNear));
    ASSERT_FALSE(path.IsEmpty());
    // Right below 100 shows the earlier point at 500, 500 was dropped.
    EXPECT_LT(PathBounds(path).Right, 100);
}

// "H" stands on its baseline, so the outline's bottom is the last baseline.
TEST(CanvasText, TextToPathPutsBaselinesByTheVerticalAlignment) {
    // Outlines are placed without truncating: one centred line is 13.35 + 9.975 = 23.325 and a far
    // one 26.7 + 9.975 = 36.675, while two lines put the last baseline 13.3 below the first.
    struct Case {
        const char16_t* Text;
        TsxTextAlign Vert;
        float Bottom;
    } cases[] = {
        {u"H", sxTextAlignNear, 9.975f},      {u"H", sxTextAlignCenter, 23.325f},
        {u"H", sxTextAlignFar, 36.675f},      {u"H\nH", sxTextAlignNear, 23.275f},
        {u"H\nH", sxTextAlignCenter, 29.975f}, {u"H\nH", sxTextAlignFar, 36.675f},
    };
    TBitmapCanvas b(4, 4);
    SetFont(b.Canvas, 10);
    for (const Case& c : cases) {
        TsxPathData path;
        b.Canvas.TextToPath(path, Box, c.Text, false, sxTextAlignNear, c.Vert);
        EXPECT_NEAR(PathBounds(path).Bottom, c.Bottom, 1e-3) << int(c.Vert);
    }
}

// In both modes the far outline starts 100 - w right of the near one and the centred one half
// that, w being the measured width of "HHH", so the line is placed by its own width.
TEST(CanvasText, TextToPathAlignsEachLineByItsWidthWithOrWithoutWordWrap) {
    TBitmapCanvas b(4, 4);
    SetFont(b.Canvas, 10);
    const float w = sxRectWidth(Measure(b.Canvas, u"HHH"));
    for (bool wrap : {false, true}) {
        float left[3];
        for (TsxTextAlign align : {sxTextAlignCenter, sxTextAlignNear, sxTextAlignFar}) {
            TsxPathData path;
            b.Canvas.TextToPath(path, Box, u"HHH", wrap, align, sxTextAlignNear);
            left[align] = PathBounds(path).Left;
        }
        EXPECT_NEAR(left[sxTextAlignFar] - left[sxTextAlignNear], 100 - w, 1e-3) << wrap;
        EXPECT_NEAR(left[sxTextAlignCenter] - left[sxTextAlignNear], (100 - w) / 2, 1e-3) << wrap;
    }
}

// Single and wrapped lines alike are placed from the rectangle's left and top edges.
TEST(CanvasText, TextToPathFollowsTheRectangle) {
    // Moving the rectangle by 20, 30 must move every outline point by exactly that, for a single
    // line, a hard break and a wrap; the wrapped case is 1.5 "HH" wide, so its two words fall on
    // separate lines.
    TBitmapCanvas b(4, 4);
    SetFont(b.Canvas, 10);
    const float w = sxRectWidth(Measure(b.Canvas, u"HH"));
    struct Case {
        const char* Name;
        std::u16string Text;
        bool WordWrap;
        float Width;
    } cases[] = {
        {"one line", u"HH", false, 100},
        {"hard break", u"HH\nH", false, 100},
        {"wrapped", u"HH HH", true, w * 1.5f},
    };
    for (const Case& c : cases) {
        TsxPathData atOrigin, moved;
        b.Canvas.TextToPath(atOrigin, {0, 0, c.Width, 40}, c.Text, c.WordWrap, sxTextAlignFar, sxTextAlignCenter);
        b.Canvas.TextToPath(moved, {20, 30, 20 + c.Width, 70}, c.Text, c.WordWrap, sxTextAlignFar,
                            sxTextAlignCenter);
        // Equal point counts first, so the point-by-point comparison lines up.
        ASSERT_EQ(moved.Count(), atOrigin.Count()) << c.Name;
        for (int i = 0; i < moved.Count(); ++i) {
            EXPECT_NEAR(moved.PathPoints()[i].Point.X, atOrigin.PathPoints()[i].Point.X + 20, 1e-3) << c.Name;
            EXPECT_NEAR(moved.PathPoints()[i].Point.Y, atOrigin.PathPoints()[i].Point.Y + 30, 1e-3) << c.Name;
        }
    }
}

// More lines than a fixed list of breaks would hold.
TEST(CanvasText, AnyNumberOfLinesLaysOut) {
    constexpr int lines = 150;
    TBitmapCanvas b(30, 2000);
    SetFont(b.Canvas, 10);
    const float w = sxRectWidth(Measure(b.Canvas, u"H"));
    // 1.5 times the width of "H" leaves room for one word per line, so the 150 words make 150
    // lines, 150 times 13.3 = 1995 high.
    const TsxRect r{0, 0, w * 1.5f, 2000};
    const std::u16string text = Words(lines);
    EXPECT_NEAR(sxRectHeight(Measure(b.Canvas, text, r, true)), lines * 13.3, 1e-3);

    TsxPathData path;
    b.Canvas.TextToPath(path, r, text, true, sxTextAlignNear, sxTextAlignNear);
    // The path's bottom is the last baseline: 149 lines above it plus 0.75 of a line, 149.75 times
    // 13.3 = 1991.675.
    EXPECT_NEAR(PathBounds(path).Bottom, (lines - 1 + 0.75) * 13.3, 1e-2);

    b.Canvas.FillText(r, r, text, true, 1, sxTextAlignNear, sxTextAlignNear);
    const std::vector<int> bands = InkBandBottoms(b.Bitmap);
    // One ink band per line shows every one of the 150 lines was drawn.
    ASSERT_EQ(bands.size(), std::size_t(lines));
    EXPECT_EQ(bands.back(), 1991);  // baseline 1991.675
}

// Bold and italic reach the layout; underline and strike-out draw plain text.
TEST(CanvasText, BoldAndItalicChangeTheGlyphsOtherStylesDoNot) {
    TBitmapCanvas b(4, 4);
    // Returns the outline points of "Hil" at size 20 in the given style, for point-by-point
    // comparison.
    auto outline = [&](TsxFontStyle Style) {
        SetFont(b.Canvas, 20, "Tahoma", Style);
        TsxPathData path;
        b.Canvas.TextToPath(path, Box, u"Hil", false, sxTextAlignNear, sxTextAlignNear);
        return path.PathPoints();
    };
    const auto regular = outline(sxFontRegular), bold = outline(sxFontBold), italic = outline(sxFontItalic),
               boldItalic = outline(sxFontBoldItalic);
    EXPECT_NE(bold, regular);
    EXPECT_NE(italic, regular);
    EXPECT_NE(boldItalic, bold);
    EXPECT_NE(boldItalic, italic);
    // Underline and strike-out leave the outline exactly as regular.
    EXPECT_EQ(outline(sxFontUnderline), regular);
    EXPECT_EQ(outline(sxFontStrikeout), regular);

    SetFont(b.Canvas, 20, "Tahoma", sxFontBold);
    // Bold must also measure wider, not only draw differently.
    const float boldWidth = sxRectWidth(Measure(b.Canvas, u"Hil"));
    SetFont(b.Canvas, 20, "Tahoma", sxFontRegular);
    EXPECT_GT(boldWidth, sxRectWidth(Measure(b.Canvas, u"Hil")));
}

// Characters the font lacks come from another font, not as its missing-glyph shape.
TEST(CanvasText, MissingCharactersComeFromAnotherFont) {
    TBitmapCanvas b(4, 4);
    SetFont(b.Canvas, 20);
    TsxPathData smile, notes;
    // If both symbols came out as one missing-glyph shape their outlines would be equal; two
    // different, non-empty outlines show each came from a font that has it.
    b.Canvas.TextToPath(smile, Box, u"\u263A", false, sxTextAlignNear, sxTextAlignNear);
    b.Canvas.TextToPath(notes, Box, u"\u266B", false, sxTextAlignNear, sxTextAlignNear);
    ASSERT_FALSE(smile.IsEmpty());
    ASSERT_FALSE(notes.IsEmpty());
    EXPECT_NE(smile.PathPoints(), notes.PathPoints());
}

TEST(CanvasText, MeasuringAndOutliningNeedNoContext) {
    TBitmapCanvas b(4, 4);
    // A canvas created by size alone has no drawing context, as the assert checks; measuring and
    // outlining on it must match the bitmap canvas exactly, and filling must still return.
    TOwned<TsxCanvas> window(DefaultCanvasClass->CreateWithSize(20, 20));
    ASSERT_EQ(window->Context(), nullptr);
    for (TsxCanvas* canvas : {&b.Canvas, window.get()}) SetFont(*canvas, 10);
    EXPECT_EQ(Measure(*window, u"Hag"), Measure(b.Canvas, u"Hag"));
    TsxPathData fromWindow, fromBitmap;
    EXPECT_TRUE(window->TextToPath(fromWindow, Box, u"Hag", false, sxTextAlignNear, sxTextAlignNear));
    b.Canvas.TextToPath(fromBitmap, Box, u"Hag", false, sxTextAlignNear, sxTextAlignNear);
    EXPECT_EQ(fromWindow.PathPoints(), fromBitmap.PathPoints());
    window->FillText(Box, Box, u"Hag", false, 1, sxTextAlignNear, sxTextAlignNear);  // draws nowhere
}

// Layouts are kept between calls: a text drawn again after a change of
// anything its layout depends on looks as if it were laid out anew.
TEST(CanvasText, ATextDrawnAgainFollowsEachChangeOfFontWidthAndAlignment) {
    // The call every case starts from; each case changes one field of it.
    struct TCall {
        std::string Family = "Tahoma";
        float Size = 10;
        TsxFontStyle Style = sxFontRegular;
        TsxRect Rect{0, 0, 60, 100};
        bool WordWrap = true;
        TsxTextAlign Align = sxTextAlignNear;
    };
    // Applies one change to a default call, so each case differs from the default in that field
    // only.
    const auto changed = [](auto Change) {
        TCall call;
        Change(call);
        return call;
    };
    const struct {
        const char* Name;
        TCall After;
    } cases[] = {
        {"family", changed([](TCall& c) { c.Family = "DejaVu Serif"; })},
        {"size", changed([](TCall& c) { c.Size = 14; })},
        {"style", changed([](TCall& c) { c.Style = sxFontBold; })},
        {"wrapped width", changed([](TCall& c) { c.Rect.Right = 25; })},
        {"wrap", changed([](TCall& c) { c.WordWrap = false; })},
        {"wrapped alignment", changed([](TCall& c) { c.Align = sxTextAlignFar; })},
    };
    const auto draw = [](const TCall& Call) {
        TBitmapCanvas b(70, 100);
        SetFont(b.Canvas, Call.Size, Call.Family, Call.Style);
        b.Canvas.FillText(Call.Rect, Call.Rect, u"Hil HHH Hil HHH", Call.WordWrap, 1, Call.Align, sxTextAlignNear);
        // Each draw uses a new bitmap, so only the shared layouts can carry anything from one draw
        // to the next.
        return std::vector<std::uint32_t>(b.Bitmap.Bits(), b.Bitmap.Bits() + 70 * 100);
    };
    for (const auto& c : cases) {
        // Clears the shared layouts so that, when the changed call is drawn, only the default
        // call's layout is kept.
        ClearSharedCanvasTextLayouts();
        const auto before = draw(TCall{});
        const auto kept = draw(c.After);
        ClearSharedCanvasTextLayouts();
        const auto fresh = draw(c.After);
        // fresh must differ from before, or the case would not exercise the change; kept equal to
        // fresh shows the default's layout was not reused; drawing the default again must still
        // give before.
        EXPECT_NE(fresh, before) << c.Name;
        EXPECT_EQ(kept, fresh) << c.Name;
        EXPECT_EQ(draw(TCall{}), before) << c.Name;
    }
}

// A line laid out once answers where each caret stands: at each prefix's
// measured width (within a fraction of a unit: a glyph measured alone and in
// its line differ by kerning), never between the
// halves of a pair, past the 5000 units an unwrapped measurement breaks at,
// and unchanged by later changes of the canvas font.
TEST(CanvasText, ALaidOutLineAnswersTheCaretPositionsOfItsText) {
    TBitmapCanvas b(4, 4);
    SetFont(b.Canvas, 11);
    const std::u16string text = u"Icon sizes";
    std::unique_ptr<TsxTextLine> line = b.Canvas.LayOutLine(text);
    // Each caret is compared with the measured width of the text up to it, within 0.25.
    EXPECT_EQ(line->CaretX(0), 0);
    for (size_t i = 1; i <= text.size(); ++i)
        EXPECT_NEAR(line->CaretX(static_cast<int>(i)), sxRectWidth(Measure(b.Canvas, text.substr(0, i))), 0.25)
            << i;
    // Indices are clamped: below 0 answers 0, past the end answers the end.
    EXPECT_EQ(line->CaretX(-3), 0);
    EXPECT_EQ(line->CaretX(99), line->CaretX(static_cast<int>(text.size())));

    // The face is one character stored as two UTF-16 units, at indices 1 and 2; index 2 falls
    // inside it and answers the same as 1.
    std::unique_ptr<TsxTextLine> pair = b.Canvas.LayOutLine(u"a\U0001F600b");
    EXPECT_EQ(pair->CaretX(2), pair->CaretX(1));
    EXPECT_GT(pair->CaretX(3), pair->CaretX(1));

    // 2000 H at size 11 are wider than 5000 units, so the line must not break there; after the
    // font changes to 30 it still answers by its size-11 glyphs, the last caret being 2000 times
    // the first advance.
    const std::u16string longText(2000, u'H');
    std::unique_ptr<TsxTextLine> longLine = b.Canvas.LayOutLine(longText);
    SetFont(b.Canvas, 30);
    EXPECT_GT(longLine->CaretX(2000), 5000);
    EXPECT_NEAR(longLine->CaretX(2000), 2000 * longLine->CaretX(1), 1);
}

}  // namespace
