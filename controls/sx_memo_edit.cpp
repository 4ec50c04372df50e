// TsxMemo: positions, the selection, the editing primitives, the line
// view's edits and the clipboard.
#include <algorithm>

#include "controls/sx_memo.h"
#include "platform/rtl/utf.h"
#include "platform/ui/clipboard.h"

namespace {
const std::u16string LineBreak = u"\r\n";

bool PosBefore(const TsxLinePos& A, const TsxLinePos& B) { return A.Line < B.Line || (A.Line == B.Line && A.Pos < B.Pos); }
}  // namespace

// Lines and positions -----------------------------------------------------------------------

TsxMemo::TSpan TsxMemo::LineSpan(int Line) const {
    // A line outside the index has an empty span, so RawLineText and LineText give "" for it.
    if (Line < 0 || Line >= LineCount()) return {};
    // Index entries are 1-based, so one is taken off; the span runs to the next line's start, or
    // to the text's end for the last line, and so includes the line's break.
    const int start = LineStart(Line) - 1;
    const int end = Line + 1 < LineCount() ? LineStart(Line + 1) - 1 : TextLength();
    return {start, end - start};
}

std::u16string TsxMemo::RawLineText(int Line) const {
    const TSpan span = LineSpan(Line);
    if (span.Length <= 0) return {};
    return FText.Substr(span.Start, span.Length);
}

std::u16string TsxMemo::LineText(int Line) const {
    std::u16string s = RawLineText(Line);
    // LF is dropped first, then CR, so a CR LF, a lone LF and a lone CR all leave the visible
    // text; a wrapped line has no break and comes back whole.
    if (!s.empty() && s.back() == LF) s.pop_back();
    if (!s.empty() && s.back() == CR) s.pop_back();
    return s;
}

int TsxMemo::CharBoundary(int Offset) const {
    // An offset on the low half of a pair steps back one: with a pair at offsets 1 and 2, offset 2
    // gives 1.
    if (Offset > 0 && Offset < TextLength() && IsLowSurrogate(FText[Offset]) && IsHighSurrogate(FText[Offset - 1]))
        return Offset - 1;
    return Offset;
}

int TsxMemo::OffsetOf(const TsxLinePos& P) const {
    if (FText.Empty() || FLinesBegs.empty()) return 0;
    const int line = std::clamp(P.Line, 0, LineCount() - 1);
    const TSpan span = LineSpan(line);
    // Pos is clamped to the span, which holds the break, so a Pos past the visible text can reach
    // the break's characters.
    return span.Start + std::clamp(P.Pos, 0, span.Length);
}

TsxLinePos TsxMemo::LinePosOf(int Offset) const {
    if (FLinesBegs.empty()) return {};
    const int target = std::clamp(Offset, 0, TextLength()) + 1;
    const int line = std::max(0, EntryAtOrAfter(target + 1) - 1);
    return {line, target - LineStart(line)};
}

TsxLinePos TsxMemo::StepPosition(const TsxLinePos& P, int N) const {
    if (N > 0) {
        // Forward steps count code units from the offset; the two checks below then move the
        // result off the middle of a break or a pair.
        int t = OffsetOf(P) + N;
        // Never between the CR and the LF of one break, nor inside a pair.
        if (t > 0 && t < TextLength() && FText[t] == LF && FText[t - 1] == CR) ++t;
        if (t < TextLength() && IsLowSurrogate(FText[t]) && t > 0 && IsHighSurrogate(FText[t - 1])) ++t;
        return LinePosOf(t);
    }
    TsxLinePos p = P;
    // Backward steps go one character at a time so that each can see the pair or line boundary
    // before it.
    for (int step = 0; step > N; --step) {
        if (p.Pos > 0) {
            const int at = CharBoundary(OffsetOf(p) - 1);
            // Pos drops by 1, or by 2 when the character before is a pair.
            p = {p.Line, p.Pos - (OffsetOf(p) - at)};
        } else if (p.Line > 0) {
            const int previous = std::min(p.Line - 1, LineCount() - 1);
            const int visible = static_cast<int>(LineText(previous).size());
            // A line with a break goes to the end of its visible text, before the break.
            if (LineSpan(previous).Length > visible) {
                p = {previous, visible};
            } else {
                // A wrapped line: its end is where the next one starts, so one character further back.
                const TSpan span = LineSpan(previous);
                p = {previous, CharBoundary(span.Start + visible - 1) - span.Start};
            }
        } else {
            // At (0, 0) the remaining steps are dropped.
            break;
        }
    }
    return p;
}

TsxLinePos TsxMemo::NextWordPos(const TsxLinePos& P) const {
    const std::u16string s = LineText(P.Line);
    const int length = static_cast<int>(s.size());
    // Inside the line, the next word start, at most the line's end; at the end, the next line's
    // start; at the end of the last line, P itself.
    if (length > P.Pos) return {P.Line, std::min(sxNextWordStart(s, P.Pos), length)};
    if (P.Line + 1 < LineCount()) return {P.Line + 1, 0};
    return P;
}

TsxLinePos TsxMemo::PrevWordPos(const TsxLinePos& P) const {
    if (P.Pos > 0) return {P.Line, sxPrevWordStart(LineText(P.Line), P.Pos)};
    // From a line's start, the end of the previous line's visible text.
    if (P.Line > 0) return {P.Line - 1, static_cast<int>(LineText(P.Line - 1).size())};
    return P;
}

TsxLinePos TsxMemo::ClampedPos(const TsxLinePos& P) const {
    TsxLinePos p{std::clamp(P.Line, 0, std::max(0, LineCount() - 1)), 0};
    const int visible = std::max(0, VisibleLength(p.Line));
    p.Pos = std::clamp(P.Pos, 0, visible);
    if (p.Pos > 0) p.Pos = CharBoundary(LineSpan(p.Line).Start + p.Pos) - LineSpan(p.Line).Start;
    return p;
}

void TsxMemo::SetCaret(const TsxLinePos& P) {
    FCaret = ClampedPos(P);
    PlaceCaret(true);
}

void TsxMemo::MoveCaretAfterEdit(const TsxLinePos& P) {
    if (!FLinesUpdating) {
        SetCaret(P);
        return;
    }
    FCaret = ClampedPos(P);
    FCaretPending = true;
}

// Selection ---------------------------------------------------------------------------------

TsxLinePos TsxMemo::SelBegin() const { return PosBefore(FSelTo, FSelFrom) ? FSelTo : FSelFrom; }

TsxLinePos TsxMemo::SelEnd() const { return PosBefore(FSelTo, FSelFrom) ? FSelFrom : FSelTo; }

// Without FHasSelection the length is 0, whatever FSelFrom and FSelTo hold.
int TsxMemo::SelLength() const { return FHasSelection ? OffsetOf(SelEnd()) - OffsetOf(SelBegin()) : 0; }

int TsxMemo::SelStart() const { return FHasSelection ? OffsetOf(SelBegin()) : OffsetOf(FCaret); }

std::u16string TsxMemo::SelText() const {
    if (!FHasSelection) return {};
    return FText.Substr(SelStart(), SelLength());
}

// The anchor stays; the end goes N characters from it, clamped to the text by LinePosOf.
// FHasSelection is left as it is.
void TsxMemo::SetSelLength(int N) { FSelTo = LinePosOf(OffsetOf(FSelFrom) + N); }

void TsxMemo::ExtendSelection(const TsxLinePos& P) {
    // The first call anchors the selection at P; later calls move only its end.
    if (!FHasSelection) {
        FSelFrom = P;
        FHasSelection = true;
    }
    FSelTo = P;
}

void TsxMemo::SelectAll() {
    // The anchor at the start, so that Shift and an arrow shrink the selection from the end.
    FSelFrom = {0, 0};
    FSelTo = LinePosOf(TextLength());
    FHasSelection = true;
    FCaret = FSelTo;
    RepaintText();
}

// Editing primitives ------------------------------------------------------------------------

void TsxMemo::ApplyEdit(int Offset, int Removed, std::u16string_view Inserted) {
    bool wholeText = false;
    if (FCharCase != ecNormal && !FTextInCharCase) {
        // The case changed since the text was set: the first edit converts it all, once.
        FText.Assign(ConvertCharCase(FText.Whole(), FCharCase));
        FTextInCharCase = true;
        // The index is built again from the converted text, and the whole text is repainted below.
        RebuildLineIndex();
        wholeText = true;
    }
    if (FCharCase == ecNormal)
        FText.Replace(Offset, Removed, Inserted);
    else
        FText.Replace(Offset, Removed, ConvertCharCase(std::u16string(Inserted), FCharCase));
    // The cached long-line edges belong to the old text.
    FLongLineStart = -1;
    const TLineRange changed = UpdateLineIndex(Offset, Removed, static_cast<int>(Inserted.size()));
    FModified = true;
    RepaintLines(wholeText ? TLineRange{} : changed);
    // A handler here may free the memo; callers check alive after this.
    if (!InState(csLoading) && OnChangeTracking) OnChangeTracking(this);
}

void TsxMemo::InsertTextAt(const TsxLinePos& P, const std::u16string& S, int Flags) {
    // Taken before the edit so that the caret can be moved by what is inserted.
    const int caretOffset = OffsetOf(FCaret);
    // An undo step puts back exactly what was there, also half a pair.
    const int at = (Flags & ifUndoStep) ? OffsetOf(P) : CharBoundary(OffsetOf(P));
    std::u16string_view s = S;
    if (FMaxLength > 0 && !(Flags & ifIgnoreMaxLength)) {
        // The room left is MaxLength minus the current length, kept within 0 and the string's
        // size: MaxLength 10, text 8, "abcd" gives "ab". A text already at or past the limit takes
        // nothing.
        s = s.substr(0, static_cast<size_t>(std::clamp(FMaxLength - TextLength(), 0, static_cast<int>(s.size()))));
        // A cut never keeps half a pair.
        if (!s.empty() && IsHighSurrogate(s.back()) && s.size() < S.size()) s.remove_suffix(1);
    }
    const int inserted = static_cast<int>(s.size());
    // Turns false if a handler called during the edit frees the memo; each later step then stops.
    TWeakRef<TsxMemo> alive(this);
    if (inserted > 0) {
        if (Flags & ifRecordUndo)
            FActionStack.FragmentInserted(at, inserted, Flags & ifPairWithPrevious);
        else if (!(Flags & ifUndoStep))
            FActionStack.Clear();
        ApplyEdit(at, 0, s);
        if (!alive) return;
    }
    RealignIfExtentChanged();
    if (!alive) return;
    if (Flags & ifSelectText) {
        // The inserted text becomes the selection, its end the caret.
        FSelFrom = LinePosOf(at);
        FSelTo = LinePosOf(at + inserted);
        FHasSelection = true;
        MoveCaretAfterEdit(FSelTo);
    } else if (!InState(csLoading)) {
        // Only an insertion at or before the caret moves it.
        MoveCaretAfterEdit(LinePosOf(at <= caretOffset ? caretOffset + inserted : caretOffset));
    }
}

void TsxMemo::DeleteTextAt(const TsxLinePos& P, int N, int Flags) {
    const int length = TextLength();
    int start = OffsetOf(P);
    // A negative N or a start at the text's end deletes nothing.
    int count = std::clamp(N, 0, length - start);
    // An undo step takes exactly what was inserted, even when it made a CR LF
    // or a pair with a neighbour.
    if (count > 0 && !(Flags & dfUndoStep)) {
        // A break and a pair go whole.
        const int last = start + count - 1;
        // A deletion ending on a CR takes its LF, and one ending on a high half takes the low
        // half: in "a\r\nb", one character at offset 1 becomes two.
        if (last + 1 < length && ((FText[last] == CR && FText[last + 1] == LF) ||
                                  (IsHighSurrogate(FText[last]) && IsLowSurrogate(FText[last + 1]))))
            ++count;
        // A start on an LF after a CR, or on a low half, moves back one so the break or pair goes
        // whole.
        if (start > 0 && ((FText[start] == LF && FText[start - 1] == CR) ||
                          (IsLowSurrogate(FText[start]) && IsHighSurrogate(FText[start - 1])))) {
            --start;
            ++count;
        }
    }
    // Read before the edit, which changes the offsets the selection gives.
    const bool hadSelection = SelLength() > 0;
    const int caretOffset = OffsetOf(FCaret);
    TWeakRef<TsxMemo> alive(this);
    if (count > 0) {
        if (Flags & dfRecordUndo)
            FActionStack.FragmentDeleted(start + 1, FText.Substr(start, count));
        else if (!(Flags & dfUndoStep))
            FActionStack.Clear();
        ApplyEdit(start, count, {});
        if (!alive) return;
    }
    RealignIfExtentChanged();
    if (!alive) return;
    if ((Flags & dfPlaceCaret) || hadSelection) {
        // The selection ends and the caret goes to where the deletion started.
        FHasSelection = false;
        MoveCaretAfterEdit(LinePosOf(start));
    } else if (count > 0) {
        // The caret keeps its character; from inside the deleted text it goes to where that was.
        const TsxLinePos kept = LinePosOf(caretOffset >= start + count ? caretOffset - count : std::min(caretOffset, start));
        if (!(kept == FCaret)) MoveCaretAfterEdit(kept);
    }
}

// The line view's edits -----------------------------------------------------------------------

void TsxMemo::InsertLineAt(int Index, const std::u16string& S) {
    // Inside the index, S and a break go before line Index, so S becomes line Index; past the end,
    // a break and S are added after the text; an empty memo gets S alone.
    if (Index >= 0 && Index < LineCount())
        InsertTextAt({Index, 0}, S + LineBreak, 0);
    else if (LineCount() > 0)
        InsertTextAt(LinePosOf(TextLength()), LineBreak + S, 0);
    else
        InsertTextAt({0, 0}, S, 0);
}

void TsxMemo::DeleteLineAt(int Index) {
    if (Index < 0 || Index >= LineCount()) return;
    const TSpan span = LineSpan(Index);
    if (Index + 1 < LineCount()) {
        // A line that is not the last goes with its span, its break included.
        DeleteTextAt(LinePosOf(span.Start), span.Length, 0);
    } else if (Index > 0) {
        // The last line goes with the break before it, from the end of the previous line's visible
        // text.
        const int from = LineSpan(Index - 1).Start + static_cast<int>(LineText(Index - 1).size());
        DeleteTextAt(LinePosOf(from), TextLength() - from, 0);
    } else {
        // The only line loses its visible text, leaving the text empty.
        DeleteTextAt({0, 0}, static_cast<int>(LineText(0).size()), 0);
    }
}

// Clipboard ----------------------------------------------------------------------------------

void TsxMemo::DeleteSelection() {
    if (!FReadOnly) DeleteTextAt(SelBegin(), SelLength(), dfPlaceCaret | dfRecordUndo);
}

void TsxMemo::CopyToClipboard() {
    const std::u16string selected = SelText();
    // Nothing is copied without a selected text; the clipboard takes it as UTF-8.
    if (!selected.empty()) Clipboard().SetAsText(UTF16ToUTF8(selected));
}

void TsxMemo::CutToClipboard() {
    TWeakRef<TsxMemo> alive(this);
    CopyToClipboard();
    // The selection is deleted only if copying left the memo alive.
    if (alive) DeleteSelection();
}

void TsxMemo::PasteFromClipboard() {
    if (FReadOnly) return;
    // The clipboard is read before the selection is deleted.
    const std::u16string text = UTF8ToUTF16(Clipboard().AsText());
    TWeakRef<TsxMemo> alive(this);
    if (SelLength() > 0) {
        // The selection's start offset, which is where the deletion leaves the text's gap.
        const int at = SelStart();
        DeleteTextAt(SelBegin(), SelLength(), dfPlaceCaret | dfRecordUndo);
        if (!alive) return;
        // ifPairWithPrevious joins this insertion to the deletion's record.
        InsertTextAt(LinePosOf(at), text, ifRecordUndo | ifPairWithPrevious);
    } else {
        InsertTextAt(FCaret, text, ifRecordUndo);
    }
    // Change acts only while Modified, so an empty paste that changed nothing raises no OnChange.
    if (alive) Change();
}
