// TsxMemo: the edit menu, opened by a right press and the context-menu key.
#include "controls/sx_edit_menu.h"
#include "controls/sx_memo.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/menus.h"

// Items are named by caption; UpdatePopupMenuItems finds them by the same captions, so the two
// must match.
void TsxMemo::BuildEditMenu() {
    sxFillEditMenu(*FEditMenu, {{"Undo", Method<&TsxMemo::MenuUndo>(this)},
                                {"Cut", Method<&TsxMemo::MenuCut>(this)},
                                {"Copy", Method<&TsxMemo::MenuCopy>(this)},
                                {"Paste", Method<&TsxMemo::MenuPaste>(this)},
                                {"Delete", Method<&TsxMemo::MenuDelete>(this)},
                                {"Select All", Method<&TsxMemo::MenuSelectAll>(this)}});
}

// Undo needs at least one recorded action, and Paste needs clipboard text; both need an editable
// memo. Select All is disabled when the selection already equals the whole text, which includes an
// empty memo with no selection.
void TsxMemo::UpdatePopupMenuItems() {
    const std::u16string selected = SelText();
    const bool canChange = !selected.empty() && !FReadOnly;
    TPopupMenu& menu = *FEditMenu;
    sxEnableEditMenuItem(menu, "Undo", FActionStack.AtLeast(1) && !FReadOnly);
    sxEnableEditMenuItem(menu, "Cut", canChange);
    sxEnableEditMenuItem(menu, "Copy", !selected.empty());
    sxEnableEditMenuItem(menu, "Paste", !FReadOnly && !Clipboard().AsText().empty());
    sxEnableEditMenuItem(menu, "Delete", canChange);
    sxEnableEditMenuItem(menu, "Select All", !FText.Equals(selected));
}

// Stops if the base handler freed the memo or it is being designed. The items are refreshed right
// before the popup, so they reflect the current selection and clipboard.
void TsxMemo::ContextMenu(const TsxPoint& ScreenPoint) {
    TWeakRef<TsxMemo> alive(this);
    TsxScrollBox::ContextMenu(ScreenPoint);
    if (!alive || InState(csDesigning)) return;
    UpdatePopupMenuItems();
    sxPopupEditMenu(*FEditMenu, *this, ScreenPoint);
}
