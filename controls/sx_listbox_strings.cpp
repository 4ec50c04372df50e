/*
 * Builds the items of a list box and of a combo box from a list of strings. Each box owns a string
 * list whose change event calls RebuildItems. RebuildItems clears the items, creates one item per
 * string with MakeStringItem, and restores the current index, lowered when it no longer names a
 * string. GetData and SetData read and replace the string at the current index, and the HUD forms
 * only preset different style resources.
 */
#include "controls/sx_listbox_strings.h"

#include <algorithm>

#include "scene/sx_classes_widestrings.h"
#include "scene/sx_scene_variant_refs.h"

namespace {
constexpr float StringItemHeight = 19;

// An item for S, built as the string boxes build them: owned by Owner,
// locked and not stored.
TsxListBoxItem* MakeStringItem(TsxControl& Owner, const std::u16string& S, float Height, TsxTextAlign Align,
                               const std::string& Style) {
    // The box owns the new item, and AddObject places it in the box.
    auto* item = new TsxListBoxItem(&Owner);
    item->SetAutoTranslate(Owner.AutoTranslate());
    Owner.AddObject(item);
    item->SetHeight(Height);
    item->SetStored(false);
    item->SetLocked(true);
    item->SetText(S);
    item->SetTextAlign(Align);
    item->SetResource(Style);
    return item;
}

// The string at Index of Items, or "" when Index names none.
Variant StringAt(const TsxWideStringList& Items, int Index) {
    // For example, an index of -1, or one equal to Count, gives an empty string.
    return Variant(Index >= 0 && Index < Items.Count() ? Items.Get(Index) : std::u16string());
}
}  // namespace

// TsxStringListBox ------------------------------------------------------------------

TsxStringListBox::TsxStringListBox(TComponent* AOwner) : TsxListBox(AOwner), FItems(new TsxWideStringList()) {
    // Every change to the strings builds the items anew.
    FItems->OnChange = Method<&TsxStringListBox::ItemsChanged>(this);
    SetItemHeight(StringItemHeight);
    SetAutoTranslate(true);
    sxPresetResource(*this, "listboxstyle");
}

TsxStringListBox::~TsxStringListBox() = default;

void TsxStringListBox::DeclareProperties(TPropertyList& p) {
    using T = TsxStringListBox;
    p.Bool("AutoTranslate", &T::AutoTranslate, &T::SetAutoTranslate).Default(true);
    p.Object("Items", &T::Items, &T::SetItems);
    p.Enum("TextAlign", &T::TextAlign, &T::SetTextAlign).Default(sxTextAlignNear);
    p.Float("ItemHeight", &T::ItemHeight, &T::SetItemHeight).Default(StringItemHeight);
}

void TsxStringListBox::SetItems(TsxWideStrings* Value) { FItems->Assign(Value); }

void TsxStringListBox::SetTextAlign(TsxTextAlign Value) {
    if (FTextAlign == Value) return;
    FTextAlign = Value;
    if (!InState(csLoading)) RebuildItems();
}

void TsxStringListBox::RebuildItems() {
    if (IsUpdating() || InState(csDestroying) || !FItems) return;
    IsxScene* scene = Scene();
    // The scene update makes the rebuild a single change. It is ended without invalidation, and
    // the box repaints itself at the end.
    if (scene) scene->BeginUpdate();
    // The scroll offsets and the index are read before Clear removes the items.
    const float h = HScrollOffset(), v = VScrollOffset();
    const int index = ItemIndex();
    // Built inside an update, which reports no change of the current index.
    BeginUpdate();
    Clear();
    for (int i = 0; i < FItems->Count(); ++i)
        MakeStringItem(*this, FItems->Get(i), ItemHeight(), FTextAlign, FItemStyle);
    // With 3 strings, an index of 5 becomes 2; with no strings, it becomes -1.
    SetItemIndex(std::min(index, FItems->Count() - 1));
    SetScrollOffsets(h, v);
    // FRebuilding stops the EndUpdate override from starting another rebuild from inside this one.
    FRebuilding = true;
    EndUpdate();
    FRebuilding = false;
    if (IsxScene* after = Scene()) after->EndUpdateNoInvalidate();
    Repaint();
}

void TsxStringListBox::EndUpdate() {
    TsxListBox::EndUpdate();
    // Only the EndUpdate that closes the outermost update rebuilds, once for the whole batch.
    if (!FRebuilding && !IsUpdating()) RebuildItems();
}

Variant TsxStringListBox::GetData() { return StringAt(*FItems, ItemIndex()); }

void TsxStringListBox::SetData(const Variant& Value) {
    // An event value sets OnChange instead of replacing a string.
    if (sxVariantIsEvent(Value)) {
        OnChange = sxVariantToEventOf<void(TObject*)>(Value);
        return;
    }
    // Put changes the strings, whose change event then rebuilds the items.
    if (ItemIndex() >= 0 && ItemIndex() < FItems->Count()) FItems->Put(ItemIndex(), Value.AsWideString());
}

// TsxStringComboBox -----------------------------------------------------------------

TsxStringComboBox::TsxStringComboBox(TComponent* AOwner) : TsxComboBox(AOwner), FItems(new TsxWideStringList()) {
    FItems->OnChange = Method<&TsxStringComboBox::ItemsChanged>(this);
    SetAutoTranslate(true);
    sxPresetResource(*this, "comboboxstyle");
}

TsxStringComboBox::~TsxStringComboBox() = default;

void TsxStringComboBox::DeclareProperties(TPropertyList& p) {
    using T = TsxStringComboBox;
    p.Bool("AutoTranslate", &T::AutoTranslate, &T::SetAutoTranslate).Default(true);
    p.Object("Items", &T::Items, &T::SetItems);
    p.Enum("TextAlign", &T::TextAlign, &T::SetTextAlign).Default(sxTextAlignNear);
    p.Float("ItemHeight", &T::ItemHeight, &T::SetItemHeight).Default(StringItemHeight);
}

void TsxStringComboBox::SetItems(TsxWideStrings* Value) { FItems->Assign(Value); }

void TsxStringComboBox::SetTextAlign(TsxTextAlign Value) {
    if (FTextAlign == Value) return;
    FTextAlign = Value;
    if (!InState(csLoading)) RebuildItems();
}

void TsxStringComboBox::SetItemHeight(float Value) {
    if (FItemHeight == Value) return;
    FItemHeight = Value;
    // Unlike SetTextAlign, this rebuilds even while loading.
    RebuildItems();
}

void TsxStringComboBox::RebuildItems() {
    TsxComboListBox* list = ListBox();
    // Without its drop-down list box, the combo box builds nothing.
    if (InState(csDestroying) || !FItems || !list) return;
    IsxScene* scene = Scene();
    if (scene) scene->BeginUpdate();
    list->BeginUpdate();
    const int index = list->ItemIndex();
    Clear();
    for (int i = 0; i < FItems->Count(); ++i) MakeStringItem(*this, FItems->Get(i), FItemHeight, FTextAlign, FItemStyle);
    // An index past the strings is lowered to the last one; -1 stays -1.
    list->SetItemIndex(index < FItems->Count() ? index : FItems->Count() - 1);
    list->EndUpdate();
    Realign();
    if (IsxScene* after = Scene()) after->EndUpdateNoInvalidate();
    Repaint();
}

Variant TsxStringComboBox::GetData() { return StringAt(*FItems, ItemIndex()); }

void TsxStringComboBox::SetData(const Variant& Value) {
    if (sxVariantIsEvent(Value)) {
        // An event value is passed to the combo box base instead of replacing a string.
        TsxComboBox::SetData(Value);
        return;
    }
    if (ItemIndex() >= 0 && ItemIndex() < FItems->Count()) FItems->Put(ItemIndex(), Value.AsWideString());
}

// HUD forms ------------------------------------------------------------------------------

TsxHudStringListBox::TsxHudStringListBox(TComponent* AOwner) : TsxStringListBox(AOwner) {
    sxPresetResource(*this, "hudlistboxstyle");
    // SetItemStyle does not rebuild, so the style applies to items built after this call.
    SetItemStyle("hudlistboxitemstyle");
}

TsxHudStringComboBox::TsxHudStringComboBox(TComponent* AOwner) : TsxStringComboBox(AOwner) {
    sxPresetResource(*this, "hudcomboboxstyle");
    if (TsxComboListBox* list = ListBox()) sxPresetResource(*list, "hudcombolistboxstyle");
    SetItemStyle("hudlistboxitemstyle");
}
