// Pop-up windows under a real X server with a window manager: the window shows
// where it was placed and takes the activation, a click into the window the
// pop-up came from closes it, Escape typed on the keyboard ends a modal one,
// and a combo box drops down and picks with the real pointer.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "controls/sx_combobox.h"
#include "controls/sx_popup.h"
#include "platform/ui/deferred.h"
#include "tests/support/e2e_scene.h"

namespace {

using namespace std::chrono_literals;

class PopupOnX11 : public E2ESceneTest {
protected:
    void SetUp() override {
        E2ESceneTest::SetUp();
        if (IsSkipped()) return;
        Root = new TsxVisualObject(Form.get());
        Scene->AddObject(Root);
        Target = new TsxVisualObject(Form.get());
        Root->AddObject(Target);
        Target->SetBounds(40, 30, 120, 20);
        // The window manager has mapped the main window and made it active.
        ASSERT_TRUE(ShowActive(200, 150, 400, 300));
    }

    bool Click(const TPoint& Screen) { return XDoTool("mousemove " + XDoPoint(Screen) + " click 1"); }

    TsxVisualObject* Root = nullptr;
    TsxVisualObject* Target = nullptr;
};

TEST_F(PopupOnX11, OpensBelowItsTargetAndClosesWhenTheUserClicksTheWindowBehind) {
    auto* popup = new TsxPopup(Form.get());
    Root->AddObject(popup);
    popup->SetBounds(0, 0, 150, 90);
    popup->SetPlacementTarget(Target);
    popup->SetIsOpen(true);
    ASSERT_NE(popup->PopupForm(), nullptr);
    TWeakRef<TsxPopupForm> window(popup->PopupForm());
    ASSERT_TRUE(PumpUntil([&] { return window && window->Active(); }, WindowSystemLimit))
        << "the pop-up window takes the activation";
    EXPECT_EQ((TPoint{window->Left(), window->Top()}), ScreenOf(*Target, 0, 20));
    ASSERT_TRUE(Click(Form->ClientToScreen({350, 250})));
    EXPECT_TRUE(PumpUntil([&] { return !popup->IsOpen(); }, WindowSystemLimit));
    EXPECT_TRUE(PumpUntil([&] { return !window; }, WindowSystemLimit)) << "its window is freed";
    EXPECT_EQ(popup->Parent(), Root);
}

TEST_F(PopupOnX11, EscapeTypedOnTheKeyboardCancelsAModalMessagePopup) {
    auto* message = new TsxMessagePopup(Form.get());
    Root->AddObject(message);
    message->SetBounds(0, 0, 240, 100);
    bool typed = false;
    QueueCall([&] {
        TWeakRef<TsxPopupForm> window(message->PopupForm());
        if (!PumpUntil([&] { return window && window->Active(); }, WindowSystemLimit)) return;
        typed = XDoTool("key Escape");
    });
    EXPECT_EQ(message->PopupModal(), mrCancel);
    EXPECT_TRUE(typed);
    EXPECT_TRUE(Root->Enabled());
}

TEST_F(PopupOnX11, AComboBoxDropsDownOnAClickAndAClickOnAnItemPicksIt) {
    auto* combo = new TsxComboBox(Form.get());
    Root->AddObject(combo);
    combo->SetBounds(200, 40, 140, 23);
    for (const char16_t* text : {u"Small", u"Medium", u"Large"}) {
        auto* item = new TsxListBoxItem(Form.get());
        item->SetText(text);
        combo->AddObject(item);
    }
    combo->SetItemIndex(0);
    int changes = 0;
    struct TCounter : TObject {
        int* Count;
        void Changed(TObject*) { ++*Count; }
    } counter;
    counter.Count = &changes;
    combo->OnChange = Method<&TCounter::Changed>(&counter);

    ASSERT_TRUE(Click(ScreenOf(*combo, 30, 10)));
    TsxPopup* popup = combo->Popup();
    ASSERT_TRUE(PumpUntil([&] { return popup->IsOpen() && popup->PopupForm()->Active(); }, WindowSystemLimit))
        << "dropped down and active";
    TsxListBoxItem* large = combo->ListBox()->ItemByIndex(2);
    ASSERT_NE(large, nullptr);
    const TsxPoint inList = large->LocalToAbsolute({20, 8});
    const TPoint screen = popup->PopupScene()->ClientToScreen({Trunc32(inList.X), Trunc32(inList.Y)});
    ASSERT_TRUE(Click(screen));
    EXPECT_TRUE(PumpUntil([&] { return !popup->IsOpen(); }, WindowSystemLimit));
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(changes, 1);

    // Dropped down again, a click on the box itself closes the list for good.
    ASSERT_TRUE(Click(ScreenOf(*combo, 30, 10)));
    ASSERT_TRUE(PumpUntil([&] { return popup->IsOpen() && popup->PopupForm()->Active(); }, WindowSystemLimit));
    ASSERT_TRUE(Click(ScreenOf(*combo, 30, 10)));
    PumpUntil([&] { return !popup->IsOpen(); }, WindowSystemLimit);
    PumpFor(300ms);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(combo->ItemIndex(), 2);
}

}  // namespace
