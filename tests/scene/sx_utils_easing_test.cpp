// Easing functions: their ends, their overshoots and the seams between their pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scene/sx_utils_easing.h"

namespace {

// The three directions each family is run through by the loop tests below.
constexpr TsxAnimationType Types[] = {sxAnimationIn, sxAnimationOut, sxAnimationInOut};

// Builds the failure label from an int family, because the loops count families as plain ints and
// cast them back to the enum.
std::string Describe(int Family, TsxAnimationType Type) {
    return EnumName(static_cast<TsxInterpolationType>(Family)) + " " + EnumName(Type);
}

// Arguments go in the order family, direction, t, b, c, d. With b = 2, c = 3 and d = 0.5, t = 0
// must give 2 and t = d must give 2 + 3 = 5.
TEST(Easing, EveryFunctionRunsFromBToBPlusC) {
    // The loop walks the integer values from sxInterpolationLinear to sxInterpolationBounce, so it
    // covers each family only if the enumerators are numbered consecutively.
    for (int family = sxInterpolationLinear; family <= sxInterpolationBounce; ++family)
        for (TsxAnimationType type : Types) {
            const auto f = static_cast<TsxInterpolationType>(family);
            EXPECT_NEAR(sxInterpolate(f, type, 0, 2, 3, 0.5), 2, 1e-12) << Describe(family, type);
            EXPECT_NEAR(sxInterpolate(f, type, 0.5, 2, 3, 0.5), 5, 1e-12) << Describe(family, type);
            // An immediate jump relies on exactly 1 at t = d = 1 once narrowed.
            EXPECT_EQ(static_cast<float>(sxInterpolate(f, type, 1, 0, 1, 1)), 1.0f) << Describe(family, type);
        }
}

// An InOut curve mirrored through its midpoint must satisfy f(t) + f(d - t) = 2b + c. With b = 2
// and c = 4 that sum is 8.
TEST(Easing, InOutFormsArePointSymmetricAroundTheMiddle) {
    for (int family = sxInterpolationLinear; family <= sxInterpolationBounce; ++family) {
        const auto f = static_cast<TsxInterpolationType>(family);
        // Every sample lies below the midpoint; 1 - t gives its mirror at 0.9, 0.7 or 0.55.
        for (double t : {0.1, 0.3, 0.45}) {
            const double low = sxInterpolate(f, sxAnimationInOut, t, 2, 4, 1);
            const double high = sxInterpolate(f, sxAnimationInOut, 1 - t, 2, 4, 1);
            EXPECT_NEAR(low + high, 2 * (2 + 4 / 2.0), 1e-9) << Describe(family, sxAnimationInOut) << " at " << t;
        }
    }
}

TEST(Easing, BackDipsBelowTheStartAndElasticRisesAboveTheEnd) {
    // The extremes start at the curve's ends, 1 and 0, so only a real dip or overshoot replaces
    // them. The strict comparisons keep the first u among equal values.
    double lowest = 1, lowestAt = 0, highest = 0, highestAt = 0;
    // The loop takes 10001 evenly spaced samples of u over [0, 1].
    for (int i = 0; i <= 10000; ++i) {
        const double u = i / 10000.0;
        const double back = InterpolateBack(u, 0, 1, 1, 0, sxAnimationIn);
        const double elastic = InterpolateElastic(u, 0, 1, 1, 0, 0, sxAnimationOut);
        if (back < lowest) lowest = back, lowestAt = u;
        if (elastic > highest) highest = elastic, highestAt = u;
    }
    EXPECT_NEAR(lowest, -0.1, 0.001);
    EXPECT_NEAR(lowestAt, 0.42, 0.005);
    EXPECT_NEAR(highest, 1.373, 0.001);
    EXPECT_NEAR(highestAt, 0.135, 0.005);
}

TEST(Easing, ElasticAndBackTakeTheirOwnParameters) {
    // An amplitude above |c| shifts the phase; the ends stay.
    EXPECT_NEAR(InterpolateElastic(1, 0, 1, 1, 2, 0.5, sxAnimationIn), 1, 1e-12);
    // Amplitude 2 and period 0.5 must move the midpoint away from the value given by the zero
    // parameters.
    EXPECT_NE(InterpolateElastic(0.5, 0, 1, 1, 2, 0.5, sxAnimationIn),
              InterpolateElastic(0.5, 0, 1, 1, 0, 0, sxAnimationIn));
    // A larger parameter makes Back dip lower: at t = 0.3, 3 must give less than 0.
    EXPECT_LT(InterpolateBack(0.3, 0, 1, 1, 3, sxAnimationIn), InterpolateBack(0.3, 0, 1, 1, 0, sxAnimationIn));
}

// The bounce-out pieces meet at 1/2.75, 2/2.75 and 2.5/2.75. With b = 1 and c = 2, each touch
// point lands exactly on b + c = 3.
TEST(Easing, BounceOutTouchesTheEndAtEachBounceAndHasNoJumps) {
    for (double u : {1 / 2.75, 2 / 2.75, 2.5 / 2.75})
        EXPECT_NEAR(InterpolateBounce(u, 1, 2, 1, sxAnimationOut), 3, 1e-12) << u;
    for (double seam : {1 / 2.75, 2 / 2.75, 2.5 / 2.75}) {
        // Values 1e-9 either side of each seam must agree within 1e-6, so adjacent pieces join
        // without a step.
        const double before = InterpolateBounce(seam - 1e-9, 1, 2, 1, sxAnimationOut);
        const double after = InterpolateBounce(seam + 1e-9, 1, 2, 1, sxAnimationOut);
        EXPECT_NEAR(before, after, 1e-6) << seam;
    }
}

// EXPECT_EQ rather than EXPECT_NEAR: the exponential forms must hit b = 7 at t = 0 and b + c = 10
// at t = d exactly.
TEST(Easing, ExponentialInStartsExactlyAtB) {
    EXPECT_EQ(InterpolateExponential(0, 7, 3, 2, sxAnimationIn), 7);
    EXPECT_EQ(InterpolateExponential(0, 7, 3, 2, sxAnimationInOut), 7);
    EXPECT_EQ(InterpolateExponential(2, 7, 3, 2, sxAnimationOut), 10);
}

// With b = 0, c = 1 and d = 1 each expectation is the unit curve. Quadratic In at 0.5 gives 0.25².
// Cubic Out gives 1 - 0.5³ = 0.875. Circular In at 0.6 gives 1 - sqrt(1 - 0.36) = 0.2. Exponential
// In at 0.9 gives 2^(10 · (0.9 - 1)) = 0.5.
TEST(Easing, SomeValuesInsideTheRun) {
    struct Case {
        TsxInterpolationType Family;
        TsxAnimationType Type;
        double T, Expected;
    };
    const Case cases[] = {
        {sxInterpolationLinear, sxAnimationOut, 0.25, 0.25},
        {sxInterpolationQuadratic, sxAnimationIn, 0.5, 0.25},
        {sxInterpolationQuadratic, sxAnimationOut, 0.5, 0.75},
        {sxInterpolationCubic, sxAnimationOut, 0.5, 0.875},
        {sxInterpolationQuartic, sxAnimationOut, 0.5, 0.9375},
        {sxInterpolationQuintic, sxAnimationInOut, 0.25, 0.015625},
        {sxInterpolationQuartic, sxAnimationInOut, 0.75, 0.96875},
        {sxInterpolationSinusoidal, sxAnimationOut, 1 / 3.0, 0.5},
        {sxInterpolationCircular, sxAnimationIn, 0.6, 0.2},
        {sxInterpolationExponential, sxAnimationIn, 0.9, 0.5},
        {sxInterpolationBounce, sxAnimationIn, 0.5, 0.234375},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(sxInterpolate(c.Family, c.Type, c.T, 0, 1, 1), c.Expected, 1e-9) << Describe(c.Family, c.Type);
}

}  // namespace
