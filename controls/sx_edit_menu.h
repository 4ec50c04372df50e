// The built-in context menu of the text editors: captioned items with their
// handlers, made once, found again by caption and enabled each time before
// the menu opens, then popped up for the editor.
//
//   FEditMenu.reset(new TPopupMenu(nullptr));
//   sxFillEditMenu(*FEditMenu, {{"Cut", Method<&TMyEditor::MenuCut>(this)}, ...});
//   // in ContextMenu, after the inherited operation:
//   sxEnableEditMenuItem(*FEditMenu, "Cut", !SelText().empty() && !ReadOnly());
//   sxPopupEditMenu(*FEditMenu, *this, ScreenPoint);
//
// The chosen item's handler runs after the menu has closed (see menus.h).
#pragma once

#include <initializer_list>
#include <string>

#include "platform/rtl/events.h"
#include "scene/sx_classes_geometry.h"

class TComponent;
class TPopupMenu;

struct TsxEditMenuEntry {
    const char* Caption;
    TNotifyEvent OnClick;
};

// Appends one item per entry, in order.
void sxFillEditMenu(TPopupMenu& Menu, std::initializer_list<TsxEditMenuEntry> Entries);
// Enables or disables the first item with that caption; nothing when none has it.
void sxEnableEditMenuItem(TPopupMenu& Menu, const std::string& Caption, bool Enabled);
// Pops Menu up at the rounded screen point with Editor as its popup
// component; nothing while Editor is being designed.
void sxPopupEditMenu(TPopupMenu& Menu, TComponent& Editor, const TsxPoint& ScreenPoint);
