// TsxTreeView: numbering the visible items, sorting the top level and laying
// the items out as one indented column.
#include <algorithm>
#include <functional>

#include "controls/sx_controls_button.h"
#include "controls/sx_treeview.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/utf.h"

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



}  // namespace

// The content counts as hidden for its scope, so that its children ask for
// no repaint while they move or show (each would measure its whole subtree).
class TsxTreeView::TQuietContent {
public:
    explicit TQuietContent(TsxScrollContent& Content) : FContent(&Content), FVisible(Content.Visible()) {
        SetVisibleField(Content, false);
    }
    ~TQuietContent() {
        if (TsxScrollContent* content = FContent.Get()) SetVisibleField(*content, FVisible);
    }
    TQuietContent(const TQuietContent&) = delete;
    TQuietContent& operator=(const TQuietContent&) = delete;

private:
    TWeakRef<TsxScrollContent> FContent;
    bool FVisible;
};

void TsxTreeView::ShowTreeItem(TsxTreeViewItem& Item, bool Show) {
    Item.FHiddenByTree = !Show;
    Item.SetVisible(Show);
    Item.SetOpacity(Show ? 1 : 0);
}

void TsxTreeView::HideTreeItems(TsxTreeViewItem& Parent) {
    for (int i = 0; i < Parent.GetChildrenCount(); ++i)
        if (auto* item = dynamic_cast<TsxTreeViewItem*>(Parent.GetChild(i))) {
            ShowTreeItem(*item, false);
            HideTreeItems(*item);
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
        if (auto* item = dynamic_cast<TsxTreeViewItem*>(Parent->GetChild(i))) {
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
        // Thousands of items may move or show: none measures its area, the
        // tree repaints once instead.
        TQuietContent quiet(*Content());
        for (TsxTreeViewItem* item : items) {
            // An item the tree hid below a collapsed one shows again at the top.
            if (item->FHiddenByTree) ShowTreeItem(*item, true);
            LayOutItem(*item, cursor, 0, sxRectWidth(viewport));
        }
    }
    Repaint();
    result = viewport;
    result.Bottom = viewport.Top + (cursor.Y > 0 ? cursor.Y : 1);
    KeepSelectionInSight();
    return result;
}

void TsxTreeView::LayOutItem(TsxTreeViewItem& Item, TsxPoint& Cursor, int Level, float ViewportWidth) {
    TsxScrollContent* content = Content();
    TsxVisualObject* parent = Item.VisualParent();
    const TsxPoint at = parent && parent != content ? parent->AbsoluteToLocal(content->LocalToAbsolute(Cursor)) : Cursor;
    const TsxBounds& padding = *Item.Padding();
    // Never narrower than nothing, however deep the item.
    const float width =
        std::max(0.0f, ViewportWidth - padding.Left() - padding.Right() - LevelIndent * static_cast<float>(Level));
    const float height = FItemHeight > 0 ? FItemHeight : Item.Height();
    Item.Place(at.X + padding.Left(), at.Y + padding.Top(), width, height);
    if (Item.FRealignPending) Item.Realign();
    const bool hasItems = Item.Count() > 0;
    if (TsxCustomButton* button = Item.ButtonPart(); button && button->Visible() != hasItems) Item.ShowButton();
    Item.FLaidOut = true;
    Item.FRowTop = Cursor.Y + padding.Top();
    Item.FRowBottom = Item.FRowTop + Item.Height();
    Cursor.Y += Item.Height() + padding.Top() + padding.Bottom();
    if (hasItems && Item.IsExpanded()) {
        Cursor.X += LevelIndent;
        for (int i = 0; i < Item.GetChildrenCount(); ++i)
            if (auto* child = dynamic_cast<TsxTreeViewItem*>(Item.GetChild(i))) {
                ShowTreeItem(*child, true);
                LayOutItem(*child, Cursor, Level + 1, ViewportWidth);
            }
        Cursor.X -= LevelIndent;
    } else if (hasItems) {
        HideTreeItems(Item);
    }
    Item.FRowsBottom = Cursor.Y;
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
