// The tab-order editor: a small borderless modal window, built in code on
// each opening, that lists the design selection and its siblings in their
// parent's tab order; Up and Down move the chosen one there at once (closing
// undoes nothing). It closes by its close button or Escape and is freed then.
#pragma once

#include "platform/ui/forms.h"

class TsxCustomScene;
class TsxHudButton;
class TsxHudListBox;
class TsxHudWindow;
class TsxScene;
class TsxVisualObject;

class TsxTabOrderEditor : public TForm {
    SX_CLASS(TsxTabOrderEditor, TForm)
public:
    // 300 x 400, centred on the screen: a HUD window "TabOrder Editor" on a
    // transparent scene, the list, and the Up and Down buttons. It lists the
    // siblings of DesignScene's selection while that scene lives.
    TsxTabOrderEditor(TComponent* AOwner, TsxCustomScene* DesignScene);

    // The selection's parent's tab list, each item named by its control's
    // component name (its class name when it has none) and standing for it
    // (TagObject); the control chosen before stays chosen.
    void FillTabOrderList();
    // Moves the chosen control one place up or down, by the button's text,
    // and lists again; nothing without a chosen item.
    void TabOrderButtonClick(TObject* Sender);

    TsxScene* EditorScene() const { return FScene; }
    TsxHudWindow* Window() const { return FWindow; }
    TsxHudButton* UpButton() const { return FUp; }
    TsxHudButton* DownButton() const { return FDown; }
    TsxHudListBox* List() const { return FList; }

private:
    TsxHudButton* AddButton(const char16_t* Text, float Y);
    // The control the chosen item stands for; nullptr when none is chosen.
    TsxVisualObject* ChosenControl() const;
    // The parent whose tab list is edited; nullptr when there is none.
    TsxVisualObject* EditedParent() const;

    TWeakRef<TsxCustomScene> FDesignScene;
    TsxScene* FScene = nullptr;
    TsxHudWindow* FWindow = nullptr;
    TsxHudButton* FUp = nullptr;
    TsxHudButton* FDown = nullptr;
    TsxHudListBox* FList = nullptr;
};

// Opens the editor modally for Scene's design selection when the selection
// has a visual parent, and frees it once it has closed.
void sxShowTabOrderEditor(TsxCustomScene& Scene);
