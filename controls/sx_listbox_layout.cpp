// TsxListBox: sorting the items and laying them out in rows or columns.
#include <algorithm>

#include "controls/sx_listbox.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/utf.h"
#include "scene/sx_classes_rects.h"

namespace {
// Only a real change moves the item, so a layout that finds the items in
// place repaints nothing.
void PlaceItem(TsxListBoxItem& Item, float X, float Y, float W, float H) {
    const TsxPoint at = Item.Position()->Point();
    if (at.X != X || at.Y != Y || Item.Width() != W || Item.Height() != H) Item.SetBounds(X, Y, W, H);
}

void ResizeItemHeight(TsxListBoxItem& Item, float H) {
    if (Item.Height() != H) Item.SetHeight(H);
}

void ResizeItemWidth(TsxListBoxItem& Item, float W) {
    if (Item.Width() != W) Item.SetWidth(W);
}

float PaddedHeight(TsxListBoxItem& Item) { return Item.Padding()->Top() + Item.Height() + Item.Padding()->Bottom(); }
float PaddedWidth(TsxListBoxItem& Item) { return Item.Padding()->Left() + Item.Width() + Item.Padding()->Right(); }

int Truncated(float Value) { return Trunc32(Value); }
}  // namespace

void TsxListBox::SortItems(std::vector<TsxListBoxItem*>& List) {
    if (OnCompare) {
        const TOnCompareListBoxItemEvent compare = OnCompare;
        std::stable_sort(List.begin(), List.end(),
                         [&](TsxListBoxItem* A, TsxListBoxItem* B) { return compare(A, B) < 0; });
    } else {
        std::stable_sort(List.begin(), List.end(), [](TsxListBoxItem* A, TsxListBoxItem* B) {
            return CompareText(UTF16ToUTF8(A->Text()), UTF16ToUTF8(B->Text())) < 0;
        });
    }
}

TsxRect TsxListBox::GetContentBounds() {
    TsxRect result = GetLocalRect();
    TsxVisualObject* part = ContentPart();
    if (IsUpdating() || !part || !Content()) return result;
    const TsxRect viewport{0, 0, part->Width(), part->Height()};
    std::vector<TsxListBoxItem*> items = Items();
    TsxListBoxItem* current = GetSelected();
    if (FSorted) SortItems(items);
    // The items first, in layout order; other children stay behind them.
    TsxScrollContent* content = Content();
    for (size_t i = 0; i < items.size(); ++i)
        if (content->GetChild(static_cast<int>(i)) != items[i]) items[i]->SetIndex(static_cast<int>(i));
    // Sorting moves the current item, not the current place: the index
    // follows it (the stored number; the item is the same, so no event).
    if (current) FItemIndex = current->GetIndex();
    if (!FMultiSelect)
        if (TsxListBoxItem* current = GetSelected()) current->SetIsSelected(true);
    // A handler of the selection may have changed the items.
    items = Items();
    if (!ContentPart()) return result;
    return FListStyle == sxListVertical ? LayOutRows(items, viewport) : LayOutColumns(items, viewport);
}

TsxRect TsxListBox::LayOutRows(std::vector<TsxListBoxItem*>& List, const TsxRect& Viewport) {
    const float viewportWidth = sxRectWidth(Viewport);
    if (FItemWidth != 0) {
        FColumns = std::max(1, Truncated(viewportWidth / FItemWidth));
        for (TsxListBoxItem* item : List) {
            ResizeItemWidth(*item, FItemWidth);
            if (FItemHeight != 0) ResizeItemHeight(*item, FItemHeight);
        }
    } else if (FItemHeight != 0) {
        for (TsxListBoxItem* item : List) ResizeItemHeight(*item, FItemHeight);
    }
    const size_t columns = static_cast<size_t>(FColumns);
    const float columnWidth = FItemWidth != 0 ? FItemWidth : viewportWidth / static_cast<float>(FColumns);
    float y = 0;
    for (size_t rowStart = 0; rowStart < List.size(); rowStart += columns) {
        const size_t rowEnd = std::min(List.size(), rowStart + columns);
        float rowHeight = 0;
        for (size_t i = rowStart; i < rowEnd; ++i) rowHeight = std::max(rowHeight, PaddedHeight(*List[i]));
        for (size_t i = rowStart; i < rowEnd; ++i) {
            TsxListBoxItem& item = *List[i];
            const TsxBounds& padding = *item.Padding();
            const float column = static_cast<float>(i - rowStart);
            PlaceItem(item, column * columnWidth + padding.Left(), y + padding.Top(), columnWidth,
                      rowHeight - padding.Top() - padding.Bottom());
        }
        y += rowHeight;
    }
    TsxRect result = Viewport;
    if (y > 0) result.Bottom = Viewport.Top + y;
    if (FItemWidth != 0) result.Right = Viewport.Left + static_cast<float>(FColumns) * FItemWidth;
    return result;
}

TsxRect TsxListBox::LayOutColumns(std::vector<TsxListBoxItem*>& List, const TsxRect& Viewport) {
    const float viewportHeight = sxRectHeight(Viewport);
    if (FItemHeight != 0) {
        const float free = viewportHeight - Padding()->Top() - Padding()->Bottom();
        FColumns = std::max(1, Truncated(free / FItemHeight));
        for (TsxListBoxItem* item : List) {
            ResizeItemHeight(*item, FItemHeight);
            if (FItemWidth != 0) ResizeItemWidth(*item, FItemWidth);
        }
    } else if (FItemWidth != 0) {
        for (TsxListBoxItem* item : List) ResizeItemWidth(*item, FItemWidth);
    }
    const int count = GetCount();
    if (FItemIndex > count - 1) FItemIndex = count - 1;
    const size_t perColumn = static_cast<size_t>(FColumns);
    const float cellHeight = FItemHeight != 0 ? FItemHeight : viewportHeight / static_cast<float>(FColumns);
    float x = 0;
    for (size_t columnStart = 0; columnStart < List.size(); columnStart += perColumn) {
        const size_t columnEnd = std::min(List.size(), columnStart + perColumn);
        float columnWidth = 0;
        for (size_t i = columnStart; i < columnEnd; ++i) columnWidth = std::max(columnWidth, PaddedWidth(*List[i]));
        for (size_t i = columnStart; i < columnEnd; ++i) {
            TsxListBoxItem& item = *List[i];
            const TsxBounds& padding = *item.Padding();
            const float place = static_cast<float>(i - columnStart);
            PlaceItem(item, x + padding.Left(), place * cellHeight + padding.Top(),
                      columnWidth - padding.Left() - padding.Right(), cellHeight);
        }
        x += columnWidth;
    }
    TsxRect result = Viewport;
    if (x > 0) result.Right = Viewport.Left + x;
    if (FItemHeight != 0) result.Bottom = Viewport.Top + static_cast<float>(FColumns) * FItemHeight;
    return result;
}
