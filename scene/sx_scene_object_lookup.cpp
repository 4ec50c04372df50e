// TsxObject: lookups by resource and binding name, and the data interface.
#include "scene/sx_scene_object.h"

void TsxObject::SetResourceName(const std::string& Value) {
    if (FResourceName != Value) FResourceName = Value;
}

void TsxObject::SetBindingName(const std::string& Value) {
    if (FBindingName != Value) FBindingName = Value;
}

// A child's own name is checked before IsStyledControl, so a styled control can itself be found
// while nothing inside it can; with children A (styled, holding B) and C, a search for B's name
// skips A's subtree and goes on to C.
TsxObject* TsxObject::FindResource(const std::string& Name) {
    if (Name.empty()) return nullptr;
    for (TsxObject* child : ChildObjects()) {
        if (SameText(child->ResourceName(), Name)) return child;
        if (child->IsStyledControl()) continue;
        if (TsxObject* found = child->FindResource(Name)) return found;
    }
    return nullptr;
}

TsxObject* TsxObject::FindBinding(const std::string& Name) {
    // Unlike FindResource, the object itself is tested first, and the walk also enters styled
    // controls.
    if (SameText(FBindingName, Name)) return this;
    for (TsxObject* child : ChildObjects())
        if (TsxObject* found = child->FindBinding(Name)) return found;
    return nullptr;
}

Variant TsxObject::GetBinding(const std::string& Name) {
    TsxObject* bound = FindBinding(Name);
    return bound ? bound->GetData() : Variant(std::string());
}

void TsxObject::SetBinding(const std::string& Name, const Variant& Value) {
    TsxObject* bound = FindBinding(Name);
    if (!bound) return;
    try {
        bound->SetData(Value);
    } catch (...) {
        // A value the bound object cannot take leaves it as it was.
    }
}

Variant TsxObject::GetData() { return Variant(Name()); }

void TsxObject::UpdateStyle() {
    // The return also leaves the whole subtree alone, since children are reached only through this
    // loop.
    if (InState(csLoading) || InState(csDestroying)) return;
    for (TsxObject* child : ChildObjects()) child->UpdateStyle();
}
