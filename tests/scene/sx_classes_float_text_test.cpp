/*
 * Tests the float text conversions. sxFloatToStr writes whole numbers with no fraction and all
 * others with exactly three decimals, rounding the last one, so 2.0006 becomes "2.001".
 * sxStrToFloat reads dot-decimal text with surrounding blanks and exponents, and overflows to
 * infinity. It throws EConvertError on empty text, a comma decimal or trailing characters.
 */
#include "scene/sx_classes_float_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/rtl/sysutils.h"

namespace {
struct FloatTextCase {
    float Value;
    std::string Text;
};

class FloatToStrTest : public ::testing::TestWithParam<FloatTextCase> {};

// -0.5 keeps its sign, and 1e6 is written in full rather than in exponent form.
TEST_P(FloatToStrTest, WholeWithoutFractionOthersWithThreeDecimals) {
    EXPECT_EQ(sxFloatToStr(GetParam().Value), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Values, FloatToStrTest,
                         ::testing::Values(FloatTextCase{2, "2"}, FloatTextCase{-3, "-3"}, FloatTextCase{0, "0"},
                                           FloatTextCase{1e6f, "1000000"}, FloatTextCase{-0.5f, "-0.500"},
                                           FloatTextCase{0.1f, "0.100"}, FloatTextCase{20.25f, "20.250"},
                                           FloatTextCase{2.0006f, "2.001"}));

TEST(StrToFloat, ReadsDotDecimalsAndRejectsOtherText) {
    EXPECT_EQ(sxStrToFloat("1.5"), 1.5f);
    EXPECT_EQ(sxStrToFloat(" -20.250 "), -20.25f);
    EXPECT_EQ(sxStrToFloat("1E3"), 1000);
    EXPECT_TRUE(std::isinf(sxStrToFloat("1E40")));
    for (const char* bad : {"", "abc", "1,5", "1.5x"}) EXPECT_THROW(sxStrToFloat(bad), EConvertError) << bad;
}
}  // namespace
