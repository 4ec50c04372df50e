// TsxListBox: sorting the items and laying them out in rows or columns.
#include <algorithm>

#include "controls/sx_listbox.h"
#include "platform/rtl/filer_scopes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/utf.h"
#include "scene/sx_classes_rects.h"

namespace {
// Only a real change moves the item, so a layout that finds the items in
// place repaints nothing.
void PlaceItem(TsxListBoxItem& Item, float X, float Y, float W, float H) {
    // PlaceItem moves the item only when its top-left corner or its size differs from the
    // requested one; equal values leave it untouched.
    const TsxPoint at = Item.Position()->Point();
    if (at.X != X || at.Y != Y || Item.Width() != W || Item.Height() != H) Item.SetBounds(X, Y, W, H);
}

// Sets the height only when it differs, so a layout that finds the height already right does not
// change the item.
void ResizeItemHeight(TsxListBoxItem& Item, float H) {
    if (Item.Height() != H) Item.SetHeight(H);
}

void ResizeItemWidth(TsxListBoxItem& Item, float W) {
    if (Item.Width() != W) Item.SetWidth(W);
}

// The space an item takes across a row: its height plus its top and bottom padding. For example, a
// height of 19 with padding 2 and 3 gives 24.
float PaddedHeight(TsxListBoxItem& Item) { return Item.Padding()->Top() + Item.Height() + Item.Padding()->Bottom(); }
// The space an item takes across a column: its width plus its left and right padding.
float PaddedWidth(TsxListBoxItem& Item) { return Item.Padding()->Left() + Item.Width() + Item.Padding()->Right(); }

int Truncated(float Value) { return Trunc32(Value); }
}  // namespace

// A stable sort, so items that compare equal keep their present order. With OnCompare set, the
// handler decides, and a negative result puts A before B. Without it, the texts are converted to
// UTF-8 and compared with CompareText.
void TsxListBox::SortItems(std::vector<TsxListBoxItem*>& List) {
    if (OnCompare) {
        // The sort calls this copy of the handler, taken once before sorting starts.
        const TOnCompareListBoxItemEvent compare = OnCompare;
        std::stable_sort(List.begin(), List.end(),
                         [&](TsxListBoxItem* A, TsxListBoxItem* B) { return compare(A, B) < 0; });
    } else {
        std::stable_sort(List.begin(), List.end(), [](TsxListBoxItem* A, TsxListBoxItem* B) {
            return CompareText(UTF16ToUTF8(A->Text()), UTF16ToUTF8(B->Text())) < 0;
        });
    }
}

// Puts the items at the front of the content's children, sorted first when FSorted is set, and
// makes FItemIndex follow the selected item to its new place.
void TsxListBox::PutItemsInLayoutOrder() {
    std::vector<TsxListBoxItem*> items = Items();
    TsxListBoxItem* current = GetSelected();
    if (FSorted) SortItems(items);
    // The items first, in layout order; other children stay behind them.
    TsxScrollContent* content = Content();
    // SetIndex is called only where a child is out of place, so a list already in order moves
    // nothing. Afterwards the items are children 0 to n-1.
    for (size_t i = 0; i < items.size(); ++i)
        if (content->GetChild(static_cast<int>(i)) != items[i]) items[i]->SetIndex(static_cast<int>(i));
    // Sorting moves the current item, not the current place: the index
    // follows it (the stored number; the item is the same, so no event).
    if (current) FItemIndex = current->GetIndex();
}

// Decides whether a layout can continue where the previous one stopped instead of placing every
// item again. That needs the appending mode, a valid earlier layout, no sorting, and the same
// viewport, style, column count and item sizes. On success, List holds the items from First onward
// and Start is where they begin.
bool TsxListBox::AppendedItems(const TsxRect& Viewport, std::vector<TsxListBoxItem*>& List, int& First,
                               float& Start) const {
    const TLaidOut& last = FLaidOut;
    if (!FAppending || !last.Valid || FSorted || last.Count == 0 || last.Viewport != Viewport ||
        last.ListStyle != FListStyle || last.Columns != FColumns || last.ItemWidth != FItemWidth ||
        last.ItemHeight != FItemHeight)
        return false;
    TsxScrollContent* content = Content();
    const int count = content->GetChildrenCount();
    // Fewer children than before, or a different child at the old last place, means earlier items
    // changed, so a full layout is needed.
    if (count < last.Count || content->GetChild(last.Count - 1) != last.Last) return false;
    // The last row again when it has room, else a row after it.
    First = last.Count - last.Count % last.Columns;
    Start = First < last.Count ? last.LineStart : last.LineEnd;
    List.clear();
    for (int i = First; i < count; ++i) {
        auto* item = dynamic_cast<TsxListBoxItem*>(content->GetChild(i));
        // A child that is not an item, found after the last item, cancels appending.
        if (!item) return false;
        List.push_back(item);
    }
    return true;
}

// While updating, or without a content part or content, this returns the local rect and places
// nothing.
TsxRect TsxListBox::GetContentBounds() {
    TsxRect result = GetLocalRect();
    TsxVisualObject* part = ContentPart();
    if (IsUpdating() || !part || !Content()) return result;
    const TsxRect viewport{0, 0, part->Width(), part->Height()};
    std::vector<TsxListBoxItem*> items;
    int first = 0;
    float start = 0;
    // Reordering happens only for a full layout; appending keeps the earlier items where they are.
    const bool appended = AppendedItems(viewport, items, first, start);
    if (!appended) PutItemsInLayoutOrder();
    const int count = GetCount();
    // In single selection, the selected item is marked selected before the layout.
    if (!FMultiSelect)
        if (TsxListBoxItem* current = GetSelected()) current->SetIsSelected(true);
    // A handler of the selection may have changed the items.
    if (!ContentPart()) return result;
    // A handler that changed the count also invalidates the append, so every item is laid out
    // again from the start.
    if (!appended || GetCount() != count) {
        items = Items();
        first = 0;
        start = 0;
    }
    return FListStyle == sxListVertical ? LayOutRows(items, viewport, first, start)
                                        : LayOutColumns(items, viewport, first, start);
}

// Records the settings and the extent of the layout just done; AppendedItems compares its next
// call against them.
void TsxListBox::KeepLayout(const std::vector<TsxListBoxItem*>& List, int First, const TsxRect& Viewport,
                            float LineStart, float LineEnd) {
    FLaidOut.Valid = true;
    FLaidOut.Viewport = Viewport;
    FLaidOut.ListStyle = FListStyle;
    FLaidOut.Columns = FColumns;
    FLaidOut.ItemWidth = FItemWidth;
    FLaidOut.ItemHeight = FItemHeight;
    // Count is the number of items laid out in total, not only the ones in List.
    FLaidOut.Count = First + static_cast<int>(List.size());
    FLaidOut.Last = List.empty() ? nullptr : List.back();
    // Other children among the items leave no place to append at.
    if (FLaidOut.Last && Content()->GetChild(FLaidOut.Count - 1) != FLaidOut.Last) FLaidOut.Valid = false;
    // LineStart is where the last row or column began; LineEnd is just past it.
    FLaidOut.LineStart = LineStart;
    FLaidOut.LineEnd = LineEnd;
}

// FAppending is true only while EndContentUpdate runs and is restored afterwards, so only the
// layout started from here may append.
void TsxListBox::EndAppendingUpdate() {
    TScopedValue<bool> appending(FAppending, true);
    EndContentUpdate();
}

TsxRect TsxListBox::LayOutRows(std::vector<TsxListBoxItem*>& List, const TsxRect& Viewport, int First, float Start) {
    const float viewportWidth = sxRectWidth(Viewport);
    if (FItemWidth != 0) {
        // The number of columns that fit across the viewport, at least 1. A width of 250 with
        // items 100 wide gives 2.
        FColumns = std::max(1, Truncated(viewportWidth / FItemWidth));
        for (TsxListBoxItem* item : List) {
            ResizeItemWidth(*item, FItemWidth);
            if (FItemHeight != 0) ResizeItemHeight(*item, FItemHeight);
        }
    } else if (FItemHeight != 0) {
        for (TsxListBoxItem* item : List) ResizeItemHeight(*item, FItemHeight);
    }
    const size_t columns = static_cast<size_t>(FColumns);
    // Items of fixed width get that width; otherwise the viewport is shared equally among the
    // columns.
    const float columnWidth = FItemWidth != 0 ? FItemWidth : viewportWidth / static_cast<float>(FColumns);
    float y = Start, rowTop = Start;
    for (size_t rowStart = 0; rowStart < List.size(); rowStart += columns) {
        const size_t rowEnd = std::min(List.size(), rowStart + columns);
        float rowHeight = 0;
        // The row is as tall as its tallest padded item.
        for (size_t i = rowStart; i < rowEnd; ++i) rowHeight = std::max(rowHeight, PaddedHeight(*List[i]));
        for (size_t i = rowStart; i < rowEnd; ++i) {
            TsxListBoxItem& item = *List[i];
            const TsxBounds& padding = *item.Padding();
            const float column = static_cast<float>(i - rowStart);
            // Each item is offset by its own padding and fills the row's height minus that
            // padding.
            PlaceItem(item, column * columnWidth + padding.Left(), y + padding.Top(), columnWidth,
                      rowHeight - padding.Top() - padding.Bottom());
        }
        // rowTop ends as the top of the last row, which KeepLayout stores for a later append.
        rowTop = y;
        y += rowHeight;
    }
    KeepLayout(List, First, Viewport, rowTop, y);
    TsxRect result = Viewport;
    // With at least one row laid out, the bottom reaches the end of the last row.
    if (y > 0) result.Bottom = Viewport.Top + y;
    // With a fixed item width, the content is exactly that many columns wide.
    if (FItemWidth != 0) result.Right = Viewport.Left + static_cast<float>(FColumns) * FItemWidth;
    return result;
}

// Mirrors LayOutRows with the axes swapped: FColumns counts the items in each column.
TsxRect TsxListBox::LayOutColumns(std::vector<TsxListBoxItem*>& List, const TsxRect& Viewport, int First,
                                  float Start) {
    const float viewportHeight = sxRectHeight(Viewport);
    if (FItemHeight != 0) {
        const float free = viewportHeight - Padding()->Top() - Padding()->Bottom();
        // Items that fit down the viewport inside the list's padding, at least 1. A height of 100
        // with padding 5 and 5 and items 19 high gives 90 / 19, truncated to 4.
        FColumns = std::max(1, Truncated(free / FItemHeight));
        for (TsxListBoxItem* item : List) {
            ResizeItemHeight(*item, FItemHeight);
            if (FItemWidth != 0) ResizeItemWidth(*item, FItemWidth);
        }
    } else if (FItemWidth != 0) {
        for (TsxListBoxItem* item : List) ResizeItemWidth(*item, FItemWidth);
    }
    const int count = GetCount();
    // Lowers the current index to the last item, or to -1 when the list is empty.
    if (FItemIndex > count - 1) FItemIndex = count - 1;
    const size_t perColumn = static_cast<size_t>(FColumns);
    const float cellHeight = FItemHeight != 0 ? FItemHeight : viewportHeight / static_cast<float>(FColumns);
    float x = Start, columnLeft = Start;
    for (size_t columnStart = 0; columnStart < List.size(); columnStart += perColumn) {
        const size_t columnEnd = std::min(List.size(), columnStart + perColumn);
        float columnWidth = 0;
        // The column is as wide as its widest padded item.
        for (size_t i = columnStart; i < columnEnd; ++i) columnWidth = std::max(columnWidth, PaddedWidth(*List[i]));
        for (size_t i = columnStart; i < columnEnd; ++i) {
            TsxListBoxItem& item = *List[i];
            const TsxBounds& padding = *item.Padding();
            const float place = static_cast<float>(i - columnStart);
            PlaceItem(item, x + padding.Left(), place * cellHeight + padding.Top(),
                      columnWidth - padding.Left() - padding.Right(), cellHeight);
        }
        // columnLeft ends as the left edge of the last column, which KeepLayout stores for a later
        // append.
        columnLeft = x;
        x += columnWidth;
    }
    KeepLayout(List, First, Viewport, columnLeft, x);
    TsxRect result = Viewport;
    if (x > 0) result.Right = Viewport.Left + x;
    if (FItemHeight != 0) result.Bottom = Viewport.Top + static_cast<float>(FColumns) * FItemHeight;
    return result;
}
