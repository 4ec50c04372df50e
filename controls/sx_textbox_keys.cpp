// TsxTextBox: keys and word moves.
//
// Keys come twice per stroke: once as a virtual key with no character, once
// as the typed character with Key 0. Letter shortcuts need exactly Ctrl; the
// AllowedChars filter runs after them and only on what typing would insert,
// so a box that takes only digits still selects all and copies.
#include "controls/sx_textbox.h"
#include "controls/sx_text_editing.h"

namespace {
bool MovesCaret(std::uint16_t Key) { return Key == VK_END || Key == VK_HOME || Key == VK_LEFT || Key == VK_RIGHT; }
}  // namespace

void TsxTextBox::KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
    TWeakRef<TsxTextBox> alive(this);
    TsxControl::KeyDown(Key, KeyChar, Shift);
    if (!alive) return;
    const int oldCaret = FCaretIndex;
    const bool wordMove = Shift.Contains(ssCtrl);
    switch (Key) {
        case VK_RETURN: Change(); break;
        case VK_END: SetCaretIndex(Length()); break;
        case VK_HOME: SetCaretIndex(0); break;
        case VK_LEFT: SetCaretIndex(wordMove ? PrevWordStart(FCaretIndex) : CharBefore(FCaretIndex)); break;
        case VK_RIGHT: SetCaretIndex(wordMove ? NextWordStart(FCaretIndex) : CharAfter(FCaretIndex)); break;
        case VK_BACK:
        case VK_DELETE: DeleteKey(Key, Shift); break;
        case VK_INSERT:
            if (Shift == TShiftState{ssCtrl}) {
                CopyToClipboard();
            } else if (Shift == TShiftState{ssShift}) {
                PasteFromClipboard();
                if (alive) Typed();
            }
            break;
        default: break;
    }
    if (!alive) return;
    if (KeyChar != 0 && Shift == TShiftState{ssCtrl} && CtrlLetter(KeyChar)) KeyChar = 0;
    if (!alive) return;
    if (KeyChar != 0 && !FAllowedChars.empty() && FAllowedChars.find(KeyChar) == std::u16string::npos) KeyChar = 0;
    if (MovesCaret(Key)) {
        if (Shift.Contains(ssShift)) {
            // The anchor stays where the caret stood when the selection began.
            FSelStart = FCaretIndex;
            FSelLength -= FCaretIndex - oldCaret;
        } else {
            SetSelLength(0);
        }
        RepaintText();
    }
    if (sxIsTypedChar(KeyChar) && !FReadOnly) TypeCharacter(KeyChar);
    if (alive) UpdateCaret();
}

void TsxTextBox::DeleteKey(std::uint16_t Key, TShiftState Shift) {
    if (FReadOnly) return;
    if (SelLength() > 0) {
        if (Shift == TShiftState{ssShift})
            CutToClipboard();
        else
            DeleteSelection();
        return;
    }
    std::u16string text = FText;
    if (Key == VK_DELETE) {
        if (FCaretIndex < Length()) text.erase(static_cast<size_t>(FCaretIndex), CharAfter(FCaretIndex) - FCaretIndex);
    } else if (FCaretIndex > 0) {
        const int from = CharBefore(FCaretIndex);
        text.erase(static_cast<size_t>(from), static_cast<size_t>(FCaretIndex - from));
        SetCaretIndex(from);
    }
    TWeakRef<TsxTextBox> alive(this);
    // Also an unchanged text, which fires nothing but OnTyping.
    SetText(text);
    if (alive) Typed();
}

bool TsxTextBox::CtrlLetter(char16_t KeyChar) {
    switch (KeyChar) {
        case u'A':
        case u'a': SelectAll(); return true;
        case u'C':
        case u'c': CopyToClipboard(); return true;
        case u'V':
        case u'v': {
            TWeakRef<TsxTextBox> alive(this);
            PasteFromClipboard();
            if (alive) Typed();
            return true;
        }
        case u'X':
        case u'x': CutToClipboard(); return true;
        // The box has no undo.
        case u'Z':
        case u'z': return true;
        default: return false;
    }
}

void TsxTextBox::TypeCharacter(char16_t KeyChar) {
    const std::u16string typed = FTypedChars.Take(KeyChar);
    if (typed.empty()) return;
    TWeakRef<TsxTextBox> alive(this);
    InsertText(typed);
    if (alive) Typed();
}

void TsxTextBox::Typed() {
    if (OnTyping) OnTyping(this);
}

// Word moves -------------------------------------------------------------------------------

int TsxTextBox::NextWordStart(int P) const { return sxNextWordStart(FText, P); }

int TsxTextBox::PrevWordStart(int P) const { return sxPrevWordStart(FText, P); }
