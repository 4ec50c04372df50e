// The memo edited as a user edits it: typing, Return, deleting, moving and
// selecting by keys, the clipboard, the edit menu and its "Undo", focus and
// the notifications.
#include <functional>

#include "platform/rtl/streams.h"
#include "scene/sx_scene.h"
#include "tests/controls/memo_fixture.h"
#include "tests/support/menu_chooser.h"

namespace {

// Adds the memo's right-click menu, used for "Undo" because Ctrl+Z is not an undo key here.
class MemoEditTest : public memofx::MemoTest {
protected:
    void RightClick(TsxMemo& Memo) {
        // A point 30 across and 10 down inside the memo, turned into scene coordinates for the
        // events.
        const TPoint p = At(Memo, 30, 10);
        // A right button going down and up at one point opens the memo's menu.
        SendMouseDown(*Scene, mbRight, {}, p.X, p.Y);
        SendMouseUp(*Scene, mbRight, {}, p.X, p.Y);
    }
    // "Undo" chosen from the memo's menu.
    void Undo(TsxMemo& Memo) { Menus.Choose({"Undo"}, [&] { RightClick(Memo); }); }

    // Choose opens the menu through the given action and picks an entry by caption; Show returns
    // the entries for checking.
    TMenuChooser Menus;
};

TEST_F(MemoEditTest, OneReturnPressIsOneBreakAndALoneReturnCharacterIsOneToo) {
    TsxMemo* memo = FocusedMemo(u"ab", {0, 1});
    // VK_RETURN followed by its #13 must give one CR LF, not two, so the key and its character
    // count as one break.
    Return();
    EXPECT_EQ(memo->Text(), u"a\r\nb") << "the key, then the #13 it types";
    EXPECT_EQ(memo->Caret(), (TsxLinePos{1, 0}));
    // A #13 that comes with key 0 still adds a whole CR LF.
    Stroke(0, {}, u"\r");
    EXPECT_EQ(memo->Text(), u"a\r\n\r\nb") << "a #13 without the key";
    // Both breaks were typed at one place in a row, so a single undo removes them together.
    Undo(*memo);
    EXPECT_EQ(memo->Text(), u"ab") << "both breaks were typed in a row";
}

TEST_F(MemoEditTest, TypingRunsAreOneUndoStepAndAMovedCaretStartsAnother) {
    TsxMemo* memo = FocusedMemo(u"", {});
    Type(u"abc");
    Stroke(VK_LEFT);
    // The Left key moved the caret, so "x" starts a second undo run.
    Type(u"x");
    EXPECT_EQ(memo->Text(), u"abxc");
    Undo(*memo);
    EXPECT_EQ(memo->Text(), u"abc");
    Undo(*memo);
    EXPECT_EQ(memo->Text(), u"");
    // Four typed characters (a, b, c, x) and two undo steps make six.
    EXPECT_EQ(Tracking.Count(), 6) << "every edit and every undo step";
}

TEST_F(MemoEditTest, DeletionsAtOnePlaceUndoInOneStepRestoredAndSelected) {
    struct Case {
        const char* Name;
        std::uint16_t Key;
        TsxLinePos Caret;
    };
    // Backspace three times from (0, 5) removes e, d and c; Delete three times at (0, 2) removes
    // c, d and e; both leave "abfg".
    const Case cases[] = {{"three Backspaces", VK_BACK, {0, 5}}, {"three Deletes", VK_DELETE, {0, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxMemo* memo = FocusedMemo(u"abcdefg", c.Caret);
        if (c.Key == VK_BACK)
            Backspace(3);
        else
            Delete(3);
        EXPECT_EQ(memo->Text(), u"abfg");
        // Three keystrokes at one place are merged into a single record.
        ASSERT_EQ(memo->ActionStack().Actions().size(), 1u);
        Undo(*memo);
        EXPECT_EQ(memo->Text(), u"abcdefg");
        EXPECT_EQ(memo->SelText(), u"cde");
        EXPECT_EQ(memo->Caret(), (TsxLinePos{0, 5})) << "at the restored text's end";
        // Freed so that the next case starts with a new memo.
        memo->Free();
    }
}

TEST_F(MemoEditTest, ADeleteThenABackspaceOneFurtherLeftAreTwoRecords) {
    TsxMemo* memo = FocusedMemo(u"abcde", {0, 3});
    // Delete at 3 removes 'd' ("abce"), Left moves to 2, and Backspace removes 'b', which does not
    // continue the first deletion.
    Delete();
    Stroke(VK_LEFT);
    Backspace();
    EXPECT_EQ(memo->Text(), u"ace");
    EXPECT_EQ(memo->ActionStack().Actions().size(), 2u);
}

TEST_F(MemoEditTest, ABackspaceAtALineStartJoinsTheLinesAndItsUndoSelectsNothing) {
    TsxMemo* memo = FocusedMemo(u"ab\r\ncd", {1, 0});
    Backspace();
    EXPECT_EQ(memo->Text(), u"abcd");
    EXPECT_EQ(memo->Caret(), (TsxLinePos{0, 2}));
    Undo(*memo);
    EXPECT_EQ(memo->Text(), u"ab\r\ncd");
    // Unlike removed characters, a restored line break is not left selected.
    EXPECT_EQ(memo->SelLength(), 0);
    // (0, 2) is the end of "ab", where Delete removes the break just as Backspace did from below.
    memo->SetCaret({0, 2});
    Delete();
    EXPECT_EQ(memo->Text(), u"abcd") << "Delete at a line's end does the same from above";
}

TEST_F(MemoEditTest, TypingOrReturnOverASelectionIsUndoneInOneStep) {
    for (const bool withReturn : {false, true}) {
        SCOPED_TRACE(withReturn ? "Return" : "typing");
        TsxMemo* memo = FocusedMemo(u"one two three", {0, 4});
        // Three Shift+Rights from column 4 select "two".
        Strokes(VK_RIGHT, 3, {ssShift});
        ASSERT_EQ(memo->SelText(), u"two");
        if (withReturn)
            Return();
        else
            Type(u"2");
        // Return replaces "two" with CR LF, so the spaces on both sides stay.
        EXPECT_EQ(memo->Text(), withReturn ? u"one \r\n three" : u"one 2 three");
        Undo(*memo);
        EXPECT_EQ(memo->Text(), u"one two three");
        EXPECT_EQ(memo->SelText(), u"two");
        memo->Free();
    }
}

TEST_F(MemoEditTest, MaxLengthTakesWhatFitsAndUndoRemovesExactlyThat) {
    TsxMemo* memo = FocusedMemo(u"abcd", {0, 4});
    // With four characters and a limit of five, only the "x" of "xyz" fits.
    memo->SetMaxLength(5);
    Type(u"xyz");
    EXPECT_EQ(memo->Text(), u"abcdx");
    Undo(*memo);
    EXPECT_EQ(memo->Text(), u"abcd");
}

TEST_F(MemoEditTest, UndoingADeletionRestoresItWholePastALoweredMaxLength) {
    TsxMemo* memo = FocusedMemo(u"abcdef", {0, 6});
    // Three Backspaces leave "abc"; the limit is lowered to 4 afterwards, below the six characters
    // the undo brings back.
    Backspace(3);
    memo->SetMaxLength(4);
    Undo(*memo);
    EXPECT_EQ(memo->Text(), u"abcdef");
    // That undo used the only record, so none is left.
    EXPECT_FALSE(memo->ActionStack().AtLeast(1));
}

TEST_F(MemoEditTest, ShiftEndThenLeftDropsTheSelectionOneLeftOfTheLineEnd) {
    TsxMemo* memo = FocusedMemo(u"hello world\r\nnext", {0, 3});
    Stroke(VK_END, {ssShift});
    EXPECT_EQ(memo->SelText(), u"lo world");
    Stroke(VK_LEFT);
    EXPECT_FALSE(memo->HasSelection());
    // The caret ends at 10, one left of the selection's end at 11, not at the selection's start.
    EXPECT_EQ(memo->Caret(), (TsxLinePos{0, 10}));
}

TEST_F(MemoEditTest, CtrlZChangesNothingAndAReadOnlyMemoIgnoresEditsButNotMoves) {
    TsxMemo* memo = FocusedMemo(u"abc", {0, 3});
    Type(u"d");
    // Ctrl+Z with its #26 character neither undoes the "d" nor types anything.
    Stroke(VK_Z, {ssCtrl}, u"\x1a");
    EXPECT_EQ(memo->Text(), u"abcd");
    // Read-only blocks Return, typing and Backspace, while Home still moves the caret.
    memo->SetReadOnly(true);
    Return();
    Type(u"e");
    Backspace();
    EXPECT_EQ(memo->Text(), u"abcd");
    Stroke(VK_HOME);
    EXPECT_EQ(memo->Caret(), (TsxLinePos{0, 0}));
    const TMenuEntry& menu = Menus.Show([&] { RightClick(*memo); });
    const TMenuEntry* undo = menu.Find({"Undo"});
    ASSERT_NE(undo, nullptr);
    // Undo stays disabled in a read-only memo even though the "d" left an undo record.
    EXPECT_FALSE(undo->Enabled);
}

TEST_F(MemoEditTest, TheDeleteKeysCharacterAndControlCharactersAreNeverInserted) {
    TsxMemo* memo = FocusedMemo(u"ab", {0, 1});
    // #127 is the character the fixture's Delete sends; like Tab and #8 it is not inserted when it
    // comes alone with key 0.
    Stroke(0, {}, u"\x7f");
    Stroke(0, {}, u"\t");
    Stroke(0, {}, u"\b");
    EXPECT_EQ(memo->Text(), u"ab");
}

TEST_F(MemoEditTest, ACharacterBeyondSixteenBitsMovesAndGoesAsOne) {
    TsxMemo* memo = FocusedMemo(u"ab", {0, 1});
    // The fixture's Type sends the surrogate pair as one stroke; the caret counts UTF-16 units, so
    // 'a' plus the pair's two units puts it at (0, 3).
    Type(u"\U0001F600");
    EXPECT_EQ(memo->Text(), u"a\U0001F600b");
    EXPECT_EQ(memo->Caret(), (TsxLinePos{0, 3}));
    // Left steps over both units of the pair at once.
    Stroke(VK_LEFT);
    EXPECT_EQ(memo->Caret(), (TsxLinePos{0, 1}));
    memo->SetCaret({0, 2});
    // A caret set between the halves is moved back to the pair's start.
    EXPECT_EQ(memo->Caret(), (TsxLinePos{0, 1})) << "never between the halves";
    // Delete at the pair's start removes both units.
    Delete();
    EXPECT_EQ(memo->Text(), u"ab");
}

TEST_F(MemoEditTest, SelectAllRunsFromTheStartSoShiftLeftShrinksItFromTheEnd) {
    TsxMemo* memo = FocusedMemo(u"ab\r\ncd", {0, 1});
    // Ctrl+A with its #1 character selects everything.
    Stroke(VK_A, {ssCtrl}, u"\x01");
    // The selection's fixed end is the start, so Shift+Left moves its other end and drops the "d".
    EXPECT_EQ(memo->SelFrom(), (TsxLinePos{0, 0}));
    EXPECT_EQ(memo->SelText(), u"ab\r\ncd");
    Stroke(VK_LEFT, {ssShift});
    EXPECT_EQ(memo->SelText(), u"ab\r\nc");

    // On an empty text, selecting all leaves the start, end and caret all at (0, 0).
    memo->SetText(u"");
    memo->SelectAll();
    EXPECT_EQ(memo->SelFrom(), (TsxLinePos{0, 0}));
    EXPECT_EQ(memo->SelTo(), (TsxLinePos{0, 0}));
    EXPECT_EQ(memo->Caret(), (TsxLinePos{0, 0}));
}

TEST_F(MemoEditTest, UpAndDownKeepTheColumnAndStopAtTheFirstAndLastLines) {
    TsxMemo* memo = FocusedMemo(u"abcdef\r\nab\r\nabcdef", {0, 4});
    Stroke(VK_DOWN);
    EXPECT_EQ(memo->Caret(), (TsxLinePos{1, 2})) << "the short line's end";
    Stroke(VK_DOWN);
    EXPECT_EQ(memo->Caret().Line, 2);
    // On the last line Down does not move the caret to another line.
    Stroke(VK_DOWN);
    EXPECT_EQ(memo->Caret().Line, 2);
    memo->SetCaret({0, 3});
    // On the first line Up keeps the column.
    Stroke(VK_UP);
    EXPECT_EQ(memo->Caret(), (TsxLinePos{0, 3}));
}

TEST_F(MemoEditTest, ClipboardKeysCopyCutAndPasteAndAPasteNotifiesAtOnce) {
    TsxMemo* memo = FocusedMemo(u"one two", {0, 0});
    Strokes(VK_RIGHT, 3, {ssShift});
    // Ctrl+C with its #3 character copies the three selected characters.
    Stroke(VK_C, {ssCtrl}, u"\x03");
    EXPECT_EQ(Clipboard().AsText(), "one");
    Stroke(VK_X, {ssCtrl}, u"\x18");
    EXPECT_EQ(memo->Text(), u" two");
    Stroke(VK_END);
    // The pasted bare LF is kept as LF in Text, yet it still breaks the line: LineCount becomes 2.
    Clipboard().SetAsText("\nthree");
    Stroke(VK_INSERT, {ssShift});
    EXPECT_EQ(memo->Text(), u" two\nthree");
    EXPECT_EQ(memo->LineCount(), 2);
    EXPECT_EQ(Changes.Count(), 1) << "a paste fires OnChange";
    Undo(*memo);
    EXPECT_EQ(memo->Text(), u" two");
}

TEST_F(MemoEditTest, MenuItemsFollowTheSelectionTheClipboardAndReadOnly) {
    struct Case {
        const char* Name;
        bool ReadOnly;
        bool Edited;
        bool Select;
        const char* Clipboard;
        std::vector<bool> Expected;  // Undo, Cut, Copy, Paste, Delete, Select All
    };
    // Read-only leaves only Copy and Select All; with nothing selected and nothing edited, only
    // Select All is enabled.
    const Case cases[] = {
        {"fresh, nothing selected", false, false, false, "", {false, false, false, false, false, true}},
        {"edited, part selected", false, true, true, "x", {true, true, true, true, true, true}},
        {"read-only", true, true, true, "x", {false, false, true, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxMemo* memo = FocusedMemo(u"abc", {0, 3});
        // Typing "d" leaves an undo record, which enables Undo.
        if (c.Edited) Type(u"d");
        if (c.Select) Stroke(VK_LEFT, {ssShift});
        memo->SetReadOnly(c.ReadOnly);
        Clipboard().SetAsText(c.Clipboard);
        const TMenuEntry& menu = Menus.Show([&] { RightClick(*memo); });
        EXPECT_EQ(menu.Captions(),
                  (std::vector<std::string>{"Undo", "Cut", "Copy", "Paste", "Delete", "Select All"}));
        std::vector<bool> enabled;
        for (const TMenuEntry& item : menu.Items) enabled.push_back(item.Enabled);
        EXPECT_EQ(enabled, c.Expected);
        memo->Free();
    }
}

TEST_F(MemoEditTest, FocusSelectsAllWithAutoSelectElseTheCaretGoesToTheStart) {
    // Focus either selects all, putting the caret at the text's end (1, 2), or moves the caret to
    // (0, 0), even though (1, 1) was set before.
    for (const bool autoSelect : {true, false}) {
        SCOPED_TRACE(autoSelect ? "AutoSelect" : "without");
        TsxMemo* memo = MakeMemo(u"ab\r\ncd");
        memo->SetAutoSelect(autoSelect);
        memo->SetCaret({1, 1});
        memo->SetFocus();
        EXPECT_EQ(memo->SelText(), autoSelect ? u"ab\r\ncd" : u"");
        EXPECT_EQ(memo->Caret(), autoSelect ? (TsxLinePos{1, 2}) : (TsxLinePos{0, 0}));
        ASSERT_NE(memo->Content()->Caret(), nullptr);
        // The caret mark belongs to the content and is shown only while the memo has focus.
        EXPECT_TRUE(memo->Content()->Caret()->Visible()) << "the caret mark lives in the scrolling content";
        Scene->SetFocused(nullptr);
        EXPECT_FALSE(memo->Content()->Caret()->Visible());
        memo->Free();
    }
}

TEST_F(MemoEditTest, LeavingAfterAnEditFiresOnChangeAndTrackingFiresPerEdit) {
    TsxMemo* memo = FocusedMemo(u"ab", {0, 2});
    Type(u"cd");
    // OnChangeTracking fires once per typed character; OnChange waits until focus leaves.
    EXPECT_EQ(Tracking.Count(), 2);
    EXPECT_EQ(Changes.Count(), 0);
    Scene->SetFocused(nullptr);
    EXPECT_EQ(Changes.Count(), 1);
    EXPECT_TRUE(memo->Modified());
}

// A change made by code is not on the undo stack, so the records below it
// would apply at offsets that no longer hold: the stack starts again.
TEST_F(MemoEditTest, ACodeChangeClearsTheUndoStackAndUndoThenRestoresItsTextExactly) {
    struct Case {
        const char* Name;
        std::function<void(TsxMemo&)> Change;
        std::u16string After;
    };
    const Case cases[] = {
        {"SetText", [](TsxMemo& M) { M.SetText(u"0123456789"); }, u"0123456789"},
        {"SetData", [](TsxMemo& M) { M.SetData(Variant(std::u16string(u"data"))); }, u"data"},
        {"Lines.Insert", [](TsxMemo& M) { M.Lines()->Insert(0, u"inserted by code"); }, u"inserted by code\r\nhelloabc"},
        {"Lines.Add", [](TsxMemo& M) { M.Lines()->Add(u"added"); }, u"helloabc\r\nadded"},
        {"Lines.Delete", [](TsxMemo& M) { M.Lines()->Delete(0); }, u""},
        {"Lines.Clear", [](TsxMemo& M) { M.Lines()->Clear(); }, u""},
        {"Lines.Text", [](TsxMemo& M) { M.Lines()->SetTextStr(u"one\r\ntwo"); }, u"one\r\ntwo"},
        {"Lines.LoadFromStream",
         [](TsxMemo& M) {
             TStringStream stream("loaded\nfrom a file\n");
             M.Lines()->LoadFromStream(stream);
         },
         u"loaded\r\nfrom a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxMemo* memo = FocusedMemo(u"hello", {0, 5});
        Type(u"abc");
        c.Change(*memo);
        ASSERT_EQ(memo->Text(), c.After);
        // RollBackAction returns false once the stack has been cleared, and the text stays as the
        // change left it.
        EXPECT_FALSE(memo->ActionStack().RollBackAction()) << "nothing left to undo";
        EXPECT_EQ(memo->Text(), c.After);
        // LinePosOf maps a character offset to a line and column, here the new text's end.
        memo->SetCaret(memo->LinePosOf(static_cast<int>(c.After.size())));
        Type(u"xyz");
        // One undo removes only "xyz", and that empties the stack again.
        Undo(*memo);
        EXPECT_EQ(memo->Text(), c.After) << "the typing after the change is undone exactly";
        EXPECT_FALSE(memo->ActionStack().AtLeast(1));
        memo->Free();
    }
}

TEST_F(MemoEditTest, TheSameTextSetAgainIsNoChangeAndKeepsTheUndoStack) {
    TsxMemo* memo = FocusedMemo(u"hello", {0, 5});
    Type(u"abc");
    // Setting the text it already holds, "helloabc", is no change, so the undo still removes "abc"
    // alone.
    memo->SetText(u"helloabc");
    Undo(*memo);
    EXPECT_EQ(memo->Text(), u"hello");
}

// Whatever code removes, the caret stays on a line that exists, on the
// character it stood by when that is still there.
TEST_F(MemoEditTest, TheCaretStaysOnAnExistingLineWhenCodeRemovesText) {
    struct Case {
        const char* Name;
        std::u16string Text;
        TsxLinePos Caret;
        std::function<void(TsxMemo&)> Change;
        TsxLinePos After;
    };
    const Case cases[] = {
        {"an empty memo, Return, its second line deleted", u"", {0, 0},
         [](TsxMemo& M) { M.Lines()->Delete(1); }, {0, 0}},
        {"the caret's last line deleted", u"a\r\nb\r\nc", {2, 1}, [](TsxMemo& M) { M.Lines()->Delete(2); }, {1, 1}},
        {"a line above the caret deleted", u"a\r\nbb\r\nc", {2, 1}, [](TsxMemo& M) { M.Lines()->Delete(0); }, {1, 1}},
        {"a line below the caret deleted", u"a\r\nbb\r\nc", {0, 1}, [](TsxMemo& M) { M.Lines()->Delete(1); }, {0, 1}},
        {"cleared", u"a\r\nb", {1, 1}, [](TsxMemo& M) { M.Lines()->Clear(); }, {0, 0}},
        {"a shorter text set", u"abc\r\ndef", {1, 3}, [](TsxMemo& M) { M.SetText(u"xy"); }, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxMemo* memo = FocusedMemo(c.Text, c.Caret);
        if (c.Text.empty()) Return();
        c.Change(*memo);
        EXPECT_EQ(memo->Caret(), c.After);
        EXPECT_LT(memo->Caret().Line, std::max(1, memo->LineCount()));
        Type(u"q");
        // One typed character puts the caret one past c.After's offset, which shows the typing
        // went in there.
        EXPECT_EQ(memo->OffsetOf(memo->Caret()), memo->OffsetOf(c.After) + 1) << "typing goes in at the caret";
        memo->Free();
    }
}

// Undo takes away exactly what was inserted and puts back exactly what was
// deleted, also where the edit made a CR LF or a surrogate pair with a
// neighbour (inputs the fuzzing of pasted and typed text found).
TEST_F(MemoEditTest, UndoRestoresTheExactTextWhereAnEditJoinedABreakOrAPair) {
    const std::u16string replaced = u"\n\r\r bbbb\nab\r  \r\n\n ";
    struct Case {
        const char* Name;
        std::u16string Text;
        int SelStart;
        int SelLength;
        // Pasted when not empty, else one Backspace.
        std::string Clipboard;
        std::u16string Edited;
    };
    const Case cases[] = {
        {"a CR pasted before an LF", u"a\nb", 1, 0, "\r", u"a\r\nb"},
        {"an LF pasted after a CR", u"a\rb", 2, 0, "\n", u"a\r\nb"},
        {"odd bytes ending in a CR pasted over a selection before an LF", u"a\nb" + replaced + u"\na\rbab", 3,
         static_cast<int>(replaced.size()), "\xC3  \xF0\x9F\x98\x80\x0A\x0D\xC3\xA9\xC3xyz\xE2\x80\x8F\x0D",
         u"a\nb\uFFFD  \U0001F600\n\r\u00E9\uFFFDxyz\u200F\r\na\rbab"},
        {"the character between the halves of a pair deleted", std::u16string{0xD83D, u'x', 0xDE00}, 2, 0, "",
         u"\U0001F600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxMemo* memo = FocusedMemo(c.Text);
        memo->SetCaret(memo->LinePosOf(c.SelStart + c.SelLength));
        if (c.SelLength > 0) {
            memo->ExtendSelection(memo->LinePosOf(c.SelStart));
            memo->ExtendSelection(memo->LinePosOf(c.SelStart + c.SelLength));
        }
        if (c.Clipboard.empty()) {
            Backspace();
        } else {
            Clipboard().SetAsText(c.Clipboard);
            // Ctrl+V with its #22 character pastes the clipboard.
            Stroke(VK_V, {ssCtrl}, u"\x16");
        }
        ASSERT_EQ(memo->Text(), c.Edited);
        Undo(*memo);
        EXPECT_EQ(memo->Text(), c.Text);
        memo->Free();
    }
}

// The lines wrapped again under the caret: it stays by its character, and a
// selection keeps its text.
TEST_F(MemoEditTest, TheCaretAndTheSelectionKeepTheirTextWhenTheLinesWrapAgain) {
    const std::u16string text = u"alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron pi";
    struct Case {
        const char* Name;
        bool WrappedBefore;
        std::function<void(TsxMemo&)> Change;
    };
    const Case cases[] = {
        {"wrapping switched off", true, [](TsxMemo& M) { M.SetWordWrap(false); }},
        {"wrapping switched on", false, [](TsxMemo& M) { M.SetWordWrap(true); }},
        {"a larger font", true, [](TsxMemo& M) { M.Font()->SetSize(M.Font()->Size() * 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // At only 120 wide, the long line wraps once wrapping is on.
        TsxMemo* memo = MakeMemo({}, 120, 200);
        memo->SetWordWrap(c.WrappedBefore);
        memo->SetText(text);
        memo->SetAutoSelect(false);
        memo->SetFocus();
        // The text ends in " pi", so size - 3 is just after "omicron", and four Shift+Lefts select
        // "cron".
        const int end = static_cast<int>(text.size()) - 3;
        memo->SetCaret(memo->LinePosOf(end));
        Strokes(VK_LEFT, 4, {ssShift});
        ASSERT_EQ(memo->SelText(), u"cron");
        c.Change(*memo);
        EXPECT_LT(memo->Caret().Line, memo->LineCount());
        // The selection was made leftward, so the caret stands at its start, four before end.
        EXPECT_EQ(memo->OffsetOf(memo->Caret()), end - 4);
        EXPECT_EQ(memo->SelText(), u"cron");
        memo->Free();
    }
}

// Page Down takes the column from the last line in view; on the line it
// reaches, that column may fall inside a pair (found by fuzzing the keys).
TEST_F(MemoEditTest, PageDownNeverLeavesTheCaretBetweenTheHalvesOfAPair) {
    TsxMemo* memo = FocusedMemo(u"");
    // The page is the rounded count of lines in view; more than one is needed to reach the pair
    // lines.
    const int page = static_cast<int>(std::lround(memo->VisibleLineCount()));
    ASSERT_GT(page, 1);
    std::u16string text;
    for (int i = 0; i < page; ++i) text += u"aaaa\r\n";
    // On these lines, 'a' is column 0 and the pair takes columns 1 and 2, so column 2 falls
    // between its halves.
    for (int i = 0; i < page; ++i) text += u"a\U0001F600aa\r\n";
    memo->SetText(text);
    // Column 2 on a plain line; Page Down carries it to the first pair line.
    memo->SetCaret({0, 2});
    Stroke(VK_NEXT);
    EXPECT_EQ(memo->Caret().Line, page);
    EXPECT_NE(memo->Caret().Pos, 2) << "between the halves of the pair";
}

}  // namespace
