// Texts that once broke the text boxes' rules when pasted, typed or set by a
// program: the bytes are the inputs that showed each fault. A text set by
// code left the caret between the halves of a pair, where the next key split
// the character; a box narrower than its content's padding scrolled its first
// shown character past the end of the text, and painting it failed.
#include <string>

#include "controls/sx_textbox_numbers.h"
#include "platform/rtl/utf.h"
#include "platform/ui/application.h"
#include "tests/controls/textbox_fixture.h"

namespace {

using textfx::TextBoxTest;

// Counts what the painting and the event handlers report.
struct TExceptionRecorder : TObject {
    int Count = 0;
    std::string Last;
    void Handle(TObject*, const std::exception& E) {
        ++Count;
        Last = E.what();
    }
};

class OddTextTest : public TextBoxTest {
protected:
    void SetUp() override {
        TextBoxTest::SetUp();
        Saved = Application()->OnException;
        Application()->OnException = Method<&TExceptionRecorder::Handle>(&Raised);
    }
    void TearDown() override {
        Application()->OnException = Saved;
        TextBoxTest::TearDown();
    }
    void Paste(const std::string& Bytes) {
        Clipboard().SetAsText(Bytes);
        Stroke(VK_INSERT, {ssShift});
    }

    TExceptionEvent Saved;
    TExceptionRecorder Raised;
};

TEST_F(OddTextTest, ATextSetByCodeNeverLeavesTheCaretBetweenTheHalvesOfAPair) {
    struct Case {
        const char* Name;
        int Caret;
        std::string Bytes;
        int PairStart;
    };
    const Case cases[] = {
        {"a pair first, then a number text", 1, "\xF0\x9F\x98\x80" "1.000,5", 0},
        {"a pair last", 3, "ab\xF0\x9F\x98\x80", 2},
        {"a pair after a pair", 3, "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxTextBox* box = MakeBox(u"0123456789");
        box->SetFocus();
        box->SetSelStart(c.Caret);
        box->SetText(UTF8ToUTF16(c.Bytes));
        EXPECT_EQ(box->CaretIndex(), c.PairStart);
        Type(u"x");
        std::string expected = c.Bytes;
        expected.insert(static_cast<size_t>(c.PairStart == 0 ? 0 : c.Bytes.size() - 4), "x");
        EXPECT_EQ(UTF16ToUTF8(box->Text()), expected) << "the character stays whole";
        box->Free();
    }
}

TEST_F(OddTextTest, ABoxNarrowerThanItsPaddingKeepsItsFirstShownCharacterInsideTheText) {
    struct Case {
        const char* Name;
        float Width;
        bool Number;
        std::string Bytes;
    };
    const Case cases[] = {
        {"digits in a text box 4 wide", 4, false, "0123456789"},
        {"marks and digits in a HUD number box 17 wide", 17, true,
         "\xEF\xBB\xBF\xED\xA0\x80" "21474836481-\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxTextBox* box = c.Number ? static_cast<TsxTextBox*>(MakeBox<TsxHudNumberBox>(u"", c.Width))
                                   : MakeBox<TsxTextBox>(u"", c.Width);
        ASSERT_LT(box->ContentRect().Right, box->ContentRect().Left) << "the content has less than no room";
        box->SetFocus();
        Paste(c.Bytes);
        Stroke(VK_HOME);
        Stroke(VK_RIGHT);
        // A key that moves nothing scrolls to the caret again, from the first
        // character, which stands before the caret.
        Stroke(VK_SHIFT, {ssShift});
        const int length = static_cast<int>(box->Text().size());
        EXPECT_GE(box->LeftmostChar(), 1);
        EXPECT_LE(box->LeftmostChar(), length + 1);
        Raised.Count = 0;
        RenderControl(*Scene, {{0, 0, 400, 300}});
        EXPECT_EQ(Raised.Count, 0) << Raised.Last;
        box->Free();
    }
}

}  // namespace
