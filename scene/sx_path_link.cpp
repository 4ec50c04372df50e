// The link of path data to a named TsxPathObject.
#include "scene/sx_path_data.h"
#include "scene/sx_path_object.h"

TsxPathData::TsxPathData() = default;
TsxPathData::~TsxPathData() = default;

void TsxPathData::SetResource(TsxPathObject* Value) {
    // Nothing fires when Link reports no change; unlinking also empties the name.
    if (!FLink.Link(Value)) return;
    if (!Value) FLink.Name.clear();
    Changed();
}

void TsxPathData::SetResourceName(const std::string& Value) {
    if (Value == FLink.Name) return;
    FLink.Name = Value;
    Changed();
}

TsxPathData* TsxPathData::GetResourcePath() {
    TsxPathObject* found = FLink.Find();
    if (!found) return nullptr;
    // Links the found object; OnChanged fires only when this changes the link.
    SetResource(found);
    return found->Path();
}
