// TsxListBox: the alternating rows and the selection, painted under the
// items, and the repaint when the focus comes or goes.
#include "controls/sx_listbox.h"
#include "scene/sx_classes_canvas.h"

void TsxListBox::PaintContent(TsxCanvas* Canvas, const TsxRect& R) {
    TsxScrollContent* content = Content();
    if (!Canvas || !content || !ContentPart()) return;
    // Rows out of sight are passed over.
    const TsxRect visible = content->GetClipRect();
    const float opacity = GetAbsoluteOpacity();
    auto fill = [&](TsxListBoxItem& Item) {
        const TsxRect r = Item.GetParentedRect();
        if (ContentRectsMeet(r, visible)) Canvas->FillRect(r, 0, 0, AllCorners, opacity, sxCornerRound);
    };
    const std::vector<TsxListBoxItem*> items = Items();
    if (FAlternatingRowBackground) {
        Canvas->Fill()->Assign(FAlternatingRowBrush.get());
        // The layout keeps the items first, so their place is their Index.
        for (size_t i = 1; i < items.size(); i += 2) fill(*items[i]);
    }
    if (FHideSelectionUnfocused && !IsFocused()) return;
    Canvas->Fill()->Assign(FSelectionBrush.get());
    if (!FMultiSelect) {
        if (TsxListBoxItem* current = GetSelected()) fill(*current);
        return;
    }
    for (TsxListBoxItem* item : items)
        if (item->IsSelected()) fill(*item);
}

void TsxListBox::RepaintSelection() {
    if (FHideSelectionUnfocused && GetSelected()) Repaint();
}

void TsxListBox::EnterFocus() {
    TWeakRef<TsxListBox> alive(this);
    TsxScrollBox::EnterFocus();
    if (alive) RepaintSelection();
}

void TsxListBox::KillFocus() {
    TWeakRef<TsxListBox> alive(this);
    TsxScrollBox::KillFocus();
    if (alive) RepaintSelection();
}
