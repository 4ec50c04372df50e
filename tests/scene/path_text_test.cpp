// The path text: parsing with its number tokens and repetitions, and writing.
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/streams.h"
#include "scene/sx_path_data.h"
#include "scene/sx_path_text.h"
#include "tests/scene/event_counter.h"
#include "tests/scene/path_test_support.h"

namespace {
TRecords Parse(const std::string& Text) {
    TsxPathData path;
    path.SetData(Text);
    return path.PathPoints();
}

class PathTextParse : public ::testing::TestWithParam<TRecordsCase> {};

TEST_P(PathTextParse, GivesTheRecords) { ExpectRecordsNear(Parse(GetParam().input), GetParam().expected); }

constexpr float Third = 10.0f / 3;

INSTANTIATE_TEST_SUITE_P(
    Cases, PathTextParse,
    ::testing::Values(
        TRecordsCase{"Repeats", "M 0,0 L 10,0 10,10 Z", {Move(0, 0), Line(10, 0), Line(10, 10), Close(0, 0)}},
        TRecordsCase{"MoveThenLines", "M 0,0 10,0", {Move(0, 0), Line(10, 0)}},
        TRecordsCase{"RelativeMoveThenRelativeLines", "m 1,1 2,2 l 1,0", {Move(1, 1), Line(3, 3), Line(4, 3)}},
        // Number tokens: a "-" starts a new number unless it follows an "e".
        TRecordsCase{"MinusSeparates", "M10-5", {Move(10, -5)}},
        TRecordsCase{"MinusStartsARepeat", "M 0,0 L 5,5 -5,5", {Move(0, 0), Line(5, 5), Line(-5, 5)}},
        TRecordsCase{"SmallExponent", "M 1e-2,3", {Move(0.01f, 3)}},
        // A capital E ends the token: X is 1, Y is empty, the parse stops at the E.
        TRecordsCase{"CapitalExponent", "M 1E2,3 L 5,5", {}}, TRecordsCase{"TwoPoints", "M 1.2.3,4", {}},
        TRecordsCase{"PlusSign", "M +1,2", {}},
        // Tabs and line breaks separate like blanks, never gluing two numbers.
        TRecordsCase{"LineFeedSeparates", "M 10\n20", {Move(10, 20)}},
        TRecordsCase{"TabsAndCrLf", "M\t1\t2\r\nL 3,4", {Move(1, 2), Line(3, 4)}},
        TRecordsCase{"ParseEndsAtTheText", "M 10,20 L 30,40", {Move(10, 20), Line(30, 40)}},
        TRecordsCase{"MissingPoint", "M 0,0 L", {Move(0, 0)}}, TRecordsCase{"MissingY", "M 10", {}},
        // H and V take one number and do not repeat.
        TRecordsCase{"HDoesNotRepeat", "M 0,0 H 10 20 V 5", {Move(0, 0), Line(10, 0)}},
        TRecordsCase{"NumberSkipsNoComma", "M 0,0 H,10", {Move(0, 0)}},
        TRecordsCase{"HorizontalAndVertical",
                     "M 1,1 h 5 v 5 H 2 V 3",
                     {Move(1, 1), Line(6, 1), Line(6, 6), Line(2, 6), Line(2, 3)}},
        // A token starting with "." does not continue a repetition.
        TRecordsCase{"DotDoesNotRepeat", "M -1,-2 L .5,1 .5,2", {Move(-1, -2), Line(0.5f, 1)}},
        TRecordsCase{"CurvesRepeat",
                     "M 0,0 C 1,1 2,2 3,3 4,4 5,5 6,6",
                     {Move(0, 0), Curve(1, 1), Curve(2, 2), Curve(3, 3), Curve(4, 4), Curve(5, 5), Curve(6, 6)}},
        TRecordsCase{"RelativeCurve", "M 5,5 c 1,0 2,0 3,3", {Move(5, 5), Curve(6, 5), Curve(7, 5), Curve(8, 8)}},
        TRecordsCase{"SmoothAfterMove", "M 0,0 S 5,5 10,0", {Move(0, 0), Curve(5, 5), Curve(5, 5), Curve(10, 0)}},
        // A command at the very end runs once.
        TRecordsCase{"CloseAtTheEnd", "M 0,0 H 10 Z", {Move(0, 0), Line(10, 0), Close(0, 0)}},
        // Quadratics become the cubic drawing the same curve.
        TRecordsCase{"Quadratic",
                     "M 0,0 Q 5,5 10,10 L 20,20",
                     {Move(0, 0), Curve(Third, Third), Curve(2 * Third, 2 * Third), Curve(10, 10), Line(20, 20)}},
        TRecordsCase{"RelativeQuadratic",
                     "M 10,10 q 5,5 10,0",
                     {Move(10, 10), Curve(10 + Third, 10 + Third), Curve(20 - Third, 10 + Third), Curve(20, 10)}},
        // T mirrors the previous quadratic's control point, (5,0) about (10,10).
        TRecordsCase{"SmoothQuadratic",
                     "M 0,0 Q 5,0 10,10 T 20,20",
                     {Move(0, 0), Curve(Third, 0), Curve(10 - Third, 10 - 2 * Third), Curve(10, 10),
                      Curve(10 + Third, 10 + 2 * Third), Curve(20 - Third, 20), Curve(20, 20)}},
        // Without a quadratic before, the control point is the current point.
        TRecordsCase{
            "SmoothQuadraticAlone", "M 0,0 t 10,10", {Move(0, 0), Curve(0, 0), Curve(Third, Third), Curve(10, 10)}},
        // A number beyond the float range ends its command like one that is not a number.
        TRecordsCase{"InfiniteNumber", "M 0,0 L 1e99,5 3,3", {Move(0, 0)}},
        TRecordsCase{"NegativeInfinity", "M -1e40,0", {}},
        TRecordsCase{"InfiniteArcRadius", "M 5,5 A 1e39,8 30 0,1 15,5", {Move(5, 5)}},
        TRecordsCase{"Empty", "", {}}),
    CaseName<TRecordsCase>);

struct ArcCase {
    const char* name;
    const char* text;
    bool large, sweep;
    TsxPoint end;
};

inline void PrintTo(const ArcCase& Case, std::ostream* Out) { *Out << Case.name; }

class PathTextArc : public ::testing::TestWithParam<ArcCase> {};

// Flags read as a point; only exactly 1 counts as set.
TEST_P(PathTextArc, ReadsRadiiRotationFlagsAndEnd) {
    const ArcCase& c = GetParam();
    TsxPathData expected;
    expected.MoveTo({5, 5});
    expected.AddArcTo({5, 5}, {10, 8}, 30, c.large, c.sweep, c.end);
    EXPECT_EQ(Parse(c.text), expected.PathPoints());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PathTextArc,
    ::testing::Values(ArcCase{"LargeArc", "M 5,5 A 10,8 30 1,0 15,5", true, false, {15, 5}},
                      ArcCase{"SweepWithBlanks", "M 5,5 A 10,8 30 0 1 15,5", false, true, {15, 5}},
                      ArcCase{"AllCommas", "M 5,5 A 10,8,30,1,1,15,5", true, true, {15, 5}},
                      ArcCase{"FlagsOtherThanOne", "M 5,5 A 10,8 30 2,0.5 15,5", false, false, {15, 5}},
                      // The end point relative to the current point.
                      ArcCase{"RelativeEnd", "M 5,5 a 10,8 30 0,1 10,3", false, true, {15, 8}}),
    CaseName<ArcCase>);

// Where reading stops: the first piece the parser could not read, whatever it
// made of the rest.
struct StopCase {
    const char* Name;
    std::string Text;
    size_t Stop;  // std::string::npos: the whole text reads
};

class PathTextStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(PathTextStop, IsWhereTheFirstPieceThatCannotBeReadBegins) {
    EXPECT_EQ(sxPathTextStop(GetParam().Text), GetParam().Stop) << GetParam().Text;
}

constexpr size_t Whole = std::string::npos;

INSTANTIATE_TEST_SUITE_P(
    Texts, PathTextStop,
    ::testing::Values(StopCase{"Empty", "", Whole}, StopCase{"Blanks", "   ", Whole},
                      StopCase{"Closed", "M 0,0 L 10,0 10,10 Z", Whole},
                      StopCase{"TrailingBlanksAndBreaks", "M 0,0\r\nL 5,5 \t", Whole},
                      StopCase{"EveryCommand", "M 0,0 m 1,1 l 1,1 C 1,1 2,2 3,3 c 1,1 2,2 3,3 S 1,1 2,2 s 1,1 2,2 "
                                               "H 5 h 1 V 5 v 1 Q 1,1 2,2 q 1,1 2,2 T 3,3 t 1,1 A 5,5 0 1,0 9,9 "
                                               "a 5,5 0 0,1 1,1 z",
                               Whole},
                      StopCase{"Garbage", "M 10,10 L garbage Z 5e40,1 C Q 1", 10},
                      StopCase{"BeyondTheFloatRange", "M 10,10 L 5e40,1 L 20,20", 10},
                      StopCase{"AnotherCharacter", "M 0,0 X 1,1", 6},
                      StopCase{"CapitalE", "M 1E2,3", 2},
                      StopCase{"ALetterWithoutItsNumbers", "M 0,0 L", 6},
                      StopCase{"APointCutShort", "M 0,0 L 5", 8},
                      StopCase{"ASecondStepCutShort", "M 0,0 L 1,1 2", 12},
                      StopCase{"HDoesNotRepeat", "M 0,0 H 10 20 V 5", 11},
                      StopCase{"NoCommaBeforeANumber", "M 0,0 H,10", 7},
                      StopCase{"ReadingGoesOnAfterADroppedCommand", "M 0,0 H - L 5,5", 8},
                      StopCase{"OnALaterLine", "M 0,0\nL 1,1\n?", 12}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(PathText, WritesEveryRecordKind) {
    TsxPathData path;
    path.MoveTo({0, 0});
    path.LineTo({10, 0.5f});
    path.CurveTo({1, 2}, {3, -4}, {5.25f, 6});
    path.ClosePath();
    EXPECT_EQ(path.GetData(), "M 0,0 L 10,0.500 C 1,2 3,-4 5.250,6 Z ");
    EXPECT_EQ(TsxPathData().GetData(), "");
}

TEST(PathText, ReadsBackWhatItWrites) {
    TsxPathData path;
    path.SetData("M 1.23456,2 c 1,1 2,2 3,3 s 4,0 5,5 l -1,0.0006 Z m 3,3 a 5,5 0 0,1 4,4 z");
    TsxPathData copy;
    copy.SetData(path.GetData());
    // Three decimals are written.
    ExpectRecordsNear(copy.PathPoints(), path.PathPoints(), 5e-4f);
}

// Only a stored block can end inside a curve; its text stops before that group.
TEST(PathText, CutCurveGroupIsNotWritten) {
    TsxPathData path;
    TStringStream block(Block(3, {Move(1, 1), Curve(2, 2), Curve(3, 3)}));
    path.ReadPath(block);
    ASSERT_EQ(path.Count(), 3);
    EXPECT_EQ(path.GetData(), "M 1,1 ");
}

TEST(PathText, SettingFiresOnceAndKeepsStartAndName) {
    TsxPathData path;
    path.MoveTo({7, 8});
    path.SetResourceName("shape");
    TEventCounter counter;
    path.OnChanged = Method<&TEventCounter::Notify>(&counter);

    path.SetData("L 1,1 2,2 3,3");
    EXPECT_EQ(counter.Count, 1);
    EXPECT_EQ(path.StartPoint(), (TsxPoint{7, 8}));
    EXPECT_EQ(path.GetResourceName(), "shape");

    path.SetData("");
    EXPECT_TRUE(path.IsEmpty());
    EXPECT_EQ(counter.Count, 2);
}
}  // namespace
