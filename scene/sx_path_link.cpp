// The link of path data to a named TsxPathObject.
#include "scene/sx_path_data.h"
#include "scene/sx_path_object.h"
#include "scene/sx_scene_registry.h"

TsxPathData::~TsxPathData() {
    if (FResource) FResource->RemoveFreeNotify(this);
}

void TsxPathData::SetResource(TsxPathObject* Value) {
    if (Value == FResource) return;
    if (FResource) FResource->RemoveFreeNotify(this);
    FResource = Value;
    if (Value) {
        FResourceName = Value->ResourceName();
        Value->AddFreeNotify(this);
    } else {
        FResourceName.clear();
    }
    Changed();
}

void TsxPathData::SetResourceName(const std::string& Value) {
    if (Value == FResourceName) return;
    FResourceName = Value;
    Changed();
}

TsxPathData* TsxPathData::GetResourcePath() {
    if (FResource) return FResource->Path();
    if (FResourceName.empty()) return nullptr;
    // Looked up again on every call until an object of that name exists.
    auto* found = dynamic_cast<TsxPathObject*>(sxFindResourceObject(FResourceName));
    if (!found) return nullptr;
    SetResource(found);
    return found->Path();
}

void TsxPathData::ObjectFreed(TsxObject* Obj) {
    // The name stays, so the path links again once an object of that name exists.
    if (Obj == FResource) FResource = nullptr;
}
