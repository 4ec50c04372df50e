// TsxMemo: keys.
//
// A stroke comes twice: once as a virtual key with no character, once as
// the typed character with Key 0. Return is handled as the key, so the #13
// it types before the key is released is not a second break; a #13 alone
// (from code, or a platform that sends no key) types one.
#include "controls/sx_memo.h"

namespace {
// The character a Return stroke types; KeyDown turns it into a CR LF pair.
constexpr char16_t ReturnChar = 13;

// Lists exactly the keys NavigationKey moves the caret with. KeyDown uses it to decide whether the
// selection is extended or dropped, and whether the text is repainted.
bool MovesMemoCaret(std::uint16_t Key) {
    switch (Key) {
        case VK_PRIOR:
        case VK_NEXT:
        case VK_END:
        case VK_HOME:
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: return true;
        default: return false;
    }
}
}  // namespace

// The steps run in order: base handler, Return, navigation, deletion, Ctrl letters, typed
// characters, then the selection. Each step sees Key or KeyChar already zeroed by an earlier step
// that used it. The alive checks stop the method when a handler or an edit has freed the memo.
void TsxMemo::KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
    TWeakRef<TsxMemo> alive(this);
    TsxScrollBox::KeyDown(Key, KeyChar, Shift);
    if (!alive) return;
    // Taken before navigation moves the caret, so that a new Shift selection is anchored where the
    // caret was.
    const TsxLinePos oldCaret = FCaret;
    // Read before the flag is reset on the next line. After VK_RETURN sets the flag, an event with
    // Key 0 and KeyChar 13 is dropped.
    const bool swallowReturnChar = FReturnHandled && Key == 0 && KeyChar == ReturnChar;
    // An event that carries neither a key nor a character leaves the flag as it was.
    if (Key != 0 || KeyChar != 0) FReturnHandled = false;
    // When the memo is read-only, Return keeps its key code and types nothing.
    if (Key == VK_RETURN && !FReadOnly) {
        TypeText(u"\r\n");
        if (!alive) return;
        FReturnHandled = true;
        // Zeroed so that navigation and deletion ignore it and the caller sees it as used.
        Key = 0;
    }
    if (swallowReturnChar) KeyChar = 0;
    NavigationKey(Key, Shift);
    if (!alive) return;
    if (Key == VK_BACK || Key == VK_DELETE) DeleteKey(Key, Shift);
    if (Key == VK_INSERT) {
        if (Shift.Contains(ssCtrl))
            CopyToClipboard();
        else if (Shift.Contains(ssShift))
            PasteFromClipboard();
    }
    if (!alive) return;
    // Only Ctrl on its own counts, so Ctrl+Shift+C is not a shortcut. A handled letter is cleared
    // so that it is not typed by the next step.
    if (KeyChar != 0 && Shift == TShiftState{ssCtrl} && CtrlLetter(KeyChar)) KeyChar = 0;
    if (!alive) return;
    if ((sxIsTypedChar(KeyChar) || KeyChar == ReturnChar) && !FReadOnly) {
        // Take may return an empty string; the character is then consumed without typing anything.
        const std::u16string typed = KeyChar == ReturnChar ? u"\r\n" : FTypedChars.Take(KeyChar);
        if (!typed.empty()) TypeText(typed);
        if (!alive) return;
        KeyChar = 0;
    }
    // With Shift, the first step of a new selection extends it from the old caret before extending
    // it to the new one. Without Shift, any selection is dropped.
    if (MovesMemoCaret(Key)) {
        if (Shift.Contains(ssShift)) {
            if (!FHasSelection) ExtendSelection(oldCaret);
            ExtendSelection(FCaret);
        } else {
            FHasSelection = false;
        }
        RepaintText();
    }
    // Runs after every key, including unhandled ones, so the caret is always scrolled into view.
    PlaceCaret(true);
}

void TsxMemo::KeyUp(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
    // Cleared on release, so a #13 arriving after that types a line break.
    FReturnHandled = false;
    TsxScrollBox::KeyUp(Key, KeyChar, Shift);
}

void TsxMemo::TypeText(const std::u16string& S) {
    // Read before the deletion changes the selection. The pairing flag lets the delete and the
    // insert be undone together.
    const bool replaces = SelLength() > 0;
    TWeakRef<TsxMemo> alive(this);
    // dfPlaceCaret leaves FCaret at the deleted text's start, which is where the insertion goes.
    if (replaces) DeleteTextAt(SelBegin(), SelLength(), dfPlaceCaret | dfRecordUndo);
    if (!alive) return;
    InsertTextAt(FCaret, S, ifRecordUndo | (replaces ? ifPairWithPrevious : 0));
    if (alive) SetSelLength(0);
}

void TsxMemo::NavigationKey(std::uint16_t Key, TShiftState Shift) {
    const bool ctrl = Shift.Contains(ssCtrl);
    // A page is the visible line count, rounded; for example, 6.67 lines gives 7.
    const int page = static_cast<int>(std::lround(VisibleLineCount()));
    switch (Key) {
        case VK_PRIOR: MoveVertical(-page); break;
        case VK_NEXT: MoveVertical(page); break;
        case VK_END:
            // Ctrl+End goes to the last line's end, or to the origin when the memo has no lines.
            if (ctrl)
                SetCaret(LineCount() > 0 ? TsxLinePos{LineCount() - 1, static_cast<int>(LineText(LineCount() - 1).size())}
                                         : TsxLinePos{});
            else
                SetCaret({FCaret.Line, static_cast<int>(LineText(FCaret.Line).size())});
            break;
        case VK_HOME: SetCaret(ctrl ? TsxLinePos{} : TsxLinePos{FCaret.Line, 0}); break;
        case VK_LEFT: SetCaret(ctrl ? PrevWordPos(FCaret) : StepPosition(FCaret, -1)); break;
        case VK_UP: MoveVertical(-1); break;
        case VK_RIGHT: SetCaret(ctrl ? NextWordPos(FCaret) : StepPosition(FCaret, 1)); break;
        case VK_DOWN: MoveVertical(1); break;
        default: break;
    }
}

// A selection is removed as a whole, and Shift cuts it to the clipboard instead. Without a
// selection, Backspace at offset 0 does nothing.
void TsxMemo::DeleteKey(std::uint16_t Key, TShiftState Shift) {
    if (FReadOnly) return;
    if (SelLength() > 0) {
        if (Shift.Contains(ssShift))
            CutToClipboard();
        else
            DeleteSelection();
        return;
    }
    if (Key == VK_DELETE)
        DeleteTextAt(FCaret, 1, dfPlaceCaret | dfRecordUndo);
    else if (OffsetOf(FCaret) > 0)
        DeleteTextAt(StepPosition(FCaret, -1), 1, dfPlaceCaret | dfRecordUndo);
}

// Returns true when the letter is a shortcut; both cases are listed because Caps Lock changes the
// character. Z does nothing here but still returns true, so it is not typed.
bool TsxMemo::CtrlLetter(char16_t KeyChar) {
    switch (KeyChar) {
        case u'A':
        case u'a': SelectAll(); return true;
        case u'C':
        case u'c': CopyToClipboard(); return true;
        case u'V':
        case u'v': PasteFromClipboard(); return true;
        case u'X':
        case u'x': CutToClipboard(); return true;
        // Undo is the edit menu's.
        case u'Z':
        case u'z': return true;
        default: return false;
    }
}
