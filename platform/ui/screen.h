// The screen: the pointer's position and the area windows may use.
#pragma once

#include "platform/rtl/types.h"
#include "platform/ui/input_types.h"

// The pointer's position in screen pixels. Where the window system cannot be
// asked (the offscreen and Wayland platforms), the position of the last
// pointer event that reached a control of this program.
TPoint GetCursorPos();
// The pointer buttons held now (ssLeft, ssRight, ssMiddle). Where the window
// system cannot be asked, those held after the last pointer event that reached
// a control of this program.
TShiftState GetMouseButtons();
// The primary screen's area not taken by panels; empty without a screen.
TRect ScreenWorkArea();
