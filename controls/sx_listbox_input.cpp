// TsxListBox: selecting with the pointer and the navigation keys.
#include <algorithm>

#include "controls/sx_listbox.h"

TsxListBoxItem* TsxListBox::ItemAtPoint(float X, float Y) const {
    for (TsxListBoxItem* item : Items())
        if (item->PointInObject(X, Y)) return item;
    return nullptr;
}

void TsxListBox::SelectByMouse(TsxListBoxItem& Item, TShiftState Shift, bool Press) {
    TWeakRef<TsxListBox> alive(this);
    TWeakRef<TsxListBoxItem> item(&Item);
    FPointedItem.Set(&Item);
    if (FMultiSelect && Shift.Contains(ssCtrl)) {
        const bool wasSelected = Item.IsSelected();
        // A Ctrl press only toggles; a Ctrl drag also moves the current
        // item, first, since becoming current selects the item, which would
        // undo a toggle that clears it.
        if (!Press) SetItemIndex(Item.GetIndex());
        if (alive && item) Item.SetIsSelected(!wasSelected);
        return;
    }
    if (FMultiSelect) {
        // Without a current item (on a press) or an anchor (while the
        // button is held), the range is the item alone.
        TsxListBoxItem* from = !Press ? Anchor() : Shift.Contains(ssShift) ? GetSelected() : &Item;
        SelectRange(from ? from : &Item, &Item);
        if (alive && item && !from) FAnchor.Set(&Item);
    }
    if (alive && item) SetItemIndex(Item.GetIndex());
}

void TsxListBox::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxListBox> alive(this);
    TsxScrollBox::MouseDown(Button, Shift, X, Y);
    if (!alive || Button != mbLeft || MouseTracking()) return;
    const TsxPoint at = LocalToAbsolute({X, Y});
    if (TsxListBoxItem* item = ItemAtPoint(at.X, at.Y)) {
        TWeakRef<TsxListBoxItem> hit(item);
        SelectByMouse(*item, Shift, true);
        if (alive && hit) FAnchor.Set(item);
        if (alive && hit) item->Click();
    }
    if (alive) FButtonDown = true;
}

void TsxListBox::MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) {
    TWeakRef<TsxListBox> alive(this);
    TsxScrollBox::MouseMove(Shift, X, Y, Dx, Dy);
    if (!alive || !FButtonDown || !Shift.Contains(ssLeft)) return;
    const TsxPoint at = LocalToAbsolute({X, Y});
    TsxListBoxItem* item = ItemAtPoint(at.X, at.Y);
    // Only an item the pointer reaches anew: a Ctrl press left the current
    // item elsewhere, and the pressed item is not toggled again.
    if (item && item != GetSelected() && item != FPointedItem.Get()) SelectByMouse(*item, Shift, false);
}

void TsxListBox::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxListBox> alive(this);
    TsxScrollBox::MouseUp(Button, Shift, X, Y);
    if (!alive) return;
    FAnchor.Set(nullptr);
    FPointedItem.Set(nullptr);
    if (MouseTracking() && !ReleaseLost() && LastDelta().X == 0 && LastDelta().Y == 0) {
        const TsxPoint at = LocalToAbsolute({X, Y});
        if (TsxListBoxItem* item = ItemAtPoint(at.X, at.Y)) SetItemIndex(item->GetIndex());
    }
    if (alive) FButtonDown = false;
}

bool TsxListBox::KeyTarget(std::uint16_t Key, int& Index) const {
    const int count = GetCount();
    switch (Key) {
        case VK_END:
            // Never before the first item, however many columns there are.
            Index = std::max(0, count - FColumns);
            return true;
        case VK_HOME:
            Index = 0;
            return true;
        case VK_LEFT:
            if (FItemIndex > 0) Index = FItemIndex - 1;
            return true;
        case VK_RIGHT:
            if (FItemIndex < count - 1) Index = FItemIndex + 1;
            return true;
        case VK_UP:
            if (FItemIndex > 0) Index = std::max(0, FItemIndex - FColumns);
            return true;
        case VK_DOWN:
            if (FItemIndex < count - 1) Index = std::min(count - 1, FItemIndex + FColumns);
            return true;
        default:
            return false;
    }
}

void TsxListBox::KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
    TWeakRef<TsxListBox> alive(this);
    TsxScrollBox::KeyDown(Key, KeyChar, Shift);
    if (!alive || GetCount() == 0) return;
    int index = FItemIndex;
    if (!KeyTarget(Key, index)) return;
    Key = 0;
    SetItemIndex(index);
}
