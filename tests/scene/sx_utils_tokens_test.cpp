/*
 * Table-driven tests of the two tokenizers. GetToken takes the text by reference and cuts each
 * returned token off its front, so a case lists the tokens of successive calls and the text that
 * remains. GetTokenW leaves the text alone and instead reads from a 1-based position that it
 * advances, so a case lists each token with the position after it.
 */
#include "scene/sx_utils_tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct TokenCase {
    const char* Name;
    std::string Text;
    std::string Separators;
    std::string Stop;
    std::vector<std::string> Tokens;  // successive calls
    std::string Rest;                 // S after the last call
};

class GetTokenTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(GetTokenTest, SplitsAndLeavesTheRest) {
    const TokenCase& c = GetParam();
    std::string s = c.Text;
    for (const std::string& expected : c.Tokens) EXPECT_EQ(GetToken(s, c.Separators, c.Stop), expected);
    EXPECT_EQ(s, c.Rest);
}

// "(10, 20)" yields an empty first token because '(' ends it at once. The stop character ';' ends
// a token without being taken, so later calls return "" and the rest keeps ";y". The two bytes of
// a UTF-8 letter are kept, not trimmed.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetTokenTest,
    ::testing::Values(
        TokenCase{"TrimsTokenAndRest", "  a , b", ",", "", {"a"}, "b"},
        TokenCase{"ParenthesesGiveALeadingEmptyToken", "(10, 20)", ",()", "", {"", "10", "20"}, ""},
        TokenCase{"StopCharacterStaysInTheText", "x;y", ",", ";", {"x", "", ""}, ";y"},
        TokenCase{"NoSeparatorTakesEverything", " abc\t", ",", "", {"abc"}, ""},
        TokenCase{"EmptyTextGivesEmptyTokens", "", ",", "", {"", ""}, ""},
        TokenCase{"TriggerText", "IsMouseOver=true;IsPressed=false", ";", "", {"IsMouseOver=true", "IsPressed=false"},
                  ""},
        TokenCase{"BytesAboveAsciiAreNotTrimmed", "\xC3\xA9 ,x", ",", "", {"\xC3\xA9"}, "x"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct WideStep {
    std::u16string Token;
    // The position expected after this step's call.
    int PosAfter;
};

struct WideTokenCase {
    const char* Name;
    std::u16string Text;
    std::u16string Separators;
    std::u16string Stop;
    int StartPos;
    std::vector<WideStep> Steps;
};

class GetTokenWTest : public ::testing::TestWithParam<WideTokenCase> {};

// pos carries over, so each step starts where the previous call left it.
TEST_P(GetTokenWTest, SplitsAndAdvances) {
    const WideTokenCase& c = GetParam();
    int pos = c.StartPos;
    for (const WideStep& step : c.Steps) {
        EXPECT_EQ(GetTokenW(pos, c.Text, c.Separators, c.Stop), step.Token);
        EXPECT_EQ(pos, step.PosAfter);
    }
}

// In "ab  cd" from position 1, "ab" ends at the separator at 3 and the run 3-4 is skipped, leaving
// 5. "cd" then ends at 7, one past the length, where a further call returns "" and leaves 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetTokenWTest,
    ::testing::Values(
        WideTokenCase{"SkipsSeparatorRuns", u"ab  cd", u" ", u"", 1, {{u"ab", 5}, {u"cd", 7}, {u"", 7}}},
        WideTokenCase{"StopIsNeitherTakenNorSkipped", u"a;b", u",", u";", 1, {{u"a", 2}, {u"", 2}}},
        WideTokenCase{"NothingIsTrimmed", u" a ,b", u",", u"", 1, {{u" a ", 5}, {u"b", 6}}},
        WideTokenCase{"PosBeyondTheEnd", u"ab", u",", u"", 9, {{u"", 9}}},
        WideTokenCase{"PosBeforeTheStartReadsNothing", u"ab", u",", u"", 0, {{u"", 0}}},
        WideTokenCase{"LeadingSeparatorGivesEmptyTokenThenSkips", u",x", u",", u"", 1, {{u"", 2}, {u"x", 3}}}),
    [](const auto& info) { return std::string(info.param.Name); });
}  // namespace
