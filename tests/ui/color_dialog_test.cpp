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
#include "tests/scene/stream_text.h"

namespace {

class ScriptedColorDialog : public ::testing::Test {
protected:
    void TearDown() override { SetColorDialogChooser({}); }
};

TEST_F(ScriptedColorDialog, AChosenColourBecomesTheColourAndACancelChangesNothing) {
    TOwned<TColorDialog> dialog(new TColorDialog(nullptr));
    EXPECT_EQ(dialog->Color(), 0);
    dialog->SetColor(0x000000FF);
    std::vector<TColor> proposed;
    TColorDialogAnswer next = TColorDialogAnswer::Cancelled();
    SetColorDialogChooser([&](const TColorDialog& D) {
        proposed.push_back(D.Color());
        return next;
    });

    EXPECT_FALSE(dialog->Execute());
    EXPECT_EQ(dialog->Color(), 0x000000FF);

    next = TColorDialogAnswer::Chosen(0x00336699);
    EXPECT_TRUE(dialog->Execute());
    EXPECT_EQ(dialog->Color(), 0x00336699);

    // The platform's colours carry no alpha.
    next = TColorDialogAnswer::Chosen(static_cast<TColor>(0x80102030));
    EXPECT_TRUE(dialog->Execute());
    EXPECT_EQ(dialog->Color(), 0x00102030);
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
    EXPECT_EQ(dialog->Color(), 0x0000FF00);
}

// The real dialog, answered from inside its own modal loop.
TEST(NativeColorDialog, StartsAtTheColourAndHandsBackTheChosenOneOrNothing) {
    TOwned<TColorDialog> dialog(new TColorDialog(nullptr));
    dialog->SetColor(0x000000FF);

    QColor shown;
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
    EXPECT_EQ(shown, QColor(255, 0, 0));
    EXPECT_EQ(dialog->Color(), 0x000000FF);

    answer(true);
    ASSERT_TRUE(dialog->Execute());
    EXPECT_EQ(dialog->Color(), 0x00332211);
}

}  // namespace
