/*
 * Wraps a named link to a TsxBrushObject. The name is what gets streamed, and GetBrush turns the
 * name into an object when it is asked.
 */
#include "scene/sx_classes_brush_resource.h"

#include "scene/sx_brush_object.h"

TsxBrushResource::TsxBrushResource() = default;
TsxBrushResource::~TsxBrushResource() = default;

void TsxBrushResource::DeclareProperties(TPropertyList& p) {
    p.Component("Resource", &TsxBrushResource::Resource, &TsxBrushResource::SetResource).Stored(false);
    p.String("ResourceName", &TsxBrushResource::GetResourceName, &TsxBrushResource::SetResourceName);
}

void TsxBrushResource::Assign(TPersistent* Source) {
    auto* source = dynamic_cast<TsxBrushResource*>(Source);
    if (!source) return TPersistent::Assign(Source);
    SetResource(source->Resource());
    // SetResource takes over the linked object's name, so copying the name afterwards makes the
    // source's own name win.
    FLink.Name = source->FLink.Name;
}

void TsxBrushResource::SetResource(TsxBrushObject* Value) { FLink.Link(Value); }

TsxBrush* TsxBrushResource::GetBrush() {
    TsxBrushObject* found = FLink.Find();
    if (!found) return nullptr;
    // Linking the found object means the next call uses the link directly instead of searching by
    // name again.
    FLink.Link(found);
    return found->Brush();
}
