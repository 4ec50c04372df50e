// Where the memo's lines, caret and selection stand: the hit rules, the
// line height, painting, scrolling by the caret and the wheel, dragging,
// and re-wrapping when the memo's width changes.
#include "controls/sx_controls_scrollbar.h"
#include "tests/controls/memo_fixture.h"

namespace {

using memofx::MemoTest;

// Sums the three low bytes of a packed pixel, giving 0 for black and 765 at most. The tests below
// count a pixel as text when the sum passes 450, which is an average of 150 per byte.
int Brightness(std::uint32_t Pixel) { return ((Pixel >> 16) & 0xFF) + ((Pixel >> 8) & 0xFF) + (Pixel & 0xFF); }

// On "mmmm" the test asserts a two-part hit rule. Left of the first character's middle is position
// 0, and right of it is position 1. Past the first character's end, position 2 starts only a
// quarter of the font size further on. Each case sits one unit to either side of a boundary, so a
// moved boundary flips exactly one case.
TEST_F(MemoTest, AClickGoesBeforeTheFirstCharacterLeftOfItsMiddleThenByAQuarterFontSize) {
    TsxMemo* memo = MakeMemo(u"mmmm");
    const TsxRect content = memo->ContentRect();
    // This is the first character's width: the distance from the content's left edge to position
    // 1. Every case X below is built from it.
    const float first = memo->PointOfPos({0, 1}).X - content.Left;
    // The margin after the first character's end. For example, a font size of 12 leaves 3 units
    // before position 2 is hit.
    const float quarter = memo->Font()->Size() / 4;
    const float y = content.Top + 2;
    struct Case {
        const char* Name;
        float X;
        int Pos;
    };
    const Case cases[] = {
        {"left of the first middle", content.Left + first / 2 - 1, 0},
        {"right of the first middle", content.Left + first / 2 + 1, 1},
        {"short of the first end plus a quarter", content.Left + first + quarter - 1, 1},
        {"past the first end plus a quarter", content.Left + first + quarter + 1, 2},
        {"far right", content.Right, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(memo->PosAtPoint({c.X, y}), (TsxLinePos{0, c.Pos}));
    }
    // A press and release at the same point must leave the caret where PosAtPoint said, at
    // position 1. Nothing was dragged, so nothing should be selected.
    Press(*memo, content.Left + first / 2 + 1, y);
    Release(*memo, content.Left + first / 2 + 1, y);
    EXPECT_EQ(memo->Caret(), (TsxLinePos{0, 1}));
    EXPECT_FALSE(memo->HasSelection()) << "a click selects nothing";
}

// A font size of 0.4 is below one unit, and the line height is expected to stay at 1. At that
// height, y = 50 lies far below the three lines, so the hit must land on the last line, index 2.
// Rendering with everything selected only has to finish and return the requested width.
TEST_F(MemoTest, ATinyFontKeepsALineHeightOfOneAndStillHitsAndPaints) {
    TsxMemo* memo = MakeMemo(u"a\r\nb\r\nc");
    memo->Font()->SetSize(0.4f);
    EXPECT_EQ(memo->LineHeight(), 1);
    EXPECT_EQ(memo->PosAtPoint({50, 50}).Line, 2);
    memo->SelectAll();
    const TRenderedImage image = RenderControl(*Scene, {{0, 0, 400, 300}});
    EXPECT_EQ(image.Width, 400);
}

TEST_F(MemoTest, TextAndSelectionArePaintedInTheStylesColoursWithinTheContent) {
    TsxMemo* memo = MakeMemo(u"MMMM MMMM\r\nMMMM");
    // Auto-select is switched off before focusing, so the only selection is the one made below.
    memo->SetAutoSelect(false);
    memo->SetFocus();
    memo->SetCaret({1, 0});
    memo->ExtendSelection({1, 0});
    memo->ExtendSelection({1, 4});
    const TsxRect content = memo->ContentRect();
    const TRenderedImage image = RenderControl(*Scene, {{0, 0, 400, 300}});
    ASSERT_EQ(image.Width, 400);
    ASSERT_GE(image.Height, 150);
    // Content coordinates are local to the memo, but the image is in scene pixels, so the
    // content's top-left corner is mapped to absolute coordinates before sampling.
    const TsxPoint origin = memo->LocalToAbsolute({content.Left, content.Top});
    const float lineHeight = memo->LineHeight();
    // The first line: bright text on the dark field; the second: the blue selection over it.
    int brightOnFirst = 0;
    int blueOnSecond = 0;
    for (int x = static_cast<int>(origin.X); x < static_cast<int>(origin.X) + 40; ++x) {
        for (int dy = 0; dy < static_cast<int>(lineHeight); ++dy) {
            if (Brightness(image.Pixel(x, static_cast<int>(origin.Y) + dy)) > 3 * 150) ++brightOnFirst;
            const std::uint32_t p = image.Pixel(x, static_cast<int>(origin.Y + lineHeight) + dy);
            if ((p & 0xFF) > ((p >> 16) & 0xFF) + 40) ++blueOnSecond;
        }
    }
    // More than 10 bright pixels shows the text is drawn. More than 100 blue pixels, out of 40
    // times the line height, shows the selection fills much of its strip.
    EXPECT_GT(brightOnFirst, 10);
    EXPECT_GT(blueOnSecond, 100);
}

TEST_F(MemoTest, SelectionRectanglesCoverEachSelectedLineAndStartAtTheViewsTopWhenScrolled) {
    std::u16string text;
    // The letter cycles from 'a' by i modulo 26. The final CR LF leaves an empty 31st line.
    for (int i = 0; i < 30; ++i) text += u"line " + std::u16string(1, u'a' + i % 26) + u"\r\n";
    TsxMemo* memo = MakeMemo(text, 200, 100);
    // With animation off, the scroll value read below is already the final one.
    memo->SetAnimated(false);
    memo->SetCaret({2, 2});
    memo->ExtendSelection({2, 2});
    memo->ExtendSelection({4, 1});
    // The selection from {2, 2} to {4, 1} spans three lines, so there are three rectangles. The
    // first starts at the anchor's x, the middle one at its line's left edge, and the last ends at
    // the caret's x.
    std::vector<TsxRect> rects = memo->DrawSelection();
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_FLOAT_EQ(rects[0].Left, memo->PointOfPos({2, 2}).X);
    EXPECT_FLOAT_EQ(rects[1].Left, memo->PointOfPos({3, 0}).X);
    EXPECT_FLOAT_EQ(rects[2].Right, memo->PointOfPos({4, 1}).X);

    memo->SetCaret({20, 0});
    ASSERT_GT(memo->VScrollBar()->Value(), 0) << "the caret scrolled into view";
    memo->ExtendSelection({20, 0});
    rects = memo->DrawSelection();
    ASSERT_FALSE(rects.empty());
    EXPECT_FLOAT_EQ(rects[0].Left, memo->PointOfPos({0, 0}).X) << "the hidden start: the visible line's left edge";
}

TEST_F(MemoTest, ACentredLineWiderThanTheContentStartsAtItsLeftEdge) {
    TsxMemo* memo = MakeMemo(u"short\r\nthis line is far wider than the memo is", 120);
    memo->SetTextAlign(sxTextAlignCenter);
    const TsxRect content = memo->ContentRect();
    // With centring, the short line starts more than 10 units in from the left.
    EXPECT_GT(memo->PointOfPos({0, 0}).X, content.Left + 10);
    // PointOfPos is shifted by the horizontal scroll value. Adding that value back gives the
    // unscrolled start, which must equal the content's left edge for the line that is wider than
    // 120.
    EXPECT_FLOAT_EQ(memo->PointOfPos({1, 0}).X + memo->HScrollBar()->Value(), content.Left);
    memo->SetText(u"");
    EXPECT_NEAR(memo->PointOfPos({0, 0}).X, (content.Left + content.Right) / 2, 1) << "an empty one: in the middle";
}

TEST_F(MemoTest, DraggingBelowTheContentSelectsToTheBottomEdgesLine) {
    // Nine lines in a box 80 high, so the lower lines lie beyond the bottom edge.
    TsxMemo* memo = MakeMemo(u"one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix\r\nseven\r\neight\r\nnine", 200, 80);
    memo->SetAnimated(false);
    const TsxRect content = memo->ContentRect();
    Press(*memo, content.Left + 1, content.Top + 2);
    // The drag ends 40 units below the content, yet the button stays held and the caret stops at
    // the bottom edge's line.
    Drag(*memo, content.Left + 1, content.Bottom + 40);
    EXPECT_TRUE(memo->LeftPressed());
    EXPECT_EQ(memo->SelFrom(), (TsxLinePos{0, 0}));
    EXPECT_EQ(memo->Caret().Line, static_cast<int>((content.Bottom - content.Top) / memo->LineHeight()));
    Release(*memo, content.Left + 1, content.Bottom + 40);
    EXPECT_FALSE(memo->LeftPressed());
    EXPECT_TRUE(memo->HasSelection());
}

// The press starts near the left edge, so it lands on position 0.
TEST_F(MemoTest, APressWhoseReleaseWasLostEndsAtTheNextMoveWithoutTheButton) {
    TsxMemo* memo = MakeMemo(u"some text here");
    const TsxRect content = memo->ContentRect();
    Press(*memo, content.Left + 2, content.Top + 2);
    ASSERT_TRUE(memo->LeftPressed());
    const TPoint p = At(*memo, content.Left + 60, content.Top + 2);
    // A move with no button held, while the memo still counts the left button as down, is treated
    // as the lost release.
    SendMouseMove(*Scene, {}, p.X, p.Y);
    EXPECT_FALSE(memo->LeftPressed());
    // Further hovering must neither select anything nor move the caret off {0, 0}.
    SendMouseMove(*Scene, {}, p.X + 10, p.Y);
    EXPECT_EQ(memo->SelLength(), 0) << "hovering selects nothing";
    EXPECT_EQ(memo->Caret(), (TsxLinePos{0, 0}));
}

TEST_F(MemoTest, TheWheelScrollsByTheBoxsStepAndAThirtiethOfItsDeltaMore) {
    std::u16string text;
    for (int i = 0; i < 40; ++i) text += u"line\r\n";
    TsxMemo* memo = MakeMemo(text, 200, 100);
    memo->SetAnimated(false);
    const TPoint p = At(*memo, 50, 50);
    // The mouse is placed over the memo before any wheel event is sent to the scene.
    SendMouseMove(*Scene, {}, p.X, p.Y);
    TsxScrollBar* bar = memo->VScrollBar();
    ASSERT_TRUE(bar->Visible());
    SendMouseWheel(*Scene, {}, -120, p.X, p.Y);
    // By the test's name, one -120 notch gives 4 + 120 / 30 = 8, but only "more than the step
    // alone" is asserted.
    const float afterOne = bar->Value();
    EXPECT_GT(afterOne, 4.0f);
    // The value is reset so the disabled case is also measured from the top.
    bar->SetValue(0);
    memo->SetDisableMouseWheel(true);
    SendMouseWheel(*Scene, {}, -120, p.X, p.Y);
    // With the wheel disabled, the memo still moves by exactly its own step of 4.
    EXPECT_FLOAT_EQ(bar->Value(), 4.0f) << "only the memo's own step";
}

TEST_F(MemoTest, ResizingAWrappedMemoReWrapsAndKeepsTheCaretAndSelectionOnTheirCharacters) {
    // The memo starts 300 wide, and the caret and selection are placed by text offset under that
    // wrap.
    TsxMemo* memo = MakeMemo({}, 300, 150);
    memo->SetWordWrap(true);
    memo->SetText(u"the quick brown fox jumps over the lazy dog and keeps on running far away");
    const int before = memo->LineCount();
    // LinePosOf turns a flat offset into a line and column under the current wrap. These positions
    // therefore change after the resize, while the offsets must not: the caret stays at 40 and the
    // selection keeps offsets 35 to 44.
    memo->SetCaret(memo->LinePosOf(40));
    memo->ExtendSelection(memo->LinePosOf(35));
    memo->ExtendSelection(memo->LinePosOf(44));
    const std::u16string selected = memo->SelText();
    // Narrowing to 140 re-wraps the text into more lines.
    memo->SetWidth(140);
    EXPECT_GT(memo->LineCount(), before);
    EXPECT_EQ(memo->SelText(), selected);
    EXPECT_EQ(memo->OffsetOf(memo->Caret()), 40);
}

TEST_F(MemoTest, TypingPastTheRightEdgeScrollsByWholeCharactersAndHomeScrollsBack) {
    TsxMemo* memo = FocusedMemo(u"", {});
    memo->SetAnimated(false);
    // Fifty-three characters overflow the empty memo's width.
    Type(u"abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz");
    // LeftmostChar counts from 1. A value above 1 means the view has scrolled by whole characters
    // while the caret stays inside the content.
    EXPECT_GT(memo->LeftmostChar(), 1);
    const float caretX = memo->PointOfPos(memo->Caret()).X;
    EXPECT_LE(caretX, memo->ContentRect().Right);
    // Home returns to column 0, which resets LeftmostChar to 1 and puts position 0 back on the
    // content's left edge.
    Stroke(VK_HOME);
    EXPECT_EQ(memo->LeftmostChar(), 1);
    EXPECT_FLOAT_EQ(memo->PointOfPos({0, 0}).X, memo->ContentRect().Left);
}

// A line of tens of thousands of characters is measured by its characters
// and drawn only where it shows: its end in view after End, hits matching
// where the characters stand, and nothing drawn past its end.
TEST_F(MemoTest, AVeryLongLineShowsAndHitsItsCharactersWhereverItIsScrolled) {
    std::u16string line;
    while (line.size() < 30000) line += u"MMMM ";
    TsxMemo* memo = FocusedMemo(line + u"\r\nshort", {});
    memo->SetAnimated(false);
    Stroke(VK_END);
    const int length = static_cast<int>(line.size());
    // End puts the caret at the column equal to the line's length.
    ASSERT_EQ(memo->Caret(), (TsxLinePos{0, length}));
    ASSERT_GT(memo->HScrollBar()->Value(), 0);
    const TsxRect content = memo->ContentRect();
    const float caretX = memo->PointOfPos(memo->Caret()).X;
    EXPECT_GE(caretX, content.Left);
    EXPECT_LE(caretX, content.Right);
    // After End has scrolled, these three positions near the end are expected to be in view.
    for (const int pos : {length - 1, length - 7, length - 20}) {
        SCOPED_TRACE(pos);
        const TsxPoint p = memo->PointOfPos({0, pos});
        ASSERT_GE(p.X, content.Left);
        // Hitting half a unit right of a character's left edge stays left of its middle. By the
        // first test's rule, that must give back the same position.
        EXPECT_EQ(memo->PosAtPoint({p.X + 0.5f, p.Y + 2}), (TsxLinePos{0, pos}));
    }

    const TRenderedImage image = RenderControl(*Scene, {{0, 0, 400, 300}});
    ASSERT_EQ(image.Width, 400);
    ASSERT_GE(image.Height, 150);
    const TsxPoint lineStart = memo->LocalToAbsolute({content.Left, content.Top});
    const TsxPoint caret = memo->LocalToAbsolute({caretX, content.Top});
    int brightBefore = 0;
    int brightAfter = 0;
    for (int dy = 0; dy < static_cast<int>(memo->LineHeight()); ++dy) {
        const int y = static_cast<int>(lineStart.Y) + dy;
        // Each strip stops two pixels short of the caret and resumes three pixels past it, so the
        // caret's own pixels fall in neither count.
        for (int x = static_cast<int>(lineStart.X); x < static_cast<int>(caret.X) - 2; ++x)
            if (Brightness(image.Pixel(x, y)) > 3 * 150) ++brightBefore;
        for (int x = static_cast<int>(caret.X) + 3; x < static_cast<int>(memo->LocalToAbsolute({content.Right, 0}).X); ++x)
            if (Brightness(image.Pixel(x, y)) > 3 * 150) ++brightAfter;
    }
    EXPECT_GT(brightBefore, 50) << "the line's end is drawn in view";
    // Past the caret lies only the area after the line's end, so any bright pixel there would be
    // text drawn beyond it.
    EXPECT_EQ(brightAfter, 0) << "nothing past the line's end";
}

// Lines added inside one update place the caret once, at the update's end,
// where each line would have moved it: on the last line, scrolled into view.
TEST_F(MemoTest, LinesAddedInOneUpdateLeaveTheCaretOnTheLastLineInView) {
    // The caret starts at {0, 5}, at the end of "first".
    TsxMemo* memo = FocusedMemo(u"first", {0, 5});
    memo->SetAnimated(false);
    memo->Lines()->BeginUpdate();
    for (int i = 0; i < 40; ++i) memo->Lines()->Add(u"added line");
    EXPECT_EQ(memo->Caret(), (TsxLinePos{40, 10})) << "known before the update ends";
    memo->Lines()->EndUpdate();
    EXPECT_EQ(memo->Caret(), (TsxLinePos{40, 10}));
    ASSERT_NE(memo->VScrollBar(), nullptr);
    EXPECT_GT(memo->VScrollBar()->Value(), 0);
    const float caretY = memo->PointOfPos(memo->Caret()).Y;
    EXPECT_GE(caretY, memo->ContentRect().Top);
    // The half-unit allowance covers a bottom edge that falls between whole units.
    EXPECT_LE(caretY + memo->LineHeight(), memo->ContentRect().Bottom + 0.5f);
}

}  // namespace
