// Pop-up windows on the offscreen platform: placement, scale, opening and
// closing from every side, the modal loop and the message pop-up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "controls/sx_popup.h"
#include "controls_fixture.h"
#include "platform/ui/application.h"
#include "platform/ui/deferred.h"
#include "scene/sx_classes_bounds.h"
#include "scene/sx_scene_ani_thread.h"
#include "scene/sx_scene_registry.h"
#include "tests/ui/pump.h"

namespace {

using namespace std::chrono_literals;

// Shows the form and adds a 120 x 20 target at (40, 30) that every MakePopup places against. Hit
// testing is off on the target.
class PopupTest : public ctrlfx::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        Form->Show();
        Target = Add<TsxVisualObject>("target", 40, 30, 120, 20);
        Target->SetHitTest(false);
    }
    void TearDown() override {
        // Windows freed after their events have returned go now.
        PumpFor(0ms);
        // Runs after every test here, including the message pop-up tests that set a clock source
        // of their own.
        sxSetAniClockSource(nullptr);
        ControlsTest::TearDown();
    }

    // A pop-up of W x H on Parent (the root without one), placed against Target.
    TsxPopup* MakePopup(float W = 80, float H = 50, TsxObject* Parent = nullptr) {
        auto* popup = new TsxPopup(Form.get());
        (Parent ? Parent : Root)->AddObject(popup);
        popup->SetBounds(0, 0, W, H);
        // Owned by the form and added under Parent, so closing can return the pop-up there.
        popup->SetPlacementTarget(Target);
        return popup;
    }

    // The screen point of a local point of Obj in the test's scene.
    TPoint ScreenOf(TsxVisualObject& Obj, float X, float Y) {
        // Local point, then scene point truncated to whole pixels, then screen point, to match the
        // window's integer Left and Top.
        const TsxPoint p = Obj.LocalToAbsolute({X, Y});
        return Scene->ClientToScreen({Trunc32(p.X), Trunc32(p.Y)});
    }
    // Gives (-1, -1) when there is no window, so a closed pop-up matches no expected screen point.
    static TPoint WindowPlace(TsxPopup& Popup) {
        TsxPopupForm* form = Popup.PopupForm();
        return form ? TPoint{form->Left(), form->Top()} : TPoint{-1, -1};
    }

    TsxVisualObject* Target = nullptr;
};

TEST_F(PopupTest, PlacesItsWindowAgainstTheTargetByEachRuleWithAnEmptyRectangle) {
    // Worked numbers for the target of 120 x 20 and the pop-up of 80 x 50. Bottom with offsets 5,
    // 7 is (5, 20+7). Top is (5, -50-7). Left is (-80-5, 7). Right is (120+5, 7). Center is
    // ((120-80)/2, (20-50)/2) = (20, -15), plus the offsets for (25, -8).
    struct Case {
        TsxPlacement Placement;
        float HO, VO;
        TsxPoint Local;  // expected top-left in the target's coordinates
    };
    // Target 120 x 20, pop-up 80 x 50.
    const Case cases[] = {
        {sxPlacementBottom, 0, 0, {0, 20}},       {sxPlacementBottom, 5, 7, {5, 27}},
        {sxPlacementTop, 5, 7, {5, -57}},         {sxPlacementLeft, 5, 7, {-85, 7}},
        {sxPlacementRight, 5, 7, {125, 7}},       {sxPlacementCenter, 0, 0, {20, -15}},
        {sxPlacementCenter, 5, 7, {25, -8}},
    };
    TsxPopup* popup = MakePopup();
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.Placement) + " " + std::to_string(c.HO) + "," + std::to_string(c.VO));
        popup->SetPlacement(c.Placement);
        popup->SetHorizontalOffset(c.HO);
        popup->SetVerticalOffset(c.VO);
        // Each case opens a new window and closes it again. The window is freed on close, as the
        // null PopupForm shows.
        popup->SetIsOpen(true);
        ASSERT_TRUE(popup->IsOpen());
        EXPECT_EQ(WindowPlace(*popup), ScreenOf(*Target, c.Local.X, c.Local.Y));
        EXPECT_EQ(popup->PopupForm()->Width(), 80);
        EXPECT_EQ(popup->PopupForm()->Height(), 50);
        popup->SetIsOpen(false);
        EXPECT_EQ(popup->PopupForm(), nullptr);
    }
}

TEST_F(PopupTest, MeasuresFromThePlacementRectangleWhenItHasAnArea) {
    TsxPopup* popup = MakePopup();
    auto* rect = new TsxBounds();
    rect->SetRect({10, 4, 30, 14});
    popup->SetPlacementRectangle(rect);
    // Freeing the caller's bounds object afterwards shows the pop-up holds its own copy of the
    // rectangle.
    FreeObject(rect);
    EXPECT_EQ(popup->PlacementRectangle()->Rect(), (TsxRect{10, 4, 30, 14})) << "a whole rectangle is copied";
    // The rectangle runs from x 10 to 30 and y 4 to 14. Right puts the window at (30, 4). Center
    // puts it at the rectangle's centre (20, 9) minus half the pop-up (40, 25), giving (-20, -16).
    popup->SetPlacement(sxPlacementRight);
    popup->SetIsOpen(true);
    EXPECT_EQ(WindowPlace(*popup), ScreenOf(*Target, 30, 4));
    popup->SetIsOpen(false);
    popup->SetPlacement(sxPlacementCenter);
    popup->SetIsOpen(true);
    EXPECT_EQ(WindowPlace(*popup), ScreenOf(*Target, -20, -16));
}

TEST_F(PopupTest, WithoutATargetInASceneTheRectangleIsInScreenCoordinates) {
    // Neither target nor scene: no call reaches a missing scene.
    auto* popup = new TsxPopup(Form.get());
    popup->SetBounds(0, 0, 60, 40);
    popup->PlacementRectangle()->SetRect({300, 200, 400, 220});
    popup->SetPlacement(sxPlacementBottom);
    popup->SetHorizontalOffset(3);
    // Bottom goes under the rectangle with the horizontal offset: (300+3, 220). Absolute then puts
    // it at the rectangle's top-left (300, 200) without the offset. ApplyPlacement moves the open
    // window without reopening it.
    popup->SetIsOpen(true);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(WindowPlace(*popup), (TPoint{303, 220}));
    ASSERT_NE(popup->PopupScene(), nullptr);
    EXPECT_EQ(popup->PopupScene()->GetStyle(), nullptr) << "the default style";
    popup->SetPlacement(sxPlacementAbsolute);
    popup->ApplyPlacement();
    EXPECT_EQ(WindowPlace(*popup), (TPoint{300, 200}));
    popup->SetIsOpen(false);
    EXPECT_EQ(popup->Scene(), nullptr);
    EXPECT_EQ(popup->Parent(), nullptr);
    // No parent ever held it, so it is freed here by hand.
    popup->Free();
}

TEST_F(PopupTest, UnderAScaleOfTwoTheWindowIsTwiceTheSizeAtEveryOpening) {
    auto* scaled = Add<TsxVisualObject>("scaled", 0, 0, 100, 100);
    scaled->Scale()->SetPoint({2, 2});
    TsxPopup* popup = MakePopup(80, 50, scaled);
    // A scale of 2 makes the window 160 x 100 from 80 x 50. The second pass checks that reopening
    // gives the same sizes and that the scale is set back to 1 each time it closes.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        popup->SetIsOpen(true);
        ASSERT_NE(popup->PopupForm(), nullptr);
        EXPECT_EQ(popup->PopupForm()->Width(), 160);
        EXPECT_EQ(popup->PopupForm()->Height(), 100);
        EXPECT_EQ(popup->Scale()->Point(), (TsxPoint{2, 2})) << "the content keeps its size on the screen";
        EXPECT_EQ(popup->Width(), 80) << "the root of the window's scene keeps its own size";
        popup->SetIsOpen(false);
        EXPECT_EQ(popup->Scale()->Point(), (TsxPoint{1, 1})) << "its own scale comes back";
    }
}

TEST_F(PopupTest, OpenItLeavesItsSceneAndClosedItComesBackToItsPlace) {
    auto* before = Add<TsxVisualObject>("before", 0, 0, 10, 10);
    TsxPopup* popup = MakePopup();
    popup->Position()->SetPoint({33, 44});
    auto* after = Add<TsxVisualObject>("after", 0, 0, 10, 10);
    auto* content = new TsxVisualObject(Form.get());
    popup->AddObject(content);
    // The pop-up sits between "before" and "after", and it must return to this very index.
    const int index = popup->GetIndex();
    EXPECT_FALSE(popup->Visible());

    // Open, it leaves Root and becomes the root of a transparent scene in a borderless stay-on-top
    // window. Its children move to that scene with it.
    popup->SetIsOpen(true);
    EXPECT_TRUE(popup->Visible());
    EXPECT_EQ(popup->Parent(), nullptr);
    ASSERT_NE(popup->PopupScene(), nullptr);
    EXPECT_EQ(popup->Scene(), static_cast<IsxScene*>(popup->PopupScene()));
    EXPECT_EQ(content->Scene(), static_cast<IsxScene*>(popup->PopupScene()));
    EXPECT_TRUE(popup->PopupScene()->Transparency());
    EXPECT_EQ(popup->PopupForm()->BorderStyle(), bsNone);
    EXPECT_EQ(popup->PopupForm()->FormStyle(), fsStayOnTop);
    EXPECT_TRUE(popup->PopupForm()->Visible());

    // Closed, it goes back to Root at the same index, with its position (33, 44) and both scenes
    // restored.
    popup->SetIsOpen(false);
    EXPECT_FALSE(popup->Visible());
    EXPECT_EQ(popup->Parent(), Root);
    EXPECT_EQ(popup->GetIndex(), index);
    EXPECT_EQ(popup->Position()->Point(), (TsxPoint{33, 44}));
    EXPECT_EQ(popup->Scene(), static_cast<IsxScene*>(Scene));
    EXPECT_EQ(content->Scene(), static_cast<IsxScene*>(Scene));
    EXPECT_EQ(before->GetIndex() + 1, index);
    EXPECT_EQ(after->GetIndex(), index + 1);
}

TEST_F(PopupTest, IsOpenStaysFalseAtDesignTime) {
    TsxPopup* popup = MakePopup();
    // While designing, SetIsOpen(true) opens nothing and creates no window.
    popup->SetDesigning(true);
    popup->SetIsOpen(true);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(popup->PopupForm(), nullptr);
    popup->SetDesigning(false);
}

TEST_F(PopupTest, ASecondPopupClosesTheWindow) {
    TsxPopup* popup = MakePopup();
    // Popup toggles: the first call opens and the second closes and frees the window. ClosePopup
    // afterwards leaves it at Root.
    popup->Popup();
    EXPECT_TRUE(popup->IsOpen());
    popup->Popup();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(popup->PopupForm(), nullptr);
    popup->ClosePopup();  // safe when closed
    EXPECT_EQ(popup->Parent(), Root);
}

TEST_F(PopupTest, ClosesWhenAnotherWindowIsActivatedUnlessItStaysOpen) {
    TOwned<TForm> other(new TForm(nullptr));
    other->SetBounds(600, 400, 100, 100);
    // The same scenario runs with and without StaysOpen.
    for (bool staysOpen : {false, true}) {
        SCOPED_TRACE(staysOpen ? "stays open" : "closes");
        TsxPopup* popup = MakePopup();
        popup->SetStaysOpen(staysOpen);
        popup->SetIsOpen(true);
        TWeakRef<TsxPopupForm> window(popup->PopupForm());
        // Wait until the pop-up window is active, so that showing the other form is a real change
        // of activation.
        ASSERT_TRUE(PumpUntil([&] { return window && window->Active(); }));
        other->Show();
        if (staysOpen) {
            // 50 ms gives any close time to happen; with StaysOpen none must.
            PumpFor(50ms);
            EXPECT_TRUE(popup->IsOpen());
        } else {
            EXPECT_TRUE(PumpUntil([&] { return !popup->IsOpen(); }));
            EXPECT_TRUE(PumpUntil([&] { return !window; })) << "the window is freed after the event";
            EXPECT_EQ(popup->Parent(), Root);
        }
        other->Hide();
        // Freeing the pop-up must also free its window in both cases.
        popup->Free();
        EXPECT_TRUE(PumpUntil([&] { return !window; }));
    }
}

TEST_F(PopupTest, DraggingWithItsParentItFollowsTheTarget) {
    TsxPopup* popup = MakePopup();
    popup->SetStaysOpen(true);
    popup->SetDragWithParent(true);
    // With StaysOpen and DragWithParent set, the window keeps following the target after it moves
    // to (70, 90), once events are pumped.
    popup->SetIsOpen(true);
    EXPECT_EQ(WindowPlace(*popup), ScreenOf(*Target, 0, 20));
    Target->Position()->SetPoint({70, 90});
    EXPECT_TRUE(PumpUntil([&] { return WindowPlace(*popup) == ScreenOf(*Target, 0, 20); }));

    // Without StaysOpen no timer runs.
    popup->SetIsOpen(false);
    popup->SetStaysOpen(false);
    popup->SetIsOpen(true);
    const TPoint opened = WindowPlace(*popup);
    // Without StaysOpen the window stays where it opened, even after the target moves and 40 ms
    // pass.
    Target->Position()->SetPoint({10, 10});
    PumpFor(40ms);
    EXPECT_EQ(WindowPlace(*popup), opened);
}

TEST_F(PopupTest, ClosingFromInsideItsOwnEventFreesTheWindowAfterTheEvent) {
    TsxPopup* popup = MakePopup();
    auto* inside = new TsxVisualObject(Form.get());
    popup->AddObject(inside);
    inside->SetBounds(0, 0, 80, 50);
    ctrlfx::TClickRecorder clicks;
    // The click handler closes the pop-up from inside its own window's mouse-up event.
    clicks.OnEach = [&] { popup->SetIsOpen(false); };
    inside->OnClick = clicks.Handler();
    popup->SetIsOpen(true);
    TWeakRef<TsxPopupForm> window(popup->PopupForm());
    TsxCustomScene* scene = popup->PopupScene();
    SendMouseDown(*scene, mbLeft, {}, 10, 10);
    SendMouseUp(*scene, mbLeft, {}, 10, 10);
    EXPECT_EQ(clicks.Count(), 1);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(popup->Parent(), Root);
    // The window is still needed while the event runs. It is gone by the time SendMouseUp has
    // returned.
    EXPECT_FALSE(window) << "freed once the release returned";
}

TEST_F(PopupTest, EscapeClosesAnOpenPopup) {
    TsxPopup* popup = MakePopup();
    popup->SetIsOpen(true);
    TWeakRef<TsxPopupForm> window(popup->PopupForm());
    // Escape in the pop-up's scene closes it, frees the window and sends the pop-up back to Root.
    SendKeyDown(*popup->PopupScene(), VK_ESCAPE, {});
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(window);
    EXPECT_EQ(popup->Parent(), Root);
}

TEST_F(PopupTest, TheWindowSystemClosingTheWindowClosesThePopup) {
    TsxPopup* popup = MakePopup();
    popup->SetIsOpen(true);
    TWeakRef<TsxPopupForm> window(popup->PopupForm());
    // A close request from the window system closes the pop-up at once. The window goes later,
    // once events are pumped.
    SendCloseRequest(*window.Get());
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(popup->Parent(), Root);
    EXPECT_TRUE(PumpUntil([&] { return !window; }));
}

TEST_F(PopupTest, AParentFreedWhileOpenLeavesItWithoutOne) {
    auto* holder = Add<TsxVisualObject>("holder", 0, 0, 100, 100);
    // Owned by nobody and placed under a holder that is freed while the pop-up is open.
    auto* popup = new TsxPopup(nullptr);
    holder->AddObject(popup);
    popup->SetBounds(0, 0, 40, 40);
    popup->SetIsOpen(true);
    holder->Free();
    // On close there is no parent to go back to. The scene keeps only Root, so the pop-up is not
    // made a second root.
    popup->SetIsOpen(false);
    EXPECT_EQ(popup->Parent(), nullptr);
    EXPECT_EQ(Scene->GetChildrenCount(), 1) << "not made a root either";
    popup->Free();
}

TEST_F(PopupTest, AWindowFreedUnderAnOpenPopupSendsItHomeFirst) {
    TsxPopup* popup = MakePopup();
    popup->SetIsOpen(true);
    // Freeing the window directly closes the pop-up. It is back under Root before the window's
    // scene goes, so it is not freed with it.
    FreeObject(popup->PopupForm());
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(popup->PopupForm(), nullptr);
    EXPECT_EQ(popup->Parent(), Root) << "not freed with the window's scene";
}

TEST_F(PopupTest, FreedWhileOpenItTakesItsWindowAlong) {
    TsxPopup* popup = MakePopup();
    popup->SetIsOpen(true);
    TWeakRef<TsxPopupForm> window(popup->PopupForm());
    // Freeing an open pop-up frees its window too, as the weak reference shows.
    popup->Free();
    EXPECT_FALSE(window);
}

TEST_F(PopupTest, ModalPopupEndsWithTheFormsResult) {
    struct Case {
        const char* Name;
        std::function<void(TsxPopup&)> Act;
        TModalResult Expected;
    };
    // Each action runs from QueueCall inside the modal loop of PopupModal. A nested PopupModal
    // gives mrNone while one is running, and the outer one still ends with mrCancel.
    const Case cases[] = {
        {"Escape", [](TsxPopup& p) { SendKeyDown(*p.PopupScene(), VK_ESCAPE, {}); }, mrCancel},
        {"OK", [](TsxPopup& p) { p.PopupForm()->SetModalResult(mrOk); }, mrOk},
        {"window closed", [](TsxPopup& p) { SendCloseRequest(*p.PopupForm()); }, mrCancel},
        {"second call", [](TsxPopup& p) { EXPECT_EQ(p.PopupModal(), mrNone); }, mrCancel},
    };
    TsxPopup* popup = MakePopup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        bool acted = false;
        QueueCall([&] {
            acted = true;
            EXPECT_TRUE(popup->ModalRunning());
            c.Act(*popup);
        });
        // The same pop-up is reused. After every case it is closed, out of its modal loop and back
        // under Root, with StaysOpen reading true.
        EXPECT_EQ(popup->PopupModal(), c.Expected);
        EXPECT_TRUE(acted);
        EXPECT_TRUE(popup->StaysOpen());
        EXPECT_FALSE(popup->ModalRunning());
        EXPECT_FALSE(popup->IsOpen());
        EXPECT_EQ(popup->Parent(), Root);
    }
}

// The message pop-up -------------------------------------------------------------------------

class MessagePopupTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // Every reading of the clock is a second later: slides end at the first tick.
        sxSetAniClockSource([this] { return FNow += 1; });
    }
    double FNow = 0;
};

TEST_F(MessagePopupTest, HangsCentredFromTheTopOfItsFormAndFollowsIt) {
    // Owned by the form, or by nobody: then its scene's form counts.
    for (TComponent* owner : {static_cast<TComponent*>(Form.get()), static_cast<TComponent*>(nullptr)}) {
        SCOPED_TRACE(owner ? "owned by the form" : "owned by nobody");
        Form->SetBounds(100, 100, 400, 300);
        auto* message = new TsxMessagePopup(owner);
        Root->AddObject(message);
        message->SetBounds(0, 0, 200, 80);
        EXPECT_TRUE(message->StaysOpen());
        EXPECT_TRUE(message->DragWithParent());
        message->SetIsOpen(true);
        // The message is 200 wide on a form client 400 wide, so it hangs at (400-200)/2 = 100 from
        // the left, at the top of the client.
        const TPoint origin = Form->ClientToScreen({0, 0});
        EXPECT_EQ(WindowPlace(*message), (TPoint{origin.X + 100, origin.Y}));
        Form->SetBounds(150, 120, 400, 300);
        const TPoint moved = Form->ClientToScreen({0, 0});
        // After the form moves, pumping events brings the window to the new client origin plus
        // 100.
        EXPECT_TRUE(PumpUntil([&] { return WindowPlace(*message) == TPoint{moved.X + 100, moved.Y}; }));
        message->Free();
    }
}

TEST_F(MessagePopupTest, CentresOnItsTarget) {
    auto* message = new TsxMessagePopup(Form.get());
    Root->AddObject(message);
    message->SetBounds(0, 0, 60, 30);
    message->SetPlacementTarget(Target);
    message->SetIsOpen(true);
    // The message of 60 x 30 centres horizontally on the target of 120 x 20, just below it: (30,
    // 20) in target coordinates.
    EXPECT_EQ(WindowPlace(*message), ScreenOf(*Target, 30, 20));
    message->SetIsOpen(false);
}

TEST_F(MessagePopupTest, ModalItDisablesTheRootMeanwhile) {
    auto* message = new TsxMessagePopup(Form.get());
    Root->AddObject(message);
    message->SetBounds(0, 0, 200, 80);
    bool rootEnabled = true;
    QueueCall([&] {
        // Read during the modal loop: Root is disabled there and enabled again once PopupModal
        // returns.
        rootEnabled = Root->Enabled();
        SendKeyDown(*message->PopupScene(), VK_ESCAPE, {});
    });
    EXPECT_EQ(message->PopupModal(), mrCancel);
    EXPECT_FALSE(rootEnabled);
    EXPECT_TRUE(Root->Enabled());
    EXPECT_EQ(message->Parent(), Root);
}

TEST(PopupRegistration, FilesBothPopupsUnderPopup) {
    std::vector<TClass> listed;
    for (const TsxObjectClassEntry& entry : sxObjectClassList())
        if (entry.Category == "Popup") listed.push_back(entry.ObjectClass);
    // The "Popup" category holds exactly these two classes, in any order. The message pop-up can
    // also be found by its class name.
    EXPECT_THAT(listed, ::testing::UnorderedElementsAre(TsxPopup::StaticClass(), TsxMessagePopup::StaticClass()));
    EXPECT_EQ(GetClass("TsxMessagePopup"), TsxMessagePopup::StaticClass());
}

}  // namespace
