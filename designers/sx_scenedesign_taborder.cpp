/*
 * Builds the tab-order editor in code, lists the siblings of the design selection in their
 * parent's tab order, and moves the chosen control on button clicks. The constructor makes a
 * transparent scene filling the form, puts a HUD window on it, then the two buttons and the list.
 * Each list item holds its control as its TagObject, which ChosenControl reads back.
 * sxShowTabOrderEditor fills the list, selects the selection's own item, shows the form modally
 * and then frees it deferred, whether ShowModal returns or throws.
 */
#include "designers/sx_scenedesign_taborder.h"

#include <string>
#include <vector>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_window.h"
#include "controls/sx_listbox.h"
#include "platform/rtl/utf.h"
#include "platform/ui/application.h"
#include "platform/ui/deferred.h"
#include "scene/sx_classes_bounds.h"
#include "scene/sx_scene.h"

namespace {
constexpr int EditorWidth = 300;
constexpr int EditorHeight = 400;
// The buttons stand in the window's right margin, which the list keeps free.
constexpr float ButtonRightInset = 70;
constexpr float ButtonWidth = 50;
constexpr float ButtonHeight = 26;
constexpr TsxRect ListPadding{26, 45, 86, 33};
constexpr float ListItemHeight = 20;
}  // namespace

TsxTabOrderEditor::TsxTabOrderEditor(TComponent* AOwner, TsxCustomScene* DesignScene)
    : TForm(AOwner), FDesignScene(DesignScene) {
    SetBorderStyle(bsNone);
    SetPosition(poScreenCenter);
    // This must come before AddButton, which places buttons by Width(): 300 - 70 puts each
    // button's left edge at 230.
    SetBounds(0, 0, EditorWidth, EditorHeight);
    FScene = new TsxScene(this);
    FScene->SetParent(this);
    FScene->SetAlign(alClient);
    FScene->SetTransparency(true);
    FWindow = new TsxHudWindow(this);
    FScene->AddObject(FWindow);
    FWindow->SetShowSizeGrip(false);
    FWindow->SetText(u"TabOrder Editor");
    // Up at y 50 and Down at y 90 leave 14 points between the two 26-point buttons.
    FUp = AddButton(u"Up", 50);
    FDown = AddButton(u"Down", 90);
    FList = new TsxHudListBox(this);
    FWindow->AddObject(FList);
    FList->SetAlign(vaClient);
    FList->Padding()->SetRect(ListPadding);
    FList->SetHideSelectionUnfocused(false);
    FList->SetItemHeight(ListItemHeight);
    // Again, now that the scene lays its content out at this size.
    SetBounds(0, 0, EditorWidth, EditorHeight);
}

TsxHudButton* TsxTabOrderEditor::AddButton(const char16_t* Text, float Y) {
    auto* button = new TsxHudButton(this);
    FWindow->AddObject(button);
    button->SetBounds(static_cast<float>(Width()) - ButtonRightInset, Y, ButtonWidth, ButtonHeight);
    button->SetText(Text);
    // Both buttons share this handler, which tells them apart by their text.
    button->OnClick = Method<&TsxTabOrderEditor::TabOrderButtonClick>(this);
    return button;
}

TsxVisualObject* TsxTabOrderEditor::EditedParent() const {
    // The design scene is held weakly, so Get yields nullptr once it is freed, and then nothing is
    // listed.
    TsxCustomScene* scene = FDesignScene.Get();
    TsxVisualObject* selection = scene ? scene->GetSelected() : nullptr;
    return selection ? selection->VisualParent() : nullptr;
}

TsxVisualObject* TsxTabOrderEditor::ChosenControl() const {
    TsxListBoxItem* item = FList->GetSelected();
    return item ? dynamic_cast<TsxVisualObject*>(item->TagObject()) : nullptr;
}

void TsxTabOrderEditor::FillTabOrderList() {
    TsxVisualObject* parent = EditedParent();
    if (!parent) return;
    const TsxVisualObject* chosen = ChosenControl();
    // The chosen control's tab order becomes the item index after the refill; with nothing chosen,
    // item 0 is selected.
    const int keep = chosen ? chosen->GetTabOrder() : 0;
    std::vector<TsxVisualObject*> controls;
    parent->GetTabOrderList(controls, false);
    FList->BeginUpdate();
    FList->Clear();
    for (TsxVisualObject* control : controls) {
        // Items are owned by the list's owner, the editor form, so they go when the form does.
        auto* item = new TsxListBoxItem(FList->Owner());
        item->SetText(UTF8ToUTF16(control->Name().empty() ? control->ClassName() : control->Name()));
        item->SetTagObject(control);
        FList->AddObject(item);
    }
    FList->EndUpdate();
    FList->SetItemIndex(keep);
}

void TsxTabOrderEditor::TabOrderButtonClick(TObject* Sender) {
    auto* button = dynamic_cast<TsxHudButton*>(Sender);
    TsxVisualObject* control = ChosenControl();
    if (!button || !control) return;
    // For example, tab order 3 becomes 2 on Up and 4 on Down.
    if (button->Text() == u"Up")
        control->SetTabOrder(control->GetTabOrder() - 1);
    else if (button->Text() == u"Down")
        control->SetTabOrder(control->GetTabOrder() + 1);
    // The moved control stays chosen: the kept place is its new one.
    FillTabOrderList();
}

void sxShowTabOrderEditor(TsxCustomScene& Scene) {
    TsxVisualObject* selection = Scene.GetSelected();
    // A selection without a visual parent has no tab list to edit, so no editor is made.
    if (!selection || !selection->VisualParent()) return;
    TWeakRef<TsxTabOrderEditor> editor(new TsxTabOrderEditor(Application(), &Scene));
    try {
        editor->FillTabOrderList();
        // This overrides the index FillTabOrderList set (0, since nothing was chosen yet) with the
        // selection's place.
        editor->List()->SetItemIndex(selection->GetTabOrder());
        editor->ShowModal();
    } catch (...) {
        // The form is still freed on failure before the exception goes on.
        DeferredFree(editor.Get());
        throw;
    }
    DeferredFree(editor.Get());
}
