// TsxScrollBox: scrolling by the wheel, by dragging the content and by the
// flick that runs on after a drag.
#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_scrollbox.h"
#include "scene/sx_ani_float.h"

namespace {
// A wheel notch, as the platform reports it.
constexpr float WheelNotch = 120;
// Steps (SmallChange) a notch scrolls.
constexpr float StepsPerNotch = 3;
// A flick runs on this many times the last drag step.
constexpr float FlickFactor = 7;
// The duration given to every scroll animation, for the wheel and for flicks alike.
constexpr float ScrollDuration = 0.7f;
}  // namespace

TsxFloatAnimation* TsxScrollBox::ScrollAnimation(TsxLink<TsxFloatAnimation>& Animation, TsxScrollBar& Bar) {
    TsxFloatAnimation* animation = Animation.Get();
    if (!animation) {
        // A child of the bar: it drives the bar's Value, and through it the
        // content, and goes with the bar's style.
        animation = new TsxFloatAnimation(&Bar);
        animation->SetParent(&Bar);
        animation->SetStored(false);
        animation->SetPropertyName("Value");
        // Starting from the current value lets a new target take over from wherever an earlier
        // scroll stopped.
        animation->SetStartFromCurrent(true);
        animation->SetDuration(ScrollDuration);
        animation->SetAnimationType(sxAnimationOut);
        animation->SetInterpolation(sxInterpolationQuadratic);
        Animation.Set(animation);
    }
    // A running animation halts where it is before the caller retargets it, so the scroll does not
    // jump.
    if (animation->Running()) animation->StopAtCurrent();
    return Animation.Get();
}

void TsxScrollBox::ScrollTo(TsxLink<TsxFloatAnimation>& Animation, TsxScrollBar& Bar, float Target) {
    // Without Animated, the bar jumps to Target at once, running its OnChange, which moves the
    // content.
    if (!FAnimated) {
        Bar.SetValue(Target);
        return;
    }
    if (TsxFloatAnimation* animation = ScrollAnimation(Animation, Bar)) {
        animation->SetStopValue(Target);
        animation->Start();
    }
}

void TsxScrollBox::StopScrollAnimations() {
    for (TsxFloatAnimation* animation : {FVScrollAnimation.Get(), FHScrollAnimation.Get()})
        if (animation && animation->Running()) animation->StopAtCurrent();
}

void TsxScrollBox::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxScrollBox> alive(this);
    TsxControl::MouseDown(Button, Shift, X, Y);
    // Only a left press with MouseTracking starts a drag; the base handler may free the box, which
    // the weak reference detects.
    if (!alive || !FMouseTracking || Button != mbLeft) return;
    FLastDelta = {0, 0};
    FLastPoint = {X, Y};
    FDragging = true;
    // A flick still running yields to the hand that grabs the content.
    StopScrollAnimations();
}

void TsxScrollBox::MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) {
    TWeakRef<TsxScrollBox> alive(this);
    TsxControl::MouseMove(Shift, X, Y, Dx, Dy);
    if (!alive || !FDragging) return;
    // The bar moves against the pointer so the content follows it: dragging down by 10 lowers the
    // value by 10.
    if (TsxScrollBar* bar = FVScrollBar.Get(); bar && bar->Visible()) {
        FLastDelta.Y = Y - FLastPoint.Y;
        bar->SetValue(bar->Value() - FLastDelta.Y);
    }
    // SetValue runs the bar's change handler, which may free the box.
    if (!alive) return;
    if (TsxScrollBar* bar = FHScrollBar.Get(); bar && bar->Visible()) {
        FLastDelta.X = X - FLastPoint.X;
        bar->SetValue(bar->Value() - FLastDelta.X);
    }
    if (alive) FLastPoint = {X, Y};
}

void TsxScrollBox::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxScrollBox> alive(this);
    TsxControl::MouseUp(Button, Shift, X, Y);
    if (!alive || !FDragging) return;
    FDragging = false;
    // A release without movement, or with Animated off, ends the drag without a flick.
    if (!FAnimated || (FLastDelta.X == 0 && FLastDelta.Y == 0)) return;
    // Example: a last step of -10 on Y sends the value 70 further on.
    if (TsxScrollBar* bar = FVScrollBar.Get(); bar && bar->Visible())
        ScrollTo(FVScrollAnimation, *bar, bar->Value() - FlickFactor * FLastDelta.Y);
    if (!alive) return;
    if (TsxScrollBar* bar = FHScrollBar.Get(); bar && bar->Visible())
        ScrollTo(FHScrollAnimation, *bar, bar->Value() - FlickFactor * FLastDelta.X);
}

void TsxScrollBox::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
    TWeakRef<TsxScrollBox> alive(this);
    TsxControl::MouseWheel(Shift, WheelDelta, Handled);
    if (!alive || Handled || FDisableMouseWheel) return;
    // Example: WheelDelta -120 is -1 notch; with SmallChange 60 the target is the current value
    // plus 180.
    const float notches = static_cast<float>(WheelDelta) / WheelNotch;
    TsxScrollBar* bar = FVScrollBar.Get();
    TsxLink<TsxFloatAnimation>* animation = &FVScrollAnimation;
    // The vertical bar takes the wheel while it is visible; otherwise the horizontal one does.
    if (!bar || !bar->Visible()) {
        bar = FHScrollBar.Get();
        animation = &FHScrollAnimation;
    }
    if (!bar || !bar->Visible()) return;
    ScrollTo(*animation, *bar, bar->Value() - notches * StepsPerNotch * bar->SmallChange());
    // Marked handled only when a bar scrolled, so a wheel the box did not use stays unhandled.
    Handled = true;
}
