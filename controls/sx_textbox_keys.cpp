// TsxTextBox: keys and word moves.
//
// Keys come twice per stroke: once as a virtual key with no character, once
// as the typed character with Key 0. Letter shortcuts need exactly Ctrl, and
// the AllowedChars filter runs before them, so a box that takes only digits
// ignores Ctrl+C and Ctrl+A (Ctrl+Insert still copies).
#include "controls/sx_textbox.h"
#include "platform/rtl/utf.h"

namespace {
// The text the Delete key types, never inserted.
constexpr char16_t DeleteChar = 0x7F;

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
    if (KeyChar != 0 && !FAllowedChars.empty() && FAllowedChars.find(KeyChar) == std::u16string::npos) KeyChar = 0;
    if (KeyChar != 0 && Shift == TShiftState{ssCtrl} && CtrlLetter(KeyChar)) KeyChar = 0;
    if (!alive) return;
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
    if (KeyChar >= 32 && KeyChar != DeleteChar && !FReadOnly) TypeCharacter(KeyChar);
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
    // A character beyond 16 bits arrives as its two halves: the first waits
    // for the second, and the pair goes in (or is refused) as one.
    if (IsHighSurrogate(KeyChar)) {
        FPendingHigh = KeyChar;
        return;
    }
    const char16_t high = FPendingHigh;
    FPendingHigh = 0;
    std::u16string typed(1, KeyChar);
    if (IsLowSurrogate(KeyChar)) {
        if (!high) return;
        typed.insert(typed.begin(), high);
    }
    TWeakRef<TsxTextBox> alive(this);
    InsertText(typed);
    if (alive) Typed();
}

void TsxTextBox::Typed() {
    if (OnTyping) OnTyping(this);
}

// Word moves -------------------------------------------------------------------------------

int TsxTextBox::NextWordStart(int P) const {
    int q = P;
    bool spaceSeen = false;
    bool wordSeen = false;
    while (q >= 0 && q + 2 <= Length() && (FText[q] == u' ' || !spaceSeen || !wordSeen)) {
        if (FText[q] == u' ') {
            spaceSeen = true;
        } else {
            wordSeen = true;
            spaceSeen = false;
        }
        ++q;
    }
    if (!spaceSeen) ++q;
    return q;
}

int TsxTextBox::PrevWordStart(int P) const {
    int q = std::min(P, Length());
    bool wordPassed = false;
    while (q > 0 && (FText[q - 1] != u' ' || !wordPassed)) {
        if (FText[q - 1] != u' ') wordPassed = true;
        --q;
    }
    return q;
}
