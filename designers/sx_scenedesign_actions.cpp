/*
 * Carries out the design menu's entries on a scene. TsxDesignMenuActions holds the scene by weak
 * reference. Each click handler fetches the scene, does nothing when it is gone, and hands it to a
 * free function for the work. Copy and paste go through a process-wide text clipboard, written
 * from the selection's text stream and read back with sxCreateObjectFromStream, the same reader
 * that loading a file uses. Steps that show a dialog or notify the designer check the scene and
 * selection again afterwards.
 */
#include "designers/sx_scenedesign_actions.h"

#include <string>

#include "designers/sx_scenedesign.h"
#include "designers/sx_scenedesign_styles.h"
#include "designers/sx_scenedesign_taborder.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/menus.h"
#include "platform/ui/message_box.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_control.h"
#include "scene/sx_scene_create.h"
#include "scene/sx_scene_designer.h"
#include "scene/sx_scene_visual.h"

namespace {
using TSceneRef = TWeakRef<TsxCustomScene>;

constexpr const char* SceneFileFilter = "Saxel Files|*.sxscene;*.sx";
constexpr const char* NoObjectInFile = "The file \"%s\" does not hold a Saxel object.";

// The clipboard text behind sxDesignClipboard and sxSetDesignClipboard; Copy replaces it and Paste
// reads it.
std::string gDesignClipboard;

void RepaintWholeScene(TsxCustomScene& Scene) {
    // The update rectangle covers the scene from its origin to its width and height.
    Scene.AddUpdateRect({0, 0, static_cast<float>(Scene.Width()), static_cast<float>(Scene.Height())});
}

// Where pasted and loaded objects go: the selection, else the root.
TsxObject* InsertionParent(TsxCustomScene& Scene) {
    if (TsxVisualObject* selection = Scene.GetSelected()) return selection;
    return Scene.GetRoot();
}

// The object read from the text form in Text, owned by the scene's owner, in
// Parent and, with a designer, named. nullptr, with nothing left behind,
// when the text does not hold a scene object.
TsxObject* ReadObjectInto(TsxCustomScene& Scene, TsxObject& Parent, TStream& Text) {
    // The new object is owned by the scene's owner, not by Parent; obj is checked again after
    // UniqueName, so a designer call that frees it leaves no name set on a freed object.
    TComponent* owner = Scene.Owner();
    TWeakRef<TsxObject> obj(sxCreateObjectFromStream(owner, Text));
    if (!obj) return nullptr;
    obj->SetParent(&Parent);
    if (ActiveDesigner) {
        const std::string name = ActiveDesigner->UniqueName(owner, obj->ClassName());
        if (obj) obj->SetName(name);
    }
    return obj.Get();
}

void DeleteObject(TsxCustomScene& Scene) {
    TsxVisualObject* selection = Scene.GetSelected();
    if (!selection || selection == Scene.GetRoot()) return;
    // The new selection is the deleted object's visual parent, else the root as a visual object.
    TsxVisualObject* next = selection->VisualParent();
    if (!next)
        if (TsxObject* root = Scene.GetRoot()) next = root->AsVisual();
    Scene.DeleteDesignSelection(next);
}

void LoadFromFile(const TSceneRef& Scene) {
    // With no insertion target, the file dialog is not shown at all.
    if (!Scene || !InsertionParent(*Scene.Get())) return;
    TOwned<TOpenDialog> dialog(new TOpenDialog(nullptr));
    dialog->SetFilter(SceneFileFilter);
    if (!dialog->Execute()) return;
    const std::string fileName = dialog->FileName();
    // The dialog's loop may have seen the scene or its selection go.
    TsxObject* parent = Scene ? InsertionParent(*Scene.Get()) : nullptr;
    if (!parent) return;
    try {
        // Errors of type Exception while opening or reading are shown and end the load; a file
        // that reads but holds no scene object falls through to the message below, with %s filled
        // by the file name.
        TFileStream file(fileName, fmOpenRead);
        if (ReadObjectInto(*Scene.Get(), *parent, file)) return;
    } catch (const Exception& E) {
        MessageDlg(E.Message(), mtError, {mbOK});
        return;
    }
    MessageDlg(FormatMsg(NoObjectInFile, {fileName}), mtError, {mbOK});
}

void HideInDesign(const TSceneRef& Scene) {
    // The caller has already checked that Scene is alive; the root can never be hidden.
    TsxVisualObject* selection = Scene->GetSelected();
    if (!selection || selection == Scene->GetRoot()) return;
    TWeakRef<TsxVisualObject> hidden(selection);
    // The setter tells the designer, which may free anything.
    selection->SetDesignHide(!selection->DesignHide());
    if (!Scene) return;
    // Hiding moves the selection to the visual parent, so the hidden object is not left selected;
    // showing it again keeps the selection.
    if (hidden && hidden->DesignHide())
        if (TsxVisualObject* parent = hidden->VisualParent()) Scene->SetSelected(parent);
    if (Scene) RepaintWholeScene(*Scene.Get());
}

// Captions other than the two below do nothing.
void Order(TsxCustomScene& Scene, const std::string& Caption) {
    TsxVisualObject* selection = Scene.GetSelected();
    if (!selection) return;
    if (Caption == "Bring to front")
        selection->BringToFront();
    else if (Caption == "Send to back")
        selection->SendToBack();
}

void Copy(TsxCustomScene& Scene) {
    TsxVisualObject* selection = Scene.GetSelected();
    if (!selection) return;
    TMemoryStream text;
    // The selection is saved as text, which replaces the previous clipboard contents.
    selection->SaveToTextStream(text);
    gDesignClipboard = text.DataString();
}

void Paste(TsxCustomScene& Scene) {
    TsxObject* parent = InsertionParent(Scene);
    // An empty clipboard or no insertion target does nothing; a pasted object is then selected in
    // the designer when one is active.
    if (gDesignClipboard.empty() || !parent) return;
    TStringStream text(gDesignClipboard);
    TsxObject* obj = ReadObjectInto(Scene, *parent, text);
    if (obj && ActiveDesigner) ActiveDesigner->SelectObject(Scene.Owner(), obj, {});
}

void Grid(TsxCustomScene& Scene, std::intptr_t Tag) {
    // The three snap modes are made exclusive here, while showing the grid toggles on its own; an
    // unknown tag changes nothing but still repaints.
    switch (Tag) {
        case sxGridShowTag: Scene.SetDesignSnapGridShow(!Scene.DesignSnapGridShow()); break;
        case sxGridSnapToGridTag:
            Scene.SetDesignSnapToGrid(true);
            Scene.SetDesignSnapToLines(false);
            break;
        case sxGridSnapToLinesTag:
            Scene.SetDesignSnapToLines(true);
            Scene.SetDesignSnapToGrid(false);
            break;
        case sxGridSnapDisabledTag:
            Scene.SetDesignSnapToGrid(false);
            Scene.SetDesignSnapToLines(false);
            break;
        default: break;
    }
    // The grid is drawn over everything.
    RepaintWholeScene(Scene);
}

// The selected control, when it has a scene.
TsxControl* SelectedControl(TsxCustomScene& Scene) {
    TsxVisualObject* selection = Scene.GetSelected();
    TsxControl* control = selection ? selection->AsControl() : nullptr;
    // A control that has no scene counts as no selection.
    return control && control->Scene() ? control : nullptr;
}

std::string CaptionOf(TObject* Sender) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    return item ? item->Caption() : std::string();
}
}  // namespace

const std::string& sxDesignClipboard() { return gDesignClipboard; }
void sxSetDesignClipboard(const std::string& Text) { gDesignClipboard = Text; }

TsxDesignMenuActions::TsxDesignMenuActions(TComponent* AOwner, TsxCustomScene* Scene)
    : TComponent(AOwner), FScene(Scene) {}

void TsxDesignMenuActions::AddItemClick(TObject* Sender) {
    TsxCustomScene* scene = FScene.Get();
    TsxVisualObject* selection = scene ? scene->GetSelected() : nullptr;
    if (selection) scene->InsertObject(selection->ItemClass());
}

void TsxDesignMenuActions::AddObjectClick(TObject* Sender) {
    const std::string caption = CaptionOf(Sender);
    // The caption is turned back into a class name, so "Rectangle" becomes "TsxRectangle"; an
    // empty caption, or a sender that is not a menu item, inserts nothing.
    if (TsxCustomScene* scene = FScene.Get(); scene && !caption.empty()) scene->InsertObject("Tsx" + caption);
}

void TsxDesignMenuActions::DeleteObjectClick(TObject* Sender) {
    if (TsxCustomScene* scene = FScene.Get()) DeleteObject(*scene);
}

// A copy of the weak reference goes in, because the open dialog's loop can free the scene, and
// LoadFromFile checks it again afterwards.
void TsxDesignMenuActions::LoadFromFileClick(TObject* Sender) { LoadFromFile(TSceneRef(FScene)); }

void TsxDesignMenuActions::HideInDesignClick(TObject* Sender) {
    // Liveness is checked here because HideInDesign dereferences the scene before any check of its
    // own.
    if (FScene) HideInDesign(TSceneRef(FScene));
}

void TsxDesignMenuActions::EditDefaultStyleClick(TObject* Sender) {
    TsxControl* control = FScene ? SelectedControl(*FScene.Get()) : nullptr;
    if (control) sxEditDefaultStyle(*control);
}

void TsxDesignMenuActions::EditCustomStyleClick(TObject* Sender) {
    TsxControl* control = FScene ? SelectedControl(*FScene.Get()) : nullptr;
    if (control) sxEditCustomStyle(*control);
}

void TsxDesignMenuActions::TabOrderClick(TObject* Sender) {
    if (TsxCustomScene* scene = FScene.Get()) sxShowTabOrderEditor(*scene);
}

void TsxDesignMenuActions::OrderClick(TObject* Sender) {
    if (TsxCustomScene* scene = FScene.Get()) Order(*scene, CaptionOf(Sender));
}

void TsxDesignMenuActions::CopyClick(TObject* Sender) {
    if (TsxCustomScene* scene = FScene.Get()) Copy(*scene);
}

void TsxDesignMenuActions::PasteClick(TObject* Sender) {
    if (TsxCustomScene* scene = FScene.Get()) Paste(*scene);
}

void TsxDesignMenuActions::GridClick(TObject* Sender) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    // The tag set by AddGridEntry picks the grid action.
    if (TsxCustomScene* scene = FScene.Get(); scene && item) Grid(*scene, item->Tag());
}
