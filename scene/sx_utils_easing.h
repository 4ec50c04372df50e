// Easing functions: elapsed time t of a run of length d turned into a value
// that moves from b (at t = 0) to b + c (at t = d). Values of t outside
// 0 .. d go through the same formulas; d = 0 gives infinities or NaN.
#pragma once

#include "scene/sx_utils_easing_types.h"

double InterpolateLinear(double t, double b, double c, double d, TsxAnimationType AnimationType);
double InterpolateQuadratic(double t, double b, double c, double d, TsxAnimationType AnimationType);
double InterpolateCubic(double t, double b, double c, double d, TsxAnimationType AnimationType);
double InterpolateQuartic(double t, double b, double c, double d, TsxAnimationType AnimationType);
double InterpolateQuintic(double t, double b, double c, double d, TsxAnimationType AnimationType);
double InterpolateSinusoidal(double t, double b, double c, double d, TsxAnimationType AnimationType);
double InterpolateExponential(double t, double b, double c, double d, TsxAnimationType AnimationType);
double InterpolateCircular(double t, double b, double c, double d, TsxAnimationType AnimationType);
// Amplitude a = 0 takes c, period p = 0 takes 0.3 d (0.45 d in-out).
double InterpolateElastic(double t, double b, double c, double d, double a, double p, TsxAnimationType AnimationType);
// Overshoot s = 0 takes 1.70158.
double InterpolateBack(double t, double b, double c, double d, double s, TsxAnimationType AnimationType);
double InterpolateBounce(double t, double b, double c, double d, TsxAnimationType AnimationType);

// The function of the family Interpolation, with the default amplitude,
// period and overshoot.
double sxInterpolate(TsxInterpolationType Interpolation, TsxAnimationType AnimationType, double t, double b, double c,
                     double d);
