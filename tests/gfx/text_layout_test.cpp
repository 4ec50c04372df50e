/*
 * Exercises TTextLayout's line breaking and measuring on text set up by Prepare, which gives the
 * layout its text, one run style and transient font matching. BreakFor breaks the whole text at a
 * width and reads back the soft breaks, each being the offset where a new line starts. Breaking
 * must come after Prepare, since new text drops earlier breaks. A width of 0 leaves only hard
 * breaks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/text_layout.h"
#include "platform/gfx/text_style.h"
#include "tests/gfx/text_test_support.h"

namespace {
using Breaks = std::vector<std::uint32_t>;

// Converts Width to fixed point, breaks the whole text and returns where lines start. For "abc abc
// abc abc abc" at a little over the width of "abc abc" this gives {8, 16}: each line holds two
// words and hangs the blank after them.
Breaks BreakFor(TTextLayout& Layout, double Width) {
    Layout.BatchBreakLines(TextFromBeginning, TextToEnd, ToFixed(Width));
    return Layout.GetSoftLineBreaks(TextFromBeginning, TextToEnd);
}

// A Count of 0 or less gives an empty string.
std::u16string Repeat(const std::u16string& Part, int Count) {
    std::u16string text;
    for (int i = 0; i < Count; ++i) text += Part;
    return text;
}

// A width of 0 makes no soft break, whether the range is given by the sentinels or by explicit
// offsets.
TEST(TextLayoutBreaks, NoBreakWithoutWidth) {
    const std::u16string text = Repeat(u"word ", 60);
    TTextLayout layout;
    Prepare(layout, text);
    EXPECT_EQ(layout.BatchBreakLines(TextFromBeginning, TextToEnd, 0), 0u);  // no line-width control either
    ASSERT_TRUE(layout.SetLineWidth(ToFixed(5000)));
    EXPECT_EQ(layout.BatchBreakLines(0, static_cast<std::uint32_t>(text.size()), 0), 0u);
    EXPECT_TRUE(layout.GetSoftLineBreaks(TextFromBeginning, TextToEnd).empty());
}

TEST(TextLayoutBreaks, BreaksAfterTheLastWordThatFits) {
    TTextLayout layout;
    Prepare(layout, u"abc abc abc abc abc");
    const double twoWords = WidthOf(u"abc abc");
    // Just wide enough for two words, so the last line holds one.
    EXPECT_EQ(BreakFor(layout, twoWords + 0.5), (Breaks{8, 16}));
    // Half a unit too narrow for two words, so every word gets its own line.
    EXPECT_EQ(BreakFor(layout, twoWords - 0.5), (Breaks{4, 8, 12, 16}));
    EXPECT_EQ(layout.BatchBreakLines(4, 10, ToFixed(twoWords - 0.5)), 2u);  // breaks inside (4, 14): 8, 12

    // A word wider than the line is cut where the line is full.
    Prepare(layout, u"abcdefghij");
    // Five letters plus 0.2 fit, so the cut falls at 5 and "fghij" fits on the second line.
    EXPECT_EQ(BreakFor(layout, WidthOf(u"abcde") + 0.2), (Breaks{5}));

    // New text drops the breaks made for the old one.
    Prepare(layout, u"abc abc abc abc abc");
    EXPECT_TRUE(layout.GetSoftLineBreaks(TextFromBeginning, TextToEnd).empty());
}

TEST(TextLayoutBreaks, LinesFitTheWidth) {
    const std::u16string text =
        u"The quick brown fox jumps over the lazy dog, then naps beside the old barn until dusk.";
    TTextLayout layout;
    Prepare(layout, text);
    const double width = 60;
    Breaks breaks = BreakFor(layout, width);
    ASSERT_GE(breaks.size(), 3u);
    std::uint32_t start = 0;
    breaks.push_back(static_cast<std::uint32_t>(text.size()));
    for (std::uint32_t end : breaks) {
        // Each line is measured from its own start, and its hanging blank does not count toward
        // the width.
        EXPECT_LE(BoundsOf(layout, start, end - start).Width(), width) << start;
        if (end < text.size()) {
            EXPECT_EQ(text[end - 1], u' ') << end;  // a break follows a blank
        }
        start = end;
    }
}

// With width 0 only hard breaks count. A \r\n pair is one break placed after both characters, a
// break at the very end adds none, and two breaks in a row leave an empty line.
TEST(TextLayoutBreaks, HardBreaksEndLines) {
    struct Case {
        std::u16string Text;
        Breaks Expected;
        std::size_t Glyphs;
    } cases[] = {
        {u"a\nb", {2}, 2},        {u"a\r\nb", {3}, 2},  {u"a\rb", {2}, 2},  {u"a\u2028b", {2}, 2},
        {u"a\u2029b", {2}, 2},    {u"a\n", {}, 1},      {u"\n\n", {1}, 0},  {u"a\n\nb", {2, 3}, 2},
        {u"ab\r\n\r\ncd", {4, 6}, 4},
    };
    for (const Case& c : cases) {
        TTextLayout layout;
        Prepare(layout, c.Text);
        EXPECT_EQ(layout.BatchBreakLines(TextFromBeginning, TextToEnd, 0), c.Expected.size());
        EXPECT_EQ(layout.GetSoftLineBreaks(TextFromBeginning, TextToEnd), c.Expected);
        EXPECT_EQ(layout.GetGlyphs(TextFromBeginning, TextToEnd).size(), c.Glyphs);  // break characters draw nothing
    }
}

// Only one "ab" fits per line, so 250 words give 249 breaks at 3, 6, 9 and so on. 150
// newline-ended lines give 149 breaks, because the last newline adds none.
TEST(TextLayoutBreaks, MoreThanAHundredAndOneLines) {
    const int words = 250;
    TTextLayout layout;
    Prepare(layout, Repeat(u"ab ", words));
    const Breaks breaks = BreakFor(layout, WidthOf(u"ab") + 0.5);
    ASSERT_EQ(breaks.size(), std::size_t(words - 1));
    for (std::size_t i = 0; i < breaks.size(); ++i) EXPECT_EQ(breaks[i], 3 * (i + 1));

    Prepare(layout, Repeat(u"line\n", 150));
    EXPECT_EQ(layout.BatchBreakLines(TextFromBeginning, TextToEnd, 0), 149u);
}

// Width, ascent and descent grow in proportion to the size, so going from 10 to 20 doubles each,
// within 0.01 units.
TEST(TextLayoutMetrics, ScaleWithTheSize) {
    const std::u16string text = u"Sizing text";
    TTextLayout layout;
    Prepare(layout, text, MakeStyle(10));
    const TBounds at10 = BoundsOf(layout);
    Prepare(layout, text, MakeStyle(20));
    const TBounds at20 = BoundsOf(layout);
    Prepare(layout, text, MakeStyle(10.5));
    const TBounds at10_5 = BoundsOf(layout);

    EXPECT_GT(at10.Width(), 0);
    EXPECT_GT(at10.Ascent, 0);
    EXPECT_GT(at10.Descent, 0);
    EXPECT_GT(at10.Ascent, at10.Descent);
    // The whole text starts at its origin.
    EXPECT_EQ(at10.Before, 0);
    EXPECT_NEAR(at20.Width(), 2 * at10.Width(), 0.01);
    EXPECT_NEAR(ToUnits(at20.Ascent), 2 * ToUnits(at10.Ascent), 0.01);
    EXPECT_NEAR(ToUnits(at20.Descent), 2 * ToUnits(at10.Descent), 0.01);
    // Fractional sizes are not rounded to whole pixels.
    EXPECT_NEAR(at10_5.Width(), 1.05 * at10.Width(), 0.01);
    EXPECT_NEAR(ToUnits(at10_5.Ascent), 1.05 * ToUnits(at10.Ascent), 0.01);
}

TEST(TextLayoutMetrics, WidthsOfRangesAndLines) {
    EXPECT_GT(WidthOf(u"abc abc"), WidthOf(u"abc"));
    EXPECT_GT(WidthOf(u"abc "), WidthOf(u"abc"));  // blanks at the end of the text count

    TTextLayout layout;
    Prepare(layout, u"abc abc abc");
    const double whole = BoundsOf(layout).Width();
    EXPECT_NEAR(BoundsOf(layout, 0, 3).Width(), WidthOf(u"abc"), 0.01);
    EXPECT_NEAR(BoundsOf(layout, 8, 3).Width(), WidthOf(u"abc"), 0.01);  // measured from the range's start

    // Broken for the width, each line measures without the blank it hangs; the
    // whole range measures its lines one after the other.
    BreakFor(layout, WidthOf(u"abc abc") - 0.5);
    // Once broken, the line "abc " measures as "abc". The three lines together measure three words
    // with no blanks, which is less than the unbroken text with its two blanks.
    EXPECT_NEAR(BoundsOf(layout, 0, 4).Width(), WidthOf(u"abc"), 0.01);
    EXPECT_NEAR(BoundsOf(layout).Width(), 3 * WidthOf(u"abc"), 0.02);
    EXPECT_LT(BoundsOf(layout).Width(), whole);
}

TEST(TextLayoutMetrics, BoldIsWiderThanRegular) {
    const std::u16string text = u"Bold and regular";
    EXPECT_GT(WidthOf(text, MakeStyle(11, true)), WidthOf(text, MakeStyle(11, false)));
}

// Empty text reports offset and length 0, no breaks or glyphs and a right edge of 0, but keeps its
// font's ascent and descent.
TEST(TextLayoutMetrics, EmptyText) {
    TTextLayout layout;
    Prepare(layout, u"");
    // Starting at 99 shows that GetTextLocation overwrites both values.
    std::uint32_t offset = 99, length = 99;
    layout.GetTextLocation(offset, length);
    EXPECT_EQ(offset, 0u);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(layout.BatchBreakLines(TextFromBeginning, TextToEnd, ToFixed(1)), 0u);
    EXPECT_TRUE(layout.GetSoftLineBreaks(TextFromBeginning, TextToEnd).empty());
    EXPECT_TRUE(layout.GetGlyphs(TextFromBeginning, TextToEnd).empty());
    const TBounds empty = BoundsOf(layout);
    TTextLayout one;
    Prepare(one, u"x");
    EXPECT_EQ(empty.After, 0);
    EXPECT_EQ(empty.Ascent, BoundsOf(one).Ascent);  // an empty line has its font's height
    EXPECT_EQ(empty.Descent, BoundsOf(one).Descent);
}

// A start past the end yields no glyphs and a zero right edge. A length past the end is cut there,
// so from offset 1 of "abc" two glyphs remain.
TEST(TextLayoutMetrics, RangesAreClampedToTheText) {
    TTextLayout layout;
    Prepare(layout, u"abc");
    EXPECT_TRUE(layout.GetGlyphs(5, 1000).empty());
    EXPECT_EQ(BoundsOf(layout, 5, 1000).After, 0);
    EXPECT_EQ(layout.GetGlyphs(1, 1000).size(), 2u);
    EXPECT_EQ(BoundsOf(layout, 0, 0xFFFFFFF0).After, BoundsOf(layout).After);
}

// Each setter returns false for a refused value and keeps the old one: a negative width, a flush
// factor below 0 or above FlushEnd, a size of 0 or less, and a font id SetFont refuses.
TEST(TextLayoutControls, RejectedValuesKeepTheOldOnes) {
    TTextLayout layout;
    EXPECT_TRUE(layout.SetLineWidth(ToFixed(40)));
    EXPECT_FALSE(layout.SetLineWidth(-1));
    EXPECT_EQ(layout.LineWidth(), ToFixed(40));
    EXPECT_TRUE(layout.SetFlushFactor(FlushCenter));
    EXPECT_FALSE(layout.SetFlushFactor(FlushEnd + 1));
    EXPECT_FALSE(layout.SetFlushFactor(-1));
    EXPECT_EQ(layout.FlushFactor(), FlushCenter);

    TTextStyle style;
    EXPECT_FALSE(style.SetSize(0));
    EXPECT_FALSE(style.SetSize(-FixedOne));
    // A style never given a font keeps InvalidFontID.
    EXPECT_EQ(style.Size(), TTextStyle::DefaultSize);
    EXPECT_FALSE(style.SetFont(987654));
    EXPECT_EQ(style.Font(), InvalidFontID);
}
}  // namespace
