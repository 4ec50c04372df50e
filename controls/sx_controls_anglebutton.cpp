/*
 * Implements the dial's value handling and pointer tracking. A left press records the value at
 * that moment and starts a drag. Each move with the left button held turns the pointer's angle
 * from the centre into a new value through SetValue, and the release ends the drag. SetValue snaps
 * and stores the value, turns the tick, refreshes the texts and fires OnChange at once, except
 * during a drag with Tracking off. In that case MouseUp fires it a single time if the value
 * differs from the one at the press. The style parts are looked up by name on every update, so a
 * style without them leaves the control to repaint or to skip the text.
 */
#include "controls/sx_controls_anglebutton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/rtl/sysutils.h"
#include "platform/rtl/update_field.h"
#include "platform/rtl/utf.h"
#include "scene/sx_objects_text.h"
#include "scene/sx_scene_variant_refs.h"

TsxAngleButton::TsxAngleButton(TComponent* AOwner) : TsxControl(AOwner) {
    SetWidth(30);
    SetHeight(30);
    SetAutoCapture(true);
}

void TsxAngleButton::DeclareProperties(TPropertyList& p) {
    using T = TsxAngleButton;
    p.Component("BindingSource", &T::BindingSource, &T::SetBindingSource);
    p.Float("Frequency", &T::Frequency, &T::SetFrequency).NoDefault();
    p.Bool("Tracking", &T::Tracking, &T::SetTracking).Default(true);
    p.Bool("ShowValue", &T::ShowValue, &T::SetShowValue).Default(false);
    p.Float("Value", &T::Value, &T::SetValue).NoDefault();
    p.Event("OnChange", &T::OnChange);
}

void TsxAngleButton::SetValue(float V) {
    // NaN is refused, so it never becomes the value.
    if (std::isnan(V)) return;
    // Zero Frequency skips snapping. With Frequency 15, the value 37 gives 37 / 15 ≈ 2.47, which
    // rounds to 2, so the value becomes 30.
    if (FFrequency != 0) V = static_cast<float>(Round(V / FFrequency)) * FFrequency;
    // A value that is unchanged after snapping turns nothing, updates no text and fires no
    // OnChange.
    if (!UpdateField(FValue, V)) return;
    // The control is checked after each step that reaches into its style parts, before its members
    // are touched again.
    TWeakRef<TsxAngleButton> alive(this);
    TurnTick();
    if (!alive) return;
    UpdateTexts();
    // During a drag with Tracking off, OnChange is held back and MouseUp fires it once.
    if (alive && OnChange && (!FPressing || FTracking)) OnChange(this);
}

void TsxAngleButton::SetFrequency(float V) {
    if (!std::isnan(V)) FFrequency = V;
}

void TsxAngleButton::SetShowValue(bool V) {
    if (!UpdateField(FShowValue, V)) return;
    UpdateTexts();
    Repaint();
}

void TsxAngleButton::SetData(const Variant& Value) {
    if (sxVariantIsEvent(Value))
        OnChange = sxVariantToEventOf<void(TObject*)>(Value);
    else
        SetValue(static_cast<float>(Value.AsFloat()));
}

// A value of 44.6 rounds to 45 and gives "45°".
std::u16string TsxAngleButton::ValueText() const { return UTF8ToUTF16(IntToStr(Round(FValue))) + u"\u00B0"; }

float TsxAngleButton::AngleAt(float X, float Y) const {
    const double dx = X - Width() / 2;
    const double dy = Y - Height() / 2;
    const double length = std::hypot(dx, dy);
    // The cosine against (1, 0), kept within [-1, 1] where rounding would
    // carry it past and leave arccos without a value.
    const double cosine = length == 0 ? 0 : std::clamp(dx / length, -1.0, 1.0);
    // On a 30 x 30 dial, the point (15, 5) gives dx 0 and dy -10, a cosine of 0 and 90 degrees,
    // kept positive because dy < 0. The point (5, 15) gives a cosine of -1 and 180 degrees,
    // negated to -180 because dy is not below 0.
    const double degrees = std::acos(cosine) * 180 / std::numbers::pi;
    // Y grows downwards: a pointer above the centre is a positive angle.
    return static_cast<float>(dy < 0 ? degrees : -degrees);
}

void TsxAngleButton::TurnTick() {
    TsxObject* part = FindResource("tick");
    // Without a visual "tick" part, the control repaints instead.
    if (TsxVisualObject* tick = part ? part->AsVisual() : nullptr)
        tick->SetRotateAngle(-FValue);
    else
        Repaint();
}

void TsxAngleButton::UpdateTexts() {
    const std::u16string text = ValueText();
    // When ShowValue is off, the part stays in the style but is hidden and transparent. It still
    // gets the current text, so it is right the moment it is shown.
    if (auto* part = dynamic_cast<TsxText*>(FindResource("text"))) {
        part->SetVisible(FShowValue);
        part->SetText(text);
        part->SetOpacity(FShowValue ? 1 : 0);
    }
    // Without tracking nobody hears the value until the release: the drag
    // shows it instead.
    if (auto* part = dynamic_cast<TsxText*>(FindResource("tracktext"))) {
        const bool shown = FPressing && !FTracking;
        part->SetVisible(shown);
        part->SetText(text);
        part->SetOpacity(shown ? 1 : 0);
    }
}

void TsxAngleButton::ApplyStyle() {
    // The base runs first, so the new style's parts exist before they are looked up.
    TsxControl::ApplyStyle();
    TurnTick();
    UpdateTexts();
}

void TsxAngleButton::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxAngleButton> alive(this);
    TsxControl::MouseDown(Button, Shift, X, Y);
    // The base handler may free the control. Presses with other buttons start no drag.
    if (!alive || Button != mbLeft) return;
    FPressing = true;
    FLastPos = {X, Y};
    // The value at the press, compared at the release to decide whether the held-back OnChange
    // fires.
    FPressValue = FValue;
    UpdateTexts();
}

void TsxAngleButton::MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) {
    TWeakRef<TsxAngleButton> alive(this);
    TsxControl::MouseMove(Shift, X, Y, Dx, Dy);
    // Moves without the left button, or without a press that started on this control, change
    // nothing.
    if (!alive || !Shift.Contains(ssLeft) || !FPressing) return;
    SetValue(AngleAt(X, Y));
    if (!alive) return;
    FLastPos = {X, Y};
    UpdateTexts();
}

void TsxAngleButton::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxAngleButton> alive(this);
    TsxControl::MouseUp(Button, Shift, X, Y);
    // A release with no press from this control ends nothing.
    if (!alive || !FPressing) return;
    FPressing = false;
    UpdateTexts();
    // This also fires with Tracking on, so a tracked drag that changed the value ends with one
    // extra OnChange.
    if (FValue != FPressValue && OnChange) OnChange(this);
}
