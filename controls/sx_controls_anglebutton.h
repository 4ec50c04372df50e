// TsxAngleButton: a dial whose Value is the direction, in degrees, from its
// centre to the pointer: counter-clockwise on screen from the positive X
// axis, in -180 .. 180 when set by the pointer. The style turns its part
// "tick" to the angle and shows the value in the parts "text" (with
// ShowValue) and "tracktext" (while a drag without Tracking runs, when
// OnChange waits for the release).
#pragma once

#include <string>

#include "scene/sx_scene_control.h"

class TsxAngleButton : public TsxControl {
    SX_CLASS(TsxAngleButton, TsxControl)
public:
    // 30 x 30, tracking, capturing the pointer while pressed.
    explicit TsxAngleButton(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    float Value() const { return FValue; }
    // Snapped to Frequency (halves to even); a change turns the tick, shows
    // the text and fires OnChange, during a drag only with Tracking on.
    // NaN is refused, here and by SetFrequency.
    void SetValue(float V);
    float Frequency() const { return FFrequency; }
    void SetFrequency(float V);
    bool Tracking() const { return FTracking; }
    void SetTracking(bool V) { FTracking = V; }
    bool ShowValue() const { return FShowValue; }
    void SetShowValue(bool V);

    // The value as text: whole degrees and the degree sign ("45°").
    std::u16string ValueText() const;
    // The angle of the point (local coordinates) seen from the centre; the
    // centre itself gives -90.
    float AngleAt(float X, float Y) const;

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) override;
    // Fires OnChange once more when the drag changed the value.
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;

    Variant GetData() override { return Variant(FValue); }
    // A handler becomes OnChange; any other value goes to SetValue.
    void SetData(const Variant& Value) override;

    TNotifyEvent OnChange;

protected:
    ~TsxAngleButton() override = default;
    // Turns the tick and shows the texts in the new style.
    void ApplyStyle() override;

private:
    void TurnTick();
    void UpdateTexts();

    float FValue = 0;
    float FFrequency = 0;
    bool FTracking = true;
    bool FShowValue = false;
    bool FPressing = false;
    float FPressValue = 0;
    TsxPoint FLastPos{};
};

class TsxHudAngleButton : public TsxAngleButton {
    SX_CLASS(TsxHudAngleButton, TsxAngleButton)
public:
    using TsxAngleButton::TsxAngleButton;

protected:
    ~TsxHudAngleButton() override = default;
};
