// TsxCustomScene: the editors among its objects hand over what they hold
// before the window closes.
#include <vector>

#include "platform/rtl/pending_edits.h"
#include "scene/sx_scene.h"

namespace {
void AddWithDescendants(TsxObject& Obj, std::vector<TWeakRef<TsxObject>>& Objects) {
    Objects.emplace_back(&Obj);
    for (TsxObject* child : Obj.ChildObjects()) AddWithDescendants(*child, Objects);
}
}  // namespace

void TsxCustomScene::HandOverPendingEdits(TPendingEdits& Edits) {
    TCustomControl::HandOverPendingEdits(Edits);
    // Gathered first: handing over may change the tree.
    std::vector<TWeakRef<TsxObject>> objects;
    for (int i = 0; i < GetChildrenCount(); ++i) AddWithDescendants(*GetChild(i), objects);
    for (const TWeakRef<TsxObject>& obj : objects)
        if (TsxObject* live = obj.Get()) Edits.HandOver(*live);
}
