/*
 * Tracks the press of a two-state control. A left press shows it pressed, and dragging out of or
 * back into the owner's rectangle flips the shown state. The release reports whether the press
 * ended inside.
 */
#include "controls/sx_controls_checkable.h"

#include "scene/sx_classes_rects.h"

void TsxCheckPress::Show(TsxVisualObject& Owner, bool Pressed) {
    FIsPressed = Pressed;
    Owner.StartTriggerAnimation(&Owner, "IsPressed");
}

void TsxCheckPress::MouseDown(TsxVisualObject& Owner, TMouseButton Button) {
    if (Button != mbLeft) return;
    FPressing = true;
    Show(Owner, true);
}

void TsxCheckPress::MouseMove(TsxVisualObject& Owner, TShiftState Shift, float X, float Y) {
    if (!Shift.Contains(ssLeft) || !FPressing) return;
    const bool inside = sxPtInRect({X, Y}, Owner.GetLocalRect());
    if (inside != FIsPressed) Show(Owner, inside);
}

bool TsxCheckPress::MouseUp(TsxVisualObject& Owner, float X, float Y) {
    if (!FPressing) return false;
    FPressing = false;
    TWeakRef<TsxVisualObject> alive(&Owner);
    Show(Owner, false);
    // The animation started by Show may free the owner; a release that ReleaseLost reports, or one
    // outside the rectangle, returns false, so nothing toggles.
    return alive && !Owner.ReleaseLost() && sxPtInRect({X, Y}, Owner.GetLocalRect());
}
