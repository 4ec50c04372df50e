/*
 * Tests glyph outlines and placement in TTextLayout. TOutline records every outline callback:
 * Recorder's four lambdas cast the user-data pointer back to a TOutline and call Record with a
 * letter and the points they received, and the return value of each call is passed back to
 * GetGlyphCubicPaths. The tests check that visible glyphs have closed contours inside the ascent
 * and blanks have none, that outlines double with the size, that italic leans, that positions rise
 * along the text and are measured from a range's start, that a nonzero callback result ends the
 * walk with that result, and that a character missing from a font is taken from another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/gfx/font_catalog.h"
#include "platform/gfx/text_layout.h"
#include "tests/gfx/text_test_support.h"

namespace {
// What the outline callbacks received: 'M', 'L', 'C', 'Z' per call, and every point.
struct TOutline {
    std::string Kinds;
    std::vector<TGfxPoint> Points;
    // Calls count from 0, so 1 makes the second call answer 7.
    int StopAtCall = -1;  // this call answers 7

    int Record(char Kind, std::initializer_list<TGfxPoint> Ps) {
        Kinds += Kind;
        Points.insert(Points.end(), Ps);
        // Kinds has just grown by one letter, so its size minus one is this call's index: the
        // second call gives 1.
        return int(Kinds.size()) - 1 == StopAtCall ? 7 : 0;
    }
    double MinX() const { return Extreme(&TGfxPoint::X, true); }
    double MaxX() const { return Extreme(&TGfxPoint::X, false); }
    double MinY() const { return Extreme(&TGfxPoint::Y, true); }
    double MaxY() const { return Extreme(&TGfxPoint::Y, false); }
    // Axis is a member pointer choosing X or Y, so one search serves all four extremes.
    double Extreme(double TGfxPoint::*Axis, bool Min) const {
        if (Points.empty()) return std::nan("");  // fails every comparison
        auto less = [Axis](const TGfxPoint& a, const TGfxPoint& b) { return a.*Axis < b.*Axis; };
        auto it = Min ? std::min_element(Points.begin(), Points.end(), less)
                      : std::max_element(Points.begin(), Points.end(), less);
        return (*it).*Axis;
    }
};

// Valid only while the data pointer handed to GetGlyphCubicPaths is a TOutline.
TOutline& Of(void* Data) { return *static_cast<TOutline*>(Data); }

// In move, line, cubic, close order; the cubic records its three points in the order received.
const TGlyphPathCallbacks Recorder{
    [](const TGfxPoint& p, void* d) { return Of(d).Record('M', {p}); },
    [](const TGfxPoint& p, void* d) { return Of(d).Record('L', {p}); },
    [](const TGfxPoint& a, const TGfxPoint& b, const TGfxPoint& c, void* d) {
        return Of(d).Record('C', {a, b, c});
    },
    [](void* d) { return Of(d).Record('Z', {}); },
};

TOutline OutlineOf(const TTextLayout& Layout, const TLayoutGlyph& Glyph) {
    TOutline outline;
    // Inside a helper the expectation marks the test failed on a nonzero result, yet the partial
    // outline is still returned.
    EXPECT_EQ(Layout.GetGlyphCubicPaths(Glyph, Recorder, &outline), 0);
    return outline;
}

// The outline of the only glyph of a one-character text.
TOutline OutlineOfCharacter(char16_t C, const TTextStyle& Style) {
    TTextLayout layout;
    Prepare(layout, std::u16string(1, C), Style);
    auto glyphs = layout.GetGlyphs(TextFromBeginning, TextToEnd);
    EXPECT_EQ(glyphs.size(), 1u);
    // Falls back to an empty outline rather than indexing an empty glyph list.
    return glyphs.empty() ? TOutline() : OutlineOf(layout, glyphs[0]);
}

TEST(TextGlyphs, VisibleGlyphsHaveClosedOutlinesBlanksNone) {
    TTextLayout layout;
    Prepare(layout, u"H H");
    const TBounds bounds = BoundsOf(layout);
    auto glyphs = layout.GetGlyphs(TextFromBeginning, TextToEnd);
    // The space gets a glyph of its own, which is why there are three.
    ASSERT_EQ(glyphs.size(), 3u);

    const TOutline h = OutlineOf(layout, glyphs[0]);
    ASSERT_FALSE(h.Kinds.empty());
    EXPECT_EQ(h.Kinds.front(), 'M');
    EXPECT_EQ(h.Kinds.back(), 'Z');
    // Equal counts of moves and closes mean every contour that starts is also closed.
    EXPECT_EQ(std::count(h.Kinds.begin(), h.Kinds.end(), 'M'), std::count(h.Kinds.begin(), h.Kinds.end(), 'Z'));
    // Above the baseline is negative y; nothing of an "H" reaches above the ascent or below the baseline.
    EXPECT_LT(h.MinY(), -0.5 * ToUnits(bounds.Ascent));
    EXPECT_GE(h.MinY(), -ToUnits(bounds.Ascent));
    EXPECT_LE(h.MaxY(), 0.01);
    EXPECT_GE(h.MinX(), 0);

    EXPECT_TRUE(OutlineOf(layout, glyphs[1]).Kinds.empty());
}

TEST(TextGlyphs, OutlinesScaleWithTheSize) {
    const TOutline at10 = OutlineOfCharacter(u'H', MakeStyle(10));
    const TOutline at20 = OutlineOfCharacter(u'H', MakeStyle(20));
    ASSERT_FALSE(at10.Points.empty());
    // Doubling the size from 10 to 20 must double the outline's height and width to within 0.01.
    EXPECT_NEAR(at20.MaxY() - at20.MinY(), 2 * (at10.MaxY() - at10.MinY()), 0.01);
    EXPECT_NEAR(at20.MaxX() - at20.MinX(), 2 * (at10.MaxX() - at10.MinX()), 0.01);
}

TEST(TextGlyphs, ItalicLeans) {
    const TOutline upright = OutlineOfCharacter(u'l', MakeStyle(20));
    const TOutline italic = OutlineOfCharacter(u'l', MakeStyle(20, false, true));
    ASSERT_FALSE(italic.Points.empty());
    // At size 20 the slant must widen the italic 'l' by more than 2 units beyond the upright one.
    EXPECT_GT(italic.MaxX() - italic.MinX(), upright.MaxX() - upright.MinX() + 2);
}

TEST(TextGlyphs, PositionsRunAlongTheRange) {
    TTextLayout layout;
    Prepare(layout, u"abc abc");
    auto all = layout.GetGlyphs(TextFromBeginning, TextToEnd);
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(all[0].Position, 0);
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_GT(all[i].Position, all[i - 1].Position);
    EXPECT_LT(all.back().Position, BoundsOf(layout).After);

    // Start 4 and length 3 select the second "abc", which must match the first three glyphs in ID
    // and, within 2, in position.
    auto tail = layout.GetGlyphs(4, 3);  // measured from the range's own start
    ASSERT_EQ(tail.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(tail[i].GlyphID, all[i].GlyphID);
        EXPECT_NEAR(tail[i].Position, all[i].Position, 2);
        EXPECT_EQ(tail[i].VerticalOffset, 0);
    }
}

TEST(TextGlyphs, CallbackResultStopsTheWalk) {
    TTextLayout layout;
    Prepare(layout, u"O");
    auto glyphs = layout.GetGlyphs(TextFromBeginning, TextToEnd);
    ASSERT_EQ(glyphs.size(), 1u);
    TOutline stopped;
    stopped.StopAtCall = 1;
    // The walk ends at the second call, so only two letters are recorded and the callback's 7
    // comes back as the result.
    EXPECT_EQ(layout.GetGlyphCubicPaths(glyphs[0], Recorder, &stopped), 7);
    EXPECT_EQ(stopped.Kinds.size(), 2u);

    // A callback set with no functions and no data is accepted and answers 0.
    EXPECT_EQ(layout.GetGlyphCubicPaths(glyphs[0], TGlyphPathCallbacks{}, nullptr), 0);
    TLayoutGlyph stranger = glyphs[0];
    // Index 40 names no font of this layout, so the walk answers GlyphPathNoSuchFont.
    stranger.FontIndex = 40;
    EXPECT_EQ(layout.GetGlyphCubicPaths(stranger, Recorder, &stopped), GlyphPathNoSuchFont);
}

TEST(TextGlyphs, MissingCharactersComeFromAnotherFont) {
    TFontID tahoma = InvalidFontID;
    if (!FindFontFromName("Tahoma", tahoma)) GTEST_SKIP() << "Tahoma cannot be drawn here";
    const std::u16string text = u"A\u2603";  // the snowman is not in Tahoma
    TTextLayout layout;
    Prepare(layout, text);

    auto glyphs = layout.GetGlyphs(TextFromBeginning, TextToEnd);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(layout.GetGlyphFontFamily(glyphs[0]), "Tahoma");
    EXPECT_NE(layout.GetGlyphFontFamily(glyphs[1]), "Tahoma");
    // GlyphID 0 is the missing-glyph shape, as the check with matching turned off shows.
    EXPECT_NE(glyphs[1].GlyphID, 0u);
    EXPECT_FALSE(OutlineOf(layout, glyphs[1]).Kinds.empty());
    // The fallback glyph adds width, so the whole line is wider than "A" alone.
    EXPECT_GT(BoundsOf(layout).Width(), WidthOf(u"A"));

    layout.SetTransientFontMatching(false);  // the missing-glyph shape of Tahoma itself
    glyphs = layout.GetGlyphs(TextFromBeginning, TextToEnd);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(layout.GetGlyphFontFamily(glyphs[1]), "Tahoma");
    EXPECT_EQ(glyphs[1].GlyphID, 0u);
}
}  // namespace
