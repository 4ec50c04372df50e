// TsxMemo: measuring, the hit rules, scrolling the caret into view, the
// content's size, and painting the visible lines and the selection into the
// part "content".
#include <algorithm>
#include <cmath>

#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_memo.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/utf.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_rects.h"

namespace {
// A line's height in font sizes.
constexpr float LineHeightFactor = 1.25f;
// Characters of line texts whose layouts are kept before the cache starts again.
constexpr size_t LayoutCacheChars = 100000;
// Room kept right of the caret when scrolling by characters.
constexpr float CaretRoom = 5;
// Added to the widest line's width for the content's extent.
constexpr float ContentWidthMargin = 10;
// Selection rectangles stay within this, in the memo's coordinates.
const TsxRect SelectionLimit{0, 0, 1000, 1000};
}  // namespace

// Measuring ---------------------------------------------------------------------------------

TsxRect TsxMemo::ContentRect() { return ContentPart() ? ViewportRect() : GetLocalRect(); }

float TsxMemo::TextWidth(const std::u16string& S) {
    TsxCanvas* canvas = Canvas();
    if (!canvas) return 0;
    TsxRect r = ContentRect();
    r.Right = 10000;
    const TsxRect layout = r;
    canvas->Font()->Assign(FFont.get());
    canvas->MeasureText(r, layout, S, false, FTextAlign, sxTextAlignCenter);
    return sxRectWidth(r);
}

float TsxMemo::LineHeight() const {
    // A tiny font must not make it 0: hit tests and painting divide by it.
    return std::max(1.0f, static_cast<float>(Round(LineHeightFactor * FFont->Size())));
}

float TsxMemo::VisibleLineCount() { return sxRectHeight(ContentRect()) / LineHeight(); }

TsxTextLine* TsxMemo::LineLayout(const std::u16string& S) {
    if (auto found = FLayouts.find(S); found != FLayouts.end()) return found->second.get();
    TsxCanvas* canvas = Canvas();
    if (!canvas) return nullptr;
    if (FLayoutChars + S.size() > LayoutCacheChars) {
        FLayouts.clear();
        FLayoutChars = 0;
    }
    FLayoutChars += S.size();
    canvas->Font()->Assign(FFont.get());
    return FLayouts.emplace(S, canvas->LayOutLine(S)).first->second.get();
}

float TsxMemo::PrefixWidth(const std::u16string& S, int Count) {
    if (Count <= 0 || S.empty()) return 0;
    TsxTextLine* layout = LineLayout(S);
    if (!layout) return 0;
    return std::max(0.0f, layout->CaretX(std::min(Count, static_cast<int>(S.size()))) - layout->CaretX(0));
}

float TsxMemo::AlignShift(float LineWidth, float ContentWidth) const {
    if (LineWidth >= ContentWidth) return 0;
    switch (FTextAlign) {
        case sxTextAlignCenter: return (ContentWidth - LineWidth) / 2;
        case sxTextAlignFar: return ContentWidth - LineWidth;
        default: return 0;
    }
}

float TsxMemo::VertOffset() const {
    TsxScrollBar* bar = VScrollBar();
    return bar && bar->Visible() ? bar->Value() : 0;
}

float TsxMemo::HorzOffset() const {
    TsxScrollBar* bar = HScrollBar();
    return bar && bar->Visible() ? bar->Value() : 0;
}

// Hit rules ---------------------------------------------------------------------------------

TsxPoint TsxMemo::PointOfPos(const TsxLinePos& P) {
    const TsxRect content = ContentRect();
    float x = content.Left;
    float width = 0;
    if (Canvas() && P.Line >= 0 && P.Line < LineCount()) {
        const std::u16string s = LineText(P.Line);
        width = PrefixWidth(s, static_cast<int>(s.size()));
        if (P.Pos > 0) x += P.Pos > static_cast<int>(s.size()) ? width : PrefixWidth(s, P.Pos);
    }
    x += AlignShift(width, sxRectWidth(content));
    return {x - HorzOffset(), LineHeight() * static_cast<float>(P.Line) + content.Top - VertOffset()};
}

TsxLinePos TsxMemo::PosAtPoint(const TsxPoint& Pt) {
    if (LineCount() == 0) return {};
    const TsxRect content = ContentRect();
    const float lineHeight = LineHeight();
    const float x = std::clamp(Pt.X, content.Left, content.Right);
    const float y = std::clamp(Pt.Y, content.Top, content.Bottom);
    const int line = std::min(
        Trunc32((y - content.Top) / lineHeight + static_cast<float>(Trunc32(VertOffset() / lineHeight))), LineCount() - 1);
    const std::u16string s = LineText(line);
    const int length = static_cast<int>(s.size());
    int pos = 0;
    if (length > 0) {
        const float x0 = x - AlignShift(PrefixWidth(s, length), sxRectWidth(content)) + HorzOffset();
        // Left of the first character's middle: before it; then after the
        // first character whose end plus a quarter font size reaches the point.
        float edge = PrefixWidth(s, 1) / 2 + content.Left;
        while (edge < x0 && pos + 1 <= length && edge < content.Right + HorzOffset()) {
            edge = PrefixWidth(s, pos + 1) + content.Left + FFont->Size() / 4;
            ++pos;
        }
    }
    if (pos > 0 && pos < length && IsLowSurrogate(s[pos]) && IsHighSurrogate(s[pos - 1])) ++pos;
    return {std::max(line, 0), pos};
}

void TsxMemo::MoveVertical(int Delta) {
    const int line = std::clamp(FCaret.Line + Delta, 0, std::max(0, LineCount() - 1));
    const float x = static_cast<float>(Round(PointOfPos(FCaret).X));
    const float y = static_cast<float>(Round(PointOfPos({line, FCaret.Pos}).Y));
    // The position comes from the line at the content's edge when the new
    // one is out of view: on the new line it may fall inside a pair.
    FCaret = ClampedPos({line, PosAtPoint({x, y}).Pos});
}

// Caret and scrolling --------------------------------------------------------------------------

void TsxMemo::PlaceCaret(bool Scroll) {
    TWeakRef<TsxMemo> alive(this);
    if (Scroll) {
        ScrollCaretVertically();
        if (!alive) return;
        ScrollCaretHorizontally();
        if (!alive) return;
    }
    TsxScrollContent* content = Content();
    if (!content) return;
    const TsxRect area = ContentRect();
    const TsxPoint p = PointOfPos(FCaret);
    content->SetCaretSize({2, LineHeight()});
    content->SetCaretPos({p.X + HorzOffset() - area.Left, p.Y + VertOffset() - area.Top});
    content->SetCaretColor(FTextFill->GetSolidColor());
}

void TsxMemo::ScrollCaretVertically() {
    TsxScrollBar* bar = VScrollBar();
    if (!bar) return;
    const float lineHeight = LineHeight();
    const float top = lineHeight * static_cast<float>(FCaret.Line);
    if (top < VertOffset()) bar->SetValue(top);
    TsxVisualObject* part = ContentPart();
    const float viewport = part ? part->Height() : Height();
    if (top + lineHeight > VertOffset() + viewport)
        bar->SetValue(lineHeight * (static_cast<float>(FCaret.Line) - VisibleLineCount() + 1));
}

void TsxMemo::ScrollCaretHorizontally() {
    if (LineCount() == 0 || !Canvas()) return;
    const TsxRect content = ContentRect();
    const float x = static_cast<float>(Round(PointOfPos(FCaret).X));
    if (content.Left <= x && x <= content.Right) return;
    const std::u16string s = LineText(FCaret.Line);
    const int length = static_cast<int>(s.size());
    const int pos = FCaret.Pos;
    if (pos + 1 <= FLeftmostChar) {
        FLeftmostChar = std::max(pos, 1);
    } else {
        // The first leftmost character from which the characters through the
        // caret fit; the widths only shrink as it moves right.
        const float room = sxRectWidth(content) - CaretRoom;
        const float end = PrefixWidth(s, pos);
        auto tooWide = [&](int Leftmost) { return end - PrefixWidth(s, Leftmost - 1) > room; };
        int low = FLeftmostChar;
        int high = std::max(low, length);
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (tooWide(middle))
                low = middle + 1;
            else
                high = middle;
        }
        FLeftmostChar = low;
    }
    if (TsxScrollBar* bar = HScrollBar(); bar && bar->Visible()) bar->SetValue(PrefixWidth(s, FLeftmostChar - 1));
}

// The content's size --------------------------------------------------------------------------

TsxRect TsxMemo::GetContentBounds() {
    TsxRect r = TsxScrollBox::GetContentBounds();
    MeasureIndexOnce();
    // The index always equals a rebuild; wrapped, it changes only with the width.
    if (FWordWrap && Canvas() && sxRectWidth(ContentRect()) != FIndexWrapWidth) RebuildKeepingPositions();
    if (LineCount() > 0) r.Bottom = r.Top + LineHeight() * static_cast<float>(LineCount());
    if (!FWordWrap && FWidestLine < static_cast<int>(FLineWidths.size())) {
        const float width = FLineWidths[FWidestLine];
        if (width > sxRectWidth(r)) r.Right = r.Left + width + ContentWidthMargin;
    }
    ScrollCaretHorizontally();
    return r;
}

// Painting ------------------------------------------------------------------------------------

void TsxMemo::RepaintText() {
    if (TsxVisualObject* part = FPaintedPart.Get())
        part->Repaint();
    else
        Repaint();
}

int TsxMemo::FirstVisibleLine() const { return Trunc32(VertOffset() / LineHeight()); }

int TsxMemo::LastVisibleLine() {
    const int first = static_cast<int>(std::lround(VertOffset() / LineHeight()));
    return std::min(static_cast<int>(std::lround(static_cast<float>(first) + VisibleLineCount() - 1)), LineCount() - 1);
}

void TsxMemo::ContentPaint(TObject* Sender, TsxCanvas* Canvas, const TsxRect& ARect) {
    if (!Canvas || LineCount() == 0) return;
    const int state = Canvas->SaveState();
    Canvas->IntersectClipRect(ARect);
    Canvas->Font()->Assign(FFont.get());
    Canvas->Fill()->Assign(FTextFill.get());
    const TsxRect content = ContentRect();
    const TsxRect clip = GetLocalRect();
    const float lineHeight = LineHeight();
    const int last = LastVisibleLine();
    for (int i = std::max(0, FirstVisibleLine()); i <= last; ++i) {
        const TsxPoint p = PointOfPos({i, 0});
        const float top = p.Y - content.Top;
        Canvas->FillText({p.X - content.Left, top, 65535, top + LineHeightFactor * lineHeight}, clip, LineText(i), false,
                         1, sxTextAlignNear, sxTextAlignNear);
    }
    if (IsFocused() || !FHideSelection) {
        Canvas->Fill()->Assign(FSelectionBrush.get());
        for (const TsxRect& selected : DrawSelection()) {
            TsxRect r{};
            if (!sxIntersectRect(r, selected, SelectionLimit)) continue;
            sxOffsetRect(r, -content.Left, -content.Top);
            Canvas->FillRect(r, 0, 0, AllCorners, 1, sxCornerRound);
        }
    }
    Canvas->RestoreState(state);
}

std::vector<TsxRect> TsxMemo::DrawSelection() {
    std::vector<TsxRect> rects;
    if (!FHasSelection || LineCount() == 0) return rects;
    const TsxLinePos begin = SelBegin();
    const TsxLinePos end = SelEnd();
    int firstLine = begin.Line;
    bool startHidden = false;
    if (firstLine < FirstVisibleLine()) {
        firstLine = FirstVisibleLine();
        startHidden = true;
    }
    const float bottom = static_cast<float>(std::lround(VertOffset() / LineHeight())) + VisibleLineCount() - 1;
    int lastLine = end.Line;
    bool endHidden = false;
    if (static_cast<float>(lastLine) > bottom) {
        lastLine = static_cast<int>(std::lround(bottom));
        endHidden = true;
    }
    lastLine = std::max(lastLine, firstLine);
    for (int i = firstLine; i <= lastLine && i < LineCount(); ++i) {
        const TsxPoint left = PointOfPos({i, 0});
        const TsxPoint right = PointOfPos({i, static_cast<int>(LineText(i).size())});
        rects.push_back({left.X, left.Y, right.X, left.Y + LineHeight()});
    }
    if (rects.empty()) return rects;
    if (!startHidden) rects.front().Left = PointOfPos({firstLine, begin.Pos}).X;
    if (!endHidden && lastLine == end.Line) rects.back().Right = PointOfPos({lastLine, end.Pos}).X;
    return rects;
}
