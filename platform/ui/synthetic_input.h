// Real platform events, made up and sent to a control's widget at once, so
// that tests drive controls the way a user would, without a user or a display
// (the offscreen platform). Each makes the control's handle when it has none.
// Points are client coordinates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/types.h"
#include "platform/ui/input_types.h"

class TWinControl;

// A press; ssDouble in Shift sends the second press of a double click.
void SendMouseDown(TWinControl& Control, TMouseButton Button, TShiftState Shift, int X, int Y);
void SendMouseMove(TWinControl& Control, TShiftState Shift, int X, int Y);
void SendMouseUp(TWinControl& Control, TMouseButton Button, TShiftState Shift, int X, int Y);
// The pointer leaves the control's widget.
void SendMouseLeave(TWinControl& Control);
// Delta in eighths of a degree (120 per notch). Answers whether the control took it.
bool SendMouseWheel(TWinControl& Control, TShiftState Shift, int Delta, int X, int Y);
// A key going down with the text it types (as the window system gives it:
// "\r" for Return, "\x03" for Ctrl+C, nothing for Command shortcuts); the key
// code is a virtual key code.
void SendKeyDown(TWinControl& Control, std::uint16_t Key, TShiftState Shift, const std::u16string& Text = {});
void SendKeyUp(TWinControl& Control, std::uint16_t Key, TShiftState Shift);

// A drag from another program carrying these URLs ("file:///tmp/a.png",
// "https://..."): entering, moving over P, leaving, or dropping at P. A drop
// answers whether the control took it.
void SendDragEnter(TWinControl& Control, const std::vector<std::string>& Urls, int X, int Y);
void SendDragMove(TWinControl& Control, const std::vector<std::string>& Urls, int X, int Y);
void SendDragLeave(TWinControl& Control);
bool SendDrop(TWinControl& Control, const std::vector<std::string>& Urls, int X, int Y);

// The tool tip the control shows for the pointer at (X, Y); empty for none.
std::string SendToolTipRequest(TWinControl& Control, int X, int Y);
// The window system asks the control's window to close.
void SendCloseRequest(TWinControl& Control);

// What a paint event drew: premultiplied ARGB words (alpha in the top byte),
// rows top to bottom, transparent where nothing was painted.
struct TRenderedImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
    // 0 outside the image.
    std::uint32_t Pixel(int X, int Y) const;
};
// Sends the control one paint event for the region made of Rects (client
// coordinates) and answers what it painted.
TRenderedImage RenderControl(TWinControl& Control, const std::vector<TRect>& Rects);
// What the window system shows of the control once it has delivered the
// paint events waiting: its own picture of the window, which each of those
// events changed only inside its region. The control's form must be showing.
TRenderedImage ShownPicture(TWinControl& Control);
