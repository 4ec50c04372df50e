// Arcs: splitting into quarter-turn cubic segments, and the end-point form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "scene/sx_path_data.h"
#include "tests/scene/path_test_support.h"

namespace {
// Converts degrees to radians and takes cos for x and sin for y, so with y growing downward a
// positive angle turns clockwise on screen. For example, centre (5,5), radius (10,4) and 30
// degrees give (5 + 10·0.866, 5 + 4·0.5) = (13.660, 7).
TsxPoint OnEllipse(const TsxPoint& Center, const TsxPoint& Radius, double Degrees) {
    const double a = Degrees * std::numbers::pi / 180;
    return {static_cast<float>(Center.X + Radius.X * std::cos(a)),
            static_cast<float>(Center.Y + Radius.Y * std::sin(a))};
}

// segments is the number of cubic segments expected; zero means the path must stay empty.
struct SweepCase {
    float sweep;
    int segments;
    float endAngle;  // where the arc ends, from a start of 30 degrees
};

class PathArcSweep : public ::testing::TestWithParam<SweepCase> {};

// Each cubic segment adds three records after the one move-to, so a 100 degree sweep split into 2
// segments gives 1 + 6 = 7 records. Start and end are checked against OnEllipse on the same
// ellipse.
TEST_P(PathArcSweep, SplitsIntoQuarterTurns) {
    const SweepCase& c = GetParam();
    const TsxPoint center{5, 5};
    const TsxPoint radius{10, 4};
    TsxPathData path;
    path.AddArc(center, radius, 30, c.sweep);
    // A zero sweep adds nothing at all, not even the move-to.
    if (c.segments == 0) {
        EXPECT_TRUE(path.IsEmpty());
        return;
    }
    ASSERT_EQ(path.Count(), 1 + 3 * c.segments);
    const TRecords& r = path.PathPoints();
    // On an empty path the arc starts with a move-to its start point.
    EXPECT_EQ(r[0].Kind, sxPathPointMoveTo);
    const TsxPoint start = OnEllipse(center, radius, 30);
    EXPECT_NEAR(r[0].Point.X, start.X, 1e-3);
    EXPECT_NEAR(r[0].Point.Y, start.Y, 1e-3);
    const TsxPoint end = OnEllipse(center, radius, c.endAngle);
    EXPECT_NEAR(path.LastPoint().X, end.X, 1e-3);
    EXPECT_NEAR(path.LastPoint().Y, end.Y, 1e-3);
}

// Ends are 30 plus the sweep, so -100 ends at -70. A sweep of 90.5 degrees is about 0.0087 radians
// past a quarter turn. Whole turns of either sign end back at 30 degrees in 4 segments.
INSTANTIATE_TEST_SUITE_P(Cases, PathArcSweep,
                         ::testing::Values(SweepCase{90, 1, 120},
                                           // Within 0.01 radians of a quarter turn: not split.
                                           SweepCase{90.5f, 1, 120.5f}, SweepCase{100, 2, 130}, SweepCase{-100, 2, -70},
                                           SweepCase{180, 2, 210}, SweepCase{360, 4, 30}, SweepCase{-360, 4, 30},
                                           // Clamped to one turn.
                                           SweepCase{720, 4, 30}, SweepCase{-1000, 4, 30}, SweepCase{0, 0, 0}));

// The records come in threes per segment: first control point, second control point, end point.
// Here 5.5228 is 0.55228 times the radius of 10.
TEST(PathArc, QuarterCircleControlPoints) {
    TsxPathData path;
    path.AddArc({0, 0}, {10, 10}, 0, 90);
    // The usual 0.5523 of the radius along each tangent; clockwise on screen.
    ExpectRecordsNear(path.PathPoints(), {Move(10, 0), Curve(10, 5.5228f), Curve(5.5228f, 10), Curve(0, 10)});
}

// After a move-to, AddArc joins with a line-to to the arc start (10,0), giving move, line and 3
// curves = 5 records. AddArcContinued adds no joining record: starting from (10,0), a 180 degree
// sweep gives 2 segments, all curve records.
TEST(PathArc, ConnectsToAPathOrContinuesIt) {
    TsxPathData connected;
    connected.MoveTo({0, 0});
    connected.AddArc({0, 0}, {10, 10}, 0, 90);
    EXPECT_EQ(connected.Count(), 5);
    EXPECT_EQ(connected.PathPoints()[1].Kind, sxPathPointLineTo);
    EXPECT_NEAR(connected.PathPoints()[1].Point.X, 10, 1e-4);
    EXPECT_NEAR(connected.PathPoints()[1].Point.Y, 0, 1e-4);

    TsxPathData continued;
    continued.MoveTo({10, 0});
    continued.AddArcContinued({0, 0}, {10, 10}, 0, 180);
    ASSERT_EQ(continued.Count(), 1 + 6);
    for (int i = 1; i < continued.Count(); ++i) EXPECT_EQ(continued.PathPoints()[i].Kind, sxPathPointCurveTo);
}

// The arc from (0,0) after a move-to there; only the appended records.
TRecords ArcTo(const TsxPoint& From, const TsxPoint& Radius, float Rotation, bool LargeArc, bool Sweep,
               const TsxPoint& To) {
    // From is given both to MoveTo and as AddArcTo's start, so the arc really begins at the
    // current point.
    TsxPathData path;
    path.MoveTo(From);
    path.AddArcTo(From, Radius, Rotation, LargeArc, Sweep, To);
    // Skipping the first record drops the move-to, leaving only what AddArcTo appended.
    return TRecords(path.PathPoints().begin() + 1, path.PathPoints().end());
}

// Every segment end lies on the circle around Center.
void ExpectSegmentEndsOnCircle(const TRecords& Arc, const TsxPoint& Center, float Radius) {
    // Starts at 2 and steps by 3 because each segment's third record is its end point; control
    // points do not lie on the circle.
    for (size_t i = 2; i < Arc.size(); i += 3)
        EXPECT_NEAR(std::hypot(Arc[i].Point.X - Center.X, Arc[i].Point.Y - Center.Y), Radius, 1e-3) << "record " << i;
}

// centerY is the y of the circle centre; x is always 5, on the perpendicular bisector of (0,0) and
// (10,0).
struct FlagCase {
    bool large, sweep;
    float centerY;
    size_t segments;
};

class PathArcToFlags : public ::testing::TestWithParam<FlagCase> {};

// A chord of 10 on a radius of 10 puts the centre sqrt(100 - 25) = 8.6603 from the chord's middle,
// above or below it. The short 60 degree way fits in 1 segment; the long 300 degree way needs 4
// quarter turns or less.
TEST_P(PathArcToFlags, ChooseCentreAndDirection) {
    const FlagCase& c = GetParam();
    const TRecords arc = ArcTo({0, 0}, {10, 10}, 0, c.large, c.sweep, {10, 0});
    ASSERT_EQ(arc.size(), 3 * c.segments);
    ExpectSegmentEndsOnCircle(arc, {5, c.centerY}, 10);
    EXPECT_NEAR(arc.back().Point.X, 10, 1e-3);
    EXPECT_NEAR(arc.back().Point.Y, 0, 1e-3);
}

// From (0,0) to (10,0) on a circle of radius 10: 60 degrees the short way,
// 300 the long way; a set sweep flag turns clockwise on screen.
INSTANTIATE_TEST_SUITE_P(Cases, PathArcToFlags,
                         ::testing::Values(FlagCase{false, true, 8.6603f, 1}, FlagCase{false, false, -8.6603f, 1},
                                           FlagCase{true, true, -8.6603f, 4}, FlagCase{true, false, 8.6603f, 4}));

// A radius of 1 cannot span a chord of 10, so it is scaled up to 5. The chord then becomes a
// diameter with centre (5,0), and the half turn gives 2 segments, 6 records.
TEST(PathArcTo, RadiiTooSmallAreScaledUpToReachTheEnd) {
    const TRecords arc = ArcTo({0, 0}, {1, 1}, 0, false, true, {10, 0});
    ASSERT_EQ(arc.size(), 6u);  // a half turn
    ExpectSegmentEndsOnCircle(arc, {5, 0}, 5);
    EXPECT_NEAR(arc.back().Point.X, 10, 1e-3);

    // An ellipse keeps its proportions: (2, 1) becomes (5, 2.5).
    const TRecords ellipse = ArcTo({0, 0}, {2, 1}, 0, false, true, {10, 0});
    ASSERT_EQ(ellipse.size(), 6u);
    EXPECT_NEAR(ellipse[2].Point.X, 5, 1e-3);
    EXPECT_NEAR(std::fabs(ellipse[2].Point.Y), 2.5f, 1e-3);
}

// Records are compared exactly, so the sign of a radius must make no difference at all.
TEST(PathArcTo, NegativeRadiusCountsAsPositive) {
    EXPECT_EQ(ArcTo({0, 0}, {6, -4}, 20, true, false, {10, 3}), ArcTo({0, 0}, {6, 4}, 20, true, false, {10, 3}));
}

// Each rotation must still land on (15,12), whatever the ellipse's tilt.
TEST(PathArcTo, RotatedEllipseEndsAtTheEndPoint) {
    for (float rotation : {30.0f, 90.0f, -45.0f}) {
        const TRecords arc = ArcTo({3, 4}, {20, 8}, rotation, false, true, {15, 12});
        ASSERT_FALSE(arc.empty()) << rotation;
        EXPECT_NEAR(arc.back().Point.X, 15, 1e-3) << rotation;
        EXPECT_NEAR(arc.back().Point.Y, 12, 1e-3) << rotation;
    }
}

// Infinite or NaN numbers give no arc: no NaN points, no full ellipse.
TEST(PathArc, InfiniteOrNaNNumbersAddNothing) {
    // Each case starts with a move-to, so a count of 1 proves that neither AddArc nor
    // AddArcContinued appended any record.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct TCase {
        const char* Name;
        TsxPoint Center, Radius;
        float Start, Sweep;
    } arcs[] = {
        {"NaN sweep", {0, 0}, {10, 10}, 0, nan},       {"infinite sweep", {0, 0}, {10, 10}, 0, -inf},
        {"NaN start", {0, 0}, {10, 10}, nan, 90},      {"infinite start", {0, 0}, {10, 10}, inf, 90},
        {"infinite centre", {inf, 0}, {10, 10}, 0, 90}, {"NaN radius", {0, 0}, {10, nan}, 0, 90},
    };
    for (const TCase& c : arcs) {
        TsxPathData path;
        path.MoveTo({1, 1});
        path.AddArc(c.Center, c.Radius, c.Start, c.Sweep);
        path.AddArcContinued(c.Center, c.Radius, c.Start, c.Sweep);
        EXPECT_EQ(path.Count(), 1) << c.Name;
    }
    // The ArcTo cases cover a NaN start, an infinite end, a zero radius with a NaN end, an
    // infinite radius and a NaN rotation; each must append nothing.
    EXPECT_TRUE(ArcTo({nan, 0}, {5, 5}, 0, false, true, {10, 0}).empty());
    EXPECT_TRUE(ArcTo({0, 0}, {5, 5}, 0, false, true, {inf, 0}).empty());
    EXPECT_TRUE(ArcTo({0, 0}, {0, 5}, 0, false, true, {nan, nan}).empty());  // would be a line
    EXPECT_TRUE(ArcTo({0, 0}, {inf, 5}, 0, false, true, {10, 0}).empty());
    EXPECT_TRUE(ArcTo({0, 0}, {5, 5}, nan, false, true, {10, 0}).empty());
}

// expected is compared exactly with the records appended after the move-to at (2,3).
struct DegenerateCase {
    const char* name;
    TsxPoint radius;
    TsxPoint to;
    TRecords expected;
};

// Makes gtest print a case by its name instead of its raw bytes.
void PrintTo(const DegenerateCase& c, std::ostream* out) { *out << c.name; }

class PathArcToDegenerate : public ::testing::TestWithParam<DegenerateCase> {};

// Zero radii draw a line, equal end points nothing; never NaN or infinite points.
TEST_P(PathArcToDegenerate, FollowsTheUsualRules) {
    const DegenerateCase& c = GetParam();
    // Rotation 15 and both flags set have no effect here: a zero radius gives a straight line-to,
    // and an end equal to the start (2,3) adds nothing even when the radius is zero.
    EXPECT_EQ(ArcTo({2, 3}, c.radius, 15, true, true, c.to), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PathArcToDegenerate,
                         ::testing::Values(DegenerateCase{"ZeroRadii", {0, 0}, {8, 9}, {Line(8, 9)}},
                                           DegenerateCase{"ZeroHorizontal", {0, 5}, {8, 9}, {Line(8, 9)}},
                                           DegenerateCase{"ZeroVertical", {5, 0}, {8, 9}, {Line(8, 9)}},
                                           DegenerateCase{"SamePoint", {5, 5}, {2, 3}, {}},
                                           DegenerateCase{"SamePointZeroRadius", {0, 0}, {2, 3}, {}}),
                         CaseName<DegenerateCase>);

// Radii far beyond or below the end points' distance stay finite; tiny ones
// are scaled up to reach the end.
TEST(PathArcTo, ExtremeRadiiGiveFinitePoints) {
    // Covers one radius far beyond the distance of about 11.2 to the end, and tiny ones, both
    // round and uneven; every coordinate must be finite.
    for (const TsxPoint radius : {TsxPoint{1e30f, 1e30f}, TsxPoint{1e-30f, 1e-30f}, TsxPoint{1e-30f, 2e-30f}}) {
        const TRecords arc = ArcTo({0, 0}, radius, 10, false, true, {10, 5});
        for (const TsxPathPoint& r : arc)
            EXPECT_TRUE(std::isfinite(r.Point.X) && std::isfinite(r.Point.Y)) << radius.X << "," << radius.Y;
    }
    // The tiny round radius is scaled up like any too-small one, so the arc still reaches (10,5).
    const TRecords tiny = ArcTo({0, 0}, {1e-30f, 1e-30f}, 10, false, true, {10, 5});
    ASSERT_FALSE(tiny.empty());
    EXPECT_NEAR(tiny.back().Point.X, 10, 1e-3);
    EXPECT_NEAR(tiny.back().Point.Y, 5, 1e-3);
}
}  // namespace
