// TsxVisualObject: moving an object within its parent's tab list.
#include <algorithm>

#include "scene/sx_scene_visual.h"

// Value is clamped to the list, so 9 in a list of four puts this object last, at index 3. Nothing
// happens without a visual parent or when this object is not in its tab list.
void TsxVisualObject::UpdateTabOrder(int Value) {
    TsxVisualObject* parent = VisualParent();
    if (!parent) return;
    std::vector<TsxVisualObject*>& list = parent->FTabList;
    auto at = std::find(list.begin(), list.end(), this);
    if (at == list.end()) return;
    const int current = static_cast<int>(at - list.begin());
    Value = std::clamp(Value, 0, static_cast<int>(list.size()) - 1);
    if (Value == current) return;
    list.erase(at);
    list.insert(list.begin() + Value, this);
}
