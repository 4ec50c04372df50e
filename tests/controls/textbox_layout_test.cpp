// Where the text box's text, dots, caret and selection stand: hit rules,
// scrolling by keys and by a drag past the edge, the caret, the password
// dots and what the style gives.
#include <algorithm>
#include <cmath>
#include <functional>

#include "controls/sx_textbox_numbers.h"
#include "platform/rtl/utf.h"
#include "scene/sx_objects_shapes.h"
#include "tests/controls/textbox_fixture.h"
#include "tests/support/contrast_ratio.h"
#include "tests/ui/pump.h"

namespace {

using textfx::TextBoxTest;

// The brightness of an ARGB pixel.
int TextBrightness(std::uint32_t Pixel) { return ((Pixel >> 16) & 0xFF) + ((Pixel >> 8) & 0xFF) + (Pixel & 0xFF); }

TEST_F(TextBoxTest, PasswordDotsStandHalfAFontSizeApartAndAClickCountsWholeDots) {
    struct Case {
        const char* Name;
        TsxTextAlign Align;
    };
    for (const Case& c : {Case{"left", sxTextAlignNear}, Case{"centre", sxTextAlignCenter}, Case{"right", sxTextAlignFar}}) {
        SCOPED_TRACE(c.Name);
        TsxTextBox* box = MakeBox(u"abcdef");
        box->SetPassword(true);
        box->Font()->SetSize(12);
        box->SetTextAlign(c.Align);
        const TsxRect content = box->ContentRect();
        const float first = box->CharIndexToX(0);
        if (c.Align == sxTextAlignNear) {
            EXPECT_FLOAT_EQ(first, content.Left);
        }
        for (int i = 0; i <= 6; ++i) EXPECT_FLOAT_EQ(box->CharIndexToX(i), first + 6 * i) << i;

        // The dots as painted: bright runs along the content's middle row,
        // the first where the caret before it stands.
        const TRenderedImage image = RenderControl(*Scene, {{0, 0, 400, 300}});
        const TsxRect band = box->LocalToAbsoluteRect(content);
        ASSERT_GE(image.Width, static_cast<int>(band.Right));
        ASSERT_GE(image.Height, static_cast<int>(band.Bottom));
        const int row = static_cast<int>((band.Top + band.Bottom) / 2);
        std::vector<int> starts;
        bool inDot = false;
        for (int x = static_cast<int>(band.Left); x < static_cast<int>(band.Right); ++x) {
            const bool bright = TextBrightness(image.Pixel(x, row)) > 3 * 128;
            if (bright && !inDot) starts.push_back(x);
            inDot = bright;
        }
        ASSERT_EQ(starts.size(), 6u);
        EXPECT_NEAR(starts[0], box->LocalToAbsolute({first, 0}).X, 1);
        for (size_t i = 1; i < starts.size(); ++i) EXPECT_EQ(starts[i] - starts[i - 1], 6) << i;

        // A point counts the whole dots before it; none before the first.
        struct Hit {
            float X;
            int Caret;
        };
        for (const Hit& h : {Hit{first - 5, 0}, Hit{first + 1, 0}, Hit{first + 6, 1}, Hit{first + 35, 5},
                             Hit{first + 6 * 6 + 20, 6}})
            EXPECT_EQ(box->CharIndexAtX(h.X), h.Caret) << h.X - first << " units into the dots";

        // 17 units into the dots is inside the third dot: the caret goes before it.
        Press(*box, first + 17, 10);
        Release(*box, first + 17, 10);
        EXPECT_EQ(box->CaretIndex(), 2);
        EXPECT_EQ(box->SelLength(), 0) << "a click into an unfocused box empties the selection focusing made";
        box->Free();
    }
}

TEST_F(TextBoxTest, AClickPlacesTheCaretByTheHalfOfTheCharacterItHits) {
    TsxTextBox* box = MakeBox(u"mmmm");
    const float left = box->CharIndexToX(1);
    const float right = box->CharIndexToX(2);
    ASSERT_GT(right - left, 4.0f);
    struct Case {
        float X;
        int Caret;
    };
    const Case cases[] = {{left + 1, 1}, {right - 1, 2}, {box->CharIndexToX(4) + 20, 4}, {-5, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(box->CharIndexAtX(c.X), c.Caret) << c.X;
    }

    // A character beyond 16 bits: a click goes before or after it, never
    // between its halves.
    box->SetText(u"a\U0001F600b");
    const float before = box->CharIndexToX(1);
    const float after = box->CharIndexToX(3);
    ASSERT_GT(after - before, 4.0f);
    for (const Case& c : {Case{before + (after - before) / 4, 1}, Case{after - (after - before) / 4, 3}}) {
        Press(*box, c.X, 10);
        Release(*box, c.X, 10);
        EXPECT_EQ(box->CaretIndex(), c.Caret) << c.X;
    }
}

TEST_F(TextBoxTest, AnEmptyCentredBoxPutsItsCaretWhereAnAWouldBegin) {
    TsxTextBox* box = MakeBox(u"");
    box->SetTextAlign(sxTextAlignCenter);
    box->Font()->SetSize(12);
    const TsxRect content = box->ContentRect();
    const float a = box->TextWidth(u"a");
    ASSERT_GT(a, 0.0f);
    // Where the canvas would draw it: centred, from a whole unit.
    EXPECT_FLOAT_EQ(box->CharIndexToX(0), content.Left + std::trunc((content.Right - content.Left - a) / 2));

    box->SetFocus();
    TsxRectangle* caret = box->Caret();
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->Visible());
    EXPECT_EQ(caret->Width(), 2);
    EXPECT_EQ(caret->Height(), 15);
    EXPECT_NEAR(caret->Position()->X(), box->CharIndexToX(0) - 1, 0.5f);
    EXPECT_EQ(caret->Fill()->GetSolidColor(), box->TextFill()->GetSolidColor());
    Scene->SetFocused(nullptr);
    EXPECT_FALSE(caret->Visible());
}

// The columns [Begin, End) of each run of bright ink along Band, left to right.
struct TInkRun {
    int Begin, End;
};
std::vector<TInkRun> InkRuns(const TRenderedImage& Image, const TsxRect& Band) {
    std::vector<TInkRun> runs;
    bool inInk = false;
    for (int x = static_cast<int>(Band.Left); x < static_cast<int>(Band.Right); ++x) {
        bool ink = false;
        for (int y = static_cast<int>(Band.Top); y < static_cast<int>(Band.Bottom); ++y)
            ink = ink || TextBrightness(Image.Pixel(x, y)) > 3 * 128;
        if (ink && !inInk) runs.push_back({x, x});
        if (ink) runs.back().End = x + 1;
        inInk = ink;
    }
    return runs;
}

TEST_F(TextBoxTest, TheCaretStandsBetweenTheGlyphsWhateverTheAlignment) {
    const std::u16string text = u"1.50";
    auto* box = MakeBox<TsxHudSpinBox>(text, 142);
    box->SetHeight(40);
    // Large enough that every gap between these glyphs is wider than the caret.
    box->Font()->SetSize(20);
    // A width that leaves the centred and the right-aligned text most of a
    // unit past whole units.
    const float chrome = box->Width() - sxRectWidth(box->ContentRect());
    box->SetWidth(chrome + box->TextWidth(text) + 41.8f);
    const TsxRect band = box->LocalToAbsoluteRect(box->ContentRect());

    struct Case {
        const char* Name;
        TsxTextAlign Align;
    };
    for (const Case& c : {Case{"left", sxTextAlignNear}, Case{"centre", sxTextAlignCenter}, Case{"right", sxTextAlignFar}}) {
        SCOPED_TRACE(c.Name);
        // Losing the focus committed the text in its general form.
        box->SetText(text);
        box->SetTextAlign(c.Align);
        const TRenderedImage image = RenderControl(*Scene, {{0, 0, 400, 300}});
        ASSERT_GE(image.Width, static_cast<int>(band.Right));
        ASSERT_GE(image.Height, static_cast<int>(band.Bottom));
        const std::vector<TInkRun> glyphs = InkRuns(image, band);
        ASSERT_EQ(glyphs.size(), 4u) << "one run of ink for each of 1 . 5 0";

        box->SetFocus();
        for (int caret = 0; caret <= 4; ++caret) {
            SCOPED_TRACE(caret);
            box->SetSelStart(caret);
            ASSERT_NE(box->Caret(), nullptr);
            const TsxRect drawn = box->Caret()->LocalToAbsoluteRect(box->Caret()->GetLocalRect());
            if (caret > 0) {
                EXPECT_GE(drawn.Left, glyphs[caret - 1].End) << "over the glyph before it";
            }
            if (caret < 4) {
                EXPECT_LE(drawn.Right, glyphs[caret].Begin) << "over the glyph after it";
            }
        }
        // A click between two glyphs, or beside the text, puts the caret there.
        for (int caret = 0; caret <= 4; ++caret) {
            SCOPED_TRACE(caret);
            const float x = caret == 0   ? glyphs[0].Begin - 1.0f
                            : caret == 4 ? glyphs[3].End + 1.0f
                                         : (glyphs[caret - 1].End + glyphs[caret].Begin) / 2.0f;
            const TsxPoint at = box->AbsoluteToLocal({x, (band.Top + band.Bottom) / 2});
            Press(*box, at.X, at.Y);
            Release(*box, at.X, at.Y);
            EXPECT_EQ(box->CaretIndex(), caret);
        }
        Scene->SetFocused(nullptr);
    }
}

// Wider than its box, a text is shown from its first visible character
// whatever the alignment, as the caret and the clicks place it: the same
// picture as left-aligned, before and after scrolling to its end.
TEST_F(TextBoxTest, ATextWiderThanItsBoxIsShownAndHitFromItsFirstVisibleCharacterWhateverTheAlignment) {
    const std::u16string text = u"1.50 1.50 1.50 1.50 1.50";
    std::vector<std::uint32_t> leftAligned[2];
    struct Case {
        const char* Name;
        TsxTextAlign Align;
    };
    for (const Case& c : {Case{"left", sxTextAlignNear}, Case{"centre", sxTextAlignCenter}, Case{"right", sxTextAlignFar}}) {
        SCOPED_TRACE(c.Name);
        TsxTextBox* box = MakeBox(text, 80);
        box->SetHeight(40);
        box->Font()->SetSize(20);
        box->SetTextAlign(c.Align);
        ASSERT_GT(box->TextWidth(text), sxRectWidth(box->ContentRect()) * 2);
        const TsxRect band = box->LocalToAbsoluteRect(box->ContentRect());
        for (const bool scrolled : {false, true}) {
            SCOPED_TRACE(scrolled ? "scrolled to the end" : "from the start");
            if (scrolled) {
                Stroke(VK_END);
                ASSERT_GT(box->LeftmostChar(), 1);
            }
            const TRenderedImage image = RenderControl(*Scene, {{0, 0, 400, 300}});
            ASSERT_GE(image.Width, static_cast<int>(band.Right));
            ASSERT_GE(image.Height, static_cast<int>(band.Bottom));
            std::vector<std::uint32_t> shown;
            for (int y = static_cast<int>(band.Top); y < static_cast<int>(band.Bottom); ++y)
                for (int x = static_cast<int>(band.Left); x < static_cast<int>(band.Right); ++x)
                    shown.push_back(image.Pixel(x, y));
            if (c.Align == sxTextAlignNear)
                leftAligned[scrolled] = shown;
            else
                EXPECT_TRUE(shown == leftAligned[scrolled]) << "not shown as the left-aligned text is";

            // A click between the first two glyphs shown puts the caret after the first.
            const std::vector<TInkRun> glyphs = InkRuns(image, band);
            ASSERT_GE(glyphs.size(), 2u);
            const TsxPoint at = box->AbsoluteToLocal({(glyphs[0].End + glyphs[1].Begin) / 2.0f, (band.Top + band.Bottom) / 2});
            const int first = box->LeftmostChar();
            Press(*box, at.X, at.Y);
            Release(*box, at.X, at.Y);
            EXPECT_EQ(box->CaretIndex(), first);
        }
        box->Free();
    }
}

// Text removed or replaced, a box grown wider or narrower, its font, dots or
// alignment changed: characters scrolled out at the left come back, so that no
// room stays empty while text is hidden and a text that fits shows whole where
// its alignment puts it, and the caret stays in sight; the caret and a click
// agree with what is drawn. Each box was typed long and scrolled to its end
// first.
TEST_F(TextBoxTest, RemovedTextOrAWiderBoxBringsBackTheCharactersScrolledOutOfSight) {
    const std::u16string text = u"1.501.501.501.501.501.50";
    const int length = static_cast<int>(text.size());
    // The longest start of Text that fits in Box with a unit to spare.
    auto fitting = [](TsxTextBox& Box, const std::u16string& Text) {
        int n = static_cast<int>(Text.size());
        while (n > 0 && Box.TextWidth(Text.substr(0, n)) > sxRectWidth(Box.ContentRect()) - 1) --n;
        return n;
    };
    auto selectBack = [&](int Count) {
        for (int i = 0; i < Count; ++i) Stroke(VK_LEFT, {ssShift});
    };
    auto widen = [](TsxTextBox& Box, float By) { Box.SetWidth(Box.Width() + By); };
    // The box's font, from 20 units, set to Size.
    auto fontSize = [](float Size) { return [Size](TsxTextBox& Box, float) { Box.Font()->SetSize(Size); }; };
    auto toggleDots = [](TsxTextBox& Box, float) { Box.SetPassword(!Box.Password()); };
    auto realign = [](TsxTextBox& Box, float) {
        Box.SetTextAlign(Box.TextAlign() == sxTextAlignNear ? sxTextAlignFar : sxTextAlignNear);
    };
    auto narrow = [&](TsxTextBox& Box, float) { widen(Box, -20); };
    enum TBox { PlainBox, PasswordBox, NumberBox, SpinBox };
    struct Case {
        const char* Name;
        TBox Kind;
        bool Fits;
        // Shortens the box's text, or widens the box, whose text the box
        // showed whole as long as it was WholeWidth wide.
        std::function<void(TsxTextBox& Box, float WholeWidth)> Shorten;
    };
    const Case cases[] = {
        {"Backspace until it fits", PlainBox, true,
         [&](TsxTextBox& Box, float) {
             for (int i = fitting(Box, text); i < length; ++i) Stroke(VK_BACK);
         }},
        {"Backspace, still too wide", PlainBox, false,
         [&](TsxTextBox&, float) {
             for (int i = 0; i < 3; ++i) Stroke(VK_BACK);
         }},
        {"Delete of a selection", PlainBox, true,
         [&](TsxTextBox& Box, float) {
             selectBack(length - fitting(Box, text));
             Stroke(VK_DELETE);
         }},
        {"cut, as the edit menu cuts", PlainBox, true,
         [&](TsxTextBox& Box, float) {
             selectBack(length - fitting(Box, text));
             Box.CutToClipboard();
         }},
        {"a shorter text set", PlainBox, true,
         [&](TsxTextBox& Box, float) { Box.SetText(text.substr(0, fitting(Box, text))); }},
        {"the box widened past the text", PlainBox, true,
         [&](TsxTextBox& Box, float Whole) { widen(Box, Whole - sxRectWidth(Box.ContentRect()) + 10); }},
        {"the box widened to the text's width exactly", PlainBox, true,
         [&](TsxTextBox& Box, float Whole) {
             widen(Box, Whole - sxRectWidth(Box.ContentRect()));
             EXPECT_EQ(sxRectWidth(Box.ContentRect()), Whole);
         }},
        {"the box widened, still too narrow", PlainBox, false,
         [&](TsxTextBox& Box, float) { widen(Box, 20); }},
        {"Backspace in a password until it fits", PasswordBox, true,
         [&](TsxTextBox& Box, float) {
             for (int i = fitting(Box, text); i < length; ++i) Stroke(VK_BACK);
         }},
        {"a spin box given a shorter value", SpinBox, true,
         [&](TsxTextBox& Box, float) {
             const std::u16string digits = Box.Text();
             auto& spin = static_cast<TsxSpinBox&>(Box);
             spin.SetValue(static_cast<float>(std::stoi(UTF16ToUTF8(digits.substr(0, fitting(Box, digits))))));
         }},
        {"a spin box committing its text as the value it clamps to", SpinBox, true,
         [&](TsxTextBox& Box, float) {
             static_cast<TsxSpinBox&>(Box).SetMax(10);
             Stroke(VK_RETURN);
             EXPECT_EQ(Box.Text(), u"10");
         }},
        {"the font made smaller, still too wide", PlainBox, false, fontSize(10)},
        {"a number box's font made smaller until it fits", NumberBox, true, fontSize(13)},
        {"a spin box's font made smaller until it fits", SpinBox, true, fontSize(13)},
        {"the font made larger", PlainBox, false, fontSize(28)},
        {"a number box's font made larger", NumberBox, false, fontSize(28)},
        {"a spin box's font made larger", SpinBox, false, fontSize(28)},
        {"password dots turned on", PlainBox, false, toggleDots},
        {"password dots turned off", PasswordBox, false, toggleDots},
        {"a number box's digits turned into dots", NumberBox, false, toggleDots},
        {"a number box's dots, scrolled to their end, turned back into digits", NumberBox, false,
         [&](TsxTextBox& Box, float) {
             Box.SetPassword(true);
             Stroke(VK_END);
             ASSERT_GT(Box.LeftmostChar(), 1);
             Box.SetPassword(false);
         }},
        {"the alignment changed", PlainBox, false, realign},
        {"a number box's alignment changed", NumberBox, false, realign},
        {"a spin box's alignment changed", SpinBox, false, realign},
        {"the box narrowed", PlainBox, false, narrow},
        {"a password box narrowed", PasswordBox, false, narrow},
        {"a number box narrowed", NumberBox, false, narrow},
        {"a spin box narrowed", SpinBox, false, narrow},
    };
    struct Alignment {
        const char* Name;
        TsxTextAlign Align;
    };
    // A failed row frees its box and leaves the others to run.
    auto check = [&](const Case& c, const Alignment& a) {
        TsxTextBox* box = nullptr;
        auto valued = [](auto* Numeric) {
            Numeric->SetMax(1e12f);
            Numeric->SetValue(123456789012.0f);
            return Numeric;
        };
        if (c.Kind == SpinBox) {
            box = valued(MakeBox<TsxSpinBox>(u"", 140));
        } else if (c.Kind == NumberBox) {
            box = valued(MakeBox<TsxNumberBox>(u"", 110));
        } else {
            box = MakeBox(text, 80);
            box->SetPassword(c.Kind == PasswordBox);
        }
        const TOwned<TsxTextBox> owned(box);
        box->SetHeight(40);
        box->Font()->SetSize(20);
        box->SetTextAlign(a.Align);
        const float whole = box->CharIndexToX(static_cast<int>(box->Text().size())) - box->CharIndexToX(0);
        ASSERT_GT(whole, sxRectWidth(box->ContentRect()) + 20) << "the text starts out wider than its box";
        box->SetFocus();
        Stroke(VK_END);
        ASSERT_GT(box->LeftmostChar(), 1);

        c.Shorten(*box, whole);
        const int shown = static_cast<int>(box->Text().size());
        ASSERT_EQ(box->CaretIndex(), shown);
        const TsxRect band = box->LocalToAbsoluteRect(box->ContentRect());
        // The text as drawn, the caret aside.
        ASSERT_NE(box->Caret(), nullptr);
        box->Caret()->SetVisible(false);
        const TRenderedImage image = RenderControl(*Scene, {{0, 0, 400, 300}});
        box->Caret()->SetVisible(true);
        ASSERT_GE(image.Width, static_cast<int>(band.Right));
        ASSERT_GE(image.Height, static_cast<int>(band.Bottom));
        const std::vector<TInkRun> glyphs = InkRuns(image, band);
        if (c.Fits) {
            EXPECT_EQ(glyphs.size(), static_cast<size_t>(shown)) << "the whole text shows";
        }
        ASSERT_GE(glyphs.size(), 2u);
        if (c.Fits) {
            // Where the alignment puts it, the glyphs' own margins aside.
            const float before = glyphs.front().Begin - band.Left;
            const float after = band.Right - glyphs.back().End;
            if (a.Align == sxTextAlignNear) {
                EXPECT_LT(before, 4);
            } else if (a.Align == sxTextAlignFar) {
                EXPECT_LT(after, 4);
            } else {
                EXPECT_NEAR(before, after, 3);
            }
        } else {
            EXPECT_LT(band.Right - glyphs.back().End, box->TextWidth(u"0") + 2) << "room left empty at the right";
        }

        // The caret right after the last glyph (the glyph's ink may reach its
        // edge), in sight.
        const TsxRect caret = box->Caret()->LocalToAbsoluteRect(box->Caret()->GetLocalRect());
        EXPECT_GE(caret.Left, glyphs.back().End - 1);
        EXPECT_LE(caret.Left, glyphs.back().End + 4);
        EXPECT_LT(caret.Left, band.Right);

        // A click on the first column of the second glyph shown puts the caret before it.
        const int first = box->LeftmostChar();
        if (c.Fits) {
            EXPECT_EQ(first, 1);
        }
        const TsxPoint at = box->AbsoluteToLocal({glyphs[1].Begin + 0.5f, (band.Top + band.Bottom) / 2});
        Press(*box, at.X, at.Y);
        Release(*box, at.X, at.Y);
        EXPECT_EQ(box->CaretIndex(), first);
    };
    for (const Case& c : cases)
        for (const Alignment& a : {Alignment{"left", sxTextAlignNear}, Alignment{"centre", sxTextAlignCenter},
                                   Alignment{"right", sxTextAlignFar}}) {
            SCOPED_TRACE(testing::Message() << c.Name << ", " << a.Name);
            check(c, a);
        }
}

// A box too narrow for a character keeps its caret inside its content
// wherever the caret goes, the content reaching no further than the box's
// right edge also where the layout left the part larger (a box under two
// units wide, a number box narrower than its arrows) or a box is narrower
// than the content's padding; no text is drawn right of the box.
// At the boundary the last character just fits: it shows, the caret after it
// on the content's right edge; a unit less and it scrolls out of sight.
TEST_F(TextBoxTest, ACaretStaysInsideTheContentOfABoxNarrowerThanACharacter) {
    enum TKind { PlainBox, PasswordBox, NumberBox, HudNumberBox };
    // Past any rounding of the widths, well short of a pixel.
    constexpr float Hair = 1.0f / 64;
    struct Case {
        const char* Name;
        TKind Kind;
        std::u16string Text;
        // The box's width, or with FromLastChar the units added to the width
        // that holds the last character exactly.
        float Width;
        bool FromLastChar;
    };
    const Case cases[] = {
        {"a text box 6 wide", PlainBox, u"Wide", 6, false},
        {"a text box 1 wide", PlainBox, u"Wide", 1, false},
        {"a text box just holding its last letter", PlainBox, u"Wide", Hair, true},
        {"a text box just short of its last letter", PlainBox, u"Wide", -Hair, true},
        {"a text box a unit short of its last digit", PlainBox, u"2024", -1, true},
        {"a password box 6 wide", PasswordBox, u"secret", 6, false},
        {"a password box just holding its last dot", PasswordBox, u"secret", Hair, true},
        {"a password box just short of its last dot", PasswordBox, u"secret", -Hair, true},
        {"a number box 20 wide", NumberBox, u"25", 20, false},
        {"a number box 6 wide", NumberBox, u"25", 6, false},
        {"a number box 1 wide", NumberBox, u"7", 1, false},
        {"a number box just holding its digit", NumberBox, u"7", Hair, true},
        {"a number box just short of its digit", NumberBox, u"7", -Hair, true},
        {"a HUD number box 6 wide", HudNumberBox, u"360", 6, false},
    };
    struct Move {
        const char* Name;
        std::function<void(TsxTextBox& Box)> Go;
        bool NumbersOnly;
    };
    const Move moves[] = {
        {"Home", [this](TsxTextBox&) { Stroke(VK_HOME); }, false},
        {"End", [this](TsxTextBox&) { Stroke(VK_END); }, false},
        {"End, then Left",
         [this](TsxTextBox&) {
             Stroke(VK_END);
             Stroke(VK_LEFT);
         },
         false},
        {"set before the last character",
         [](TsxTextBox& Box) { Box.SetSelStart(static_cast<int>(Box.Text().size()) - 1); }, false},
        {"End, then the value stepped up",
         [this](TsxTextBox&) {
             Stroke(VK_END);
             Stroke(VK_UP);
         },
         true},
    };
    struct Alignment {
        const char* Name;
        TsxTextAlign Align;
    };
    const Alignment alignments[] = {{"left", sxTextAlignNear}, {"centre", sxTextAlignCenter}, {"right", sxTextAlignFar}};
    auto make = [&](const Case& c) -> TsxTextBox* {
        auto valued = [&](auto* Numeric) {
            Numeric->SetMax(1e6f);
            Numeric->SetValue(std::stof(UTF16ToUTF8(c.Text)));
            return Numeric;
        };
        if (c.Kind == NumberBox) return valued(MakeBox<TsxNumberBox>(u"", 100));
        if (c.Kind == HudNumberBox) return valued(MakeBox<TsxHudNumberBox>(u"", 100));
        TsxTextBox* box = MakeBox(c.Text, 100);
        box->SetPassword(c.Kind == PasswordBox);
        return box;
    };
    // A failed row frees its box and leaves the others to run.
    auto check = [&](const Case& c, const Move& m, const Alignment& a) {
        const TOwned<TsxTextBox> box(make(c));
        box->SetTextAlign(a.Align);
        const int length = static_cast<int>(box->Text().size());
        if (c.FromLastChar) {
            const float last = box->CharIndexToX(length) - box->CharIndexToX(length - 1);
            const float chrome = box->Width() - sxRectWidth(box->ContentRect());
            box->SetWidth(chrome + last + c.Width);
        } else {
            box->SetWidth(c.Width);
        }
        box->SetFocus();
        m.Go(*box);
        ASSERT_EQ(static_cast<int>(box->Text().size()), length) << "the value keeps its number of digits";

        // The content: the style part, as far as the box reaches.
        TsxVisualObject* part = StylePart(*box, "content");
        ASSERT_NE(part, nullptr);
        const TsxRect own = part->GetLocalRect();
        const float left = std::min(box->AbsoluteToLocal(part->LocalToAbsolute({own.Left, own.Top})).X, box->Width());
        const float right = std::min(box->AbsoluteToLocal(part->LocalToAbsolute({own.Right, own.Top})).X, box->Width());
        TsxRectangle* caret = box->Caret();
        ASSERT_NE(caret, nullptr);
        // The caret stands on whole units.
        const float x = caret->Position()->X() + caret->Width() / 2;
        EXPECT_GE(x, left - 0.5f) << "left of the content";
        EXPECT_LE(x, std::max(left, right) + 0.5f) << "right of the content, which ends at " << right;
        if (c.FromLastChar && std::string(m.Name) == "End") {
            EXPECT_EQ(box->LeftmostChar() <= length, c.Width >= 0) << "the last character shows only where it fits";
        }

        // The text as drawn, the caret aside: nothing right of the box.
        caret->SetVisible(false);
        const TRenderedImage image = RenderControl(*Scene, {{0, 0, 400, 300}});
        caret->SetVisible(true);
        const TsxRect band = box->LocalToAbsoluteRect(box->GetLocalRect());
        ASSERT_GE(image.Width, static_cast<int>(band.Right) + 60);
        ASSERT_GE(image.Height, static_cast<int>(band.Bottom));
        int ink = 0;
        for (int y = static_cast<int>(band.Top); y < static_cast<int>(band.Bottom); ++y)
            for (int px = static_cast<int>(std::ceil(band.Right)); px < static_cast<int>(band.Right) + 60; ++px) {
                const std::uint32_t p = image.Pixel(px, y);
                // The text's light grey; the style's glow is blue and its arrows darker.
                if (std::min({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF}) > 170) ++ink;
            }
        EXPECT_EQ(ink, 0) << "text drawn right of the box";
    };
    for (const Case& c : cases)
        for (const Move& m : moves)
            for (const Alignment& a : alignments) {
                const bool number = c.Kind == NumberBox || c.Kind == HudNumberBox;
                if (m.NumbersOnly && !number) continue;
                SCOPED_TRACE(testing::Message() << c.Name << ", " << m.Name << ", " << a.Name);
                check(c, m, a);
            }
}

// Outside a scene nothing is measured but the password dots: a change of
// font, dots or alignment keeps the dots scrolled to the caret at the end
// without room left empty, and a text shows from its start.
TEST_F(TextBoxTest, OutsideASceneTheDotsFollowAChangedFontOrAlignment) {
    const std::u16string digits = u"0123456789012345678901234567890123456789";
    struct Case {
        const char* Name;
        std::function<void(TsxTextBox& Box)> Change;
        // The first shown character after the change; 31 before it (10 dots
        // of 10 units in a content of 100).
        int First;
    };
    const Case cases[] = {
        {"the font made smaller: 20 dots of 5", [](TsxTextBox& Box) { Box.Font()->SetSize(10); }, 21},
        {"the font made larger: 7 dots of 14", [](TsxTextBox& Box) { Box.Font()->SetSize(28); }, 34},
        {"the alignment changed", [](TsxTextBox& Box) { Box.SetTextAlign(sxTextAlignFar); }, 31},
        {"the dots turned off: a text not measured", [](TsxTextBox& Box) { Box.SetPassword(false); }, 1},
    };
    struct Kind {
        const char* Name;
        std::function<TsxTextBox*()> Make;
    };
    const Kind kinds[] = {
        {"text box", [] { return new TsxTextBox(nullptr); }},
        {"number box", [] { return new TsxNumberBox(nullptr); }},
        {"spin box", [] { return new TsxSpinBox(nullptr); }},
    };
    for (const Kind& k : kinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << k.Name << ": " << c.Name);
            const TOwned<TsxTextBox> box(k.Make());
            box->SetWidth(100);
            box->Font()->SetSize(20);
            box->SetPassword(true);
            box->SetText(digits);
            box->SetSelStart(static_cast<int>(digits.size()));
            ASSERT_EQ(box->ContentRect().Right - box->ContentRect().Left, 100);
            ASSERT_EQ(box->LeftmostChar(), 31);
            c.Change(*box);
            EXPECT_EQ(box->LeftmostChar(), c.First);
        }
}

class TTextPaintCounter : public TObject {
public:
    int Count = 0;
    void Painted(TObject* Sender, TsxCanvas* Canvas, const TsxRect& ARect) { ++Count; }
};

// A new font, dots or alignment repaint a box that shows its text whole, which
// no scrolling repaints; the same value again repaints nothing.
TEST_F(TextBoxTest, ANewFontDotsOrAlignmentRepaintTheBoxAndTheSameOnesNothing) {
    struct Case {
        const char* Name;
        std::function<void(TsxTextBox& Box)> Change;
        bool Repaints;
    };
    const Case cases[] = {
        {"a smaller font", [](TsxTextBox& Box) { Box.Font()->SetSize(9); }, true},
        {"the same font size", [](TsxTextBox& Box) { Box.Font()->SetSize(Box.Font()->Size()); }, false},
        {"dots", [](TsxTextBox& Box) { Box.SetPassword(true); }, true},
        {"no dots, as before", [](TsxTextBox& Box) { Box.SetPassword(false); }, false},
        {"aligned right", [](TsxTextBox& Box) { Box.SetTextAlign(sxTextAlignFar); }, true},
        {"aligned left, as before", [](TsxTextBox& Box) { Box.SetTextAlign(sxTextAlignNear); }, false},
    };
    Form->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TOwned<TsxTextBox> box(MakeBox(u"abc"));
        TTextPaintCounter painted;
        box->OnPaint = Method<&TTextPaintCounter::Painted>(&painted);
        ASSERT_TRUE(PumpUntil([&] { return painted.Count > 0; })) << "the first paint";
        Application()->ProcessMessages();
        painted.Count = 0;
        c.Change(*box);
        if (c.Repaints) {
            EXPECT_TRUE(PumpUntil([&] { return painted.Count > 0; }));
        } else {
            PumpFor(std::chrono::milliseconds(50));
            EXPECT_EQ(painted.Count, 0);
        }
    }
}

TEST_F(TextBoxTest, TheStyleGivesTheTextAndSelectionPaintsAndTheContentArea) {
    TsxTextBox* box = MakeBox(u"x");
    EXPECT_NE(box->TextFill()->GetSolidColor(), 0xFF000000u) << "the default style's text is light";
    EXPECT_NE(box->SelectionBrush()->GetSolidColor(), 0x802A8ADFu);
    const TsxRect content = box->ContentRect();
    EXPECT_GT(content.Left, 0);
    EXPECT_LT(content.Right, box->Width());
}

TEST_F(TextBoxTest, SelectedTextIsDrawnReadablyOverTheSelection) {
    struct Case {
        const char* Name;
        std::function<TsxTextBox*()> Make;
    };
    const Case cases[] = {
        {"text box", [&] { return MakeBox<TsxTextBox>(); }},
        {"number box", [&] { return MakeBox<TsxNumberBox>(); }},
        {"HUD text box", [&] { return MakeBox<TsxHudTextBox>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxTextBox* box = c.Make();
        box->SetHeight(40);
        box->Font()->SetSize(20);
        box->SetText(u"8888");
        box->SetFocus();
        box->SelectAll();
        const TsxRect sel = box->LocalToAbsoluteRect(box->SelRect());
        const TRenderedImage image = RenderControl(*Scene, {{0, 0, 400, 300}});
        ASSERT_GE(image.Width, static_cast<int>(sel.Right));
        ASSERT_GE(image.Height, static_cast<int>(sel.Bottom));
        // Premultiplied pixels over black: their channels as they stand. The
        // selection alone shows in its top row, above the digits.
        const contrastfx::TRgb selection =
            contrastfx::RgbOf(image.Pixel(static_cast<int>(sel.Left) + 2, static_cast<int>(sel.Top) + 1));
        double best = 1;
        for (int y = static_cast<int>(sel.Top) + 1; y < static_cast<int>(sel.Bottom) - 1; ++y)
            for (int x = static_cast<int>(sel.Left) + 1; x < static_cast<int>(sel.Right) - 1; ++x)
                best = std::max(best, contrastfx::ContrastRatio(contrastfx::RgbOf(image.Pixel(x, y)), selection));
        EXPECT_GE(best, contrastfx::ReadableContrast);
        box->Free();
    }
}

TEST_F(TextBoxTest, TypingPastTheRightEdgeScrollsAndHomeScrollsBack) {
    TsxTextBox* box = MakeBox(u"", 60);
    box->SetFocus();
    Type(u"abcdefghijklmnopqrstuvwxyz");
    EXPECT_GT(box->LeftmostChar(), 1);
    const TsxRect content = box->ContentRect();
    EXPECT_LE(box->CharIndexToX(box->CaretIndex()), content.Right + 0.01f) << "the caret stays in sight";
    Stroke(VK_HOME);
    EXPECT_EQ(box->LeftmostChar(), 1);
    Stroke(VK_END);
    const int first = box->LeftmostChar();
    // Left of the first shown character: it scrolls back to show that character first.
    box->SetSelStart(first - 3);
    EXPECT_EQ(box->LeftmostChar(), first - 3);
}

TEST_F(TextBoxTest, DraggingPastTheRightEdgeScrollsOneCharacterAMove) {
    TsxTextBox* box = MakeBox(std::u16string(60, u'x'));
    box->SetFocus();
    Stroke(VK_HOME);
    // A content area of 10 1/4 characters.
    const float w = (box->CharIndexToX(10) - box->CharIndexToX(0)) / 10;
    ASSERT_GT(w, 4.0f);
    box->SetWidth(box->Width() - (box->ContentRect().Right - box->ContentRect().Left) + 10.25f * w);
    Press(*box, box->ContentRect().Left + 2, 10);
    const float beyond = box->ContentRect().Right + 1;
    std::vector<int> firsts;
    for (int move = 0; move < 5; ++move) {
        Drag(*box, beyond, 10 + (move % 2));
        firsts.push_back(box->LeftmostChar());
    }
    Release(*box, beyond, 10);
    EXPECT_EQ(firsts, (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(box->SelLength(), box->CaretIndex());
}

TEST_F(TextBoxTest, AClickIntoAnUnfocusedOverflowingBoxIsPlacedInTheViewTheUserClickedOn) {
    std::u16string digits;
    for (int i = 0; i < 6; ++i) digits += u"0123456789";
    TsxTextBox* box = MakeBox(digits, 100);
    ASSERT_GT(box->TextWidth(digits), box->ContentRect().Right - box->ContentRect().Left) << "the text overflows";
    const int first = box->LeftmostChar();
    const float x = box->ContentRect().Left + 1;
    Press(*box, x, 10);
    Release(*box, x, 10);
    EXPECT_TRUE(box->IsFocused());
    EXPECT_EQ(box->CaretIndex(), 0);
    EXPECT_EQ(box->SelLength(), 0);
    EXPECT_EQ(box->LeftmostChar(), first);

    // Focused already, a click maps against the scrolled view as it stands.
    Stroke(VK_END);
    const int scrolled = box->LeftmostChar();
    ASSERT_GT(scrolled, 1);
    Press(*box, x, 10);
    Release(*box, x, 10);
    EXPECT_EQ(box->CaretIndex(), scrolled - 1);
}

TEST_F(TextBoxTest, AScrolledTextIsDrawnUpToTheRightEdgeOfItsContent) {
    TsxTextBox* box = MakeBox(std::u16string(200, u'm'), 100);
    box->SetFocus();
    const TsxRect content = box->ContentRect();
    const TsxPoint topLeft = box->LocalToAbsolute({content.Left, content.Top});
    const TsxPoint bottomRight = box->LocalToAbsolute({content.Right, content.Bottom});
    const int right = static_cast<int>(bottomRight.X);
    for (int caret : {0, 100, 190}) {
        SCOPED_TRACE(caret);
        box->SetSelStart(caret);
        const TRenderedImage image = RenderControl(*Scene, {{0, 0, 400, 300}});
        ASSERT_GE(image.Width, right);
        ASSERT_GE(image.Height, static_cast<int>(bottomRight.Y));
        // Ink in the last columns of the content: the character cut by the edge is drawn.
        bool ink = false;
        for (int x = right - 3; x < right; ++x)
            for (int y = static_cast<int>(topLeft.Y); y < static_cast<int>(bottomRight.Y); ++y)
                ink = ink || TextBrightness(image.Pixel(x, y)) > 3 * 128;
        EXPECT_TRUE(ink);
    }
}

TEST_F(TextBoxTest, APressWhoseReleaseWasLostEndsAtTheNextMoveWithoutTheButton) {
    TsxTextBox* box = MakeBox(u"some text here");
    Press(*box, box->CharIndexToX(2), 10);
    EXPECT_TRUE(box->LeftPressed());
    // The release went to another window; the pointer comes back without the button.
    const TPoint p = At(*box, box->CharIndexToX(9), 10);
    SendMouseMove(*Scene, {}, p.X, p.Y);
    EXPECT_FALSE(box->LeftPressed());
    EXPECT_EQ(Scene->GetCaptured(), nullptr);
    SendMouseMove(*Scene, {}, p.X + 10, p.Y);
    EXPECT_EQ(box->SelLength(), 0) << "hovering selects nothing";
    EXPECT_EQ(box->CaretIndex(), 2);
}

}  // namespace
