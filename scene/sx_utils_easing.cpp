/*
 * Turns elapsed time into an eased value for each easing family and direction declared in the
 * header. The cubic, quartic and quintic families share one power formula, and the other families
 * are closed forms written out per direction. Bounce In is Bounce Out mirrored in time and value.
 * sxInterpolate picks the family and passes zero for the elastic amplitude and period and the back
 * overshoot, so each takes its default. A direction outside the three gives b, and a family
 * outside the list falls back to linear.
 */
#include "scene/sx_utils_easing.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double Pi = std::numbers::pi;

// The cubic, quartic and quintic families: In is c u^n + b; Out and the
// second half of InOut are its point mirror, written with u shifted to end at 0.
double InterpolatePower(int n, double t, double b, double c, double d, TsxAnimationType AnimationType) {
    // A shifted u is negative: u^n carries its sign only for odd n.
    const double sign = n % 2 ? 1 : -1;
    switch (AnimationType) {
        case sxAnimationIn:
            return c * std::pow(t / d, n) + b;
        case sxAnimationOut:
            // With n = 4 and t = d/2 this gives -c((-0.5)^4 - 1) = 0.9375 c above b.
            return sign * c * (std::pow(t / d - 1, n) + sign) + b;
        case sxAnimationInOut: {
            double u = t / (d / 2);
            if (u < 1) return c / 2 * std::pow(u, n) + b;
            u -= 2;
            // Here u runs from -1 to 0; at t = d the result is sign squared times c, landing on b
            // + c.
            return sign * c / 2 * (std::pow(u, n) + 2 * sign) + b;
        }
    }
    return b;
}

// 7.5625 is 2.75 squared, so each of the four parabolic arcs reaches c exactly at its breakpoints
// (1, 2 and 2.5 over 2.75, and u = 1). Between the breakpoints the bounces dip to 0.75 c, 0.9375 c
// and 0.984375 c.
double BounceOut(double t, double b, double c, double d) {
    double u = t / d;
    if (u < 1 / 2.75) return c * (7.5625 * u * u) + b;
    if (u < 2 / 2.75) {
        u -= 1.5 / 2.75;
        return c * (7.5625 * u * u + 0.75) + b;
    }
    if (u < 2.5 / 2.75) {
        u -= 2.25 / 2.75;
        return c * (7.5625 * u * u + 0.9375) + b;
    }
    u -= 2.625 / 2.75;
    return c * (7.5625 * u * u + 0.984375) + b;
}

// Mirrored in time and value: t = 0 reads BounceOut at d, which is c, giving b, and t = d gives b
// + c.
double BounceIn(double t, double b, double c, double d) { return c - BounceOut(d - t, 0, c, d) + b; }
}  // namespace

double InterpolateLinear(double t, double b, double c, double d, TsxAnimationType) { return c * t / d + b; }

double InterpolateQuadratic(double t, double b, double c, double d, TsxAnimationType AnimationType) {
    switch (AnimationType) {
        case sxAnimationIn:
            return InterpolatePower(2, t, b, c, d, AnimationType);
        case sxAnimationOut: {
            const double u = t / d;
            return -c * u * (u - 2) + b;
        }
        case sxAnimationInOut: {
            double u = t / (d / 2);
            if (u < 1) return c / 2 * u * u + b;
            // The second half runs u from 0 to 1, reaching -c/2 · (-2) = c above b at t = d.
            u -= 1;
            return -c / 2 * (u * (u - 2) - 1) + b;
        }
    }
    return b;
}

double InterpolateCubic(double t, double b, double c, double d, TsxAnimationType AnimationType) {
    return InterpolatePower(3, t, b, c, d, AnimationType);
}

double InterpolateQuartic(double t, double b, double c, double d, TsxAnimationType AnimationType) {
    return InterpolatePower(4, t, b, c, d, AnimationType);
}

double InterpolateQuintic(double t, double b, double c, double d, TsxAnimationType AnimationType) {
    return InterpolatePower(5, t, b, c, d, AnimationType);
}

double InterpolateSinusoidal(double t, double b, double c, double d, TsxAnimationType AnimationType) {
    switch (AnimationType) {
        case sxAnimationIn:
            return -c * std::cos(t / d * (Pi / 2)) + c + b;
        case sxAnimationOut:
            return c * std::sin(t / d * (Pi / 2)) + b;
        case sxAnimationInOut:
            return -c / 2 * (std::cos(Pi * t / d) - 1) + b;
    }
    return b;
}

double InterpolateExponential(double t, double b, double c, double d, TsxAnimationType AnimationType) {
    switch (AnimationType) {
        // 2^(-10) is 1/1024, so the formulas alone miss the ends by about c/1024; In at t = 0
        // would give b + c/1024. The checks on t pin the ends exactly.
        case sxAnimationIn:
            return t == 0 ? b : c * std::pow(2, 10 * (t / d - 1)) + b;
        case sxAnimationOut:
            return t == d ? b + c : c * (1 - std::pow(2, -10 * t / d)) + b;
        case sxAnimationInOut: {
            if (t == 0) return b;
            if (t == d) return b + c;
            double u = t / (d / 2);
            if (u < 1) return c / 2 * std::pow(2, 10 * (u - 1)) + b;
            u -= 1;
            return c / 2 * (2 - std::pow(2, -10 * u)) + b;
        }
    }
    return b;
}

double InterpolateCircular(double t, double b, double c, double d, TsxAnimationType AnimationType) {
    switch (AnimationType) {
        case sxAnimationIn: {
            const double u = t / d;
            return -c * (std::sqrt(1 - u * u) - 1) + b;
        }
        case sxAnimationOut: {
            const double u = t / d - 1;
            return c * std::sqrt(1 - u * u) + b;
        }
        case sxAnimationInOut: {
            double u = t / (d / 2);
            if (u < 1) return -c / 2 * (std::sqrt(1 - u * u) - 1) + b;
            u -= 2;
            return c / 2 * (std::sqrt(1 - u * u) + 1) + b;
        }
    }
    return b;
}

double InterpolateElastic(double t, double b, double c, double d, double a, double p, TsxAnimationType AnimationType) {
    if (t == 0) return b;
    const bool inOut = AnimationType == sxAnimationInOut;
    const double firstU = inOut ? t / (d / 2) : t / d;
    // The ends are pinned: t = 0 gives b, and t = d gives b + c, which is where the in-out u
    // reaches 2.
    if (firstU == (inOut ? 2 : 1)) return b + c;
    if (p == 0) p = d * (inOut ? 0.45 : 0.3);
    double s;
    // With no amplitude, or one below |c|, the amplitude becomes c and s = p/4. This is the value
    // the asin branch gives when a = c, since asin(1) = π/2.
    if (a == 0 || a < std::fabs(c)) {
        a = c;
        s = p / 4;
    } else {
        s = p / (2 * Pi) * std::asin(c / a);
    }
    // u is 0 where the exponential factor is 1: at the end of In, the start of Out and the middle
    // of in-out.
    const double u = AnimationType == sxAnimationOut ? firstU : firstU - 1;
    // With a = c and s = p/4 the phase at u = 0 is sin(-π/2) = -1. So Out starts at -c + c + b =
    // b, and In ends at b + c.
    const double w = std::sin((u * d - s) * (2 * Pi) / p);
    switch (AnimationType) {
        case sxAnimationIn:
            return -a * std::pow(2, 10 * u) * w + b;
        case sxAnimationOut:
            return a * std::pow(2, -10 * u) * w + c + b;
        case sxAnimationInOut:
            if (firstU < 1) return -0.5 * a * std::pow(2, 10 * u) * w + b;
            return 0.5 * a * std::pow(2, -10 * u) * w + c + b;
    }
    return b;
}

double InterpolateBack(double t, double b, double c, double d, double s, TsxAnimationType AnimationType) {
    // The default overshoot. For positive c, In dips below b before rising, and Out passes b + c
    // before settling.
    if (s == 0) s = 1.70158;
    switch (AnimationType) {
        case sxAnimationIn: {
            const double u = t / d;
            return c * u * u * ((s + 1) * u - s) + b;
        }
        case sxAnimationOut: {
            const double u = t / d - 1;
            return c * (u * u * ((s + 1) * u + s) + 1) + b;
        }
        case sxAnimationInOut: {
            // In-out uses a larger overshoot, 2.59491 for the default.
            s *= 1.525;
            double u = t / (d / 2);
            if (u < 1) return c / 2 * (u * u * ((s + 1) * u - s)) + b;
            u -= 2;
            return c / 2 * (u * u * ((s + 1) * u + s) + 2) + b;
        }
    }
    return b;
}

double InterpolateBounce(double t, double b, double c, double d, TsxAnimationType AnimationType) {
    switch (AnimationType) {
        case sxAnimationIn:
            return BounceIn(t, b, c, d);
        case sxAnimationOut:
            return BounceOut(t, b, c, d);
        case sxAnimationInOut:
            // Each half runs at double speed over half the range. At t = d/2 both branches give b
            // + c/2, so the halves join.
            if (t < d / 2) return BounceIn(t * 2, 0, c, d) * 0.5 + b;
            return BounceOut(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
    }
    return b;
}

double sxInterpolate(TsxInterpolationType Interpolation, TsxAnimationType AnimationType, double t, double b, double c,
                     double d) {
    switch (Interpolation) {
        case sxInterpolationLinear:
            return InterpolateLinear(t, b, c, d, AnimationType);
        case sxInterpolationQuadratic:
            return InterpolateQuadratic(t, b, c, d, AnimationType);
        case sxInterpolationCubic:
            return InterpolateCubic(t, b, c, d, AnimationType);
        case sxInterpolationQuartic:
            return InterpolateQuartic(t, b, c, d, AnimationType);
        case sxInterpolationQuintic:
            return InterpolateQuintic(t, b, c, d, AnimationType);
        case sxInterpolationSinusoidal:
            return InterpolateSinusoidal(t, b, c, d, AnimationType);
        case sxInterpolationExponential:
            return InterpolateExponential(t, b, c, d, AnimationType);
        case sxInterpolationCircular:
            return InterpolateCircular(t, b, c, d, AnimationType);
        case sxInterpolationElastic:
            return InterpolateElastic(t, b, c, d, 0, 0, AnimationType);
        case sxInterpolationBack:
            return InterpolateBack(t, b, c, d, 0, AnimationType);
        case sxInterpolationBounce:
            return InterpolateBounce(t, b, c, d, AnimationType);
    }
    return InterpolateLinear(t, b, c, d, AnimationType);
}
