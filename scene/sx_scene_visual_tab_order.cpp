// TsxVisualObject: the tab order of visual children, with the TabOrder values
// of stored forms applied once loading is over.
#include <algorithm>
#include <limits>

#include "scene/sx_scene_visual.h"

void TsxVisualObject::GetTabOrderList(std::vector<TsxVisualObject*>& List, bool Children) {
    // A copy: nothing may change the list under the walk, but a child's own
    // walk must not see it grow either.
    const std::vector<TsxVisualObject*> entries = FTabList;
    for (TsxVisualObject* entry : entries) {
        List.push_back(entry);
        if (Children) entry->GetTabOrderList(List, true);
    }
}

int TsxVisualObject::GetTabOrder() const {
    const TsxVisualObject* parent = VisualParent();
    if (!parent) return -1;
    const auto& list = parent->FTabList;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TsxVisualObject::SetTabOrder(int Value) {
    if (InState(csLoading)) {
        FStoredTabOrder = static_cast<short>(std::clamp(Value, -1, static_cast<int>(std::numeric_limits<short>::max())));
        return;
    }
    UpdateTabOrder(Value);
}

void TsxVisualObject::UpdateTabOrder(int Value) {
    const int current = GetTabOrder();
    if (current < 0) return;
    auto& list = VisualParent()->FTabList;
    const int count = static_cast<int>(list.size());
    Value = std::clamp(Value, 0, count - 1);
    if (Value == current) return;
    list.erase(list.begin() + current);
    list.insert(list.begin() + Value, this);
}

void TsxVisualObject::FixupTabList() {
    const int count = static_cast<int>(FTabList.size());
    std::vector<TsxVisualObject*> placed(static_cast<size_t>(count), nullptr);
    for (TsxVisualObject* entry : FTabList)
        if (entry->FStoredTabOrder >= 0 && entry->FStoredTabOrder < count)
            placed[static_cast<size_t>(entry->FStoredTabOrder)] = entry;
    for (int i = 0; i < count; ++i)
        if (TsxVisualObject* entry = placed[static_cast<size_t>(i)]) entry->UpdateTabOrder(i);
}
