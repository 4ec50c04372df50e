/*
 * Tests the text form of rectangles and points. Values are written in parentheses, separated by
 * commas with no blanks, in sxFloatToStr format. Reading skips anything before the first '(' and
 * blanks around values, and ignores extra values. A missing or unreadable value gives an all-zero
 * result, and so does text with no '(', since the first value is then lost.
 */
#include "scene/sx_classes_geometry_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {
TEST(GeometryText, WritesWithoutSpaces) {
    EXPECT_EQ(sxRectToString({0, 0.5f, 10, 20.25f}), "(0,0.500,10,20.250)");
    EXPECT_EQ(sxPointToString({1, 0.5f}), "(1,0.500)");
    EXPECT_EQ(sxPointToString({-2, 2}), "(-2,2)");
}

struct RectTextCase {
    const char* Name;
    std::string Text;
    TsxRect Expected;
};

class StringToRectTest : public ::testing::TestWithParam<RectTextCase> {};

TEST_P(StringToRectTest, Reads) { EXPECT_EQ(sxStringToRect(GetParam().Text), GetParam().Expected); }

// A ';' does not separate values, so "(1;2,3,4,5)" fails even though it holds five numbers.
INSTANTIATE_TEST_SUITE_P(
    Texts, StringToRectTest,
    ::testing::Values(RectTextCase{"Written", "(0,0.500,10,20.250)", {0, 0.5f, 10, 20.25f}},
                      RectTextCase{"BlanksEverywhere", " ( 0 , 0.500 ,\t10, 20.250 ) ", {0, 0.5f, 10, 20.25f}},
                      RectTextCase{"NoOpeningParenthesisLosesTheFirstValue", "1,2,3,4", {}},
                      RectTextCase{"TextBeforeTheParenthesisIsSkipped", "x(1,2,3,4)", {1, 2, 3, 4}},
                      RectTextCase{"TooFewValues", "(1,2,3)", {}},
                      RectTextCase{"ExtraValuesIgnored", "(1,2,3,4,5)", {1, 2, 3, 4}},
                      RectTextCase{"UnreadableValue", "(1,a,3,4)", {}},
                      RectTextCase{"OtherSeparatorIsUnreadable", "(1;2,3,4,5)", {}},
                      RectTextCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Points follow the same reading rules with two values, and a written point reads back exactly.
TEST(GeometryText, PointReadsBackAndFailsToZero) {
    EXPECT_EQ(sxStringToPoint("(1,0.500)"), (TsxPoint{1, 0.5f}));
    EXPECT_EQ(sxStringToPoint(sxPointToString({-3.25f, 7})), (TsxPoint{-3.25f, 7}));
    EXPECT_EQ(sxStringToPoint("(1)"), (TsxPoint{}));
    EXPECT_EQ(sxStringToPoint("garbage"), (TsxPoint{}));
}
}  // namespace
