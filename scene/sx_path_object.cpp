/*
 * Declares the path object's Path property and copies the object's name into its ResourceName
 * while that ResourceName is empty.
 */
#include "scene/sx_path_object.h"

TsxPathObject::TsxPathObject(TComponent* AOwner) : TsxObject(AOwner) {}

void TsxPathObject::DeclareProperties(TPropertyList& p) { p.Object("Path", &TsxPathObject::Path); }

void TsxPathObject::SetName(const std::string& NewName) {
    TsxObject::SetName(NewName);
    // An explicit ResourceName is never overwritten.
    if (ResourceName().empty()) SetResourceName(Name());
}
