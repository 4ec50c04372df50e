/*
 * Tests the free rectangle helpers on TsxRect, read as Left, Top, Right, Bottom: moving, scaling,
 * inflating, union, normalising, centring, fitting, intersection, emptiness and point tests. Most
 * cases trace exact numbers, including how the helpers round halves and NaN. They also check what
 * the helpers leave in the output when there is no overlap.
 */
#include "scene/sx_classes_rects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
TEST(Rects, OffsetMultiplyInflateUnion) {
    TsxRect r{1, 2, 3, 4};
    sxOffsetRect(r, 10, 20);
    EXPECT_EQ(r, (TsxRect{11, 22, 13, 24}));
    // X values double and Y values halve, so 11 and 13 become 22 and 26, and 22 and 24 become 11
    // and 12.
    sxMultiplyRect(r, 2, 0.5f);
    EXPECT_EQ(r, (TsxRect{22, 11, 26, 12}));
    // Each side moves outward by its amount, so -1 narrows 22..26 to 23..25 and 2 widens 11..12 to
    // 9..14.
    sxInflateRect(r, -1, 2);
    EXPECT_EQ(r, (TsxRect{23, 9, 25, 14}));
    // An inverted operand takes part like any other.
    EXPECT_EQ(sxUnionRect({0, 0, 10, 10}, {20, 20, 5, 5}), (TsxRect{0, 0, 10, 10}));
    EXPECT_EQ(sxUnionRect({0, 0, 10, 10}, {-5, 2, 30, 8}), (TsxRect{-5, 0, 30, 10}));
}

TEST(Rects, NormalizeStartsFromAnInvertedRectangle) {
    // An empty list returns the inverted starting rectangle itself; three points give their
    // extremes.
    EXPECT_EQ(sxNormalizeRect({}), (TsxRect{61440, 61440, -61440, -61440}));
    const std::vector<TsxPoint> points{{3, -1}, {-2, 5}, {1, 1}};
    EXPECT_EQ(sxNormalizeRect(points), (TsxRect{-2, -1, 3, 5}));
    EXPECT_EQ(sxNormalizeRectCorners({10, 8, 2, 4}), (TsxRect{2, 4, 10, 8}));
}

TEST(Rects, CenterRoundsTheOffsetHalfToEven) {
    TsxRect r{5, 5, 80, 15};  // 75 wide: offset 12.5 rounds to 12
    const TsxRect moved = sxRectCenter(r, {100, 0, 200, 10});
    EXPECT_EQ(r, (TsxRect{112, 0, 187, 10}));
    EXPECT_EQ(moved, r);
    TsxRect odd{0, 0, 73, 0};  // offset 13.5 rounds to 14
    sxRectCenter(odd, {0.25f, 0, 100.25f, 0});
    EXPECT_EQ(odd.Left, 14.25f);
}

struct FitCase {
    TsxRect R;
    TsxRect Bounds;
    float Ratio;
    TsxRect Result;
};

class FitRectTest : public ::testing::TestWithParam<FitCase> {};

// The ratio is the larger of the width and height ratios, and only above 1 is the rectangle scaled
// down before centring. 50x20 in 100x100 gives 0.5, keeps its size and is centred at 25,40.
// 300x300 in 200x100 gives 3 and becomes 100x100 at 50,0. A zero-wide bounds gives 1 and leaves
// the rectangle where it was.
TEST_P(FitRectTest, ShrinksNeverGrowsAndCentres) {
    TsxRect r = GetParam().R;
    EXPECT_EQ(sxFitRect(r, GetParam().Bounds), GetParam().Ratio);
    EXPECT_EQ(r, GetParam().Result);
}

INSTANTIATE_TEST_SUITE_P(Cases, FitRectTest,
                         ::testing::Values(FitCase{{0, 0, 200, 100}, {0, 0, 100, 100}, 2, {0, 25, 100, 75}},
                                           FitCase{{0, 0, 50, 20}, {0, 0, 100, 100}, 0.5f, {25, 40, 75, 60}},
                                           FitCase{{10, 10, 40, 30}, {0, 0, 0, 100}, 1, {10, 10, 40, 30}},
                                           FitCase{{0, 0, 300, 300}, {0, 0, 200, 100}, 3, {50, 0, 150, 100}}));

// A zero-size rectangle reports ratio 0 and collapses onto the centre of the bounds.
TEST(Rects, FitIntoZeroSizedRectangleIsDefined) {
    TsxRect r{0, 0, 0, 0};
    const float ratio = sxFitRect(r, {0, 0, 10, 10});
    EXPECT_EQ(ratio, 0);
    EXPECT_EQ(r, (TsxRect{5, 5, 5, 5}));
}

TEST(Rects, FitOfNaNRoundsThroughTheCheckedHelper) {
    // The NaN width rounds to 0 (an unchecked cast would give the lowest
    // 64-bit integer), so the rectangle is a line centred in the bounds.
    TsxRect r{0, 0, std::nanf(""), 10};
    EXPECT_EQ(sxFitRect(r, {0, 0, 10, 10}), 1);
    EXPECT_EQ(r, (TsxRect{5, 0, 5, 10}));
}

struct IntersectCase {
    const char* Name;
    TsxRect A, B;
    bool Touching;     // sxRectIntersects
    bool Intersects;   // sxIntersectRect
    TsxRect Result;
};

class IntersectTest : public ::testing::TestWithParam<IntersectCase> {};

// Without an overlap the result is an empty rectangle at A's top-left corner, as SideBySide and
// Apart show. Edges that only touch still count for sxRectIntersects. In SnapsToTheGrid, 0.1 lands
// on 6554/65535.
TEST_P(IntersectTest, TouchingCountsOnlyForRectIntersects) {
    const IntersectCase& c = GetParam();
    EXPECT_EQ(sxRectIntersects(c.A, c.B), c.Touching);
    TsxRect r{-1, -1, -1, -1};
    EXPECT_EQ(sxIntersectRect(r, c.A, c.B), c.Intersects);
    EXPECT_EQ(r, c.Result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntersectTest,
    ::testing::Values(
        IntersectCase{"SideBySide", {0, 0, 10, 10}, {10, 0, 20, 10}, true, false, {0, 0, 0, 0}},
        IntersectCase{"Apart", {3, 4, 10, 10}, {20, 0, 30, 10}, false, false, {3, 4, 3, 4}},
        IntersectCase{"Overlap", {0, 0, 10, 10}, {5, -5, 20, 8}, true, true, {5, 0, 10, 8}},
        IntersectCase{"SnapsToTheGrid", {0.1f, 0, 10, 10}, {0, 0, 10, 10}, true, true,
                      {static_cast<float>(6554 / 65535.0), 0, 10, 10}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The integer form behaves alike: a shared edge row is no overlap and leaves an empty rectangle at
// A's corner.
TEST(Rects, IntegerIntersection) {
    TRect r{9, 9, 9, 9};
    EXPECT_TRUE(sxIntersectIntegerRect(r, {0, 0, 10, 10}, {5, 5, 20, 20}));
    EXPECT_EQ(r, (TRect{5, 5, 10, 10}));
    EXPECT_FALSE(sxIntersectIntegerRect(r, {0, 0, 10, 10}, {0, 10, 10, 20}));
    EXPECT_EQ(r, (TRect{0, 0, 0, 0}));
}

// A zero or negative width or height is empty. A point on the right edge is inside, and an
// inverted rectangle holds no point.
TEST(Rects, EmptinessAndPointsOnEdges) {
    EXPECT_TRUE(sxIsRectEmpty({0, 0, 0, 5}));
    EXPECT_TRUE(sxIsRectEmpty({0, 0, 5, -1}));
    EXPECT_FALSE(sxIsRectEmpty({0, 0, 1, 1}));
    EXPECT_TRUE(sxPtInRect({10, 0}, {0, 0, 10, 10}));
    EXPECT_FALSE(sxPtInRect({10.001f, 0}, {0, 0, 10, 10}));
    EXPECT_FALSE(sxPtInRect({5, 5}, {10, 10, 0, 0}));
}
}  // namespace
