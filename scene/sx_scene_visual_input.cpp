// The default input reactions of visual objects. So far each only fires its
// published event; focus, capture, click detection and triggers arrive with
// the scene host's input routing.
#include "scene/sx_scene_visual.h"

void TsxVisualObject::BeginAutoDrag() {}
void TsxVisualObject::Click() {
    if (OnClick) OnClick(this);
}
void TsxVisualObject::DblClick() {
    if (OnDblClick) OnDblClick(this);
}
void TsxVisualObject::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}
void TsxVisualObject::MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) {
    if (OnMouseMove) OnMouseMove(this, Shift, X, Y, Dx, Dy);
}
void TsxVisualObject::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}
void TsxVisualObject::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {}
void TsxVisualObject::KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
    if (OnKeyDown) OnKeyDown(Key, KeyChar, Shift);
}
void TsxVisualObject::KeyUp(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
    if (OnKeyUp) OnKeyUp(Key, KeyChar, Shift);
}
void TsxVisualObject::DialogKey(std::uint16_t& Key, TShiftState Shift) {}
void TsxVisualObject::MouseEnter() {
    if (OnMouseEnter) OnMouseEnter(this);
}
void TsxVisualObject::MouseLeave() {
    if (OnMouseLeave) OnMouseLeave(this);
}
void TsxVisualObject::ContextMenu(const TsxPoint& ScreenPoint) {}
void TsxVisualObject::DragEnter(const TsxDragObject& Data, const TsxPoint& Point) {
    if (OnDragEnter) OnDragEnter(this, Data, Point);
}
void TsxVisualObject::DragDrop(const TsxDragObject& Data, const TsxPoint& Point) {
    if (OnDragDrop) OnDragDrop(this, Data, Point);
}
void TsxVisualObject::DragLeave() {
    if (OnDragLeave) OnDragLeave(this);
}
void TsxVisualObject::ChildFocused(TsxVisualObject* Child) {}
void TsxVisualObject::EnterFocus() {}
void TsxVisualObject::KillFocus() {}
