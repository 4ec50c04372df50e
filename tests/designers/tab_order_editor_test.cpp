// The tab-order editor: its window, the list of the selection's siblings in
// tab order, moving the chosen one with Up and Down, and when it opens at all.
#include <gtest/gtest.h>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_controls_window.h"
#include "controls/sx_listbox.h"
#include "designers/sx_scenedesign_taborder.h"
#include "platform/ui/application.h"
#include "platform/ui/deferred.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_classes_bounds.h"
#include "design_menu_fixture.h"

using namespace dmenufx;

namespace {

using Strings = std::vector<std::string>;

// The editor the application owns now; nullptr when none.
TsxTabOrderEditor* OpenEditor() {
    // Scans the components the application owns and returns the first tab-order editor. Once the
    // editor is freed, none is found.
    for (int i = 0; i < Application()->ComponentCount(); ++i)
        if (auto* editor = dynamic_cast<TsxTabOrderEditor*>(Application()->Components(i))) return editor;
    return nullptr;
}

Strings ListedNames(TsxTabOrderEditor& Editor) {
    Strings names;
    for (int i = 0; i < Editor.List()->GetCount(); ++i) {
        std::u16string text = Editor.List()->ItemByIndex(i)->Text();
        // Each UTF-16 code unit is narrowed to a char, so the names compare correctly only when
        // they are plain ASCII.
        names.emplace_back(text.begin(), text.end());
    }
    return names;
}

// Three controls on the root: "A", an unnamed check box, "C".
class TabOrderEditorTest : public DesignMenuTest {
protected:
    void SetUp() override {
        DesignMenuTest::SetUp();
        A = Add<TsxButton>(Root, "A", 20, 20);
        // B has an empty name, so both the editor and TabOrder() show it by its class name,
        // TsxCheckBox.
        B = Add<TsxCheckBox>(Root, "", 20, 60);
        C = Add<TsxButton>(Root, "C", 20, 100);
    }
    Strings TabOrder() {
        Strings names;
        // An unnamed object falls back to its class name, the same way the editor lists it.
        for (TsxVisualObject* obj : Root->TabList()) names.push_back(obj->Name().empty() ? obj->ClassName() : obj->Name());
        return names;
    }

    TsxButton* A = nullptr;
    TsxCheckBox* B = nullptr;
    TsxButton* C = nullptr;
};

// Choosing "Tab Order..." from the design popup opens the editor modally. The inspection is queued
// so that it runs inside that modal loop. There the Down click moves the check box from index 1 to
// index 2, and Escape closes the editor.
TEST_F(TabOrderEditorTest, OpensModallyOverTheSiblingsAndIsFreedWhenClosed) {
    Select(B);
    bool seen = false;
    Strings listed;
    int chosen = -2;
    // Runs inside the editor's modal loop: queued after the entry's click.
    const auto inspect = [&] {
        TsxTabOrderEditor* editor = OpenEditor();
        ASSERT_NE(editor, nullptr);
        seen = editor->IsModal();
        listed = ListedNames(*editor);
        chosen = editor->List()->ItemIndex();
        editor->DownButton()->Click();
        SendKeyDown(*editor->EditorScene(), VK_ESCAPE, {});
    };
    Menus.Choose({"Tab Order..."}, [&] {
        Scene->PopupDesignMenu();
        QueueCall(inspect);
    });
    EXPECT_TRUE(seen);
    EXPECT_EQ(listed, (Strings{"A", "TsxCheckBox", "C"})) << "an unnamed control by its class";
    EXPECT_EQ(chosen, 1) << "the selection is chosen";
    // Only after pending messages are processed is the closed editor gone from the application's
    // components.
    Application()->ProcessMessages();
    EXPECT_EQ(OpenEditor(), nullptr);
    // The Down move made while the editor was open survives its closing by Escape.
    EXPECT_EQ(TabOrder(), (Strings{"A", "C", "TsxCheckBox"})) << "closing undoes nothing";
}

TEST_F(TabOrderEditorTest, IsABorderlessCentredHudWindowWithItsListAndButtons) {
    Select(A);
    TOwned<TsxTabOrderEditor> editor(new TsxTabOrderEditor(Application(), Scene));
    EXPECT_EQ(editor->BorderStyle(), bsNone);
    EXPECT_EQ(editor->Position(), poScreenCenter);
    EXPECT_EQ(editor->Width(), 300);
    EXPECT_EQ(editor->Height(), 400);
    EXPECT_TRUE(editor->EditorScene()->Transparency());
    EXPECT_EQ(editor->EditorScene()->GetRoot(), editor->Window());
    EXPECT_EQ(editor->Window()->Text(), u"TabOrder Editor");
    EXPECT_FALSE(editor->Window()->ShowSizeGrip());
    struct Case {
        TsxHudButton* Button;
        const char16_t* Text;
        TsxRect Bounds;
    };
    for (const Case& c : {Case{editor->UpButton(), u"Up", {230, 50, 280, 76}},
                          Case{editor->DownButton(), u"Down", {230, 90, 280, 116}}}) {
        EXPECT_EQ(c.Button->Text(), c.Text);
        EXPECT_EQ(c.Button->Parent(), editor->Window());
        EXPECT_EQ(c.Button->GetParentedRect(), c.Bounds);
    }
    TsxHudListBox* list = editor->List();
    EXPECT_EQ(list->Parent(), editor->Window());
    EXPECT_EQ(list->Align(), vaClient);
    EXPECT_EQ(list->Padding()->Rect(), (TsxRect{26, 45, 86, 33}));
    EXPECT_FALSE(list->HideSelectionUnfocused());
    EXPECT_EQ(list->ItemHeight(), 20);
}

TEST_F(TabOrderEditorTest, UpAndDownMoveTheChosenControlWhichStaysChosen) {
    struct Case {
        const char* Name;
        int Chosen;
        bool Up;
        Strings Order;
        int ChosenAfter;
    };
    const Case cases[] = {
        {"up on the first", 0, true, {"A", "TsxCheckBox", "C"}, 0},
        {"down on the last", 2, false, {"A", "TsxCheckBox", "C"}, 2},
        {"down on the first", 0, false, {"TsxCheckBox", "A", "C"}, 1},
        {"up on the last", 2, true, {"A", "C", "TsxCheckBox"}, 1},
    };
    // Cases run on the same controls, so the tab order is reset each time to A, TsxCheckBox, C.
    // "Down on the first" swaps A with the check box and leaves A chosen at index 1. Up on the
    // first and Down on the last change nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        A->SetTabOrder(0);
        B->SetTabOrder(1);
        Select(A);
        TOwned<TsxTabOrderEditor> editor(new TsxTabOrderEditor(Application(), Scene));
        editor->FillTabOrderList();
        editor->List()->SetItemIndex(c.Chosen);
        TsxListBoxItem* before = editor->List()->GetSelected();
        ASSERT_NE(before, nullptr);
        // TagObject ties an item to its control. After the list is filled again, the same control
        // must still be chosen, even though the item objects are new.
        TObject* control = before->TagObject();
        (c.Up ? editor->UpButton() : editor->DownButton())->Click();
        EXPECT_EQ(TabOrder(), c.Order);
        EXPECT_EQ(ListedNames(*editor), c.Order) << "listed again";
        EXPECT_EQ(editor->List()->ItemIndex(), c.ChosenAfter);
        ASSERT_NE(editor->List()->GetSelected(), nullptr);
        EXPECT_EQ(editor->List()->GetSelected()->TagObject(), control);
    }
}

TEST_F(TabOrderEditorTest, WithNoItemChosenTheButtonsDoNothing) {
    Select(A);
    TOwned<TsxTabOrderEditor> editor(new TsxTabOrderEditor(Application(), Scene));
    editor->FillTabOrderList();
    editor->List()->SetItemIndex(-1);
    // A weak reference to the first item stays set only if that item is never freed. That shows
    // the list was not filled again.
    TWeakRef<TsxListBoxItem> first(editor->List()->ItemByIndex(0));
    editor->UpButton()->Click();
    editor->DownButton()->Click();
    EXPECT_EQ(TabOrder(), (Strings{"A", "TsxCheckBox", "C"}));
    EXPECT_TRUE(first) << "not listed again";
    EXPECT_EQ(editor->List()->ItemIndex(), -1);
}

TEST_F(TabOrderEditorTest, OpensOnlyForASelectionWithAVisualParent) {
    // The holder is a plain TsxObject under Root, so the orphan button's parent is not visual.
    auto* holder = new TsxObject(Form.get());
    Root->AddObject(holder);
    auto* orphan = Add<TsxButton>(holder, "Orphan");
    struct Case {
        const char* Name;
        TsxVisualObject* Selection;
    };
    for (const Case& c : {Case{"no selection", nullptr}, Case{"the root", Root},
                          Case{"a parent that is not visual", orphan}}) {
        SCOPED_TRACE(c.Name);
        // The three selections are no selection, the root itself, and the orphan. For each,
        // sxShowTabOrderEditor must return without leaving an editor open.
        Scene->SetSelected(c.Selection);
        sxShowTabOrderEditor(*Scene);
        EXPECT_EQ(OpenEditor(), nullptr);
    }
}

}  // namespace
