#include "controls/sx_controls_radiobutton.h"

#include <vector>

void TsxRadioButton::DeclareProperties(TPropertyList& p) {
    sxDeclareTwoState<TsxRadioButton>(p);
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
    ChangeChecked(Value);
}
