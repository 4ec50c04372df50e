// The colour button: its colour text and swatch, the platform colour dialog
// and the brush colour dialog it opens when clicked, cancelling either, and
// a button freed before, during or after its own click.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "controls/sx_controls_colorbutton.h"
#include "controls/sx_popup.h"
#include "platform/ui/color_dialog.h"
#include "platform/ui/deferred.h"
#include "scene/sx_objects_shape.h"
#include "tests/controls/controls_fixture.h"
#include "tests/ui/pump.h"

namespace {

// Fixture with one colour button whose two colour dialogs are replaced by hooks. Each hook appends
// a line to Log, so every test can check the order of the click and the dialogs, and which colour
// each dialog was handed.
class ColorButtonTest : public ctrlfx::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        Button = Add<TsxColorButton>("colorButton", 20, 20, 60, 22);
        Button->OnChange = Changes.Handler();
        Button->OnClick = Clicks.Handler();
        // Replaces the platform dialog. It records the colour it was offered and runs DuringDialog
        // while the dialog counts as open. It then returns PlatformAnswer, which stays Cancelled
        // unless a test sets it.
        SetColorDialogChooser([this](const TColorDialog& D) {
            Log.push_back("platform dialog");
            Proposed.push_back(D.Color());
            if (DuringDialog) DuringDialog();
            return PlatformAnswer;
        });
        // Each click, whether made with the pointer or with Click(), logs "click" before any
        // dialog entry, and every Log expectation below relies on that order.
        Clicks.OnEach = [this] { Log.push_back("click"); };
    }
    void TearDown() override {
        // Both hooks are cleared before the base tear-down, so no later code can call a lambda
        // that captures this fixture.
        SetColorDialogChooser({});
        sxSetBrushColorDialog({});
        ControlsTest::TearDown();
    }
    // Installs a brush colour dialog answering Answer (nothing when cancelled).
    void InstallBrushDialog(bool Confirm, TsxColor Answer) {
        // Logs the colour the brush dialog was opened with, as text, so tests can see its alpha
        // arrive. A cancelled answer leaves Color untouched and returns false.
        sxSetBrushColorDialog([this, Confirm, Answer](TsxColor& Color) {
            Log.push_back("brush dialog " + sxColorToStr(Color));
            if (DuringDialog) DuringDialog();
            if (Confirm) Color = Answer;
            return Confirm;
        });
    }

    TsxColorButton* Button = nullptr;
    ctrlfx::TClickRecorder Changes, Clicks;
    std::vector<std::string> Log;
    std::vector<TColor> Proposed;
    TColorDialogAnswer PlatformAnswer = TColorDialogAnswer::Cancelled();
    // Runs inside either dialog hook and is empty unless a test sets it. Tests use it to free the
    // button while a dialog is open.
    std::function<void()> DuringDialog;
};

using ButtonLog = std::vector<std::string>;

TEST_F(ColorButtonTest, ShowsItsColourInTheSwatchOfItsStyle) {
    EXPECT_EQ(Button->Color(), "#FF000000");
    EXPECT_TRUE(Button->UseStandardDialog());
    EXPECT_FALSE(Button->AutoTranslate());
    ASSERT_NE(Button->Swatch(), nullptr) << "the default style has a part \"fill\"";
    EXPECT_EQ(Button->Swatch()->Fill()->GetSolidColor(), 0xFF000000u);
    // The alpha of 0x80 reaches the swatch fill unchanged.
    Button->SetColor("#8000FF00");
    EXPECT_EQ(Button->Swatch()->Fill()->GetSolidColor(), 0x8000FF00u);
    EXPECT_EQ(Changes.Count(), 1);
    Button->SetColor("#8000FF00");
    EXPECT_EQ(Changes.Count(), 2) << "every set fires";
    // A new style shows the colour too.
    Button->SetResource("colorbuttonstyle");
    ASSERT_NE(Button->Swatch(), nullptr);
    EXPECT_EQ(Button->Swatch()->Fill()->GetSolidColor(), 0x8000FF00u);
}

TEST_F(ColorButtonTest, ColourTextItCannotReadIsTransparentBlack) {
    struct Case {
        const char* Text;
        const char* Color;
    };
    // Unreadable text and empty text both become #00000000. A colour name, a $-prefixed hex and
    // lower-case # hex are read, and each comes back as upper-case # with eight digits; every one
    // of these sets fires.
    for (const Case& c : {Case{"zz", "#00000000"}, Case{"", "#00000000"}, Case{"Red", "#FFFF0000"},
                          Case{"$FF00FF00", "#FF00FF00"}, Case{"#80ff0000", "#80FF0000"}}) {
        const int before = Changes.Count();
        Button->SetColor(c.Text);
        EXPECT_EQ(Button->Color(), c.Color) << c.Text;
        EXPECT_EQ(Changes.Count(), before + 1) << c.Text;
    }
}

TEST_F(ColorButtonTest, AStyleWithoutASwatchStillKeepsTheColourAndFires) {
    // This style has no part named "fill", so there is no swatch. The colour is still stored and
    // OnChange still fires.
    Button->SetResource("buttonstyle");
    EXPECT_EQ(Button->Swatch(), nullptr);
    Button->SetColor("#FF123456");
    EXPECT_EQ(Button->Color(), "#FF123456");
    EXPECT_EQ(Changes.Count(), 1);
}

TEST_F(ColorButtonTest, ThePlatformDialogGetsTheColourWithoutAlphaAndGivesItBackOpaque) {
    Button->SetColor("#80FF0000");
    Log.clear();
    // Proposed shows that #80FF0000 went in as 0x000000FF, with alpha dropped and red in the low
    // byte. So the answer 0x000000FF is red, and it comes back with alpha FF.
    PlatformAnswer = TColorDialogAnswer::Chosen(0x000000FF);
    // Clicked as a user clicks it.
    Press(*Button);
    Release(*Button);
    EXPECT_EQ(Log, (ButtonLog{"click", "platform dialog"})) << "the inherited click first";
    EXPECT_EQ(Proposed, std::vector<TColor>{0x000000FF});
    EXPECT_EQ(Button->Color(), "#FFFF0000");
    // One change comes from SetColor and one from the dialog's answer.
    EXPECT_EQ(Changes.Count(), 2);

    // The low byte 0x12 is red, 0x34 green and 0x56 blue, giving #FF123456.
    PlatformAnswer = TColorDialogAnswer::Chosen(0x00563412);
    Button->Click();
    EXPECT_EQ(Button->Color(), "#FF123456");
}

TEST_F(ColorButtonTest, TheBrushDialogKeepsAlphaAndThePlatformDialogStandsInForAMissingOne) {
    Button->SetUseStandardDialog(false);
    Button->SetColor("#80FF0000");
    Log.clear();
    // With UseStandardDialog off, the click goes to the brush dialog, which receives and returns
    // full ARGB with alpha 0x80 intact.
    InstallBrushDialog(true, 0x8000FF00);
    Button->Click();
    EXPECT_EQ(Log, (ButtonLog{"click", "brush dialog #80FF0000"}));
    EXPECT_EQ(Button->Color(), "#8000FF00");

    sxSetBrushColorDialog({});
    // With no brush dialog installed, the platform dialog is used even though UseStandardDialog is
    // false. Its third byte 0xFF is blue, giving #FF0000FF.
    PlatformAnswer = TColorDialogAnswer::Chosen(0x00FF0000);
    Button->Click();
    EXPECT_EQ(Button->Color(), "#FF0000FF");
    EXPECT_EQ(Log.back(), "platform dialog");
}

TEST_F(ColorButtonTest, CancellingEitherDialogChangesNothing) {
    Button->SetColor("#80FF0000");
    const int changes = Changes.Count();
    // This first click reaches the platform dialog, which answers Cancelled by default.
    Button->Click();
    Button->SetUseStandardDialog(false);
    InstallBrushDialog(false, 0xFF00FF00);
    Button->Click();
    EXPECT_EQ(Log, (ButtonLog{"click", "platform dialog", "click", "brush dialog #80FF0000"}));
    EXPECT_EQ(Button->Color(), "#80FF0000");
    EXPECT_EQ(Changes.Count(), changes);
}

TEST_F(ColorButtonTest, AButtonFreedDuringItsOwnClickOpensNoDialogAndTakesNoAnswer) {
    PlatformAnswer = TColorDialogAnswer::Chosen(0x00FF0000);
    struct Case {
        const char* What;
        bool FreeOnClick;
        bool StandardDialog;
        ButtonLog Log;
    };
    // Each case frees the button at a different moment: from OnClick, before any dialog can open,
    // or from DuringDialog, while the dialog is open. In the second case, the answer must then not
    // be applied.
    const Case cases[] = {
        {"by OnClick", true, true, {"click"}},
        {"while the platform dialog is open", false, true, {"click", "platform dialog"}},
        {"while the brush dialog is open", false, false, {"click", "brush dialog #FF000000"}},
    };
    // Both dialogs confirm a colour here, so Changes would grow if an answer reached the freed
    // button.
    InstallBrushDialog(true, 0xFF00FF00);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Log.clear();
        auto* button = Add<TsxColorButton>("freed", 100, 20, 60, 22);
        // The weak reference turns false once the button is freed, so the test sees the free
        // without touching the freed object.
        TWeakRef<TsxColorButton> alive(button);
        button->SetUseStandardDialog(c.StandardDialog);
        button->OnChange = Changes.Handler();
        button->OnClick = Clicks.Handler();
        const int changes = Changes.Count();
        Clicks.OnEach = [&] {
            Log.push_back("click");
            if (c.FreeOnClick) button->Free();
        };
        DuringDialog = [&] {
            if (!c.FreeOnClick) button->Free();
        };
        button->Click();
        EXPECT_FALSE(alive);
        EXPECT_EQ(Log, c.Log);
        EXPECT_EQ(Changes.Count(), changes);
    }
    // Cleared because both lambdas captured the loop's c and button by reference.
    Clicks.OnEach = nullptr;
    DuringDialog = nullptr;
}

TEST_F(ColorButtonTest, AButtonGoneWithThePopupItsModalResultClosedOpensNoDialog) {
    Form->Show();
    auto* message = new TsxMessagePopup(Form.get());
    Root->AddObject(message);
    message->SetBounds(0, 0, 200, 80);
    auto* button = new TsxColorButton(Form.get());
    message->AddObject(button);
    button->SetBounds(10, 10, 60, 22);
    // The modal result makes this click close the message pop-up, which frees the button along
    // with it.
    button->SetModalResult(mrOk);
    button->OnChange = Changes.Handler();
    message->SetIsOpen(true);
    ASSERT_NE(message->PopupForm(), nullptr);
    TWeakRef<TsxColorButton> alive(button);
    // The pop-up's closing slide runs the event loop, and the program frees it meanwhile.
    QueueCall([&] { message->Free(); });
    button->Click();
    // Runs any queued call still pending after Click returns, so the free has happened before
    // alive is checked.
    PumpFor(std::chrono::milliseconds(0));
    EXPECT_FALSE(alive);
    EXPECT_TRUE(Log.empty()) << "no dialog";
    EXPECT_EQ(Changes.Count(), 0);
}

}  // namespace
