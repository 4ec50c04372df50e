/*
 * Holds a brush's link to a scene object and hands it out as a visual object through AsVisual.
 */
#include "scene/sx_classes_brush_visual.h"

#include "scene/sx_scene_object.h"

TsxVisual::TsxVisual() = default;
TsxVisual::~TsxVisual() = default;

void TsxVisual::DeclareProperties(TPropertyList& p) {
    p.Component("VisualObject", &TsxVisual::LinkedObject, &TsxVisual::SetVisualObject);
}

void TsxVisual::Assign(TPersistent* Source) {
    auto* source = dynamic_cast<TsxVisual*>(Source);
    if (!source) return TPersistent::Assign(Source);
    SetVisualObject(source->LinkedObject());
}

TsxVisualObject* TsxVisual::VisualObject() const { return FVisualObject ? FVisualObject->AsVisual() : nullptr; }

void TsxVisual::SetVisualObject(TsxObject* Value) {
    // The result of Set gates the event, so assigning the object that is already linked fires
    // nothing.
    if (FVisualObject.Set(Value) && OnChanged) OnChanged(this);
}
