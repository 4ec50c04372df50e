// The natural cubic spline through a polygon.
#include <gtest/gtest.h>

#include "scene/sx_utils_spline.h"

namespace {

// Wraps SplineXY's two output parameters into one point.
TsxPoint At(const TsxSpline& Spline, float T) {
    TsxPoint p;
    Spline.SplineXY(T, p.X, p.Y);
    return p;
}

// The slope at T from a central difference.
TsxPoint Slope(const TsxSpline& Spline, float T) {
    // h is a power of two, so the step itself is exact in float.
    const float h = 1.0f / 256;
    const TsxPoint a = At(Spline, T - h), b = At(Spline, T + h);
    return {(b.X - a.X) / (2 * h), (b.Y - a.Y) / (2 * h)};
}

// The points are indexed by T = 0, 1, 2. Natural ends on x values 0, 10, 10 give slopes 12.5, 5
// and -2.5; y is the mirror image. At T = 0.5 the Hermite weights 0.5, 0.125, 0.5 and -0.125 give
// x = 5.9375.
TEST(Spline, ThroughThreePointsWithNaturalEnds) {
    const TsxSpline spline({{0, 0}, {10, 0}, {10, 10}});
    const TsxPoint expectedSlopes[] = {{12.5f, -2.5f}, {5, 5}, {-2.5f, 12.5f}};
    for (int i = 0; i < 3; ++i) {
        const TsxPoint slope = Slope(spline, static_cast<float>(i));
        EXPECT_NEAR(slope.X, expectedSlopes[i].X, 0.01) << i;
        EXPECT_NEAR(slope.Y, expectedSlopes[i].Y, 0.01) << i;
    }
    const TsxPoint onPoint = At(spline, 1);
    EXPECT_NEAR(onPoint.X, 10, 1e-4);
    EXPECT_NEAR(onPoint.Y, 0, 1e-4);
    const TsxPoint offChord = At(spline, 0.5f);
    EXPECT_NEAR(offChord.X, 5.9375f, 1e-4);
    EXPECT_NEAR(offChord.Y, -0.9375f, 1e-4);
    // T = 2.5 is past the last point, yet the last piece's cubic still applies there and gives
    // (9.0625, 15.9375) rather than a clamped end.
    const TsxPoint beyond = At(spline, 2.5f);
    EXPECT_NEAR(beyond.X, 9.0625f, 1e-4);
    EXPECT_NEAR(beyond.Y, 15.9375f, 1e-4);
}

// Two points give a straight line over T from 0 to 1.
TEST(Spline, TwoPointsMoveLinearly) {
    const TsxSpline spline({{2, 4}, {12, -6}});
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
        const TsxPoint p = At(spline, t);
        EXPECT_NEAR(p.X, 2 + 10 * t, 1e-4) << t;
        EXPECT_NEAR(p.Y, 4 - 10 * t, 1e-4) << t;
    }
}

// Any T, including negative and past the end, gives the origin for no points and the point itself
// for a single point.
TEST(Spline, FewerThanTwoPoints) {
    const TsxSpline empty({});
    const TsxSpline single({{3, 4}});
    for (float t : {-1.0f, 0.0f, 0.5f, 7.0f}) {
        EXPECT_EQ(At(empty, t), (TsxPoint{0, 0})) << t;
        EXPECT_EQ(At(single, t), (TsxPoint{3, 4})) << t;
    }
}

}  // namespace
