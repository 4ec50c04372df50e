/*
 * Wraps one TFieldDataLink for a visual control. The control is set as the link's control and,
 * through FreeNotification, hears when the chosen source is freed. The control forwards that
 * notice here, so the freed source is dropped.
 */
#include "controls/sx_dbctrls_field_link.h"

#include "platform/rtl/utf.h"
#include "scene/sx_scene_visual.h"

TsxFieldLink::TsxFieldLink(TsxVisualObject& Control) : FControl(Control), FLink(new TFieldDataLink()) {
    FLink->SetControl(&Control);
}

void TsxFieldLink::SetDataSource(TDataSource* Value) {
    // A fixed source keeps its value while the control loads.
    if (FLink->DataSourceFixed() && FControl.InState(csLoading)) return;
    FLink->SetDataSource(Value);
    if (Value) Value->FreeNotification(&FControl);
}

void TsxFieldLink::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove && AComponent && AComponent == FLink->DataSource()) SetDataSource(nullptr);
}

bool TsxFieldLink::DesignTime() const {
    IsxScene* scene = FControl.Scene();
    return FControl.InState(csDesigning) || (scene && scene->GetDesignTime());
}

std::u16string TsxFieldLink::FieldText() const {
    if (TField* field = Field()) return field->DisplayText();
    return DesignTime() ? UTF8ToUTF16(FControl.Name()) : std::u16string();
}
