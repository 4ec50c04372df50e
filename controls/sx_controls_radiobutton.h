// TsxRadioButton: a two-state captioned control (sx_controls_checkable.h)
// whose group is the radio buttons with the same GroupName (compared
// exactly) under the same parent. Checking one unchecks the others of its
// group; the only checked button of a group, and a button alone in its
// group, cannot be unchecked.
#pragma once

#include "controls/sx_controls_checkable.h"

class TsxRadioButton : public TsxTwoStateControl<TsxTextControl> {
    SX_CLASS(TsxRadioButton, TsxTwoStateControl<TsxTextControl>)
public:
    using TsxTwoStateControl<TsxTextControl>::TsxTwoStateControl;
    static void DeclareProperties(TPropertyList& p);

    // Checking unchecks the group first (each member's OnChange fires as it
    // is unchecked), then starts the "IsChecked" animations and fires OnChange.
    void SetIsChecked(bool Value) override;
    const std::string& GroupName() const { return FGroupName; }
    void SetGroupName(const std::string& Value) { FGroupName = Value; }

protected:
    ~TsxRadioButton() override = default;

private:
    std::string FGroupName;
};

class TsxHudRadioButton : public TsxRadioButton {
    SX_CLASS(TsxHudRadioButton, TsxRadioButton)
public:
    using TsxRadioButton::TsxRadioButton;

protected:
    ~TsxHudRadioButton() override = default;
};
