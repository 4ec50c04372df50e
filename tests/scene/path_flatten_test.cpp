// Flattening paths into polygons.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "scene/sx_path_data.h"
#include "tests/scene/path_test_support.h"

namespace {
TEST(PathFlatten, LinesGiveTheirPointsAndClosesTheirMarker) {
    TsxPathData path;
    path.MoveTo({0, 0});
    path.LineTo({10, 0});
    path.LineTo({10, 5});
    path.ClosePath();
    path.MoveTo({20, 20});
    path.LineTo({30, 30});
    TsxPolygon polygon{{99, 99}};
    const TsxPoint size = path.FlattenToPolygon(polygon, 1);
    EXPECT_EQ(polygon, (TsxPolygon{{0, 0}, {10, 0}, {10, 5}, {0, 0}, ClosePolygon, {20, 20}, {30, 30}}));
    EXPECT_EQ(size, (TsxPoint{30, 30}));
}

TEST(PathFlatten, EmptyPathGivesNothing) {
    TsxPathData path;
    TsxPolygon polygon{{1, 1}};
    EXPECT_EQ(path.FlattenToPolygon(polygon, 1), (TsxPoint{0, 0}));
    EXPECT_TRUE(polygon.empty());
}

struct CurveCase {
    const char* name;
    TsxPoint start, c1, c2, end;
    float flatness;
    size_t points;  // polygon points the curve gives
};

void PrintTo(const CurveCase& c, std::ostream* out) { *out << c.name; }

class PathFlattenCurve : public ::testing::TestWithParam<CurveCase> {};

TEST_P(PathFlattenCurve, GivesPointsByDistanceOverStep) {
    const CurveCase& c = GetParam();
    TsxPathData path;
    path.MoveTo(c.start);
    path.CurveTo(c.c1, c.c2, c.end);
    TsxPolygon polygon;
    path.FlattenToPolygon(polygon, c.flatness);
    ASSERT_EQ(polygon.size(), 1 + c.points);
    if (!std::isfinite(c.end.X)) return;
    // The curve's first point repeats the current point; the last is the end.
    EXPECT_EQ(polygon[1], c.start);
    EXPECT_NEAR(polygon.back().X, c.end.X, 1e-2 + 1e-4 * std::fabs(c.end.X));
    EXPECT_NEAR(polygon.back().Y, c.end.Y, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PathFlattenCurve,
    ::testing::Values(
        // Bounds 100 x 100: a step of 1 at flatness 1; the distance is taken
        // from the first control point to the end, halves round to even.
        CurveCase{"Step1", {0, 0}, {100, 0}, {100, 100}, {100, 40}, 1, 40},
        CurveCase{"HalfDown", {0, 0}, {100, 0}, {100, 100}, {100, 12.5f}, 1, 12},
        CurveCase{"HalfUp", {0, 0}, {100, 0}, {100, 100}, {100, 13.5f}, 1, 14},
        CurveCase{"Flatness2", {0, 0}, {100, 0}, {100, 100}, {100, 40}, 2, 20},
        CurveCase{"AtLeastTwo", {0, 0}, {100, 100}, {0, 100}, {100, 100}, 1, 2},
        // Bounds 2 x 2 would give a step of 0.02: it stays 0.05.
        CurveCase{"TinyPath", {0, 0}, {0, 2}, {2, 2}, {2, 0}, 1, 57},
        // A huge or NaN coordinate is capped, not turned into a huge polygon.
        CurveCase{"Huge", {0, 0}, {0, 0}, {0, 0}, {1e30f, 0}, 1, 1000},
        CurveCase{"Infinite", {0, 0}, {0, 0}, {0, 0}, {std::numeric_limits<float>::infinity(), 0}, 1, 1000},
        CurveCase{"NaN", {0, 0}, {0, 0}, {0, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}, 1, 2}),
    CaseName<CurveCase>);

TEST(PathFlatten, CurveFollowsTheCubic) {
    TsxPathData path;
    path.MoveTo({0, 0});
    path.CurveTo({0, 100}, {100, 100}, {100, 0});
    TsxPolygon polygon;
    path.FlattenToPolygon(polygon, 1);
    // |E - C1| = 141.42 at a step of 1; the middle point is t = 0.5.
    ASSERT_EQ(polygon.size(), 1u + 141u);
    EXPECT_NEAR(polygon[1 + 70].X, 50, 0.01f);
    EXPECT_NEAR(polygon[1 + 70].Y, 75, 0.01f);
}

// Drawing before any move-to starts from the origin.
TEST(PathFlatten, CurveWithoutMoveToStartsAtOrigin) {
    TsxPathData path;
    path.CurveTo({0, 10}, {10, 10}, {10, 0});
    TsxPolygon polygon;
    path.FlattenToPolygon(polygon, 1);
    ASSERT_FALSE(polygon.empty());
    EXPECT_EQ(polygon.front(), (TsxPoint{0, 0}));
}
}  // namespace
