/*
 * Tests TsxFont, the scene font with family, size, style and ClearType, and its conversion to and
 * from the platform TFont through Assign. Setters notify OnChanged only when the value actually
 * changes, while Assign notifies once on every call. A TEventCounter attached to OnChanged counts
 * these notifications. From a platform font, Assign takes the name, the height as size and the
 * bold/italic combination, keeps ClearType, and leaves the style unchanged whenever underline or
 * strike-out is set. Towards the platform font, size rounds halves to even and becomes a negative
 * height.
 */
#include "scene/sx_classes_font.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/rtl/sysutils.h"
#include "platform/ui/font.h"
#include "scene/sx_classes_bounds.h"
#include "tests/scene/event_counter.h"

namespace {
TEST(Font, StartsAsTahoma11Regular) {
    TsxFont font;
    EXPECT_EQ(font.Family(), "Tahoma");
    EXPECT_EQ(font.Size(), 11);
    EXPECT_EQ(font.Style(), sxFontRegular);
    EXPECT_TRUE(font.ClearType());
}

// Each setter call repeats the default value, so none of them notifies; only the size change to 12
// fires.
TEST(Font, SettersFireOnlyOnChange) {
    TEventCounter counter;
    TsxFont font;
    font.OnChanged = Method<&TEventCounter::Notify>(&counter);
    font.SetSize(11);
    font.SetFamily("Tahoma");
    font.SetStyle(sxFontRegular);
    font.SetClearType(true);
    EXPECT_EQ(counter.Count, 0);
    font.SetSize(12);
    EXPECT_EQ(counter.Count, 1);
}

// Assigning an equal font still fires once. A source of any other type, here TsxBounds, throws
// EConvertError.
TEST(Font, AssignFromAFontFiresOnceEvenWhenEqual) {
    TEventCounter counter;
    TsxFont target;
    target.OnChanged = Method<&TEventCounter::Notify>(&counter);
    TsxFont same;
    target.Assign(&same);
    EXPECT_EQ(counter.Count, 1);
    TsxFont other;
    other.SetFamily("Courier");
    other.SetSize(9.5f);
    other.SetStyle(sxFontStrikeout);
    other.SetClearType(false);
    target.Assign(&other);
    EXPECT_EQ(counter.Count, 2);
    EXPECT_EQ(target.Family(), "Courier");
    EXPECT_EQ(target.Size(), 9.5f);
    EXPECT_EQ(target.Style(), sxFontStrikeout);
    EXPECT_FALSE(target.ClearType());
    TsxBounds unrelated;
    EXPECT_THROW(target.Assign(&unrelated), EConvertError);
}

// A negative height (-13) and a positive height (12) both give their magnitude as size.
struct FromPlatformCase {
    const char* Name;
    int Height;
    TFontStyles Styles;
    float Size;
    TsxFontStyle Style;  // starting from sxFontItalic
};

class FontFromPlatformTest : public ::testing::TestWithParam<FromPlatformCase> {};

// The target starts italic with ClearType off, so each case shows which fields Assign overwrites
// and which it keeps.
TEST_P(FontFromPlatformTest, TakesNameHeightAndTheStyleItCanShow) {
    const FromPlatformCase& c = GetParam();
    TFont platform;
    platform.SetName("Lucida Grande");
    platform.SetHeight(c.Height);
    platform.SetStyle(c.Styles);
    TEventCounter counter;
    TsxFont font;
    font.SetStyle(sxFontItalic);
    font.SetClearType(false);
    font.OnChanged = Method<&TEventCounter::Notify>(&counter);
    font.Assign(&platform);
    EXPECT_EQ(font.Family(), "Lucida Grande");
    EXPECT_EQ(font.Size(), c.Size);
    EXPECT_EQ(font.Style(), c.Style);
    EXPECT_FALSE(font.ClearType());
    EXPECT_EQ(counter.Count, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontFromPlatformTest,
    ::testing::Values(FromPlatformCase{"BoldCharacterHeight", -13, {fsBold}, 13, sxFontBold},
                      FromPlatformCase{"CellHeight", 12, {}, 12, sxFontRegular},
                      FromPlatformCase{"BoldItalic", -10, {fsBold, fsItalic}, 10, sxFontBoldItalic},
                      FromPlatformCase{"UnderlineKeepsTheStyle", -13, {fsBold, fsUnderline}, 13, sxFontItalic},
                      FromPlatformCase{"StrikeOutKeepsTheStyle", -13, {fsStrikeOut}, 13, sxFontItalic}),
    [](const auto& info) { return std::string(info.param.Name); });

struct ToPlatformCase {
    const char* Name;
    float Size;
    TsxFontStyle Style;
    int Height;
    TFontStyles Styles;  // starting from {fsUnderline}
};

class FontToPlatformTest : public ::testing::TestWithParam<ToPlatformCase> {};

// The platform font starts underlined, so the strike-out case shows the style set left exactly as
// it was.
TEST_P(FontToPlatformTest, GivesNameNegativeHeightAndStyle) {
    const ToPlatformCase& c = GetParam();
    TsxFont font;
    font.SetFamily("Menlo");
    font.SetSize(c.Size);
    font.SetStyle(c.Style);
    TFont platform;
    platform.SetStyle({fsUnderline});
    platform.Assign(&font);
    EXPECT_EQ(platform.Name(), "Menlo");
    EXPECT_EQ(platform.Height(), c.Height);
    EXPECT_EQ(platform.Style(), c.Styles);
}

// A size of 10.5 gives height -10 and 11.5 gives -12, because halves round to even. A NaN size
// gives height 0 while the style is still written.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontToPlatformTest,
    ::testing::Values(ToPlatformCase{"HalfRoundsToEven", 10.5f, sxFontRegular, -10, {}},
                      ToPlatformCase{"HalfRoundsUpToEven", 11.5f, sxFontBold, -12, {fsBold}},
                      ToPlatformCase{"BoldItalic", 11, sxFontBoldItalic, -11, {fsBold, fsItalic}},
                      ToPlatformCase{"StrikeoutLeavesTheStyleSet", 11, sxFontStrikeout, -11, {fsUnderline}},
                      ToPlatformCase{"NaNSizeIsDefined", std::numeric_limits<float>::quiet_NaN(), sxFontItalic, 0,
                                     {fsItalic}}),
    [](const auto& info) { return std::string(info.param.Name); });
}  // namespace
