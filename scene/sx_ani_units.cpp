/*
 * Registers the animation classes under Animations and the key classes with the class registry,
 * and installs the factory the object tree uses to make float animations; FinalizeSxAni removes
 * that factory again.
 */
#include "scene/sx_ani_units.h"

#include "scene/isx_animation.h"
#include "scene/sx_ani_bitmap.h"
#include "scene/sx_ani_color.h"
#include "scene/sx_ani_float.h"
#include "scene/sx_ani_keys.h"
#include "scene/sx_ani_path.h"
#include "scene/sx_scene_registry.h"

namespace {
// Target is both owner and parent of the new animation.
TsxObject* NewFloatAnimation(TsxObject* Target, const TsxFloatAnimationRequest& Request) {
    auto* animation = new TsxFloatAnimation(Target);
    animation->SetParent(Target);
    animation->SetAnimationType(Request.AnimationType);
    animation->SetInterpolation(Request.Interpolation);
    animation->SetDuration(Request.Duration);
    animation->SetPropertyName(Request.PropertyName);
    // The run starts from the property's present value, so only the stop value comes from the
    // request.
    animation->SetStartFromCurrent(true);
    animation->SetStopValue(Request.NewValue);
    // Otherwise OnFinish stays unset.
    if (Request.FreeOnFinish) animation->OnFinish = Method<&TsxAnimation::FreeOnFinish>(animation);
    return animation;
}
}  // namespace

void InitializeSxAni() {
    sxRegisterObjects("Animations", {TsxColorAnimation::StaticClass(), TsxGradientAnimation::StaticClass(),
                                     TsxFloatAnimation::StaticClass(), TsxRectAnimation::StaticClass(),
                                     TsxBitmapAnimation::StaticClass(), TsxColorKeyAnimation::StaticClass(),
                                     TsxFloatKeyAnimation::StaticClass(), TsxPathAnimation::StaticClass(),
                                     TsxPathSwitcher::StaticClass()});
    // The key classes go to the plain class registry, not to the Animations list.
    for (TClass c : {TsxKeys::StaticClass(), TsxColorKey::StaticClass(), TsxFloatKey::StaticClass()}) RegisterClass(c);
    sxSetFloatAnimationFactory(&NewFloatAnimation);
}

// After this the object tree has no factory to make float animations with.
void FinalizeSxAni() { sxSetFloatAnimationFactory(nullptr); }
