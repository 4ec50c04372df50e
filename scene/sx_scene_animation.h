// TsxAnimation: the base of every animation. An animation is a child of the
// object whose property it drives and owns the timing of its runs: duration,
// delay, direction, looping with or without reversal, easing, starting on
// trigger texts such as "IsMouseOver=true", stopping and jumping to the end.
// What a frame does to the object is ProcessAnimation, which the property
// animations fill in.
//
// Inside a scene a started animation joins the clock (AniThread) and runs over
// time; outside a scene, at design time or with a duration below 1 ms it
// jumps to its final frame at once.
#pragma once

#include <string>

#include "platform/rtl/events.h"
#include "platform/rtl/typinfo.h"
#include "scene/isx_animation.h"
#include "scene/sx_scene_object.h"
#include "scene/sx_utils_easing_types.h"

class TsxAnimation : public TsxObject, public IsxAnimation {
    SX_CLASS(TsxAnimation, TsxObject)
public:
    explicit TsxAnimation(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    // Starts the animation when it is Enabled, unless at design time.
    void Loaded() override;

    // Writes the frame for NormalizedTime; called after CurrentTime was set.
    virtual void ProcessAnimation() {}
    // Restarts a running animation; an animation whose visual parent is
    // hidden does not start.
    void Start() override;
    // Ends the run with the end value of the current direction and OnFinish.
    void Stop() override;
    // Ends the run where it is, with OnFinish.
    virtual void StopAtCurrent();
    // Starts when every condition of the trigger text that names a published
    // Boolean property of Instance holds, and at least one does; Trigger, the
    // state's name, must occur in the text.
    void StartTrigger(TsxObject* Instance, const std::string& Trigger) override;

    // One step of the clock: counts the delay down or moves CurrentTime by
    // DeltaTime and shows a frame. A hidden visual parent stops the run.
    void ProcessTick(double Time, float DeltaTime);
    // The eased progress of the run: 0 while delaying or for a duration that
    // is not positive; not clamped (elastic and back easing overshoot).
    float NormalizedTime() const;

    bool Running() const override { return FRunning; }
    std::string Trigger() const override { return FTrigger; }
    void SetTrigger(const std::string& Value) { FTrigger = Value; }

    float Duration() const { return FDuration; }
    void SetDuration(float Value) { FDuration = Value; }
    float Delay() const { return FDelay; }
    void SetDelay(float Value) { FDelay = Value; }
    float DelayTime() const { return FDelayTime; }
    float CurrentTime() const { return FCurrentTime; }
    bool Inverse() const { return FInverse; }
    void SetInverse(bool Value) { FInverse = Value; }
    bool Loop() const { return FLoop; }
    void SetLoop(bool Value) { FLoop = Value; }
    bool AutoReverse() const { return FAutoReverse; }
    void SetAutoReverse(bool Value) { FAutoReverse = Value; }
    bool HideOnFinish() const { return FHideOnFinish; }
    void SetHideOnFinish(bool Value) { FHideOnFinish = Value; }
    TsxInterpolationType Interpolation() const { return FInterpolation; }
    void SetInterpolation(TsxInterpolationType Value) { FInterpolation = Value; }
    TsxAnimationType AnimationType() const { return FAnimationType; }
    void SetAnimationType(TsxAnimationType Value) { FAnimationType = Value; }
    bool Enabled() const { return FEnabled; }
    // Starts or stops the animation, except while loading and at design time.
    void SetEnabled(bool Value);

    // A handler for OnFinish that frees the animation once the clock's tick
    // is over (outside a scene its maker frees it).
    void FreeOnFinish(TObject* Sender);

    TNotifyEvent OnFinish;

protected:
    ~TsxAnimation() override;

private:
    bool DesignTime();
    bool VisualParentHidden();
    // The final frame at once, without the clock.
    void JumpToEnd();
    void EndRun(bool ShowEndFrame);
    void Finished();

    float FDuration = 0.2f;
    float FDelay = 0;
    float FDelayTime = 0;
    float FCurrentTime = 0;
    bool FInverse = false;
    std::string FTrigger;
    bool FLoop = false;
    bool FRunning = false;
    bool FHideOnFinish = false;
    TsxInterpolationType FInterpolation = sxInterpolationLinear;
    TsxAnimationType FAnimationType = sxAnimationIn;
    bool FEnabled = false;
    bool FAutoReverse = false;
};
