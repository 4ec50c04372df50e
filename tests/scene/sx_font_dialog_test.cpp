// A scene font edited in the platform font dialog: what the dialog is offered
// and what the font takes back.
#include "scene/sx_font_dialog.h"

#include <gtest/gtest.h>

#include "platform/ui/font_dialog.h"
#include "scene/sx_classes_font.h"
#include "tests/scene/event_counter.h"

namespace {

// The fixture swaps in a chooser that records what the dialog was given and returns Answer, so
// each test sets Answer before calling sxEditFontInDialog to pick the outcome.
class FontInDialog : public ::testing::Test {
protected:
    void SetUp() override {
        SetFontDialogChooser([this](const TFontDialog& D) {
            ++Shown;
            // Offered is "name/height/bold"; with size 15.6 the test expects a height of -16, so
            // the dialog gets the size rounded and negated.
            Offered = D.Font()->Name() + "/" + std::to_string(D.Font()->Height()) + "/" +
                      std::to_string(D.Font()->Style().Contains(fsBold));
            return Answer;
        });
        Font.SetFamily("Serif");
        Font.SetSize(15.6f);
        Font.SetStyle(sxFontBold);
        Font.OnChanged = Method<&TEventCounter::Notify>(&Changes);
    }
    // An empty chooser is put back so the lambda, which captures this fixture, is not called after
    // the fixture is gone.
    void TearDown() override { SetFontDialogChooser({}); }

    TsxFont Font;
    TEventCounter Changes;
    TFontDialogAnswer Answer;
    int Shown = 0;
    std::string Offered;
};

TEST_F(FontInDialog, OffersACopyAndTakesTheChosenFontOnOk) {
    // Height -20 comes back as size 20, italic replaces bold, and OnChanged fires exactly once.
    Answer = TFontDialogAnswer::Chosen("Sans", -20, {fsItalic});
    EXPECT_TRUE(sxEditFontInDialog(&Font));
    EXPECT_EQ(Offered, "Serif/-16/1");
    EXPECT_EQ(Font.Family(), "Sans");
    EXPECT_EQ(Font.Size(), 20);
    EXPECT_EQ(Font.Style(), sxFontItalic);
    EXPECT_EQ(Changes.Count, 1);
}

TEST_F(FontInDialog, CancelLeavesTheFontAndNullptrShowsNothing) {
    Answer = TFontDialogAnswer::Cancelled();
    EXPECT_FALSE(sxEditFontInDialog(&Font));
    EXPECT_EQ(Font.Family(), "Serif");
    EXPECT_EQ(Font.Size(), 15.6f);
    EXPECT_EQ(Font.Style(), sxFontBold);
    EXPECT_EQ(Changes.Count, 0);
    // A null font returns false without showing the dialog, so Shown stays at the one call from
    // the cancelled edit.
    EXPECT_FALSE(sxEditFontInDialog(nullptr));
    EXPECT_EQ(Shown, 1);
}

}  // namespace
