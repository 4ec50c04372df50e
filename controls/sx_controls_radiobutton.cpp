#include "controls/sx_controls_radiobutton.h"

#include <vector>

#include "scene/sx_scene_variant_refs.h"

TsxRadioButton::TsxRadioButton(TComponent* AOwner) : TsxTextControl(AOwner) {
    SetAutoTranslate(true);
    SetAutoCapture(true);
    SetCanFocused(true);
    SetTextAlign(sxTextAlignNear);
    SetWidth(120);
    SetHeight(19);
}

void TsxRadioButton::DeclareProperties(TPropertyList& p) {
    sxDeclareCheckable<TsxRadioButton>(p);
    p.String("GroupName", &TsxRadioButton::GroupName, &TsxRadioButton::SetGroupName).NoDefault();
}

void TsxRadioButton::SetIsChecked(bool Value) {
    if (Value == FIsChecked) return;
    // Stored at once, so that the members see it while they uncheck.
    if (Value) FIsChecked = true;

    std::vector<TWeakRef<TsxRadioButton>> group;
    int checked = 0;
    if (TsxObject* parent = Parent()) {
        for (TsxObject* child : parent->ChildObjects()) {
            auto* member = dynamic_cast<TsxRadioButton*>(child);
            if (!member || member == this || member->FGroupName != FGroupName) continue;
            group.emplace_back(member);
            if (member->FIsChecked) ++checked;
        }
    }
    TWeakRef<TsxRadioButton> alive(this);
    if (Value)
        for (const TWeakRef<TsxRadioButton>& member : group)
            if (member) member->SetIsChecked(false);
    if (!alive) return;
    // Some member must stay checked: the only checked one keeps its state.
    if (!Value && checked == 0) return;

    FIsChecked = Value;
    StartTriggerAnimation(this, "IsChecked");
    if (alive && OnChange) OnChange(this);
}

void TsxRadioButton::SetData(const Variant& Value) {
    if (sxVariantIsEvent(Value))
        OnChange = sxVariantToEventOf<void(TObject*)>(Value);
    else
        SetIsChecked(Value.AsBoolean());
}

void TsxRadioButton::ApplyStyle() {
    TsxTextControl::ApplyStyle();
    StartTriggerAnimation(this, "IsChecked");
}

void TsxRadioButton::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxRadioButton> alive(this);
    TsxTextControl::MouseDown(Button, Shift, X, Y);
    if (alive) FPress.MouseDown(*this, Button);
}

void TsxRadioButton::MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) {
    TWeakRef<TsxRadioButton> alive(this);
    TsxTextControl::MouseMove(Shift, X, Y, Dx, Dy);
    if (alive) FPress.MouseMove(*this, Shift, X, Y);
}

void TsxRadioButton::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxRadioButton> alive(this);
    TsxTextControl::MouseUp(Button, Shift, X, Y);
    if (alive && FPress.MouseUp(*this, X, Y)) SetIsChecked(!FIsChecked);
}

void TsxRadioButton::KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
    TWeakRef<TsxRadioButton> alive(this);
    TsxTextControl::KeyDown(Key, KeyChar, Shift);
    if (alive && TsxCheckPress::IsToggleKey(Key)) SetIsChecked(!FIsChecked);
}
