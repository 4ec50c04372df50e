// Building paths, their bounds and copying them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_bounds.h"
#include "scene/sx_path_data.h"
#include "tests/scene/event_counter.h"
#include "tests/scene/path_test_support.h"

namespace {
// build appends to an empty path; expected is the full record list it must leave.
struct BuildCase {
    const char* name;
    std::function<void(TsxPathData&)> build;
    TRecords expected;
};

void PrintTo(const BuildCase& c, std::ostream* out) { *out << c.name; }

class PathBuilding : public ::testing::TestWithParam<BuildCase> {};

// OnChanged is hooked up before building, so a count of zero shows that appending records never
// notifies, unlike Clear below.
TEST_P(PathBuilding, AppendsTheRecords) {
    TsxPathData path;
    TEventCounter counter;
    path.OnChanged = Method<&TEventCounter::Notify>(&counter);
    GetParam().build(path);
    EXPECT_EQ(path.PathPoints(), GetParam().expected);
    EXPECT_EQ(counter.Count, 0);  // building fires nothing
}

INSTANTIATE_TEST_SUITE_P(Cases, PathBuilding,
                         ::testing::Values(
                             // Relative forms on an empty path start from (0,0).
                             BuildCase{"RelativeOnEmpty",
                                       [](TsxPathData& p) {
                                           // From (0,0), the relative (3,4) lands on (3,4).
                                           p.LineToRel({3, 4});
                                       },
                                       {Line(3, 4)}},
                             BuildCase{"HLineOnEmpty", [](TsxPathData& p) { p.HLineTo(5); }, {Line(5, 0)}},
                             BuildCase{"VLineRelOnEmpty", [](TsxPathData& p) { p.VLineToRel(-2); }, {Line(0, -2)}},
                             BuildCase{"HAndVKeepTheOtherCoordinate",
                                       [](TsxPathData& p) {
                                           p.MoveTo({1, 2});
                                           p.HLineToRel(10);
                                           p.VLineTo(7);
                                       },
                                       {Move(1, 2), Line(11, 2), Line(11, 7)}},
                             BuildCase{"CurveRelUsesOneBase",
                                       [](TsxPathData& p) {
                                           p.MoveTo({10, 10});
                                           // All three points are offsets from (10,10), not from
                                           // each other, giving (11,10), (12,10) and (13,13).
                                           p.CurveToRel({1, 0}, {2, 0}, {3, 3});
                                       },
                                       {Move(10, 10), Curve(11, 10), Curve(12, 10), Curve(13, 13)}},
                             // With two records or fewer the first control point is the second one.
                             BuildCase{"SmoothFirst",
                                       [](TsxPathData& p) {
                                           // On an empty path there is no earlier point to mirror,
                                           // so (1,2) serves as both control points.
                                           p.SmoothCurveTo({1, 2}, {3, 4});
                                       },
                                       {Curve(1, 2), Curve(1, 2), Curve(3, 4)}},
                             BuildCase{"SmoothRelSecond",
                                       [](TsxPathData& p) {
                                           p.MoveTo({0, 0});
                                           p.LineTo({10, 0});
                                           // Both points are offsets from the last point (10,0):
                                           // (5,5) becomes (15,5) and (10,0) becomes (20,0).
                                           p.SmoothCurveToRel({5, 5}, {10, 0});
                                       },
                                       {Move(0, 0), Line(10, 0), Curve(15, 5), Curve(15, 5), Curve(20, 0)}},
                             // Otherwise it mirrors the point before the last about the last.
                             BuildCase{"SmoothMirrors",
                                       [](TsxPathData& p) {
                                           p.MoveTo({0, 0});
                                           p.CurveTo({0, 10}, {10, 10}, {10, 0});
                                           // The point before the last, (10,10), mirrored about
                                           // the last, (10,0), gives the first control point
                                           // (10,-10).
                                           p.SmoothCurveTo({20, -10}, {20, 0});
                                       },
                                       {Move(0, 0), Curve(0, 10), Curve(10, 10), Curve(10, 0), Curve(10, -10),
                                        Curve(20, -10), Curve(20, 0)}},
                             BuildCase{"SmoothRelMirrorsAbsolute",
                                       [](TsxPathData& p) {
                                           p.MoveTo({0, 0});
                                           p.LineTo({4, 0});
                                           p.LineTo({6, 2});
                                           // The line point (4,0) mirrored about (6,2) gives
                                           // (8,4), even though neither record is a curve. The
                                           // offsets (1,1) and (2,2) from (6,2) give (7,3) and
                                           // (8,4).
                                           p.SmoothCurveToRel({1, 1}, {2, 2});
                                       },
                                       {Move(0, 0), Line(4, 0), Line(6, 2), Curve(8, 4), Curve(7, 3), Curve(8, 4)}},
                             // A close carries the last move-to point, and relative moves go on from it.
                             BuildCase{"CloseCarriesTheLastMoveTo",
                                       [](TsxPathData& p) {
                                           p.MoveTo({1, 1});
                                           p.LineTo({5, 1});
                                           // The offset (2,2) from (5,1) gives (7,3), and later
                                           // the close carries (7,3) rather than (1,1).
                                           p.MoveToRel({2, 2});
                                           p.LineTo({9, 9});
                                           p.ClosePath();
                                           // Starting from the close's point (7,3), the offset
                                           // (1,0) lands on (8,3).
                                           p.LineToRel({1, 0});
                                       },
                                       {Move(1, 1), Line(5, 1), Move(7, 3), Line(9, 9), Close(7, 3), Line(8, 3)}},
                             BuildCase{"CloseWithoutMoveToCarriesOrigin",
                                       [](TsxPathData& p) {
                                           p.LineTo({5, 5});
                                           p.ClosePath();
                                       },
                                       {Line(5, 5), Close(0, 0)}}),
                         CaseName<BuildCase>);

TEST(PathData, LastPointAndClearing) {
    TsxPathData path;
    // An empty path reports the origin as its last point.
    EXPECT_EQ(path.LastPoint(), (TsxPoint{0, 0}));
    EXPECT_TRUE(path.IsEmpty());
    path.MoveTo({3, 4});
    path.LineTo({5, 6});
    EXPECT_EQ(path.LastPoint(), (TsxPoint{5, 6}));

    TEventCounter counter;
    path.OnChanged = Method<&TEventCounter::Notify>(&counter);
    // Clear notifies exactly once, with the path itself as sender.
    path.Clear();
    EXPECT_TRUE(path.IsEmpty());
    EXPECT_EQ(counter.Count, 1);
    EXPECT_EQ(counter.LastSender, &path);
    // The start point of the last move-to outlives the records.
    path.ClosePath();
    EXPECT_EQ(path.PathPoints(), (TRecords{Close(3, 4)}));
}

struct BoundsCase {
    const char* name;
    TRecords records;
    TsxRect expected;
};

void PrintTo(const BoundsCase& c, std::ostream* out) { *out << c.name; }

class PathBounds : public ::testing::TestWithParam<BoundsCase> {};

// Only moves, lines and closes are replayed; a close goes through ClosePath, which supplies its
// own point.
TEST_P(PathBounds, CoverEveryPointButCloses) {
    TsxPathData path;
    for (const TsxPathPoint& r : GetParam().records) {
        if (r.Kind == sxPathPointMoveTo)
            path.MoveTo(r.Point);
        else if (r.Kind == sxPathPointLineTo)
            path.LineTo(r.Point);
        else if (r.Kind == sxPathPointClose)
            path.ClosePath();
    }
    EXPECT_EQ(BoundsOf(path), GetParam().expected);
}

// A zero width or height comes out as 0.001: SinglePoint at (2,3) gives right 2.001 and bottom
// 3.001. An empty path gives an all-zero rect.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathBounds,
    ::testing::Values(
        BoundsCase{"Empty", {}, {0, 0, 0, 0}}, BoundsCase{"SinglePoint", {Move(2, 3)}, {2, 3, 2.001f, 3.001f}},
        BoundsCase{"Horizontal", {Move(-1, 5), Line(9, 5)}, {-1, 5, 9, 5.001f}},
        // Far beyond +/-65535 the bounds are still the true ones.
        BoundsCase{"FarAway", {Move(100000, 200000), Line(150000, 300000)}, {100000, 200000, 150000, 300000}},
        BoundsCase{"FarNegative", {Move(-300000, -70000), Line(-200000, -90000)}, {-300000, -90000, -200000, -70000}},
        // A close's point does not count: with no other point the
        // starting values stay, inverted.
        BoundsCase{"OnlyCloses", {Close(0, 0)}, {65535, 65535, -65535, -65535}}),
    CaseName<BoundsCase>);

// Bounds take in control points, not the curve's true extent: (-5,20) and (15,-8) set the left,
// top, right and bottom edges.
TEST(PathData, BoundsCountControlPoints) {
    TsxPathData path;
    path.MoveTo({0, 0});
    path.CurveTo({-5, 20}, {15, -8}, {10, 10});
    EXPECT_EQ(BoundsOf(path), (TsxRect{-5, -8, 15, 20}));
}

TEST(PathData, AssignCopiesRecordsButKeepsNameAndStart) {
    TsxPathData source;
    source.MoveTo({1, 2});
    source.CurveTo({3, 4}, {5, 6}, {7, 8});
    source.ClosePath();

    TsxPathData target;
    target.MoveTo({9, 9});
    target.SetResourceName("mine");
    TEventCounter counter;
    target.OnChanged = Method<&TEventCounter::Notify>(&counter);
    // Assign replaces the records, yet the target keeps its own name "mine" and its start (9,9);
    // it notifies once.
    target.Assign(&source);

    EXPECT_EQ(target.PathPoints(), source.PathPoints());
    EXPECT_EQ(target.GetResourceName(), "mine");
    EXPECT_EQ(target.StartPoint(), (TsxPoint{9, 9}));
    EXPECT_EQ(counter.Count, 1);
}

TEST(PathData, AssigningAnotherKindOfValueRaises) {
    TsxPathData path;
    TsxBounds bounds;
    // Assigning from a TsxBounds is not allowed and throws EConvertError instead of copying.
    EXPECT_THROW(path.Assign(&bounds), EConvertError);
}
}  // namespace
