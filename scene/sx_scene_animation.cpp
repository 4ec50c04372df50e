/*
 * Keeps the timing of a run: Start sets delay and position and joins the clock, and ProcessTick
 * moves CurrentTime by the clock's delta, bounces or wraps when looping, and calls
 * ProcessAnimation so descendants write the frame. A run ends through Stop, StopAtCurrent or
 * reaching an end, which leaves the clock and fires OnFinish. Outside a scene, at design time or
 * for a tiny duration, JumpToEnd writes the final frame at once.
 */
#include "scene/sx_scene_animation.h"

#include <cmath>
#include <optional>

#include "platform/rtl/sysutils.h"
#include "platform/rtl/update_field.h"
#include "scene/sx_scene_ani_thread.h"
#include "scene/sx_scene_trigger_condition.h"
#include "scene/sx_scene_visual.h"
#include "scene/sx_utils_easing.h"
#include "scene/sx_utils_tokens.h"

TsxAnimation::TsxAnimation(TComponent* AOwner) : TsxObject(AOwner) {}

TsxAnimation::~TsxAnimation() {
    // Leaves the clock so that it never walks a freed animation.
    if (TsxAniThread* clock = AniThread()) clock->Remove(this);
}

void TsxAnimation::DeclareProperties(TPropertyList& p) {
    p.Enum("AnimationType", &TsxAnimation::AnimationType, &TsxAnimation::SetAnimationType).Default(sxAnimationIn);
    p.Bool("AutoReverse", &TsxAnimation::AutoReverse, &TsxAnimation::SetAutoReverse).Default(false);
    p.Bool("Enabled", &TsxAnimation::Enabled, &TsxAnimation::SetEnabled).Default(false);
    p.Float("Delay", &TsxAnimation::Delay, &TsxAnimation::SetDelay);
    // With its default stated, a duration of 0 is written too and reads back as 0.
    p.Float("Duration", &TsxAnimation::Duration, &TsxAnimation::SetDuration).Default(0.2f);
    p.Enum("Interpolation", &TsxAnimation::Interpolation, &TsxAnimation::SetInterpolation)
        .Default(sxInterpolationLinear);
    p.Bool("Inverse", &TsxAnimation::Inverse, &TsxAnimation::SetInverse).Default(false);
    p.Bool("HideOnFinish", &TsxAnimation::HideOnFinish, &TsxAnimation::SetHideOnFinish);
    p.Bool("Loop", &TsxAnimation::Loop, &TsxAnimation::SetLoop).Default(false);
    p.String("Trigger", &TsxAnimation::Trigger, &TsxAnimation::SetTrigger);
    p.Event("OnFinish", &TsxAnimation::OnFinish);
}

void TsxAnimation::Loaded() {
    TsxObject::Loaded();
    // SetEnabled only records the value while loading; the start happens here.
    if (!DesignTime() && FEnabled) Start();
}

void TsxAnimation::SetEnabled(bool Value) {
    if (!UpdateField(FEnabled, Value)) return;
    if (DesignTime() || InState(csLoading)) return;
    if (Value)
        Start();
    else
        Stop();
}

bool TsxAnimation::DesignTime() {
    IsxScene* scene = Scene();
    return scene && scene->GetDesignTime();
}

bool TsxAnimation::VisualParentHidden() {
    TsxVisualObject* parent = Parent() ? Parent()->AsVisual() : nullptr;
    return parent && !parent->Visible();
}

float TsxAnimation::NormalizedTime() const {
    // Also keeps a zero or negative duration away from sxInterpolate.
    if (FDuration <= 0 || FDelayTime > 0) return 0;
    return static_cast<float>(sxInterpolate(FInterpolation, FAnimationType, FCurrentTime, 0, 1, FDuration));
}

void TsxAnimation::Start() {
    if (VisualParentHidden()) return;
    // A duration of 0.0005 s jumps straight to its final frame.
    if (std::fabs(FDuration) < 0.001f || !Scene() || DesignTime()) {
        JumpToEnd();
        return;
    }
    FDelayTime = FDelay;
    FRunning = true;
    // An inverse run goes from the end back toward 0.
    FCurrentTime = FInverse ? FDuration : 0;
    // The first frame is written before the first tick.
    ProcessAnimation();
    // Add ignores duplicates, so restarting a running animation only resets its time.
    if (Scene()) sxNeedAniThread()->Add(this);
    // Set directly rather than through SetEnabled, which would start again.
    FEnabled = true;
}

void TsxAnimation::JumpToEnd() {
    // Every easing function gives exactly 1 at t = d = 1. The duration is
    // only borrowed: a later start inside a scene runs normally.
    const float duration = FDuration;
    FDelayTime = 0;
    FCurrentTime = FInverse ? 0 : 1;
    FDuration = 1;
    FRunning = true;
    // A failing frame restores the duration and the running flag before the error goes on.
    try {
        ProcessAnimation();
    } catch (...) {
        FRunning = false;
        FDuration = duration;
        throw;
    }
    FRunning = false;
    FCurrentTime = 0;
    FDuration = duration;
    FEnabled = false;
    Finished();
}

void TsxAnimation::Stop() { EndRun(true); }

void TsxAnimation::StopAtCurrent() { EndRun(false); }

void TsxAnimation::EndRun(bool ShowEndFrame) {
    // Stopping an animation that does not run fires no OnFinish.
    if (!FRunning) return;
    // Leaves the clock before the end frame and OnFinish run.
    if (TsxAniThread* clock = AniThread()) clock->Remove(this);
    if (ShowEndFrame) {
        FCurrentTime = FInverse ? 0 : FDuration;
        ProcessAnimation();
    }
    FRunning = false;
    FEnabled = false;
    Finished();
}

void TsxAnimation::Finished() {
    if (OnFinish) OnFinish(this);
}

void TsxAnimation::FreeOnFinish(TObject*) {
    if (TsxAniThread* clock = AniThread()) clock->FreeLater(this);
}

void TsxAnimation::ProcessTick(double, float DeltaTime) {
    // Nothing is written while the object is being destroyed.
    if (DesignTime() || InState(csDestroying)) return;
    if (VisualParentHidden()) {
        Stop();
        return;
    }
    if (!FRunning) return;
    if (FDelayTime > 0) {
        // Leftover delay is not carried into the run: with a delay of 0.05 and 0.033 ticks, the
        // delay reads 0.017, then -0.016, and the third tick moves CurrentTime.
        FDelayTime -= DeltaTime;
        return;
    }
    FCurrentTime += FInverse ? -DeltaTime : DeltaTime;
    // Time that overshoots an end is dropped, not carried into the next run.
    if (FCurrentTime >= FDuration) {
        FCurrentTime = FDuration;
        if (!FLoop)
            FRunning = false;
        else if (FAutoReverse)
            FInverse = true;
        else
            FCurrentTime = 0;
    } else if (FCurrentTime <= 0) {
        // Mirrors the end case for a run going backwards.
        FCurrentTime = 0;
        if (!FLoop)
            FRunning = false;
        else if (FAutoReverse)
            FInverse = false;
        else
            FCurrentTime = FDuration;
    }
    ProcessAnimation();
    if (FRunning) return;
    FEnabled = false;
    // A run that ends outside a scene stays listed, without running, until
    // it is stopped, started again or freed.
    if (!Scene()) return;
    // Inside a scene a finished run leaves the clock and fires OnFinish.
    if (TsxAniThread* clock = AniThread()) clock->Remove(this);
    Finished();
}

void TsxAnimation::StartTrigger(TsxObject* Instance, const std::string& Trigger) {
    if (FTrigger.empty() || !Instance) return;
    // Case-insensitive substring test: "IsMouseOver" matches "IsMouseOver=true".
    if (LowerCase(FTrigger).find(LowerCase(Trigger)) == std::string::npos) return;
    // Conditions up to the first empty one; each that names a Boolean
    // property of Instance must hold.
    bool named = false;
    std::string conditions = FTrigger;
    for (std::string condition = GetToken(conditions, ";"); !condition.empty();
         condition = GetToken(conditions, ";")) {
        const std::optional<bool> holds = sxTriggerConditionHolds(*Instance, condition);
        // A condition naming no Boolean property of Instance is skipped.
        if (!holds) continue;
        if (!*holds) return;
        named = true;
    }
    // At least one condition has to name a property for the trigger to start the animation.
    if (named) Start();
}
