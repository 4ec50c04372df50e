// A tree view in a real scene host, driven through platform events: the
// numeric-pad keys reach it as their own key codes, and handlers wired as the
// style designer wires them drag one item onto another, finding both through
// ItemByPoint.
#include <string>

#include "controls/sx_treeview.h"
#include "platform/rtl/utf.h"
#include "platform/ui/drag_manager.h"
#include "scene/sx_scene_drag_object.h"
#include "tests/controls/controls_fixture.h"

namespace {

// Starts a platform drag of the item pressed on, and takes a drop of one item
// onto another as making it that item's child.
class TItemDragger : public TObject {
    SX_CLASS(TItemDragger, TObject)
public:
    // The tree is held by reference, so the dragger must not outlive the tree it is wired to.
    explicit TItemDragger(TsxTreeView& ATree) : Tree(ATree) {}

    // X and Y come in the tree's local coordinates, so ItemByPoint can use them directly. Only a
    // left press on an item of a tree that has a scene starts a drag. The weak reference is set
    // before the platform drag begins.
    void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, float X, float Y) {
        TsxTreeViewItem* item = Tree.ItemByPoint(X, Y);
        if (Button != mbLeft || !item || !Tree.Scene()) return;
        Dragged.Reset(item);
        Tree.SetAutoCapture(false);
        Tree.Scene()->BeginPlatformDrag(item);
    }
    // A drop is accepted only over an item, only for the drag this dragger started, and never onto
    // the dragged item itself, so an item cannot become its own child.
    void DragOver(TObject* Sender, const TsxDragObject& Data, const TsxPoint& Point, bool& Accept) {
        TsxTreeViewItem* target = Under(Point);
        Accept = target && Data.Source == Dragged.Get() && target != Dragged.Get();
    }
    // The DragOver test is repeated here, so a drop reparents the item only under the same rule by
    // which it was accepted.
    void DragDrop(TObject* Sender, const TsxDragObject& Data, const TsxPoint& Point) {
        TsxTreeViewItem* target = Under(Point);
        if (target && Data.Source == Dragged.Get() && target != Dragged.Get()) Dragged->SetParent(target);
    }

    TsxTreeView& Tree;
    // The reference is weak, so if the dragged item is freed mid-drag, Get() becomes null.
    // Data.Source then no longer matches and nothing moves.
    TWeakRef<TsxTreeViewItem> Dragged;

private:
    // Drag events carry scene coordinates, unlike MouseDown, so the point is brought into the
    // tree's local space before ItemByPoint.
    TsxTreeViewItem* Under(const TsxPoint& ScenePoint) {
        const TsxPoint p = Tree.AbsoluteToLocal(ScenePoint);
        return Tree.ItemByPoint(p.X, p.Y);
    }
};

class TreeViewSceneTest : public ctrlfx::ControlsTest {
protected:
    void SetUp() override {
        ctrlfx::ControlsTest::SetUp();
        Form->Show();
        Tree = Add<TsxTreeView>("tree", 20, 20, 160, 120);
        // The items are owned by the form, so FindComponent below can find them by name. Adding
        // them to the tree only places them.
        for (const char* name : {"alpha", "beta", "gamma"}) {
            auto* item = new TsxTreeViewItem(Form.get());
            item->SetName(name);
            item->SetText(UTF8ToUTF16(name));
            Tree->AddObject(item);
        }
        Alpha = dynamic_cast<TsxTreeViewItem*>(Form->FindComponent("alpha"));
        Gamma = dynamic_cast<TsxTreeViewItem*>(Form->FindComponent("gamma"));
        ASSERT_NE(Alpha, nullptr);
        ASSERT_NE(Gamma, nullptr);
    }
    void TearDown() override {
        // Any platform drag still open and the current drag target are cleared first, so a test
        // that fails mid-drag does not leave them set for the next test.
        StopControlDrag(false);
        sxSetCurrentDragTarget(nullptr);
        ctrlfx::ControlsTest::TearDown();
    }

    TsxTreeView* Tree = nullptr;
    TsxTreeViewItem* Alpha = nullptr;
    TsxTreeViewItem* Gamma = nullptr;
};

TEST_F(TreeViewSceneTest, AnItemDraggedOntoAnotherBecomesItsChild) {
    TItemDragger dragger(*Tree);
    Tree->OnMouseDown = Method<&TItemDragger::MouseDown>(&dragger);
    Tree->OnDragOver = Method<&TItemDragger::DragOver>(&dragger);
    Tree->OnDragDrop = Method<&TItemDragger::DragDrop>(&dragger);
    // Press, Drag and Release take coordinates relative to the item named. A Y of 9 falls inside
    // the 19-high row.
    Press(*Alpha, 30, 9);
    EXPECT_EQ(Scene->DraggedObject(), Alpha);
    // Two moves over gamma follow before the release, so the drag passes through DragOver ahead of
    // the drop.
    Drag(*Gamma, 30, 9);
    Drag(*Gamma, 31, 10);
    Release(*Gamma, 31, 10);
    EXPECT_EQ(Alpha->Parent(), Gamma);
    EXPECT_EQ(Tree->ItemCount(), 2);
    EXPECT_EQ(Gamma->Count(), 1);
    // The collapsed gamma hides its new child, so only beta and gamma are counted.
    EXPECT_EQ(Tree->GlobalCount(), 2) << "the new child waits below its collapsed parent";
    Gamma->SetIsExpanded(true);
    EXPECT_EQ(Tree->ItemByGlobalIndex(2), Alpha);
    // Alpha is now at level 1, one indent of 19 from the left.
    EXPECT_FLOAT_EQ(Tree->GetItemRect(Alpha).Left, 19);
}

TEST_F(TreeViewSceneTest, NumericPadPlusAndMinusFromThePlatformFoldTheSelectedItem) {
    auto* child = new TsxTreeViewItem(Form.get());
    Gamma->AddObject(child);
    Tree->SetFocus();
    Tree->SetSelected(Gamma);
    // With gamma's child added there are four items. Expanding gamma makes all four count: alpha,
    // beta, gamma and the child.
    SendKeyDown(*Scene, VK_ADD, {}, u"+");
    EXPECT_TRUE(Gamma->IsExpanded());
    EXPECT_EQ(Tree->GlobalCount(), 4);
    SendKeyDown(*Scene, VK_SUBTRACT, {}, u"-");
    EXPECT_FALSE(Gamma->IsExpanded());
}

TEST_F(TreeViewSceneTest, AClickOnARowSelectsItAndFocusesTheTree) {
    Press(*Gamma, 40, 9);
    Release(*Gamma, 40, 9);
    EXPECT_EQ(Tree->Selected(), Gamma);
    EXPECT_TRUE(Tree->IsFocused());
}

// With MultiSelect on, the press sets the anchor. A move that arrives with no release, as when the
// release happened outside, must clear both the anchor and the pointer capture.
TEST_F(TreeViewSceneTest, APressWhoseReleaseWentElsewhereEndsAtTheNextMove) {
    Tree->SetMultiSelect(true);
    Press(*Gamma, 40, 9);
    ASSERT_EQ(Tree->Anchor(), Gamma);
    const TPoint p = At(*Alpha, 40, 9);
    SendMouseMove(*Scene, {}, p.X, p.Y);
    EXPECT_EQ(Tree->Anchor(), nullptr);
    EXPECT_EQ(Scene->GetCaptured(), nullptr);
}

}  // namespace
