/*
 * A scene object that owns one bitmap and, once named, can be found by that name as a resource.
 */
#include "scene/sx_bitmap_object.h"

TsxBitmapObject::TsxBitmapObject(TComponent* AOwner) : TsxObject(AOwner) {}

void TsxBitmapObject::DeclareProperties(TPropertyList& p) { p.Object("Bitmap", &TsxBitmapObject::Bitmap); }

// Naming it Logo while ResourceName is empty sets Logo; a later rename to Icon keeps Logo.
void TsxBitmapObject::SetName(const std::string& NewName) {
    TsxObject::SetName(NewName);
    // An explicit ResourceName is never overwritten.
    if (ResourceName().empty()) SetResourceName(Name());
}
