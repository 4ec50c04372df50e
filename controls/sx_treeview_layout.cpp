// TsxTreeView: numbering the visible items, sorting the top level and laying
// the items out as one indented column.
#include <algorithm>
#include <functional>

#include "controls/sx_controls_button.h"
#include "controls/sx_treeview.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/utf.h"
#include "scene/sx_classes_position.h"

namespace {
// Each level is indented by this much, and narrower by as much.
constexpr float LevelIndent = 19;

using TItemOrder = std::function<int(TsxTreeViewItem*, TsxTreeViewItem*)>;

// A stable merge sort that reads and writes only inside the list whatever
// Compare answers: a handler need not be a consistent order.
void MergeSortItems(std::vector<TsxTreeViewItem*>& Items, const TItemOrder& Compare) {
    const size_t count = Items.size();
    std::vector<TsxTreeViewItem*> merged(count);
    for (size_t width = 1; width < count; width *= 2) {
        for (size_t lo = 0; lo < count; lo += 2 * width) {
            const size_t mid = std::min(lo + width, count);
            const size_t hi = std::min(lo + 2 * width, count);
            size_t a = lo, b = mid, out = lo;
            while (a < mid && b < hi) merged[out++] = Compare(Items[b], Items[a]) < 0 ? Items[b++] : Items[a++];
            while (a < mid) merged[out++] = Items[a++];
            while (b < hi) merged[out++] = Items[b++];
        }
        Items.swap(merged);
    }
}



// Obj and its parts, the items below it aside, forget their areas and have
// their absolute matrices computed again.
void RefreshPlace(TsxVisualObject& Obj) {
    Obj.SetUpdateRectStale();
    Obj.GetAbsoluteMatrix();
    for (int i = 0; i < Obj.GetChildrenCount(); ++i) {
        TsxVisualObject* child = Obj.GetChild(i)->AsVisual();
        if (child && !TsxTreeViewItem::Cast(child)) RefreshPlace(*child);
    }
}

}  // namespace

// The content counts as hidden for its scope, so that its children ask for
// no repaint while they move or show (each would measure its whole subtree),
// and it holds its alignment, so that an item taking its size lays the tree
// out no second time.
class TsxTreeView::TQuietContent {
public:
    explicit TQuietContent(TsxScrollContent& Content)
        : FContent(&Content), FVisible(Content.Visible()), FAlignLocked(Content.AlignLock()) {
        SetVisibleField(Content, false);
        Content.DisableAlign();
    }
    ~TQuietContent() {
        TsxScrollContent* content = FContent.Get();
        if (!content) return;
        SetVisibleField(*content, FVisible);
        if (!FAlignLocked) content->EnableAlign();
    }
    TQuietContent(const TQuietContent&) = delete;
    TQuietContent& operator=(const TQuietContent&) = delete;

private:
    TWeakRef<TsxScrollContent> FContent;
    bool FVisible;
    bool FAlignLocked;
};

void TsxTreeView::ShowTreeItem(TsxTreeViewItem& Item, bool Show) {
    Item.FHiddenByTree = !Show;
    Item.FParked = false;
    Item.SetVisible(Show);
    Item.SetOpacity(Show ? 1 : 0);
}

void TsxTreeView::HideTreeItems(TsxTreeViewItem& Parent) {
    for (int i = 0; i < Parent.GetChildrenCount(); ++i)
        if (auto* item = TsxTreeViewItem::Cast(Parent.GetChild(i))) {
            if (!item->FHiddenByTree) ShowTreeItem(*item, false);
            if (!item->FDescendantsHidden) HideTreeItems(*item);
            item->FDescendantsHidden = true;
        }
}

void TsxTreeView::Renumber() {
    int number = 0;
    NumberItems(Content(), true, number);
    FGlobalCount = number;
}

void TsxTreeView::NumberItems(TsxObject* Parent, bool InSight, int& Number) {
    if (!Parent) return;
    int index = 0;
    for (int i = 0; i < Parent->GetChildrenCount(); ++i)
        if (auto* item = TsxTreeViewItem::Cast(Parent->GetChild(i))) {
            item->FItemIndex = index++;
            if (InSight) item->FGlobalIndex = Number++;
            NumberItems(item, InSight && item->FIsExpanded, Number);
        }
}

void TsxTreeView::SortTopLevel(std::vector<TsxTreeViewItem*>& Items) {
    if (OnCompare) {
        const TOnCompareTreeViewItemEvent compare = OnCompare;
        MergeSortItems(Items, [&](TsxTreeViewItem* A, TsxTreeViewItem* B) { return compare(A, B); });
    } else {
        MergeSortItems(Items, [](TsxTreeViewItem* A, TsxTreeViewItem* B) {
            return CompareText(UTF16ToUTF8(A->Text()), UTF16ToUTF8(B->Text()));
        });
    }
    // The items first, in their order; other children stay behind them.
    TsxScrollContent* content = Content();
    for (size_t i = 0; i < Items.size(); ++i)
        if (content->GetChild(static_cast<int>(i)) != Items[i]) Items[i]->SetIndex(static_cast<int>(i));
}

TsxRect TsxTreeView::GetContentBounds() {
    TsxRect result = GetLocalRect();
    TsxVisualObject* part = ContentPart();
    if (IsUpdating() || !part || !Content()) return result;
    const TsxRect viewport{0, 0, part->Width(), part->Height()};
    std::vector<TsxTreeViewItem*> items = TopLevelItems();
    if (FSorted) SortTopLevel(items);
    Renumber();
    ++FLayouts;
    TsxPoint cursor{0, 0};
    {
        // Thousands of items may hide: none measures its area, the tree
        // repaints once instead.
        TQuietContent quiet(*Content());
        for (TsxTreeViewItem* item : items) LayOutItem(*item, cursor, 0, sxRectWidth(viewport));
    }
    Repaint();
    result = viewport;
    result.Bottom = viewport.Top + (cursor.Y > 0 ? cursor.Y : 1);
    KeepSelectionInSight();
    return result;
}

void TsxTreeView::LayOutItem(TsxTreeViewItem& Item, TsxPoint& Cursor, int Level, float ViewportWidth) {
    const TsxBounds& padding = *Item.Padding();
    // Never narrower than nothing, however deep the item.
    const float width =
        std::max(0.0f, ViewportWidth - padding.Left() - padding.Right() - LevelIndent * static_cast<float>(Level));
    const float height = FItemHeight > 0 ? FItemHeight : Item.Height();
    const float top = Cursor.Y + padding.Top();
    Item.SetRow({Cursor.X + padding.Left(), top, Cursor.X + padding.Left() + width, top + height});
    const bool hasItems = Item.HasItems();
    if (TsxCustomButton* button = Item.ButtonPart(); button && button->Visible() != hasItems) Item.ShowButton();
    Cursor.Y += height + padding.Top() + padding.Bottom();
    if (hasItems && Item.IsExpanded()) {
        Item.FDescendantsHidden = false;
        Cursor.X += LevelIndent;
        for (int i = 0; i < Item.GetChildrenCount(); ++i)
            if (auto* child = TsxTreeViewItem::Cast(Item.GetChild(i))) LayOutItem(*child, Cursor, Level + 1, ViewportWidth);
        Cursor.X -= LevelIndent;
    } else if (hasItems && !Item.FDescendantsHidden) {
        HideTreeItems(Item);
        Item.FDescendantsHidden = true;
    }
    Item.FRowsBottom = Cursor.Y;
}

TsxRect TsxTreeView::RowsInView() {
    TsxScrollContent* content = Content();
    if (!content || !ContentPart()) return {};
    IsxScene* scene = Scene();
    // At design time every row shows, as the design view paints them all.
    if (scene && scene->GetDesignTime()) return {0, 0, content->Width(), content->Height()};
    return content->GetClipRect();
}

void TsxTreeView::PlaceRowsInView() {
    TsxScrollContent* content = Content();
    if (!content || IsUpdating() || InState(csDestroying) || InState(csLoading)) return;
    const TsxRect view = RowsInView();
    if (sxRectHeight(view) <= 0) return;
    const int layouts = FLayouts;
    // A content that moved left every matrix and area below it stale.
    const TsxPoint contentAt = content->Position()->Point();
    const bool contentMoved = !FRowsRefreshedAt || *FRowsRefreshedAt != contentAt;
    FRowsRefreshedAt = contentAt;
    bool placed = false;
    {
        TQuietContent quiet(*content);
        for (TsxObject* child : content->ChildObjects())
            if (auto* item = TsxTreeViewItem::Cast(child)) placed |= PlaceRowsIn(*item, view, contentMoved);
    }
    // Placing may have laid the tree out again, which repaints it anyway.
    if (placed && layouts == FLayouts) Repaint();
}

bool TsxTreeView::PlaceRowsIn(TsxTreeViewItem& Item, const TsxRect& View, bool Moved) {
    if (!Item.FLaidOut || !Item.RowsMeet(View)) return false;
    const bool rowShows = Item.RowMeets(View);
    // The rows below an item are kept inside it, so it takes its place before
    // they show, whether or not its own row shows.
    const bool placed = (rowShows || Item.AwaitsPlace()) && PlaceItem(Item);
    // What a move of the item, of an item above it or of the content left
    // stale is computed now, while no repaint is asked for: a matrix computed
    // later, in a measurement, would ask for one and measure its parent
    // before itself; an area kept from the old place would be united into the
    // new one.
    if (placed || (rowShows && Moved)) RefreshPlace(Item);
    if (!Item.IsExpanded()) return placed;
    bool anyPlaced = placed;
    for (int i = 0; i < Item.GetChildrenCount(); ++i)
        if (auto* child = TsxTreeViewItem::Cast(Item.GetChild(i)))
            anyPlaced |= PlaceRowsIn(*child, View, Moved || placed);
    return anyPlaced;
}

bool TsxTreeView::PlaceItem(TsxTreeViewItem& Item) {
    if (!Item.AwaitsPlace() && !Item.FRealignPending) return false;
    if (Item.FHiddenByTree)
        ShowTreeItem(Item, true);
    else if (Item.FParked)
        SetVisibleField(Item, true);
    Item.FParked = false;
    if (Item.FPlaceStale) {
        Item.Place(Item.FRowOffset.X, Item.FRowOffset.Y, sxRectWidth(Item.FRow), sxRectHeight(Item.FRow));
        Item.FPlaceStale = false;
    }
    if (Item.FRealignPending) Item.Realign();
    return true;
}

void TsxTreeView::KeepSelectionInSight() {
    TsxTreeViewItem* selected = FSelected.Get();
    if (!selected) return;
    // A visible selection stays; a hidden one goes to the ancestor that is
    // in sight, the outermost collapsed one.
    TsxTreeViewItem* outermostCollapsed = nullptr;
    for (TsxTreeViewItem* parent = selected->ParentItem(); parent; parent = parent->ParentItem())
        if (!parent->IsExpanded()) outermostCollapsed = parent;
    if (outermostCollapsed) SetSelected(outermostCollapsed);
}
