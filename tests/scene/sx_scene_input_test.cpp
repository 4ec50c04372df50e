// The scene host's input routing driven through real platform events: press,
// capture, hover, click and double click, the wheel, keys and the command
// letters, Escape and the tab order, file drags, moving and resizing the
// window, and objects freed while the routing holds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "platform/ui/event_loop_timer.h"
#include "platform/ui/menus.h"
#include "scene_host_fixture.h"

using namespace hostfx;

namespace {

using Lines = std::vector<std::string>;

using SceneInputTest = SceneHostTest;

// With auto capture on, the press at (20,20) captures a, so the move to (120,20) over b still goes
// to a in a's coordinates (120-10 = 110). The release there ends the capture without a Click,
// because (110,10) lies outside a's 50 by 50 bounds.
TEST_F(SceneInputTest, AnAutoCaptureDragLeavingTheObjectKeepsItsMovesAndRelease) {
    TColourBox* a = Box(Root, "a", 10, 10, 50, 50);
    Box(Root, "b", 100, 10, 50, 50);
    a->SetAutoCapture(true);
    SendMouseDown(*Scene, mbLeft, {}, 20, 20);
    SendMouseMove(*Scene, {ssLeft}, 120, 20);
    SendMouseUp(*Scene, mbLeft, {}, 120, 20);
    EXPECT_EQ(Log, (Lines{"a Down mbLeft [] (10,10)", "a Move (110,10)", "a Up (110,10)"}))
        << "b hears nothing while a holds the pointer; no click outside a";
    EXPECT_EQ(Scene->GetCaptured(), nullptr);

    // Once the capture is gone, the next move is hit-tested again. It lands on b, which hears
    // Enter first and then the move in its own coordinates: (121-100, 20-10) = (21,10).
    Log.clear();
    SendMouseMove(*Scene, {}, 121, 20);
    EXPECT_EQ(Log, (Lines{"b Enter", "b Move (21,10)"}));
}

// Hit testing is switched off on the root, so the point (200,150), which is over neither box,
// hovers nothing. With the root hit-testable it would take the hover itself, as "root Enter" in
// the freed-object test shows.
TEST_F(SceneInputTest, HoverMovesFromObjectToObjectAndLeavesForEmptyArea) {
    Root->SetHitTest(false);
    Box(Root, "a", 10, 10, 50, 50);
    Box(Root, "b", 100, 10, 50, 50);
    SendMouseMove(*Scene, {}, 20, 20);
    SendMouseMove(*Scene, {}, 110, 20);
    // (200,150) is outside a (10..60) and outside b (100..150), so b hears Leave and the scene is
    // left with no hovered object.
    SendMouseMove(*Scene, {}, 200, 150);
    EXPECT_EQ(Log, (Lines{"a Enter", "a Move (10,10)", "a Leave", "b Enter", "b Move (10,10)", "b Leave"}));
    EXPECT_EQ(Scene->Hovered(), nullptr);
}

// A glow or highlight shown while hovered must not outlive the pointer.
TEST_F(SceneInputTest, ThePointerLeavingTheSceneLeavesTheHoveredObjectUnlessItHoldsThePointer) {
    TColourBox* a = Box(Root, "a", 10, 10, 50, 50);
    SendMouseMove(*Scene, {}, 20, 20);
    ASSERT_EQ(Scene->Hovered(), a);
    // A leave from the scene with no capture sends Leave to the hovered object and clears both the
    // scene's hover and the object's own mouse-over flag.
    SendMouseLeave(*Scene);
    EXPECT_EQ(Log, (Lines{"a Enter", "a Move (10,10)", "a Leave"}));
    EXPECT_EQ(Scene->Hovered(), nullptr);
    EXPECT_FALSE(a->IsMouseOver());

    // This second half takes a capture by pressing over a. The later scene leave must then send
    // nothing and keep a as the hovered object.
    a->SetAutoCapture(true);
    SendMouseMove(*Scene, {}, 20, 20);
    SendMouseDown(*Scene, mbLeft, {}, 20, 20);
    Log.clear();
    SendMouseLeave(*Scene);
    EXPECT_TRUE(Log.empty()) << "a drag held by the object goes on outside the scene";
    EXPECT_EQ(Scene->Hovered(), a);
    // The release ends the capture that the press took, so the test finishes with no object
    // holding the pointer.
    SendMouseUp(*Scene, mbLeft, {}, 20, 20);
}

// The click test is inclusive at the far edge. A move to (60,60) is (50,50) in a's coordinates,
// exactly Width and Height, and the release there still counts as inside, so it yields Click.
TEST_F(SceneInputTest, APressAndReleaseClickOnlyInsideIncludingTheEdge) {
    TColourBox* a = Box(Root, "a", 10, 10, 50, 50);
    a->SetAutoCapture(true);
    SendMouseDown(*Scene, mbLeft, {}, 20, 20);
    SendMouseMove(*Scene, {ssLeft}, 60, 60);  // the very edge: X = Width
    SendMouseUp(*Scene, mbLeft, {}, 60, 60);
    EXPECT_EQ(Log, (Lines{"a Down mbLeft [] (10,10)", "a Move (50,50)", "a Up (50,50)", "a Click"}));
    Log.clear();
    // The second press is released at (80,80), which is (70,70) locally and past the 50 by 50
    // bounds. It logs Up as the last entry and no Click.
    SendMouseDown(*Scene, mbLeft, {}, 20, 20);
    SendMouseMove(*Scene, {ssLeft}, 80, 80);
    SendMouseUp(*Scene, mbLeft, {}, 80, 80);
    EXPECT_EQ(Log.back(), "a Up (70,70)") << "released outside: no click";
}

// The second press carries ssDouble, and DblClick follows that Down at once. The second release
// logs only Up, so the pair gives exactly one Click.
TEST_F(SceneInputTest, ADoubleClickGivesClickThenDblClickAndNoSecondClick) {
    Box(Root, "a", 10, 10, 50, 50);
    SendMouseDown(*Scene, mbLeft, {}, 20, 20);
    SendMouseUp(*Scene, mbLeft, {}, 20, 20);
    SendMouseDown(*Scene, mbLeft, {ssDouble}, 20, 20);
    SendMouseUp(*Scene, mbLeft, {}, 20, 20);
    EXPECT_EQ(Log, (Lines{"a Down mbLeft [] (10,10)", "a Up (10,10)", "a Click", "a Down mbLeft [Double] (10,10)",
                          "a DblClick", "a Up (10,10)"}));
}

// A right press on an object with a popup menu goes through the popup chooser. Here the chooser is
// replaced by a stub that records the point and the menu's component and returns no item, so no
// menu is shown.
TEST_F(SceneInputTest, ARightPressOpensTheContextMenuAndNothingElse) {
    TColourBox* a = Box(Root, "a", 10, 10, 50, 50);
    a->SetAutoCapture(true);
    TPopupMenu* menu = new TPopupMenu(Form.get());
    a->SetPopupMenu(menu);
    TPoint shownAt{-1, -1};
    TComponent* openedFor = nullptr;
    // The stub captures shownAt and openedFor by reference. Returning nullptr chooses no item.
    SetPopupMenuChooser([&](TPopupMenu& Menu, const TPoint& P) -> TMenuItem* {
        shownAt = P;
        openedFor = Menu.PopupComponent();
        return nullptr;
    });
    SendMouseDown(*Scene, mbRight, {}, 20, 25);
    SendMouseUp(*Scene, mbRight, {}, 20, 25);
    // The chooser is cleared before the test's locals go out of scope, since the stub holds
    // references to them.
    SetPopupMenuChooser({});
    EXPECT_EQ(openedFor, a);
    // The menu is placed at the screen point of the press's client point (20,25), not at the
    // object-local point (10,15).
    EXPECT_EQ(shownAt, Scene->ClientToScreen({20, 25}));
    // Even with auto capture on, the right press leaves no capture behind.
    EXPECT_EQ(Scene->GetCaptured(), nullptr);
    EXPECT_EQ(Log, (Lines{"a Down mbRight [] (10,15)", "a Up (10,15)"})) << "no click";

    // The menu goes: the object no longer has one, and the context-menu key does nothing.
    menu->Free();
    // Freeing the menu clears the object's reference to it.
    EXPECT_EQ(a->PopupMenu(), nullptr);
}

// The move first makes child the hovered object. Child spans 20..40 in the scene (parent at 10
// plus child at 10), so (25,25) is over it. The log is then cleared so that only wheel entries
// remain.
TEST_F(SceneInputTest, TheWheelBubblesUpTheVisualParentsUntilHandled) {
    TColourBox* parent = Box(Root, "parent", 10, 10, 100, 100);
    Box(parent, "child", 10, 10, 20, 20);
    Root->HandlesWheel = true;
    SendMouseMove(*Scene, {}, 25, 25);
    Log.clear();
    // Neither child nor parent handles the wheel, so it bubbles child, parent, root. The root
    // handles it, so SendMouseWheel reports true.
    EXPECT_TRUE(SendMouseWheel(*Scene, {}, -120, 25, 25));
    EXPECT_EQ(Log, (Lines{"child Wheel -120", "parent Wheel -120", "root Wheel -120"}));

    Log.clear();
    // Once parent handles the wheel, bubbling stops there and the root no longer hears it.
    parent->HandlesWheel = true;
    SendMouseWheel(*Scene, {}, 120, 25, 25);
    EXPECT_EQ(Log, (Lines{"child Wheel 120", "parent Wheel 120"}));
}

// The capturing object gets the wheel even with the pointer at (200,150), outside a. It does not
// bubble further, and because a does not handle it, SendMouseWheel returns false.
TEST_F(SceneInputTest, WhileCapturedTheWheelGoesToTheCapturingObjectOnly) {
    TColourBox* a = Box(Root, "a", 10, 10, 50, 50);
    a->SetAutoCapture(true);
    SendMouseDown(*Scene, mbLeft, {}, 20, 20);
    SendMouseMove(*Scene, {ssLeft}, 200, 150);
    Log.clear();
    EXPECT_FALSE(SendMouseWheel(*Scene, {}, 120, 200, 150));
    EXPECT_EQ(Log, (Lines{"a Wheel 120"}));
}

// Every key test starts with one focusable box, "text", holding the focus. The log is cleared so
// that the focus events from setup are not counted.
class SceneKeyTest : public SceneHostTest {
protected:
    void SetUp() override {
        SceneHostTest::SetUp();
        Focus = Box(Root, "text", 10, 10, 50, 20);
        Focus->SetCanFocused(true);
        Focus->SetFocus();
        Log.clear();
    }
    TColourBox* Focus = nullptr;
};

// In each log entry the first number is the key and the second the character. Command letters give
// no key event, only a character event with the lower-case letter and Ctrl in the shift state,
// even with Shift held (Command+Shift+Z gives 122). Ctrl letters give the key and then the
// lower-case letter as the character, not the control code in Text, even when Text is empty. A
// character outside 16 bits with key 0 arrives as its two UTF-16 units, 55357 and 56832, each with
// its own down and up.
TEST_F(SceneKeyTest, CommandAndCtrlLettersReachTheFocusedObjectAsCtrlCharacters) {
    struct Case {
        const char* Name;
        std::uint16_t Key;
        TShiftState Shift;
        std::u16string Text;
        Lines Expected;
    };
    const Case cases[] = {
        {"Command+C", VK_C, {ssMeta}, u"c", {"text KeyDown 0 99 [Ctrl]", "text KeyUp 0 99 [Ctrl]"}},
        {"Command+Z", VK_Z, {ssMeta, ssShift}, u"Z", {"text KeyDown 0 122 [Ctrl]", "text KeyUp 0 122 [Ctrl]"}},
        {"Command+A", VK_A, {ssMeta}, u"a", {"text KeyDown 0 97 [Ctrl]", "text KeyUp 0 97 [Ctrl]"}},
        {"Ctrl+A",
         VK_A,
         {ssCtrl},
         u"\x01",
         {"text KeyDown 65 0 [Ctrl]", "text KeyDown 0 97 [Ctrl]", "text KeyUp 0 97 [Ctrl]"}},
        {"Ctrl+C",
         VK_C,
         {ssCtrl},
         u"\x03",
         {"text KeyDown 67 0 [Ctrl]", "text KeyDown 0 99 [Ctrl]", "text KeyUp 0 99 [Ctrl]"}},
        {"Ctrl+V without text", VK_V, {ssCtrl}, u"", {"text KeyDown 86 0 [Ctrl]", "text KeyDown 0 118 [Ctrl]",
                                                      "text KeyUp 0 118 [Ctrl]"}},
        {"a letter", VK_A, {}, u"a", {"text KeyDown 65 0 []", "text KeyDown 0 97 []", "text KeyUp 0 97 []"}},
        {"a character beyond 16 bits",
         0,
         {},
         u"\U0001F600",
         {"text KeyDown 0 55357 []", "text KeyUp 0 55357 []", "text KeyDown 0 56832 []", "text KeyUp 0 56832 []"}},
    };
    // SCOPED_TRACE labels any failure with the case name. The log is cleared for each case so that
    // expectations cover one key only.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Log.clear();
        SendKeyDown(*Scene, c.Key, c.Shift, c.Text);
        EXPECT_EQ(Log, c.Expected);
    }
}

// Return is offered as a dialog key first to the root and then to the focused object. It then
// reaches the focused object once as key 13 and once as character 13. The ups come in reverse: the
// character up precedes the key up.
TEST_F(SceneKeyTest, ReturnGoesToTheDialogKeysThenOnceAsKeyAndOnceAsCharacter) {
    SendKeyDown(*Scene, VK_RETURN, {}, u"\r");
    SendKeyUp(*Scene, VK_RETURN, {});
    EXPECT_EQ(Log, (Lines{"root DialogKey 13", "text DialogKey 13", "text KeyDown 13 0 []", "text KeyDown 0 13 []",
                          "text KeyUp 0 13 []", "text KeyUp 13 0 []"}));
}

// ShowModal runs its own loop and does not return until the form ends. The Escape is therefore
// sent from a timer that fires after 0.005 seconds and gets the scene through its data pointer.
TEST_F(SceneKeyTest, EscapeEndsTheModalFormWithCancelAndTheFocusedObjectNeverSeesIt) {
    const TEventLoopTimerRef timer = InstallEventLoopTimer(
        0.005, 0,
        [](TEventLoopTimerRef, void* data) { SendKeyDown(*static_cast<TsxScene*>(data), VK_ESCAPE, {}, u"\x1b"); },
        Scene);
    // Escape ends the modal form with mrCancel. The log holds only the two DialogKey entries, so
    // the focused object never gets a KeyDown for it.
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    // The timer is removed once ShowModal has returned.
    RemoveEventLoopTimer(timer);
    EXPECT_EQ(Log, (Lines{"root DialogKey 27", "text DialogKey 27"}));
}

TEST_F(SceneKeyTest, TabAndShiftTabCycleThroughOneOrTwoFocusableObjects) {
    // One focusable object: Tab and Shift+Tab keep it.
    SendKeyDown(*Scene, VK_TAB, {});
    EXPECT_EQ(Scene->GetFocused(), Focus);
    SendKeyDown(*Scene, VK_TAB, {ssShift});
    EXPECT_EQ(Scene->GetFocused(), Focus);

    // A second focusable box makes a cycle of two. Tab goes from Focus to second and wraps back to
    // Focus, and Shift+Tab from Focus wraps backwards to second.
    TColourBox* second = Box(Root, "second", 10, 40, 50, 20);
    second->SetCanFocused(true);
    SendKeyDown(*Scene, VK_TAB, {});
    EXPECT_EQ(Scene->GetFocused(), second);
    SendKeyDown(*Scene, VK_TAB, {});
    EXPECT_EQ(Scene->GetFocused(), Focus);
    SendKeyDown(*Scene, VK_TAB, {ssShift});
    EXPECT_EQ(Scene->GetFocused(), second);
    EXPECT_TRUE(second->IsFocused());
    EXPECT_FALSE(Focus->IsFocused());
}

// The hidden box is focusable, but its parent is made invisible. The disabled box is focusable but
// disabled, and plain is never made focusable. From Focus, the only valid stop is last.
TEST_F(SceneKeyTest, TabSkipsHiddenDisabledAndUnfocusableObjectsAndWraps) {
    TColourBox* hiddenParent = Box(Root, "hiddenParent", 0, 0, 10, 10);
    TColourBox* hidden = Box(hiddenParent, "hidden", 0, 0, 5, 5);
    TColourBox* disabled = Box(Root, "disabled", 0, 0, 10, 10);
    TColourBox* plain = Box(Root, "plain", 0, 0, 10, 10);
    TColourBox* last = Box(Root, "last", 0, 0, 10, 10);
    for (TColourBox* box : {hidden, disabled, last}) box->SetCanFocused(true);
    hiddenParent->SetVisible(false);
    disabled->SetEnabled(false);
    (void)plain;
    SendKeyDown(*Scene, VK_TAB, {});
    EXPECT_EQ(Scene->GetFocused(), last);
    // Tab from last, the final entry, wraps to Focus. Shift+Tab from Focus wraps back to last.
    SendKeyDown(*Scene, VK_TAB, {});
    EXPECT_EQ(Scene->GetFocused(), Focus);
    SendKeyDown(*Scene, VK_TAB, {ssShift});
    EXPECT_EQ(Scene->GetFocused(), last);
}

// OnMouseDown on other records whether other already holds the focus when its handler runs. The
// test expects true, so the press moves the focus before the handler is called.
TEST_F(SceneKeyTest, PressingAFocusableObjectFocusesItBeforeItsMouseDownEvent) {
    TColourBox* other = Box(Root, "other", 100, 10, 50, 20);
    other->SetCanFocused(true);
    struct THandlers : TObject {
        TColourBox* Other = nullptr;
        bool FocusedAtEvent = false;
        void Down(TObject*, TMouseButton, TShiftState, float, float) { FocusedAtEvent = Other->IsFocused(); }
    } handlers;
    handlers.Other = other;
    // The local handlers object's Down is bound as other's OnMouseDown. It must outlive every
    // press in this test.
    other->OnMouseDown = Method<&THandlers::Down>(&handlers);
    SendMouseDown(*Scene, mbLeft, {}, 110, 20);
    EXPECT_TRUE(handlers.FocusedAtEvent);
    // Focus passes as KillFocus on the old object followed by EnterFocus on the new one.
    EXPECT_EQ(Log, (Lines{"other Down mbLeft [] (10,10)", "text KillFocus", "other EnterFocus"}));
    EXPECT_EQ(Scene->GetFocused(), other);

    // Hiding another object leaves the focus; hiding the focused one drops it.
    Focus->SetVisible(false);
    EXPECT_EQ(Scene->GetFocused(), other);
    other->SetVisible(false);
    EXPECT_EQ(Scene->GetFocused(), nullptr);
}

// In the stored form, first, second and third carry TabOrder 2, 0 and 1, so the tab list after
// loading must run second, third, first rather than in declaration order.
const char* TabForm = R"(object TabForm: TForm
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  object sxScene1: TsxScene
    Left = 0
    Top = 0
    Width = 200
    Height = 100
    Align = alClient
    Fill.Style = sxBrushSolid
    object rootBox: TColourBox
      object first: TColourBox
        TabOrder = 2
        CanFocused = True
      end
      object second: TColourBox
        TabOrder = 0
        CanFocused = True
      end
      object third: TColourBox
        TabOrder = 1
        CanFocused = True
      end
    end
  end
end
)";

// RegisterHostClasses runs before reading so that the reader can find the form's classes by name.
TEST(SceneStoredFormTest, StoredTabOrderValuesOrderTheTabListAfterLoading) {
    RegisterHostClasses();
    TStringStream text(TabForm);
    TMemoryStream binary;
    ObjectTextToBinary(text, binary);
    // The binary stream is rewound after ObjectTextToBinary has written it. Otherwise
    // LoadFromStream would begin reading at its end.
    binary.SetPosition(0);
    TOwned<TForm> form(new TForm(nullptr));
    form->LoadFromStream(binary);
    auto* scene = dynamic_cast<TsxScene*>(form->FindComponent("sxScene1"));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->BoundsRect(), (TRect{0, 0, 200, 100}));
    auto* root = dynamic_cast<TsxVisualObject*>(scene->GetRoot());
    ASSERT_NE(root, nullptr);
    std::vector<std::string> names;
    for (TsxVisualObject* entry : root->TabList()) names.push_back(entry->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"second", "third", "first"}));

    // With nothing focused after loading, the first Tab goes to second, which has TabOrder 0, and
    // the next Tab goes to third, which has TabOrder 1.
    SendKeyDown(*scene, VK_TAB, {});
    EXPECT_EQ(scene->GetFocused()->Name(), "second");
    SendKeyDown(*scene, VK_TAB, {});
    EXPECT_EQ(scene->GetFocused()->Name(), "third");
}

// Of the three URLs, only the two file URLs reach the target, as local paths in their original
// order, with the first as the data. The non-file URL in between is dropped.
TEST_F(SceneInputTest, FileDropsDeliverEveryLocalPathInOrderAndSkipOtherItems) {
    TColourBox* a = Box(Root, "a", 10, 10, 50, 50);
    TColourBox* b = Box(Root, "b", 100, 10, 50, 50);
    a->AcceptsDrags = true;
    b->AcceptsDrags = true;
    const std::vector<std::string> urls = {"file:///tmp/first.png", "https://example.invalid/x",
                                           "file:///tmp/third.jpg"};
    SendDragEnter(*Scene, urls, 20, 20);
    SendDragMove(*Scene, urls, 21, 20);
    EXPECT_EQ(sxCurrentDragTarget(), a);
    EXPECT_TRUE(a->IsDragOver());
    // The move to (110,20) crosses from a to b, so a hears DragLeave before b hears DragEnter.
    SendDragMove(*Scene, urls, 110, 20);
    // The logged drop point (111,21) equals the point sent to the scene. After the drop, the scene
    // has no drag target and b's drag-over flag is off.
    EXPECT_TRUE(SendDrop(*Scene, urls, 111, 21));
    EXPECT_EQ(Log, (Lines{"a DragEnter [/tmp/first.png|/tmp/third.jpg] data=/tmp/first.png", "a DragLeave",
                          "b DragEnter [/tmp/first.png|/tmp/third.jpg] data=/tmp/first.png",
                          "b DragDrop [/tmp/first.png|/tmp/third.jpg] data=/tmp/first.png (111,21)"}));
    EXPECT_EQ(sxCurrentDragTarget(), nullptr);
    EXPECT_FALSE(b->IsDragOver());
}

// A drag leaving the scene sends DragLeave to the current target and clears it.
TEST_F(SceneInputTest, ADragLeavingTheSceneEndsTheTargetAndASceneWithoutRootsRefusesTheDrop) {
    TColourBox* a = Box(Root, "a", 10, 10, 50, 50);
    a->AcceptsDrags = true;
    SendDragEnter(*Scene, {"file:///tmp/a"}, 20, 20);
    SendDragMove(*Scene, {"file:///tmp/a"}, 20, 20);
    SendDragLeave(*Scene);
    EXPECT_EQ(Log.back(), "a DragLeave");
    EXPECT_EQ(sxCurrentDragTarget(), nullptr);

    // With the root freed the scene holds no objects, and the drop is refused with false.
    Root->Free();
    EXPECT_FALSE(SendDrop(*Scene, {"file:///tmp/a"}, 20, 20));
}

// One object is made hovered, drag target, captured and focused by the press, and then selected.
// Freeing it must clear every one of those roles.
TEST_F(SceneInputTest, AnObjectFreedWhileHoveredCapturedFocusedSelectedAndDragTargetIsForgottenEverywhere) {
    TColourBox* a = Box(Root, "a", 10, 10, 50, 50);
    a->SetAutoCapture(true);
    a->AcceptsDrags = true;
    a->SetCanFocused(true);
    SendMouseMove(*Scene, {}, 20, 20);
    SendDragEnter(*Scene, {"file:///tmp/a"}, 20, 20);
    SendDragMove(*Scene, {"file:///tmp/a"}, 20, 20);
    SendMouseDown(*Scene, mbLeft, {}, 20, 20);
    Scene->SetSelected(a);
    ASSERT_EQ(Scene->GetSelected(), a);
    ASSERT_EQ(Scene->Hovered(), a);
    ASSERT_EQ(Scene->GetCaptured(), a);
    ASSERT_EQ(Scene->GetFocused(), a);
    ASSERT_EQ(sxCurrentDragTarget(), a);

    a->Free();
    EXPECT_EQ(Scene->Hovered(), nullptr);
    EXPECT_EQ(Scene->GetCaptured(), nullptr);
    EXPECT_EQ(Scene->GetFocused(), nullptr);
    EXPECT_EQ(Scene->GetSelected(), nullptr);
    EXPECT_EQ(sxCurrentDragTarget(), nullptr);
    // Nothing reaches the freed object any more.
    Log.clear();
    // With the capture gone, the move is hit-tested and lands on the root, whose coordinates equal
    // the scene's here. The release goes to the root without a Click, since the root was never
    // pressed. The drag leave and the key find no target and log nothing.
    SendMouseMove(*Scene, {ssLeft}, 25, 25);
    SendMouseUp(*Scene, mbLeft, {}, 25, 25);
    SendDragLeave(*Scene);
    SendKeyDown(*Scene, VK_A, {}, u"a");
    EXPECT_EQ(Log, (Lines{"root Enter", "root Move (25,25)", "root Up (25,25)"}));
}

// A second scene on the same form, with its own root, serves as the place where the "moved to
// another scene" case sends a. b, at (100,10), must still click normally after every way of
// leaving.
TEST_F(SceneInputTest, AnObjectLeavingTheSceneTakesCaptureFocusAndHoverWithItAndClicksGoOn) {
    auto* elsewhere = new TsxScene(Form.get());
    elsewhere->SetParent(Form.get());
    TColourBox* elsewhereRoot = new TColourBox(Form.get());
    elsewhere->AddObject(elsewhereRoot);
    Box(Root, "b", 100, 10, 50, 50);
    struct Case {
        const char* Name;
        void (*Leave)(TColourBox& Leaving, TsxObject& Parent, TsxObject& ElsewhereRoot);
        bool HeldIsChild = false;
    };
    const Case ways[] = {
        {"SetParent(nil)", [](TColourBox& A, TsxObject&, TsxObject&) { A.SetParent(nullptr); }},
        {"RemoveObject", [](TColourBox& A, TsxObject& Parent, TsxObject&) { Parent.RemoveObject(&A); }},
        {"moved to another scene", [](TColourBox& A, TsxObject&, TsxObject& Other) { A.SetParent(&Other); }},
        {"freed", [](TColourBox& A, TsxObject&, TsxObject&) { A.Free(); }},
    };
    std::vector<Case> cases;
    // Each of the four ways runs twice: once with a holding the pointer and once with its child k
    // holding it. That makes eight cases.
    for (bool child : {false, true})
        for (Case c : ways) cases.push_back({c.Name, c.Leave, child});
    for (const Case& c : cases) {
        const std::string name = std::string(c.Name) + (c.HeldIsChild ? ", held by a child" : "");
        // Fresh a and k are built for each case. k covers all of a, and it is hit-testable only
        // when it is the held object, so the press at (20,20) lands on held.
        TColourBox* a = Box(Root, "a", 10, 10, 50, 50);
        TColourBox* k = Box(a, "k", 0, 0, 50, 50);
        TColourBox* held = c.HeldIsChild ? k : a;
        k->SetHitTest(c.HeldIsChild);
        held->SetAutoCapture(true);
        held->SetCanFocused(true);
        SendMouseMove(*Scene, {}, 20, 20);
        SendMouseDown(*Scene, mbLeft, {}, 20, 20);
        ASSERT_EQ(Scene->GetCaptured(), held) << name;
        ASSERT_EQ(Scene->GetFocused(), held) << name;
        ASSERT_EQ(Scene->Hovered(), held) << name;
        ASSERT_TRUE(Scene->MouseCapture()) << name;
        // Weak references tell which objects survive the way of leaving. In the "freed" case they
        // become null.
        TWeakRef<TColourBox> aAlive(a), heldAlive(held), childAlive(k);

        c.Leave(*a, *Root, *elsewhereRoot);
        EXPECT_EQ(Scene->GetCaptured(), nullptr) << name;
        EXPECT_FALSE(Scene->MouseCapture()) << name;
        EXPECT_EQ(Scene->GetFocused(), nullptr) << name;
        EXPECT_EQ(Scene->Hovered(), nullptr) << name;
        // If the held object still exists, it must report that it lost the focus.
        if (TColourBox* left = heldAlive.Get()) {
            EXPECT_FALSE(left->IsFocused()) << name << ": it lost the focus";
        }
        // The whole subtree left: its objects take no focus in the old scene.
        if (TColourBox* child = childAlive.Get()) {
            EXPECT_NE(child->Scene(), static_cast<IsxScene*>(Scene)) << name;
            child->SetCanFocused(true);
            child->SetFocus();
            EXPECT_EQ(Scene->GetFocused(), nullptr) << name;
        }

        Log.clear();
        // The press and release at (120,20) are (20,10) in b's coordinates and produce a normal
        // Click. The key logs nothing because no object has the focus.
        SendMouseDown(*Scene, mbLeft, {}, 120, 20);
        SendMouseUp(*Scene, mbLeft, {}, 120, 20);
        SendKeyDown(*Scene, VK_A, {}, u"a");
        EXPECT_EQ(Log, (Lines{"b Down mbLeft [] (20,10)", "b Up (20,10)", "b Click"})) << name;
        // A surviving a is freed, wherever it now sits, so each case starts again from just the
        // root and b.
        if (TColourBox* left = aAlive.Get()) left->Free();
        // The pointer moves off b, so b holds no hover when the next case starts.
        SendMouseMove(*Scene, {}, 200, 150);
    }
}

// a is re-parented three times while captured and focused: under c, back under the root, and as a
// scene root. None of these takes it out of the scene, so the capture and the focus stay.
TEST_F(SceneInputTest, AMoveWithinTheSceneKeepsCaptureAndFocus) {
    TColourBox* a = Box(Root, "a", 10, 10, 50, 50);
    TColourBox* c = Box(Root, "c", 100, 100, 100, 50);
    a->SetAutoCapture(true);
    a->SetCanFocused(true);
    SendMouseDown(*Scene, mbLeft, {}, 20, 20);
    a->SetParent(c);
    Root->AddObject(a);
    Scene->AddObject(a);
    EXPECT_EQ(Scene->GetCaptured(), a);
    EXPECT_TRUE(Scene->MouseCapture());
    EXPECT_EQ(Scene->GetFocused(), a);
    EXPECT_TRUE(a->IsFocused());
    Log.clear();
    SendMouseUp(*Scene, mbLeft, {}, 20, 20);
    ASSERT_FALSE(Log.empty());
    // Only the prefix is checked, because the coordinates of the release depend on where a now
    // sits.
    EXPECT_EQ(Log.front().substr(0, 4), "a Up");
}

// With the root not hit-testable, a press at (50,50) finds no object and starts moving the window.
// A move to (60,65) shifts the form by the pointer's change: 10 right and 15 down.
TEST_F(SceneInputTest, APressOnEmptyAreaMovesTheWindowUntilTheRelease) {
    Root->SetHitTest(false);
    Form->Show();
    const TRect start = Form->BoundsRect();
    SendMouseDown(*Scene, mbLeft, {}, 50, 50);
    EXPECT_TRUE(Scene->WindowDragging());
    SendMouseMove(*Scene, {ssLeft}, 60, 65);
    EXPECT_EQ(Form->Left(), start.Left + 10);
    EXPECT_EQ(Form->Top(), start.Top + 15);
    SendMouseUp(*Scene, mbLeft, {}, 60, 65);
    // After the release, moves no longer shift the form. No object logs anything throughout.
    SendMouseMove(*Scene, {}, 90, 90);
    EXPECT_EQ(Form->Left(), start.Left + 10) << "the release ended the move";
    EXPECT_TRUE(Log.empty()) << "no object hears any of it";
}

// A scene created with no owner has no form to move. The press must not start a window drag, and
// the move and release that follow must pass without effect.
TEST_F(SceneInputTest, APressOnEmptyAreaOfASceneOnNoFormMovesNothing) {
    TOwned<TsxScene> loose(new TsxScene(nullptr));
    SendMouseDown(*loose, mbLeft, {}, 5, 5);
    EXPECT_FALSE(loose->WindowDragging());
    SendMouseMove(*loose, {ssLeft}, 50, 50);
    SendMouseUp(*loose, mbLeft, {}, 50, 50);
}

// The grip covers 280..300 by 180..200, so a press at (290,190) starts a resize. The last move is
// 20 right and 15 down from the press, and the form ends 320 by 215, with the diagonal resize
// cursor.
TEST_F(SceneInputTest, APressOnTheSizeGripResizesTheWindowWithTheDiagonalCursor) {
    Box<TGripBox>(Root, "grip", 280, 180, 20, 20);
    Form->Show();
    SendMouseDown(*Scene, mbLeft, {}, 290, 190);
    EXPECT_TRUE(Scene->WindowResizing());
    SendMouseMove(*Scene, {ssLeft}, 300, 195);
    SendMouseMove(*Scene, {ssLeft}, 310, 205);
    EXPECT_EQ(Form->Width(), 320);
    EXPECT_EQ(Form->Height(), 215);
    EXPECT_EQ(Scene->Cursor(), crSizeNWSE);
    SendMouseUp(*Scene, mbLeft, {}, 310, 205);
    EXPECT_FALSE(Scene->WindowResizing());
    // The grip logs no Down and receives only the release, which is logged at (10,10).
    EXPECT_EQ(Log, (Lines{"grip Up (10,10)"})) << "the grip receives no press, only the release";
}

// Hovering a copies its hint and cursor to the scene. A tooltip request over a returns that hint,
// one over empty area returns an empty string, and moving away restores crDefault.
TEST_F(SceneInputTest, HoveringSetsHintAndCursorFromTheObject) {
    TColourBox* a = Box(Root, "a", 10, 10, 50, 50);
    a->SetHint(u"Pick a style");
    a->SetShowHint(true);
    a->SetCursor(crHandPoint);
    SendMouseMove(*Scene, {}, 20, 20);
    EXPECT_EQ(Scene->Hint(), "Pick a style");
    EXPECT_EQ(Scene->Cursor(), crHandPoint);
    // The form is shown before the tooltip requests are sent.
    Form->Show();
    EXPECT_EQ(SendToolTipRequest(*Scene, 20, 20), "Pick a style");
    EXPECT_EQ(SendToolTipRequest(*Scene, 200, 150), "");
    SendMouseMove(*Scene, {}, 200, 150);
    EXPECT_EQ(Scene->Cursor(), crDefault);
}

}  // namespace
