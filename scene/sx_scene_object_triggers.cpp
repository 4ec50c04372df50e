// TsxObject: starting, stopping and waiting for animations, and passing
// triggers down to the animations and effects of a style.
#include <thread>

#include "platform/rtl/utf.h"
#include "platform/ui/application.h"
#include "scene/isx_animation.h"
#include "scene/isx_effect.h"
#include "scene/sx_scene_object.h"

namespace {
TsxFloatAnimationFactory FloatAnimationFactory = nullptr;

IsxAnimation* AsAnimation(TsxObject* Obj) { return dynamic_cast<IsxAnimation*>(Obj); }

// Runs the application's messages while the animation runs. Anything may
// happen meanwhile, the animation and its owners being freed included.
void WaitWhileRunning(const TWeakRef<TsxObject>& Animation) {
    while (TsxObject* obj = Animation.Get()) {
        IsxAnimation* animation = AsAnimation(obj);
        if (!animation || !animation->Running() || !Application()) return;
        Application()->ProcessMessages();
        std::this_thread::yield();
    }
}

// Direct animation children whose component name is Name (ASCII case ignored).
template <class TAction>
void ForEachAnimationNamed(TsxObject& Parent, const std::u16string& Name, TAction Action) {
    std::string name = UTF16ToUTF8(Name);
    for (TsxObject* child : Parent.ChildObjects()) {
        IsxAnimation* animation = AsAnimation(child);
        if (animation && SameText(child->Name(), name)) Action(*animation);
    }
}

// A float animation from the installed factory, nullptr without one.
TsxObject* MakeFloatAnimation(TsxObject* Target, const TsxFloatAnimationRequest& Request) {
    if (!FloatAnimationFactory) return nullptr;
    TsxObject* animation = FloatAnimationFactory(Target, Request);
    if (animation && !AsAnimation(animation)) FreeAndNil(animation);
    return animation;
}
}  // namespace

void sxSetFloatAnimationFactory(TsxFloatAnimationFactory Factory) { FloatAnimationFactory = Factory; }

TsxFloatAnimationFactory sxFloatAnimationFactory() { return FloatAnimationFactory; }

void TsxObject::AnimateFloat(const std::string& PropertyName, float NewValue, float Duration,
                             TsxAnimationType AnimationType, TsxInterpolationType Interpolation) {
    TsxObject* animation =
        MakeFloatAnimation(this, {PropertyName, NewValue, Duration, AnimationType, Interpolation, true});
    if (!animation) return;
    IsxAnimation* run = AsAnimation(animation);
    run->Start();
    // A run that ended inside Start (outside a scene, at design time) is
    // the caller's to free.
    if (!run->Running()) FreeObject(animation);
}

void TsxObject::AnimateFloatWait(const std::string& PropertyName, float NewValue, float Duration,
                                 TsxAnimationType AnimationType, TsxInterpolationType Interpolation) {
    TsxObject* animation =
        MakeFloatAnimation(this, {PropertyName, NewValue, Duration, AnimationType, Interpolation, false});
    if (!animation) return;
    // This object owns the animation: either may be gone after the wait.
    TWeakRef<TsxObject> alive(animation);
    AsAnimation(animation)->Start();
    WaitWhileRunning(alive);
    FreeObject(alive.Get());
}

void TsxObject::StartAnimation(const std::u16string& Name) {
    ForEachAnimationNamed(*this, Name, [](IsxAnimation& Animation) { Animation.Start(); });
}

void TsxObject::StopAnimation(const std::u16string& Name) {
    ForEachAnimationNamed(*this, Name, [](IsxAnimation& Animation) { Animation.Stop(); });
}

void TsxObject::StartTriggerAnimation(TsxObject* Instance, const std::string& Trigger) {
    StopTriggerAnimation(Instance);
    for (TsxObject* child : ChildObjects()) {
        if (IsxAnimation* animation = AsAnimation(child))
            animation->StartTrigger(Instance, Trigger);
        else if (child->ForwardsTriggers())
            child->StartTriggerAnimation(Instance, Trigger);
    }
}

void TsxObject::StartTriggerAnimationWait(TsxObject* Instance, const std::string& Trigger) {
    StopTriggerAnimation(Instance);
    // Each wait runs the application's messages, which may free this object
    // or the instance; the walk ends then.
    TWeakRef<TsxObject> self(this);
    TWeakRef<TsxObject> instance(Instance);
    auto bothAlive = [&] { return self && (instance || !Instance); };
    for (int i = 0; bothAlive() && i < GetChildrenCount(); ++i) {
        TsxObject* child = GetChild(i);
        if (IsxAnimation* animation = AsAnimation(child)) {
            animation->StartTrigger(Instance, Trigger);
            WaitWhileRunning(TWeakRef<TsxObject>(child));
        } else if (child->ForwardsTriggers()) {
            child->StartTriggerAnimationWait(Instance, Trigger);
        }
    }
}

void TsxObject::StopTriggerAnimation(TsxObject* Instance) {
    for (TsxObject* child : ChildObjects()) {
        if (IsxAnimation* animation = AsAnimation(child)) {
            if (!animation->Trigger().empty()) animation->Stop();
        } else if (child->ForwardsTriggers()) {
            child->StopTriggerAnimation(Instance);
        }
    }
}

void TsxObject::ApplyTriggerEffect(TsxObject* Instance, const std::string& Trigger) {
    for (TsxObject* child : ChildObjects()) {
        if (auto* effect = dynamic_cast<IsxEffect*>(child))
            effect->ApplyTrigger(Instance, Trigger);
        else if (child->ForwardsTriggers())
            child->ApplyTriggerEffect(Instance, Trigger);
    }
}
