#include "scene/sx_classes_brush_visual.h"

#include "scene/sx_scene_object.h"

TsxVisual::~TsxVisual() {
    if (FVisualObject) FVisualObject->RemoveFreeNotify(this);
}

void TsxVisual::DeclareProperties(TPropertyList& p) {
    p.Component("VisualObject", &TsxVisual::LinkedObject, &TsxVisual::SetVisualObject);
}

void TsxVisual::Assign(TPersistent* Source) {
    auto* source = dynamic_cast<TsxVisual*>(Source);
    if (!source) return TPersistent::Assign(Source);
    SetVisualObject(source->FVisualObject);
}

TsxVisualObject* TsxVisual::VisualObject() const { return FVisualObject ? FVisualObject->AsVisual() : nullptr; }

void TsxVisual::SetVisualObject(TsxObject* Value) {
    if (Value == FVisualObject) return;
    if (FVisualObject) FVisualObject->RemoveFreeNotify(this);
    FVisualObject = Value;
    if (OnChanged) OnChanged(this);
    if (Value) Value->AddFreeNotify(this);
}

void TsxVisual::ObjectFreed(TsxObject* Obj) {
    if (Obj == FVisualObject) FVisualObject = nullptr;
}
