/*
 * Tests number and text helpers. Rounding and truncation are checked, including clamping at the
 * integer limits, along with narrowing to float and hex digit values. Integer and float parsing
 * and formatting must keep '.' as the separator under any locale. Placeholder messages,
 * case-insensitive comparison, identifier checks, file extension helpers and conversions between
 * UTF-8, UTF-16 and UTF-16 bytes are covered too.
 */
#include "platform/rtl/sysutils.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "platform/rtl/utf.h"

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Round takes halves to the even neighbour (0.5 to 0, 1.5 to 2, 2.5 to 2, -1.5 to -2), while Trunc
// drops the fraction toward zero. NaN gives 0, and infinities or values past the range clamp to
// the int64 minimum or maximum.
TEST(RoundTrunc, EdgeValues) {
    struct Case {
        double in;
        std::int64_t round, trunc;
    } cases[] = {
        {0.5, 0, 0},
        {1.5, 2, 1},
        {2.5, 2, 2},
        {-0.5, 0, 0},
        {-1.5, -2, -1},
        {-2.7, -3, -2},
        {kNaN, 0, 0},
        {kInf, std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max()},
        {-kInf, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min()},
        {1e300, std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.in), c.round) << c.in;
        EXPECT_EQ(Trunc(c.in), c.trunc) << c.in;
    }
    // The 32-bit forms clamp the same way at the int32 limits, and 3.5 rounds to the even 4.
    EXPECT_EQ(Trunc32(kInf), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Round32(-1e20), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Trunc32(kNaN), 0);
    EXPECT_EQ(Round32(3.5), 4);
}

TEST(RoundTrunc, DoubleToSingleGivesAnInfinityBeyondTheFloatRange) {
    constexpr float fInf = std::numeric_limits<float>::infinity();
    // 0.2 narrows to the same float as the literal 0.2f, and the float maximum stays finite.
    // Anything beyond the float range becomes an infinity of the same sign, and NaN stays NaN.
    EXPECT_EQ(DoubleToSingle(0.2), 0.2f);
    EXPECT_EQ(DoubleToSingle(std::numeric_limits<float>::max()), std::numeric_limits<float>::max());
    EXPECT_EQ(DoubleToSingle(1e300), fInf);
    EXPECT_EQ(DoubleToSingle(-1e300), -fInf);
    EXPECT_EQ(DoubleToSingle(-kInf), -fInf);
    EXPECT_TRUE(std::isnan(DoubleToSingle(kNaN)));
}

TEST(NumberText, HexDigitValues) {
    const std::string digits = "0123456789abcdefABCDEF";
    const int values[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 10, 11, 12, 13, 14, 15};
    for (size_t i = 0; i < digits.size(); ++i) EXPECT_EQ(HexDigitValue(digits[i]), values[i]) << digits[i];
    // The characters just outside the digit and letter ranges ('/', ':', '@', '`', 'g', 'G'), a
    // high byte and a space all give -1.
    for (char c : std::string("gG/:@`\xff "))
        EXPECT_EQ(HexDigitValue(c), -1) << static_cast<int>(static_cast<unsigned char>(c));
}

TEST(NumberText, IntegerParsing) {
    struct Case {
        const char* text;
        bool ok;
        std::int64_t value;
    } cases[] = {
        {"42", true, 42},     {" -17 ", true, -17}, {"$FF", true, 255},
        {"0x10", true, 16},   {"", false, 0},       {"12a", false, 0},
        {"-", false, 0},      {"1.5", false, 0},    {"-9223372036854775808", true, std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", false, 0},
    };
    // Surrounding spaces are accepted, and '$' or '0x' marks hex. Empty text, a lone sign,
    // trailing letters or a decimal point fail. The int64 minimum parses, but one past the maximum
    // fails.
    for (const auto& c : cases) {
        std::int64_t v = 0;
        EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    // StrToInt raises EConvertError on bad text, while StrToIntDef returns the fallback instead.
    EXPECT_THROW(StrToInt("x"), EConvertError);
    EXPECT_EQ(StrToIntDef("x", 7), 7);
}

TEST(NumberText, FloatsReadBackAndUsePointOnly) {
    for (double v : {0.0, 0.2, -3.5, 1e20, 1.5e-7, static_cast<double>(0.2f), 123456.789}) {
        // FloatToStr gives enough digits for StrToFloat to read back the identical double,
        // including 0.2f widened to double.
        EXPECT_EQ(StrToFloat(FloatToStr(v)), v) << FloatToStr(v);
    }
    // Large values use an upper-case E exponent with no sign or padding.
    EXPECT_EQ(FloatToStr(1e20), "1E20");
    EXPECT_EQ(FloatToStr(0.5), "0.5");
    // The count gives digits after the point: 2/3 with 3 gives "0.667", and 1.25 with 2 gives
    // "1.25" below.
    EXPECT_EQ(FloatToStrF(2.0 / 3.0, 3), "0.667");
    double v;
    // A comma is not a decimal separator, and the words inf and nan are refused.
    EXPECT_FALSE(TryStrToFloat("1,5", v));
    EXPECT_FALSE(TryStrToFloat("inf", v));
    EXPECT_FALSE(TryStrToFloat("nan", v));
    EXPECT_TRUE(TryStrToFloat("1E2", v));
    EXPECT_EQ(v, 100);
}

TEST(NumberText, CommaLocaleDoesNotChangeNumberText) {
    // setlocale's returned name can be overwritten by the next call, so it is copied into a string
    // before the locale is switched.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    const char* set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // The check needs a locale whose decimal separator is a comma, and it is skipped when that
    // locale is missing.
    if (!set) GTEST_SKIP() << "de_DE.UTF-8 locale is not installed";
    EXPECT_EQ(FloatToStr(1.25), "1.25");
    EXPECT_EQ(FloatToStrF(1.25, 2), "1.25");
    EXPECT_EQ(StrToFloat("1.25"), 1.25);
    double v;
    EXPECT_FALSE(TryStrToFloat("1,25", v));
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Messages, FormatFillsPlaceholders) {
    EXPECT_EQ(FormatMsg(rtlmsg::ClassNotFound, {"TFoo"}), "Class \"TFoo\" not found");
    EXPECT_EQ(FormatMsg(rtlmsg::ListIndexError, 5), "List index (5) out of bounds");
    // "%%" yields a literal percent sign.
    EXPECT_EQ(FormatMsg("100%% of %s", {"x"}), "100% of x");
}

TEST(Text, CaseAndIdentifiers) {
    EXPECT_TRUE(SameText("Fill.Color", "fill.COLOR"));
    // CompareText ignores case, so "abc" still sorts before "ABD".
    EXPECT_LT(CompareText("abc", "ABD"), 0);
    EXPECT_TRUE(IsValidIdent("_btnSave2"));
    EXPECT_FALSE(IsValidIdent("2btn"));
    EXPECT_FALSE(IsValidIdent("a-b"));
    EXPECT_FALSE(IsValidIdent(""));
    // A dot in a directory name is not an extension. The extension keeps its dot and its case.
    EXPECT_EQ(ExtractFileExt("/a.b/c"), "");
    EXPECT_EQ(ExtractFileExt("/a/c.ICNS"), ".ICNS");
    EXPECT_EQ(ChangeFileExt("/a/c.png", ".ico"), "/a/c.ico");
}

TEST(Utf, RoundTripAndInvalidInput) {
    std::string s = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // A, e-acute, euro, emoji
    std::u16string w = UTF8ToUTF16(s);
    // A, e-acute and the euro sign take one unit each, and the emoji takes a surrogate pair,
    // giving 5.
    EXPECT_EQ(w.size(), 5u);
    EXPECT_EQ(UTF16ToUTF8(w), s);
    EXPECT_EQ(UTF8ToUTF16("\xC3"), u"\uFFFD");            // truncated sequence
    EXPECT_EQ(UTF8ToUTF16("\xC0\xAF"), u"\uFFFD");        // overlong form
    // Invalid input becomes U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(UTF16ToUTF8(std::u16string(1, 0xD800)), "\xEF\xBF\xBD");  // lone surrogate
}

TEST(Utf, UTF16Bytes) {
    const std::u16string text = u"A\u20AC\xFF";
    const std::string little("A\0\xAC\x20\xFF\0", 6);
    EXPECT_EQ(EncodeUTF16LE(text), little);
    EXPECT_EQ(DecodeUTF16(little), text);
    // Passing true reads the bytes in big-endian order.
    EXPECT_EQ(DecodeUTF16(std::string("\0A\x20\xAC\0\xFF", 6), true), text);
    EXPECT_EQ(DecodeUTF16(little + "x"), text);  // an odd last byte is dropped
    EXPECT_EQ(EncodeUTF16LE(u""), "");
}
}  // namespace
