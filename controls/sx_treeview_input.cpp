// TsxTreeView: finding items under a point, selecting them with the pointer
// and the keys, and painting the selection.
#include "controls/sx_treeview.h"
#include "scene/sx_classes_canvas.h"

namespace {
// Depth first: the item itself, then its items while it is expanded.
TsxTreeViewItem* TreeItemAt(TsxTreeViewItem& Item, const TsxPoint& At) {
    // The item's own row is tested before its children, so a press on a parent row returns the
    // parent and the first match in depth-first order wins.
    if (Item.PointInObject(At.X, At.Y)) return &Item;
    if (!Item.IsExpanded()) return nullptr;
    for (int i = 0; i < Item.GetChildrenCount(); ++i) {
        auto* child = TsxTreeViewItem::Cast(Item.GetChild(i));
        if (!child || !child->Visible()) continue;
        if (TsxTreeViewItem* found = TreeItemAt(*child, At)) return found;
    }
    return nullptr;
}
}  // namespace

TsxTreeViewItem* TsxTreeView::ItemByPoint(float X, float Y) {
    // Rows that came into view since are where a press finds them.
    TWeakRef<TsxTreeView> alive(this);
    PlaceRowsInView();
    if (!alive) return nullptr;
    // Items are tested against the point in absolute coordinates, so the local X, Y is converted
    // once here.
    const TsxPoint at = LocalToAbsolute({X, Y});
    const TsxRect tree = GetUpdateRect();
    for (TsxTreeViewItem* item : TopLevelItems()) {
        // A top-level item whose area misses the tree's area is skipped with its whole subtree.
        if (!item->Visible() || !ContentRectsMeet(item->GetUpdateRect(), tree)) continue;
        if (TsxTreeViewItem* found = TreeItemAt(*item, at)) return found;
    }
    return nullptr;
}

// Pointer -------------------------------------------------------------------------------------

void TsxTreeView::SelectByPress(TsxTreeViewItem& Item, TShiftState Shift) {
    // With single selection a press only moves the current selection, whatever keys are held.
    if (!FMultiSelect) return SetSelected(&Item);
    // Ctrl toggles this one item and leaves the others and the current selection as they were.
    if (Shift.Contains(ssCtrl)) return Item.SetIsSelected(!Item.IsSelected());
    TWeakRef<TsxTreeView> alive(this);
    TWeakRef<TsxTreeViewItem> item(&Item);
    // Without a selected item the range is the item alone.
    TsxTreeViewItem* from = Shift.Contains(ssShift) && FSelected ? FSelected.Get() : &Item;
    // A plain press gives the range from the item to itself; Shift extends it from the current
    // selection.
    SelectRange(from, &Item);
    // Range selection can run handlers, so the item becomes current only if it and the tree both
    // survived.
    if (alive && item) SetSelected(&Item);
}

void TsxTreeView::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxTreeView> alive(this);
    TsxScrollBox::MouseDown(Button, Shift, X, Y);
    // The base class handles the press first; only the left button selects.
    if (!alive || Button != mbLeft) return;
    TsxTreeViewItem* item = ItemByPoint(X, Y);
    if (!item) return;
    TWeakRef<TsxTreeViewItem> hit(item);
    SelectByPress(*item, Shift);
    // A handler that freed the item (or cleared the tree) ended the press.
    if (alive && hit && FMultiSelect) FAnchor.Set(item);
}

void TsxTreeView::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxTreeView> alive(this);
    TsxScrollBox::MouseUp(Button, Shift, X, Y);
    // The anchor set by a multi-select press lasts only until the button is released.
    if (alive) FAnchor.Set(nullptr);
}

// Keys ------------------------------------------------------------------------------------------

void TsxTreeView::KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
    TWeakRef<TsxTreeView> alive(this);
    TsxScrollBox::KeyDown(Key, KeyChar, Shift);
    TsxTreeViewItem* selected = alive ? FSelected.Get() : nullptr;
    // The current selection is read only if the base handler left the tree alive, and nothing
    // moves while the tree has no items.
    if (!selected || !Items(0)) return;
    // Global indices number only the items in sight, so with five visible items End goes to 4 and
    // Down from 4 finds no target.
    const int number = selected->GlobalIndex();
    TsxTreeViewItem* target = nullptr;
    switch (Key) {
        case VK_END:
            target = ItemByGlobalIndex(FGlobalCount - 1);
            break;
        case VK_HOME:
            target = ItemByGlobalIndex(0);
            break;
        case VK_UP:
            if (number > 0) target = ItemByGlobalIndex(number - 1);
            break;
        case VK_DOWN:
            if (number < FGlobalCount - 1) target = ItemByGlobalIndex(number + 1);
            break;
        case VK_ADD:
        case VK_SUBTRACT: {
            const bool expand = Key == VK_ADD;
            // The key is cleared before the item expands or collapses, so the key counts as
            // handled even if expanding changes the tree.
            Key = 0;
            selected->SetIsExpanded(expand);
            return;
        }
        default:
            return;
    }
    // Up, Down, Home and End are consumed even when no target exists.
    Key = 0;
    if (target) SetSelected(target);
}

// Painting ------------------------------------------------------------------------------------

void TsxTreeView::PaintContent(TsxCanvas* Canvas, const TsxRect& R) {
    TsxScrollContent* content = Content();
    if (!Canvas || !content || !ContentPart()) return;
    // When the selection is hidden while unfocused, an unfocused tree paints no selection at all.
    if (FHideSelectionUnfocused && !IsFocused()) return;
    const TsxRect seen = content->GetClipRect();
    const float opacity = GetAbsoluteOpacity();
    Canvas->Fill()->Assign(FSelectionBrush.get());
    auto fill = [&](TsxTreeViewItem& Item) {
        const TsxRect r = GetItemRect(&Item);
        // Rows outside the content's clip rect are not filled.
        if (ContentRectsMeet(r, seen)) Canvas->FillRect(r, 0, 0, AllCorners, opacity, sxCornerRound);
    };
    if (!FMultiSelect) {
        TsxTreeViewItem* selected = FSelected.Get();
        // In single-select mode the selection is painted only while all of its parents are
        // visible.
        if (selected && selected->CheckParentVisible()) fill(*selected);
        return;
    }
    ForEachTreeItem([&](TsxTreeViewItem& Item, bool InSight) {
        if (InSight && Item.IsSelected() && Item.Visible()) fill(Item);
    });
}

void TsxTreeView::RepaintSelection() {
    // Focus changes affect the painted selection only in this mode and only when an item is
    // selected.
    if (FHideSelectionUnfocused && FSelected) Repaint();
}

void TsxTreeView::EnterFocus() {
    TWeakRef<TsxTreeView> alive(this);
    TsxScrollBox::EnterFocus();
    // The selection is repainted after the base handler and only if that handler left the tree
    // alive.
    if (alive) RepaintSelection();
}

void TsxTreeView::KillFocus() {
    TWeakRef<TsxTreeView> alive(this);
    TsxScrollBox::KillFocus();
    if (alive) RepaintSelection();
}
