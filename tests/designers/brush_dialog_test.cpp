// The brush dialog and the shared modeless designer: Execute's window and
// answers, the gradient dialog, the colour buttons' hook, streaming, and
// which window is freed and forgotten when.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/sx_colors_gradient.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_colorbutton.h"
#include "controls/sx_listbox.h"
#include "controls/sx_tabcontrol.h"
#include "controls/sx_textbox.h"
#include "platform/ui/application.h"
#include "platform/ui/deferred.h"
#include "scene/sx_classes_gradient.h"
#include "brush_design_fixture.h"
#include "tests/controls/stored_form.h"

using namespace brushfx;

namespace {

// The designer windows the application owns, the shared one included.
std::vector<TsxBrushDesign*> OpenDesigns() {
    std::vector<TsxBrushDesign*> found;
    for (int i = 0; i < Application()->ComponentCount(); ++i)
        if (auto* design = dynamic_cast<TsxBrushDesign*>(Application()->Components(i))) found.push_back(design);
    return found;
}

// The modal designer: the open window that is not the shared one.
TsxBrushDesign* ModalDesign() {
    for (TsxBrushDesign* design : OpenDesigns())
        if (design != BrushDesign) return design;
    return nullptr;
}

// Runs Answer inside the next modal loop, on its designer window.
void WhenShown(std::function<void(TsxBrushDesign&)> Answer) {
    // WhenShown must be called before the call that blocks in the modal loop, because the queued
    // call is what runs Answer; every Answer here ends by closing the window, which is what lets
    // Execute or Click return.
    QueueCall([Answer] {
        TsxBrushDesign* design = ModalDesign();
        // ASSERT_* returns only from this lambda, so a failure here skips Answer instead of ending
        // the test body.
        ASSERT_NE(design, nullptr);
        ASSERT_TRUE(design->IsModal());
        Answer(*design);
    });
}

// Change is called after SetText so the box's change handling runs as it does after typing; the
// colour checks rely on it to read the hex text into the brush.
void Type(TsxTextBox& Box, const std::u16string& Text) {
    Box.SetText(Text);
    Box.Change();
}

// Counts visible tabs among the five style pages; a dialog limited to one style should give 1.
int VisibleTabs(const TsxBrushDesign& Design) {
    int count = 0;
    for (TsxTabItem* tab : {Design.tabNone, Design.tabSolid, Design.tabGradient, Design.tabBitmap, Design.tabRes})
        count += tab->Visible() ? 1 : 0;
    return count;
}

class BrushDialogTest : public BrushDesignTest {
protected:
    // Frees the shared designer if one is still open, then processes messages so pending frees
    // complete before the base teardown; this keeps designer windows from carrying over into the
    // next test.
    void TearDown() override {
        if (BrushDesign) BrushDesign->Free();
        Application()->ProcessMessages();
        BrushDesignTest::TearDown();
    }
};

TEST_F(BrushDialogTest, ExecuteWithOnlySolidShowsOneTabAndAnswersWhetherOkClosedIt) {
    // Confirmed is what Execute returns. Color is the brush colour afterwards, which is the typed
    // #FF102030 in every case, because the edit reaches the dialog's own brush whether or not OK
    // closes the window.
    struct Case {
        const char* What;
        std::function<void(TsxBrushDesign&)> Close;
        bool Confirmed;
        TsxColor Color;
    };
    const Case cases[] = {
        {"OK", [](TsxBrushDesign& d) { d.btnOK->Click(); }, true, 0xFF102030},
        {"Cancel", [](TsxBrushDesign& d) { d.btnCancel->Click(); }, false, 0xFF102030},
        {"closing the window", [](TsxBrushDesign& d) { d.Close(); }, false, 0xFF102030},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TsxBrushDialog dialog(nullptr);
        dialog.SetShowStyles({sxBrushSolid});
        // The grey start differs from the typed colour, so the final check only passes if the edit
        // took effect.
        dialog.Brush()->SetSolidColor(0xFF808080);
        // These start at the opposite of what is expected, so the checks pass only if Answer
        // actually ran and recorded them.
        int tabs = -1;
        bool listShown = true, okShown = false;
        WhenShown([&](TsxBrushDesign& d) {
            tabs = VisibleTabs(d);
            listShown = d.brushList->Visible();
            okShown = d.btnOK->Visible() && d.btnCancel->Visible();
            Type(*d.textSolidHex, u"#FF102030");
            c.Close(d);
        });
        // Execute blocks until Answer closes the window and returns true only for OK.
        EXPECT_EQ(dialog.Execute(), c.Confirmed);
        EXPECT_EQ(tabs, 1);
        EXPECT_FALSE(listShown);
        EXPECT_TRUE(okShown);
        EXPECT_EQ(dialog.Brush()->GetSolidColor(), c.Color) << "the dialog's own brush; the caller copies it";
        // The window is freed by a later message, hence ProcessMessages before looking for
        // leftovers.
        Application()->ProcessMessages();
        EXPECT_TRUE(OpenDesigns().empty()) << "the window is freed";
    }
}

TEST_F(BrushDialogTest, AModalDialogClosingLeavesTheSharedDesignerOpen) {
    // Given a brush, the shared modeless window opens on that brush. Called again with an object
    // and no brush, it reuses that window and lists the object's brushes, two for this shape, with
    // none chosen.
    ShowBrushDialog(Shape->Fill(), Shape);
    TsxBrushDesign* shared = BrushDesign;
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->Visible());
    EXPECT_EQ(shared->Brush(), Shape->Fill());
    ShowBrushDialog(Shape, nullptr);
    EXPECT_EQ(BrushDesign, shared) << "one shared window, reused";
    EXPECT_EQ(shared->brushList->GetCount(), 2);
    EXPECT_EQ(shared->Brush(), nullptr) << "none until one is chosen in the list";

    // A modal dialog opened meanwhile gets a window of its own. Closing it frees only that window
    // and leaves both the shared designer and BrushDesign as they were.
    TsxBrushDialog dialog(nullptr);
    WhenShown([](TsxBrushDesign& d) { d.Close(); });
    EXPECT_FALSE(dialog.Execute());
    Application()->ProcessMessages();
    EXPECT_EQ(BrushDesign, shared);
    EXPECT_EQ(OpenDesigns(), std::vector<TsxBrushDesign*>{shared});

    // Closing the shared window frees it, and BrushDesign is reset to null once messages are
    // processed.
    shared->Close();
    Application()->ProcessMessages();
    EXPECT_EQ(BrushDesign, nullptr);
    EXPECT_TRUE(OpenDesigns().empty());
}

TEST_F(BrushDialogTest, TheGradientDialogCopiesTheGradientBackOnlyOnOk) {
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        TsxGradient gradient;
        // The first point's starting colour is what Cancel must leave in place.
        const TsxColor before = gradient.Points()->GetPoint(0)->IntColor();
        WhenShown([confirm](TsxBrushDesign& d) {
            EXPECT_EQ(VisibleTabs(d), 1);
            EXPECT_TRUE(d.tabGradient->Visible());
            // Point 0 is made current so the typed hex applies to that point.
            d.gradEditor->SetCurrentPoint(0);
            Type(*d.textGradHex, u"#80FF0000");
            (confirm ? d.btnOK : d.btnCancel)->Click();
        });
        EXPECT_EQ(ShowGradientDialog(&gradient), confirm);
        // On OK the semi-transparent red is copied back with its alpha. On Cancel the caller's
        // gradient keeps its original colour.
        EXPECT_EQ(gradient.Points()->GetPoint(0)->IntColor(), confirm ? 0x80FF0000u : before);
    }
}

TEST_F(BrushDialogTest, AColourButtonWithoutTheStandardDialogUsesTheBrushDialogKeepingAlpha) {
    auto* button = new TsxColorButton(Form.get());
    Root->AddObject(button);
    // With the standard dialog off, Click opens the brush dialog showing only the solid tab.
    button->SetUseStandardDialog(false);
    button->SetColor("#80FF0000");
    WhenShown([](TsxBrushDesign& d) {
        EXPECT_TRUE(d.tabSolid->Visible());
        EXPECT_EQ(VisibleTabs(d), 1);
        // OK with no edit must return #80FF0000 unchanged, so the 0x80 alpha survives the round
        // trip through the brush.
        d.btnOK->Click();
    });
    button->Click();
    EXPECT_EQ(button->Color(), "#80FF0000");
    WhenShown([](TsxBrushDesign& d) {
        Type(*d.textSolidHex, u"#4000FF00");
        d.btnOK->Click();
    });
    button->Click();
    EXPECT_EQ(button->Color(), "#4000FF00");
}

TEST_F(BrushDialogTest, ColourTextThatIsNoColourLeavesTheDialogsColour) {
    TsxBrushDialog dialog(nullptr);
    dialog.SetShowStyles({sxBrushSolid});
    dialog.Brush()->SetSolidColor(0x80336699);
    std::u16string shown;
    WhenShown([&](TsxBrushDesign& d) {
        // Text that does not parse as a colour is replaced by the current colour's hex, so shown
        // reads back #80336699 and the brush keeps that colour.
        Type(*d.textSolidHex, u"#zz12");
        shown = d.textSolidHex->Text();
        d.btnOK->Click();
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(shown, u"#80336699");
    EXPECT_EQ(dialog.Brush()->GetSolidColor(), 0x80336699u);
}

TEST_F(BrushDialogTest, TheDialogIsStreamedFromTextAndBack) {
    // The form reader creates objects by class name, so the class must be registered.
    EXPECT_NE(GetClass("TsxBrushDialog"), nullptr);
    // BrushDialog1 sets all three properties. BrushDialog2 lists every style, leaves ShowBrushList
    // unset and sets ShowMakeResource to False.
    TOwned<TForm> form = formfx::ReadFormText(R"(object Form1: TForm
  object BrushDialog1: TsxBrushDialog
    ShowStyles = [sxBrushSolid, sxBrushGradient]
    ShowBrushList = False
    ShowMakeResource = True
  end
  object BrushDialog2: TsxBrushDialog
    ShowStyles = [sxBrushNone, sxBrushSolid, sxBrushGradient, sxBrushBitmap, sxBrushResource]
    ShowMakeResource = False
  end
end
)");
    auto* dialog = formfx::Find<TsxBrushDialog>(*form, "BrushDialog1");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ShowStyles(), (TsxBrushStyles{sxBrushSolid, sxBrushGradient}));
    EXPECT_FALSE(dialog->ShowBrushList());
    EXPECT_TRUE(dialog->ShowMakeResource());
    // Writing the form back must reproduce each property as it was read.
    const std::string written = formfx::WrittenText(*form);
    EXPECT_NE(written.find("ShowStyles = [sxBrushSolid, sxBrushGradient]"), std::string::npos) << written;
    EXPECT_NE(written.find("ShowBrushList = False"), std::string::npos) << written;
    EXPECT_NE(written.find("ShowMakeResource = True"), std::string::npos) << written;
    // Searching only from BrushDialog2 onward: ShowBrushList, left at true, is omitted, while
    // ShowMakeResource is written even as False.
    const std::string second = written.substr(written.find("BrushDialog2"));
    EXPECT_EQ(second.find("ShowBrushList"), std::string::npos) << "stored only when false";
    EXPECT_NE(second.find("ShowMakeResource = False"), std::string::npos) << "always stored";
}

}  // namespace
