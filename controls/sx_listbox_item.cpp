// TsxListBoxItem: an item of a list box, with its selection flag and its
// optional check box.
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_listbox.h"
#include "platform/rtl/update_field.h"
#include "scene/sx_layouts.h"

// With hit testing off, presses go to the list, which finds the item under the point itself.
TsxListBoxItem::TsxListBoxItem(TComponent* AOwner) : TsxTextControl(AOwner) {
    SetTextAlign(sxTextAlignNear);
    SetAutoTranslate(true);
    SetWidth(19);
    SetHeight(19);
    SetHitTest(false);
}

// The HitTest default of false matches the constructor.
void TsxListBoxItem::DeclareProperties(TPropertyList& p) {
    using T = TsxListBoxItem;
    p.Bool("IsChecked", &T::IsChecked, &T::SetIsChecked).Default(false);
    p.Bool("IsSelected", &T::IsSelected, &T::SetIsSelected).Default(false);
    p.Bool("AutoTranslate", &T::AutoTranslate, &T::SetAutoTranslate).Default(true);
    p.Object("Font", &T::Font, &T::SetFont);
    p.WideString("Text", &T::Text, &T::SetText);
    p.Enum("TextAlign", &T::TextAlign, &T::SetTextAlign).Default(sxTextAlignNear);
    p.Bool("HitTest", &T::HitTest, &T::SetHitTest).Default(false);
}

void TsxListBoxItem::BeforeDestruction() {
    // Found while the item is still in place; told once it has left.
    TsxListBox* list = ListBox();
    // The weak reference and the destroying checks mean a list that is being torn down, or that is
    // freed meanwhile, is not told.
    TWeakRef<TsxListBox> stays(list && !list->InState(csDestroying) ? list : nullptr);
    TsxTextControl::BeforeDestruction();
    if (TsxListBox* l = stays.Get(); l && !l->InState(csDestroying)) l->ItemFreed();
}

// Going up the parents, each one is checked as a list box before it is checked as an owner, so the
// nearest match wins.
TsxListBox* TsxListBoxItem::ListBox() const {
    for (TsxObject* parent = Parent(); parent; parent = parent->Parent()) {
        if (auto* list = dynamic_cast<TsxListBox*>(parent)) return list;
        if (auto* owner = dynamic_cast<IsxListBoxOwner*>(parent)) return owner->ItemListBox();
    }
    return nullptr;
}

void TsxListBoxItem::SetIsChecked(bool Value) {
    if (UpdateField(FIsChecked, Value)) ShowChecked();
}

void TsxListBoxItem::SetIsSelected(bool Value) {
    TWeakRef<TsxListBoxItem> alive(this);
    // With no change, there is no index change and no trigger animation, but Repaint still runs. A
    // newly selected item of a single-select list makes itself current, and SetItemIndex can free
    // this item, hence the weak reference.
    if (UpdateField(FIsSelected, Value)) {
        TsxListBox* list = ListBox();
        if (Value && list && !list->MultiSelect()) list->SetItemIndex(GetIndex());
        if (!alive) return;
        StartTriggerAnimation(this, "IsSelected");
    }
    if (alive) Repaint();
}

void TsxListBoxItem::ShowChecked() {
    TsxCheckBox* check = FCheck.Get();
    // FShowingChecked makes CheckChanged ignore the OnChange that SetIsChecked raises, so showing
    // the value never reports a click. The flag is cleared only if the item survives.
    if (!check || FShowingChecked) return;
    FShowingChecked = true;
    TWeakRef<TsxListBoxItem> alive(this);
    check->SetIsChecked(FIsChecked);
    if (alive) FShowingChecked = false;
}

// Each restyle wires the new check box's OnChange, matches its visibility to the list's
// ShowCheckboxes, and then shows the stored IsChecked.
void TsxListBoxItem::ApplyStyle() {
    TsxTextControl::ApplyStyle();
    auto* check = dynamic_cast<TsxCheckBox*>(FindResource("check"));
    FCheck.Set(check);
    if (!check) return;
    check->OnChange = Method<&TsxListBoxItem::CheckChanged>(this);
    TsxListBox* list = ListBox();
    check->SetVisible(list && list->ShowCheckboxes());
    ShowChecked();
}

void TsxListBoxItem::FreeStyle() {
    TsxTextControl::FreeStyle();
    FCheck.Set(nullptr);
}

void TsxListBoxItem::CheckChanged(TObject* Sender) {
    TsxCheckBox* check = FCheck.Get();
    // Sender must be the current check box, so a stale one from an earlier style is ignored.
    // FIsChecked is written directly, not through SetIsChecked, so the value is not pushed back
    // into the box.
    if (FShowingChecked || !check || check != Sender) return;
    FIsChecked = check->IsChecked();
    if (TsxListBox* list = ListBox()) list->ItemCheckClicked(this);
}

void TsxListBoxItem::ChildFocused(TsxVisualObject* Child) {
    TWeakRef<TsxListBoxItem> alive(this);
    // The item becomes current before the base runs, and the base is skipped if that freed the
    // item.
    if (TsxListBox* list = ListBox()) list->SetItemIndex(GetIndex());
    if (alive) TsxTextControl::ChildFocused(Child);
}

void TsxListBoxItem::Paint() {
    TsxTextControl::Paint();
    sxPaintLayoutDesignFrame(*this);
}
