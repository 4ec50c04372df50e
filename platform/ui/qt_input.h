// Inside platform/ only: Qt's keys, modifiers, buttons and cursor shapes in
// the platform's terms and back.
#pragma once

#include <cstdint>

#include <Qt>
#include <QCursor>

#include "platform/ui/input_types.h"

// The virtual key code of a Qt key; keys of the numeric pad (KeypadModifier)
// give the pad's codes. 0 for a key without one.
std::uint16_t VirtualKeyFromQt(int Key, Qt::KeyboardModifiers Modifiers);
// The Qt key of a virtual key code, with Keypad set for the numeric pad's;
// Qt::Key_unknown for a code without one.
int QtKeyFromVirtualKey(std::uint16_t Key, bool& Keypad);

TShiftState ShiftStateFromQt(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons);
Qt::KeyboardModifiers QtModifiersFromShift(TShiftState Shift);
Qt::MouseButtons QtButtonsFromShift(TShiftState Shift);
// False for a button the platform has no name for.
bool MouseButtonFromQt(Qt::MouseButton Button, TMouseButton& Result);
Qt::MouseButton QtMouseButton(TMouseButton Button);

// crDefault and unknown cursors give the arrow; crNone a blank cursor.
Qt::CursorShape QtCursorShape(TCursor Cursor);
// The cursor of a shape; crDefault for shapes without one (bitmap cursors).
TCursor CursorFromQt(Qt::CursorShape Shape);
