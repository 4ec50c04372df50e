// TsxMemo: the line index, built whole or mended after an edit.
//
// An edit re-measures only the paragraphs it touched: the one before the
// edit point (a CR and an LF may have met) through the one that holds the
// first character after it. Later starts are shifted by one pending amount,
// added as they are read, so a key costs the same anywhere in the text; the
// result equals a rebuild. Each paragraph's width is kept on its first line, so the widest
// line is found again without measuring.
#include <algorithm>

#include "controls/sx_memo.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_utils_tokens.h"
#include "platform/rtl/utf.h"

namespace {
// Word wrapping breaks after these.
constexpr std::u16string_view WrapSeparators = u" ,-";
}  // namespace

void TsxMemo::RebuildLineIndex() {
    FLongLineStart = -1;
    FWidestLine = 0;
    FLinesBegs.clear();
    FShiftFrom = 0;
    FShiftDelta = 0;
    FLineWidths.clear();
    FIndexMeasured = Canvas() != nullptr;
    FIndexWrapWidth = sxRectWidth(ContentRect());
    if (FText.Empty()) return;
    ScanParagraphs(0, TextLength(), FLinesBegs, FLineWidths);
    FindWidestLine();
}

void TsxMemo::RebuildKeepingPositions() {
    const int caret = OffsetOf(FCaret);
    const int from = OffsetOf(FSelFrom);
    const int to = OffsetOf(FSelTo);
    RebuildLineIndex();
    FCaret = LinePosOf(caret);
    if (FHasSelection) {
        FSelFrom = LinePosOf(from);
        FSelTo = LinePosOf(to);
    }
}

void TsxMemo::MeasureIndexOnce() {
    if (FIndexMeasured || !Canvas()) return;
    RebuildKeepingPositions();
}

void TsxMemo::ScanParagraphs(int From, int To, TLinesBegs& Starts, std::vector<float>& Widths) {
    TsxCanvas* canvas = Canvas();
    const float wrapWidth = sxRectWidth(ContentRect());
    const int length = TextLength();
    auto finish = [&](int ParaStart, int ParaEnd, size_t FirstLine) {
        if (!canvas) return;
        const float width = AdvancesWidth(ParaStart, ParaEnd);
        Widths[FirstLine] = width;
        if (!FWordWrap || width <= wrapWidth) return;
        WrapParagraph(ParaStart, ParaEnd, wrapWidth, Starts);
        Widths.resize(Starts.size(), -1);
    };
    int paraStart = From;
    size_t firstLine = Starts.size();
    Starts.push_back(From + 1);
    Widths.push_back(0);
    int i = From;
    while (i < To) {
        if (!IsBreak(FText[i])) {
            ++i;
            continue;
        }
        const int next = i + (FText[i] == CR && i + 1 < length && FText[i + 1] == LF ? 2 : 1);
        finish(paraStart, i, firstLine);
        // A break at the region's end starts a line that is kept, unless it ends the text.
        if (next < To || next == length) {
            firstLine = Starts.size();
            Starts.push_back(next + 1);
            Widths.push_back(0);
        }
        paraStart = next;
        i = next;
    }
    if (paraStart < To || paraStart == length) finish(paraStart, std::min(To, length), firstLine);
}

void TsxMemo::WrapParagraph(int From, int To, float Width, TLinesBegs& Starts) {
    const std::u16string_view paragraph = FText.View(From, To);
    const int size = static_cast<int>(paragraph.size());
    int lineStart = 0;
    // The width from the line's start to the current token's start.
    float lineWidth = 0;
    int pos = 1;
    while (pos <= size) {
        const int tokenStart = pos - 1;
        GetTokenW(pos, paragraph, WrapSeparators);
        const int tokenEnd = pos - 1;
        const float token = AdvancesWidth(From + tokenStart, From + tokenEnd);
        if (lineWidth + token > Width && tokenStart != lineStart) {
            Starts.push_back(From + tokenStart + 1);
            lineStart = tokenStart;
            lineWidth = 0;
        }
        lineWidth += token;
    }
}

float TsxMemo::CharAdvance(char32_t C) {
    if (auto found = FAdvances.find(C); found != FAdvances.end()) return found->second;
    float advance = 0;
    if (TsxCanvas* canvas = Canvas()) {
        std::u16string text;
        if (C > 0xFFFF) {
            text = {static_cast<char16_t>(0xD800 + ((C - 0x10000) >> 10)), static_cast<char16_t>(0xDC00 + (C & 0x3FF))};
        } else {
            text = std::u16string(1, static_cast<char16_t>(C));
        }
        canvas->Font()->Assign(FFont.get());
        const std::unique_ptr<TsxTextLine> layout = canvas->LayOutLine(text);
        advance = layout->CaretX(static_cast<int>(text.size())) - layout->CaretX(0);
    }
    FAdvances.emplace(C, advance);
    return advance;
}

float TsxMemo::AdvancesWidth(int From, int To) {
    float width = 0;
    for (int i = From; i < To; ++i) {
        char32_t c = FText[i];
        if (IsHighSurrogate(FText[i]) && i + 1 < To && IsLowSurrogate(FText[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (FText[i + 1] - 0xDC00);
            ++i;
        }
        width += CharAdvance(c);
    }
    return width;
}

void TsxMemo::FindWidestLine() {
    FWidestLine = 0;
    for (int i = 1; i < static_cast<int>(FLineWidths.size()); ++i)
        if (FLineWidths[i] > FLineWidths[FWidestLine]) FWidestLine = i;
}

int TsxMemo::EntryAtOrAfter(int Start) const {
    int low = 0;
    int high = LineCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (LineStart(middle) < Start)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void TsxMemo::MovePendingShift(int Line) {
    if (FShiftDelta != 0) {
        for (int k = FShiftFrom; k < Line; ++k) FLinesBegs[static_cast<size_t>(k)] += FShiftDelta;
        for (int k = Line; k < FShiftFrom; ++k) FLinesBegs[static_cast<size_t>(k)] -= FShiftDelta;
    }
    FShiftFrom = Line;
}

void TsxMemo::ApplyPendingShift() const {
    if (FShiftDelta != 0)
        for (size_t k = static_cast<size_t>(FShiftFrom); k < FLinesBegs.size(); ++k) FLinesBegs[k] += FShiftDelta;
    FShiftDelta = 0;
}

const TLinesBegs& TsxMemo::LinesBegs() const {
    ApplyPendingShift();
    return FLinesBegs;
}

TsxMemo::TLineRange TsxMemo::UpdateLineIndex(int Offset, int Removed, int Inserted) {
    const bool stale = !FIndexMeasured && Canvas();
    const bool rewrap = FWordWrap && Canvas() && sxRectWidth(ContentRect()) != FIndexWrapWidth;
    if (FLinesBegs.empty() || FText.Empty() || stale || rewrap) {
        RebuildLineIndex();
        return {};
    }
    const int length = TextLength();
    // The paragraph before the edit point: its start is before the edit, the same in the old text.
    int from = std::clamp(Offset - 1, 0, length);
    while (from > 0 && !(IsBreak(FText[from - 1]) && !(FText[from - 1] == CR && from < length && FText[from] == LF)))
        --from;
    // Through the end of the paragraph holding the first character after the edit.
    int to = std::min(Offset + Inserted, length);
    while (to < length && !IsBreak(FText[to])) ++to;
    if (to < length) to += FText[to] == CR && to + 1 < length && FText[to + 1] == LF ? 2 : 1;

    const int delta = Inserted - Removed;
    const int first = EntryAtOrAfter(from + 1);
    const int last = to < length ? EntryAtOrAfter(to - delta + 1) : LineCount();
    TLinesBegs starts;
    std::vector<float> widths;
    ScanParagraphs(from, to, starts, widths);
    const float widestBefore = FLineWidths[static_cast<size_t>(FWidestLine)];
    // The lines from Last on only move: their shift waits, joined to the pending one.
    MovePendingShift(last);
    ReplaceEntries(first, last, starts, widths);
    const int added = static_cast<int>(starts.size());
    FShiftFrom = first + added;
    FShiftDelta += delta;
    WidestLineAfterEdit(first, last, added, widestBefore);
    // Later lines moved up or down when the count changed.
    return {first, added == last - first ? first + added - 1 : -1};
}

void TsxMemo::ReplaceEntries(int First, int Last, const TLinesBegs& Starts, const std::vector<float>& Widths) {
    // Overwritten where the counts agree, so that a key typed inside a line
    // moves no entries.
    const int kept = std::min(Last - First, static_cast<int>(Starts.size()));
    std::copy_n(Starts.begin(), kept, FLinesBegs.begin() + First);
    std::copy_n(Widths.begin(), kept, FLineWidths.begin() + First);
    FLinesBegs.erase(FLinesBegs.begin() + First + kept, FLinesBegs.begin() + Last);
    FLineWidths.erase(FLineWidths.begin() + First + kept, FLineWidths.begin() + Last);
    FLinesBegs.insert(FLinesBegs.begin() + First + kept, Starts.begin() + kept, Starts.end());
    FLineWidths.insert(FLineWidths.begin() + First + kept, Widths.begin() + kept, Widths.end());
}

void TsxMemo::WidestLineAfterEdit(int First, int Last, int Added, float WidestBefore) {
    // The widest of the new lines, the first of equal widths.
    int best = -1;
    for (int k = First; k < First + Added; ++k)
        if (best < 0 || FLineWidths[k] > FLineWidths[best]) best = k;
    if (FWidestLine >= First && FWidestLine < Last) {
        // The widest line was edited: it stays the widest only when it grew.
        if (best >= 0 && FLineWidths[best] > WidestBefore)
            FWidestLine = best;
        else
            FindWidestLine();
        return;
    }
    if (FWidestLine >= Last) FWidestLine += Added - (Last - First);
    if (best >= 0 && (FLineWidths[best] > WidestBefore || (FLineWidths[best] == WidestBefore && best < FWidestLine)))
        FWidestLine = best;
}
