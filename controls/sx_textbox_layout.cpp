// TsxTextBox: measuring, the hit rules, horizontal scrolling, the caret and
// the painting of the text into the part "content".
//
// The text is laid out once after each change (Line); every width the rules
// need is the distance between two caret positions of that one layout, so a
// key typed into a long text does not measure it again and again.
#include <algorithm>
#include <cmath>

#include "controls/sx_textbox.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_rects.h"

namespace {
// The caret's height in font sizes.
constexpr float CaretHeightFactor = 1.25f;
// Steps ScrollToCaret tries before a single character, largest first.
constexpr int ScrollSteps[] = {500, 100, 50, 10};
}  // namespace

// Measuring ---------------------------------------------------------------------------------

TsxTextLine* TsxTextBox::Line() {
    if (FLine) return FLine.get();
    TsxCanvas* canvas = Canvas();
    if (!canvas) return nullptr;
    canvas->Font()->Assign(FFont.get());
    FLine = canvas->LayOutLine(FText);
    return FLine.get();
}

void TsxTextBox::DropLine() { FLine.reset(); }

void TsxTextBox::RepaintText() {
    if (TsxVisualObject* part = FContentPart.Get())
        part->Repaint();
    else
        Repaint();
}

float TsxTextBox::SpanWidth(int From, int To) {
    if (To <= From) return 0;
    TsxTextLine* line = Line();
    return line ? std::max(0.0f, line->CaretX(To) - line->CaretX(From)) : 0;
}

float TsxTextBox::TextWidth(const std::u16string& S) {
    if (FPassword) return DotSize() * static_cast<float>(S.size());
    TsxCanvas* canvas = Canvas();
    if (!canvas) return 0;
    TsxRect r = ContentRect();
    r.Right = 10000;
    const TsxRect layout = r;
    canvas->Font()->Assign(FFont.get());
    canvas->MeasureText(r, layout, S, false, sxTextAlignNear, sxTextAlignCenter);
    return sxRectWidth(r);
}

float TsxTextBox::WholeWidth() {
    if (FText.empty()) return TextWidth(u"a");
    return SpanWidth(0, Length());
}

TsxRect TsxTextBox::ContentRect() {
    TsxVisualObject* part = FContentPart.Get();
    if (!part) return GetLocalRect();
    const TsxRect r = part->GetLocalRect();
    const TsxPoint topLeft = AbsoluteToLocal(part->LocalToAbsolute({r.Left, r.Top}));
    const TsxPoint bottomRight = AbsoluteToLocal(part->LocalToAbsolute({r.Right, r.Bottom}));
    // Where the box has no room for its parts (narrower than two units, or
    // than the parts beside the content), the layout leaves the part as
    // large as it was; narrower than the content's padding, the part starts
    // past the box's right edge.
    const float edge = GetLocalRect().Right;
    return {std::min(topLeft.X, edge), topLeft.Y, std::min(bottomRight.X, edge), bottomRight.Y};
}

float TsxTextBox::AlignOffset(float W, float ContentWidth) const {
    if (W >= ContentWidth) return 0;
    // The canvas starts a line of text on a whole unit; the caret, the
    // selection and the hit rules follow the text where it is drawn.
    switch (FTextAlign) {
        case sxTextAlignCenter: return std::trunc((ContentWidth - W) / 2);
        case sxTextAlignFar: return std::trunc(ContentWidth - W);
        default: return 0;
    }
}

// Hit rules ------------------------------------------------------------------------------------

float TsxTextBox::CharIndexToX(int Pos) {
    const TsxRect content = ContentRect();
    const int first = FLeftmostChar - 1;
    float x = content.Left;
    float width = 0;
    if (FPassword) {
        const float d = DotSize();
        width = d * static_cast<float>(Length());
        if (Pos > 0) x += d * static_cast<float>(std::min(Pos, Length()) - first);
    } else {
        width = WholeWidth();
        if (Pos > 0 && Pos <= Length()) x += SpanWidth(first, Pos);
    }
    return x + AlignOffset(width, sxRectWidth(content));
}

int TsxTextBox::CharIndexAtX(float X) {
    int result = FLeftmostChar - 1;
    if (FText.empty()) return result;
    const TsxRect content = ContentRect();
    const float width = FPassword ? DotSize() * static_cast<float>(Length()) : WholeWidth();
    X -= AlignOffset(width, sxRectWidth(content));
    const float x = X - content.Left;
    if (FPassword) return CharStart(std::clamp(result + Trunc32(x / DotSize()), 0, Length()));
    const int first = result;
    while (result < Length()) {
        const float before = SpanWidth(first, result);
        if (x <= before) break;
        const int next = CharAfter(result);
        const float after = SpanWidth(first, next);
        const float half = (after - before) / 2;
        if (x > before + half && x < after) return next;
        if (x < after) return result;
        result = next;
    }
    return result;
}

TsxRect TsxTextBox::SelRect() {
    const TSpan s = Selection();
    TsxRect r = ContentRect();
    r.Left = CharIndexToX(s.Begin);
    r.Right = CharIndexToX(s.End) + 1;
    return r;
}

// Caret and scrolling ----------------------------------------------------------------------

void TsxTextBox::SetCaretIndex(int Value) {
    FCaretIndex = CharStart(std::clamp(Value, 0, Length()));
    ScrollToCaret();
    if (FSelLength == 0) FSelStart = FCaretIndex;
    RepaintText();
    if (IsFocused() && FShowCaret) PlaceShownCaret();
}

void TsxTextBox::PlaceShownCaret() {
    const float height = CaretHeightFactor * FFont->Size();
    const TsxRect content = ContentRect();
    SetCaretSize({2, height});
    SetCaretPos({CharIndexToX(FCaretIndex) - 1, (content.Top + content.Bottom - height) / 2});
    SetCaretColor(FTextFill->GetSolidColor());
}

void TsxTextBox::ScrollToCaret() {
    // Shows the whole character the caret follows, where the room holds it.
    if (FCaretIndex + 1 <= FLeftmostChar) FLeftmostChar = std::max(CharStart(FCaretIndex - 1), 0) + 1;
    ScrollOnToCaret();
    RepaintText();
}

void TsxTextBox::ScrollOnToCaret() {
    // A box narrower than its content's padding has no room at all, not less than none.
    const float width = std::max(0.0f, sxRectWidth(ContentRect()));
    if (FPassword) {
        const float d = DotSize();
        while (d * static_cast<float>(FCaretIndex - FLeftmostChar + 1) > width && FLeftmostChar <= Length())
            FLeftmostChar = CharAfter(FLeftmostChar - 1) + 1;
    } else {
        while (SpanWidth(FLeftmostChar - 1, FCaretIndex) > width && FLeftmostChar <= Length()) {
            int step = 1;
            for (int s : ScrollSteps)
                if (SpanWidth(FLeftmostChar - 1 + s, FCaretIndex) > width) {
                    step = s;
                    break;
                }
            // Never into the middle of a pair.
            FLeftmostChar = CharAfter(FLeftmostChar - 1 + step - 1) + 1;
        }
    }
}

void TsxTextBox::KeepInView() {
    if (InState(csLoading) || InState(csDestroying)) return;
    ScrollOnToCaret();
    ScrollBack();
}

void TsxTextBox::ScrollBack() {
    if (FLeftmostChar > 1) {
        const float room = std::max(0.0f, sxRectWidth(ContentRect()));
        auto widthFrom = [this](int From) {
            return FPassword ? DotSize() * static_cast<float>(Length() - From) : SpanWidth(From, Length());
        };
        // Whole when it fits, also a text whose widths do not grow with its
        // length: only a text shown from its start is drawn aligned.
        if (widthFrom(0) <= room) FLeftmostChar = 1;
        while (FLeftmostChar > 1 && widthFrom(CharBefore(FLeftmostChar - 1)) <= room)
            FLeftmostChar = CharBefore(FLeftmostChar - 1) + 1;
        RepaintText();
    }
    if (IsFocused() && FShowCaret) PlaceShownCaret();
}

// Painting -----------------------------------------------------------------------------------

int TsxTextBox::ShownEnd(int First, float Room) {
    // The first character start from First whose span is wider than Room.
    // Each width asked of a fresh layout walks the line, so where widths can
    // only grow with the position (text that runs left to right on one line),
    // the position is found in steps that double, then halve; any other text
    // is walked character by character.
    if (!RunsLeftToRight(First)) {
        for (int i = First; i < Length(); i = CharAfter(i))
            if (SpanWidth(First, i) > Room) return i;
        return Length();
    }
    // A box narrower than its padding shows nothing.
    if (!(Room >= 0)) return First;
    int inside = First;
    int past = Length();
    for (int step = 1; inside < Length(); step *= 2) {
        const int probe = std::min(First + step, Length());
        if (SpanWidth(First, probe) > Room) {
            past = probe;
            break;
        }
        inside = probe;
    }
    while (past - inside > 1) {
        const int middle = inside + (past - inside) / 2;
        if (SpanWidth(First, middle) > Room)
            past = middle;
        else
            inside = middle;
    }
    return past;
}

bool TsxTextBox::RunsLeftToRight(int From) const {
    // Printable characters before the first right-to-left script (Hebrew):
    // no line breaks, no surrogate pairs, no direction changes.
    constexpr char16_t FirstRightToLeft = 0x0590;
    for (int i = std::max(From, 0); i < Length(); ++i) {
        const char16_t c = FText[static_cast<size_t>(i)];
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c >= FirstRightToLeft) return false;
    }
    return true;
}

void TsxTextBox::ContentPaint(TObject* Sender, TsxCanvas* Canvas, const TsxRect& ARect) {
    if (FText.empty() || !Canvas) return;
    // What lies inside the box, where the caret and the hit rules place the text.
    TsxRect shown = ARect;
    shown.Right = std::min(ARect.Right, ARect.Left + sxRectWidth(ContentRect()));
    const float opacity = GetAbsoluteOpacity();
    const int state = Canvas->SaveState();
    Canvas->IntersectClipRect(shown);
    // The selection goes under the text: selected characters keep the text's
    // own paint, which the styles keep readable on the selection.
    if (IsFocused() && SelLength() > 0) {
        Canvas->Fill()->Assign(FSelectionBrush.get());
        const TsxRect content = ContentRect();
        TsxRect selection = SelRect();
        sxOffsetRect(selection, -content.Left, -content.Top);
        Canvas->FillRect(selection, 0, 0, AllCorners, opacity, sxCornerRound);
    }
    Canvas->Font()->Assign(FFont.get());
    Canvas->Fill()->Assign(FTextFill.get());
    if (FPassword)
        PaintDots(*Canvas, shown, opacity);
    else
        PaintText(*Canvas, shown, opacity);
    Canvas->RestoreState(state);
}

void TsxTextBox::PaintDots(TsxCanvas& Canvas, const TsxRect& ARect, float Opacity) {
    const float d = DotSize();
    TsxRect dot;
    // Aligned as the caret and the hit rules place the dots.
    dot.Left = ARect.Left + AlignOffset(d * static_cast<float>(Length()), sxRectWidth(ARect));
    dot.Right = dot.Left + d - 1;
    dot.Top = (sxRectHeight(ARect) - (d - 1)) / 2;
    dot.Bottom = dot.Top + (d - 1);
    for (int i = FLeftmostChar; i <= Length(); ++i) {
        Canvas.FillEllipse(dot, Opacity);
        sxOffsetRect(dot, sxRectWidth(dot) + 1, 0);
    }
}

void TsxTextBox::PaintText(TsxCanvas& Canvas, const TsxRect& ARect, float Opacity) {
    TsxRect layout = ARect;
    const int first = FLeftmostChar - 1;
    int end = Length();
    // A text wider than the content is laid out from its first shown
    // character whatever the alignment, as the caret and the hit rules place it.
    const TsxTextAlign align = WholeWidth() < sxRectWidth(ContentRect()) ? FTextAlign : sxTextAlignNear;
    if (align == sxTextAlignNear) {
        layout.Right += FFont->Size() / 2;
        // Only what can show: the characters up to the first one past the
        // right edge.
        end = ShownEnd(first, sxRectWidth(layout));
    }
    Canvas.FillText(layout, layout, FText.substr(static_cast<size_t>(first), static_cast<size_t>(end - first)), false,
                    Opacity, align, sxTextAlignCenter);
}
