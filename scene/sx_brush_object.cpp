/*
 * A scene object that owns one brush and, once named, can be found by that name as a resource.
 */
#include "scene/sx_brush_object.h"

TsxBrushObject::TsxBrushObject(TComponent* AOwner) : TsxObject(AOwner) {}

void TsxBrushObject::DeclareProperties(TPropertyList& p) { p.Object("Brush", &TsxBrushObject::Brush); }

// Naming it Back while ResourceName is empty sets Back; a later rename to Fill keeps Back.
void TsxBrushObject::SetName(const std::string& NewName) {
    TsxObject::SetName(NewName);
    // An explicit ResourceName is never overwritten.
    if (ResourceName().empty()) SetResourceName(Name());
}
