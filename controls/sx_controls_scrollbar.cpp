/*
 * Holds a value within Min and Max - ViewportSize and mirrors it into the track and step-button
 * parts of its style. Each range setter clamps its own field, pulls Value back into range through
 * SetValue, and ends in Realign. SetValue passes the value to the bindings, fires OnChange and
 * realigns. Realign binds the tracks and buttons afresh each time, and a moved track comes back
 * through TrackChanged into SetValue. A weak reference is checked after calls that run outside
 * code, since those may destroy the bar.
 */
#include "controls/sx_controls_scrollbar.h"

#include <cmath>

#include "controls/sx_controls_button.h"
#include "controls/sx_controls_track.h"
#include "scene/sx_scene_variant_refs.h"

TsxScrollBar::TsxScrollBar(TComponent* AOwner) : TsxControl(AOwner) {
    SetWidth(150);
    SetHeight(18);
}

void TsxScrollBar::DeclareProperties(TPropertyList& p) {
    using T = TsxScrollBar;
    p.Component("BindingSource", &T::BindingSource, &T::SetBindingSource);
    p.Float("Min", &T::Min, &T::SetMin).NoDefault();
    p.Float("Max", &T::Max, &T::SetMax).NoDefault();
    p.Enum("Orientation", &T::Orientation, &T::SetOrientation).NoDefault();
    p.Float("Value", &T::Value, &T::SetValue).NoDefault();
    p.Float("ViewportSize", &T::ViewportSize, &T::SetViewportSize).NoDefault();
    p.Float("SmallChange", &T::SmallChange, &T::SetSmallChange).NoDefault();
    p.Event("OnChange", &T::OnChange);
}

void TsxScrollBar::SetValue(float V) {
    // Compared before the clamps: a step past the end still reports.
    if (V == FValue || std::isnan(V)) return;
    FValue = V;
    // Max - ViewportSize is applied before Min, so Min wins when they conflict. Example: Min 0,
    // Max 100, ViewportSize 100, V 30: 30 exceeds 0 and becomes 0, which stays.
    if (FValue > FMax - FViewportSize) FValue = FMax - FViewportSize;
    if (FValue < FMin) FValue = FMin;
    // The bindings and OnChange may destroy the bar, and alive stops the remaining steps once it
    // is gone.
    TWeakRef<TsxScrollBar> alive(this);
    ToBindingObjects();
    if (alive && OnChange) OnChange(this);
    if (alive) Realign();
}

void TsxScrollBar::SetMax(float V) {
    if (V == FMax || std::isnan(V)) return;
    FMax = V;
    // Example: Min 10 and V 5 give Max 10.001, so the range is never empty.
    if (FMax < FMin) FMax = FMin + 0.001f;
    TWeakRef<TsxScrollBar> alive(this);
    // Value is pulled in while ViewportSize is still the old one, and the viewport is cut
    // afterwards. Example: Min 0, Max 100, ViewportSize 50, Value 50, then SetMax(40):
    // SetValue(-10) is clamped to 0, then ViewportSize is cut to 40.
    if (FValue > FMax - FViewportSize) SetValue(FMax - FViewportSize);
    if (!alive) return;
    if (FViewportSize > FMax - FMin) FViewportSize = FMax - FMin;
    Realign();
}

void TsxScrollBar::SetMin(float V) {
    if (V == FMin || std::isnan(V)) return;
    FMin = V;
    TWeakRef<TsxScrollBar> alive(this);
    // Raising Min above Value moves Value up through SetValue, which also fires OnChange.
    if (FValue < FMin) SetValue(FMin);
    if (alive) Realign();
}

void TsxScrollBar::SetViewportSize(float V) {
    if (V == FViewportSize || std::isnan(V)) return;
    FViewportSize = V;
    if (FViewportSize > FMax - FMin) FViewportSize = FMax - FMin;
    TWeakRef<TsxScrollBar> alive(this);
    if (FValue > FMax - FViewportSize) SetValue(FMax - FViewportSize);
    if (alive) Realign();
}

void TsxScrollBar::SetOrientation(TsxOrientation V) {
    if (V == FOrientation) return;
    FOrientation = V;
    IsxScene* scene = Scene();
    // This happens only in the designer and not while loading, so a streamed Width and Height are
    // kept as stored.
    if (scene && scene->GetDesignTime() && !InState(csLoading)) SetBounds(Position()->X(), Position()->Y(), Height(), Width());
    Realign();
}

void TsxScrollBar::SetKeepThumbGrabbable(bool V) {
    if (V == FKeepThumbGrabbable) return;
    FKeepThumbGrabbable = V;
    Realign();
}

void TsxScrollBar::SetData(const Variant& Value) {
    // An event-valued Variant sets the handler instead of the value.
    if (sxVariantIsEvent(Value))
        OnChange = sxVariantToEventOf<void(TObject*)>(Value);
    else
        SetValue(static_cast<float>(Value.AsFloat()));
}

// Parts ---------------------------------------------------------------------------------

void TsxScrollBar::ApplyStyle() {
    TsxControl::ApplyStyle();
    Realign();
}

void TsxScrollBar::Realign() {
    // While loading or destroying, nothing is bound.
    if (FRealigning || InState(csLoading) || InState(csDestroying)) return;
    FRealigning = true;
    // The guard clears the flag on each return from this method.
    struct TGuard {
        bool& Flag;
        ~TGuard() { Flag = false; }
    } guard{FRealigning};
    TWeakRef<TsxScrollBar> alive(this);
    // Both tracks are bound, and the one off the current axis is hidden.
    BindTrack("htrack", sxHorizontal);
    if (alive) BindTrack("vtrack", sxVertical);
    if (!alive) return;
    BindStepButton("leftbutton", sxHorizontal, Method<&TsxScrollBar::StepBack>(this));
    BindStepButton("topbutton", sxVertical, Method<&TsxScrollBar::StepBack>(this));
    BindStepButton("rightbutton", sxHorizontal, Method<&TsxScrollBar::StepForward>(this));
    BindStepButton("bottombutton", sxVertical, Method<&TsxScrollBar::StepForward>(this));
    TsxControl::Realign();
}

void TsxScrollBar::BindTrack(const char* Name, TsxOrientation Axis) {
    auto* track = dynamic_cast<TsxCustomTrack*>(FindResource(Name));
    if (!track) return;
    track->TakeRange(Axis, FMin, FMax, FValue);
    TWeakRef<TsxCustomTrack> alive(track);
    track->SetViewportSize(FViewportSize);
    if (!alive) return;
    // The shortest thumb is the bar's thickness: Height when horizontal, Width when vertical. A
    // 150 x 18 horizontal bar gives 18, and 0 lets the thumb shrink freely.
    track->SetMinThumbLength(FKeepThumbGrabbable ? (FOrientation == sxVertical ? Width() : Height()) : 0);
    const bool visible = FOrientation == Axis;
    track->SetVisible(visible);
    // The handler is set again on each pass, so the track of a newly applied style is tied to this
    // bar too.
    track->OnChange = Method<&TsxScrollBar::TrackChanged>(this);
    track->SetCanFocused(false);
    // Only the visible track is laid out.
    if (visible) track->Realign();
}

void TsxScrollBar::BindStepButton(const char* Name, TsxOrientation Axis, TNotifyEvent Step) {
    auto* button = dynamic_cast<TsxCustomButton*>(FindResource(Name));
    if (!button) return;
    button->SetVisible(FOrientation == Axis);
    button->OnClick = Step;
    button->SetCanFocused(false);
}

void TsxScrollBar::TrackChanged(TObject* Sender) {
    // SetValue returns at once when the value already matches, which ends the round trip between
    // track and bar.
    if (auto* track = dynamic_cast<TsxCustomTrack*>(Sender)) SetValue(track->Value());
}

// Only the height differs from the base bar: 8 instead of 18.
TsxSmallScrollBar::TsxSmallScrollBar(TComponent* AOwner) : TsxScrollBar(AOwner) { SetHeight(8); }
