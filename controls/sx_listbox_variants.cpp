/*
 * Defines a list box that sets its list style to horizontal, so its items are laid out in columns,
 * and its HUD form, which only presets a different style resource. It also files the combo, string
 * and horizontal list classes under "Lists" and their HUD forms under "HUD".
 */
#include "controls/sx_listbox_variants.h"

#include "controls/sx_combobox.h"
#include "controls/sx_listbox_strings.h"
#include "scene/sx_scene_registry.h"

TsxHorzListBox::TsxHorzListBox(TComponent* AOwner) : TsxListBox(AOwner) {
    sxPresetResource(*this, "listboxstyle");
    SetListStyle(sxListHorizontal);
}

void TsxHorzListBox::DeclareProperties(TPropertyList& p) {
    using T = TsxHorzListBox;
    p.Enum("ListStyle", &T::ListStyle, &T::SetListStyle).Default(sxListHorizontal);
}

TsxHudHorzListBox::TsxHudHorzListBox(TComponent* AOwner) : TsxHorzListBox(AOwner) {
    sxPresetResource(*this, "hudlistboxstyle");
}

void sxRegisterListVariants() {
    sxRegisterObjects("Lists", {TsxComboBox::StaticClass(), TsxStringListBox::StaticClass(),
                                TsxStringComboBox::StaticClass(), TsxHorzListBox::StaticClass()});
    sxRegisterObjects("HUD", {TsxHudHorzListBox::StaticClass(), TsxHudComboBox::StaticClass(),
                              TsxHudStringListBox::StaticClass(), TsxHudStringComboBox::StaticClass()});
}
