// TsxListBox: its properties, the current item and the selection flags, and
// the brushes taken from its style.
#include "controls/sx_listbox.h"

#include <algorithm>

#include "controls/sx_controls_checkbox.h"
#include "controls/sx_controls_scrollbar.h"
#include "platform/rtl/update_field.h"
#include "scene/sx_brush_object.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_scene_registry.h"

namespace {
// These colours are used only until ApplyStyle finds a "selection" or "AlternatingRowBackground"
// brush in the style, which is then assigned into these same brush objects.
constexpr TsxColor DefaultSelectionColor = 0x802A8ADF;
constexpr TsxColor DefaultAlternatingRowColor = 0x20000000;

// Moves Bar so that the span from Near to Far (box coordinates) shows
// between ViewNear and ViewFar: its far edge first, then its near edge.
void ShowSpan(TsxScrollBar* Bar, float Near, float Far, float ViewNear, float ViewFar) {
    if (!Bar) return;
    TWeakRef<TsxScrollBar> alive(Bar);
    // For example, with a view of 0..320, a span of 300..340 adds 20 to the bar's value and a span
    // of -15..5 adds -15. The weak reference stops the second move if the first one freed the bar.
    if (Far > ViewFar) Bar->SetValue(Bar->Value() + Far - ViewFar);
    if (alive && Near < ViewNear) Bar->SetValue(Bar->Value() + Near - ViewNear);
}
}  // namespace

// The list owns both brushes. ApplyStyle copies into them and never replaces them, so
// SelectionBrush and AlternatingRowBrush keep returning the same objects.
TsxListBox::TsxListBox(TComponent* AOwner)
    : TsxScrollBox(AOwner),
      FSelectionBrush(new TsxBrush(sxBrushSolid, DefaultSelectionColor)),
      FAlternatingRowBrush(new TsxBrush(sxBrushSolid, DefaultAlternatingRowColor)) {
    SetCanFocused(true);
    SetAutoCapture(true);
    SetWidth(100);
    SetHeight(100);
}

TsxListBox::~TsxListBox() = default;

// The defaults match the member initializers and the constructor's calls, for example CanFocused
// true.
void TsxListBox::DeclareProperties(TPropertyList& p) {
    using T = TsxListBox;
    p.Bool("AlternatingRowBackground", &T::AlternatingRowBackground, &T::SetAlternatingRowBackground)
        .Default(false);
    p.Integer("Columns", &T::Columns, &T::SetColumns).Default(1);
    p.Bool("HideSelectionUnfocused", &T::HideSelectionUnfocused, &T::SetHideSelectionUnfocused).Default(true);
    p.Integer("ItemIndex", &T::ItemIndex, &T::SetItemIndex).Default(0);
    p.Float("ItemWidth", &T::ItemWidth, &T::SetItemWidth).Default(0);
    p.Float("ItemHeight", &T::ItemHeight, &T::SetItemHeight).Default(0);
    p.Enum("ListStyle", &T::ListStyle, &T::SetListStyle).Default(sxListVertical);
    p.Bool("MultiSelect", &T::MultiSelect, &T::SetMultiSelect).Default(false);
    p.Bool("Sorted", &T::Sorted, &T::SetSorted).Default(false);
    p.Bool("ShowCheckboxes", &T::ShowCheckboxes, &T::SetShowCheckboxes).Default(false);
    p.Event("OnChange", &T::OnChange);
    p.Event("OnChangeCheck", &T::OnChangeCheck);
    p.Event("OnCompare", &T::OnCompare);
    p.Bool("CanFocused", &T::CanFocused, &T::SetCanFocused).Default(true);
    p.Bool("DisableFocusEffect", &T::DisableFocusEffect, &T::SetDisableFocusEffect).Default(false);
    p.Component("BindingSource", &T::BindingSource, &T::SetBindingSource);
}

void TsxListBox::SetAlternatingRowBackground(bool Value) {
    if (UpdateField(FAlternatingRowBackground, Value)) Repaint();
}

void TsxListBox::SetColumns(int Value) {
    // Zero and negative values store 1, so the key navigation that steps by FColumns always moves
    // at least one item.
    if (UpdateField(FColumns, Value < 1 ? 1 : Value)) Realign();
}

void TsxListBox::SetItemWidth(float Value) {
    if (UpdateField(FItemWidth, Value)) Realign();
}

void TsxListBox::SetItemHeight(float Value) {
    if (UpdateField(FItemHeight, Value)) Realign();
}

void TsxListBox::SetListStyle(TsxListStyle Value) {
    if (UpdateField(FListStyle, Value)) Realign();
}

void TsxListBox::SetSorted(bool Value) {
    if (UpdateField(FSorted, Value)) Realign();
}

void TsxListBox::SetShowCheckboxes(bool Value) {
    // Only items whose style has already supplied a check box are changed here; an item styled
    // later reads ShowCheckboxes itself in its ApplyStyle.
    if (!UpdateField(FShowCheckboxes, Value)) return;
    for (TsxListBoxItem* item : Items())
        if (TsxCheckBox* check = item->CheckPart()) check->SetVisible(Value);
}

// Items ---------------------------------------------------------------------------------

int TsxListBox::GetCount() const {
    // This counts every child of the content, items or not, while Items and ItemByIndex keep only
    // items. So an index below GetCount can still give nullptr when a non-item child is present.
    TsxScrollContent* content = Content();
    return content ? content->GetChildrenCount() : 0;
}

TsxListBoxItem* TsxListBox::ItemByIndex(int Index) const {
    TsxScrollContent* content = Content();
    return content ? dynamic_cast<TsxListBoxItem*>(content->GetChild(Index)) : nullptr;
}

std::vector<TsxListBoxItem*> TsxListBox::Items() const {
    std::vector<TsxListBoxItem*> items;
    if (TsxScrollContent* content = Content())
        for (TsxObject* child : content->ChildObjects())
            if (auto* item = dynamic_cast<TsxListBoxItem*>(child)) items.push_back(item);
    return items;
}

// The loop walks backwards so that freeing a child does not shift the indices still to visit. Each
// freed item's ItemFreed call moves the index down, but OnChange does not fire because
// SetItemIndex returns before it while an update is open.
void TsxListBox::Clear() {
    BeginUpdate();
    if (TsxScrollContent* content = Content())
        for (int i = content->GetChildrenCount() - 1; i >= 0; --i)
            if (auto* item = dynamic_cast<TsxListBoxItem*>(content->GetChild(i))) item->Free();
    SetScrollOffsets(0, 0);
    EndUpdate();
}

// This is called after the item has left the content, so the count is already one lower. For
// example, with three items and index 2, freeing one leaves a count of 2 and the index becomes 1.
// When the last item goes, the index becomes -1.
void TsxListBox::ItemFreed() {
    const int count = GetCount();
    if (FItemIndex >= count) SetItemIndex(count - 1);
}

// Focus comes first because it can run handlers. Each later step checks that both the list and the
// item still exist, and the item becomes current before OnChangeCheck fires.
void TsxListBox::ItemCheckClicked(TsxListBoxItem* Item) {
    TWeakRef<TsxListBox> alive(this);
    TWeakRef<TsxListBoxItem> item(Item);
    if (CanFocused()) SetFocus();
    if (alive && item) SetItemIndex(Item->GetIndex());
    if (alive && item && OnChangeCheck) OnChangeCheck(Item);
}

// Current item and selection -------------------------------------------------------------

void TsxListBox::SetItemIndex(int Value) {
    // There is no range check: an index past the end is stored, and GetSelected then returns
    // nullptr.
    if (Value == FItemIndex) return;
    TWeakRef<TsxListBox> alive(this);
    // Clearing the old item does not call back, because an item calls SetItemIndex only when it
    // becomes selected.
    if (!FMultiSelect)
        if (TsxListBoxItem* old = GetSelected()) old->SetIsSelected(false);
    if (!alive) return;
    FItemIndex = Value;
    // GetSelected is fetched again after scrolling because scrolling can run code that changes the
    // content.
    TsxListBoxItem* item = GetSelected();
    if (item) ScrollIntoView(*item);
    if (!alive) return;
    item = GetSelected();
    // FItemIndex is stored before this call, so the item's own call back into SetItemIndex with
    // the same index returns at the first check instead of recursing.
    if (FItemIndex >= 0 && item) item->SetIsSelected(true);
    // Inside an update, both the binding push and OnChange are skipped.
    if (!alive || IsUpdating()) return;
    ToBindingObjects();
    if (alive && OnChange) OnChange(GetSelected());
}

void TsxListBox::ScrollIntoView(TsxListBoxItem& Item) {
    TsxScrollContent* content = Content();
    if (!content || !ContentPart()) return;
    const TsxRect viewport = ViewportRect();
    const TsxBounds& padding = *Item.Padding();
    // The edges are in the box's coordinates: the item's position plus the content's offset, with
    // both paddings added to the size. For example, an item at Y 60, content at Y -40, height 19
    // and paddings of 2 and 2 gives a span of 20 to 43.
    const float top = Item.Position()->Y() + content->Position()->Y();
    const float bottom = top + padding.Top() + padding.Bottom() + Item.Height();
    const float left = Item.Position()->X() + content->Position()->X();
    const float right = left + padding.Left() + padding.Right() + Item.Width();
    TWeakRef<TsxListBox> alive(this);
    ShowSpan(VScrollBar(), top, bottom, viewport.Top, viewport.Bottom);
    if (alive) ShowSpan(HScrollBar(), left, right, viewport.Left, viewport.Right);
}

// Both indices are read before the loop, so passing A and B in either order gives the same range.
// GetCount is read again on each pass, and the loop stops if the list is freed.
void TsxListBox::SelectRange(TsxListBoxItem* A, TsxListBoxItem* B) {
    if (!A || !B) return;
    const int first = A->GetIndex();
    const int last = B->GetIndex();
    const int lo = std::min(first, last);
    const int hi = std::max(first, last);
    TWeakRef<TsxListBox> alive(this);
    for (int i = 0; i < GetCount() && alive; ++i)
        if (TsxListBoxItem* item = ItemByIndex(i)) item->SetIsSelected(i >= lo && i <= hi);
}

// Data and style ---------------------------------------------------------------------------

Variant TsxListBox::GetData() {
    // Without a current item, GetData returns an empty string.
    TsxListBoxItem* item = GetSelected();
    return Variant(item ? item->Text() : std::u16string());
}

void TsxListBox::SetData(const Variant& Value) {
    // Without a current item, the value is dropped.
    if (TsxListBoxItem* item = GetSelected()) item->SetText(Value.AsWideString());
}

// The base runs first so the style's resources exist. Each part is copied into the list's own
// brush when it is a brush object, and hidden when it is visual, so the list paints the copy and
// the resource itself does not draw.
void TsxListBox::ApplyStyle() {
    TsxScrollBox::ApplyStyle();
    TsxObject* selection = FindResource("selection");
    if (auto* brush = dynamic_cast<TsxBrushObject*>(selection)) FSelectionBrush->Assign(brush->Brush());
    if (TsxVisualObject* visual = selection ? selection->AsVisual() : nullptr) visual->SetVisible(false);
    TsxObject* rows = FindResource("AlternatingRowBackground");
    if (auto* brush = dynamic_cast<TsxBrushObject*>(rows)) FAlternatingRowBrush->Assign(brush->Brush());
    if (TsxVisualObject* visual = rows ? rows->AsVisual() : nullptr) visual->SetVisible(false);
}

// There are three groups, each with one class: the list, the item and the HUD form.
void sxRegisterListBoxes() {
    sxRegisterObjects("Lists", {TsxListBox::StaticClass()});
    sxRegisterObjects("Items", {TsxListBoxItem::StaticClass()});
    sxRegisterObjects("HUD", {TsxHudListBox::StaticClass()});
}
