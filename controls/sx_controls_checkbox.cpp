/*
 * Implements the check box, which acts only on a real change of state, and the path check box. The
 * path check box copies its own path into the style's "checkmark" part whenever the style is
 * applied or the path changes.
 */
#include "controls/sx_controls_checkbox.h"

#include "scene/sx_objects_path.h"
#include "scene/sx_path_data.h"

void TsxCheckBox::DeclareProperties(TPropertyList& p) { sxDeclareTwoState<TsxCheckBox>(p); }

void TsxCheckBox::SetIsChecked(bool Value) {
    // Setting the current value again starts no animation and fires no OnChange.
    if (Value != FIsChecked) ChangeChecked(Value);
}

TsxPathCheckBox::TsxPathCheckBox(TComponent* AOwner) : TsxCheckBox(AOwner), FPath(new TsxPathData()) {
    FPath->SetData(
        "M 341.236,311.738 L 309.372,342.676 L 291.667,325.488 L 291.667,304.863 L 309.372,321.997 L 341.236,291.113 Z");
    FPath->OnChanged = Method<&TsxPathCheckBox::PathChanged>(this);
}

TsxPathCheckBox::~TsxPathCheckBox() = default;

void TsxPathCheckBox::DeclareProperties(TPropertyList& p) {
    p.Object("Path", &TsxPathCheckBox::Path, &TsxPathCheckBox::SetPath);
}

void TsxPathCheckBox::SetPath(TsxPathData* Value) { FPath->Assign(Value); }

void TsxPathCheckBox::PathChanged(TObject* Sender) {
    // Without a style object there is no part to update yet; ApplyStyle copies the path once a
    // style is applied.
    if (StyleObject()) ApplyStyle();
}

void TsxPathCheckBox::ApplyStyle() {
    TsxCheckBox::ApplyStyle();
    if (auto* checkmark = dynamic_cast<TsxPath*>(FindResource("checkmark"))) checkmark->SetData(FPath.get());
}
