// The design menu: the entries it offers for the selection of the moment, the
// class entries under their categories, and what the entries for inserting,
// deleting, hiding, ordering, copying and pasting objects and for the snap
// settings do.
#include <gtest/gtest.h>

#include <algorithm>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_panels.h"
#include "controls/sx_listbox.h"
#include "designers/sx_scenedesign.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/message_box.h"
#include "scene/sx_classes_position.h"
#include "design_menu_fixture.h"

using namespace dmenufx;

namespace {

using Strings = std::vector<std::string>;

// Written by the test classes' hooks and cleared in each SetUp, so a test sees only the calls it
// caused.
std::vector<std::string> DesignLog;

// Visual classes of a test category of their own, logging their design hooks.
class TsxTestZebra : public TsxVisualObject {
    SX_CLASS(TsxTestZebra, TsxVisualObject)
public:
    using TsxVisualObject::TsxVisualObject;
    // Logged to check the order in which the add-object entry calls the hooks: select before
    // insert.
    void DesignSelect() override { DesignLog.push_back("DesignSelect"); }
    void DesignInsert() override { DesignLog.push_back("DesignInsert"); }

protected:
    // A protected destructor means these objects cannot be deleted from outside the class; they
    // are released through their owner.
    ~TsxTestZebra() override = default;
};

class TsxTestApple : public TsxVisualObject {
    SX_CLASS(TsxTestApple, TsxVisualObject)
public:
    using TsxVisualObject::TsxVisualObject;

protected:
    ~TsxTestApple() override = default;
};

// The zebra first, the apple later under the same category.
void RegisterTestCategory() {
    // A function-local static runs the registration only once, however many tests call this. The
    // two separate calls under one name check that the menu still lists the category once and
    // sorts its classes apart from registration order.
    static const bool registered = [] {
        sxRegisterObjects("Test Animals", {TsxTestZebra::StaticClass()});
        sxRegisterObjects("Test Animals", {TsxTestApple::StaticClass()});
        return true;
    }();
    (void)registered;
}

class DesignMenuEntriesTest : public DesignMenuTest {
protected:
    void SetUp() override {
        DesignMenuTest::SetUp();
        RegisterTestCategory();
        // Both the log and the design clipboard are global, so they are reset here; clearing the
        // clipboard means no copy from an earlier test can be pasted.
        DesignLog.clear();
        sxSetDesignClipboard("");
    }
};

TEST_F(DesignMenuEntriesTest, OffersTheEntriesTheSelectionAllows) {
    auto* button = Add<TsxButton>(Root, "OK", 20, 20);
    auto* panel = Add<TsxPanel>(Root, "Panel", 120, 20);
    const Strings always{"Add object", "Delete object", "Load From File..."};
    const Strings tail{"Order", "Edit", "Grid"};
    // Builds each expected caption list in order: the entries for every selection, then the
    // selection-specific ones, then the fixed tail.
    const auto with = [&](const Strings& Middle) {
        Strings all = always;
        all.insert(all.end(), Middle.begin(), Middle.end());
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    struct Case {
        const char* Name;
        TsxVisualObject* Selection;
        Strings Expected;
    };
    // With nothing selected there are no middle entries. A panel, which takes no focus, adds the
    // hide and style entries, and a button also adds Tab Order.
    const Case cases[] = {
        {"nothing", nullptr, with({})},
        {"a control that takes no focus", panel,
         with({"Hide in Design-time", "Edit Default Style...", "Edit Custom Style..."})},
        {"a focusable control", button,
         with({"Hide in Design-time", "Edit Default Style...", "Edit Custom Style...", "Tab Order..."})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scene->SetSelected(c.Selection);
        const TMenuEntry& menu = ShowMenu();
        EXPECT_EQ(menu.Captions(), c.Expected);
        EXPECT_EQ(menu.Find({"Order"})->Captions(), (Strings{"Bring to front", "Send to back"}));
        EXPECT_EQ(menu.Find({"Edit"})->Captions(), (Strings{"Copy to clipboard", "Paste from clipboard"}));
        // Every top-level entry is enabled and unchecked while nothing is hidden.
        for (const TMenuEntry& entry : menu.Items) {
            EXPECT_TRUE(entry.Enabled) << entry.Caption;
            EXPECT_FALSE(entry.Checked) << entry.Caption;
        }
    }
    // Once the panel is hidden, its hide entry shows a check.
    panel->SetDesignHide(true);
    Scene->SetSelected(panel);
    EXPECT_TRUE(ShowMenu().Find({"Hide in Design-time"})->Checked);
}

TEST_F(DesignMenuEntriesTest, ARightClickedListBoxOffersItsItemFirstAndTheItemGoesWhereTheListPutsIt) {
    auto* list = Add<TsxListBox>(Root, "List", 50, 50, 150, 150);
    // The root is selected, yet the right click at (150,150) lands in the list placed at (50,50)
    // with size 150x150, and the list puts its own item entry first in the menu.
    Select(Root);
    RightClickChoose(150, 150, {"Add ListBoxItem"});
    ASSERT_FALSE(Menus.Menus().empty());
    EXPECT_EQ(Menus.Last().Captions().front(), "Add ListBoxItem");
    ASSERT_EQ(list->GetCount(), 1);
    TsxListBoxItem* item = list->ItemByIndex(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ClassName(), "TsxListBoxItem");
    // The counting designer names the first TsxListBoxItem TsxListBoxItem1.
    EXPECT_EQ(item->Name(), "TsxListBoxItem1");
    EXPECT_EQ(item->Text(), u"ListBoxItem");
    // The click was at list-local (100,100), but the item takes the slot the list gives it
    // instead.
    EXPECT_NE(item->Position()->Point(), (TsxPoint{100, 100})) << "not placed at the pointer";
    EXPECT_EQ(Scene->GetSelected(), item);
    // After the entry runs, the stored menu point reads (-1,-1).
    EXPECT_EQ(Scene->DesignMenuPoint(), (TPoint{-1, -1}));
}

TEST_F(DesignMenuEntriesTest, ListsEachCategoryOnceWithItsClassesSortedWithoutRegardToCase) {
    const TMenuEntry& menu = ShowMenu();
    const TMenuEntry* addObject = menu.Find({"Add object"});
    ASSERT_NE(addObject, nullptr);
    Strings categories = addObject->Captions();
    // Although it was registered twice, "Test Animals" appears only once.
    EXPECT_EQ(std::count(categories.begin(), categories.end(), "Test Animals"), 1);
    EXPECT_EQ(addObject->Find({"Test Animals"})->Captions(), (Strings{"TestApple", "TestZebra"}))
        << "registered zebra first";
    Strings seen;
    for (const TMenuEntry& category : addObject->Items) {
        EXPECT_EQ(std::count(categories.begin(), categories.end(), category.Caption), 1) << category.Caption;
        Strings names = category.Captions();
        // The order uses CompareText, so case is ignored.
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end(),
                                   [](const std::string& A, const std::string& B) { return CompareText(A, B) < 0; }))
            << category.Caption;
        for (const TMenuEntry& entry : category.Items) EXPECT_EQ(entry.Tag, sxClassEntryTag) << entry.Caption;
        seen.insert(seen.end(), names.begin(), names.end());
    }
    // Sorting every name puts duplicates side by side, so adjacent_find catches a class listed
    // under two categories.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "a class listed twice";
    // Captions drop the Tsx prefix: TsxButton appears as Button, just as TsxTestZebra appears as
    // TestZebra.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Button"), seen.end());
}

TEST_F(DesignMenuEntriesTest, AddObjectPutsTheNewObjectAtThePointerInsideTheSelection) {
    auto* panel = Add<TsxPanel>(Root, "Panel", 100, 50, 200, 200);
    Select(Root);
    // The right click at (160,90) selects the panel at (100,50), and the zebra goes inside it at
    // 160-100 = 60 and 90-50 = 40.
    RightClickChoose(160, 90, {"Add object", "Test Animals", "TestZebra"});
    const std::vector<TsxTestZebra*> zebras = ChildrenOf<TsxTestZebra>(panel);
    ASSERT_EQ(zebras.size(), 1u);
    TsxTestZebra* zebra = zebras[0];
    EXPECT_EQ(zebra->Position()->Point(), (TsxPoint{60, 40}));
    EXPECT_EQ(zebra->Owner(), Form.get());
    EXPECT_EQ(Scene->GetSelected(), zebra);
    EXPECT_EQ(DesignLog, (Strings{"DesignSelect", "DesignInsert"}));
    // The log shows the panel selection from the right click, then naming, then the new object's
    // selection, with each selection followed by modified.
    EXPECT_EQ(Designer->Log,
              (Strings{"select Panel", "modified", "name TsxTestZebra1", "select TsxTestZebra1", "modified"}))
        << "the right click selects the panel first";
}

TEST_F(DesignMenuEntriesTest, DeleteAndHideLeaveTheRootAlone) {
    Select(Root);
    // Neither entry acts on the root: it stays the root, stays selected and unhidden, and the
    // designer hears nothing.
    for (const Strings& path : {Strings{"Delete object"}, Strings{"Hide in Design-time"}}) {
        SCOPED_TRACE(path.front());
        Choose(path);
        ASSERT_EQ(Scene->GetRoot(), Root);
        EXPECT_EQ(Scene->GetSelected(), Root);
        EXPECT_FALSE(Root->DesignHide());
        EXPECT_TRUE(Designer->Log.empty());
    }
}

TEST_F(DesignMenuEntriesTest, DeleteObjectSelectsTheParentAndForgetsWhatItFreed) {
    auto* panel = Add<TsxPanel>(Root, "Panel", 20, 20, 300, 200);
    auto* inner = Add<TsxPanel>(panel, "Inner", 20, 20, 200, 150);
    auto* deepest = Add<TsxPanel>(inner, "Deepest", 20, 20, 100, 80);
    auto* other = Add<TsxPanel>(Root, "Other", 340, 20, 40, 40);
    // The selection, and Ctrl picks of an object inside it and of another.
    SendMouseDown(*Scene, mbLeft, {}, 45, 45);
    SendMouseUp(*Scene, mbLeft, {}, 45, 45);
    ASSERT_EQ(Scene->GetSelected(), inner);
    // Inner lies at 40,40 in scene terms and Deepest at 60,60, so (45,45) picks Inner. The Ctrl
    // click at (70,70) adds Deepest, and the one at (350,30) adds Other at 340,20.
    for (const TPoint& p : {TPoint{70, 70}, TPoint{350, 30}}) {
        SendMouseDown(*Scene, mbLeft, {ssCtrl}, p.X, p.Y);
        SendMouseUp(*Scene, mbLeft, {ssCtrl}, p.X, p.Y);
    }
    ASSERT_EQ(Scene->MultiSelection(), (std::vector<TsxObject*>{deepest, other}));
    Designer->Log.clear();
    Designer->Selected.clear();
    // A weak ref becomes empty when its object is freed, so both can be checked after the delete.
    TWeakRef<TsxPanel> freed(inner), freedChild(deepest);

    // Deleting Inner frees its child Deepest too. The selection moves to Inner's parent, and
    // Deepest leaves the multi-selection, leaving only Other.
    Choose({"Delete object"});
    EXPECT_FALSE(freed);
    EXPECT_FALSE(freedChild);
    EXPECT_EQ(Scene->GetSelected(), panel);
    EXPECT_EQ(Scene->MultiSelection(), (std::vector<TsxObject*>{other}));
    EXPECT_EQ(Designer->Log, (Strings{"select Panel", "modified"})) << "the designer hears of the change";
    EXPECT_EQ(Designer->LastMulti, (std::vector<TsxObject*>{other}));
}

TEST_F(DesignMenuEntriesTest, HideInDesignHandsTheSelectionToTheParentAndShowsItAgain) {
    auto* panel = Add<TsxPanel>(Root, "Panel", 20, 20, 300, 200);
    auto* inner = Add<TsxPanel>(panel, "Inner", 20, 20, 100, 100);
    Select(inner);
    Choose({"Hide in Design-time"});
    EXPECT_TRUE(inner->DesignHide());
    EXPECT_EQ(Scene->GetSelected(), panel);
    // Selecting the hidden Inner and choosing the entry again unhides it, and this time the
    // selection stays on Inner.
    Select(inner);
    Choose({"Hide in Design-time"});
    EXPECT_FALSE(inner->DesignHide());
    EXPECT_EQ(Scene->GetSelected(), inner);
}

TEST_F(DesignMenuEntriesTest, OrderMovesTheSelectionToEitherEndOfItsSiblings) {
    auto* a = Add<TsxPanel>(Root, "A");
    auto* b = Add<TsxPanel>(Root, "B");
    auto* c = Add<TsxPanel>(Root, "C");
    Select(b);
    Choose({"Order", "Bring to front"});
    // Bring to front puts B at the last index, after C. Send to back then puts it at index 0,
    // before A.
    EXPECT_EQ(b->GetIndex(), Root->GetChildrenCount() - 1);
    EXPECT_LT(c->GetIndex(), b->GetIndex());
    Choose({"Order", "Send to back"});
    EXPECT_EQ(b->GetIndex(), 0);
    EXPECT_LT(b->GetIndex(), a->GetIndex());
}

TEST_F(DesignMenuEntriesTest, PasteBeforeAnyCopyOrOfTextThatIsNoSceneObjectDoesNothingSilently) {
    Select(Root);
    int messages = 0;
    // Every message box is counted, because a failed paste must show none.
    SetMessageBoxAnswerer([&](const TMessageBoxRequest&) {
        ++messages;
        return mrOk;
    });
    const int children = Root->GetChildrenCount(), owned = Form->ComponentCount();
    // The inputs are nothing at all, plain words, a stream for a non-scene class, and an object
    // block with no end.
    for (const char* text : {"", "just some words", "object M: TMenuItem\nend\n", "object TsxPanel\n  Width = 5\n"}) {
        SCOPED_TRACE(text);
        sxSetDesignClipboard(text);
        Choose({"Edit", "Paste from clipboard"});
        // Nothing is added to the root or the form, and the designer is not told.
        EXPECT_EQ(Root->GetChildrenCount(), children);
        EXPECT_EQ(Form->ComponentCount(), owned);
        EXPECT_TRUE(Designer->Log.empty());
    }
    EXPECT_EQ(messages, 0);
    SetMessageBoxAnswerer({});
}

TEST_F(DesignMenuEntriesTest, ACopyPastedInAnotherSceneArrivesThereNamedAndSelectedByTheDesigner) {
    auto* button = Add<TsxButton>(Root, "OK", 30, 40, 90, 26);
    button->SetText(u"Go");
    Select(button);
    Choose({"Edit", "Copy to clipboard"});
    EXPECT_EQ(sxDesignClipboard().find("OK"), std::string::npos) << "the name is left out";

    // A second form at (600,100), with its own scene and root.
    TOwned<TForm> other = MakeForm(600, 100);
    TsxScene* otherScene = SceneOf(*other);
    otherScene->DesignSelectObject(otherScene->GetRoot());
    // The menu is opened on the other scene directly, because the helpers act on Scene.
    Menus.Choose({"Edit", "Paste from clipboard"}, [&] { otherScene->PopupDesignMenu(); });
    TsxObject* otherRoot = otherScene->GetRoot();
    const std::vector<TsxButton*> buttons = ChildrenOf<TsxButton>(otherRoot);
    ASSERT_EQ(buttons.size(), 1u);
    TsxButton* pasted = buttons[0];
    EXPECT_EQ(pasted->Text(), u"Go");
    // The copy keeps its text and position and is owned by the other form; it gets a fresh
    // designer name because the name was not copied.
    EXPECT_EQ(pasted->Position()->Point(), (TsxPoint{30, 40}));
    EXPECT_EQ(pasted->Owner(), other.get());
    EXPECT_EQ(pasted->Name(), "TsxButton1");
    EXPECT_EQ(Designer->Selected.back(), pasted);
    EXPECT_EQ(otherScene->GetSelected(), otherRoot) << "the designer selects it, not the scene";
    // Copying leaves the original where it was.
    EXPECT_EQ(button->Parent(), Root);
}

TEST_F(DesignMenuEntriesTest, TheSnapEntriesShowOneRadioMarkOnTheSettingInForce) {
    const TMenuEntry* grid = ShowMenu().Find({"Grid"});
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->Items.size(), 4u);
    EXPECT_EQ(grid->Captions(), (Strings{"Show snap grid", "Snap to grid", "Snap to lines", "Snap disabled"}));
    // Tags run from 1 to 4 in order. Only the three snap modes are radio entries; Show snap grid
    // is a plain check.
    for (size_t i = 0; i < grid->Items.size(); ++i) {
        EXPECT_EQ(grid->Items[i].Tag, static_cast<std::intptr_t>(i + 1));
        EXPECT_EQ(grid->Items[i].Radio, i > 0) << grid->Items[i].Caption;
    }
    // On a fresh scene, snapping to lines is the mode in force.
    EXPECT_EQ(grid->RadioMarks(), (Strings{"Snap to lines"}));

    struct Case {
        const char* Entry;
        bool ToGrid, ToLines;
    };
    // Each choice sets both flags, so a single radio mark follows it; the cases end on lines,
    // where they started.
    for (const Case& c : {Case{"Snap to grid", true, false}, Case{"Snap disabled", false, false},
                          Case{"Snap to lines", false, true}}) {
        SCOPED_TRACE(c.Entry);
        Choose({"Grid", c.Entry});
        EXPECT_EQ(Scene->DesignSnapToGrid(), c.ToGrid);
        EXPECT_EQ(Scene->DesignSnapToLines(), c.ToLines);
        EXPECT_EQ(ShowMenu().Find({"Grid"})->RadioMarks(), (Strings{c.Entry}));
    }

    // Show snap grid toggles on its own, apart from the snap mode.
    Choose({"Grid", "Show snap grid"});
    EXPECT_TRUE(Scene->DesignSnapGridShow());
    EXPECT_TRUE(ShowMenu().Find({"Grid", "Show snap grid"})->Checked);
    Choose({"Grid", "Show snap grid"});
    EXPECT_FALSE(Scene->DesignSnapGridShow());
}

TEST_F(DesignMenuEntriesTest, EachOpeningBuildsANewMenu) {
    ShowMenu();
    // A weak ref to the first menu shows whether it is freed when the menu is built again.
    TWeakRef<TPopupMenu> first(Scene->DesignPopupMenu());
    ASSERT_TRUE(first);
    // Flags set directly on the scene show up in the next menu, because that menu is built anew.
    Scene->SetDesignSnapToGrid(true);
    Scene->SetDesignSnapToLines(false);
    EXPECT_EQ(ShowMenu().Find({"Grid"})->RadioMarks(), (Strings{"Snap to grid"}));
    EXPECT_FALSE(first) << "the last menu is freed";
    EXPECT_TRUE(Scene->DesignPopupMenu());
}

// A designer that frees the form being designed when it is told of a selection.
class TFreeingDesigner : public TCountingDesigner {
    SX_CLASS(TFreeingDesigner, TCountingDesigner)
public:
    using TCountingDesigner::TCountingDesigner;
    // Points at the fixture's Form; resetting it frees the form, and its scene with it, from
    // inside the designer call.
    TOwned<TForm>* Doomed = nullptr;
    void SelectObject(TComponent* AOwner, TsxObject* AObject, const std::vector<TsxObject*>& Multi) override {
        TCountingDesigner::SelectObject(AOwner, AObject, Multi);
        // The reset comes after the call is logged, so the log ends with the select.
        if (Doomed) Doomed->reset();
    }
};

TEST_F(DesignMenuEntriesTest, AnEntryWhoseActionFreesTheFormTouchesNothingAfterwards) {
    // Replaces the counting designer for this test and is kept until the form has gone.
    TFreeingDesigner* freeing = InstallDesigner(new TFreeingDesigner(nullptr));
    freeing->Doomed = &Form;
    Select(Root);
    TWeakRef<TsxScene> scene(Scene);
    // Adding the apple names it and reports its selection, which frees the form. The scene's weak
    // ref is then empty and no "modified" follows, showing that the entry did nothing further.
    Choose({"Add object", "Test Animals", "TestApple"});
    EXPECT_FALSE(scene);
    EXPECT_EQ(freeing->Log, (Strings{"name TsxTestApple1", "select TsxTestApple1"}));
}

}  // namespace
