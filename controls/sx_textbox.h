// TsxTextBox: the single-line styled text editor.
//
// It keeps one wide string, a caret, a selection and a horizontal scroll
// offset counted in characters (LeftmostChar, 1-based), and draws its text
// itself into the style part "content" (a TsxContent), after the part's own
// children; frame, background and focus glow come from the style. The style
// parts "selection" and "foreground" (brush objects) give the selection and
// text paints; the text is drawn over the selection.
//
// The selection is signed: SelStart is the end at which the caret stands and
// the selection runs SelLength characters from there (to the left when
// negative). The public reading is normalised: SelStart() is the left end,
// SelLength() the extent. A selection left past the end of a shorter text is
// read clamped to the text wherever it is used.
//
// Notifications: OnChangeTracking on every change of the text, OnTyping
// after each keyboard edit (also one that changed nothing), OnChange from
// Change on Return and when the focus leaves, while the text was modified
// since the box gained focus.
//
// A character beyond 16 bits (a surrogate pair) moves, is deleted, inserted
// and refused by MaxLength as one; the caret never stands between its
// halves.
//
//   TsxRoundTextBox, TsxHudTextBox, TsxHudRoundTextBox: the same box with the
//   styles "roundtextboxstyle", "hudtextboxstyle", "hudroundtextboxstyle".
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "controls/sx_text_editing.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_canvas_types.h"
#include "scene/sx_classes_font.h"
#include "scene/sx_scene_control.h"
#include "scene/sx_scene_link.h"

class TPopupMenu;
class TsxCanvas;
class TsxTextLine;

class TsxTextBox : public TsxControl {
    SX_CLASS(TsxTextBox, TsxControl)
public:
    // 100 x 21, focusable, an I-beam cursor, capturing the pointer while
    // pressed; empty, black text, its edit menu made.
    explicit TsxTextBox(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    // Text ------------------------------------------------------------------------

    const std::u16string& Text() const { return FText; }
    // A new text: the caret stays inside it and out of its pairs,
    // OnChangeTracking fires (not while loading), Modified is set. An equal
    // text changes nothing.
    virtual void SetText(const std::u16string& Value);
    // While Modified: bound controls take the box's data, then OnChange.
    // Modified stays set until the box gains focus again.
    virtual void Change();
    bool Modified() const { return FModified; }
    void SetModified(bool Value) { FModified = Value; }

    TsxFont* Font() const { return FFont.get(); }
    void SetFont(TsxFont* Value) { FFont->Assign(Value); }
    // The text's and the caret's paint, from the style part "foreground".
    TsxBrush* TextFill() const { return FTextFill.get(); }
    // The selection's paint, from the style part "selection".
    TsxBrush* SelectionBrush() const { return FSelectionBrush.get(); }
    TsxTextAlign TextAlign() const { return FTextAlign; }
    void SetTextAlign(TsxTextAlign Value);
    // One dot per character instead of the text; nothing is copied out.
    bool Password() const { return FPassword; }
    void SetPassword(bool Value);
    // Blocks every change the user makes; code still changes the text.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    // The longest text an edit may make; 0 or less: no limit.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value) { FMaxLength = Value; }
    // When not empty, the only characters typing inserts (pasting is not filtered).
    const std::u16string& AllowedChars() const { return FAllowedChars; }
    void SetAllowedChars(const std::u16string& Value) { FAllowedChars = Value; }
    // The stored "ShowCaret": a caret shows while focused.
    bool GetShowCaret() const { return FShowCaret; }
    void SetShowCaret(bool Value) { FShowCaret = Value; }

    // Caret and selection -----------------------------------------------------------

    int CaretIndex() const { return FCaretIndex; }
    // The caret to Value (clamped to the text, never inside a pair), scrolled
    // into view; an empty selection follows it. Places the shown caret.
    void SetCaretIndex(int Value);
    // Shows the caret where CaretIndex stands.
    void UpdateCaret() { SetCaretIndex(FCaretIndex); }
    // The left end of the selection (the caret without one), within the text.
    int SelStart() const;
    // Empties the selection and puts the caret at Value.
    void SetSelStart(int Value);
    // The selection's extent within the text.
    int SelLength() const;
    // The signed extent from the caret's end; not clamped.
    void SetSelLength(int Value);
    std::u16string SelText() const;
    // The selection runs from the start to the caret at the end.
    void SelectAll();
    // 1-based index of the first character shown.
    int LeftmostChar() const { return FLeftmostChar; }
    // The left button went down in the box and is not yet released.
    bool LeftPressed() const { return FLeftPressed; }

    // Editing ---------------------------------------------------------------------------
    // Unless ReadOnly.

    // S in place of the selection, the caret after it; refused as a whole when
    // the text would pass MaxLength. The selection is emptied either way.
    void InsertText(const std::u16string& S);
    void DeleteSelection();
    // The selected text onto the clipboard; nothing in password mode.
    void CopyToClipboard();
    // Copies (not in password mode), then deletes the selection.
    void CutToClipboard();
    void PasteFromClipboard();

    // Geometry, in the box's own coordinates ----------------------------------------------

    // The style part "content" within the box, else the box's rectangle;
    // neither of its sides lies past the box's right edge.
    TsxRect ContentRect();
    // The width of S as drawn in the box; 0 outside a scene.
    float TextWidth(const std::u16string& S);
    // The x of the caret before position Pos.
    float CharIndexToX(int Pos);
    // The caret position nearest to X (a character's right half counts for
    // the position after it).
    int CharIndexAtX(float X);
    // The selection's rectangle (one unit wider than its characters).
    TsxRect SelRect();
    // Word moves: only spaces separate words.
    int NextWordStart(int P) const;
    int PrevWordStart(int P) const;

    // "Cut", "Copy", "Paste", "Delete", "Select All".
    TPopupMenu* EditMenu() const { return FEditMenu.get(); }

    // Data and input -----------------------------------------------------------------------

    Variant GetData() override;
    // A handler becomes OnChange; anything else the text.
    void SetData(const Variant& Value) override;
    void DblClick() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) override;
    // The inherited menu, then the edit menu (not at design time).
    void ContextMenu(const TsxPoint& ScreenPoint) override;
    // Clears Modified, shows the caret and selects all.
    void EnterFocus() override;
    // Hides the caret, then Change.
    void KillFocus() override;
    // Also after a change of size: a box grown wider shows characters
    // scrolled out of sight again, a narrower one keeps the caret in sight.
    void Realign() override;

    TNotifyEvent OnChange;
    TNotifyEvent OnTyping;
    TNotifyEvent OnChangeTracking;

protected:
    ~TsxTextBox() override;

    // Binds the parts "content", "selection" and "foreground".
    void ApplyStyle() override;
    void FreeStyle() override;
    // The font changed: the text measured anew, kept in view, repainted.
    virtual void FontChanged(TObject* Sender);
    // Value becomes the text without SetText: no OnChangeTracking, Modified
    // as it was. The caret and the first shown character stay inside it.
    void StoreText(const std::u16string& Value);

private:
    friend class TsxNumberValue;

    // The selection as [Begin, End), clamped to the text.
    struct TSpan {
        int Begin = 0;
        int End = 0;
        int Length() const { return End - Begin; }
    };
    TSpan Selection() const;
    int Length() const { return static_cast<int>(FText.size()); }
    // Step from P one character to the left or right (a pair is one).
    int CharBefore(int P) const;
    int CharAfter(int P) const;
    // The start of the character P lies in.
    int CharStart(int P) const;

    // Repaints the part "content" alone, which holds everything the text,
    // the selection and the scrolling change; the whole box without one.
    void RepaintText();

    // Measuring (sx_textbox_layout.cpp). The text laid out once per change;
    // nullptr outside a scene.
    TsxTextLine* Line();
    void DropLine();
    // The width of the characters [From, To); 0 when To is not past From.
    float SpanWidth(int From, int To);
    // The width of the whole text as laid out (an "a" for an empty one).
    float WholeWidth();
    float DotSize() const { return FFont->Size() / 2; }
    // The offset alignment gives a text W wide in the content's width, in
    // whole units as the text is drawn.
    float AlignOffset(float W, float ContentWidth) const;
    void ScrollToCaret();
    // Advances the first shown character until the text up to the caret fits
    // the content, past the last one when even that is wider; a caret in
    // sight stays where it stands.
    void ScrollOnToCaret();
    // After the room or the widths changed (size, font, dots, alignment): the
    // caret back in sight, then no room left empty while text is hidden. Not
    // while loading or destroying, when the box is not whole.
    void KeepInView();
    // After the text or the room changed: characters scrolled out at the left
    // come back while the text from the first shown one leaves room at the
    // right, so a text that fits shows whole; the shown caret follows.
    void ScrollBack();
    void PlaceShownCaret();
    // The painter of the part "content".
    void ContentPaint(TObject* Sender, TsxCanvas* Canvas, const TsxRect& ARect);
    void PaintDots(TsxCanvas& Canvas, const TsxRect& ARect, float Opacity);
    void PaintText(TsxCanvas& Canvas, const TsxRect& ARect, float Opacity);
    // The end of what can show from First in Room units: the first character
    // start whose span from First is wider than Room, the text's length when
    // none is.
    int ShownEnd(int First, float Room);
    // The text from From on has only characters whose caret positions grow
    // with their index.
    bool RunsLeftToRight(int From) const;

    // Keys (sx_textbox_keys.cpp).
    void DeleteKey(std::uint16_t Key, TShiftState Shift);
    bool CtrlLetter(char16_t KeyChar);
    void TypeCharacter(char16_t KeyChar);
    void Typed();

    // The edit menu (sx_textbox_menu.cpp).
    void BuildEditMenu();
    void UpdateEditMenu();
    void MenuCut(TObject* Sender) { CutToClipboard(); }
    void MenuCopy(TObject* Sender) { CopyToClipboard(); }
    void MenuPaste(TObject* Sender) { PasteFromClipboard(); }
    void MenuDelete(TObject* Sender) { DeleteSelection(); }
    void MenuSelectAll(TObject* Sender) { SelectAll(); }

    void TextFillChanged(TObject* Sender) { Repaint(); }
    void DoFontChanged(TObject* Sender) { FontChanged(Sender); }

    std::u16string FText;
    TOwned<TsxBrush> FTextFill;
    TOwned<TsxFont> FFont;
    TsxTextAlign FTextAlign = sxTextAlignNear;
    bool FReadOnly = false;
    int FSelStart = 0;
    int FSelLength = 0;
    int FCaretIndex = 0;
    int FMaxLength = 0;
    int FLeftmostChar = 1;
    bool FLeftPressed = false;
    bool FModified = false;
    bool FPassword = false;
    TOwned<TPopupMenu> FEditMenu;
    TOwned<TsxBrush> FSelectionBrush;
    std::u16string FAllowedChars;
    bool FShowCaret = true;
    TsxTypedChars FTypedChars;
    TsxLink<TsxVisualObject> FContentPart;
    std::unique_ptr<TsxTextLine> FLine;
};

// "roundtextboxstyle".
class TsxRoundTextBox : public TsxTextBox {
    SX_CLASS(TsxRoundTextBox, TsxTextBox)
public:
    using TsxTextBox::TsxTextBox;

protected:
    ~TsxRoundTextBox() override = default;
};

// "hudtextboxstyle".
class TsxHudTextBox : public TsxTextBox {
    SX_CLASS(TsxHudTextBox, TsxTextBox)
public:
    using TsxTextBox::TsxTextBox;

protected:
    ~TsxHudTextBox() override = default;
};

// "hudroundtextboxstyle".
class TsxHudRoundTextBox : public TsxTextBox {
    SX_CLASS(TsxHudRoundTextBox, TsxTextBox)
public:
    using TsxTextBox::TsxTextBox;

protected:
    ~TsxHudRoundTextBox() override = default;
};

// The text box unit: the text, number and spin boxes for stored forms and the
// design tools.
void sxRegisterTextBoxes();
