// TsxTextBox: the edit menu, opened by a right press and the context-menu key.
#include "controls/sx_edit_menu.h"
#include "controls/sx_textbox.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/menus.h"

void TsxTextBox::BuildEditMenu() {
    sxFillEditMenu(*FEditMenu, {{"Cut", Method<&TsxTextBox::MenuCut>(this)},
                                {"Copy", Method<&TsxTextBox::MenuCopy>(this)},
                                {"Paste", Method<&TsxTextBox::MenuPaste>(this)},
                                {"Delete", Method<&TsxTextBox::MenuDelete>(this)},
                                {"Select All", Method<&TsxTextBox::MenuSelectAll>(this)}});
}

// Cut, Copy, Paste, Delete and Select All are enabled from the current selection, the read-only
// and password flags and the clipboard, looked up by the captions BuildEditMenu gave them.
void TsxTextBox::UpdateEditMenu() {
    const std::u16string selected = SelText();
    const bool canChange = !selected.empty() && !FReadOnly;
    TPopupMenu& menu = *FEditMenu;
    sxEnableEditMenuItem(menu, "Cut", canChange);
    // A password box offers no Copy, so its text is not copied from this menu.
    sxEnableEditMenuItem(menu, "Copy", !selected.empty() && !FPassword);
    sxEnableEditMenuItem(menu, "Paste", !FReadOnly && !Clipboard().AsText().empty());
    sxEnableEditMenuItem(menu, "Delete", canChange);
    // Off once the whole text is selected; an empty box selects an empty text, so it is off there
    // too.
    sxEnableEditMenuItem(menu, "Select All", selected != FText);
}

void TsxTextBox::ContextMenu(const TsxPoint& ScreenPoint) {
    TWeakRef<TsxTextBox> alive(this);
    TsxControl::ContextMenu(ScreenPoint);
    // The base handler may have destroyed the box; the menu is then neither refreshed nor shown.
    if (!alive) return;
    UpdateEditMenu();
    sxPopupEditMenu(*FEditMenu, *this, ScreenPoint);
}
