// The easing family and direction that animations select their easing
// function by.
#pragma once

#include "platform/rtl/typinfo.h"

SX_ENUM(TsxInterpolationType, sxInterpolationLinear, sxInterpolationQuadratic, sxInterpolationCubic,
        sxInterpolationQuartic, sxInterpolationQuintic, sxInterpolationSinusoidal, sxInterpolationExponential,
        sxInterpolationCircular, sxInterpolationElastic, sxInterpolationBack, sxInterpolationBounce)

SX_ENUM(TsxAnimationType, sxAnimationIn, sxAnimationOut, sxAnimationInOut)
