// Pop-up windows under a real X server with a window manager: the window shows
// where it was placed and takes the activation, a click into the window the
// pop-up came from closes it, Escape typed on the keyboard ends a modal one,
// and a combo box drops down and picks with the real pointer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "controls/sx_combobox.h"
#include "controls/sx_popup.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/deferred.h"
#include "platform/ui/forms.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_default_style.h"
#include "tests/support/e2e_display.h"
#include "tests/ui/pump.h"

namespace {

using namespace std::chrono_literals;
constexpr std::chrono::milliseconds WindowSystemLimit = 5s;

// Runs xdotool with the given arguments (numbers and key names of the test's own).
bool XDoTool(const std::string& Arguments) { return std::system(("xdotool " + Arguments).c_str()) == 0; }

class PopupOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        if (E2EDisplay().empty()) GTEST_SKIP() << "no X server for end-to-end tests";
        sxLoadDefaultStyle();
        Form.reset(new TForm(nullptr));
        Form->SetBounds(200, 150, 400, 300);
        Scene = new TsxScene(Form.get());
        Scene->SetParent(Form.get());
        Scene->SetAlign(alClient);
        Root = new TsxVisualObject(Form.get());
        Scene->AddObject(Root);
        Target = new TsxVisualObject(Form.get());
        Root->AddObject(Target);
        Target->SetBounds(40, 30, 120, 20);
        Form->Show();
        Scene->SetFocus();
        // The window manager has mapped the main window and made it active.
        ASSERT_TRUE(PumpUntil([&] { return Scene->Focused(); }, WindowSystemLimit));
    }
    void TearDown() override {
        Form.reset();
        PumpFor(0ms);
    }

    TPoint ScreenOf(TsxVisualObject& Obj, float X, float Y) {
        const TsxPoint p = Obj.LocalToAbsolute({X, Y});
        return Scene->ClientToScreen({Trunc32(p.X), Trunc32(p.Y)});
    }
    bool Click(const TPoint& Screen) {
        return XDoTool("mousemove " + std::to_string(Screen.X) + " " + std::to_string(Screen.Y) + " click 1");
    }

    TOwned<TForm> Form;
    TsxScene* Scene = nullptr;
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
