// What the object tree asks of its animation children, and the seam through
// which TsxObject::AnimateFloat makes a float animation.
//
// TsxAnimation implements IsxAnimation; the animation unit installs the float
// animation factory when it initialises. Until one is installed, AnimateFloat
// and AnimateFloatWait do nothing.
#pragma once

#include <string>

#include "scene/sx_utils_easing_types.h"

class TsxObject;

class IsxAnimation {
public:
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // Instance is the object whose state changed, Trigger the state's name.
    virtual void StartTrigger(TsxObject* Instance, const std::string& Trigger) = 0;
    virtual bool Running() const = 0;
    // The trigger text; empty for an animation that is not started by triggers.
    virtual std::string Trigger() const = 0;

protected:
    ~IsxAnimation() = default;
};

struct TsxFloatAnimationRequest {
    std::string PropertyName;
    float NewValue = 0;
    float Duration = 0;
    TsxAnimationType AnimationType = sxAnimationIn;
    TsxInterpolationType Interpolation = sxInterpolationLinear;
    // The animation frees itself once a run has ended on the clock; a run
    // that ends inside Start (an immediate jump) is freed by AnimateFloat.
    bool FreeOnFinish = false;
};

// Makes a float animation owned by Target and added to its children, driving
// the request's property from its current value to NewValue; not started. The
// result must implement IsxAnimation.
using TsxFloatAnimationFactory = TsxObject* (*)(TsxObject* Target, const TsxFloatAnimationRequest& Request);

// nullptr uninstalls.
void sxSetFloatAnimationFactory(TsxFloatAnimationFactory Factory);
TsxFloatAnimationFactory sxFloatAnimationFactory();
