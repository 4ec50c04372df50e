// The memo unit's classes in stored forms, read from text and written back
// with their lines, and filed under their palette categories.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/sx_memo.h"
#include "platform/ui/forms.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_registry.h"
#include "tests/controls/registered_classes.h"
#include "tests/controls/stored_form.h"

namespace {

using formfx::Find;
using formfx::ReadFormText;
using formfx::WrittenText;

// The stored form nests a scene in the form and a background in the scene, with one memo of each
// class. "notes" stores its lines through Lines.strings. "hud" stores its whole text through Text,
// where #13#10 joins the two paragraphs with a CR LF.
const char* MemosForm = R"(object MemoForm: TForm
  Width = 420
  Height = 260
  object scene: TsxScene
    Width = 420
    Height = 260
    Align = alClient
    object root: TsxBackground
      Width = 420.0
      Height = 260.0
      object notes: TsxMemo
        Width = 200.0
        Height = 120.0
        AutoSelect = False
        CharCase = ecUpperCase
        HideSelection = False
        Lines.strings = (
          'FIRST'
          'SECOND')
        MaxLength = 100
        ReadOnly = True
        Font.Size = 13.0
        TextAlign = sxTextAlignCenter
      end
      object hud: TsxHudMemo
        Width = 150.0
        Height = 100.0
        WordWrap = True
        Text = 'wrapped words that run on and on past the edge'#13#10'second paragraph'
      end
    end
  end
end
)";

TEST(MemoStream, BothMemosReadTheirPropertiesAndLinesAndWriteThemBackAsRead) {
    // The default style is loaded before any memo is created from the form text.
    sxLoadDefaultStyle();
    TOwned<TForm> form = ReadFormText(MemosForm);
    auto* notes = Find<TsxMemo>(*form, "notes");
    auto* hud = Find<TsxHudMemo>(*form, "hud");
    ASSERT_TRUE(notes && hud);
    // The two stored lines come back joined by a single CR LF. Upper-case CharCase leaves these
    // already upper-case strings unchanged.
    EXPECT_EQ(notes->Text(), u"FIRST\r\nSECOND");
    EXPECT_FALSE(notes->AutoSelect());
    EXPECT_EQ(notes->CharCase(), ecUpperCase);
    EXPECT_FALSE(notes->HideSelection());
    EXPECT_EQ(notes->MaxLength(), 100);
    EXPECT_TRUE(notes->ReadOnly());
    EXPECT_EQ(notes->Font()->Size(), 13);
    EXPECT_EQ(notes->TextAlign(), sxTextAlignCenter);
    EXPECT_TRUE(hud->WordWrap());
    EXPECT_EQ(hud->Text(), u"wrapped words that run on and on past the edge\r\nsecond paragraph");

    // The written form must store the lines under Lines.strings. Reading it back must give the
    // same texts, and writing the re-read form must give identical text, so a second save changes
    // nothing.
    const std::string written = WrittenText(*form);
    EXPECT_NE(written.find("Lines.strings"), std::string::npos) << written;
    TOwned<TForm> read = ReadFormText(written);
    EXPECT_EQ(Find<TsxMemo>(*read, "notes")->Text(), notes->Text());
    EXPECT_EQ(Find<TsxHudMemo>(*read, "hud")->Text(), hud->Text());
    EXPECT_EQ(WrittenText(*read), written);
}

TEST(MemoRegistration, TheUnitFilesTheMemoUnderTextEditsAndTheHudMemoUnderHud) {
    struct Case {
        const char* Category;
        const char* Class;
    };
    // Each class must appear exactly once in its palette category. It must also be found by name
    // through GetClass, which stored forms use to create it.
    for (const Case& c : {Case{"Text Edits", "TsxMemo"}, Case{"HUD", "TsxHudMemo"}}) {
        SCOPED_TRACE(c.Category);
        const std::vector<std::string> filed = RegisteredClasses(c.Category);
        EXPECT_EQ(std::count(filed.begin(), filed.end(), c.Class), 1);
        EXPECT_NE(GetClass(c.Class), nullptr) << "known to stored forms";
    }
    const std::vector<std::string> edits = RegisteredClasses("Text Edits");
    // The memo is expected to be the last entry of "Text Edits".
    EXPECT_EQ(edits.back(), "TsxMemo") << "after the text boxes";
}

}  // namespace
