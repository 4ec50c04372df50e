// Custom controls driven by real platform events: keys and the characters
// they type, pointer buttons and double clicks, the wheel, file drags, tool
// tips, the paint event's region and the picture the window keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/context.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/application.h"
#include "platform/ui/forms.h"
#include "platform/ui/synthetic_input.h"
#include "tests/ui/recording_control.h"

using namespace uifx;

namespace {

class ControlInputTest : public ::testing::Test {
protected:
    // gtest makes a fresh fixture for each test, so each starts with a new control and an empty
    // log.
    TOwned<TRecordingControl> Control{new TRecordingControl(nullptr)};
    void SetUp() override {
        Control->SetBounds(0, 0, 200, 100);
        // Wanting tabs lets Tab reach the control as a key and a character; accepting files
        // enables the drag tests.
        Control->SetWantTabs(true);
        Control->SetAcceptFiles(true);
    }
};

// Each case sends one key press with its modifiers and the text it typed, and expects KeyDown with
// the virtual code, then a Char unless that key's text is not typed.
TEST_F(ControlInputTest, KeysArriveAsVirtualCodesWithTheCharactersTheyType) {
    struct Case {
        const char* Name;
        std::uint16_t Key;
        TShiftState Shift;
        std::u16string Text;
        std::vector<std::string> Expected;
    };
    // Ctrl with a letter types the letter's control code even when no text came, V giving 22; the
    // Meta shortcut and Delete type nothing despite their text. The key-0 case sends text only, so
    // no KeyDown appears and both UTF-16 units of the emoji arrive in one Char. VK_F1 + 4 is
    // logged as 116.
    const Case cases[] = {
        {"letter", VK_A, {}, u"a", {"KeyDown 65 []", "Char 97"}},
        {"shifted letter", VK_A, {ssShift}, u"A", {"KeyDown 65 [Shift]", "Char 65"}},
        {"return types its character", VK_RETURN, {}, u"\r", {"KeyDown 13 []", "Char 13"}},
        {"Ctrl+C types control code 3", VK_C, {ssCtrl}, u"\x03", {"KeyDown 67 [Ctrl]", "Char 3"}},
        {"Ctrl+V without text still types 22", VK_V, {ssCtrl}, u"", {"KeyDown 86 [Ctrl]", "Char 22"}},
        {"Command shortcut types nothing", VK_C, {ssMeta}, u"c", {"KeyDown 67 [Meta]"}},
        {"numeric-pad plus", VK_ADD, {}, u"+", {"KeyDown 107 []", "Char 43"}},
        {"numeric-pad minus", VK_SUBTRACT, {}, u"-", {"KeyDown 109 []", "Char 45"}},
        {"delete types nothing", VK_DELETE, {}, u"\x7f", {"KeyDown 46 []"}},
        {"context-menu key", VK_APPS, {}, u"", {"KeyDown 93 []"}},
        {"function key", static_cast<std::uint16_t>(VK_F1 + 4), {}, u"", {"KeyDown 116 []"}},
        {"tab reaches a control that wants tabs", VK_TAB, {}, u"\t", {"KeyDown 9 []", "Char 9"}},
        {"shift+tab", VK_TAB, {ssShift}, u"", {"KeyDown 9 [Shift]"}},
        {"character beyond 16 bits: both units in one call", 0, {}, u"\U0001F600", {"Char 55357,56832"}},
        {"punctuation", VK_OEM_COMMA, {}, u",", {"KeyDown 188 []", "Char 44"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Cleared per case, so each expectation covers one key only.
        Control->Log.clear();
        SendKeyDown(*Control, c.Key, c.Shift, c.Text);
        EXPECT_EQ(Control->Log, c.Expected);
    }
}

TEST_F(ControlInputTest, ASwallowedKeyTypesNothingAndItsReleaseStillArrives) {
    // A key in Swallow is still logged on KeyDown but never followed by a Char, while its KeyUp is
    // still delivered.
    Control->Swallow = {VK_ESCAPE};
    SendKeyDown(*Control, VK_ESCAPE, {}, u"\x1b");
    SendKeyUp(*Control, VK_ESCAPE, {});
    EXPECT_EQ(Control->Log, (std::vector<std::string>{"KeyDown 27 []", "KeyUp 27 []"}));
}

TEST_F(ControlInputTest, ADoubleClickIsAPressReleaseThenAPressMarkedDouble) {
    SendMouseDown(*Control, mbLeft, {}, 10, 20);
    SendMouseUp(*Control, mbLeft, {}, 10, 20);
    SendMouseDown(*Control, mbLeft, {ssDouble}, 10, 20);
    SendMouseUp(*Control, mbLeft, {}, 11, 20);
    SendMouseDown(*Control, mbRight, {ssCtrl}, 5, 6);
    SendMouseMove(*Control, {}, 7, 8);
    // The logged shift state adds the pressed button on each press and has none on release; the
    // ssDouble passed with the second press shows as Left+Double, and Ctrl with the right button
    // as Ctrl+Right.
    EXPECT_EQ(Control->Log, (std::vector<std::string>{
                                "Down mbLeft [Left] (10,20)", "Up mbLeft [] (10,20)",
                                "Down mbLeft [Left+Double] (10,20)", "Up mbLeft [] (11,20)",
                                "Down mbRight [Ctrl+Right] (5,6)", "Move [] (7,8)"}));
}

TEST_F(ControlInputTest, AnUnhandledWheelTurnGoesOnToTheParent) {
    // SendMouseWheel returns whether the control handled the turn; false means it goes on to the
    // parent. The deltas reach the control unchanged, -120 and 240.
    EXPECT_FALSE(SendMouseWheel(*Control, {}, -120, 5, 5));
    Control->WheelHandled = true;
    EXPECT_TRUE(SendMouseWheel(*Control, {}, 240, 5, 5));
    EXPECT_EQ(Control->Log, (std::vector<std::string>{"Wheel -120", "Wheel 240"}));
}

TEST_F(ControlInputTest, FileDropsCarryOnlyLocalFilesInOrder) {
    // Only the file: URLs become paths, with %20 decoded to a space; the https URL is left out, so
    // DragOver reports 2 files.
    const std::vector<std::string> urls = {"file:///tmp/one.png", "https://example.invalid/page",
                                           "file:///tmp/two%20words.jpg"};
    SendDragEnter(*Control, urls, 3, 4);
    SendDragMove(*Control, urls, 30, 40);
    EXPECT_TRUE(SendDrop(*Control, urls, 31, 41));
    // DroppedFiles keeps one list per drop, in the order the URLs came.
    ASSERT_EQ(Control->DroppedFiles.size(), 1u);
    EXPECT_EQ(Control->DroppedFiles[0], (std::vector<std::u16string>{u"/tmp/one.png", u"/tmp/two words.jpg"}));
    EXPECT_EQ(Control->Log, (std::vector<std::string>{"DragEnter", "DragOver 2 (30,40)", "Drop (31,41)"}));

    Control->TakeDrop = false;
    // With TakeDrop false the control refuses, and SendDrop reports that.
    EXPECT_FALSE(SendDrop(*Control, urls, 1, 1));
}

TEST_F(ControlInputTest, AControlThatTakesNoFilesRefusesDrags) {
    Control->SetAcceptFiles(false);
    SendDragEnter(*Control, {"file:///tmp/a"}, 1, 1);
    EXPECT_FALSE(SendDrop(*Control, {"file:///tmp/a"}, 1, 1));
    // Nothing is logged, not even DragEnter, so the refusal comes before any of the control's
    // handlers.
    EXPECT_TRUE(Control->Log.empty());
}

TEST_F(ControlInputTest, TheToolTipShowsWhatTheControlSays) {
    Control->Show();
    Control->HintText = "Drop a picture here";
    // Returns the text the tool tip would show; an empty hint yields an empty string.
    EXPECT_EQ(SendToolTipRequest(*Control, 10, 10), "Drop a picture here");
    Control->HintText.clear();
    EXPECT_EQ(SendToolTipRequest(*Control, 10, 10), "");
}

TEST_F(ControlInputTest, ThePaintEventHandsOverItsRegionAndAContextOverTheWindow) {
    std::vector<TRect> painted;
    // The two rectangles form the paint region; the control records them as it receives them, in
    // the same order.
    RenderControl(*Control, {{0, 0, 10, 10}, {50, 50, 60, 70}});
    EXPECT_EQ(Control->PaintedRects, (std::vector<TRect>{{0, 0, 10, 10}, {50, 50, 60, 70}}));
}

TEST_F(ControlInputTest, TheWindowShowsWhatItsPaintEventsPaintedEachInsideItsRegion) {
    // Fills whatever it is asked to paint with the colour of the moment.
    class TFilling : public TCustomControl {
    public:
        using TCustomControl::TCustomControl;
        // Read on each paint, so changing it and invalidating part of the control shows which
        // pixels were repainted.
        double Red = 1;

    protected:
        // Fills the whole control every time; only the clip to the paint region can keep the rest
        // unchanged.
        void Paint(const TPaintInfo& Info) override {
            Info.Context->SetRGBFillColor(Red, 0, 1 - Red, 1);
            Info.Context->FillRect({0, 0, static_cast<double>(Width()), static_cast<double>(Height())});
        }
    };
    // Red = 1 fills (1, 0, 0) and Red = 0 fills (0, 0, 1); these are those fills read back as
    // 32-bit pixels with full alpha in the top byte.
    constexpr std::uint32_t RedPixel = 0xFFFF0000, BluePixel = 0xFF0000FF;
    TOwned<TForm> form(new TForm(nullptr));
    form->SetBounds(0, 0, 60, 50);
    auto* control = new TFilling(form.get());
    control->SetParent(form.get());
    control->SetBounds(5, 5, 40, 30);
    form->Show();
    // The picture kept is the control's own 40 by 30, not the form's, and after the first show it
    // is red from corner to corner.
    const TRenderedImage first = ShownPicture(*control);
    ASSERT_EQ(first.Width, 40);
    ASSERT_EQ(first.Height, 30);
    EXPECT_EQ(first.Pixel(0, 0), RedPixel);
    EXPECT_EQ(first.Pixel(39, 29), RedPixel);

    control->Red = 0;
    // The right and bottom edges are exclusive: columns 10 to 19 and rows 10 to 14 turn blue,
    // while column 9, column 20 and row 15 must stay red.
    control->InvalidateRect({10, 10, 20, 15});
    const TRenderedImage second = ShownPicture(*control);
    ASSERT_EQ(second.Width, 40);
    ASSERT_EQ(second.Height, 30);
    EXPECT_EQ(second.Pixel(10, 10), BluePixel);
    EXPECT_EQ(second.Pixel(19, 14), BluePixel);
    EXPECT_EQ(second.Pixel(9, 10), RedPixel);
    EXPECT_EQ(second.Pixel(20, 14), RedPixel);
    EXPECT_EQ(second.Pixel(19, 15), RedPixel);
}

TEST_F(ControlInputTest, AnExceptionInAHandlerGoesToTheApplicationAndNotThroughTheEventLoop) {
    class TThrowing : public TCustomControl {
    public:
        using TCustomControl::TCustomControl;

    protected:
        void MouseDown(TMouseButton, TShiftState, int, int) override { throw Exception("handler failed"); }
    };
    TOwned<TThrowing> control(new TThrowing(nullptr));
    control->SetBounds(0, 0, 10, 10);
    // The throw must not escape SendMouseDown; the application records the exception's message
    // instead.
    SendMouseDown(*control, mbLeft, {}, 1, 1);
    EXPECT_EQ(Application()->LastExceptionMessage(), "handler failed");
}

}  // namespace
