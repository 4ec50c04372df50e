// TsxTextBox: placing the caret and selecting with the pointer.
#include <algorithm>

#include "controls/sx_textbox.h"

void TsxTextBox::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxTextBox> alive(this);
    const int shownFirst = FLeftmostChar;
    // Focuses the box (which selects all), captures, opens the menu on a right press.
    TsxControl::MouseDown(Button, Shift, X, Y);
    if (!alive || Button != mbLeft) return;
    FLeftPressed = true;
    if (Shift.Contains(ssDouble)) return;
    // Selecting all on focus scrolled to the end; the click meant the view the
    // user saw.
    FLeftmostChar = std::min(shownFirst, std::max(1, Length()));
    SetCaretIndex(CharIndexAtX(X));
    SetSelLength(0);
}

void TsxTextBox::MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) {
    TWeakRef<TsxTextBox> alive(this);
    TsxControl::MouseMove(Shift, X, Y, Dx, Dy);
    // A release that went elsewhere has ended the press already (the scene's
    // lost-release rule), so a move without the button selects nothing.
    if (!alive || !FLeftPressed) return;
    const int oldCaret = FCaretIndex;
    const int at = CharIndexAtX(X);
    // Held beyond the right edge, each move scrolls on by one character.
    SetCaretIndex(X > ContentRect().Right ? CharAfter(at) : at);
    FSelStart = FCaretIndex;
    FSelLength -= FCaretIndex - oldCaret;
    RepaintText();
}

void TsxTextBox::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxTextBox> alive(this);
    TsxControl::MouseUp(Button, Shift, X, Y);
    if (alive) FLeftPressed = false;
}

void TsxTextBox::DblClick() {
    TWeakRef<TsxTextBox> alive(this);
    TsxControl::DblClick();
    if (alive) SelectAll();
}
