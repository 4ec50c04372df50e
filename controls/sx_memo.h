// TsxMemo: the multi-line styled text editor.
//
// The whole text is one wide string (kept with a gap where it is edited,
// TsxMemoText); an index of line starts (LinesBegs, 1-based) divides it into
// lines at CR, LF and CR LF breaks and, with WordWrap, breaks long
// paragraphs at space, comma and hyphen tokens. Every change of the text goes
// through InsertTextAt and DeleteTextAt, which keep the index equal to a
// rebuild of it (only the edited paragraph is measured and wrapped again)
// and feed the undo stack.
//
// The memo is a scroll box: it paints its visible lines and the selection
// into the style part "content" (the viewport) itself, tells the box the
// size of its text through GetContentBounds, and keeps the caret mark in the
// box's content object, which scrolls. Each line's caret positions come from
// one layout of it.
//
// Undo (the "Undo" item of the edit menu) takes back the user's edits:
// typing runs and neighbouring deletions collapse into one record, and a
// replaced selection returns with the text that replaced it. There is no
// redo and no limit; a change made by code (Text, Lines, loading) clears the
// stack, whose offsets it would make stale.
//
// A character beyond 16 bits (a surrogate pair) moves, is deleted, inserted
// and cut by MaxLength as one; the caret never stands between its halves.
//
//   TsxMemoLines   the Lines property: the memo's (wrapped) lines as a list.
//   TsxHudMemo     the same memo with "hudmemostyle".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "controls/sx_memo_text.h"
#include "controls/sx_memo_undo.h"
#include "controls/sx_scrollbox.h"
#include "controls/sx_text_editing.h"
#include "platform/ui/edit_types.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_canvas_types.h"
#include "scene/sx_classes_font.h"
#include "scene/sx_classes_widestrings.h"

class TPopupMenu;
class TsxMemo;
class TsxTextLine;

// A caret position: a line of the index and the characters before it there.
struct TsxLinePos {
    int Line = 0;
    int Pos = 0;
    friend bool operator==(const TsxLinePos&, const TsxLinePos&) = default;
};

// Entry k: the 1-based index in the text of line k's first character.
using TLinesBegs = std::vector<int>;

// An edit that is neither recorded (ifRecordUndo, dfRecordUndo) nor an undo
// step (ifUndoStep, dfUndoStep) clears the undo stack.
enum TMemoInsertFlag { ifSelectText = 1, ifRecordUndo = 2, ifPairWithPrevious = 4, ifIgnoreMaxLength = 8, ifUndoStep = 16 };
enum TMemoDeleteFlag { dfPlaceCaret = 1, dfRecordUndo = 2, dfUndoStep = 4 };

// The memo's lines as a list; it keeps no strings of its own.
class TsxMemoLines : public TsxWideStrings {
    SX_CLASS(TsxMemoLines, TsxWideStrings)
public:
    explicit TsxMemoLines(TsxMemo* Memo = nullptr) : FMemo(Memo) {}

    std::u16string Get(int Index) const override;
    int GetCount() const override;
    // Past the end (or before the start): appended.
    void Insert(int Index, const std::u16string& S) override;
    // A missing line: nothing.
    void Delete(int Index) override;
    void Clear() override;

protected:
    // Realignment waits for the end of an update.
    void SetUpdateState(bool Updating) override;

private:
    TsxMemo* FMemo;
};

class TsxMemo : public TsxScrollBox {
    SX_CLASS(TsxMemo, TsxScrollBox)
public:
    // 100 wide, focusable, an I-beam cursor, capturing the pointer while
    // pressed; empty, black text, its edit menu made.
    explicit TsxMemo(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    // Text -----------------------------------------------------------------------------

    const std::u16string& Text() const { return FText.Whole(); }
    // A new text in CharCase (a valid one that differs): the index is rebuilt,
    // OnChangeTracking fires (not while loading), Modified is set. The undo
    // records go; caret and selection stay, moved into the text when they
    // lie beyond it.
    virtual void SetText(const std::u16string& Value);
    // Accepts every text here.
    virtual bool ValidText(const std::u16string& Value) { return true; }
    // While Modified: bound controls take the data, then OnChange.
    virtual void Change();
    bool Modified() const { return FModified; }

    TsxMemoLines* Lines() const { return FLines.get(); }
    void SetLines(TsxWideStrings* Value) { FLines->Assign(Value); }
    TsxFont* Font() const { return FFont.get(); }
    void SetFont(TsxFont* Value) { FFont->Assign(Value); }
    TsxBrush* TextFill() const { return FTextFill.get(); }
    TsxBrush* SelectionBrush() const { return FSelectionBrush.get(); }
    TsxTextAlign TextAlign() const { return FTextAlign; }
    void SetTextAlign(TsxTextAlign Value) { FTextAlign = Value; }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    // Applies to later texts; the current one is kept as it is until the
    // next edit, which converts it.
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase Value);
    // The longest text an insertion makes; 0 or less: no limit.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value) { FMaxLength = Value; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value);

    // Lines and positions ------------------------------------------------------------------

    const TLinesBegs& LinesBegs() const;
    int LineCount() const { return static_cast<int>(FLinesBegs.size()); }
    // The line's raw text (its break included) and its visible text.
    std::u16string RawLineText(int Line) const;
    std::u16string LineText(int Line) const;
    int WidestLine() const { return FWidestLine; }
    // 0-based text offset of P, clamped to the text.
    int OffsetOf(const TsxLinePos& P) const;
    TsxLinePos LinePosOf(int Offset) const;
    // N characters on (or back, N < 0); a break and a pair are one each.
    TsxLinePos StepPosition(const TsxLinePos& P, int N) const;
    TsxLinePos NextWordPos(const TsxLinePos& P) const;
    TsxLinePos PrevWordPos(const TsxLinePos& P) const;

    // Caret and selection ----------------------------------------------------------------

    TsxLinePos Caret() const { return FCaret; }
    // Clamped to the lines, then placed with scrolling.
    void SetCaret(const TsxLinePos& P);
    TsxLinePos SelFrom() const { return FSelFrom; }
    TsxLinePos SelTo() const { return FSelTo; }
    bool HasSelection() const { return FHasSelection; }
    TsxLinePos SelBegin() const;
    TsxLinePos SelEnd() const;
    int SelStart() const;
    int SelLength() const;
    std::u16string SelText() const;
    void SetSelLength(int N);
    // Starts a selection at P, or moves its end there.
    void ExtendSelection(const TsxLinePos& P);
    // From (0, 0) to the end, the caret at the end.
    void SelectAll();
    int LeftmostChar() const { return FLeftmostChar; }
    // The left button went down in the content and is not yet released.
    bool LeftPressed() const { return FLeftPressed; }

    // Editing ------------------------------------------------------------------------------

    // The primitives every change goes through (TMemoInsertFlag and
    // TMemoDeleteFlag sets).
    void InsertTextAt(const TsxLinePos& P, const std::u16string& S, int Flags);
    void DeleteTextAt(const TsxLinePos& P, int N, int Flags);
    // The list view's edits: no undo, no selection.
    void InsertLineAt(int Index, const std::u16string& S);
    void DeleteLineAt(int Index);
    // Unless ReadOnly.
    void DeleteSelection();
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    TEdtActionStack& ActionStack() { return FActionStack; }
    // "Undo", "Cut", "Copy", "Paste", "Delete", "Select All".
    TPopupMenu* EditMenu() const { return FEditMenu.get(); }

    // Layout, in the memo's own coordinates ---------------------------------------------------

    // The viewport, or the local rectangle without one.
    TsxRect ContentRect();
    // The width of S as drawn; 0 outside a scene.
    float TextWidth(const std::u16string& S);
    // 1.25 font sizes, whole, at least 1.
    float LineHeight() const;
    float VisibleLineCount();
    TsxPoint PointOfPos(const TsxLinePos& P);
    TsxLinePos PosAtPoint(const TsxPoint& Pt);
    // Moves the caret mark to the caret, scrolling it into view first when Scroll.
    void PlaceCaret(bool Scroll);
    void MoveVertical(int Delta);
    // One rectangle per visible selected line.
    virtual std::vector<TsxRect> DrawSelection();
    TsxRect GetContentBounds() override;

    // Data and input -----------------------------------------------------------------------

    Variant GetData() override;
    void SetData(const Variant& Value) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) override;
    void KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) override;
    // Ends the stroke: a #13 after this is a break of its own.
    void KeyUp(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) override;
    void ContextMenu(const TsxPoint& ScreenPoint) override;
    void EnterFocus() override;
    void KillFocus() override;

    TNotifyEvent OnChange;
    TNotifyEvent OnChangeTracking;

protected:
    ~TsxMemo() override;

    void ApplyStyle() override;
    void FreeStyle() override;
    void Loaded() override;
    virtual void UpdatePopupMenuItems();

private:
    friend class TsxMemoLines;

    static constexpr char16_t CR = u'\r';
    static constexpr char16_t LF = u'\n';
    static bool IsBreak(char16_t C) { return C == CR || C == LF; }

    // Index (sx_memo_index.cpp) -------------------------------------------------------------

    // Starts and paragraph widths of the lines that begin in [From, To) of
    // the text (To at a paragraph's end), wrapped as the memo wraps.
    void ScanParagraphs(int From, int To, TLinesBegs& Starts, std::vector<float>& Widths);
    void WrapParagraph(int From, int To, float Width, TLinesBegs& Starts);
    // The width of the text's characters [From, To) as the sum of their
    // advances: the index measures a megabyte in milliseconds this way.
    float AdvancesWidth(int From, int To);
    float CharAdvance(char32_t C);
    void RebuildLineIndex();
    // Lines First .. Last; Last -1: through the end of the text.
    struct TLineRange {
        int First = 0;
        int Last = -1;
    };
    // After Text changed at Offset: Removed characters gave way to Inserted
    // ones. The lines whose text or place changed.
    TLineRange UpdateLineIndex(int Offset, int Removed, int Inserted);
    void FindWidestLine();
    // Index entries [First, Last) give way to Starts and their Widths.
    void ReplaceEntries(int First, int Last, const TLinesBegs& Starts, const std::vector<float>& Widths);
    // The widest line once entries [First, Last) became Added others; the
    // old widest line was WidestBefore wide.
    void WidestLineAfterEdit(int First, int Last, int Added, float WidestBefore);
    // The index built without a canvas is measured and wrapped once one exists.
    void MeasureIndexOnce();
    // Rebuilds the index keeping the caret and the selection on their characters.
    void RebuildKeepingPositions();
    // P on a line that exists, within its visible text, never inside a pair.
    TsxLinePos ClampedPos(const TsxLinePos& P) const;
    // The first index entry not below Start (1-based).
    int EntryAtOrAfter(int Start) const;
    // Entry Line of the index, its pending shift added.
    int LineStart(int Line) const { return FLinesBegs[static_cast<size_t>(Line)] + (Line >= FShiftFrom ? FShiftDelta : 0); }
    // The pending shift made to start at entry Line, the entries between added or taken back.
    void MovePendingShift(int Line);
    void ApplyPendingShift() const;
    int TextLength() const { return FText.Length(); }
    // Offset as a caret may stand: never between the halves of a pair.
    int CharBoundary(int Offset) const;
    // A primitive's change, made in place: Removed characters at Offset give
    // way to Inserted (in CharCase); the index is mended, OnChangeTracking fires.
    void ApplyEdit(int Offset, int Removed, std::u16string_view Inserted);
    void RealignUnlessUpdating();
    // The caret where an edit leaves it; placed and scrolled into view at
    // once, or once the Lines update ends (each line added would lay it out).
    void MoveCaretAfterEdit(const TsxLinePos& P);
    // After an edit: the scroll box measures the content again only when its
    // extent changed, so that a key leaves the style's layout alone.
    void RealignIfExtentChanged();
    void FontChanged(TObject* Sender);

    // Layout and painting (sx_memo_layout.cpp) -------------------------------------------------

    TsxTextLine* LineLayout(const std::u16string& S);
    // The width of the first Count characters of S as laid out.
    float PrefixWidth(const std::u16string& S, int Count);
    // Characters of line Line's visible text.
    int VisibleLength(int Line) const;
    // Too long a line to lay out whole: measured by its characters' advances.
    bool IsLongLine(int Line) const;
    // What LinePrefixWidth measures line Line by: its visible text, or
    // nothing for a long line.
    std::u16string MeasuredText(int Line) const;
    // The width of line Line's first Count characters; Measured is MeasuredText(Line).
    float LinePrefixWidth(int Line, const std::u16string& Measured, int Count);
    // A long line's character edges: entry k is the width of its first k characters.
    const std::vector<float>& LongLineEdges(int Line);
    float AlignShift(float LineWidth, float ContentWidth) const;
    float VertOffset() const;
    float HorzOffset() const;
    void ScrollCaretVertically();
    void ScrollCaretHorizontally();
    void ContentPaint(TObject* Sender, TsxCanvas* Canvas, const TsxRect& ARect);
    // The first and last visible lines.
    int FirstVisibleLine() const;
    int LastVisibleLine();
    void RepaintText();
    // Only the band of Lines in view; the text's whole part when it is not
    // known where the lines are.
    void RepaintLines(const TLineRange& Lines);
    // Line Line drawn by a paint of the scene's dirty area into Canvas.
    bool LineInPaintedArea(TsxCanvas* Canvas, const TsxRect& LineRect);

    // Keys and menu (sx_memo_keys.cpp, sx_memo_menu.cpp) -----------------------------------

    void NavigationKey(std::uint16_t Key, TShiftState Shift);
    void DeleteKey(std::uint16_t Key, TShiftState Shift);
    bool CtrlLetter(char16_t KeyChar);
    // Typed text (a CR LF for Return) in place of the selection.
    void TypeText(const std::u16string& S);
    void BuildEditMenu();
    void MenuUndo(TObject* Sender) { FActionStack.RollBackAction(); }
    void MenuCut(TObject* Sender) { CutToClipboard(); }
    void MenuCopy(TObject* Sender) { CopyToClipboard(); }
    void MenuPaste(TObject* Sender) { PasteFromClipboard(); }
    void MenuDelete(TObject* Sender) { DeleteSelection(); }
    void MenuSelectAll(TObject* Sender) { SelectAll(); }
    void TextFillChanged(TObject* Sender) { RepaintText(); }

    bool FModified = false;
    TsxMemoText FText;
    TOwned<TsxBrush> FTextFill;
    TOwned<TsxFont> FFont;
    TsxTextAlign FTextAlign = sxTextAlignNear;
    bool FLeftPressed = false;
    TsxPoint FLastMousePos{};
    TsxLinePos FCaret;
    int FLeftmostChar = 1;
    TOwned<TPopupMenu> FEditMenu;
    bool FAutoSelect = true;
    TEditCharCase FCharCase = ecNormal;
    // The text is all in FCharCase (false once the case changed under it).
    bool FTextInCharCase = true;
    bool FHideSelection = true;
    int FMaxLength = 0;
    bool FReadOnly = false;
    TEdtActionStack FActionStack;
    std::unique_ptr<TsxMemoLines> FLines;
    bool FWordWrap = false;
    // The line starts; those from FShiftFrom on are FShiftDelta short, an
    // edit's shift not yet added to the lines after it, so that a key does
    // not touch every later line. Mutable: reading the index whole adds it.
    mutable TLinesBegs FLinesBegs;
    mutable int FShiftFrom = 0;
    mutable int FShiftDelta = 0;
    // Per line: its paragraph's width on a paragraph's first line, else -1.
    std::vector<float> FLineWidths;
    TsxLinePos FSelFrom;
    TsxLinePos FSelTo;
    bool FHasSelection = false;
    TOwned<TsxBrush> FSelectionBrush;
    bool FLinesUpdating = false;
    // An edit inside a Lines update moved the caret; it is placed at the end.
    bool FCaretPending = false;
    int FWidestLine = 0;

    // The content's extent when the scroll box last measured it: lines and
    // the widest line's width.
    int FMeasuredLines = -1;
    float FMeasuredWidth = -1;
    // The index was measured in a scene, and for which wrap width.
    bool FIndexMeasured = false;
    float FIndexWrapWidth = -1;
    // The Return key was handled and not yet released: the #13 it types is
    // not a second break.
    bool FReturnHandled = false;
    TsxTypedChars FTypedChars;
    TsxLink<TsxVisualObject> FPaintedPart;
    // Line Line's start and length in the text (0-based start).
    struct TSpan {
        int Start = 0;
        int Length = 0;
    };
    TSpan LineSpan(int Line) const;
    // Each character's advance in the font; dropped with the font.
    std::unordered_map<char32_t, float> FAdvances;
    // The edges of the last long line measured, and where it starts; any
    // change of the text or the font drops them.
    int FLongLineStart = -1;
    std::vector<float> FLongLineEdges;
    // One layout per line text, for caret positions; dropped with the font.
    std::unordered_map<std::u16string, std::unique_ptr<TsxTextLine>> FLayouts;
    size_t FLayoutChars = 0;
};

// "hudmemostyle".
class TsxHudMemo : public TsxMemo {
    SX_CLASS(TsxHudMemo, TsxMemo)
public:
    using TsxMemo::TsxMemo;

protected:
    ~TsxHudMemo() override = default;
};

// The memo unit: TsxMemo under "Text Edits", TsxHudMemo under "HUD".
void sxRegisterMemos();
