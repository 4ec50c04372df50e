// TsxTreeView: its properties, the items, the selected item and the selection
// flags, and the brush taken from its style.
#include "controls/sx_treeview.h"

#include <algorithm>

#include "controls/sx_controls_checkbox.h"
#include "controls/sx_controls_scrollbar.h"
#include "platform/rtl/filer_scopes.h"
#include "platform/rtl/update_field.h"
#include "scene/sx_brush_object.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_scene_registry.h"

namespace {
// The selection fill until a "selection" part of the style supplies a brush in ApplyStyle.
constexpr TsxColor DefaultTreeSelectionColor = 0x802A8ADF;
}  // namespace

TsxTreeView::TsxTreeView(TComponent* AOwner)
    : TsxScrollBox(AOwner), FSelectionBrush(new TsxBrush(sxBrushSolid, DefaultTreeSelectionColor)) {
    SetCanFocused(true);
    SetAutoCapture(true);
    SetWidth(100);
    SetHeight(100);
}

TsxTreeView::~TsxTreeView() = default;

void TsxTreeView::DeclareProperties(TPropertyList& p) {
    using T = TsxTreeView;
    p.Float("ItemHeight", &T::ItemHeight, &T::SetItemHeight).Default(0);
    p.Bool("HideSelectionUnfocused", &T::HideSelectionUnfocused, &T::SetHideSelectionUnfocused).Default(true);
    p.Bool("MultiSelect", &T::MultiSelect, &T::SetMultiSelect).Default(false);
    p.Bool("ShowCheckboxes", &T::ShowCheckboxes, &T::SetShowCheckboxes).Default(false);
    p.Bool("Sorted", &T::Sorted, &T::SetSorted).Default(false);
    p.Event("OnChange", &T::OnChange);
    p.Event("OnChangeCheck", &T::OnChangeCheck);
    p.Event("OnCompare", &T::OnCompare);
    p.Bool("CanFocused", &T::CanFocused, &T::SetCanFocused).Default(true);
    p.Bool("DisableFocusEffect", &T::DisableFocusEffect, &T::SetDisableFocusEffect).Default(false);
}

void TsxTreeView::SetItemHeight(float Value) {
    if (UpdateField(FItemHeight, Value)) Realign();
}

void TsxTreeView::SetSorted(bool Value) {
    if (UpdateField(FSorted, Value)) Realign();
}

void TsxTreeView::SetShowCheckboxes(bool Value) {
    if (!UpdateField(FShowCheckboxes, Value)) return;
    // Every item is visited, also those below collapsed items, so folded items follow the setting
    // too; an item without a check part is skipped.
    ForEachTreeItem([&](TsxTreeViewItem& Item, bool) {
        if (TsxCheckBox* check = Item.CheckPart()) check->SetVisible(Value);
    });
}

// Items ----------------------------------------------------------------------------------------

std::vector<TsxTreeViewItem*> TsxTreeView::TopLevelItems() const {
    // A copy of the list, so callers such as Clear can free items while walking it.
    std::vector<TsxTreeViewItem*> items;
    if (TsxScrollContent* content = Content())
        for (TsxObject* child : content->ChildObjects())
            if (auto* item = TsxTreeViewItem::Cast(child)) items.push_back(item);
    return items;
}

int TsxTreeView::ItemCount() const {
    int count = 0;
    if (TsxScrollContent* content = Content())
        for (TsxObject* child : content->ChildObjects())
            if (TsxTreeViewItem::Cast(child)) ++count;
    return count;
}

TsxTreeViewItem* TsxTreeView::Items(int Index) const {
    if (TsxScrollContent* content = Content(); content && Index >= 0)
        for (TsxObject* child : content->ChildObjects())
            if (auto* item = TsxTreeViewItem::Cast(child); item && Index-- == 0) return item;
    return nullptr;
}

TsxTreeViewItem* TsxTreeView::ItemByGlobalIndex(int Index) const {
    TsxTreeViewItem* found = nullptr;
    ForEachTreeItem([&](TsxTreeViewItem& Item, bool InSight) {
        // Only items in sight are matched, because items below a collapsed item keep stale numbers
        // that may equal Index; the walk does not stop at the first match.
        if (!found && InSight && Item.FGlobalIndex == Index) found = &Item;
    });
    return found;
}

TsxRect TsxTreeView::GetItemRect(TsxTreeViewItem* Item) {
    TsxScrollContent* content = Content();
    if (!Item || !content) return {};
    // An item out of view may not have taken its row yet, nor an item above
    // it, inside which it is placed.
    if (Item->FLaidOut)
        for (const TsxTreeViewItem* item = Item; item; item = item->ParentItem())
            if (item->FPlaceStale) return Item->FRow;
    // Otherwise the item stands at its row, so its real origin is mapped into content coordinates.
    const TsxPoint origin = content->AbsoluteToLocal(Item->LocalToAbsolute({0, 0}));
    return {origin.X, origin.Y, origin.X + Item->Width(), origin.Y + Item->Height()};
}

void TsxTreeView::AddObject(TsxObject* Child) {
    TsxScrollBox::AddObject(Child);
    // While loading or inside an update, numbering waits for Loaded or EndUpdate.
    if (TsxTreeViewItem::Cast(Child) && !InState(csLoading) && !IsUpdating()) Renumber();
}

void TsxTreeView::Loaded() {
    TsxScrollBox::Loaded();
    Renumber();
}

void TsxTreeView::EndUpdate() {
    TWeakRef<TsxTreeView> alive(this);
    // A layout during EndUpdate numbers the items itself; only when the count is unchanged, say 4
    // before and 4 after, is Renumber needed here.
    const int layouts = FLayouts;
    TsxScrollBox::EndUpdate();
    // A tree without a viewport lays nothing out, yet its items are numbered.
    if (alive && !IsUpdating() && FLayouts == layouts) Renumber();
}

void TsxTreeView::ApplyResource() {
    // The flag makes items skip styling during the base call and is restored to its earlier value
    // on return, so nested calls stay held.
    THeldItemStyles held(this);
    TsxScrollBox::ApplyResource();
}

void TsxTreeView::UpdateStyle() {
    THeldItemStyles held(this);
    TsxScrollBox::UpdateStyle();
}

void TsxTreeView::Realign() {
    TWeakRef<TsxTreeView> alive(this);
    TsxScrollBox::Realign();
    // Once the bars have settled the content where it shows.
    if (alive && !BarsUpdating()) PlaceRowsInView();
}

void TsxTreeView::BeforePaint() {
    TWeakRef<TsxTreeView> alive(this);
    TsxScrollBox::BeforePaint();
    if (alive) PlaceRowsInView();
}

void TsxTreeView::VScrollChange(TObject* Sender) {
    TWeakRef<TsxTreeView> alive(this);
    TsxScrollBox::VScrollChange(Sender);
    // Scrolling moves the content, so rows that came into view are placed now.
    if (alive) PlaceRowsInView();
}

void TsxTreeView::ItemsChanged() {
    // EndUpdate, Loaded or the layout do this work later; a tree being destroyed does none.
    if (InState(csLoading) || InState(csDestroying) || IsUpdating()) return;
    Renumber();
    Realign();
}

void TsxTreeView::Clear() {
    TWeakRef<TsxTreeView> alive(this);
    // One update, so freeing each item neither renumbers nor lays out; EndUpdate does both once.
    BeginUpdate();
    // OnChange fires here and its handler may free the tree.
    SetSelected(nullptr);
    if (!alive) return;
    const std::vector<TsxTreeViewItem*> items = TopLevelItems();
    // Freeing one item may free others through handlers; weak references skip those already gone.
    std::vector<TWeakRef<TsxTreeViewItem>> going(items.begin(), items.end());
    for (auto it = going.rbegin(); it != going.rend(); ++it)
        if (TsxTreeViewItem* item = it->Get()) item->Free();
    // The emptied content scrolls back to the top.
    SetScrollOffsets(0, 0);
    EndUpdate();
}

void TsxTreeView::CollapseAll() {
    BeginUpdate();
    for (TsxTreeViewItem* item : TopLevelItems()) item->SetIsExpanded(false);
    EndUpdate();
}

// Selection -----------------------------------------------------------------------------------

void TsxTreeView::SetSelected(TsxTreeViewItem* Item) {
    // Selecting the present item again fires no OnChange.
    if (Item == FSelected.Get()) return;
    TWeakRef<TsxTreeView> alive(this);
    TWeakRef<TsxTreeViewItem> item(Item);
    // With MultiSelect the former item keeps IsSelected.
    if (!FMultiSelect)
        if (TsxTreeViewItem* old = FSelected.Get()) old->SetIsSelected(false);
    if (!alive) return;
    // Stored before expanding, so a layout run by ExpandAncestors already sees the new selection;
    // without content nothing more than this and OnChange happens.
    FSelected.Set(item.Get());
    if (item && Content()) {
        ExpandAncestors(*Item);
        if (alive && item) ScrollIntoView(*Item);
        if (alive && item) Item->SetIsSelected(true);
    }
    if (alive && OnChange) OnChange(this);
}

void TsxTreeView::ExpandAncestors(TsxTreeViewItem& Item) {
    std::vector<TsxTreeViewItem*> collapsed;
    for (TsxTreeViewItem* parent = Item.ParentItem(); parent; parent = parent->ParentItem())
        if (!parent->IsExpanded()) collapsed.push_back(parent);
    // When every ancestor is open no update is opened at all.
    if (collapsed.empty()) return;
    // One layout once every ancestor is open.
    BeginUpdate();
    for (TsxTreeViewItem* parent : collapsed) parent->SetIsExpanded(true);
    EndUpdate();
}

void TsxTreeView::ScrollIntoView(TsxTreeViewItem& Item) {
    TsxVisualObject* part = ContentPart();
    TsxScrollBar* bar = VScrollBar();
    if (!part || !bar) return;
    TsxScrollContent* content = Content();
    if (!content) return;
    TWeakRef<TsxScrollBar> alive(bar);
    const TsxRect row = GetItemRect(&Item);
    // The row's top-left in the viewport part's coordinates: a negative Y lies above the view.
    const TsxPoint p = part->AbsoluteToLocal(content->LocalToAbsolute({row.Left, row.Top}));
    // Example: p.Y -12 with the bar at 40 scrolls to 28.
    if (p.Y < 0) bar->SetValue(bar->Value() + p.Y);
    // Both steps use p from before scrolling. Example: part height 100, p.Y 90, item height 19, no
    // padding gives excess 9, scrolling down by 9.
    const float excess = p.Y + Item.Padding()->Top() + Item.Padding()->Bottom() + Item.Height() - part->Height();
    if (alive && excess > 0) bar->SetValue(bar->Value() + excess);
}

void TsxTreeView::SelectRange(TsxTreeViewItem* A, TsxTreeViewItem* B) {
    if (!A || !B) return;
    // Numbers are made current first, so the range uses the present order.
    Renumber();
    // A numbered 7 and B numbered 3 select 3 to 7.
    const int lo = std::min(A->FGlobalIndex, B->FGlobalIndex);
    const int hi = std::max(A->FGlobalIndex, B->FGlobalIndex);
    // Items out of sight keep stale numbers: they are never part of a range.
    ForEachTreeItem([&](TsxTreeViewItem& Item, bool InSight) {
        Item.SetIsSelected(InSight && Item.FGlobalIndex >= lo && Item.FGlobalIndex <= hi);
    });
}

void TsxTreeView::ItemCheckClicked(TsxTreeViewItem* Item) {
    TWeakRef<TsxTreeView> alive(this);
    TWeakRef<TsxTreeViewItem> item(Item);
    // SetFocus may run handlers that free the tree or the item; each later step checks both.
    SetFocus();
    if (alive && item) SetSelected(Item);
    // A handler of OnChange may have freed the item: nothing is reported then.
    if (alive && item && OnChangeCheck) OnChangeCheck(Item);
}

// Style -----------------------------------------------------------------------------------------

void TsxTreeView::ApplyStyle() {
    TsxScrollBox::ApplyStyle();
    TsxObject* selection = FindResource("selection");
    // Assign copies the part's brush into the tree's own one; a part of another class leaves the
    // current brush as it is.
    if (auto* brush = dynamic_cast<TsxBrushObject*>(selection)) FSelectionBrush->Assign(brush->Brush());
    // The tree paints the selection itself, so a visual part would only show twice.
    if (TsxVisualObject* visual = selection ? selection->AsVisual() : nullptr) visual->SetVisible(false);
}

void sxRegisterTreeViews() {
    sxRegisterObjects("Trees", {TsxTreeView::StaticClass()});
    sxRegisterObjects("Items", {TsxTreeViewItem::StaticClass()});
}
