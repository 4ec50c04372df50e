// Tree views: the indented layout and the running numbers, folding, the
// selected item and the selection flags, the pointer and the keys, sorting,
// check boxes, the painting of the selection and of the rows in sight, and
// the registration of the unit's classes.
#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/sx_controls_button.h"
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_treeview.h"
#include "platform/rtl/utf.h"
#include "scene/sx_brush_object.h"
#include "scene/sx_layouts.h"
#include "tests/controls/scroll_fixture.h"
#include "tests/controls/palette_fixture.h"
#include "tests/scene/recording_canvas.h"

namespace {

using scrollfx::ScrollTest;

class TreeViewTest : public ScrollTest {
protected:
    // A W x H tree named "tree" whose OnChange goes to Changes.
    TsxTreeView* Tree(float W = 120, float H = 100) {
        // FixupScene follows in the comment below, so the tree reaches its scene before it is
        // sized and its items are added.
        TsxTreeView* tree = Make<TsxTreeView>("tree");
        // The scene reaches the content, and through it the items, as in a
        // real scene host.
        tree->FixupScene();
        tree->SetBounds(0, 0, W, H);
        // Changes records each sender's name, so tests can compare Changes.Senders with {"tree"}
        // or count the reports.
        tree->OnChange = Changes.Handler();
        return tree;
    }
    // A styled item named and captioned Name under Parent (a tree or an item).
    static TsxTreeViewItem* Item(TsxObject& Parent, const std::string& Name, bool Expanded = false) {
        auto* item = new TsxTreeViewItem(nullptr);
        item->SetName(Name);
        item->SetText(UTF8ToUTF16(Name));
        Parent.AddObject(item);
        // ApplyResource styles the item at once, so ButtonPart and CheckPart exist for the tests
        // that use them. The expanded state is set only after the item is in its parent.
        item->ApplyResource();
        item->SetIsExpanded(Expanded);
        return item;
    }
    // The tree of most tests, every item collapsed:
    //   a (a1 (a11, a12), a2), b, c
    struct TSample {
        TsxTreeView* Tree;
        TsxTreeViewItem *A, *A1, *A11, *A12, *A2, *B, *C;
    };
    TSample Sample() {
        TSample s{};
        s.Tree = Tree();
        s.A = Item(*s.Tree, "a");
        s.A1 = Item(*s.A, "a1");
        s.A11 = Item(*s.A1, "a11");
        s.A12 = Item(*s.A1, "a12");
        s.A2 = Item(*s.A, "a2");
        s.B = Item(*s.Tree, "b");
        s.C = Item(*s.Tree, "c");
        return s;
    }
    // The names of the selected items, depth first.
    static std::vector<std::string> SelectedNames(TsxTreeView& Tree) {
        // This is a preorder walk. Children are pushed in reverse, so the first child is popped
        // first. Hidden items are walked too, so a selected item under a collapsed parent is still
        // listed.
        std::vector<std::string> names;
        std::vector<TsxTreeViewItem*> stack;
        for (int i = Tree.ItemCount() - 1; i >= 0; --i) stack.push_back(Tree.Items(i));
        while (!stack.empty()) {
            TsxTreeViewItem* item = stack.back();
            stack.pop_back();
            if (item->IsSelected()) names.push_back(item->Name());
            for (int i = item->Count() - 1; i >= 0; --i) stack.push_back(item->Items(i));
        }
        return names;
    }
    // A left press and release on the middle of Item, in the tree's coordinates.
    static void ClickItem(TsxTreeView& Tree, TsxTreeViewItem& Item, TShiftState Shift = {}) {
        // The item's middle is taken in its own coordinates, mapped to the scene and then into the
        // tree's, because MouseDown and MouseUp expect tree-local points.
        const TsxPoint p = Tree.AbsoluteToLocal(Item.LocalToAbsolute({Item.Width() / 2, Item.Height() / 2}));
        Tree.MouseDown(mbLeft, Shift, p.X, p.Y);
        Tree.MouseUp(mbLeft, Shift, p.X, p.Y);
    }
    // The tree sets Key to 0 when it handles the key. Returning Key lets tests read 0 as consumed
    // and the original code as passed on.
    static std::uint16_t KeyThrough(TsxTreeView& Tree, std::uint16_t Key) {
        char16_t none = 0;
        Tree.KeyDown(Key, none, {});
        return Key;
    }
};

// Layout -----------------------------------------------------------------------------------

TEST_F(TreeViewTest, EachLevelIsIndentedBy19AndAsMuchNarrower) {
    // With a and a1 expanded, the rows are a 0, a1 1, a11 2, a12 3, a2 4, b 5 and c 6. The tops
    // are 19 times the row, so a2 is at 76 and b at 95.
    TSample s = Sample();
    s.A->SetIsExpanded(true);
    s.A1->SetIsExpanded(true);
    const float width = sxRectWidth(s.Tree->ViewportRect());
    ASSERT_GT(width, 60);
    struct TCase {
        TsxTreeViewItem* Item;
        int Level;
        float Top;
    };
    for (const TCase& c : {TCase{s.A, 0, 0}, TCase{s.A1, 1, 19}, TCase{s.A11, 2, 38}, TCase{s.A2, 1, 76},
                           TCase{s.B, 0, 95}}) {
        SCOPED_TRACE(c.Item->Name());
        const TsxRect r = s.Tree->GetItemRect(c.Item);
        EXPECT_EQ(c.Item->Level(), c.Level);
        EXPECT_FLOAT_EQ(r.Left, 19.0f * static_cast<float>(c.Level));
        EXPECT_FLOAT_EQ(r.Top, c.Top);
        // Each level takes 19 off the width as well as adding 19 to the indent, so every row ends
        // at the viewport's right edge.
        EXPECT_FLOAT_EQ(sxRectWidth(r), width - 19.0f * static_cast<float>(c.Level));
    }
    EXPECT_EQ(s.Tree->GlobalCount(), 7);
    EXPECT_EQ(s.A2->GlobalIndex(), 4);
    EXPECT_EQ(s.Tree->ItemByGlobalIndex(4), s.A2);
    // Index 7 is one past the last of the seven numbered rows, so no item is returned.
    EXPECT_EQ(s.Tree->ItemByGlobalIndex(7), nullptr);
    EXPECT_FLOAT_EQ(sxRectWidth(s.Tree->GetItemRect(nullptr)), 0);
}

TEST_F(TreeViewTest, CollapsingHidesEveryDescendantAndShortensTheContent) {
    TSample s = Sample();
    s.A->SetIsExpanded(true);
    s.A1->SetIsExpanded(true);
    // The content is as tall as the rows in sight: 7 × 19 = 133.
    EXPECT_FLOAT_EQ(s.Tree->Content()->Height(), 7 * 19);
    EXPECT_TRUE(s.A->ButtonPart()->Visible()) << "an item with items shows its button";
    EXPECT_FALSE(s.B->ButtonPart()->Visible());
    s.A->SetIsExpanded(false);
    for (TsxTreeViewItem* hidden : {s.A1, s.A11, s.A12, s.A2}) {
        SCOPED_TRACE(hidden->Name());
        EXPECT_FALSE(hidden->Visible());
        // A hidden item also has its opacity set to 0, not only its Visible flag cleared.
        EXPECT_FLOAT_EQ(hidden->Opacity(), 0);
    }
    // The content shrinks to 3 × 19 = 57, and c moves from index 6 to 2.
    EXPECT_FLOAT_EQ(s.Tree->Content()->Height(), 3 * 19);
    EXPECT_EQ(s.Tree->GlobalCount(), 3);
    EXPECT_EQ(s.C->GlobalIndex(), 2);
    EXPECT_TRUE(s.A1->IsExpanded()) << "a nested item keeps its state";
    s.A->SetIsExpanded(true);
    EXPECT_TRUE(s.A11->Visible());
    EXPECT_FLOAT_EQ(s.A11->Opacity(), 1);
}

TEST_F(TreeViewTest, AnItemTakenFromACollapsedBranchToTheTopLevelShows) {
    TSample s = Sample();
    // Expanding and collapsing first gives a2 a laid-out, hidden state. Moving it to the top level
    // must then show it again.
    s.A->SetIsExpanded(true);
    s.A->SetIsExpanded(false);
    ASSERT_FALSE(s.A2->Visible());
    s.A2->SetParent(s.Tree);
    EXPECT_TRUE(s.A2->Visible());
    EXPECT_FLOAT_EQ(s.A2->Opacity(), 1);
    // Moved to the top level, a2 is appended after a, b and c, so it takes index 3.
    EXPECT_EQ(s.A2->GlobalIndex(), 3);
    EXPECT_EQ(s.Tree->GlobalCount(), 4);
}

TEST_F(TreeViewTest, TheAreasOfAMovedItemsPartsMoveWithIt) {
    TSample s = Sample();
    // Giving b a child makes its expander button visible. The button's area is read while b is
    // still in row 1.
    Item(*s.B, "b1");
    TsxVisualObject* button = s.B->ButtonPart();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->Visible());
    const float before = button->GetUpdateRect().Top;
    s.A->SetIsExpanded(true);
    s.A1->SetIsExpanded(true);
    const float moved = s.B->LocalToAbsolute({0, 0}).Y - before;
    // Expanding a and a1 puts four rows above b (a1, a11, a12 and a2), so b moves down 4 × 19 =
    // 76.
    ASSERT_FLOAT_EQ(moved, 4 * 19);
    EXPECT_FLOAT_EQ(button->GetUpdateRect().Top, before + moved) << "no area is left where the item was";
    EXPECT_GE(s.B->GetUpdateRect().Bottom, button->GetUpdateRect().Bottom);
}

TEST_F(TreeViewTest, ItemHeightSetsEveryHeightAndZeroKeepsTheItemsOwn) {
    TsxTreeView* tree = Tree();
    // Before ItemHeight is set, rows stack by the items' own heights: the third starts at 19 + 30
    // = 49. After SetItemHeight(24), it starts at 24 + 24 = 48.
    const float heights[] = {19, 30, 25};
    std::vector<TsxTreeViewItem*> items;
    for (float h : heights) {
        items.push_back(Item(*tree, "i" + std::to_string(items.size())));
        items.back()->SetHeight(h);
    }
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FLOAT_EQ(items[1]->Height(), 30);
    EXPECT_FLOAT_EQ(items[2]->Position()->Y(), 49) << "rows follow the items' own heights";
    tree->SetItemHeight(24);
    for (TsxTreeViewItem* item : items) EXPECT_FLOAT_EQ(item->Height(), 24);
    EXPECT_FLOAT_EQ(items[2]->Position()->Y(), 48);
}

TEST_F(TreeViewTest, AnItemIndentedPastTheTreesWidthGetsNoNegativeWidth) {
    TsxTreeView* tree = Tree(100, 100);
    TsxObject* parent = tree;
    TsxTreeViewItem* deepest = nullptr;
    // This builds seven nested levels, 0 to 6, each expanded. At level 6 the indent is 6 × 19 =
    // 114, wider than a tree 100 wide, so the width must stop at 0.
    for (int level = 0; level <= 6; ++level) {
        deepest = Item(*parent, "level" + std::to_string(level), true);
        parent = deepest;
    }
    ASSERT_EQ(deepest->Level(), 6);
    EXPECT_FLOAT_EQ(deepest->Width(), 0);
    // The grandparent of the deepest item is at level 4, so its width is the viewport's minus 4 ×
    // 19 = 76.
    EXPECT_FLOAT_EQ(deepest->ParentItem()->ParentItem()->Width(), sxRectWidth(tree->ViewportRect()) - 76);
}

// Selection ----------------------------------------------------------------------------------

TEST_F(TreeViewTest, SelectingANestedItemInACollapsedBranchExpandsToItAndScrollsItIntoView) {
    // The tree is only 60 high, and the five top-level items come before e11. Reaching e11
    // therefore takes both expanding e and e1 and scrolling down.
    TsxTreeView* tree = Tree(120, 60);
    for (const char* name : {"a", "b", "c", "d"}) Item(*tree, name);
    TsxTreeViewItem* e = Item(*tree, "e");
    TsxTreeViewItem* e1 = Item(*e, "e1");
    TsxTreeViewItem* e11 = Item(*e1, "e11");
    tree->SetSelected(e11);
    EXPECT_TRUE(e->IsExpanded());
    EXPECT_TRUE(e1->IsExpanded());
    EXPECT_TRUE(e11->IsSelected());
    EXPECT_EQ(tree->Selected(), e11);
    const TsxPoint p = tree->ContentPart()->AbsoluteToLocal(e11->LocalToAbsolute({0, 0}));
    EXPECT_GE(p.Y, 0);
    EXPECT_LE(p.Y + e11->Height(), tree->ContentPart()->Height());
    EXPECT_GT(tree->VScrollBar()->Value(), 0);
    // Expanding the ancestors and scrolling produce no reports of their own. The selection is
    // reported once.
    EXPECT_EQ(Changes.Senders, std::vector<std::string>{"tree"});
}

TEST_F(TreeViewTest, AfterALayoutAHiddenSelectionMovesToItsOutermostCollapsedAncestor) {
    struct TCase {
        const char* Collapse;  // collapsed in this order
        std::vector<std::string> Order;
        const char* Selected;
    };
    // SetSelected(a11) first expands a and a1. Collapsing b leaves a11 in sight and selected.
    // Collapsing a1 or a moves the selection up to the collapsed item. Collapsing a1 and then a
    // moves it twice, so two changes are reported.
    for (const TCase& c : {TCase{"b", {"b"}, "a11"}, TCase{"a1", {"a1"}, "a1"}, TCase{"a", {"a"}, "a"},
                           TCase{"a1 then a", {"a1", "a"}, "a"}}) {
        SCOPED_TRACE(c.Collapse);
        TSample s = Sample();
        s.Tree->SetSelected(s.A11);
        Changes.Senders.clear();
        for (const std::string& name : c.Order) (name == "a" ? s.A : name == "a1" ? s.A1 : s.B)->SetIsExpanded(false);
        ASSERT_NE(s.Tree->Selected(), nullptr);
        EXPECT_EQ(s.Tree->Selected()->Name(), c.Selected);
        const bool moved = std::string(c.Selected) != "a11";
        EXPECT_EQ(Changes.Count(), moved ? static_cast<int>(c.Order.size()) : 0);
        // The tree is freed at the end of each case, so the next Sample starts alone. Changes is
        // cleared after each selection, so only the collapses are counted.
        s.Tree->Free();
    }
}

TEST_F(TreeViewTest, KeysMoveAmongTheVisibleItemsAndStopAtTheEnds) {
    TSample s = Sample();
    s.A->SetIsExpanded(true);
    // Visible: a, a1, a2, b, c; a11 and a12 lie below the collapsed a1.
    struct TCase {
        TsxTreeViewItem* From;
        std::uint16_t Key;
        TsxTreeViewItem* To;
    };
    // Down from c and Up from a stay put and report nothing. Down from a1 and Up from b both land
    // on a2, passing over a11 and a12, which lie below the collapsed a1.
    for (const TCase& c : {TCase{s.C, VK_DOWN, s.C}, TCase{s.A, VK_UP, s.A}, TCase{s.A1, VK_DOWN, s.A2},
                           TCase{s.B, VK_UP, s.A2}, TCase{s.B, VK_HOME, s.A}, TCase{s.A, VK_END, s.C}}) {
        s.Tree->SetSelected(c.From);
        Changes.Senders.clear();
        EXPECT_EQ(KeyThrough(*s.Tree, c.Key), 0) << "consumed";
        EXPECT_EQ(s.Tree->Selected(), c.To) << c.From->Name() << " key " << c.Key;
        EXPECT_EQ(Changes.Count(), c.From == c.To ? 0 : 1);
    }
    // End takes the last visible item, not the hidden one after it.
    TsxTreeViewItem* d = Item(*s.Tree, "d");
    Item(*d, "d1");
    s.Tree->SetSelected(s.A);
    KeyThrough(*s.Tree, VK_END);
    EXPECT_EQ(s.Tree->Selected(), d);
}

TEST_F(TreeViewTest, WithMultiSelectTheKeysAddToTheSelection) {
    TSample s = Sample();
    s.Tree->SetMultiSelect(true);
    s.Tree->SetSelected(s.A);
    // Because a is collapsed, Down goes from a to b and End goes to c. With MultiSelect, each item
    // landed on is added to the selection while earlier ones stay selected.
    KeyThrough(*s.Tree, VK_DOWN);
    KeyThrough(*s.Tree, VK_END);
    EXPECT_EQ(s.Tree->Selected(), s.C);
    EXPECT_EQ(SelectedNames(*s.Tree), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TreeViewTest, NumericPadPlusAndMinusFoldTheSelectedItemWhileOtherKeysPassThrough) {
    TSample s = Sample();
    s.Tree->SetSelected(s.A);
    EXPECT_EQ(KeyThrough(*s.Tree, VK_ADD), 0);
    EXPECT_TRUE(s.A->IsExpanded());
    EXPECT_EQ(KeyThrough(*s.Tree, VK_SUBTRACT), 0);
    EXPECT_FALSE(s.A->IsExpanded());
    // Left, Right, Page Up and Page Down come back unchanged and move nothing. Only the
    // numeric-pad plus and minus fold the item.
    for (std::uint16_t key : {VK_LEFT, VK_RIGHT, VK_PRIOR, VK_NEXT})
        EXPECT_EQ(KeyThrough(*s.Tree, key), key) << "not handled: " << key;
    EXPECT_EQ(s.Tree->Selected(), s.A);
}

TEST_F(TreeViewTest, ClearFreesTheItemsAndReportsTheClearedSelection) {
    TSample s = Sample();
    s.Tree->SetSelected(s.B);
    Changes.Senders.clear();
    s.Tree->Clear();
    EXPECT_EQ(s.Tree->ItemCount(), 0);
    EXPECT_EQ(s.Tree->GlobalCount(), 0);
    EXPECT_EQ(s.Tree->Selected(), nullptr);
    // Clearing the tree drops the selected b, and that is reported as one change.
    EXPECT_EQ(Changes.Senders, std::vector<std::string>{"tree"});
}

TEST_F(TreeViewTest, AFreedSelectedItemIsClearedWithoutAChange) {
    TSample s = Sample();
    s.Tree->SetSelected(s.C);
    Changes.Senders.clear();
    // Freeing the selected item clears the selection without calling OnChange. The two other
    // top-level items remain in rows.
    s.C->Free();
    EXPECT_EQ(s.Tree->Selected(), nullptr);
    EXPECT_EQ(Changes.Count(), 0);
    EXPECT_EQ(s.Tree->GlobalCount(), 2);
}

TEST_F(TreeViewTest, CollapseAllFoldsOnlyTheTopLevel) {
    TSample s = Sample();
    s.A->SetIsExpanded(true);
    s.A1->SetIsExpanded(true);
    s.Tree->CollapseAll();
    EXPECT_FALSE(s.A->IsExpanded());
    // CollapseAll leaves the flag of a nested item alone: a1 stays expanded under the collapsed a,
    // and only a, b and c are in rows.
    EXPECT_TRUE(s.A1->IsExpanded());
    EXPECT_EQ(s.Tree->GlobalCount(), 3);
}

// Pointer --------------------------------------------------------------------------------------

TEST_F(TreeViewTest, PressesSelectAloneByToggleOrByRangeWithMultiSelect) {
    TSample s = Sample();
    s.A->SetIsExpanded(true);
    // With a expanded, the rows are a, a1, a2, b and c. The range cases below run over this order.
    ClickItem(*s.Tree, *s.A1);
    EXPECT_EQ(s.Tree->Selected(), s.A1);
    ClickItem(*s.Tree, *s.B);
    EXPECT_EQ(SelectedNames(*s.Tree), std::vector<std::string>{"b"}) << "alone without MultiSelect";

    s.Tree->SetMultiSelect(true);
    struct TCase {
        TsxTreeViewItem* Item;
        TShiftState Shift;
        std::vector<std::string> Selected;
        TsxTreeViewItem* Current;
    };
    // A plain click selects one item. Shift on c fills from the current a1 to c. Ctrl on a2
    // removes only a2 and keeps c current. Shift on a then fills from the current c up to a.
    for (const TCase& c : {TCase{s.A1, {}, {"a1"}, s.A1}, TCase{s.C, {ssShift}, {"a1", "a2", "b", "c"}, s.C},
                           TCase{s.A2, {ssCtrl}, {"a1", "b", "c"}, s.C}, TCase{s.A, {ssShift}, {"a", "a1", "a2", "b", "c"}, s.A},
                           TCase{s.B, {}, {"b"}, s.B}}) {
        ClickItem(*s.Tree, *c.Item, c.Shift);
        EXPECT_EQ(SelectedNames(*s.Tree), c.Selected) << c.Item->Name();
        EXPECT_EQ(s.Tree->Selected(), c.Current) << c.Item->Name();
    }
}

TEST_F(TreeViewTest, TheAnchorLastsFromAMultiSelectPressToItsRelease) {
    TSample s = Sample();
    s.Tree->SetMultiSelect(true);
    // The point (5, 5) inside b is mapped into the tree's coordinates for the press and the
    // release.
    const TsxPoint p = s.Tree->AbsoluteToLocal(s.B->LocalToAbsolute({5, 5}));
    s.Tree->MouseDown(mbLeft, {}, p.X, p.Y);
    EXPECT_EQ(s.Tree->Anchor(), s.B);
    s.Tree->MouseUp(mbLeft, {}, p.X, p.Y);
    EXPECT_EQ(s.Tree->Anchor(), nullptr);
    s.Tree->MouseDown(mbLeft, {}, p.X, p.Y);
    // The anchor must not outlive its item: freeing b while the press is held leaves no anchor.
    s.B->Free();
    EXPECT_EQ(s.Tree->Anchor(), nullptr) << "a freed anchor is forgotten";
}

TEST_F(TreeViewTest, ShiftPressWithoutASelectedItemSelectsTheItemAloneAndAnchorsIt) {
    TSample s = Sample();
    s.Tree->SetMultiSelect(true);
    // Setting the flags directly selects a and c without making either of them the tree's selected
    // item, so Shift has no item to start a range from.
    s.A->SetIsSelected(true);
    s.C->SetIsSelected(true);
    ASSERT_EQ(s.Tree->Selected(), nullptr);
    const TsxPoint p = s.Tree->AbsoluteToLocal(s.B->LocalToAbsolute({5, 5}));
    s.Tree->MouseDown(mbLeft, {ssShift}, p.X, p.Y);
    EXPECT_EQ(SelectedNames(*s.Tree), std::vector<std::string>{"b"});
    EXPECT_EQ(s.Tree->Selected(), s.B);
    EXPECT_EQ(s.Tree->Anchor(), s.B);
}

TEST_F(TreeViewTest, ARangeSelectsOnlyVisibleItemsWhateverNumbersHiddenOnesKept) {
    TSample s = Sample();
    s.A->SetIsExpanded(true);
    // a1 and a2 were numbered 1 and 2; collapsed, they keep those numbers
    // while b and c take 1 and 2.
    s.A->SetIsExpanded(false);
    // Collapsing a leaves a1 and a2 with their old numbers, 1 and 2, while b and c are renumbered
    // 1 and 2 below a.
    ASSERT_EQ(s.A1->GlobalIndex(), 1);
    ASSERT_EQ(s.B->GlobalIndex(), 1);
    s.A2->SetIsSelected(true);
    // a2's old number 2 falls inside b's and c's 1 to 2. The result shows that the range goes by
    // rows in sight and also drops a2's earlier selection.
    s.Tree->SelectRange(s.B, s.C);
    EXPECT_EQ(SelectedNames(*s.Tree), (std::vector<std::string>{"b", "c"}));
}

// Handlers that free items in the middle of a press.
class TFreeingHandler : public TObject {
    SX_CLASS(TFreeingHandler, TObject)
public:
    void FreeVictim(TObject*) {
        // Victim is weak, so once the item is freed, Get() returns null and the test reads that as
        // freed.
        if (TsxTreeViewItem* item = Victim.Get()) item->Free();
    }
    void ClearTree(TObject* Sender) {
        // The handler clears only while an item is selected. The change that Clear itself reports
        // arrives with no selection, so the handler does not run Clear again.
        if (auto* tree = dynamic_cast<TsxTreeView*>(Sender); tree && tree->Selected()) tree->Clear();
    }
    TWeakRef<TsxTreeViewItem> Victim;
};

TEST_F(TreeViewTest, AHandlerFreeingThePressedOrCheckedItemEndsThePress) {
    for (const char* way : {"free the item", "clear the tree"}) {
        SCOPED_TRACE(way);
        TSample s = Sample();
        s.Tree->SetMultiSelect(true);
        s.Tree->SetShowCheckboxes(true);
        TFreeingHandler handler;
        handler.Victim.Reset(s.B);
        const bool clear = std::string(way) == "clear the tree";
        s.Tree->OnChange = clear ? Method<&TFreeingHandler::ClearTree>(&handler)
                                 : Method<&TFreeingHandler::FreeVictim>(&handler);
        rangefx::TChangeLog checks;
        s.Tree->OnChangeCheck = checks.Handler();
        // The press falls 60 units into b's row, away from its check box. It selects b, and
        // OnChange then frees b or clears the tree while MouseDown is still running.
        const TsxPoint p = s.Tree->AbsoluteToLocal(s.B->LocalToAbsolute({60, 5}));
        s.Tree->MouseDown(mbLeft, {}, p.X, p.Y);
        EXPECT_FALSE(handler.Victim);
        EXPECT_EQ(s.Tree->Anchor(), nullptr);
        s.Tree->MouseUp(mbLeft, {}, p.X, p.Y);

        s.Tree->SetSelected(nullptr);
        // After clearing, the tree has no items, so a new item d is made for the check-box half.
        // Otherwise c, still present, is the victim.
        TsxTreeViewItem* checked = clear ? Item(*s.Tree, "d") : s.C;
        handler.Victim.Reset(checked);
        // Clicking the check box selects the item, so OnChange frees it before the check could be
        // reported.
        Click(*checked->CheckPart(), 5, 5);
        EXPECT_FALSE(handler.Victim);
        EXPECT_EQ(checks.Count(), 0) << "nothing is reported with a freed item";
        s.Tree->Free();
    }
}

// Sorting and check boxes -------------------------------------------------------------------------

// Answers the same whatever it is asked: no consistent order either way.
class TFixedAnswer : public TObject {
    SX_CLASS(TFixedAnswer, TObject)
public:
    // The same answer for every pair means a < b and b < a whenever the answer is -1. The sort
    // must survive this without losing or repeating items.
    int Compare(TsxTreeViewItem*, TsxTreeViewItem*) { return Answer; }
    int Answer = 1;
};

TEST_F(TreeViewTest, SortedOrdersTheTopLevelByTextIgnoringCaseAndLeavesNestedItems) {
    TsxTreeView* tree = Tree();
    // Here b is expanded with z before y. After sorting, z must still come first under b, and sit
    // in row 2 right after b, because only the top level is reordered.
    TsxTreeViewItem* b = Item(*tree, "b", true);
    Item(*b, "z");
    Item(*b, "y");
    Item(*tree, "C");
    Item(*tree, "a");
    tree->SetSorted(true);
    std::vector<std::string> order;
    for (int i = 0; i < tree->ItemCount(); ++i) order.push_back(tree->Items(i)->Name());
    // The case is ignored, so "C" sorts after "b" instead of before "a".
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "C"}));
    EXPECT_EQ(b->Items(0)->Name(), "z");
    EXPECT_EQ(tree->ItemByGlobalIndex(2)->Name(), "z") << "laid out in the new order";
}

TEST_F(TreeViewTest, AnInconsistentCompareHandlerGivesSomeOrderOfTheSameItems) {
    for (int answer : {1, -1}) {
        SCOPED_TRACE(answer);
        TsxTreeView* tree = Tree();
        tree->BeginUpdate();
        for (int i = 0; i < 40; ++i) Item(*tree, "i" + std::to_string(i));
        tree->EndUpdate();
        TFixedAnswer order;
        order.Answer = answer;
        tree->OnCompare = Method<&TFixedAnswer::Compare>(&order);
        tree->SetSorted(true);
        std::vector<std::string> names;
        for (int i = 0; i < tree->ItemCount(); ++i) names.push_back(tree->Items(i)->Name());
        ASSERT_EQ(names.size(), 40u);
        // Sorting the names and finding no neighbours equal, with exactly 40 names, shows the
        // result is a permutation of the 40 items.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "each item once";
        tree->Free();
    }
}

TEST_F(TreeViewTest, CheckBoxesShowEverywhereAndAClickChecksFocusesSelectsAndReports) {
    TSample s = Sample();
    s.Tree->SetShowCheckboxes(true);
    // The check box is shown even on a11, which is out of sight below the collapsed a and a1.
    for (TsxTreeViewItem* item : {s.A, s.A1, s.A11, s.C}) EXPECT_TRUE(item->CheckPart()->Visible()) << item->Name();
    rangefx::TChangeLog checks;
    s.Tree->OnChangeCheck = checks.Handler();
    s.A->SetIsExpanded(true);
    // Expanding a puts a2 in a row, so its check box can be clicked.
    Click(*s.A2->CheckPart(), 5, 5);
    EXPECT_TRUE(s.A2->IsChecked());
    EXPECT_EQ(s.Tree->Selected(), s.A2);
    EXPECT_EQ(Scene().Focused, s.Tree) << "the tree takes the focus";
    EXPECT_EQ(checks.Senders, std::vector<std::string>{"a2"});
    // Unchecking from code changes the part but does not call OnChangeCheck, so the count stays at
    // the one click.
    s.A2->SetIsChecked(false);
    EXPECT_FALSE(s.A2->CheckPart()->IsChecked()) << "code reaches the check box";
    EXPECT_EQ(checks.Count(), 1) << "and reports nothing";
    s.Tree->SetShowCheckboxes(false);
    EXPECT_FALSE(s.A11->CheckPart()->Visible());
}

TEST_F(TreeViewTest, TheExpanderButtonFoldsItsItemAndItsArrowTurnsAlong) {
    TSample s = Sample();
    TsxObject* arrow = s.A->ButtonPart()->FindResource("arrow");
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(arrow->AsVisual(), nullptr);
    Click(*s.A->ButtonPart(), 5, 5);
    EXPECT_TRUE(s.A->IsExpanded());
    // After the click, a's two children join the rows: a, a1, a2, b and c make 5.
    EXPECT_EQ(s.Tree->GlobalCount(), 5);
    // Tick(0.2) advances time so the arrow's turn can finish before its angle is read.
    Tick(0.2);
    EXPECT_FLOAT_EQ(arrow->AsVisual()->RotateAngle(), 90) << "pointing down";
    Click(*s.A->ButtonPart(), 5, 5);
    EXPECT_FALSE(s.A->IsExpanded());
    Tick(0.2);
    EXPECT_FLOAT_EQ(arrow->AsVisual()->RotateAngle(), 0);
}

// Painting ----------------------------------------------------------------------------------------

class TreeViewPaintTest : public TreeViewTest {
protected:
    // The selection rectangles PaintContent fills.
    static std::vector<TsxRect> SelectionFills(TsxTreeView& Tree) {
        // Only the content is painted, into a 200 × 200 recording canvas. Every FillRect there is
        // taken as a selection fill and checked for the selection brush's colour and square
        // corners.
        TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(200, 200);
        Tree.PaintContent(canvas.get(), Tree.Content()->GetLocalRect());
        std::vector<TsxRect> rects;
        for (const TCanvasCall& c : canvas->Calls)
            if (c.Name == "FillRect") {
                EXPECT_EQ(c.FillColor, Tree.SelectionBrush()->GetSolidColor());
                EXPECT_EQ(c.XRadius, 0) << "square corners";
                rects.push_back(c.Rect);
            }
        return rects;
    }
};

TEST_F(TreeViewPaintTest, TheSelectionIsPaintedWithTheStylesBrushWhileFocused) {
    TSample s = Sample();
    s.Tree->SetSelected(s.B);
    // Without focus no selection is painted. After EnterFocus, b's fill sits in row 1, at 19.
    EXPECT_TRUE(SelectionFills(*s.Tree).empty()) << "unfocused, the selection hides";
    s.Tree->EnterFocus();
    const std::vector<TsxRect> fills = SelectionFills(*s.Tree);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_FLOAT_EQ(fills[0].Top, 19);
    auto* part = dynamic_cast<TsxBrushObject*>(s.Tree->FindResource("selection"));
    ASSERT_NE(part, nullptr);
    // The tree's brush takes its colour from the style's "selection" brush part.
    EXPECT_EQ(s.Tree->SelectionBrush()->GetSolidColor(), part->Brush()->GetSolidColor()) << "copied from the style";
}

TEST_F(TreeViewPaintTest, WithMultiSelectEveryVisibleSelectedItemIsPainted) {
    TSample s = Sample();
    // The fills are wanted without focus here, so hiding the selection when unfocused is turned
    // off.
    s.Tree->SetHideSelectionUnfocused(false);
    s.Tree->SetMultiSelect(true);
    s.A->SetIsExpanded(true);
    for (TsxTreeViewItem* item : {s.A1, s.A11, s.C}) item->SetIsSelected(true);
    std::vector<float> tops;
    for (const TsxRect& r : SelectionFills(*s.Tree)) tops.push_back(r.Top);
    // The rows are a, a1, a2, b and c, so a1 is filled at 19 and c at 4 × 19 = 76. a11 is selected
    // but out of sight, so it gets no fill.
    EXPECT_EQ(tops, (std::vector<float>{19, 76})) << "a11 lies below the collapsed a1";
}

TEST_F(TreeViewPaintTest, OnlyTheRowsMeetingTheViewportArePainted) {
    // The tree sits in a root layout, so PaintChildren paints it as a scene would, through
    // DirtyRects and the viewport.
    auto* root = Make<TsxLayout>("root");
    root->SetBounds(0, 0, 400, 400);
    TsxTreeView* tree = Make<TsxTreeView>("tree", root);
    tree->SetBounds(0, 0, 150, 100);
    tree->BeginUpdate();
    for (int i = 0; i < 10; ++i) {
        TsxTreeViewItem* top = Item(*tree, "t" + std::to_string(i));
        for (int j = 0; j < 10; ++j) Item(*top, "t" + std::to_string(i) + "_" + std::to_string(j));
        top->SetIsExpanded(true);
    }
    tree->EndUpdate();
    // Each of the 10 branches shows itself and its 10 items, so there are 10 × 11 = 110 rows.
    ASSERT_EQ(tree->GlobalCount(), 110);
    // Scrolled into the middle of the third branch.
    tree->VScrollBar()->SetValue(19 * 30);
    TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(400, 400);
    Scene().Canvas = canvas.get();
    Scene().DirtyRects = {{0, 0, 400, 400}};
    root->PaintChildren();
    Scene().Canvas = nullptr;
    std::vector<std::u16string> rows;
    for (const TCanvasCall& c : canvas->Calls)
        if (c.Name == "FillText" && !c.Text.empty()) rows.push_back(c.Text);
    const float viewport = tree->ContentPart()->Height();
    // A viewport holds viewport / 19 whole rows. Two more allow the partly shown rows at the top
    // and bottom.
    EXPECT_LE(rows.size(), static_cast<size_t>(viewport / 19) + 2) << "rows painted: " << rows.size();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), u"t2_7") << "the first row in sight";
}

// Rows styled and placed as they come into view -------------------------------------------

class TreeViewInViewTest : public TreeViewPaintTest {
protected:
    // A 150 x 100 tree in a root layout, Count top-level items each holding
    // Leaves items, all made inside one update and none styled yet.
    TsxTreeView* UnstyledTree(int Count, int Leaves) {
        auto* root = Make<TsxLayout>("root");
        root->SetBounds(0, 0, 400, 400);
        // Root is kept so PaintRoot can paint the whole layout the tree sits in.
        Root = root;
        TsxTreeView* tree = Make<TsxTreeView>("tree", root);
        tree->SetBounds(0, 0, 150, 100);
        tree->BeginUpdate();
        for (int i = 0; i < Count; ++i) {
            // The items are added straight into the update without ApplyResource, so each stays
            // unstyled until the tree styles it.
            auto* top = new TsxTreeViewItem(nullptr);
            top->SetText(UTF8ToUTF16("t" + std::to_string(i)));
            tree->AddObject(top);
            for (int j = 0; j < Leaves; ++j) top->AddObject(new TsxTreeViewItem(nullptr));
        }
        tree->EndUpdate();
        return tree;
    }
    void PaintRoot() {
        TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(400, 400);
        Scene().Canvas = canvas.get();
        Scene().DirtyRects = {{0, 0, 400, 400}};
        Root->PaintChildren();
        Scene().Canvas = nullptr;
    }
    // Where Item shows, in content coordinates.
    static float ShownTop(TsxTreeView& Tree, TsxTreeViewItem& Item) {
        return Tree.Content()->AbsoluteToLocal(Item.LocalToAbsolute({0, 0})).Y;
    }

    TsxLayout* Root = nullptr;
};

TEST_F(TreeViewInViewTest, AnItemIsStyledAndPlacedWhenItScrollsIntoView) {
    // In a 100-high viewport, only the first few of the 40 rows show. Row 30 at 570 is far out of
    // sight.
    TsxTreeView* tree = UnstyledTree(40, 0);
    ASSERT_EQ(tree->ItemCount(), 40);
    TsxTreeViewItem* first = tree->Items(0);
    TsxTreeViewItem* far = tree->Items(30);
    PaintRoot();
    tree->EnterFocus();
    EXPECT_NE(first->StyleObject(), nullptr) << "painted in view";
    EXPECT_EQ(far->StyleObject(), nullptr) << "out of view, neither the paint nor the focus styles it";
    EXPECT_FLOAT_EQ(tree->GetItemRect(far).Top, 30 * 19) << "its row is known";
    // The content is sized for every row, 40 × 19 = 760, although most have never been placed or
    // styled.
    EXPECT_FLOAT_EQ(tree->Content()->Height(), 40 * 19);

    // Scrolling to 29 × 19 = 551 brings row 30 into the viewport, so the tree places it at 570.
    tree->VScrollBar()->SetValue(29 * 19);
    EXPECT_FLOAT_EQ(ShownTop(*tree, *far), 30 * 19) << "placed as it comes into view";
    EXPECT_TRUE(far->Visible());
    PaintRoot();
    EXPECT_NE(far->StyleObject(), nullptr) << "styled as it is painted";
}

TEST_F(TreeViewInViewTest, ExpandingInsideOneUpdateLaysOutAtItsEndAndPlacesRowsAsTheyShow) {
    TsxTreeView* tree = UnstyledTree(10, 10);
    PaintRoot();
    tree->BeginUpdate();
    for (int i = 0; i < tree->ItemCount(); ++i) tree->Items(i)->SetIsExpanded(true);
    // While the update is open, expanding does not renumber: only the 10 branches are counted
    // until EndUpdate, which brings the count to 10 + 100 = 110.
    EXPECT_EQ(tree->GlobalCount(), 10) << "nothing laid out while the update is open";
    tree->EndUpdate();
    ASSERT_EQ(tree->GlobalCount(), 110);
    // The third leaf of the first branch is row 3, after t0 and two leaves. The last leaf of the
    // last branch is row 109.
    TsxTreeViewItem* nearLeaf = tree->Items(0)->Items(2);
    TsxTreeViewItem* farLeaf = tree->Items(9)->Items(9);
    ASSERT_NE(farLeaf, nullptr);
    EXPECT_EQ(farLeaf->GlobalIndex(), 109);
    EXPECT_FLOAT_EQ(ShownTop(*tree, *nearLeaf), 3 * 19);
    // A leaf is at level 1, so its row is 19 narrower than the viewport.
    EXPECT_FLOAT_EQ(sxRectWidth(tree->GetItemRect(nearLeaf)), sxRectWidth(tree->ViewportRect()) - 19);
    EXPECT_FLOAT_EQ(tree->GetItemRect(farLeaf).Top, 109 * 19);
    EXPECT_FLOAT_EQ(tree->Content()->Height(), 110 * 19);

    tree->SetSelected(farLeaf);
    // The far leaf had never been placed. Selecting it scrolls it into view, and it is placed at
    // 109 × 19 = 2071.
    EXPECT_FLOAT_EQ(ShownTop(*tree, *farLeaf), 109 * 19) << "scrolled into view and placed";
    const TsxPoint p = tree->ContentPart()->AbsoluteToLocal(farLeaf->LocalToAbsolute({0, 0}));
    EXPECT_GE(p.Y, 0);
    EXPECT_LE(p.Y + farLeaf->Height(), tree->ContentPart()->Height());

    // Collapsed again inside one update: the leaves hide, the rows close up.
    tree->BeginUpdate();
    for (int i = 0; i < tree->ItemCount(); ++i) tree->Items(i)->SetIsExpanded(false);
    tree->EndUpdate();
    EXPECT_EQ(tree->GlobalCount(), 10);
    EXPECT_FALSE(nearLeaf->Visible());
    EXPECT_FLOAT_EQ(nearLeaf->Opacity(), 0);
    // Collapsing hides the selected leaf, so the selection moves to its branch, t9. After the 100
    // leaves close up, t9 is row 9 at 171.
    EXPECT_EQ(tree->Selected(), tree->Items(9)) << "the selection went to its collapsed ancestor";
    EXPECT_FLOAT_EQ(tree->GetItemRect(tree->Items(9)).Top, 9 * 19);
}

TEST_F(TreeViewInViewTest, TheSelectionOfARowFarDownIsPaintedOnceScrolledIntoView) {
    // 2,020 rows: the content is far taller than 32,767 units.
    TsxTreeView* tree = UnstyledTree(20, 100);
    tree->SetHideSelectionUnfocused(false);
    tree->BeginUpdate();
    for (int i = 0; i < tree->ItemCount(); ++i) tree->Items(i)->SetIsExpanded(true);
    tree->EndUpdate();
    ASSERT_EQ(tree->GlobalCount(), 2020);
    // Each pass clears the selection at its end, so the MultiSelect pass starts with nothing
    // selected.
    for (bool multi : {false, true}) {
        SCOPED_TRACE(multi ? "MultiSelect" : "one selected item");
        tree->SetMultiSelect(multi);
        TsxTreeViewItem* last = tree->ItemByGlobalIndex(2019);
        ASSERT_NE(last, nullptr);
        tree->SetSelected(last);
        const std::vector<TsxRect> fills = SelectionFills(*tree);
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_FLOAT_EQ(fills[0].Top, 2019 * 19);
        tree->SetSelected(nullptr);
    }
}

// Rows that moved while out of view -----------------------------------------------------------

class TreeViewRowsTest : public TreeViewInViewTest {
protected:
    // 10 top-level items of 5 items of 3 leaves, made in one update and
    // expanded as Expanded(item) tells, in a 150 x 100 tree at X of the root.
    TsxTreeView* NestedTree(const std::string& Name, float X, const std::function<bool(const std::string&)>& Expanded) {
        // Both trees a case builds share one root, placed side by side at the X given.
        if (!Root) {
            Root = Make<TsxLayout>("root");
            Root->SetBounds(0, 0, 400, 400);
        }
        TsxTreeView* tree = Make<TsxTreeView>(Name, Root);
        tree->SetBounds(X, 0, 150, 100);
        tree->BeginUpdate();
        const std::function<void(TsxObject&, const std::string&, int)> fill = [&](TsxObject& Parent,
                                                                                  const std::string& Path, int Level) {
            // The levels hold 10, 5 and 3 items, so a tree has 10 + 50 + 150 = 210 items, with
            // paths such as M1.0.2.
            static constexpr int Counts[] = {10, 5, 3};
            if (Level == 3) return;
            for (int i = 0; i < Counts[Level]; ++i) {
                auto* item = new TsxTreeViewItem(nullptr);
                const std::string path = Path.empty() ? "M" + std::to_string(i) : Path + "." + std::to_string(i);
                item->SetText(UTF8ToUTF16(path));
                Parent.AddObject(item);
                fill(*item, path, Level + 1);
                // The expanded state is set after the children are added. Level-2 items have no
                // children and are never expanded.
                item->SetIsExpanded(Level < 2 && Expanded(path));
            }
        };
        fill(*tree, "", 0);
        tree->EndUpdate();
        return tree;
    }
    // Every item's place, expanded state and rectangle, depth first.
    struct TRow {
        std::string Path;
        bool Expanded;
        bool InSight;
        TsxRect Rect;
    };
    // Every item is recorded, even one out of sight. The InSight flag lets the comparison skip
    // rows whose place does not matter.
    static std::vector<TRow> Rows(TsxTreeView& Tree) {
        std::vector<TRow> rows;
        ForEachItem(Tree, [&](TsxTreeViewItem& Item, bool InSight) {
            rows.push_back({UTF16ToUTF8(Item.Text()), Item.IsExpanded(), InSight, Tree.GetItemRect(&Item)});
        });
        return rows;
    }
    static void ExpandAll(TsxTreeView& Tree) {
        ForEachItem(Tree, [](TsxTreeViewItem& Item, bool) {
            if (Item.HasItems()) Item.SetIsExpanded(true);
        });
    }
    // Visit(item, whether every ancestor is expanded), depth first.
    static void ForEachItem(TsxTreeView& Tree, const std::function<void(TsxTreeViewItem&, bool)>& Visit) {
        // InSight passes down as false below the first collapsed ancestor, so it is true only when
        // every ancestor is expanded.
        const std::function<void(TsxTreeViewItem&, bool)> walk = [&](TsxTreeViewItem& Item, bool InSight) {
            Visit(Item, InSight);
            for (int i = 0; i < Item.Count(); ++i) walk(*Item.Items(i), InSight && Item.IsExpanded());
        };
        for (int i = 0; i < Tree.ItemCount(); ++i) walk(*Tree.Items(i), true);
    }
    // Scrolled a viewport at a time from the top to the bottom, painted at
    // each stop.
    void ScrollThroughWithPaints(TsxTreeView& Tree) {
        TsxScrollBar* bar = Tree.VScrollBar();
        ASSERT_NE(bar, nullptr);
        const float step = Tree.ContentPart()->Height();
        ASSERT_GT(step, 0);
        // Each stop moves down one viewport height and paints there. The loop ends after the stop
        // that reaches the bar's Max, so the bottom rows are painted too.
        for (float at = 0;; at += step) {
            bar->SetValue(at);
            PaintRoot();
            if (at >= bar->Max()) break;
        }
    }
    static TsxTreeViewItem* ItemAt(TsxTreeView& Tree, std::initializer_list<int> Path) {
        TsxTreeViewItem* item = nullptr;
        // Each index goes one level deeper, so {1, 0} is M1.0.
        for (int index : Path) item = item ? item->Items(index) : Tree.Items(index);
        return item;
    }
};

TEST_F(TreeViewRowsTest, EveryRowIsWhereATreeBuiltTheSameWayAndNeverScrolledHasIt) {
    using TStep = std::function<void(TsxTreeView&)>;
    const TStep expandAll = [](TsxTreeView& Tree) { ExpandAll(Tree); };
    const TStep expandAllInOneUpdate = [](TsxTreeView& Tree) {
        Tree.BeginUpdate();
        ExpandAll(Tree);
        Tree.EndUpdate();
    };
    const TStep collapseAll = [](TsxTreeView& Tree) { Tree.CollapseAll(); };
    const TStep seeEveryRow = [this](TsxTreeView& Tree) { ScrollThroughWithPaints(Tree); };
    const TStep collapseM1_0 = [](TsxTreeView& Tree) { ItemAt(Tree, {1, 0})->SetIsExpanded(false); };
    // M1 moves up three rows while M1.1 keeps its row: it is three rows
    // further down inside M1.
    const TStep moveM1UnderM1_1 = [](TsxTreeView& Tree) {
        Tree.BeginUpdate();
        // Collapsing M0.4 removes its 3 leaves from above M1, so M1 moves up 3 rows. Expanding
        // M1.0 adds 3 rows before M1.1, so M1.1 keeps its row.
        ItemAt(Tree, {0, 4})->SetIsExpanded(false);
        ItemAt(Tree, {1, 0})->SetIsExpanded(true);
        Tree.EndUpdate();
    };
    struct TCase {
        const char* Name;
        std::vector<TStep> Steps;
    };
    const TCase cases[] = {
        {"every row seen, collapsed, expanded inside one update",
         {expandAll, seeEveryRow, collapseAll, expandAllInOneUpdate}},
        {"the same, then every row seen again",
         {expandAll, seeEveryRow, collapseAll, expandAllInOneUpdate, seeEveryRow}},
        {"collapsed and expanded one at a time, every row seen between",
         {expandAll, seeEveryRow, collapseAll, seeEveryRow, expandAll}},
        {"a parent moved while an item of it kept its row",
         {expandAll, collapseM1_0, seeEveryRow, moveM1UnderM1_1, seeEveryRow}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every item starts collapsed, and the first paint styles only the rows in sight.
        TsxTreeView* tree = NestedTree("tree", 0, [](const std::string&) { return false; });
        PaintRoot();
        for (const TStep& step : c.Steps) step(*tree);
        const std::vector<TRow> rows = Rows(*tree);
        std::map<std::string, bool> expanded;
        for (const TRow& row : rows) expanded[row.Path] = row.Expanded;
        // The reference tree is built directly in its final expanded state and is never scrolled,
        // at X 200 beside the tree under test.
        TsxTreeView* fresh = NestedTree("fresh", 200, [&](const std::string& Path) { return expanded[Path]; });
        const std::vector<TRow> expected = Rows(*fresh);
        ASSERT_EQ(rows.size(), 210u);
        ASSERT_EQ(expected.size(), rows.size());
        int wrong = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            ASSERT_EQ(rows[i].Path, expected[i].Path);
            // Rows below a collapsed ancestor are skipped, and only rows in sight must match the
            // fresh tree exactly.
            if (!rows[i].InSight) continue;
            const TsxRect& r = rows[i].Rect;
            const TsxRect& e = expected[i].Rect;
            if (r.Left == e.Left && r.Top == e.Top && r.Right == e.Right && r.Bottom == e.Bottom) continue;
            // Every mismatch is counted, but only the first three are described, to keep a
            // failure's output short.
            if (++wrong <= 3)
                ADD_FAILURE() << rows[i].Path << " at " << r.Left << ", " << r.Top << " instead of " << e.Left
                              << ", " << e.Top;
        }
        EXPECT_EQ(wrong, 0);
        // Both trees are freed, so each case starts with only its own pair under the shared root.
        tree->Free();
        fresh->Free();
    }
}

TEST_F(TreeViewPaintTest, AtDesignTimeAnUnlockedItemDrawsADashedFrame) {
    TSample s = Sample();
    TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(200, 200);
    Scene().Canvas = canvas.get();
    Scene().DesignTime = true;
    // Painting b alone at design time records the frame as the last DrawRect.
    s.B->Paint();
    Scene().DesignTime = false;
    Scene().Canvas = nullptr;
    const TCanvasCall& frame = canvas->Last("DrawRect");
    EXPECT_EQ(frame.StrokeColor, 0xA0909090u);
    // Left at 0.5 and Bottom at Height − 0.5 put the frame half a unit inside the item's edges.
    EXPECT_FLOAT_EQ(frame.Rect.Left, 0.5f);
    EXPECT_FLOAT_EQ(frame.Rect.Bottom, s.B->Height() - 0.5f);
}

// Registration -------------------------------------------------------------------------------------

TEST(TreeViewRegistration, TheUnitsClassesStandInARowUnderTheirCategories) {
    // Each class must be listed in a row under its category: the tree under "Trees" and the item
    // under "Items".
    palettefx::ExpectInARow("Trees", {"TsxTreeView"});
    palettefx::ExpectInARow("Items", {"TsxTreeViewItem"});
}

}  // namespace
