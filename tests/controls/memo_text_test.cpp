// The memo's text and line index: lines over CR, LF and CR LF, positions,
// word wrapping, the line view, case and length limits, and an index mended
// after each edit that always equals one built afresh.
#include <random>

#include "tests/controls/memo_fixture.h"

namespace {

using memofx::MemoTest;

// Copies the lines through the line view's Count and Get, so expectations compare whole line
// lists.
std::vector<std::u16string> LinesOf(TsxMemo& Memo) {
    std::vector<std::u16string> lines;
    for (int i = 0; i < Memo.Lines()->Count(); ++i) lines.push_back(Memo.Lines()->Get(i));
    return lines;
}

// CR LF, a lone LF and a lone CR each count as one break. LF followed by CR counts as two breaks,
// with an empty line between them. A trailing break gives a final empty line. Empty text has no
// lines at all, so LineCount is 0, not 1.
TEST_F(MemoTest, BreaksOfEveryKindSplitLinesTheSameWay) {
    struct Case {
        const char* Name;
        std::u16string Text;
        std::vector<std::u16string> Lines;
    };
    const Case cases[] = {
        {"empty", u"", {}},
        {"CR LF", u"ab\r\ncd", {u"ab", u"cd"}},
        {"lone LF", u"ab\ncd", {u"ab", u"cd"}},
        {"lone CR", u"ab\rcd", {u"ab", u"cd"}},
        {"trailing CR LF", u"ab\r\n", {u"ab", u""}},
        {"LF CR is two breaks", u"a\n\rb", {u"a", u"", u"b"}},
        {"only a break", u"\r\n", {u"", u""}},
    };
    TsxMemo* memo = MakeMemo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        memo->SetText(c.Text);
        EXPECT_EQ(LinesOf(*memo), c.Lines);
        EXPECT_EQ(memo->LineCount(), static_cast<int>(c.Lines.size()));
    }
}

// Add on an empty memo sets the text to that line with no leading break. Each later Add joins with
// CR LF.
TEST_F(MemoTest, AnEmptyMemoHasNoLinesAndTheLineViewAddsWithBreaksBetween) {
    TsxMemo* memo = MakeMemo();
    EXPECT_EQ(memo->LineCount(), 0);
    EXPECT_EQ(memo->Caret(), (TsxLinePos{0, 0}));
    memo->Lines()->Add(u"a");
    EXPECT_EQ(memo->Text(), u"a");
    memo->Lines()->Add(u"b");
    EXPECT_EQ(memo->Text(), u"a\r\nb");
}

// Delete with an index outside 0 to 2 leaves the text as it was. Insert past the end appends, so
// index 9 acts like 3.
TEST_F(MemoTest, LineViewDeletesAndInsertsWholeLinesAndMissingOnesStayInside) {
    struct Case {
        const char* Name;
        bool Insert;
        int Index;
        std::u16string Expected;
    };
    const Case cases[] = {
        {"delete the last", false, 2, u"a\r\nb"},
        {"delete a middle one", false, 1, u"a\r\nc"},
        {"delete the first", false, 0, u"b\r\nc"},
        {"delete past the end", false, 3, u"a\r\nb\r\nc"},
        {"delete before the start", false, -1, u"a\r\nb\r\nc"},
        {"insert in the middle", true, 1, u"a\r\nx\r\nb\r\nc"},
        {"insert at the end", true, 3, u"a\r\nb\r\nc\r\nx"},
        {"insert far past the end", true, 9, u"a\r\nb\r\nc\r\nx"},
    };
    TsxMemo* memo = MakeMemo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        memo->SetText(u"a\r\nb\r\nc");
        if (c.Insert)
            memo->Lines()->Insert(c.Index, u"x");
        else
            memo->Lines()->Delete(c.Index);
        EXPECT_EQ(memo->Text(), c.Expected);
    }
    memo->SetText(u"only");
    // Deleting the only line leaves empty text, not a lone break.
    memo->Lines()->Delete(0);
    EXPECT_EQ(memo->Text(), u"");
}

TEST_F(MemoTest, PositionsAndOffsetsConvertBothWaysAndClampOutsideTheText) {
    TsxMemo* memo = MakeMemo(u"ab\r\ncd\nef");
    struct Case {
        TsxLinePos P;
        int Offset;
    };
    const Case cases[] = {{{0, 0}, 0}, {{0, 2}, 2}, {{1, 0}, 4}, {{1, 2}, 6}, {{2, 1}, 8}, {{2, 2}, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Offset);
        EXPECT_EQ(memo->OffsetOf(c.P), c.Offset);
        EXPECT_EQ(memo->LinePosOf(c.Offset), c.P);
    }
    // Positions and offsets outside the text clamp. {9, 9} and offset 99 go to the end, and
    // negative ones go to the start.
    EXPECT_EQ(memo->OffsetOf({9, 9}), 9);
    EXPECT_EQ(memo->OffsetOf({-1, -5}), 0);
    EXPECT_EQ(memo->LinePosOf(99), (TsxLinePos{2, 2}));
    EXPECT_EQ(memo->LinePosOf(-3), (TsxLinePos{0, 0}));
}

// StepPosition moves by characters. A line break of either kind counts as one, and so does a
// surrogate pair. From {0, 1}, one step over the emoji's two units lands on {0, 3}. Stepping back
// from {0, 0} stays there.
TEST_F(MemoTest, SteppingCountsABreakAndAPairAsOneCharacter) {
    struct Case {
        const char* Name;
        std::u16string Text;
        TsxLinePos From;
        int N;
        TsxLinePos To;
    };
    const Case cases[] = {
        {"over CR LF", u"ab\r\ncd", {0, 2}, 1, {1, 0}},
        {"back over CR LF", u"ab\r\ncd", {1, 0}, -1, {0, 2}},
        {"to the end of an LF line", u"ab\ncd", {0, 1}, 1, {0, 2}},
        {"over a lone LF", u"ab\ncd", {0, 2}, 1, {1, 0}},
        {"over a pair", u"a\U0001F600b", {0, 1}, 1, {0, 3}},
        {"back over a pair", u"a\U0001F600b", {0, 3}, -1, {0, 1}},
        {"back at the start", u"ab", {0, 0}, -1, {0, 0}},
    };
    TsxMemo* memo = MakeMemo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        memo->SetText(c.Text);
        EXPECT_EQ(memo->StepPosition(c.From, c.N), c.To);
    }
}

// Deleting one unit at either the CR (offset 2) or the LF (offset 3) removes both and leaves
// "abcd". The single undo record is identical whichever half was named.
TEST_F(MemoTest, DeletingEitherHalfOfABreakDeletesItWhole) {
    struct Case {
        const char* Name;
        int Offset;
    };
    for (const Case& c : {Case{"the CR", 2}, Case{"the LF", 3}}) {
        SCOPED_TRACE(c.Name);
        TsxMemo* memo = MakeMemo(u"ab\r\ncd");
        memo->DeleteTextAt(memo->LinePosOf(c.Offset), 1, dfRecordUndo);
        EXPECT_EQ(memo->Text(), u"abcd");
        ASSERT_EQ(memo->ActionStack().Actions().size(), 1u);
        EXPECT_EQ(memo->ActionStack().Actions()[0].Fragment, u"\r\n");
        EXPECT_EQ(memo->ActionStack().Actions()[0].Start, 3);
        // Each case builds its own memo and frees it, so every case starts from the same text and
        // an empty action stack.
        memo->Free();
    }
}

TEST_F(MemoTest, WordWrapBreaksAtSpacesCommasAndHyphensAndAWideFirstWordStandsAlone) {
    TsxMemo* memo = MakeMemo({}, 120);
    memo->SetWordWrap(true);
    memo->SetText(u"Supercalifragilisticexpialidocious and more words here");
    const std::vector<std::u16string> lines = LinesOf(*memo);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], u"Supercalifragilisticexpialidocious ") << "no empty line before it";
    // Every later line must fit within the content's right edge.
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_LE(memo->TextWidth(lines[i]), memo->ContentRect().Right);

    memo->SetText(u"one,two-three four,five-six seven,eight-nine");
    for (const std::u16string& line : LinesOf(*memo)) {
        // Narrowing each char16_t to char is only for the trace label, and these lines are ASCII.
        SCOPED_TRACE(std::string(line.begin(), line.end()));
        const char16_t last = line.back();
        // Every wrapped line except the last must end at one of the three break points: a space, a
        // comma or a hyphen.
        EXPECT_TRUE(line == LinesOf(*memo).back() || last == u' ' || last == u',' || last == u'-');
    }
    EXPECT_GT(memo->LineCount(), 1);
}

TEST_F(MemoTest, WrappedLinesStartAtTheSameCharactersWhateverTheBreaks) {
    const std::u16string words = u"alpha beta gamma delta epsilon zeta eta theta iota kappa";
    TsxMemo* memo = MakeMemo({}, 120);
    memo->SetWordWrap(true);
    std::vector<std::vector<std::u16string>> seen;
    // The same two paragraphs are joined by each kind of break in turn.
    for (const std::u16string brk : {u"\r\n", u"\n", u"\r"}) {
        memo->SetText(words + brk + words);
        seen.push_back(LinesOf(*memo));
    }
    // More than two lines proves that wrapping happened. The equal lists show that the break kind
    // changes neither where lines start nor the text of any line.
    EXPECT_GT(seen[0].size(), 2u);
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_EQ(seen[2], seen[0]);
}

// CharCase is applied when text is set, not when CharCase changes.
TEST_F(MemoTest, CharCaseConvertsNewTextsOneCharacterForOne) {
    TsxMemo* memo = MakeMemo();
    memo->SetCharCase(ecLowerCase);
    memo->SetText(u"HeLLo\r\nWORLD");
    EXPECT_EQ(memo->Text(), u"hello\r\nworld");
    memo->SetCharCase(ecUpperCase);
    EXPECT_EQ(memo->Text(), u"hello\r\nworld") << "switching leaves the stored text";
    // A sharp s has a two-letter upper case: kept, so offsets hold.
    memo->SetText(u"straße");
    EXPECT_EQ(memo->Text(), u"STRAßE");
    EXPECT_EQ(memo->LinePosOf(6), (TsxLinePos{0, 6}));
}

TEST_F(MemoTest, MaxLengthCutsInsertionsAndNeverKeepsHalfAPair) {
    TsxMemo* memo = MakeMemo(u"abcd");
    memo->SetMaxLength(5);
    // With 4 of 5 units used, "xyz" is cut to "x".
    memo->InsertTextAt({0, 4}, u"xyz", ifRecordUndo);
    EXPECT_EQ(memo->Text(), u"abcdx");
    memo->InsertTextAt({0, 5}, u"more", ifRecordUndo);
    EXPECT_EQ(memo->Text(), u"abcdx") << "full: nothing goes in";
    // The refused insert records nothing, so there is one action, and its length of 1 is the
    // single unit that went in.
    ASSERT_EQ(memo->ActionStack().Actions().size(), 1u);
    EXPECT_EQ(memo->ActionStack().Actions()[0].Length, 1);

    memo->SetMaxLength(6);
    // One unit is free, but the emoji needs two, so it is refused whole rather than split.
    memo->InsertTextAt({0, 5}, u"\U0001F600", ifRecordUndo);
    EXPECT_EQ(memo->Text(), u"abcdx") << "no room for the whole pair";
}

TEST_F(MemoTest, OnlyAnInsertionAtOrBeforeTheCaretMovesIt) {
    TsxMemo* memo = MakeMemo(u"ab\r\ncd");
    memo->SetCaret({0, 1});
    // Add appends a line after the caret's line, so the caret stays.
    memo->Lines()->Add(u"ef");
    EXPECT_EQ(memo->Caret(), (TsxLinePos{0, 1})) << "added after it";
    // Inserting two units before the caret's column 1 shifts it to 3. An insertion at the caret's
    // own column still moves it past the new text.
    memo->InsertTextAt({0, 0}, u"xy", 0);
    EXPECT_EQ(memo->Caret(), (TsxLinePos{0, 3}));
    memo->InsertTextAt({0, 3}, u"z", 0);
    EXPECT_EQ(memo->Caret(), (TsxLinePos{0, 4})) << "typed at the caret";
}

TEST_F(MemoTest, OnChangeTrackingFiresOnceTheIndexIsCurrent) {
    TsxMemo* memo = MakeMemo(u"ab");
    std::vector<std::u16string> seen;
    // Each change notification reads the last line through the line view. The expected values show
    // the index was already updated when the notification fired.
    Tracking.OnEach = [&] { seen.push_back(memo->Lines()->Get(memo->Lines()->Count() - 1)); };
    memo->InsertTextAt({0, 2}, u"\r\nlonger line", 0);
    memo->DeleteTextAt({1, 0}, 6, 0);
    // Inserting "\r\nlonger line" makes it the last line. Deleting the 6 units of "longer" at {1,
    // 0} leaves " line". Two edits give two notifications.
    EXPECT_EQ(seen, (std::vector<std::u16string>{u"longer line", u" line"}));
    EXPECT_EQ(Tracking.Count(), 2);
}

TEST_F(MemoTest, AMemoFilledOutsideASceneSplitsItsLinesAndMeasuresThemOnceInOne) {
    // This memo has no parent, so it is filled before it has anything to measure with.
    TOwned<TsxMemo> loose(new TsxMemo(nullptr));
    loose->SetWordWrap(true);
    loose->SetBounds(0, 0, 120, 100);
    const std::u16string text = u"a\r\nb\nalpha beta gamma delta epsilon zeta eta theta";
    loose->SetText(text);
    EXPECT_EQ(loose->LineCount(), 3) << "breaks split lines without a canvas";
    EXPECT_EQ(loose->Lines()->Get(1), u"b");
    loose->SetCaret({2, 6});

    // release gives up the TOwned hold before the form and the root take the memo in.
    TsxMemo* placed = loose.release();
    Form->InsertComponent(placed);
    Root->AddObject(placed);
    placed->ApplyResource();
    // Once resource and alignment are applied, the 120-wide wrap splits the third line. The caret
    // must keep offset 11 rather than its line and column.
    placed->Realign();
    EXPECT_GT(placed->LineCount(), 3) << "wrapped once measured";
    EXPECT_EQ(placed->OffsetOf(placed->Caret()), 11) << "the caret kept its character";

    TsxMemo* fresh = MakeMemo({}, 120, 100);
    fresh->SetWordWrap(true);
    fresh->SetText(text);
    // The index from LinesBegs must match a memo that was filled while already in the scene.
    EXPECT_EQ(placed->LinesBegs(), fresh->LinesBegs());
}

// After any run of edits, the mended index is the one a rebuild gives.
TEST_F(MemoTest, TheIndexAfterARandomRunOfEditsEqualsARebuild) {
    // The pieces cover each break kind, a CR LF inside a piece, a surrogate pair, and the wrap
    // points space, comma and hyphen. Edits can therefore join or split breaks, pairs and wrapped
    // lines.
    const std::u16string pieces[] = {u"a", u" ", u"word ", u"\r\n", u"\r", u"\n", u"long-winded,",
                                     u"x\r\ny", u"\U0001F600", u"several words in a row "};
    for (bool wrap : {false, true}) {
        SCOPED_TRACE(wrap ? "wrapped" : "unwrapped");
        TsxMemo* memo = Add<TsxMemo>("edited", 10, 10, 140, 100);
        TsxMemo* rebuilt = Add<TsxMemo>("rebuilt", 10, 10, 140, 100);
        memo->SetWordWrap(wrap);
        rebuilt->SetWordWrap(wrap);
        // Fixed seeds make each pass replay the same 300 edits.
        std::mt19937 random(wrap ? 7 : 11);
        for (int step = 0; step < 300; ++step) {
            const int length = static_cast<int>(memo->Text().size());
            // The offset can equal the length, so insertions at the very end occur. Roughly a
            // third of the steps on non-empty text delete 1 to 6 units instead.
            const int at = std::uniform_int_distribution<int>(0, length)(random);
            if (length > 0 && random() % 3 == 0)
                memo->DeleteTextAt(memo->LinePosOf(at), 1 + static_cast<int>(random() % 6), 0);
            else
                memo->InsertTextAt(memo->LinePosOf(at), pieces[random() % std::size(pieces)], 0);
            // Rebuilding from the edited memo's whole text after every step gives the reference.
            // The assertion stops at the first step whose index or widest line differs.
            rebuilt->SetText(memo->Text());
            ASSERT_EQ(memo->LinesBegs(), rebuilt->LinesBegs()) << "step " << step;
            ASSERT_EQ(memo->WidestLine(), rebuilt->WidestLine()) << "step " << step;
        }
        // Both memos are freed, so the second pass adds two new memos under the same names.
        memo->Free();
        rebuilt->Free();
    }
}

// The same without reading the whole text or index between edits: lines read
// one by one and positions found while later lines still wait for their shift.
TEST_F(MemoTest, LinesReadBetweenEditsAtScatteredPlacesMatchTheText) {
    const std::u16string pieces[] = {u"a", u"word ", u"\r\n", u"\r", u"\n", u"x\r\ny", u"\U0001F600"};
    for (bool wrap : {false, true}) {
        SCOPED_TRACE(wrap ? "wrapped" : "unwrapped");
        TsxMemo* memo = Add<TsxMemo>("edited", 10, 10, 140, 100);
        memo->SetWordWrap(wrap);
        // The model string receives each insertion alongside the memo and is the expected text
        // throughout.
        std::u16string model = u"first line\r\nsecond\r\nthird";
        memo->SetText(model);
        std::mt19937 random(wrap ? 3 : 13);
        for (int step = 0; step < 300; ++step) {
            SCOPED_TRACE(step);
            // The offset can equal the model's length, which inserts at the very end.
            int at = std::uniform_int_distribution<int>(0, static_cast<int>(model.size()))(random);
            // The memo inserts before a pair, not inside it.
            if (at > 0 && at < static_cast<int>(model.size()) && model[at] >= 0xDC00 && model[at] <= 0xDFFF) --at;
            const std::u16string& piece = pieces[random() % std::size(pieces)];
            memo->InsertTextAt(memo->LinePosOf(at), piece, 0);
            model.insert(static_cast<size_t>(at), piece);
            std::u16string joined;
            for (int line = 0; line < memo->LineCount(); ++line) {
                // Each line's start offset must convert back to column 0 of that line, even while
                // later lines still wait for their shift.
                const int start = memo->OffsetOf({line, 0});
                ASSERT_EQ(memo->LinePosOf(start), (TsxLinePos{line, 0}));
                joined += memo->RawLineText(line);
            }
            // Joining RawLineText over all lines must reproduce the model exactly, so raw lines
            // carry their own breaks.
            ASSERT_EQ(joined, model);
        }
        TsxMemo* rebuilt = Add<TsxMemo>("rebuilt", 10, 10, 140, 100);
        rebuilt->SetWordWrap(wrap);
        rebuilt->SetText(model);
        // After the run, the mended index must also equal one built afresh from the final text.
        EXPECT_EQ(memo->LinesBegs(), rebuilt->LinesBegs());
        EXPECT_EQ(memo->Text(), model);
        memo->Free();
        rebuilt->Free();
    }
}

}  // namespace
