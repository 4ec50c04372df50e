/*
 * Tests the colour helpers: reading text into a 32-bit ARGB value and writing it back, the
 * named-colour table, alpha premultiplication, red/blue swapping, opacity and HSL conversion. One
 * table of text cases feeds both readers. sxStrToColor gives 0 for text it cannot read.
 * sxTryStrToColor reports failure and leaves its output as it was. A separate test shows that only
 * the try form tells a real zero colour from a failed read. The channel functions share a second
 * table of (function, input, expected) cases, each named after the behaviour it checks.
 */
#include "scene/sx_classes_colors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {
// One text and the colour both readers must give for it; an Expected of 0 in the later cases marks
// text the plain reader cannot read.
struct ColorTextCase {
    std::string Text;
    TsxColor Expected;
};

class StrToColorTest : public ::testing::TestWithParam<ColorTextCase> {};

TEST_P(StrToColorTest, Reads) { EXPECT_EQ(sxStrToColor(GetParam().Text), GetParam().Expected); }

// The sentinel 0x12345678 is not the Expected of any case, so finding it unchanged after a failed
// read proves the output was not written.
TEST_P(StrToColorTest, TryReadsTheSameOrLeavesTheColour) {
    TsxColor color = 0x12345678;
    if (sxTryStrToColor(GetParam().Text, color))
        EXPECT_EQ(color, GetParam().Expected);
    else
        EXPECT_EQ(color, 0x12345678u);
}

// sxStrToColor gives 0 for both "#00000000" and "#zz12", so only the boolean result separates
// them; a successful read must overwrite the sentinel with 0.
TEST(ColorText, TryReadingTellsAZeroColourFromNoColour) {
    struct TCase {
        const char* Text;
        bool Read;
    } cases[] = {{"#00000000", true}, {"0", true}, {"$0", true}, {"#zz12", false}, {"", false}};
    for (const TCase& c : cases) {
        TsxColor color = 0x12345678;
        EXPECT_EQ(sxTryStrToColor(c.Text, color), c.Read) << c.Text;
        EXPECT_EQ(color, c.Read ? 0u : 0x12345678u) << c.Text;
    }
}

// Forms the cases accept: "#" or "$" hex, where six digits give alpha 0 and eight are alpha first;
// "0x" or "X" hex; "%" binary; "&" octal; signed decimal read as a 32-bit int, so "-1" is
// 0xFFFFFFFF and "2147483648" is out of range. Names ignore case, and grey and gray give the same
// value. Blanks may lead a number but not a name, and may never trail.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToColorTest,
    ::testing::Values(ColorTextCase{"#FF0000", 0x00FF0000},  // six digits: alpha 0
                      ColorTextCase{"#FFF0F8FF", 0xFFF0F8FF}, ColorTextCase{"$80FFFFFF", 0x80FFFFFF},
                      ColorTextCase{"255", 0x000000FF}, ColorTextCase{"-1", 0xFFFFFFFF},
                      ColorTextCase{"-2147483648", 0x80000000}, ColorTextCase{"0x1f", 0x1F},
                      ColorTextCase{"X1F", 0x1F}, ColorTextCase{"%101", 5}, ColorTextCase{"&17", 15},
                      ColorTextCase{" \t42", 42}, ColorTextCase{"red", 0xFFFF0000}, ColorTextCase{"RED", 0xFFFF0000},
                      ColorTextCase{"Red", 0xFFFF0000}, ColorTextCase{"grey", 0xFF808080},
                      ColorTextCase{"gray", 0xFF808080}, ColorTextCase{"aliceblue", 0xFFF0F8FF},
                      ColorTextCase{"YellowGreen", 0xFF9ACD32},
                      // unreadable: 0
                      ColorTextCase{"", 0}, ColorTextCase{"abc", 0}, ColorTextCase{"#", 0}, ColorTextCase{"42 ", 0},
                      ColorTextCase{" red", 0}, ColorTextCase{"2147483648", 0}, ColorTextCase{"$123456789", 0},
                      ColorTextCase{"#FFG", 0}, ColorTextCase{"%102", 0}, ColorTextCase{"&8", 0}));

// Output is '#' plus eight upper-case hex digits, which the reader accepts, so a colour survives
// the round trip.
TEST(ColorText, WritesHashAndEightUpperCaseDigitsAlphaFirst) {
    EXPECT_EQ(sxColorToStr(0), "#00000000");
    EXPECT_EQ(sxColorToStr(0xFF0000FF), "#FF0000FF");
    EXPECT_EQ(sxColorToStr(0x80abcdef), "#80ABCDEF");
    EXPECT_EQ(sxStrToColor(sxColorToStr(0x80abcdef)), 0x80abcdefu);
}

// The table must stay strictly sorted by name, and each Value must be nine characters starting
// with "#FF", so every named colour is opaque; the name cases above read through it.
TEST(ColorText, KeywordTableHoldsTheOpaqueSvgColoursInOrder) {
    EXPECT_EQ(sxColorIdents.front().Name, "Aliceblue");
    EXPECT_EQ(sxColorIdents.back().Name, "Yellowgreen");
    for (size_t i = 0; i < sxColorIdents.size(); ++i) {
        EXPECT_EQ(sxColorIdents[i].Value.substr(0, 3), "#FF") << sxColorIdents[i].Name;
        EXPECT_EQ(sxColorIdents[i].Value.size(), 9u) << sxColorIdents[i].Name;
        if (i > 0) {
            EXPECT_LT(sxColorIdents[i - 1].Name, sxColorIdents[i].Name);
        }
    }
}

// The function pointer lets one parameterised test cover premultiply, unpremultiply and swap.
struct ChannelCase {
    const char* Name;
    TsxColor (*Function)(TsxColor);
    TsxColor Input;
    TsxColor Expected;
};

class ChannelTest : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(ChannelTest, Maps) { EXPECT_EQ(GetParam().Function(GetParam().Input), GetParam().Expected); }

// Premultiplying 0x80FFFFFF scales each 255 channel by 128/255, which gives 0x80. Unpremultiplying
// 0x40 at alpha 0x80 gives 64*255/128 = 127.5, truncated to 0x7F. A channel above its alpha, as in
// 0x10FF0000, comes back unchanged. The lambda names each case for gtest output.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChannelTest,
    ::testing::Values(ChannelCase{"PremultiplyHalf", &sxPremultiplyAlpha, 0x80FFFFFF, 0x80808080},
                      ChannelCase{"PremultiplyTransparent", &sxPremultiplyAlpha, 0x00FFFFFF, 0},
                      ChannelCase{"PremultiplyOpaque", &sxPremultiplyAlpha, 0xFF123456, 0xFF123456},
                      ChannelCase{"UnpremultiplyTruncates", &sxUnpremultiplyAlpha, 0x80404040, 0x807F7F7F},
                      ChannelCase{"UnpremultiplyTransparent", &sxUnpremultiplyAlpha, 0x00102030, 0},
                      ChannelCase{"UnpremultiplyOpaque", &sxUnpremultiplyAlpha, 0xFF123456, 0xFF123456},
                      ChannelCase{"UnpremultiplyInvalidSaturates", &sxUnpremultiplyAlpha, 0x10FF0000, 0x10FF0000},
                      ChannelCase{"SwapRedBlue", &sxSwapRedBlue, 0x11223344, 0x11443322}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Color, MakeAndOpacity) {
    EXPECT_EQ(sxMakeColor(1, 2, 3, 4), 0x04010203u);
    EXPECT_EQ(sxColorWithOpacity(0xFF102030, 0.5f), 0x7F102030u);
    EXPECT_EQ(sxColorWithOpacity(0xFF102030, 1), 0xFF102030u);
    EXPECT_EQ(sxColorWithOpacity(0xFF102030, 0), 0x00102030u);
    EXPECT_EQ(sxColorWithOpacity(0xFF102030, std::nanf("")), 0xFF102030u);
}

// Hue, saturation and lightness all lie in 0..1, with hue as a fraction of the full circle.
// Channels round halves to even, so a grey of 127.5 becomes 128.
TEST(ColorHSL, ConvertsWithHalvesRoundedToEven) {
    EXPECT_EQ(sxHSLtoRGB(0, 1, 0.5f), 0xFFFF0000u);
    EXPECT_EQ(sxHSLtoRGB(0.7f, 0, 0.5f), 0xFF808080u);  // 127.5 rounds to 128
    EXPECT_EQ(sxHSLtoRGB(1.0f / 3, 1, 0.5f), 0xFF00FF00u);
    EXPECT_EQ(sxHSLtoRGB(2.0f / 3, 1, 0.25f), 0xFF000080u);
    float h, s, l;
    sxRGBtoHSL(0xFF00FF00, h, s, l);
    EXPECT_FLOAT_EQ(h, 1.0f / 3);
    EXPECT_FLOAT_EQ(s, 1);
    EXPECT_FLOAT_EQ(l, 0.5f);
    sxRGBtoHSL(0x00FF00FF, h, s, l);  // magenta: hue below 0 wraps
    EXPECT_FLOAT_EQ(h, 5.0f / 6);
}

// sxChangeHSL adds the three deltas to the colour's HSL and clamps hue into 0..1 rather than
// wrapping it. Cyan has hue 0.5, so adding 0.9 clamps to 1, which is red again. Lightness +1 gives
// white, and alpha stays in each case.
TEST(ColorHSL, ChangeClampsHueAndKeepsAlpha) {
    EXPECT_EQ(sxChangeHSL(0xFF00FFFF, 0.9f, 0, 0), 0xFFFF0000u);  // hue 0.5 + 0.9 stops at 1
    EXPECT_EQ(sxChangeHSL(0x8000FFFF, 0, 0, 0), 0x8000FFFFu);
    EXPECT_EQ(sxChangeHSL(0x80FF0000, 0, 0, 1), 0x80FFFFFFu);
    EXPECT_EQ(sxChangeHSL(0xFF00FFFF, std::nanf(""), 0, 0), 0xFFFF0000u);  // NaN hue counts as 0
}
}  // namespace
