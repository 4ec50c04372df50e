// TsxVisualObject: the default reactions to what the scene routes to an
// object (focus on press, capture, click detection, the context menu, dialog
// keys, drag events), the state flags they keep and the triggers they raise.
// A handler may free the object: nothing of it is touched after that.
#include "platform/rtl/sysutils.h"
#include "platform/ui/menus.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_scene_visual.h"

namespace {
// Raised on the object itself: its animations and its effects.
void RaiseTrigger(TsxVisualObject& Obj, const std::string& Name) {
    TWeakRef<TsxVisualObject> alive(&Obj);
    Obj.StartTriggerAnimation(&Obj, Name);
    if (alive) Obj.ApplyTriggerEffect(&Obj, Name);
}
}  // namespace

TPopupMenu* TsxVisualObject::PopupMenu() const { return dynamic_cast<TPopupMenu*>(FPopupMenu.Get()); }

void TsxVisualObject::SetPopupMenu(TPopupMenu* Value) { FPopupMenu.Reset(Value); }

// Capture and focus ----------------------------------------------------------------

void TsxVisualObject::Capture() {
    if (IsxScene* scene = Scene()) scene->SetCaptured(this);
}

void TsxVisualObject::ReleaseCapture() {
    IsxScene* scene = Scene();
    if (scene && scene->GetCaptured() == this) scene->SetCaptured(nullptr);
}

void TsxVisualObject::SetFocus() {
    IsxScene* scene = Scene();
    if (FCanFocused && scene) scene->SetFocused(this);
}

void TsxVisualObject::EnterFocus() {
    if (!FCanFocused) return;
    TWeakRef<TsxVisualObject> alive(this);
    for (TsxVisualObject* ancestor = VisualParent(); ancestor && alive; ancestor = ancestor->VisualParent())
        ancestor->ChildFocused(this);
    if (!alive) return;
    FIsFocused = true;
    // A focused object's update rectangle takes in its focus frame.
    RecalcUpdateRect();
    Repaint();
    if (!FDisableFocusEffect) RaiseTrigger(*this, "IsFocused");
}

void TsxVisualObject::KillFocus() {
    if (!FCanFocused) return;
    // Repainted while still focused, so that the old focus frame is covered.
    RecalcUpdateRect();
    Repaint();
    FIsFocused = false;
    if (!FDisableFocusEffect) RaiseTrigger(*this, "IsFocused");
}

void TsxVisualObject::ChildFocused(TsxVisualObject* Child) {}

// Pointer ---------------------------------------------------------------------------

void TsxVisualObject::MouseEnter() {
    FIsMouseOver = true;
    TWeakRef<TsxVisualObject> alive(this);
    RaiseTrigger(*this, "IsMouseOver");
    if (alive && OnMouseEnter) OnMouseEnter(this);
}

void TsxVisualObject::MouseLeave() {
    FIsMouseOver = false;
    TWeakRef<TsxVisualObject> alive(this);
    RaiseTrigger(*this, "IsMouseOver");
    if (alive && OnMouseLeave) OnMouseLeave(this);
}

void TsxVisualObject::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxVisualObject> alive(this);
    IsxScene* scene = Scene();
    const bool designTime = scene && scene->GetDesignTime();
    if (Shift.Contains(ssDouble) && designTime) scene->SetDesignClicked(this);
    if (scene && !designTime && FCanFocused && !FIsFocused && scene->GetFocused() != this) SetFocus();
    if (!alive) return;
    if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
    if (!alive) return;
    if (Button == mbRight) {
        if ((scene = Scene())) ContextMenu(scene->LocalToScreen(LocalToAbsolute({X, Y})));
        return;
    }
    if (FAutoCapture) Capture();
    if (Shift.Contains(ssDouble)) {
        FDoubleClicked = true;
        DblClick();
    } else if (Button == mbLeft) {
        FPressed = true;
    }
}

void TsxVisualObject::MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) {
    if (OnMouseMove) OnMouseMove(this, Shift, X, Y, Dx, Dy);
}

void TsxVisualObject::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxVisualObject> alive(this);
    ReleaseCapture();
    if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
    if (!alive) return;
    // Any button's release completes an outstanding left press; one that
    // went elsewhere clicks nothing.
    const bool click = FPressed && !FDoubleClicked && !FReleaseLost && sxPtInRect({X, Y}, GetLocalRect());
    FPressed = false;
    FDoubleClicked = false;
    if (click) Click();
}

void TsxVisualObject::EndLostPress(TShiftState Shift) {
    IsxScene* scene = Scene();
    const TsxPoint at = scene ? AbsoluteToLocal(scene->GetMousePos()) : TsxPoint{0, 0};
    TWeakRef<TsxVisualObject> alive(this);
    // Cleared however MouseUp ends, unless it freed the object.
    struct TEnd {
        TWeakRef<TsxVisualObject>& Alive;
        ~TEnd() {
            if (Alive) Alive->FReleaseLost = false;
        }
    } end{alive};
    FReleaseLost = true;
    MouseUp(mbLeft, Shift, at.X, at.Y);
}

void TsxVisualObject::Click() {
    if (OnClick) OnClick(this);
}

void TsxVisualObject::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TsxVisualObject::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
    if (!OnMouseWheel) return;
    IsxScene* scene = Scene();
    const TsxPoint mousePos = scene ? scene->GetMousePos() : TsxPoint{};
    OnMouseWheel(this, Shift, WheelDelta, mousePos, Handled);
}

void TsxVisualObject::ContextMenu(const TsxPoint& ScreenPoint) {
    TPopupMenu* menu = PopupMenu();
    if (!menu) return;
    menu->SetPopupComponent(this);
    menu->Popup(Round32(ScreenPoint.X), Round32(ScreenPoint.Y));
}

void TsxVisualObject::BeginAutoDrag() {
    if (IsxScene* scene = Scene()) scene->BeginPlatformDrag(this);
}

// Keys --------------------------------------------------------------------------------

void TsxVisualObject::KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
    if (Key == VK_APPS) {
        // The context-menu key opens the menu over the object's centre.
        if (IsxScene* scene = Scene()) ContextMenu(scene->LocalToScreen(LocalToAbsolute({FWidth / 2, FHeight / 2})));
        return;
    }
    if (OnKeyDown) OnKeyDown(Key, KeyChar, Shift);
}

void TsxVisualObject::KeyUp(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
    if (OnKeyUp) OnKeyUp(Key, KeyChar, Shift);
}

void TsxVisualObject::DialogKey(std::uint16_t& Key, TShiftState Shift) {
    // Depth first: each child offers the key to its own children.
    for (int i = 0; i < GetChildrenCount() && Key != 0; ++i) {
        TsxVisualObject* child = GetChild(i)->AsVisual();
        if (child && child->Visible() && child->Enabled()) child->DialogKey(Key, Shift);
    }
}

// Drag and drop -------------------------------------------------------------------------

void TsxVisualObject::DragEnter(const TsxDragObject& Data, const TsxPoint& Point) {
    FIsDragOver = true;
    TWeakRef<TsxVisualObject> alive(this);
    Repaint();
    RaiseTrigger(*this, "IsDragOver");
    if (alive && OnDragEnter) OnDragEnter(this, Data, Point);
}

void TsxVisualObject::DragDrop(const TsxDragObject& Data, const TsxPoint& Point) {
    FIsDragOver = false;
    TWeakRef<TsxVisualObject> alive(this);
    Repaint();
    RaiseTrigger(*this, "IsDragOver");
    if (alive && OnDragDrop) OnDragDrop(this, Data, Point);
}

void TsxVisualObject::DragLeave() {
    FIsDragOver = false;
    TWeakRef<TsxVisualObject> alive(this);
    Repaint();
    RaiseTrigger(*this, "IsDragOver");
    if (alive && OnDragLeave) OnDragLeave(this);
}
