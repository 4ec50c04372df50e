// What the entries of the design menu do. One object per menu, owned by the
// menu, which the scene frees with itself and before each new opening; the
// scene is held weakly. Each handler reads what it needs of its entry and
// hands the scene to a function that never comes back to the handler object,
// so an action that frees the scene (and so the menu) touches nothing
// afterwards.
#pragma once

#include "platform/rtl/component.h"

class TsxCustomScene;

class TsxDesignMenuActions : public TComponent {
    SX_CLASS(TsxDesignMenuActions, TComponent)
public:
    TsxDesignMenuActions(TComponent* AOwner, TsxCustomScene* Scene);

    // Inserts an object of the selection's item class into it.
    void AddItemClick(TObject* Sender);
    // Inserts an object of the class the entry names ("Tsx" plus its caption).
    void AddObjectClick(TObject* Sender);
    // Frees the selection (never the root); its parent, else the root, is selected.
    void DeleteObjectClick(TObject* Sender);
    // Reads an object from a scene file chosen by the user into the selection
    // (else the root); the user is told when the file gives none.
    void LoadFromFileClick(TObject* Sender);
    // Hides the selection (never the root) from the design view, or shows it again.
    void HideInDesignClick(TObject* Sender);
    // Copy the selection's style into the scene's style resources and open
    // the style designer on it (sx_scenedesign_styles.h).
    void EditDefaultStyleClick(TObject* Sender);
    void EditCustomStyleClick(TObject* Sender);
    // Opens the tab-order editor (sx_scenedesign_taborder.h).
    void TabOrderClick(TObject* Sender);
    // "Bring to front" or "Send to back", by the entry's caption.
    void OrderClick(TObject* Sender);
    // The selection's text form into the design clipboard, and an object
    // read from it into the selection (else the root).
    void CopyClick(TObject* Sender);
    void PasteClick(TObject* Sender);
    // A snap setting, by the entry's tag.
    void GridClick(TObject* Sender);

private:
    TWeakRef<TsxCustomScene> FScene;
};
