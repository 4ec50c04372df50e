// Inserting an object of a registered class into the design view through the
// scene (IsxScene::InsertObject): where it goes, what it is told and named,
// where it is placed, and what inserts nothing.
#include <gtest/gtest.h>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_panels.h"
#include "scene/sx_classes_position.h"
#include "tests/scene/event_counter.h"
#include "design_menu_fixture.h"

using namespace dmenufx;

namespace {

using Strings = std::vector<std::string>;

// Tests call the scene's InsertObject directly; ScreenAt turns scene coordinates into the screen
// points the design menu point is kept in.
class InsertObjectTest : public DesignMenuTest {
protected:
    // The screen point of the scene point (X, Y).
    TPoint ScreenAt(int X, int Y) { return Scene->ClientToScreen({X, Y}); }
};

TEST_F(InsertObjectTest, NamesReportsAndSelectsTheObjectInsideTheSelection) {
    auto* panel = Add<TsxPanel>(Root, "Panel", 100, 50, 200, 200);
    Select(panel);
    TEventCounter selectionEvents;
    Scene->OnSelectionChange = Method<&TEventCounter::Notify>(&selectionEvents);

    // The call goes through the IsxScene interface.
    static_cast<IsxScene*>(Scene)->InsertObject("TsxButton");
    const std::vector<TsxButton*> buttons = ChildrenOf<TsxButton>(panel);
    ASSERT_EQ(buttons.size(), 1u);
    TsxButton* button = buttons[0];
    EXPECT_EQ(button->Owner(), Form.get());
    EXPECT_EQ(button->Name(), "TsxButton1");
    EXPECT_EQ(button->Text(), u"Button");
    // The designer names the button after its class with a 1, selects it and marks the form
    // modified, in that order. The scene raises one selection change, and the button gets the
    // default text "Button".
    EXPECT_EQ(Designer->Log, (Strings{"name TsxButton1", "select TsxButton1", "modified"}));
    EXPECT_EQ(selectionEvents.Count, 1);
    EXPECT_EQ(Scene->GetSelected(), button);
}

TEST_F(InsertObjectTest, PlacesTheObjectAtTheMenuPointOnlyWhenThatLiesInTheScene) {
    auto* panel = Add<TsxPanel>(Root, "Panel", 100, 50, 200, 200);
    // Position of a freshly created button: any case expecting it shows that the menu point was
    // not applied.
    const TsxPoint unplaced = TOwned<TsxButton>(new TsxButton(nullptr))->Position()->Point();
    struct Case {
        const char* Name;
        TPoint MenuPoint;
        const char* ClassName;
        TsxPoint Expected;
    };
    const Case cases[] = {
        {"inside the scene", ScreenAt(160, 90), "TsxButton", {60, 40}},
        {"outside the scene", ScreenAt(500, 90), "TsxButton", unplaced},
        {"no menu point", {-1, -1}, "TsxButton", unplaced},
        {"an item class", ScreenAt(160, 90), "TsxListBoxItem", unplaced},
    };
    // Menu point (160, 90) lies inside the panel at (100, 50), so the expected (60, 40) is 160 -
    // 100 and 90 - 50, relative to the parent. Outside the scene, with no point, or for an item
    // class, the position is left as it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Select(panel);
        Scene->SetDesignMenuPoint(c.MenuPoint);
        Scene->InsertObject(c.ClassName);
        TsxVisualObject* inserted = Scene->GetSelected();
        ASSERT_NE(inserted, panel);
        ASSERT_EQ(inserted->ClassName(), c.ClassName);
        EXPECT_EQ(inserted->Position()->Point(), c.Expected);
        // The point is reset to (-1, -1) after every insert, whether it was used or not.
        EXPECT_EQ(Scene->DesignMenuPoint(), (TPoint{-1, -1})) << "used once";
    }
}

TEST_F(InsertObjectTest, WithoutASelectionOnlyAnEmptySceneTakesTheObjectAsItsRoot) {
    Scene->SetSelected(nullptr);
    const int owned = Form->ComponentCount();
    // With no selection and a root already present, nothing is inserted: the scene still has one
    // child and the form no new component.
    Scene->InsertObject("TsxButton");
    EXPECT_EQ(Scene->GetChildrenCount(), 1);
    EXPECT_EQ(Form->ComponentCount(), owned) << "a root exists: nothing inserted";

    Root->Free();
    Root = nullptr;
    Scene->SetDesignMenuPoint(Form->ClientToScreen({30, 20}));
    // Once the root is freed, the button becomes the scene's root: named and selected, but without
    // the text a child would get.
    Scene->InsertObject("TsxButton");
    auto* root = dynamic_cast<TsxButton*>(Scene->GetRoot());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "TsxButton1");
    EXPECT_EQ(root->Text(), u"") << "a root gets no text";
    EXPECT_EQ(Scene->GetSelected(), root);
    EXPECT_EQ(Designer->Log, (Strings{"name TsxButton1", "select TsxButton1", "modified"}));
    EXPECT_EQ(Scene->DesignMenuPoint(), (TPoint{-1, -1}));
}

TEST_F(InsertObjectTest, AClassThatIsNoSceneObjectClassInsertsNothing) {
    Select(Root);
    const int owned = Form->ComponentCount(), children = Root->GetChildrenCount();
    // An unknown name, a class that is no scene object, TsxResources and the empty string each
    // leave the form, the root's children and the selection as they were.
    for (const char* name : {"TsxNoSuchClass", "TMenuItem", "TsxResources", ""}) {
        SCOPED_TRACE(name);
        Scene->InsertObject(name);
        EXPECT_EQ(Form->ComponentCount(), owned);
        EXPECT_EQ(Root->GetChildrenCount(), children);
        EXPECT_EQ(Scene->GetSelected(), Root);
    }
}

TEST_F(InsertObjectTest, WithoutADesignerTheObjectStaysUnnamed) {
    // With no active designer the panel is still inserted and selected, but nothing names it.
    ActiveDesigner = nullptr;
    Select(Root);
    Scene->InsertObject("TsxPanel");
    const std::vector<TsxPanel*> panels = ChildrenOf<TsxPanel>(Root);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->Name(), "");
    EXPECT_EQ(Scene->GetSelected(), panels[0]);
}

// Hands out a name no component may have.
class TBadNameDesigner : public TCountingDesigner {
    SX_CLASS(TBadNameDesigner, TCountingDesigner)
public:
    using TCountingDesigner::TCountingDesigner;
    // Returns a string that is not a valid component name, whatever base name is asked for.
    std::string UniqueName(TComponent* AOwner, const std::string& BaseName) override { return "not a name!"; }
};

TEST_F(InsertObjectTest, AFailureOnTheWayIsDroppedKeepingWhatWasDone) {
    InstallDesigner(new TBadNameDesigner(nullptr));
    Select(Root);
    // The failure inside InsertObject does not escape. The button created and inserted before it
    // stays, unnamed, while the selection stays on Root, so the selecting step never ran.
    EXPECT_NO_THROW(Scene->InsertObject("TsxButton"));
    const std::vector<TsxButton*> buttons = ChildrenOf<TsxButton>(Root);
    ASSERT_EQ(buttons.size(), 1u) << "created and inserted before the name failed";
    EXPECT_EQ(buttons[0]->Name(), "");
    EXPECT_EQ(Scene->GetSelected(), Root);
}

}  // namespace
