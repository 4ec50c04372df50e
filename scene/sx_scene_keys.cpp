// TsxCustomScene: keys at the scene level (dialog keys, Escape, the tab
// order) and the keys of the focused object.
#include <algorithm>

#include "platform/ui/forms.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_visual.h"

namespace {
// Offered to the root's dialog-key handling before anything else.
bool IsDialogKey(std::uint16_t Key) {
    switch (Key) {
        case VK_ESCAPE:
        case VK_RETURN:
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
        case VK_HOME:
        case VK_END:
        case VK_ADD:
        case VK_SUBTRACT:
            return true;
        default:
            return false;
    }
}

// A tab stop: it and every visual ancestor visible, focusable and enabled.
bool TakesTabFocus(TsxVisualObject* Obj) {
    return Obj->CheckParentVisible() && Obj->CanFocused() && Obj->GetAbsoluteEnabled();
}
}  // namespace

void TsxCustomScene::ProcessKeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
    TWeakRef<TsxCustomScene> self(this);
    TsxObject* root = GetRoot();
    if (IsDialogKey(Key) && root)
        if (TsxVisualObject* visualRoot = root->AsVisual()) visualRoot->DialogKey(Key, Shift);
    if (!self) return;
    if (Key == VK_ESCAPE) {
        if (TCustomForm* form = FindOwnerForm(this)) form->SetModalResult(mrCancel);
        Key = 0;
        return;
    }
    if (Key == VK_TAB && GetRoot()) {
        Key = 0;
        FocusNextInTabOrder(Shift.Contains(ssShift));
        return;
    }
    if (TsxVisualObject* focused = FFocused.Get()) focused->KeyDown(Key, KeyChar, Shift);
}

void TsxCustomScene::ProcessKeyUp(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
    if (FDesignTime && Key == VK_DELETE) {
        TWeakRef<TsxCustomScene> self(this);
        DeleteDesignSelection();
        if (!self) return;
    }
    if (TsxVisualObject* focused = FFocused.Get()) focused->KeyUp(Key, KeyChar, Shift);
}

void TsxCustomScene::FocusNextInTabOrder(bool Backwards) {
    TsxObject* root = GetRoot();
    TsxVisualObject* visualRoot = root ? root->AsVisual() : nullptr;
    if (!visualRoot) return;
    std::vector<TsxVisualObject*> order;
    visualRoot->GetTabOrderList(order, true);
    const int count = static_cast<int>(order.size());
    const auto found = std::find(order.begin(), order.end(), FFocused.Get());
    const int focused = found == order.end() ? -1 : static_cast<int>(found - order.begin());
    // Every other entry once, in the direction of the key, wrapping round to
    // the focused entry itself: any length of list cycles.
    const int start = Backwards ? (focused >= 0 ? focused - 1 : count - 1) : focused + 1;
    for (int step = 0; step < count; ++step) {
        const int i = ((Backwards ? start - step : start + step) % count + count) % count;
        if (TakesTabFocus(order[static_cast<size_t>(i)])) {
            order[static_cast<size_t>(i)]->SetFocus();
            return;
        }
    }
}
