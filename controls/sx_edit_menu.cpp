/*
 * Builds, updates and shows the text editors' context menu. Items are appended once from caption
 * and handler pairs, then found again by exact caption to enable or disable them. The menu pops up
 * at the screen point rounded to whole pixels, and never while the editor is being designed.
 */
#include "controls/sx_edit_menu.h"

#include "platform/rtl/sysutils.h"
#include "platform/ui/menus.h"

void sxFillEditMenu(TPopupMenu& Menu, std::initializer_list<TsxEditMenuEntry> Entries) {
    for (const TsxEditMenuEntry& entry : Entries) {
        auto* item = new TMenuItem(nullptr);
        item->SetCaption(entry.Caption);
        item->OnClick = entry.OnClick;
        Menu.Items()->Add(item);
    }
}

void sxEnableEditMenuItem(TPopupMenu& Menu, const std::string& Caption, bool Enabled) {
    TMenuItem* items = Menu.Items();
    // Linear scan by exact caption that stops at the first match, so of two items with the same
    // caption only the earlier one is ever enabled or disabled.
    for (int i = 0; i < items->Count(); ++i)
        if (items->Items(i)->Caption() == Caption) {
            items->Items(i)->SetEnabled(Enabled);
            return;
        }
}

void sxPopupEditMenu(TPopupMenu& Menu, TComponent& Editor, const TsxPoint& ScreenPoint) {
    if (Editor.InState(csDesigning)) return;
    Menu.SetPopupComponent(&Editor);
    Menu.Popup(Round32(ScreenPoint.X), Round32(ScreenPoint.Y));
}
