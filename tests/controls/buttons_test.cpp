// Push buttons driven through real platform events: pressing, dragging,
// toggling, repeating (on a clock the test advances), keys, modal results
// and the pop-up menu button.
#include <gtest/gtest.h>

#include "controls/sx_controls_buttons.h"
#include "controls_fixture.h"
#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "platform/ui/deferred.h"
#include "platform/ui/menus.h"
#include "repeat_clock.h"
#include "scene/sx_classes_timer.h"
#include "scene/sx_scene_create.h"
#include "scene/sx_scene_variant_refs.h"
#include "tests/ui/pump.h"

using namespace ctrlfx;

namespace {

class ButtonsTest : public ControlsTest {
protected:
    // Clears the menu chooser a popup test installs, before the base fixture tears down.
    void TearDown() override {
        SetPopupMenuChooser({});
        ControlsTest::TearDown();
    }

    // An 80 by 22 button at (20, 20), so the scene point (30, 30) lies on its face.
    TsxButton* Button(const std::string& Name = "button") {
        auto* button = Add<TsxButton>(Name, 20, 20, 80, 22);
        button->OnClick = Clicks.Handler();
        return button;
    }
    // Each call replaces and frees the previous repeat clock; Clock is an out parameter so the
    // test can advance time, and Clicks stamps each click with the clock's Now.
    TsxSpeedButton* RepeatButton(TRepeatClock*& Clock) {
        auto* button = Add<TsxSpeedButton>("speed", 20, 20, 23, 23);
        button->OnClick = Clicks.Handler();
        FClock.reset(new TRepeatClock(*button));
        Clock = FClock.get();
        Clicks.Now = &Clock->Now;
        return button;
    }
    // Restart follows the press so the repeat delay is counted from the moment of the press.
    void PressAt(TsxCustomButton& Button, TRepeatClock& Clock) {
        Press(Button);
        Clock.Restart();
    }

    TClickRecorder Clicks;

private:
    std::unique_ptr<TRepeatClock> FClock;
};

TEST_F(ButtonsTest, PressedWhileHeldAndFollowingThePointerWhileDragged) {
    TsxButton* button = Button();
    Press(*button);
    EXPECT_TRUE(button->IsPressed());
    // (120, 5) lies outside the 80 by 22 button, so it shows released while still held.
    Drag(*button, 120, 5);
    EXPECT_FALSE(button->IsPressed()) << "shown released outside";
    Drag(*button, 80, 22);
    EXPECT_TRUE(button->IsPressed()) << "the edge counts as inside";
    Drag(*button, 120, 5);
    // A release outside ends the press without a click.
    Release(*button, 120, 5);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(Clicks.Count(), 0) << "released outside: no click";

    Press(*button);
    Release(*button);
    EXPECT_EQ(Clicks.Count(), 1);
}

TEST_F(ButtonsTest, AToggleInvertsOncePerPressAndIgnoresDragging) {
    TsxButton* button = Button();
    // In toggle mode each full press flips the state, wherever the pointer is released.
    button->SetStaysPressed(true);
    Press(*button);
    EXPECT_TRUE(button->IsPressed());
    Drag(*button, 120, 5);
    EXPECT_TRUE(button->IsPressed());
    Release(*button, 120, 5);
    EXPECT_TRUE(button->IsPressed()) << "the release does not clear it";
    Press(*button);
    Release(*button);
    EXPECT_FALSE(button->IsPressed());

    // From outside only in toggle mode.
    button->SetIsPressed(true);
    EXPECT_TRUE(button->IsPressed());
    TsxButton* plain = Button("plain");
    // A plain button ignores SetIsPressed(true) from outside.
    plain->SetIsPressed(true);
    EXPECT_FALSE(plain->IsPressed());
}

TEST_F(ButtonsTest, AStoredPressedToggleReadsBackPressedAndAPlainOneDoesNot) {
    struct TCase {
        const char* Text;
        bool Pressed;
    };
    // A stored IsPressed = True survives reading only when StaysPressed is True as well.
    const TCase cases[] = {
        {"object TsxButton\n  StaysPressed = True\n  IsPressed = True\nend\n", true},
        {"object TsxButton\n  StaysPressed = False\n  IsPressed = True\nend\n", false},
    };
    for (const TCase& c : cases) {
        TStringStream text(c.Text);
        // Read with no owner; TOwned frees each object at the end of its loop pass.
        TOwned<TsxObject> read(sxCreateObjectFromStream(nullptr, text));
        auto* button = dynamic_cast<TsxButton*>(read.get());
        ASSERT_NE(button, nullptr) << c.Text;
        EXPECT_EQ(button->IsPressed(), c.Pressed) << c.Text;
    }
}

TEST_F(ButtonsTest, HeldForSevenHundredFiftyMillisecondsRepeatsAtSixAndSevenHundredAndOnRelease) {
    TRepeatClock* clock = nullptr;
    TsxSpeedButton* button = RepeatButton(clock);
    PressAt(*button, *clock);
    clock->Advance(750);
    Release(*button);
    // The first repeat comes 600 ms after the press, the next at 700, and the release at 750 adds
    // one more click.
    EXPECT_EQ(Clicks.Times, (std::vector<int>{600, 700, 750}));
    // After the release the repeat timer is switched off.
    EXPECT_FALSE(button->RepeatTimer()->Enabled());
}

TEST_F(ButtonsTest, ReleasedBeforeTheDelayClicksOnceAndTheNextPressWaitsAgain) {
    TRepeatClock* clock = nullptr;
    TsxSpeedButton* button = RepeatButton(clock);
    PressAt(*button, *clock);
    clock->Advance(300);
    Release(*button);
    // Released before any repeat, so the release gives the only click, at 300.
    EXPECT_EQ(Clicks.Times, (std::vector<int>{300}));

    PressAt(*button, *clock);
    clock->Advance(450);
    EXPECT_EQ(Clicks.Count(), 1) << "a second press waits 500 ms again";
    clock->Advance(150);
    // The second press came at 300 ms, so its first repeat, 600 ms after it, lands at 900; at 750
    // none had come yet.
    EXPECT_EQ(Clicks.Times, (std::vector<int>{300, 900}));
    Release(*button);
}

TEST_F(ButtonsTest, RepeatingGoesOnWhileThePointerIsDraggedOff) {
    TRepeatClock* clock = nullptr;
    TsxSpeedButton* button = RepeatButton(clock);
    PressAt(*button, *clock);
    // Dragging off the button does not stop the repeats.
    Drag(*button, 200, 5);
    clock->Advance(700);
    EXPECT_EQ(Clicks.Times, (std::vector<int>{600, 700}));
    Release(*button, 200, 5);
    // Released outside: the repeats counted, but the release itself adds no click, unlike the
    // release inside at 750 in the first repeat test.
    EXPECT_EQ(Clicks.Count(), 2);
}

TEST_F(ButtonsTest, RepeatingStopsWhenTheButtonWentUpElsewhereOrTheCaptureWasLost) {
    // A second form receives the mouse-up, so the button's own scene never sees it.
    TOwned<TForm> other(new TForm(nullptr));
    other->SetBounds(0, 0, 50, 50);
    struct TCase {
        const char* Name;
        std::function<void(TsxScene&)> LosePress;
    };
    const TCase cases[] = {
        {"released over another window", [&](TsxScene&) { SendMouseUp(*other, mbLeft, {}, 5, 5); }},
        {"capture taken", [](TsxScene& Scene) { Scene.SetCaptured(nullptr); }},
    };
    for (const TCase& c : cases) {
        TRepeatClock* clock = nullptr;
        TsxSpeedButton* button = RepeatButton(clock);
        // Times is shared across passes, so it is cleared before each press.
        Clicks.Times.clear();
        PressAt(*button, *clock);
        clock->Advance(650);
        // At 650 ms one repeat has fired; each way of losing the press must stop the rest.
        c.LosePress(*Scene);
        clock->Advance(1000);
        EXPECT_EQ(Clicks.Times, (std::vector<int>{600})) << c.Name;
        EXPECT_FALSE(button->RepeatTimer()->Enabled()) << c.Name;
        EXPECT_FALSE(button->IsPressed()) << c.Name;
        // Freed so the next pass starts with a new button and clock.
        button->Free();
    }
}

TEST_F(ButtonsTest, ARepeatClickThatRunsAModalDialogDoesNotOpenAnotherOne) {
    TRepeatClock* clock = nullptr;
    TsxSpeedButton* button = RepeatButton(clock);
    int dialogs = 0;
    // Each click opens a modal dialog; the counter shows whether a repeat tick during the modal
    // loop opened a second one.
    Clicks.OnEach = [&] {
        ++dialogs;
        TOwned<TForm> dialog(new TForm(nullptr));
        dialog->SetBounds(0, 0, 100, 60);
        // While the dialog runs, the repeat timer keeps ticking and the user
        // lets the mouse button go over the dialog.
        QueueCall([&, d = dialog.get()] {
            clock->Advance(300);
            SendMouseUp(*d, mbLeft, {}, 5, 5);
            clock->Advance(300);
            d->SetModalResult(mrOk);
        });
        // ShowModal returns once the queued call sets mrOk.
        dialog->ShowModal();
    };
    PressAt(*button, *clock);
    clock->Advance(650);
    clock->Advance(1000);
    // Only the repeat at 600 opened a dialog; neither the ticks inside it nor the later second of
    // ticking opened another, and the timer ended switched off.
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(button->RepeatTimer()->Enabled());
}

TEST_F(ButtonsTest, ADoubleClickClicksTwice) {
    TsxButton* button = Button();
    Press(*button);
    Release(*button);
    // The second press carries ssDouble and still counts as a click of its own.
    Press(*button, 5, 5, {ssDouble});
    Release(*button);
    EXPECT_EQ(Clicks.Count(), 2);
}

TEST_F(ButtonsTest, AFocusedButtonClicksOnSpaceAndReturn) {
    TsxButton* button = Button();
    button->SetFocus();
    SendKeyDown(*Scene, VK_SPACE, {});
    // Space and Return each give one click to the focused button.
    SendKeyDown(*Scene, VK_RETURN, {});
    EXPECT_EQ(Clicks.Count(), 2);
}

TEST_F(ButtonsTest, DefaultAndCancelButtonsAnswerReturnAndEscapeWhileAnotherHasTheFocus) {
    TsxButton* ok = Button("ok");
    ok->SetDefault(true);
    TClickRecorder cancelClicks;
    auto* cancel = Add<TsxButton>("cancel", 120, 20, 80, 22);
    cancel->SetCancel(true);
    cancel->OnClick = cancelClicks.Handler();
    TClickRecorder focusedClicks;
    auto* focused = Add<TsxButton>("focused", 220, 20, 80, 22);
    focused->OnClick = focusedClicks.Handler();
    focused->SetFocus();

    // Return goes to the default button even though another has the focus, and is consumed there.
    SendKeyDown(*Scene, VK_RETURN, {});
    EXPECT_EQ(Clicks.Count(), 1);
    EXPECT_EQ(focusedClicks.Count(), 0) << "the key was consumed";
    // Escape goes to the cancel button only; the default one stays at one click.
    SendKeyDown(*Scene, VK_ESCAPE, {});
    EXPECT_EQ(cancelClicks.Count(), 1);
    EXPECT_EQ(Clicks.Count(), 1);
}

TEST_F(ButtonsTest, AClickHandsTheModalResultToTheFormOwningTheScene) {
    TsxButton* button = Button();
    button->SetModalResult(mrCancel);
    Press(*button);
    Release(*button);
    // The click sets the owning form's ModalResult and still calls OnClick.
    EXPECT_EQ(Form->ModalResult(), mrCancel);
    EXPECT_EQ(Clicks.Count(), 1);

    // Without a form in the owner chain nothing changes.
    TOwned<TsxButton> loose(new TsxButton(nullptr));
    loose->SetModalResult(mrOk);
    // The case only needs Click to return normally with a modal result and no form to hand it to.
    loose->Click();
}

TEST_F(ButtonsTest, DataCarryingAnEventBecomesTheClickHandler) {
    TsxButton* button = Button();
    TClickRecorder other;
    // Data holding no event leaves OnClick as it was.
    button->SetData(Variant(u"plain text"));
    button->Click();
    EXPECT_EQ(Clicks.Count(), 1);
    // An event stored in Data takes over: the next click reaches that handler instead of OnClick.
    button->SetData(sxEventToVariant(other.Handler()));
    button->Click();
    EXPECT_EQ(other.Count(), 1);
    EXPECT_EQ(Clicks.Count(), 1);
}

TEST_F(ButtonsTest, ThePopupButtonOpensItsMenuBelowItselfAndAHandlerMayFreeIt) {
    auto* button = Add<TsxPopupButton>("popup", 20, 30, 80, 22);
    auto* menu = new TPopupMenu(Form.get());
    auto* item = new TMenuItem(Form.get());
    item->SetCaption("Free the button");
    menu->Items()->Add(item);
    button->SetPopupMenu(menu);

    TPoint shownAt{};
    // Stands in for the menu's own loop: records where the menu was shown and picks its first
    // item.
    SetPopupMenuChooser([&](TPopupMenu& Menu, const TPoint& P) {
        shownAt = P;
        return Menu.Items()->Items(0);
    });
    struct TFreer : TObject {
        TsxPopupButton* Button = nullptr;
        TPopupMenu* Menu = nullptr;
        bool Ran = false;
        void Run(TObject*) {
            Ran = true;
            Button->Free();
            Menu->Free();
        }
    } freer;
    freer.Button = button;
    freer.Menu = menu;
    // The chosen item's handler frees both the button that opened the menu and the menu itself.
    item->OnClick = Method<&TFreer::Run>(&freer);

    // The local point (0, 22) is the button's bottom-left corner, 22 being its height, taken to
    // screen coordinates.
    const TsxPoint expected = Scene->LocalToScreen(button->LocalToAbsolute({0, 22}));
    Press(*button);
    Release(*button);
    EXPECT_EQ(shownAt.X, static_cast<int>(expected.X));
    EXPECT_EQ(shownAt.Y, static_cast<int>(expected.Y));
    // Events are pumped until the item's handler has run; afterwards the root holds no child, the
    // button being freed.
    EXPECT_TRUE(PumpUntil([&] { return freer.Ran; }));
    EXPECT_EQ(Root->GetChildrenCount(), 0);
}

TEST_F(ButtonsTest, ThePopupButtonForgetsAFreedMenu) {
    auto* button = Add<TsxPopupButton>("popup", 20, 30, 80, 22);
    auto* menu = new TPopupMenu(Form.get());
    button->SetPopupMenu(menu);
    menu->Free();
    // Freeing the menu clears the button's reference, and a later click goes ahead without a menu.
    EXPECT_EQ(button->PopupMenu(), nullptr);
    button->Click();
}

TEST_F(ButtonsTest, TheDefaultStyleShowsHoverLighterAndAHeldButtonDarkerThanAtRest) {
    TsxButton* button = Button();
    Form->Show();
    // The face's grey just inside the left edge, away from the caption.
    auto grey = [&] { return RenderControl(*Scene, {{0, 0, 400, 300}}).Pixel(30, 30) & 0xFF; };
    const std::uint32_t rest = grey();
    SendMouseMove(*Scene, {}, 30, 30);
    // Style changes may animate, so each check pumps events until the shade moves the expected
    // way.
    EXPECT_TRUE(PumpUntil([&] { return grey() > rest; })) << "hovered";
    const std::uint32_t hovered = grey();
    Press(*button);
    EXPECT_TRUE(PumpUntil([&] { return grey() < rest; })) << "held while hovered: the shade covers the light";
    Release(*button);
    EXPECT_TRUE(PumpUntil([&] { return grey() >= hovered; })) << "released over it: hovered again";
}

TEST_F(ButtonsTest, EveryButtonFindsItsDefaultStyle) {
    struct TCase {
        TsxCustomButton* Button;
        const char* Style;
    };
    const TCase cases[] = {
        {Add<TsxButton>("a", 0, 0, 80, 22), "buttonstyle"},
        {Add<TsxRoundButton>("b", 0, 0, 80, 22), "roundbuttonstyle"},
        {Add<TsxCircleButton>("c", 0, 0, 21, 21), "circlebuttonstyle"},
        {Add<TsxPopupButton>("d", 0, 0, 80, 22), "popupbuttonstyle"},
        {Add<TsxSpeedButton>("e", 0, 0, 23, 23), "speedbuttonstyle"},
        {Add<TsxHudButton>("f", 0, 0, 80, 22), "hudbuttonstyle"},
        {Add<TsxHudRoundButton>("g", 0, 0, 80, 22), "hudroundbuttonstyle"},
        {Add<TsxHudCircleButton>("h", 0, 0, 21, 21), "hudcirclebuttonstyle"},
        // No HUD style of its own: its parent class's.
        {Add<TsxHudSpeedButton>("i", 0, 0, 23, 23), "speedbuttonstyle"},
    };
    // ASSERT stops at the first button without a style object, since the next lines dereference
    // it.
    for (const TCase& c : cases) {
        ASSERT_NE(c.Button->StyleObject(), nullptr) << c.Button->ClassName();
        EXPECT_EQ(c.Button->StyleObject()->ResourceName(), c.Style) << c.Button->ClassName();
        // Every button's style must also provide a part named text.
        EXPECT_NE(c.Button->FindResource("text"), nullptr) << c.Style;
    }
}

}  // namespace
