#include "controls/sx_controls_checkbox.h"

#include "scene/sx_objects_path.h"
#include "scene/sx_path_data.h"
#include "scene/sx_scene_variant_refs.h"

TsxCheckBox::TsxCheckBox(TComponent* AOwner) : TsxTextControl(AOwner) {
    SetAutoTranslate(true);
    SetAutoCapture(true);
    SetCanFocused(true);
    SetTextAlign(sxTextAlignNear);
    SetWidth(120);
    SetHeight(19);
}

void TsxCheckBox::DeclareProperties(TPropertyList& p) { sxDeclareCheckable<TsxCheckBox>(p); }

void TsxCheckBox::SetIsChecked(bool Value) {
    if (Value == FIsChecked) return;
    FIsChecked = Value;
    TWeakRef<TsxCheckBox> alive(this);
    StartTriggerAnimation(this, "IsChecked");
    if (alive && OnChange) OnChange(this);
}

void TsxCheckBox::SetData(const Variant& Value) {
    if (sxVariantIsEvent(Value))
        OnChange = sxVariantToEventOf<void(TObject*)>(Value);
    else
        SetIsChecked(Value.AsBoolean());
}

void TsxCheckBox::ApplyStyle() {
    TsxTextControl::ApplyStyle();
    StartTriggerAnimation(this, "IsChecked");
}

void TsxCheckBox::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxCheckBox> alive(this);
    TsxTextControl::MouseDown(Button, Shift, X, Y);
    if (alive) FPress.MouseDown(*this, Button);
}

void TsxCheckBox::MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) {
    TWeakRef<TsxCheckBox> alive(this);
    TsxTextControl::MouseMove(Shift, X, Y, Dx, Dy);
    if (alive) FPress.MouseMove(*this, Shift, X, Y);
}

void TsxCheckBox::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxCheckBox> alive(this);
    TsxTextControl::MouseUp(Button, Shift, X, Y);
    if (alive && FPress.MouseUp(*this, X, Y)) SetIsChecked(!FIsChecked);
}

void TsxCheckBox::KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
    TWeakRef<TsxCheckBox> alive(this);
    TsxTextControl::KeyDown(Key, KeyChar, Shift);
    if (alive && TsxCheckPress::IsToggleKey(Key)) SetIsChecked(!FIsChecked);
}

// TsxPathCheckBox -------------------------------------------------------------------------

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
    if (StyleObject()) ApplyStyle();
}

void TsxPathCheckBox::ApplyStyle() {
    TsxCheckBox::ApplyStyle();
    if (auto* checkmark = dynamic_cast<TsxPath*>(FindResource("checkmark"))) checkmark->SetData(FPath.get());
}
