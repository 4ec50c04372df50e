// TsxTreeViewItem: an item of a tree view, with its expander button, its
// check box and the rows it paints.
#include <algorithm>
#include <utility>
#include <vector>

#include "controls/sx_controls_button.h"
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_treeview.h"
#include "platform/rtl/update_field.h"
#include "scene/sx_classes_bounds.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_text.h"

TsxTreeViewItem::TsxTreeViewItem(TComponent* AOwner) : TsxTextControl(AOwner) {
    SetAutoTranslate(true);
    SetTextAlign(sxTextAlignNear);
    SetHeight(19);
    SetHitTest(false);
    SetCanFocused(false);
}

void TsxTreeViewItem::DeclareProperties(TPropertyList& p) {
    using T = TsxTreeViewItem;
    p.Bool("IsExpanded", &T::IsExpanded, &T::SetIsExpanded).Default(false);
    p.Bool("IsChecked", &T::IsChecked, &T::SetIsChecked).Default(false);
    p.Bool("IsSelected", &T::IsSelected, &T::SetIsSelected).Default(false);
    p.Bool("AutoTranslate", &T::AutoTranslate, &T::SetAutoTranslate).Default(true);
    p.Object("Font", &T::Font, &T::SetFont);
    p.WideString("Text", &T::Text, &T::SetText);
    p.Enum("TextAlign", &T::TextAlign, &T::SetTextAlign).Default(sxTextAlignNear);
    p.Bool("HitTest", &T::HitTest, &T::SetHitTest).Default(false);
}

// Tree ----------------------------------------------------------------------------------------

int TsxTreeViewItem::Count() const {
    int count = 0;
    for (TsxObject* child : ChildObjects())
        if (TsxTreeViewItem::Cast(child)) ++count;
    return count;
}

bool TsxTreeViewItem::HasItems() const {
    for (TsxObject* child : ChildObjects())
        if (TsxTreeViewItem::Cast(child)) return true;
    return false;
}

TsxTreeViewItem* TsxTreeViewItem::Items(int Index) const {
    for (TsxObject* child : ChildObjects())
        if (auto* item = TsxTreeViewItem::Cast(child); item && Index-- == 0) return item;
    return nullptr;
}

TsxTreeViewItem* TsxTreeViewItem::ParentItem() const { return TsxTreeViewItem::Cast(Parent()); }

int TsxTreeViewItem::Level() const {
    int level = 0;
    for (TsxTreeViewItem* parent = ParentItem(); parent; parent = parent->ParentItem()) ++level;
    return level;
}

TsxTreeView* TsxTreeViewItem::TreeView() const {
    for (TsxObject* parent = Parent(); parent; parent = parent->Parent())
        if (auto* tree = dynamic_cast<TsxTreeView*>(parent)) return tree;
    return nullptr;
}

void TsxTreeViewItem::ItemsChanged() {
    if (TsxTreeView* tree = TreeView(); tree && !tree->InState(csDestroying)) tree->ItemsChanged();
}

void TsxTreeViewItem::AddObject(TsxObject* Child) {
    TsxTextControl::AddObject(Child);
    if (!TsxTreeViewItem::Cast(Child)) return;
    ForgetHiddenDescendants();
    if (!InState(csLoading)) ItemsChanged();
}

void TsxTreeViewItem::ForgetHiddenDescendants() {
    for (TsxTreeViewItem* item = this; item; item = item->ParentItem()) item->FDescendantsHidden = false;
}

void TsxTreeViewItem::RemoveObject(TsxObject* Child) {
    const bool item = TsxTreeViewItem::Cast(Child) && Child->Parent() == this;
    TsxTextControl::RemoveObject(Child);
    if (item && !InState(csDestroying)) ItemsChanged();
}

void TsxTreeViewItem::SetRow(const TsxRect& Row) {
    // The layout gives the parent item its row first. An item whose parent
    // moved keeps its place inside it, and one that keeps its row while the
    // parent moves does not.
    const TsxTreeViewItem* parent = ParentItem();
    const TsxPoint offset =
        parent ? TsxPoint{Row.Left - parent->FRow.Left, Row.Top - parent->FRow.Top} : TsxPoint{Row.Left, Row.Top};
    const bool moved = !FLaidOut || offset != FRowOffset || sxRectWidth(Row) != sxRectWidth(FRow) ||
                       sxRectHeight(Row) != sxRectHeight(FRow);
    FLaidOut = true;
    FRow = Row;
    FRowOffset = offset;
    if (!moved) return;
    FPlaceStale = true;
    // Seen nowhere until it takes its place.
    if (Visible() && !FHiddenByTree) {
        SetVisibleField(*this, false);
        FParked = true;
    }
    const float width = sxRectWidth(Row);
    const float height = sxRectHeight(Row);
    if (Width() == width && Height() == height) return;
    SetSizeWithoutChange(width, height);
    FSizeStale = true;
}

void TsxTreeViewItem::Place(float X, float Y, float W, float H) {
    const TsxPoint at = Position()->Point();
    const bool resized = std::exchange(FSizeStale, false);
    // The one walk of the subtree: the tree refreshes the item's own parts
    // as the row shows, and each item below as it comes into view.
    if (at.X != X || at.Y != Y || Width() != W || Height() != H) SetBounds(X, Y, W, H);
    if (!resized) return;
    // What the setters of the size would have done when the row was given.
    RecalcUpdateRect();
    SetEffectsStale(true);
    Realign();
}

void TsxTreeViewItem::PlaceChanged() {
    TsxTextControl::PlaceChanged();
    // Under another parent the old row says nothing of the place.
    FLaidOut = false;
}

void TsxTreeViewItem::ApplyResource() {
    TsxTreeView* tree = TreeView();
    if (tree && tree->FItemStylesHeld) return;
    TsxTreeView::THeldItemStyles held(tree);
    TsxTextControl::ApplyResource();
}

void TsxTreeViewItem::UpdateStyle() {
    TsxTreeView::THeldItemStyles held(TreeView());
    TsxTextControl::UpdateStyle();
}

void TsxTreeViewItem::Realign() {
    TsxTreeView* tree = TreeView();
    // Thousands of items may change inside one update: each is aligned once,
    // when the update's layout places it.
    if (tree && tree->IsUpdating()) {
        FRealignPending = true;
        return;
    }
    FRealignPending = false;
    TsxTextControl::Realign();
    FitCaption();
}

void TsxTreeViewItem::SetCaptionEnd(float X) {
    if (UpdateField(FCaptionEnd, X)) FitCaption();
}

void TsxTreeViewItem::FitCaption() {
    TsxText* caption = FCaptionEnd > 0 || FCaptionPadding >= 0 ? TextPart() : nullptr;
    if (!caption) return;
    if (FCaptionPadding < 0) FCaptionPadding = caption->Padding()->Right();
    const float right = FCaptionEnd > 0 ? std::max(FCaptionPadding, Width() - FCaptionEnd) : FCaptionPadding;
    if (caption->Padding()->Right() != right) caption->Padding()->SetRight(right);
}

// State ---------------------------------------------------------------------------------------

void TsxTreeViewItem::SetIsExpanded(bool Value) {
    if (!UpdateField(FIsExpanded, Value) || InState(csLoading)) return;
    TWeakRef<TsxTreeViewItem> alive(this);
    ShowButton();
    if (!alive) return;
    if (TsxTreeView* tree = TreeView(); tree && !tree->IsUpdating()) tree->Realign();
}

void TsxTreeViewItem::ShowButton() {
    TsxCustomButton* button = FButton.Get();
    if (!button) return;
    button->SetVisible(HasItems());
    if (!button->Visible()) return;
    // Styled once it shows (most items never have items), so that the turn
    // reaches the button's own style.
    button->ApplyResource();
    button->StartTriggerAnimation(this, "IsExpanded");
}

void TsxTreeViewItem::SetIsChecked(bool Value) {
    if (UpdateField(FIsChecked, Value)) ShowChecked();
}

void TsxTreeViewItem::SetIsSelected(bool Value) {
    if (UpdateField(FIsSelected, Value)) Repaint();
}

void TsxTreeViewItem::ShowChecked() {
    TsxCheckBox* check = FCheck.Get();
    if (!check || FShowingChecked) return;
    FShowingChecked = true;
    TWeakRef<TsxTreeViewItem> alive(this);
    check->SetIsChecked(FIsChecked);
    if (alive) FShowingChecked = false;
}

void TsxTreeViewItem::DesignClick() {
    TWeakRef<TsxTreeViewItem> alive(this);
    TsxTextControl::DesignClick();
    if (alive) SetIsExpanded(!FIsExpanded);
}

// Style -----------------------------------------------------------------------------------------

void TsxTreeViewItem::ApplyStyle() {
    TsxTextControl::ApplyStyle();
    // A new part "text", with the padding its style gives it.
    FCaptionPadding = -1;
    FitCaption();
    if (auto* button = dynamic_cast<TsxCustomButton*>(FindResource("button"))) {
        FButton.Set(button);
        button->OnClick = Method<&TsxTreeViewItem::ButtonClick>(this);
        button->SetCanFocused(false);
        ShowButton();
    }
    if (auto* check = dynamic_cast<TsxCheckBox*>(FindResource("check"))) {
        FCheck.Set(check);
        check->OnChange = Method<&TsxTreeViewItem::CheckChanged>(this);
        check->SetCanFocused(false);
        TsxTreeView* tree = TreeView();
        check->SetVisible(tree && tree->ShowCheckboxes());
        ShowChecked();
    }
}

void TsxTreeViewItem::FreeStyle() {
    TsxTextControl::FreeStyle();
    FButton.Set(nullptr);
    FCheck.Set(nullptr);
}

void TsxTreeViewItem::ButtonClick(TObject* Sender) { SetIsExpanded(!FIsExpanded); }

void TsxTreeViewItem::CheckChanged(TObject* Sender) {
    TsxCheckBox* check = FCheck.Get();
    if (FShowingChecked || !check || check != Sender) return;
    FIsChecked = check->IsChecked();
    if (TsxTreeView* tree = TreeView()) tree->ItemCheckClicked(this);
}

// Painting ------------------------------------------------------------------------------------

bool TsxTreeViewItem::RowMeets(const TsxRect& R) const { return FRow.Top < R.Bottom && FRow.Bottom > R.Top; }

bool TsxTreeViewItem::RowsMeet(const TsxRect& R) const { return FRow.Top < R.Bottom && FRowsBottom > R.Top; }

void TsxTreeViewItem::PaintChildren() {
    TsxTreeView* tree = TreeView();
    TsxScrollContent* content = tree ? tree->Content() : nullptr;
    IsxScene* scene = Scene();
    const bool cull = FLaidOut && content && tree->ContentPart() && scene && !scene->GetDesignTime() && !InPaintTo();
    if (!cull) return TsxTextControl::PaintChildren();
    // Rows out of the viewport, the item's own look and nested items alike,
    // are hidden for this pass only: a large expanded tree paints what shows.
    const TsxRect seen = content->GetClipRect();
    std::vector<TWeakRef<TsxVisualObject>> hidden;
    ForEachVisualChild([&](TsxVisualObject& child) {
        auto* item = TsxTreeViewItem::Cast(&child);
        const bool inSight = item ? !item->FLaidOut || item->RowsMeet(seen) : RowMeets(seen);
        if (child.Visible() && !inSight) hidden.emplace_back(&child);
    });
    // Shown again also when painting raises, or a paint handler freed one.
    struct TShowAgain {
        std::vector<TWeakRef<TsxVisualObject>>& Hidden;
        ~TShowAgain() {
            for (const TWeakRef<TsxVisualObject>& child : Hidden)
                if (TsxVisualObject* visual = child.Get()) SetVisibleField(*visual, true);
        }
    } showAgain{hidden};
    for (const TWeakRef<TsxVisualObject>& child : hidden) SetVisibleField(*child.Get(), false);
    TsxTextControl::PaintChildren();
}

void TsxTreeViewItem::Paint() {
    TsxTextControl::Paint();
    sxPaintLayoutDesignFrame(*this);
}
