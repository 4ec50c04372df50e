// TsxRadioButton: a two-state captioned control whose group is the radio
// buttons with the same GroupName (compared exactly) under the same parent.
// Checking one unchecks the others of its group; the only checked button of
// a group, and a button alone in its group, cannot be unchecked.
#pragma once

#include "controls/sx_controls_checkable.h"

class TsxRadioButton : public TsxTextControl {
    SX_CLASS(TsxRadioButton, TsxTextControl)
public:
    explicit TsxRadioButton(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    bool IsChecked() const { return FIsChecked; }
    // Checking unchecks the group first (each member's OnChange fires as it
    // is unchecked), then starts the "IsChecked" animations and fires OnChange.
    void SetIsChecked(bool Value);
    bool IsPressed() const { return FPress.IsPressed(); }
    // Stored forms hold IsPressed; reading it back changes nothing.
    void IgnorePressed(bool) {}
    const std::string& GroupName() const { return FGroupName; }
    void SetGroupName(const std::string& Value) { FGroupName = Value; }

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) override;

    Variant GetData() override { return Variant(FIsChecked); }
    // A handler becomes OnChange; any other value is taken as a Boolean.
    void SetData(const Variant& Value) override;

    TNotifyEvent OnChange;

protected:
    ~TsxRadioButton() override = default;
    // Shows the current state in a new style.
    void ApplyStyle() override;

private:
    bool FIsChecked = false;
    std::string FGroupName;
    TsxCheckPress FPress;
};

class TsxHudRadioButton : public TsxRadioButton {
    SX_CLASS(TsxHudRadioButton, TsxRadioButton)
public:
    using TsxRadioButton::TsxRadioButton;

protected:
    ~TsxHudRadioButton() override = default;
};
