// File dialogs and message boxes: filters read from their "name|patterns"
// text, dialogs read from stored forms, the answer of a dialog or a box
// scripted by a test, and the real dialog set up from the component.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/file_dialogs.h"
#include "platform/ui/forms.h"
#include "platform/ui/message_box.h"
#include "tests/scene/stream_text.h"
#include "tests/support/temp_dir.h"

namespace {

// ParseDialogFilter splits the text at '|' into name and pattern pairs and the patterns at ';',
// trimming blanks. A pair with an empty name takes its pattern text as its name, as "|*.ico" does,
// and a pair with no patterns, like "Empty|", is dropped; empty or blank text gives no filters.
TEST(FileDialogFilter, IsReadAsNamedPatternLists) {
    struct Case {
        const char* Filter;
        std::vector<TFileDialogFilter> Expected;
    };
    const Case cases[] = {
        {"Pictures|*.png;*.jpg|Icons|*.icns",
         {{"Pictures", {"*.png", "*.jpg"}}, {"Icons", {"*.icns"}}}},
        // A bare pattern list names itself.
        {"*.jpg;*.jpeg;*.png", {{"*.jpg;*.jpeg;*.png", {"*.jpg", "*.jpeg", "*.png"}}}},
        {"All Images|*.jpg;*.png", {{"All Images", {"*.jpg", "*.png"}}}},
        // Blanks around patterns and empty entries are dropped.
        {"Mac OS X Icon| *.icns ; ;|Empty|", {{"Mac OS X Icon", {"*.icns"}}}},
        {"|*.ico", {{"*.ico", {"*.ico"}}}},
        {"", {}},
        {"   ", {}},
    };
    // SCOPED_TRACE labels any failure with the filter text being parsed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Filter);
        EXPECT_EQ(ParseDialogFilter(c.Filter), c.Expected);
    }
}

// SetDefaultExt stores the extension with one leading dot whether or not it was given one, and an
// empty extension clears it. A new save dialog starts with FilterIndex 1 and only ofEnableSizing
// among its options.
TEST(FileDialog, KeepsItsDefaultExtensionWithALeadingDot) {
    TOwned<TSaveDialog> dialog(new TSaveDialog(nullptr));
    EXPECT_EQ(dialog->DefaultExt(), "");
    for (const char* ext : {"icns", ".icns"}) {
        dialog->SetDefaultExt(ext);
        EXPECT_EQ(dialog->DefaultExt(), ".icns") << ext;
    }
    dialog->SetDefaultExt("");
    EXPECT_EQ(dialog->DefaultExt(), "");
    EXPECT_EQ(dialog->FilterIndex(), 1);
    EXPECT_EQ(dialog->Options(), TOpenOptions{ofEnableSizing});
}

// The stored DefaultExt 'icns' also gains its dot when read from the form, and IsSaveDialog
// follows the component class rather than any stored property.
TEST(FileDialog, IsReadFromAStoredForm) {
    const char* text = R"(object Dialogs: TForm
  Caption = 'Dialogs'
  object OpenDialog: TOpenDialog
    Filter = 'All Images|*.png;*.jpg'
  end
  object icnsSave: TSaveDialog
    DefaultExt = 'icns'
    Filter = 'Mac OS X Icon|*.icns'
    Options = [ofOverwritePrompt, ofHideReadOnly, ofEnableSizing]
  end
end
)";
    TOwned<TForm> form(new TForm(nullptr));
    LoadFromText(*form, text);

    auto* open = dynamic_cast<TOpenDialog*>(form->FindComponent("OpenDialog"));
    auto* save = dynamic_cast<TSaveDialog*>(form->FindComponent("icnsSave"));
    ASSERT_NE(open, nullptr);
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(open->IsSaveDialog());
    EXPECT_TRUE(save->IsSaveDialog());
    EXPECT_EQ(open->Filter(), "All Images|*.png;*.jpg");
    EXPECT_EQ(save->DefaultExt(), ".icns");
    EXPECT_EQ(save->Options(), (TOpenOptions{ofOverwritePrompt, ofHideReadOnly, ofEnableSizing}));
}

// An empty chooser and answerer let dialogs and message boxes fall back to the real ones, so
// resetting both keeps one test's script out of the next.
class ScriptedDialogs : public ::testing::Test {
protected:
    void TearDown() override {
        SetFileDialogChooser({});
        SetMessageBoxAnswerer({});
    }
};

// The chooser sees the dialog's state before each Execute, and next is changed between calls.
// FileName is only replaced by a confirmed answer that carries a file, so the first three calls
// are all offered "myicon.ico" and the fourth is offered "/tmp/out/a.png".
TEST_F(ScriptedDialogs, AChosenFileBecomesTheFileNameAndACancelChangesNothing) {
    TOwned<TSaveDialog> dialog(new TSaveDialog(nullptr));
    dialog->SetDefaultExt("ico");
    dialog->SetFilter("Windows Icon|*.ico|PNG|*.png");
    // DefaultExt already holds ".ico", so the proposed name becomes "myicon.ico".
    dialog->SetFileName("myicon" + dialog->DefaultExt());

    std::vector<std::string> proposed;
    TFileDialogAnswer next = TFileDialogAnswer::Cancelled();
    SetFileDialogChooser([&](const TOpenDialog& D) {
        EXPECT_TRUE(D.IsSaveDialog());
        EXPECT_EQ(D.Filter(), "Windows Icon|*.ico|PNG|*.png");
        proposed.push_back(D.FileName());
        return next;
    });

    EXPECT_FALSE(dialog->Execute());
    EXPECT_EQ(dialog->FileName(), "myicon.ico");
    EXPECT_TRUE(dialog->Files().empty());

    // Confirmed without a file: nothing was chosen.
    next = {true, {}, 0};
    EXPECT_FALSE(dialog->Execute());
    EXPECT_EQ(dialog->FileName(), "myicon.ico");

    // The filter number in the answer, 2 here, replaces FilterIndex.
    next = {true, {"/tmp/out/a.png"}, 2};
    EXPECT_TRUE(dialog->Execute());
    EXPECT_EQ(dialog->FileName(), "/tmp/out/a.png");
    EXPECT_EQ(dialog->Files(), std::vector<std::string>{"/tmp/out/a.png"});
    EXPECT_EQ(dialog->FilterIndex(), 2);

    next = TFileDialogAnswer::Chosen("/tmp/b.ico");
    EXPECT_TRUE(dialog->Execute());
    EXPECT_EQ(dialog->FileName(), "/tmp/b.ico");
    EXPECT_EQ(dialog->FilterIndex(), 2) << "an answer without a filter keeps the one in use";
    EXPECT_EQ(proposed, (std::vector<std::string>{"myicon.ico", "myicon.ico", "myicon.ico", "/tmp/out/a.png"}));
}

// The answerer records each request and returns pressed. With mrNone, meaning closed without a
// button, MessageDlg picks the result from the buttons: mrCancel when Cancel is among them, mrOk
// when only OK is offered or no buttons at all, and mrNone for Yes and No alone.
TEST_F(ScriptedDialogs, AMessageBoxAnswersTheButtonPressedOrItsCloseResult) {
    std::vector<TMessageBoxRequest> requests;
    TModalResult pressed = mrYes;
    SetMessageBoxAnswerer([&](const TMessageBoxRequest& R) {
        requests.push_back(R);
        return pressed;
    });
    EXPECT_EQ(MessageDlg("Replace?", mtConfirmation, {mbYes, mbNo}), mrYes);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Text, "Replace?");
    EXPECT_EQ(requests[0].Type, mtConfirmation);
    EXPECT_EQ(requests[0].Buttons, (TMsgDlgButtons{mbYes, mbNo}));

    // Closed without pressing a button.
    pressed = mrNone;
    struct Case {
        TMsgDlgButtons Buttons;
        TModalResult Expected;
    };
    const Case cases[] = {
        {{mbYes, mbNo, mbCancel}, mrCancel},
        {{mbOK}, mrOk},
        {{}, mrOk},
        {{mbYes, mbNo}, mrNone},
    };
    // The button mask is printed with a failure to tell the cases apart.
    for (const Case& c : cases) EXPECT_EQ(MessageDlg("Closed", mtWarning, c.Buttons), c.Expected) << c.Buttons.Mask();

    // ShowMessage asks for an information box with only an OK button.
    ShowMessage("The picture could not be read.");
    EXPECT_EQ(requests.back().Text, "The picture could not be read.");
    EXPECT_EQ(requests.back().Type, mtInformation);
    EXPECT_EQ(requests.back().Buttons, TMsgDlgButtons{mbOK});
}

// The real dialog, driven from inside its own modal loop.
TEST(NativeFileDialog, IsSetUpFromTheComponentAndHandsBackTheChosenFile) {
    // The process id in the folder name keeps concurrent runs from sharing it.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("glyphary_dialog_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string target = (dir / "myicon.icns").string();
    // Removed first, so a file from an earlier run is not there when the dialog accepts the name.
    std::filesystem::remove(target);

    TOwned<TSaveDialog> dialog(new TSaveDialog(nullptr));
    dialog->SetDefaultExt("icns");
    dialog->SetFilter("Mac OS X Icon|*.icns|Everything (all)|*");
    dialog->SetFilterIndex(2);
    dialog->SetOptions({ofOverwritePrompt, ofEnableSizing});
    dialog->SetInitialDir(dir.string());
    // A bare "myicon" is expected to come back as myicon.icns inside InitialDir.
    dialog->SetFileName("myicon");

    QStringList filters;
    QString suffix, selectedFilter;
    bool confirmsOverwrite = false;
    // A zero-delay single shot runs once Execute's modal loop is pumping, so it can read the
    // dialog's setup and then accept it.
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        filters = shown->nameFilters();
        suffix = shown->defaultSuffix();
        selectedFilter = shown->selectedNameFilter();
        // The absence of DontConfirmOverwrite is what ofOverwritePrompt is expected to produce.
        confirmsOverwrite = !shown->testOption(QFileDialog::DontConfirmOverwrite);
        static_cast<QDialog*>(shown)->accept();
    });
    ASSERT_TRUE(dialog->Execute());
    // Each filter is shown as "name (patterns)", and parentheses inside a name turn into brackets,
    // so "Everything (all)" becomes "Everything [all] (*)". FilterIndex 2 counts from 1, so it
    // selects that second filter.
    EXPECT_EQ(filters, (QStringList{"Mac OS X Icon (*.icns)", "Everything [all] (*)"}));
    EXPECT_EQ(suffix, "icns");
    EXPECT_EQ(selectedFilter, "Everything [all] (*)");
    EXPECT_TRUE(confirmsOverwrite);
    EXPECT_EQ(dialog->FileName(), target);
    EXPECT_EQ(dialog->FilterIndex(), 2);
    std::filesystem::remove_all(dir);
}

// A name typed into the real dialog and the same name answered by a script
// give one file: a relative name lies in the folder the dialog starts in.
TEST_F(ScriptedDialogs, LandInTheFileANameTypedIntoTheRealDialogDoes) {
    // Cases pair a starting folder, with or without a trailing slash, with a relative or a full
    // name.
    const TTempDir dir;
    std::filesystem::create_directories(dir.File("sub"));
    const std::string folder = dir.Path();
    struct Case {
        std::string InitialDir, Typed, Expected;
    };
    const Case cases[] = {
        {folder, "a.icns", folder + "/a.icns"},
        {folder + "/", "sub/b.ico", folder + "/sub/b.ico"},
        {folder + "/sub", "c", folder + "/sub/c"},
        // A full path goes where it says, whatever the dialog shows.
        {folder + "/sub", folder + "/d.png", folder + "/d.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.InitialDir + " + " + c.Typed);
        TOwned<TSaveDialog> dialog(new TSaveDialog(nullptr));
        dialog->SetInitialDir(c.InitialDir);

        // Clearing the chooser makes Execute show the real dialog.
        SetFileDialogChooser({});
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            // The name field is found by its object name; without it the dialog is rejected so
            // Execute can return, and the failure is recorded.
            auto* nameEdit = shown->findChild<QLineEdit*>("fileNameEdit");
            if (!nameEdit) {
                ADD_FAILURE() << "the dialog has no name field";
                return shown->reject();
            }
            nameEdit->setText(QString::fromStdString(c.Typed));
            shown->accept();
        });
        ASSERT_TRUE(dialog->Execute());
        EXPECT_EQ(dialog->FileName(), c.Expected) << "typed";

        // The same name answered by a script must land in the same file as the typed one.
        SetFileDialogChooser([&](const TOpenDialog&) { return TFileDialogAnswer::Chosen(c.Typed); });
        ASSERT_TRUE(dialog->Execute());
        EXPECT_EQ(dialog->FileName(), c.Expected) << "scripted";
        EXPECT_EQ(dialog->Files(), std::vector<std::string>{c.Expected});
    }
}

}  // namespace
