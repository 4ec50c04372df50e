/*
 * Keeps the selection in FItemIndex and the shown caption in step with it: SetItemIndex goes
 * through SetText, which derives the index again from the text, and ApplyStyle restores both after
 * the base pass. Click rebuilds the native menu from Items each time, and a chosen menu entry
 * comes back through MenuItemClick into SetItemIndex.
 */
#include "controls/sx_controls_popupbox.h"

#include "platform/rtl/sysutils.h"
#include "platform/rtl/utf.h"
#include "platform/ui/menus.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_scene_variant_refs.h"

namespace {
// The row height the menu is centred by.
constexpr int MenuRowHeight = 20;
}  // namespace

TsxPopupBox::TsxPopupBox(TComponent* AOwner)
    : TsxCustomButton(AOwner), FItems(new TsxWideStringList()), FMenu(new TPopupMenu(nullptr)) {
    SetCanFocused(true);
    SetHeight(21);
    FItems->OnChange = Method<&TsxPopupBox::ItemsChanged>(this);
    FItemIndex = -1;
    // The base setter is called directly so that the empty caption is not looked up in Items.
    TsxCustomButton::SetText(u"");
}

TsxPopupBox::~TsxPopupBox() = default;

void TsxPopupBox::DeclareProperties(TPropertyList& p) {
    using T = TsxPopupBox;
    p.Component("BindingSource", &T::BindingSource, &T::SetBindingSource);
    p.Bool("CanFocused", &T::CanFocused, &T::SetCanFocused).Default(true);
    p.Bool("DisableFocusEffect", &T::DisableFocusEffect, &T::SetDisableFocusEffect).Default(false);
    // ItemIndex restores the text.
    p.WideString("Text", &T::GetText, &T::SetText).Stored(false);
    p.Object("Items", &T::Items, &T::SetItems);
    // NoDefault keeps the index stored even when it is -1.
    p.Integer("ItemIndex", &T::ItemIndex, &T::SetItemIndex).NoDefault();
    p.Event("OnChange", &T::OnChange);
}

void TsxPopupBox::SetItems(TsxWideStrings* Value) { FItems->Assign(Value); }

void TsxPopupBox::ItemsChanged(TObject* Sender) { Repaint(); }

void TsxPopupBox::SetItemIndex(int Value) {
    if (Value == FItemIndex) return;
    FItemIndex = Value;
    if (Value >= 0 && FItems->Count() > 0) {
        // SetText derives the index again, so with entries a, b, a, index 2 shows a and ItemIndex
        // ends as 0.
        SetText(FItems->Get(Value));
    } else {
        SetText(u"");
        FItemIndex = -1;
    }
    // Fires even when the index ends at -1, but not for a value equal to the current one, which
    // returned early.
    if (OnChange) OnChange(this);
}

void TsxPopupBox::SetText(const std::u16string& Value) {
    if (FItems->Count() == 0) {
        FItemIndex = -1;
        TsxCustomButton::SetText(u"");
        return;
    }
    FItemIndex = FItems->IndexOf(Value);
    TsxCustomButton::SetText(FItemIndex >= 0 ? Value : u"");
}

void TsxPopupBox::ApplyStyle() {
    const int selected = FItemIndex;
    TsxCustomButton::ApplyStyle();
    // The caption pass may have set a translated text that is no entry.
    FItemIndex = selected;
    TsxCustomButton::SetText(FItems->Get(selected));
}

Variant TsxPopupBox::GetData() { return Variant(GetText()); }

void TsxPopupBox::SetData(const Variant& Value) {
    if (sxVariantIsEvent(Value))
        OnChange = sxVariantToEventOf<void(TObject*)>(Value);
    else
        SetItemIndex(FItems->IndexOf(Value.AsWideString()));
}

void TsxPopupBox::Click() {
    TWeakRef<TsxPopupBox> alive(this);
    TsxCustomButton::Click();
    if (alive) DoPopup();
}

void TsxPopupBox::DoPopup() {
    FMenu->Items()->Clear();
    for (int i = 0; i < FItems->Count(); ++i) {
        auto* item = new TMenuItem(nullptr);
        item->SetCaption(UTF16ToUTF8(FItems->Get(i)));
        item->SetChecked(i == FItemIndex);
        item->OnClick = Method<&TsxPopupBox::MenuItemClick>(this);
        FMenu->Items()->Add(item);
    }
    IsxScene* scene = Scene();
    if (!scene) return;
    // For Height 40 and 3 entries, 20 - 60 / 2 = -10, so the menu opens 10 units above the box's
    // top.
    const float top = static_cast<float>(Trunc(Height() / 2 - (FItems->Count() * MenuRowHeight) / 2));
    const TsxPoint at = scene->LocalToScreen(LocalToAbsolute({0, top}));
    FMenu->Popup(Round32(at.X), Round32(at.Y));
}

void TsxPopupBox::MenuItemClick(TObject* Sender) {
    // Menu positions match Items positions because DoPopup adds one item per entry, in order.
    if (auto* item = dynamic_cast<TMenuItem*>(Sender)) SetItemIndex(FMenu->Items()->IndexOf(item));
}
