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
// Longer lines are measured by their characters' advances and drawn only
// where they show: laying out a line of a million characters takes seconds.
constexpr int LongLineChars = 10000;
// Drawn beyond the view on either side of a long line's shown part, in font sizes.
constexpr float LongLineOverhang = 4;
// Room kept right of the caret when scrolling by characters.
constexpr float CaretRoom = 5;
// Added to the widest line's width for the content's extent.
constexpr float ContentWidthMargin = 10;
// Selection rectangles stay within this, in the memo's coordinates.
const TsxRect SelectionLimit{0, 0, 1000, 1000};
}  // namespace

// Measuring ---------------------------------------------------------------------------------

TsxRect TsxMemo::ContentRect() { return ContentPart() ? ViewportRect() : GetLocalRect(); }

// The rect is widened to 10000 so the view's width does not wrap the text. Returns 0 without a
// canvas.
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

// Rounded, so a font of 12 gives 15 and a font of 13 gives 16.
float TsxMemo::LineHeight() const {
    // A tiny font must not make it 0: hit tests and painting divide by it.
    return std::max(1.0f, static_cast<float>(Round(LineHeightFactor * FFont->Size())));
}

// Fractional: a content 100 high with 15-pixel lines gives 6.67.
float TsxMemo::VisibleLineCount() { return sxRectHeight(ContentRect()) / LineHeight(); }

// Layouts are keyed by text, so equal lines share one. When the characters would pass the limit,
// the whole cache is dropped rather than trimmed, so a returned pointer lives only until a later
// call clears the cache.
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

// Width of the first Count characters: the caret x after them minus the caret x at 0. Count is
// clamped to the string's length, and the result is never negative.
float TsxMemo::PrefixWidth(const std::u16string& S, int Count) {
    if (Count <= 0 || S.empty()) return 0;
    TsxTextLine* layout = LineLayout(S);
    if (!layout) return 0;
    return std::max(0.0f, layout->CaretX(std::min(Count, static_cast<int>(S.size()))) - layout->CaretX(0));
}

// Length without the trailing break. For example, "ab\r\n" gives 2, and a lone trailing CR is also
// dropped.
int TsxMemo::VisibleLength(int Line) const {
    const TSpan span = LineSpan(Line);
    int length = span.Length;
    if (length > 0 && FText[span.Start + length - 1] == LF) --length;
    if (length > 0 && FText[span.Start + length - 1] == CR) --length;
    return length;
}

// Compares the whole span, line break included.
bool TsxMemo::IsLongLine(int Line) const { return LineSpan(Line).Length > LongLineChars; }

// Long lines give an empty string so they are never laid out; their widths come from
// LongLineEdges.
std::u16string TsxMemo::MeasuredText(int Line) const { return IsLongLine(Line) ? std::u16string() : LineText(Line); }

// Entry i holds the width of the first i characters. Only one line is kept, keyed by its start and
// length, so it is rebuilt when another line or length is asked for.
const std::vector<float>& TsxMemo::LongLineEdges(int Line) {
    const TSpan span = LineSpan(Line);
    const int length = VisibleLength(Line);
    if (FLongLineStart == span.Start && FLongLineEdges.size() == static_cast<size_t>(length) + 1) return FLongLineEdges;
    FLongLineStart = span.Start;
    FLongLineEdges.assign(static_cast<size_t>(length) + 1, 0);
    float width = 0;
    for (int i = 0; i < length; ++i) {
        const int at = span.Start + i;
        // A pair's advance counts after its second half.
        const bool pair = i + 1 < length && IsHighSurrogate(FText[at]) && IsLowSurrogate(FText[at + 1]);
        // The edge between a pair's halves is the width before the pair. For a line of 'a' and a
        // pair, the edges are 0, w(a), w(a), w(a)+w(pair).
        if (pair) {
            FLongLineEdges[static_cast<size_t>(i) + 1] = width;
            width += AdvancesWidth(at, at + 2);
            ++i;
        } else {
            width += CharAdvance(FText[at]);
        }
        FLongLineEdges[static_cast<size_t>(i) + 1] = width;
    }
    return FLongLineEdges;
}

float TsxMemo::LinePrefixWidth(int Line, const std::u16string& Measured, int Count) {
    if (!IsLongLine(Line)) return PrefixWidth(Measured, Count);
    if (Count <= 0 || !Canvas()) return 0;
    const std::vector<float>& edges = LongLineEdges(Line);
    // Count is clamped to the last edge, which is the line's visible width.
    return edges[std::min(static_cast<size_t>(Count), edges.size() - 1)];
}

// A 40-wide line in 100 of content shifts 30 when centred and 60 at the far side. A line as wide
// as the content or wider does not shift.
float TsxMemo::AlignShift(float LineWidth, float ContentWidth) const {
    if (LineWidth >= ContentWidth) return 0;
    switch (FTextAlign) {
        case sxTextAlignCenter: return (ContentWidth - LineWidth) / 2;
        case sxTextAlignFar: return ContentWidth - LineWidth;
        default: return 0;
    }
}

// Both offsets are 0 while the bar is hidden, whatever its value.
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
    // The x is the content's left, plus the prefix width, plus the whole line's alignment shift,
    // minus the horizontal scroll. The y is the line times the line height, minus the vertical
    // scroll. A Pos past the visible length gives the line's end, and outside the lines only the
    // alignment of width 0 moves x.
    const TsxRect content = ContentRect();
    float x = content.Left;
    float width = 0;
    if (Canvas() && P.Line >= 0 && P.Line < LineCount()) {
        const std::u16string s = MeasuredText(P.Line);
        const int length = VisibleLength(P.Line);
        width = LinePrefixWidth(P.Line, s, length);
        if (P.Pos > 0) x += P.Pos > length ? width : LinePrefixWidth(P.Line, s, P.Pos);
    }
    x += AlignShift(width, sxRectWidth(content));
    return {x - HorzOffset(), LineHeight() * static_cast<float>(P.Line) + content.Top - VertOffset()};
}

// The point is clamped into the content first. The line adds whole scrolled lines: with a line
// height of 15, an offset of 40 and y 20 below the top, this gives Trunc(1.33 + 2) = 3.
TsxLinePos TsxMemo::PosAtPoint(const TsxPoint& Pt) {
    if (LineCount() == 0) return {};
    const TsxRect content = ContentRect();
    const float lineHeight = LineHeight();
    const float x = std::clamp(Pt.X, content.Left, content.Right);
    const float y = std::clamp(Pt.Y, content.Top, content.Bottom);
    const int line = std::min(
        Trunc32((y - content.Top) / lineHeight + static_cast<float>(Trunc32(VertOffset() / lineHeight))), LineCount() - 1);
    const std::u16string s = MeasuredText(line);
    const int length = VisibleLength(line);
    int pos = 0;
    if (length > 0) {
        // Turns the view x into a line x by removing the alignment shift and adding the scroll.
        const float x0 = x - AlignShift(LinePrefixWidth(line, s, length), sxRectWidth(content)) + HorzOffset();
        // Left of the first character's middle: before it; then after the
        // first character whose end plus a quarter font size reaches the point.
        float edge = LinePrefixWidth(line, s, 1) / 2 + content.Left;
        // The scan also stops at the view's right edge. With 10-wide characters, a font of 12 and
        // x0 at 17: the edges go 5, then 13, then 23, giving pos 2; x0 at 12 gives pos 1.
        while (edge < x0 && pos + 1 <= length && edge < content.Right + HorzOffset()) {
            edge = LinePrefixWidth(line, s, pos + 1) + content.Left + FFont->Size() / 4;
            ++pos;
        }
    }
    const int start = LineSpan(line).Start;
    // A position between a pair's halves moves after the pair.
    if (pos > 0 && pos < length && IsLowSurrogate(FText[start + pos]) && IsHighSurrogate(FText[start + pos - 1])) ++pos;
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
    // Scrolling comes first, because the caret's point depends on the offsets. The caret is then
    // placed in unscrolled content coordinates.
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

// Acts only when the caret's x leaves the content. FLeftmostChar counts from 1, and the scroll
// value is the width of the FLeftmostChar − 1 characters before it.
void TsxMemo::ScrollCaretHorizontally() {
    if (LineCount() == 0 || !Canvas()) return;
    const TsxRect content = ContentRect();
    const float x = static_cast<float>(Round(PointOfPos(FCaret).X));
    if (content.Left <= x && x <= content.Right) return;
    const int line = FCaret.Line;
    const std::u16string s = MeasuredText(line);
    const int length = VisibleLength(line);
    const int pos = FCaret.Pos;
    if (pos + 1 <= FLeftmostChar) {
        // A caret left of the leftmost character becomes the new leftmost, but never lower than 1.
        FLeftmostChar = std::max(pos, 1);
    } else {
        // The first leftmost character from which the characters through the
        // caret fit; the widths only shrink as it moves right.
        const float room = sxRectWidth(content) - CaretRoom;
        const float end = LinePrefixWidth(line, s, pos);
        auto tooWide = [&](int Leftmost) { return end - LinePrefixWidth(line, s, Leftmost - 1) > room; };
        // A binary search for the smallest leftmost in the range [FLeftmostChar,
        // max(FLeftmostChar, length)] that is not too wide; if every one is too wide, the upper
        // end is used.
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
    if (TsxScrollBar* bar = HScrollBar(); bar && bar->Visible())
        bar->SetValue(LinePrefixWidth(line, s, FLeftmostChar - 1));
}

// The content's size --------------------------------------------------------------------------

TsxRect TsxMemo::GetContentBounds() {
    TsxRect r = TsxScrollBox::GetContentBounds();
    // The bottom comes from the line count. The width comes only from the widest line, and only
    // when not wrapped; a line wider than the box adds the margin. The caret is then kept in view
    // against the new extent.
    MeasureIndexOnce();
    // The index always equals a rebuild; wrapped, it changes only with the width.
    if (FWordWrap && Canvas() && sxRectWidth(ContentRect()) != FIndexWrapWidth) RebuildKeepingPositions();
    if (LineCount() > 0) r.Bottom = r.Top + LineHeight() * static_cast<float>(LineCount());
    FMeasuredLines = LineCount();
    FMeasuredWidth = 0;
    if (!FWordWrap && FWidestLine < static_cast<int>(FLineWidths.size())) {
        const float width = FLineWidths[FWidestLine];
        FMeasuredWidth = width;
        if (width > sxRectWidth(r)) r.Right = r.Left + width + ContentWidthMargin;
    }
    ScrollCaretHorizontally();
    return r;
}

// Painting ------------------------------------------------------------------------------------

void TsxMemo::RepaintText() {
    // Repaints only the painted part when it still exists, otherwise the whole memo.
    if (TsxVisualObject* part = FPaintedPart.Get())
        part->Repaint();
    else
        Repaint();
}

void TsxMemo::RepaintLines(const TLineRange& Lines) {
    TsxVisualObject* part = FPaintedPart.Get();
    IsxScene* scene = Scene();
    // First ≤ 0 with Last < 0 means every line. Otherwise a negative Last means down to the part's
    // bottom.
    if (!part || !scene || (Lines.First <= 0 && Lines.Last < 0)) {
        RepaintText();
        return;
    }
    if (!part->Visible() || scene->GetDisableUpdate()) return;
    // A quarter line more on each side for the glyphs that reach past their line.
    const float lineHeight = LineHeight();
    const float top = std::max(0.0f, lineHeight * (static_cast<float>(Lines.First) - 0.25f) - VertOffset());
    const float bottom =
        Lines.Last < 0 ? part->Height()
                       : std::min(part->Height(), lineHeight * (static_cast<float>(Lines.Last) + 1.25f) - VertOffset());
    if (bottom > top) scene->AddUpdateRect(part->LocalToAbsoluteRect({0, top, part->Width(), bottom}));
}

// Every line counts when there are no update rects, because the whole view is painted then.
bool TsxMemo::LineInPaintedArea(TsxCanvas* Canvas, const TsxRect& LineRect) {
    IsxScene* scene = Scene();
    TsxVisualObject* part = FPaintedPart.Get();
    // Drawn into a picture (an effect's), every line counts.
    if (!scene || !part || Canvas != scene->GetCanvas() || scene->GetUpdateRectsCount() == 0) return true;
    const TsxRect absolute = part->LocalToAbsoluteRect(LineRect);
    for (int i = 0; i < scene->GetUpdateRectsCount(); ++i)
        if (sxRectIntersects(absolute, scene->GetUpdateRect(i))) return true;
    return false;
}

// The first line is truncated. The last line rounds the offset instead: an offset of 40 with a
// line height of 15 gives first 2, last round(3 + 6.67 − 1) = 9, capped at the last line.
int TsxMemo::FirstVisibleLine() const { return Trunc32(VertOffset() / LineHeight()); }

int TsxMemo::LastVisibleLine() {
    const int first = static_cast<int>(std::lround(VertOffset() / LineHeight()));
    return std::min(static_cast<int>(std::lround(static_cast<float>(first) + VisibleLineCount() - 1)), LineCount() - 1);
}

// The canvas state is saved and restored around the clip, font and fill. Lines are placed relative
// to the content's left. Short lines are drawn whole in a rect 65535 wide.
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
        const float top = lineHeight * static_cast<float>(i) - VertOffset();
        // A key repaints its own line: the others are not laid out again.
        if (!LineInPaintedArea(Canvas, {0, top, sxRectWidth(content), top + LineHeightFactor * lineHeight})) continue;
        const TsxPoint p = PointOfPos({i, 0});
        const float left = p.X - content.Left;
        if (!IsLongLine(i)) {
            Canvas->FillText({left, top, 65535, top + LineHeightFactor * lineHeight}, clip, LineText(i), false, 1,
                             sxTextAlignNear, sxTextAlignNear);
            continue;
        }
        // Only the characters in view, placed where the whole line puts them.
        const std::vector<float>& edges = LongLineEdges(i);
        const float overhang = LongLineOverhang * FFont->Size();
        // `from` is the last edge at or before the view's left minus the overhang, moved to a
        // character boundary. `to` is the first edge at or past its right plus the overhang. Edges
        // 10 apart, left −100, overhang 48: from = start + 5, and with a content 200 wide, to =
        // start + 35.
        const int from = CharBoundary(
            LineSpan(i).Start +
            std::max(0, static_cast<int>(std::upper_bound(edges.begin(), edges.end(), -left - overhang) - edges.begin()) - 1));
        const int to = LineSpan(i).Start +
                       static_cast<int>(std::lower_bound(edges.begin(), edges.end(), sxRectWidth(content) - left + overhang) -
                                        edges.begin());
        const int shift = from - LineSpan(i).Start;
        if (to > from)
            Canvas->FillText({left + edges[static_cast<size_t>(shift)], top, 65535, top + LineHeightFactor * lineHeight},
                             clip, FText.Substr(from, to - from), false, 1,
                             sxTextAlignNear, sxTextAlignNear);
    }
    // The selection is painted over the text, clipped to SelectionLimit, then moved into content
    // coordinates.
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

// One rect per selected line in view, from its start to its visible end. The first and last rects
// are then cut to the selection's ends, unless those ends are scrolled out of view.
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
