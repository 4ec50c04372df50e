// TsxCustomScene: pointer, wheel and key events of the widget routed to the
// scene's objects at run time. The design-time branches (selecting, moving,
// resizing and turning the selection) are in sx_scene_design_input.cpp.
//
// Every call into an object may free it, the scene or its window: the
// routing asks for each object again after a call, never reuses a pointer.
#include "platform/rtl/sysutils.h"
#include "platform/rtl/utf.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_visual.h"

namespace {
bool IsSizeGrip(TsxVisualObject* Obj) { return dynamic_cast<IsxSizeGrip*>(Obj) != nullptr; }

TsxPoint LocalPoint(TsxVisualObject& Obj, const TsxPoint& ScenePoint) { return Obj.AbsoluteToLocal(ScenePoint); }

// The control characters of Ctrl+A, C, V, X and Z stand for their letters.
char16_t CommandLetter(char16_t Char) {
    switch (Char) {
        case 1: return u'a';
        case 3: return u'c';
        case 22: return u'v';
        case 24: return u'x';
        case 26: return u'z';
        default: return Char;
    }
}

char16_t CommandKeyLetter(std::uint16_t Key) {
    switch (Key) {
        case VK_A: return u'a';
        case VK_C: return u'c';
        case VK_V: return u'v';
        case VK_X: return u'x';
        case VK_Z: return u'z';
        default: return 0;
    }
}
}  // namespace

void TsxCustomScene::RecordPointer(int X, int Y) {
    FDownPos = {static_cast<float>(X), static_cast<float>(Y)};
    FMousePos = {SnapToGrid(FDownPos.X), SnapToGrid(FDownPos.Y)};
}

void TsxCustomScene::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TWeakRef<TsxCustomScene> self(this);
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (!self) return;
    if (!FDesignTime && Button == mbLeft) {
        // Two left presses without a release between them: the first one's
        // release went elsewhere. Ended at the place it had.
        EndLostPress(Shift - ssLeft);
        if (!self) return;
    }
    if (!FDesignTime) SetFocus();
    RecordPointer(X, Y);
    FPressPos = FMousePos;
    FSnapLines.clear();
    if (FDesignTime) {
        DesignPress(Button, Shift);
        return;
    }
    RoutePress(Button, Shift);
}

void TsxCustomScene::RoutePress(TMouseButton Button, TShiftState Shift) {
    // A press goes to the object under the pointer, never to the captured one.
    TsxVisualObject* target = ObjectAtPoint(FMousePos.X, FMousePos.Y);
    if (!target) {
        BeginWindowDrag();
        return;
    }
    if (IsSizeGrip(target)) {
        BeginWindowResize();
        return;
    }
    // Noted before the object hears of it: a handler of the press may run a
    // modal loop that takes the release.
    if (Button == mbLeft) FLeftPressHeld = true;
    TWeakRef<TsxVisualObject> alive(target);
    const TsxPoint local = LocalPoint(*target, FMousePos);
    target->MouseDown(Button, Shift, local.X, local.Y);
    if (alive && target->DragMode() == sxDragAutomatic) target->BeginAutoDrag();
}

void TsxCustomScene::MouseMove(TShiftState Shift, int X, int Y) {
    TWeakRef<TsxCustomScene> self(this);
    TCustomControl::MouseMove(Shift, X, Y);
    if (!self) return;
    if (FWindowDragging) {
        // The window follows the pointer, which so stays over the same client point.
        if (TControl* window = MovableWindow())
            window->SetBounds(Round32(X - FPressPos.X + window->Left()), Round32(Y - FPressPos.Y + window->Top()),
                              window->Width(), window->Height());
        return;
    }
    if (FWindowResizing) {
        FStartSize = {Round32(X - FDownPos.X + FStartSize.X), Round32(Y - FDownPos.Y + FStartSize.Y)};
        if (TControl* window = MovableWindow())
            window->SetBounds(window->Left(), window->Top(), FStartSize.X, FStartSize.Y);
        if (!self) return;
        SetCursor(crSizeNWSE);
        FDownPos = {static_cast<float>(X), static_cast<float>(Y)};
        return;
    }
    if (!FDesignTime && !Shift.Contains(ssLeft)) {
        // Ended before the pointer is recorded, at the place its release
        // would have had.
        EndLostPress(Shift);
        if (!self) return;
    }
    RecordPointer(X, Y);
    if (FDesignTime) {
        DesignMove(Shift);
        return;
    }
    RouteMove(Shift, X, Y);
}

void TsxCustomScene::EndLostPress(TShiftState Shift) {
    if (!FLeftPressHeld) return;
    FLeftPressHeld = false;
    if (TsxVisualObject* captured = FCaptured.Get()) captured->EndLostPress(Shift);
}

void TsxCustomScene::RouteMove(TShiftState Shift, int X, int Y) {
    TWeakRef<TsxCustomScene> self(this);
    if (TsxVisualObject* captured = FCaptured.Get()) {
        // The captured object takes every move; hover, hint and cursor stay.
        const TsxPoint local = LocalPoint(*captured, FMousePos);
        captured->MouseMove(Shift, local.X, local.Y, 0, 0);
        return;
    }
    TCursor cursor = FSavedCursor;
    TWeakRef<TsxVisualObject> hit(ObjectAtPoint(FMousePos.X, FMousePos.Y));
    if (TsxVisualObject* obj = hit.Get()) {
        SetHint(obj->ShowHint() ? UTF16ToUTF8(obj->Hint()) : std::string());
        cursor = IsSizeGrip(obj) ? crSizeNWSE : obj->Cursor();
        if (obj != FHovered.Get()) {
            if (TsxVisualObject* old = FHovered.Get()) old->MouseLeave();
            if (!self) return;
            FHovered.Reset(hit.Get());
            if (hit) hit->MouseEnter();
        }
        if (!self) return;
        if (TsxVisualObject* still = hit.Get()) {
            const TsxPoint local = LocalPoint(*still, FMousePos);
            still->MouseMove(Shift, local.X, local.Y, 0, 0);
        }
    } else {
        EndHover();
    }
    if (!self) return;
    SetCursor(cursor);
    FPressPos = FMousePos;
}

void TsxCustomScene::EndHover() {
    if (TsxVisualObject* old = FHovered.Get()) {
        FHovered.Reset();
        old->MouseLeave();
    }
}

void TsxCustomScene::MouseLeave() {
    TCustomControl::MouseLeave();
    if (!FCaptured.Get()) EndHover();
}

void TsxCustomScene::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TWeakRef<TsxCustomScene> self(this);
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (!self) return;
    FWindowDragging = false;
    FWindowResizing = false;
    if (FDesignTime) {
        DesignRelease();
        return;
    }
    if (Button == mbLeft) FLeftPressHeld = false;
    // The position is the one of the last press or move, not the release's own.
    TsxVisualObject* target = FCaptured.Get();
    if (!target) target = ObjectAtPoint(FMousePos.X, FMousePos.Y);
    if (!target) return;
    const TsxPoint local = LocalPoint(*target, FMousePos);
    target->MouseUp(Button, Shift, local.X, local.Y);
}

bool TsxCustomScene::DoMouseWheel(TShiftState Shift, int WheelDelta, const TPoint& MousePos) {
    TWeakRef<TsxCustomScene> self(this);
    bool handled = TCustomControl::DoMouseWheel(Shift, WheelDelta, MousePos);
    if (!self || FDesignTime) return handled;
    if (TsxVisualObject* captured = FCaptured.Get()) {
        captured->MouseWheel(Shift, WheelDelta, handled);
        return handled;
    }
    // Offered to the object under the pointer, then up its visual parents.
    TWeakRef<TsxVisualObject> obj(ObjectAtPoint(FMousePos.X, FMousePos.Y));
    while (TsxVisualObject* current = obj.Get()) {
        current->MouseWheel(Shift, WheelDelta, handled);
        if (handled || !obj) break;
        obj.Reset(current->VisualParent());
    }
    return handled;
}

void TsxCustomScene::KeyDown(std::uint16_t& Key, TShiftState Shift) {
    TWeakRef<TsxCustomScene> self(this);
    TCustomControl::KeyDown(Key, Shift);
    if (!self) return;
    FKeyShift = Shift;
    if (Shift.Contains(ssMeta)) {
        if (char16_t letter = CommandKeyLetter(Key)) {
            // Command shortcuts reach objects as Ctrl letters.
            std::uint16_t key = 0;
            char16_t keyChar = letter;
            ProcessKeyDown(key, keyChar, {ssCtrl});
            if (!self) return;
            key = 0;
            keyChar = letter;
            ProcessKeyUp(key, keyChar, {ssCtrl});
            return;
        }
    }
    char16_t keyChar = 0;
    ProcessKeyDown(Key, keyChar, Shift);
}

void TsxCustomScene::UTF8KeyPress(std::string& UTF8Key) {
    TWeakRef<TsxCustomScene> self(this);
    std::u16string units = UTF8ToUTF16(UTF8Key);
    UTF8Key.clear();
    // With Shift or Alt held too the code stays a control character, which
    // no object types: a letter standing for it would be typed.
    if (units.size() == 1 && FKeyShift == TShiftState{ssCtrl}) units[0] = CommandLetter(units[0]);
    // A character beyond 16 bits arrives as both of its code units, in order.
    for (char16_t unit : units) {
        std::uint16_t key = 0;
        char16_t keyChar = unit;
        ProcessKeyDown(key, keyChar, FKeyShift);
        if (!self) return;
        key = 0;
        keyChar = unit;
        ProcessKeyUp(key, keyChar, FKeyShift);
        if (!self) return;
    }
}

void TsxCustomScene::KeyUp(std::uint16_t& Key, TShiftState Shift) {
    TWeakRef<TsxCustomScene> self(this);
    TCustomControl::KeyUp(Key, Shift);
    if (!self) return;
    FKeyShift = {};
    char16_t keyChar = 0;
    ProcessKeyUp(Key, keyChar, Shift);
}

void TsxCustomScene::DoShowHint(THintInfo& Info) {
    TCustomControl::DoShowHint(Info);
    TsxVisualObject* obj =
        ObjectAtPoint(static_cast<float>(Info.CursorPos.X), static_cast<float>(Info.CursorPos.Y));
    if (!obj || !obj->ShowHint()) {
        Info.HintStr.clear();
        return;
    }
    Info.HintStr = UTF16ToUTF8(obj->Hint());
    const TsxRect r = obj->GetAbsoluteRect();
    Info.CursorRect = {Trunc32(r.Left), Trunc32(r.Top), Trunc32(r.Right), Trunc32(r.Bottom)};
}
