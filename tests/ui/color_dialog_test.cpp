// The colour dialog: the answer a test scripts, the dialog read from a stored
// form, and the real dialog set up from the component and handing back what
// the user chose or nothing when cancelled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QTimer>

#include <vector>

#include "platform/ui/color_dialog.h"
#include "platform/ui/forms.h"
#include "platform/ui/widget_handle.h"
#include "tests/ui/pump.h"
#include "tests/scene/stream_text.h"

namespace {

class ScriptedColorDialog : public ::testing::Test {
protected:
    // The chooser lambda below captures locals by reference, so it is cleared after each test,
    // before those locals are gone.
    void TearDown() override { SetColorDialogChooser({}); }
};

TEST_F(ScriptedColorDialog, AChosenColourBecomesTheColourAndACancelChangesNothing) {
    TOwned<TColorDialog> dialog(new TColorDialog(nullptr));
    EXPECT_EQ(dialog->Color(), 0);
    dialog->SetColor(0x000000FF);
    std::vector<TColor> proposed;
    TColorDialogAnswer next = TColorDialogAnswer::Cancelled();
    // Records the colour the dialog holds as each Execute begins, and answers with whatever next
    // holds at that moment.
    SetColorDialogChooser([&](const TColorDialog& D) {
        proposed.push_back(D.Color());
        return next;
    });

    // A cancelled dialog returns false and keeps the colour set before it.
    EXPECT_FALSE(dialog->Execute());
    EXPECT_EQ(dialog->Color(), 0x000000FF);

    next = TColorDialogAnswer::Chosen(0x00336699);
    EXPECT_TRUE(dialog->Execute());
    EXPECT_EQ(dialog->Color(), 0x00336699);

    // The platform's colours carry no alpha.
    next = TColorDialogAnswer::Chosen(static_cast<TColor>(0x80102030));
    // The 0x80 in the top byte is dropped, so 0x80102030 is stored as 0x00102030.
    EXPECT_TRUE(dialog->Execute());
    EXPECT_EQ(dialog->Color(), 0x00102030);
    // Each run proposes the colour left by the one before: 0x000000FF twice because the cancel
    // changed nothing, then the colour chosen second.
    EXPECT_EQ(proposed, (std::vector<TColor>{0x000000FF, 0x000000FF, 0x00336699}));
}

TEST(ColorDialog, IsReadFromAStoredForm) {
    const char* text = R"(object Dialogs: TForm
  Caption = 'Dialogs'
  object ColorDialog: TColorDialog
    Color = 65280
  end
end
)";
    TOwned<TForm> form(new TForm(nullptr));
    LoadFromText(*form, text);
    auto* dialog = dynamic_cast<TColorDialog*>(form->FindComponent("ColorDialog"));
    ASSERT_NE(dialog, nullptr);
    // The stored value 65280 is 0xFF00, read straight into Color.
    EXPECT_EQ(dialog->Color(), 0x0000FF00);
}

// The real dialog, answered from inside its own modal loop.
TEST(NativeColorDialog, StartsAtTheColourAndHandsBackTheChosenOneOrNothing) {
    TOwned<TColorDialog> dialog(new TColorDialog(nullptr));
    dialog->SetColor(0x000000FF);

    QColor shown;
    // The zero-delay timer fires only once Execute's modal loop is running, so the callback finds
    // the open dialog as the active modal widget. It always changes the colour before answering,
    // so the cancel case shows that an edited but rejected colour is not taken.
    auto answer = [&](bool Accept) {
        QTimer::singleShot(0, [&, Accept] {
            auto* open = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(open, nullptr);
            shown = open->currentColor();
            open->setCurrentColor(QColor(0x11, 0x22, 0x33));
            if (Accept)
                open->accept();
            else
                open->reject();
        });
    };

    answer(false);
    EXPECT_FALSE(dialog->Execute());
    // 0x000000FF opens as pure red, so the low byte of a TColor holds red; likewise the chosen
    // 0x11, 0x22, 0x33 comes back as 0x00332211.
    EXPECT_EQ(shown, QColor(255, 0, 0));
    EXPECT_EQ(dialog->Color(), 0x000000FF);

    answer(true);
    ASSERT_TRUE(dialog->Execute());
    EXPECT_EQ(dialog->Color(), 0x00332211);
}

TEST(NativeColorDialog, OpensCentredOverTheWindowThatAskedForIt) {
    struct Case {
        const char* Where;
        TRect Bounds;
    };
    // The dialog is larger than these windows: near the screen's corner it
    // reaches past the screen's edge.
    const Case cases[] = {
        {"in the middle of the screen", {300, 250, 640, 590}},
        {"near the screen's top-left corner", {20, 20, 360, 360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Where);
        TOwned<TForm> form(new TForm(nullptr));
        // SetBounds takes a width and height, so the first case gives a form 340 by 340 at 300,
        // 250.
        form->SetBounds(c.Bounds.Left, c.Bounds.Top, c.Bounds.Right - c.Bounds.Left, c.Bounds.Bottom - c.Bounds.Top);
        form->Show();
        form->Handle()->activateWindow();
        // The dialog gets no owner, so the window it centres over is the one active when it opens;
        // waiting makes sure the form is that window.
        ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == form->Handle(); }));

        QPoint centre;
        QTimer::singleShot(0, [&] {
            auto* open = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(open, nullptr);
            centre = open->pos() + QPoint(open->width() / 2, open->height() / 2);
            open->reject();
        });
        TOwned<TColorDialog> dialog(new TColorDialog(nullptr));
        EXPECT_FALSE(dialog->Execute());
        // First case: the centre expected is ((300+640)/2, (250+590)/2) = (470, 420). In the
        // corner case (190, 190) is still expected, so the dialog is not pushed back onto the
        // screen.
        EXPECT_NEAR(centre.x(), (c.Bounds.Left + c.Bounds.Right) / 2, 1);
        EXPECT_NEAR(centre.y(), (c.Bounds.Top + c.Bounds.Bottom) / 2, 1);
    }
}

}  // namespace
