// The design view driven through real pointer and key events: picking the
// selection and its grips, Ctrl picks, moving with grid snapping, Alt drops
// into another object, the eight resize grips, the rotation handle, the
// commit at release, the Delete key and the design menu.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/menus.h"
#include "scene/sx_scene_background.h"
#include "design_scene_fixture.h"

using namespace designfx;

namespace {

using Objects = std::vector<TsxObject*>;

// A 100 x 50 box at (40, 40): its grips lie at x 40, 90, 140 and y 40, 65, 90
// on the scene, the rotation handle at (90, 30).
class DesignInputTest : public DesignSceneTest {
protected:
    void SetUp() override {
        DesignSceneTest::SetUp();
        A = Box(Root, "a", 40, 40, 100, 50);
    }
    TDesignBox* A = nullptr;
};

// Each point gets its own press, and the loop over every flag checks that exactly one drag state
// is on. The cases show the reach of a grip: (88, 28) is 2 off the handle at (90, 30) on each axis
// and still turns; (37, 37) and (43, 43) are 3 off the top-left grip on either side and still pick
// it; (44, 44), 4 off, falls to a move.
TEST_F(DesignInputTest, APressPicksARotationAResizeOrAMoveByWhereItLands) {
    SelectAt(60, 60);
    struct Case {
        int X, Y;
        TsxDesignDragFlag Flag;
    };
    for (const Case& c : {Case{90, 30, ddRotate}, Case{88, 28, ddRotate}, Case{37, 37, ddTopLeft},
                          Case{43, 43, ddTopLeft}, Case{140, 90, ddBottomRight}, Case{90, 40, ddTop},
                          Case{140, 65, ddRight}, Case{60, 60, ddMove}, Case{44, 44, ddMove}}) {
        SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
        SendMouseDown(*Scene, mbLeft, {}, c.X, c.Y);
        for (int flag = 0; flag < ddCount; ++flag)
            EXPECT_EQ(Scene->DesignDragState(static_cast<TsxDesignDragFlag>(flag)), flag == c.Flag) << flag;
        EXPECT_EQ(Scene->GetSelected(), A);
        SendMouseUp(*Scene, mbLeft, {}, c.X, c.Y);
        // Only the expected flag is checked after the release; the loop above has already shown
        // that no other flag was on during the press.
        EXPECT_FALSE(Scene->DesignDragState(c.Flag)) << "the release ends every drag";
    }
}

// The counter counts OnSelectionChange calls through a method bound to the local object. The
// second press lands on a grip of the box that is already selected, yet it still fires the event
// and reports A to the designer again, so the count reaches 2.
TEST_F(DesignInputTest, APressSelectsTellsTheDesignerAndFiresTheSelectionEvent) {
    int changes = 0;
    struct TCounter : TObject {
        int* Count;
        void Changed(TObject*) { ++*Count; }
    } counter;
    counter.Count = &changes;
    Scene->OnSelectionChange = Method<&TCounter::Changed>(&counter);
    SendMouseDown(*Scene, mbLeft, {}, 60, 60);
    EXPECT_EQ(Scene->GetSelected(), A);
    // The press gives exactly one DesignSelect on a and no other design call.
    EXPECT_EQ(Log, (std::vector<std::string>{"a DesignSelect"}));
    ASSERT_EQ(Designer->Selections.size(), 1u);
    EXPECT_EQ(Designer->Selections[0].Obj, A);
    EXPECT_EQ(changes, 1);
    SendMouseUp(*Scene, mbLeft, {}, 60, 60);

    SendMouseDown(*Scene, mbLeft, {}, 140, 90);  // a grip of the selection
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Designer->Selections.back().Obj, A);
    SendMouseUp(*Scene, mbLeft, {}, 140, 90);
}

// The bottom-right grip at (140, 90) goes to (160, 100), which adds 20 to the width and 10 to the
// height: 100 x 50 becomes 120 x 60. The top-left corner is fixed, so the position stays at (40,
// 40), and the bounds are measured from 0, 0.
TEST_F(DesignInputTest, DraggingTheBottomRightCornerByTwentyAndTenGivesTheBounds) {
    SelectAt(60, 60);
    Drag(140, 90, 160, 100);
    const TsxRect bounds = A->GetBoundsRect();
    EXPECT_EQ(bounds, (TsxRect{0, 0, 120, 60}));
    EXPECT_EQ(A->Position()->Point(), (TsxPoint{40, 40}));
    EXPECT_EQ(Designer->ModifiedCount, 1);
}

// Each grip is dragged by (+10, +6) from {40, 40, 140, 90}. A corner moves both of its edges, so
// top-left gives {50, 46, 140, 90}. An edge grip moves only its own edge and ignores the other
// axis, so top gives {40, 46, 140, 90} even though the pointer also moved 10 to the right.
TEST_F(DesignInputTest, EveryGripDragSetsItsEdgesAndReportsTheChange) {
    SelectAt(60, 60);
    struct Case {
        const char* Grip;
        int X, Y;
        TsxRect Parented;  // the box in its parent after a drag by (+10, +6)
    };
    for (const Case& c : {Case{"top-left", 40, 40, {50, 46, 140, 90}}, Case{"top-right", 140, 40, {40, 46, 150, 90}},
                          Case{"bottom-left", 40, 90, {50, 40, 140, 96}},
                          Case{"bottom-right", 140, 90, {40, 40, 150, 96}}, Case{"top", 90, 40, {40, 46, 140, 90}},
                          Case{"bottom", 90, 90, {40, 40, 140, 96}}, Case{"left", 40, 65, {50, 40, 140, 90}},
                          Case{"right", 140, 65, {40, 40, 150, 90}}}) {
        SCOPED_TRACE(c.Grip);
        // The bounds and the modified count are reset for every case, so each drag starts from the
        // same box and must report exactly one change.
        A->SetBounds(40, 40, 100, 50);
        Designer->ModifiedCount = 0;
        Drag(c.X, c.Y, c.X + 10, c.Y + 6);
        EXPECT_EQ(A->GetParentedRect(), c.Parented);
        EXPECT_EQ(Designer->ModifiedCount, 1) << "an edge grip is a change too";
    }
}

// The handle at (90, 30) is 35 straight above the centre (90, 65). The pointer ends 35 to the
// right of the centre at the same height, which is 90 degrees clockwise from straight up.
TEST_F(DesignInputTest, TheRotationHandleTurnsClockwiseAndReportsTheChange) {
    SelectAt(60, 60);
    // From above the centre (90, 65) to its right: a quarter turn clockwise.
    Drag(90, 30, 125, 65);
    EXPECT_NEAR(A->RotateAngle(), 90, 0.01);
    EXPECT_EQ(Designer->ModifiedCount, 1);
}

// The first end point is the centre itself, where no direction exists. The other two lie on the
// vertical line through the centre, one beyond the handle and one between the handle and the
// centre (40 is still above 65). In every case the angle stays at 0.
TEST_F(DesignInputTest, TheRotationNeverBecomesNaNNorJumpsWhenThePointerMeetsTheCentre) {
    SelectAt(60, 60);
    struct Case {
        const char* What;
        int X, Y;
    };
    for (const Case& c : {Case{"on the centre", 90, 65}, Case{"straight out along the handle", 90, 20},
                          Case{"straight in along the handle", 90, 40}}) {
        SCOPED_TRACE(c.What);
        // The angle is reset before each drag so that each case starts unturned.
        A->SetRotateAngle(0);
        Drag(90, 30, c.X, c.Y);
        EXPECT_FALSE(std::isnan(A->RotateAngle()));
        EXPECT_NEAR(A->RotateAngle(), 0, 0.01);
    }
}

// Snapping to lines is off, so only the grid acts. Each result is the start plus the step,
// truncated to a whole unit towards zero: 13.7 + 4 = 17.7 gives 17; -13.7 + 4 = -9.7 gives -9, not
// -10; 13.7 - 4 = 9.7 gives 9; 13.2 + 0 gives 13. Y goes from 40 to 42.
TEST_F(DesignInputTest, MovingWithTheGridTruncatesEachCoordinateTowardsZero) {
    Scene->SetDesignSnapToGrid(true);
    Scene->SetDesignSnapToLines(false);
    struct Case {
        float X;
        int Step;
        float Expected;
    };
    for (const Case& c : {Case{13.7f, 4, 17}, Case{-13.7f, 4, -9}, Case{13.7f, -4, 9}, Case{13.2f, 0, 13}}) {
        SCOPED_TRACE(c.X);
        A->SetBounds(c.X, 40, 100, 50);
        Drag(60, 60, 60 + c.Step, 62);
        EXPECT_FLOAT_EQ(A->Position()->X(), c.Expected);
        EXPECT_FLOAT_EQ(A->Position()->Y(), 42);
    }
}

// A drag by (10, 15) moves the box from (40, 40) to (50, 55) and counts one change.
TEST_F(DesignInputTest, MovingReportsTheChange) {
    Drag(60, 60, 70, 75);
    EXPECT_EQ(A->Position()->Point(), (TsxPoint{50, 55}));
    EXPECT_EQ(Designer->ModifiedCount, 1);
}

// A plain move over target only marks it as the drop place; with Alt held the box changes parent.
// The box moved by (191, 191) - (20, 20), so its scene corner goes from (40, 40) to (211, 211) and
// keeps its 100 x 50 size. Inside the target at (200, 200) that corner is (11, 11). The release
// clears the place mark and counts one change.
TEST_F(DesignInputTest, AltDropsTheSelectionIntoTheObjectUnderThePointerKeepingItsPlace) {
    TDesignBox* target = Box(Root, "target", 200, 200, 150, 150);
    SelectAt(60, 60);
    SendMouseDown(*Scene, mbLeft, {}, 60, 60);
    SendMouseMove(*Scene, {ssLeft}, 230, 230);
    EXPECT_EQ(Scene->GetDesignPlaceObject(), target) << "marked as the place";
    EXPECT_EQ(A->Parent(), Root) << "without Alt it only shows";
    SendMouseMove(*Scene, {ssLeft, ssAlt}, 231, 231);
    EXPECT_EQ(A->Parent(), target);
    EXPECT_EQ(A->GetAbsoluteRect(), (TsxRect{211, 211, 311, 261}));
    EXPECT_EQ(A->Position()->Point(), (TsxPoint{11, 11}));
    SendMouseUp(*Scene, mbLeft, {}, 231, 231);
    EXPECT_EQ(Scene->GetDesignPlaceObject(), nullptr);
    EXPECT_EQ(Designer->ModifiedCount, 1);
}

// The child spans scene x 49.1 to 54.1 at the start, so the press at x 49 lands on A itself. A
// one-unit move gives 40.6, and the grid truncates that to 40, which shifts the child to 49.5 to
// 54.5 under the pointer at 50. Even with Alt held, neither A nor its child changes parent, and no
// drop place is marked.
TEST_F(DesignInputTest, TheSelectionNeverMovesIntoItselfOrItsOwnChild) {
    // The grid pulls the box a fraction to the left under the pointer, which
    // then stands on the box's own child.
    Scene->SetDesignSnapToGrid(true);
    Scene->SetDesignSnapToLines(false);
    A->SetBounds(39.6f, 40, 100, 50);
    TDesignBox* child = Box(A, "child", 9.5f, 0, 5, 50);
    SendMouseDown(*Scene, mbLeft, {}, 49, 60);
    ASSERT_EQ(Scene->GetSelected(), A);
    SendMouseMove(*Scene, {ssLeft, ssAlt}, 50, 60);
    ASSERT_EQ(A->Position()->X(), 40);
    ASSERT_EQ(Scene->ObjectAtPoint(50, 60), child) << "the pointer is over the child now";
    EXPECT_EQ(A->Parent(), Root);
    EXPECT_EQ(child->Parent(), A);
    EXPECT_EQ(Scene->GetDesignPlaceObject(), nullptr);
    SendMouseUp(*Scene, mbLeft, {}, 50, 60);
}

// With A selected, Ctrl presses on b and then c build the multi-selection {b, c} while A stays the
// main selection. The designer's second report carries both.
TEST_F(DesignInputTest, CtrlPressesAddToTheMultiSelectionAndASecondOnePutsTheSelectionInItsPlace) {
    TDesignBox* b = Box(Root, "b", 200, 40, 50, 50);
    TDesignBox* c = Box(Root, "c", 200, 200, 50, 50);
    SelectAt(60, 60);
    SendMouseDown(*Scene, mbLeft, {ssCtrl}, 210, 50);
    SendMouseUp(*Scene, mbLeft, {ssCtrl}, 210, 50);
    SendMouseDown(*Scene, mbLeft, {ssCtrl}, 210, 210);
    SendMouseUp(*Scene, mbLeft, {ssCtrl}, 210, 210);
    EXPECT_EQ(Scene->GetSelected(), A);
    EXPECT_EQ(Scene->MultiSelection(), (Objects{b, c}));
    ASSERT_EQ(Designer->Selections.size(), 2u);
    EXPECT_EQ(Designer->Selections[1].Obj, A);
    EXPECT_EQ(Designer->Selections[1].Multi, (Objects{b, c}));

    // A Ctrl press on b, which is already in the list, takes b out and puts A in its slot, giving
    // {A, c}. The press starts no move, and no change is counted.
    SendMouseDown(*Scene, mbLeft, {ssCtrl}, 210, 50);
    EXPECT_EQ(Scene->GetSelected(), A);
    EXPECT_EQ(Scene->MultiSelection(), (Objects{A, c}));
    EXPECT_EQ(Designer->Selections.back().Multi, (Objects{A, c}));
    EXPECT_FALSE(Scene->DesignDragState(ddMove)) << "a Ctrl press picks only";
    SendMouseUp(*Scene, mbLeft, {ssCtrl}, 210, 50);
    EXPECT_EQ(Designer->ModifiedCount, 0);

    // A plain press drops the whole multi-selection and selects only c.
    SendMouseDown(*Scene, mbLeft, {}, 210, 210);
    EXPECT_EQ(Scene->GetSelected(), c);
    EXPECT_TRUE(Scene->MultiSelection().empty()) << "a plain press starts again";
    SendMouseUp(*Scene, mbLeft, {}, 210, 210);
}

// With nothing selected, a Ctrl press acts like a plain press: A becomes the selection and the
// multi-selection stays empty.
TEST_F(DesignInputTest, ACtrlPressWithNothingSelectedSelects) {
    SendMouseDown(*Scene, mbLeft, {ssCtrl}, 60, 60);
    EXPECT_EQ(Scene->GetSelected(), A);
    EXPECT_TRUE(Scene->MultiSelection().empty());
    EXPECT_EQ(Designer->Selections.back().Obj, A);
    SendMouseUp(*Scene, mbLeft, {ssCtrl}, 60, 60);
}

// The log shows that the double press on a, already selected, calls DesignClick before its
// DesignSelect. The double press on b, which was not selected, only selects it.
TEST_F(DesignInputTest, ADoubleClickOnTheSelectionCallsItsDesignClickAndOnAnotherOnlySelects) {
    TDesignBox* b = Box(Root, "b", 200, 40, 50, 50);
    SelectAt(60, 60);
    SendMouseDown(*Scene, mbLeft, {ssDouble}, 60, 60);
    SendMouseUp(*Scene, mbLeft, {}, 60, 60);
    SendMouseDown(*Scene, mbLeft, {ssDouble}, 210, 50);
    SendMouseUp(*Scene, mbLeft, {}, 210, 50);
    EXPECT_EQ(Log, (std::vector<std::string>{"a DesignClick", "a DesignSelect", "b DesignSelect"}));
    EXPECT_EQ(Scene->GetSelected(), b);
}

// The inner box sits at scene (100, 50), so the Ctrl press at (105, 55) adds inner rather than A
// to the multi-selection, giving {b, inner}.
TEST_F(DesignInputTest, DeleteFreesTheSelectionAndNothingOfItStaysPicked) {
    TDesignBox* b = Box(Root, "b", 200, 40, 50, 50);
    Box(A, "inner", 60, 10, 20, 20);  // at (100, 50) on the scene
    SelectAt(60, 60);
    SendMouseDown(*Scene, mbLeft, {ssCtrl}, 210, 50);
    SendMouseUp(*Scene, mbLeft, {ssCtrl}, 210, 50);
    SendMouseDown(*Scene, mbLeft, {ssCtrl}, 105, 55);
    SendMouseUp(*Scene, mbLeft, {ssCtrl}, 105, 55);
    ASSERT_EQ(Scene->MultiSelection().size(), 2u);
    // The designer's list is cleared here so that the checks below see only what Delete reports.
    Designer->Selections.clear();

    // The weak reference goes empty when A is freed, which lets the test check that A was freed
    // without touching its memory.
    TWeakRef<TsxObject> a(A);
    SendKeyUp(*Scene, VK_DELETE, {});
    EXPECT_FALSE(a) << "freed";
    EXPECT_EQ(Scene->GetSelected(), nullptr);
    // Freeing A also takes its child inner out of the multi-selection, leaving only b. The
    // designer gets one report with no object and the multi-selection {b}.
    EXPECT_EQ(Scene->MultiSelection(), (Objects{b}));
    ASSERT_EQ(Designer->Selections.size(), 1u);
    EXPECT_EQ(Designer->Selections[0].Obj, nullptr);
    EXPECT_EQ(Designer->Selections[0].Multi, (Objects{b}));
    EXPECT_EQ(Designer->ModifiedCount, 1);

    // With no selection, a second Delete removes nothing, so Root keeps only b.
    SendKeyUp(*Scene, VK_DELETE, {});
    EXPECT_EQ(Root->GetChildrenCount(), 1) << "nothing selected: nothing more goes";
}

// The grip square is 10 x 10 and centred on (140, 90), which gives {135, 85, 145, 95}. The pointer
// at (141, 89) is inside it and makes the grip hot, so that one square is marked dirty. (141, 88)
// is still inside, so nothing new is marked. Leaving for (60, 60) clears the hot state and marks
// the square once more.
TEST_F(DesignInputTest, HotGripsFollowThePointerAndRepaintTheirSquares) {
    SelectAt(60, 60);
    Scene->Dirty.clear();
    SendMouseMove(*Scene, {}, 141, 89);
    EXPECT_TRUE(Scene->GripHot(grBottomRight));
    ASSERT_EQ(Scene->Dirty.size(), 1u);
    EXPECT_EQ(Scene->Dirty[0], (TsxRect{135, 85, 145, 95}));
    SendMouseMove(*Scene, {}, 141, 88);
    EXPECT_EQ(Scene->Dirty.size(), 1u) << "no change, no repaint";
    SendMouseMove(*Scene, {}, 60, 60);
    EXPECT_FALSE(Scene->GripHot(grBottomRight));
    EXPECT_EQ(Scene->Dirty.size(), 2u);
}

TEST_F(DesignInputTest, ARightPressSelectsAndThenOpensTheDesignMenuForTheSelection) {
    std::vector<std::string> shown;
    std::vector<TsxVisualObject*> builtFor;
    // Installing the filler returns the previous one, which is put back at the end of the test.
    // The filler records the selection it was built for and adds a single item.
    const TsxDesignMenuFiller installed = sxSetDesignMenuFiller([&](TsxCustomScene& Built, TPopupMenu& Menu) {
        builtFor.push_back(Built.GetSelected());
        auto* item = new TMenuItem(&Menu);
        item->SetCaption("Bring to front");
        Menu.Items()->Add(item);
    });
    // The chooser records the first caption, or an empty string for an empty menu, and returns no
    // item, so nothing is run.
    SetPopupMenuChooser([&](TPopupMenu& Menu, const TPoint&) -> TMenuItem* {
        shown.push_back(Menu.Items()->Count() ? Menu.Items()->Items(0)->Caption() : "");
        return nullptr;
    });
    SendMouseDown(*Scene, mbRight, {}, 60, 60);
    SendMouseUp(*Scene, mbRight, {}, 60, 60);
    EXPECT_EQ(shown, (std::vector<std::string>{"Bring to front"}));
    EXPECT_EQ(builtFor, (std::vector<TsxVisualObject*>{A})) << "built for what the press picked";
    // The menu point is the press point converted to screen coordinates.
    EXPECT_EQ(Scene->DesignMenuPoint(), Scene->ClientToScreen({60, 60})) << "where the menu opened";
    EXPECT_EQ(Scene->GetSelected(), A);
    ASSERT_NE(Scene->DesignPopupMenu(), nullptr);
    EXPECT_EQ(Scene->DesignPopupMenu()->Owner(), Scene);

    // With the design menu disabled, a right press opens nothing, so shown keeps its single entry.
    Scene->SetDesignMenuEnabled(false);
    SendMouseDown(*Scene, mbRight, {}, 60, 60);
    SendMouseUp(*Scene, mbRight, {}, 60, 60);
    EXPECT_EQ(shown.size(), 1u);
    SetPopupMenuChooser({});
    sxSetDesignMenuFiller(installed);
}

// Root is freed and cleared, so the scene starts with no children.
class EmptyDesignSceneTest : public DesignSceneTest {
protected:
    void SetUp() override {
        DesignSceneTest::SetUp();
        Root->Free();
        Root = nullptr;
    }
};

// A press on the empty scene creates a TsxBackground named Root1. The form owns it, it covers {0,
// 0, 400, 400} and it becomes the selection.
TEST_F(EmptyDesignSceneTest, APressOnAnEmptySceneMakesANamedBackgroundFillingIt) {
    ASSERT_EQ(Scene->GetChildrenCount(), 0);
    SendMouseDown(*Scene, mbLeft, {}, 10, 10);
    SendMouseUp(*Scene, mbLeft, {}, 10, 10);
    ASSERT_EQ(Scene->GetChildrenCount(), 1);
    auto* root = dynamic_cast<TsxBackground*>(Scene->GetRoot());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Root1");
    EXPECT_EQ(root->Owner(), Form.get());
    EXPECT_EQ(root->GetParentedRect(), (TsxRect{0, 0, 400, 400}));
    EXPECT_EQ(Scene->GetSelected(), root);
}

}  // namespace
