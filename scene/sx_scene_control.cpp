// TsxControl: creation, destruction, notifications, tab order and data
// binding. The style is applied in sx_scene_control_style.cpp, actions in
// sx_scene_control_actions.cpp.
#include "scene/sx_scene_control.h"

#include <algorithm>

#include "scene/sx_scene_control_action_link.h"

TsxControl::TsxControl(TComponent* AOwner) : TsxVisualObject(AOwner) {}

TsxControl::~TsxControl() {
    FActionLink.reset();
    while (!FBindingObjects.empty()) RemoveBindingObject(FBindingObjects.back());
}

void TsxControl::DeclareProperties(TPropertyList& p) {
    p.String("Resource", &TsxControl::Resource, &TsxControl::SetResource);
    p.Integer("TabOrder", &TsxControl::GetTabOrder, &TsxControl::SetTabOrder).Default(-1);
}

void TsxControl::Loaded() {
    TsxVisualObject::Loaded();
    IsxScene* scene = Scene();
    if (scene && scene->GetActiveControl() == this) SetFocus();
}

void TsxControl::Notification(TComponent* AComponent, TOperation Operation) {
    TsxVisualObject::Notification(AComponent, Operation);
    if (Operation != opRemove || !AComponent) return;
    // The clone is owned by the control, so its end is heard here also when
    // it goes without leaving the children first (DeleteChildren).
    if (AComponent == FStyleObject) FStyleObject = nullptr;
    // Compared as components: a component being destroyed may no longer be
    // the control it was.
    auto bound = std::find_if(FBindingObjects.begin(), FBindingObjects.end(),
                              [&](TsxControl* c) { return static_cast<TComponent*>(c) == AComponent; });
    if (bound != FBindingObjects.end()) RemoveBindingObject(*bound);
    if (FActionLink && AComponent == FActionLink->Action()) SetAction(nullptr);
}

void TsxControl::ChildRemoved(TsxObject* Child) {
    TsxVisualObject::ChildRemoved(Child);
    // A clone taken out of the control is no longer its style.
    if (Child == FStyleObject) FStyleObject = nullptr;
}

// Data binding ------------------------------------------------------------------

void TsxControl::SetBindingSource(TsxControl* Value) {
    TsxControl* old = FBindingSource.Get();
    if (Value == old) return;
    // The link forgets a source that is freed; the source drops its bound
    // controls itself.
    FBindingSource.Set(Value);
    if (old) old->RemoveBindingObject(this);
    if (Value) Value->AddBindingObject(this);
}

void TsxControl::AddBindingObject(TsxControl* Obj) {
    if (!Obj || IsBoundToThis(Obj)) return;
    Obj->AddFreeNotify(this);
    FBindingObjects.push_back(Obj);
    ToBindingObjects();
}

void TsxControl::RemoveBindingObject(TsxControl* Obj) {
    auto at = std::find(FBindingObjects.begin(), FBindingObjects.end(), Obj);
    if (at == FBindingObjects.end()) return;
    FBindingObjects.erase(at);
    Obj->RemoveFreeNotify(this);
}

bool TsxControl::IsBoundToThis(TsxControl* Obj) const {
    return std::find(FBindingObjects.begin(), FBindingObjects.end(), Obj) != FBindingObjects.end();
}

void TsxControl::ToBindingObjects() {
    // By index: a bound control may leave while it takes the data.
    for (size_t i = 0; i < FBindingObjects.size(); ++i) FBindingObjects[i]->SetData(GetData());
}
