// The font dialog: the answer a test scripts, the dialog read from a stored
// form, and the real dialog set up from the font record and handing back the
// chosen face, pixel height and styles, or nothing when cancelled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/font_dialog.h"
#include "platform/ui/forms.h"
#include "platform/ui/qt_font.h"
#include "tests/scene/stream_text.h"

namespace {

// Clearing the chooser keeps a scripted answer from reaching later tests.
class ScriptedFontDialog : public ::testing::Test {
protected:
    void TearDown() override { SetFontDialogChooser({}); }
};

// Height -12 is kept as given. Both calls are offered "Serif/-12", because the cancel in between
// changed nothing.
TEST_F(ScriptedFontDialog, AChosenFontBecomesTheFontAndACancelChangesNothing) {
    TOwned<TFontDialog> dialog(new TFontDialog(nullptr));
    dialog->Font()->SetName("Serif");
    dialog->Font()->SetHeight(-12);
    std::vector<std::string> proposed;
    TFontDialogAnswer next = TFontDialogAnswer::Cancelled();
    SetFontDialogChooser([&](const TFontDialog& D) {
        proposed.push_back(D.Font()->Name() + "/" + std::to_string(D.Font()->Height()));
        return next;
    });

    EXPECT_FALSE(dialog->Execute());
    EXPECT_EQ(dialog->Font()->Name(), "Serif");
    EXPECT_EQ(dialog->Font()->Height(), -12);

    // A chosen answer replaces the name, the height and the styles together.
    next = TFontDialogAnswer::Chosen("Sans", -20, {fsBold, fsUnderline});
    EXPECT_TRUE(dialog->Execute());
    EXPECT_EQ(dialog->Font()->Name(), "Sans");
    EXPECT_EQ(dialog->Font()->Height(), -20);
    EXPECT_EQ(dialog->Font()->Style(), (TFontStyles{fsBold, fsUnderline}));
    EXPECT_EQ(proposed, (std::vector<std::string>{"Serif/-12", "Serif/-12"}));
}

TEST(FontDialog, IsReadFromAStoredForm) {
    const char* text = R"(object Dialogs: TForm
  Caption = 'Dialogs'
  object FontDialog: TFontDialog
    Font.Height = -15
    Font.Name = 'Mono'
    Font.Style = [fsItalic]
  end
end
)";
    TOwned<TForm> form(new TForm(nullptr));
    LoadFromText(*form, text);
    auto* dialog = dynamic_cast<TFontDialog*>(form->FindComponent("FontDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Font()->Name(), "Mono");
    EXPECT_EQ(dialog->Font()->Height(), -15);
    EXPECT_EQ(dialog->Font()->Style(), TFontStyles{fsItalic});
}

// Height is the value set on the font and PixelSize the pixel size expected on the toolkit's font;
// HeightBack is the height after converting that font back.
struct QtFontCase {
    const char* Name;
    std::string Face;
    int Height;
    TFontStyles Style;
    int PixelSize;  // -1: none, the toolkit's default size
    int HeightBack;
};

class QtFontConversion : public ::testing::TestWithParam<QtFontCase> {};

TEST_P(QtFontConversion, GoesToQtAndBack) {
    const QtFontCase& c = GetParam();
    TFont font;
    font.SetName(c.Face);
    font.SetHeight(c.Height);
    font.SetStyle(c.Style);
    const QFont qt = QtFont(font);
    // The face "default" maps to the toolkit's default family rather than to a family of that
    // name.
    EXPECT_EQ(qt.family(), c.Face == "default" ? QFont().family() : QString::fromStdString(c.Face));
    EXPECT_EQ(qt.pixelSize(), c.PixelSize);
    EXPECT_EQ(qt.bold(), c.Style.Contains(fsBold));
    EXPECT_EQ(qt.italic(), c.Style.Contains(fsItalic));
    EXPECT_EQ(qt.underline(), c.Style.Contains(fsUnderline));
    EXPECT_EQ(qt.strikeOut(), c.Style.Contains(fsStrikeOut));
    // Without a pixel size there is nothing to convert back. In the other cases heights come back
    // negative: -14 gives 14 pixels and -14 again, 20 gives 20 pixels and -20, and -2000000000
    // gives 4096 pixels and -4096.
    if (c.PixelSize < 0) return;
    TFont back;
    AssignQtFont(back, qt);
    EXPECT_EQ(back.Name(), c.Face);
    EXPECT_EQ(back.Height(), c.HeightBack);
    EXPECT_EQ(back.Style(), c.Style);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, QtFontConversion,
    ::testing::Values(QtFontCase{"Default", "default", 0, {}, -1, 0},
                      QtFontCase{"CharacterHeight", "Serif", -14, {fsBold, fsStrikeOut}, 14, -14},
                      QtFontCase{"CellHeight", "Mono", 20, {fsItalic, fsUnderline}, 20, -20},
                      QtFontCase{"Huge", "Sans", -2000000000, {}, 4096, -4096}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A point size is turned into negative pixels at the screen's logical resolution, rounded; at 96
// dpi, 12 points give 12 * 96 / 72 = 16, so the height is -16.
TEST(QtFontConversion, APointSizeBecomesPixelsOnTheScreen) {
    QFont qt("Sans");
    qt.setPointSize(12);
    TFont back;
    AssignQtFont(back, qt);
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    EXPECT_EQ(back.Height(), -std::lround(12 * dpi / 72));
}

// The real dialog, answered from inside its own modal loop. What it shows
// depends on the faces installed, so only what it hands back is compared.
TEST(NativeFontDialog, HandsBackTheChosenFontOrNothing) {
    TOwned<TFontDialog> dialog(new TFontDialog(nullptr));
    dialog->Font()->SetName("Serif");
    dialog->Font()->SetHeight(-14);

    QFont picked;
    bool seen = false;
    // Schedules a zero-delay shot that runs inside the dialog's modal loop. Accept is copied
    // because the shot runs after answer returns; underline is switched on so the dialog's font
    // differs from the starting one, and picked holds that font.
    auto answer = [&](bool Accept) {
        QTimer::singleShot(0, [&, Accept] {
            auto* open = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(open, nullptr);
            seen = true;
            QFont chosen(open->currentFont());
            chosen.setUnderline(true);
            open->setCurrentFont(chosen);
            picked = open->currentFont();
            if (Accept)
                open->accept();
            else
                open->reject();
        });
    };

    // Cancelled, so the font keeps its starting values even though the dialog's font was changed.
    answer(false);
    EXPECT_FALSE(dialog->Execute());
    EXPECT_TRUE(seen);
    EXPECT_EQ(dialog->Font()->Name(), "Serif");
    EXPECT_EQ(dialog->Font()->Height(), -14);
    EXPECT_TRUE(dialog->Font()->Style().Empty());

    // The result must equal what AssignQtFont makes of the font the dialog held, since what it
    // shows depends on the faces installed.
    answer(true);
    ASSERT_TRUE(dialog->Execute());
    TFont expected;
    AssignQtFont(expected, picked);
    EXPECT_EQ(dialog->Font()->Name(), expected.Name());
    EXPECT_EQ(dialog->Font()->Height(), expected.Height());
    EXPECT_LT(dialog->Font()->Height(), 0);
    EXPECT_TRUE(dialog->Font()->Style().Contains(fsUnderline));
}

}  // namespace
