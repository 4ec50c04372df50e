// "Load From File...": the scene file the user picks is read into the
// selection; a file that cannot be read or holds no scene object is reported
// to the user and leaves nothing behind.
#include <gtest/gtest.h>

#include <fstream>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_panels.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_box.h"
#include "tests/support/temp_dir.h"
#include "design_menu_fixture.h"

using namespace dmenufx;

namespace {

// Fixture over DesignMenuTest that swaps the message box and the file dialog for recorders, so
// each test can read back the exact texts shown to the user and the filters offered, with no real
// window appearing.
class LoadFromFileTest : public DesignMenuTest {
protected:
    void SetUp() override {
        DesignMenuTest::SetUp();
        // Every message box is answered OK at once, and its text is kept so the tests can compare
        // the full wording.
        SetMessageBoxAnswerer([this](const TMessageBoxRequest& Request) {
            Messages.push_back(Request.Text);
            return mrOk;
        });
    }
    void TearDown() override {
        // Both hooks are set back to empty before the base fixture tears down, so no later test
        // calls lambdas that captured this fixture after it is gone.
        SetFileDialogChooser({});
        SetMessageBoxAnswerer({});
        DesignMenuTest::TearDown();
    }

    std::string WriteFile(const std::string& Name, const std::string& Text) {
        const std::string path = Folder.File(Name);
        // The stream is a temporary that is destroyed at the end of the statement, which closes
        // the file before its path is handed back and read.
        std::ofstream(path) << Text;
        return path;
    }
    // Chooses "Load From File..." and answers the dialog with Path.
    void LoadFrom(const std::string& Path) {
        // Path is captured by value because the chooser stays installed after LoadFrom returns,
        // until TearDown or the next LoadFrom replaces it.
        SetFileDialogChooser([this, Path](const TOpenDialog& Dialog) {
            Filters.push_back(Dialog.Filter());
            return TFileDialogAnswer::Chosen(Path);
        });
        Choose({"Load From File..."});
    }

    TTempDir Folder;
    std::vector<std::string> Messages;
    std::vector<std::string> Filters;
};

// With the panel selected, the loaded button becomes the panel's child, is owned by the form, and
// is named from its class as TsxButton1; the selection stays on the panel.
TEST_F(LoadFromFileTest, PutsTheObjectIntoTheSelectionNamedButNotSelected) {
    auto* panel = Add<TsxPanel>(Root, "Panel", 20, 20, 200, 200);
    Select(panel);
    LoadFrom(WriteFile("button.sxscene", "object TsxButton\n  Text = 'Loaded'\n  Position.Point = '(5,6)'\nend\n"));
    // Exactly one dialog was shown, and it offered this filter.
    EXPECT_EQ(Filters, (std::vector<std::string>{"Saxel Files|*.sxscene;*.sx"}));
    EXPECT_TRUE(Messages.empty());
    const std::vector<TsxButton*> buttons = ChildrenOf<TsxButton>(panel);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->Text(), u"Loaded");
    EXPECT_EQ(buttons[0]->Owner(), Form.get());
    EXPECT_EQ(buttons[0]->Name(), "TsxButton1");
    EXPECT_EQ(Scene->GetSelected(), panel);
}

TEST_F(LoadFromFileTest, TellsTheUserWhenTheFileGivesNoSceneObjectAndLeavesNothingBehind) {
    Select(Root);
    struct Case {
        const char* Name;
        std::string Path;
        std::string Message;
    };
    // missing.sx is never written, so opening it fails.
    const std::string missing = Folder.File("missing.sx");
    const std::string text = WriteFile("text.sx", "just some words\n");
    const std::string menu = WriteFile("menu.sx", "object M: TMenuItem\n  Caption = 'x'\nend\n");
    // The end lines that would close the button and the panel are left out, so the scene object is
    // cut short.
    const std::string broken = WriteFile("broken.sx", "object TsxPanel\n  object TsxButton\n    Text = 'half'\n");
    const Case cases[] = {
        {"a file that cannot be opened", missing, "Unable to open file \"" + missing + "\""},
        {"a folder", Folder.Path(), "Unable to open file \"" + Folder.Path() + "\""},
        {"text that is no component", text, "The file \"" + text + "\" does not hold a Saxel object."},
        {"a root that is no scene object", menu, "The file \"" + menu + "\" does not hold a Saxel object."},
        {"a scene object cut short", broken, "The file \"" + broken + "\" does not hold a Saxel object."},
    };
    // The counts are taken once, before the loop, so a case that leaves a component or a child
    // behind also fails every case after it.
    const int owned = Form->ComponentCount(), children = Root->GetChildrenCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Cleared for each case so that every case expects exactly one message of its own.
        Messages.clear();
        LoadFrom(c.Path);
        EXPECT_EQ(Messages, (std::vector<std::string>{c.Message}));
        EXPECT_EQ(Form->ComponentCount(), owned);
        EXPECT_EQ(Root->GetChildrenCount(), children);
    }
}

TEST_F(LoadFromFileTest, ACancelledDialogLoadsNothing) {
    Select(Root);
    const int owned = Form->ComponentCount();
    // A cancelled dialog must neither load anything nor show any message.
    SetFileDialogChooser([](const TOpenDialog&) { return TFileDialogAnswer::Cancelled(); });
    Choose({"Load From File..."});
    EXPECT_EQ(Form->ComponentCount(), owned);
    EXPECT_TRUE(Messages.empty());
}

}  // namespace
