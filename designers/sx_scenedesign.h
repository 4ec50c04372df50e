// The design menu of a scene in design mode: a right press on the design
// view opens it (TsxCustomScene::PopupDesignMenu). Its entries insert objects
// of every registered class, delete, hide and reorder the selection, copy and
// paste objects as text, load one from a file, open the style designer on
// the selection's style, open the tab-order editor and change the snap
// settings. The unit installs the menu's filler when it initialises and
// removes it when it finalises.
//
// The files: sx_scenedesign.cpp (the unit and the menu's entries),
// sx_scenedesign_actions.cpp (what the entries do), sx_scenedesign_styles.cpp
// (copying styles into the scene's style resources) and
// sx_scenedesign_taborder.cpp (the tab-order editor).
#pragma once

#include <cstdint>
#include <string>

class TPopupMenu;
class TsxCustomScene;

// Registers the unit "sx_scenedesign".
void RegisterSceneDesignUnit();

// Fills Menu with the design menu of Scene as it stands now; the entries act
// on Scene while it lives.
void sxFillDesignMenu(TsxCustomScene& Scene, TPopupMenu& Menu);

// Tags of the menu's entries.
inline constexpr std::intptr_t sxClassEntryTag = 255;
enum : std::intptr_t { sxGridShowTag = 1, sxGridSnapToGridTag, sxGridSnapToLinesTag, sxGridSnapDisabledTag };

// The design clipboard: one text for the whole process, shared by every
// scene, empty at start. The system clipboard is not touched.
const std::string& sxDesignClipboard();
void sxSetDesignClipboard(const std::string& Text);
