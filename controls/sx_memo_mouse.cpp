// TsxMemo: placing the caret and selecting with the pointer, and the wheel.
#include <algorithm>

#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_memo.h"
#include "scene/sx_classes_rects.h"

namespace {
// The memo's own wheel step on top of the scroll box's, in wheel units per unit.
constexpr float WheelUnitsPerUnit = 30;
}  // namespace

void TsxMemo::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxMemo> alive(this);
    // Focuses (which may select all), captures, opens the menu on a right press.
    TsxScrollBox::MouseDown(Button, Shift, X, Y);
    if (!alive || Button != mbLeft || !sxPtInRect({X, Y}, ContentRect())) return;
    if (Shift.Contains(ssDouble)) {
        FLeftPressed = false;
        FSelFrom = PrevWordPos(FCaret);
        FSelTo = NextWordPos(FCaret);
        FHasSelection = true;
        RepaintText();
        return;
    }
    FLeftPressed = true;
    SetCaret(PosAtPoint({X, Y}));
    if (!alive) return;
    FHasSelection = false;
    ExtendSelection(FCaret);
    RepaintText();
}

void TsxMemo::MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) {
    TWeakRef<TsxMemo> alive(this);
    TsxScrollBox::MouseMove(Shift, X, Y, Dx, Dy);
    if (!alive) return;
    FLastMousePos = {X, Y};
    // A release that went elsewhere has ended the press already (the scene's
    // lost-release rule), so a move without the button selects nothing.
    if (!FLeftPressed) return;
    const TsxRect content = ContentRect();
    FLastMousePos = {std::clamp(X, content.Left, content.Right), std::clamp(Y, content.Top, content.Bottom)};
    SetCaret(PosAtPoint(FLastMousePos));
    if (!alive) return;
    ExtendSelection(FCaret);
    RepaintText();
}

void TsxMemo::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxMemo> alive(this);
    TsxScrollBox::MouseUp(Button, Shift, X, Y);
    if (!alive) return;
    FLeftPressed = false;
    if (SelLength() == 0) FHasSelection = false;
}

void TsxMemo::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
    TWeakRef<TsxMemo> alive(this);
    TsxScrollBox::MouseWheel(Shift, WheelDelta, Handled);
    if (!alive) return;
    if (TsxScrollBar* bar = VScrollBar(); bar && bar->Visible())
        bar->SetValue(bar->Value() - static_cast<float>(WheelDelta) / WheelUnitsPerUnit);
}
