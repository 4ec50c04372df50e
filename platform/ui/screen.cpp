/*
 * Answers where the pointer is and which buttons are held, asking Qt where the window system can
 * tell and otherwise using the last values the widget handles noted from real pointer events; also
 * turns the primary screen's available geometry into a TRect.
 */
#include "platform/ui/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "platform/ui/qt_input.h"
#include "platform/ui/qt_screen.h"

namespace {
bool gHavePointer = false;
QPoint gLastPointer;
Qt::MouseButtons gLastButtons;

// Empty platform names, "offscreen" and every name starting with "wayland" answer false, which
// selects the noted values.
bool WindowSystemKnowsPointer() {
    const QString platform = QGuiApplication::platformName();
    return !platform.isEmpty() && platform != QLatin1String("offscreen") && !platform.startsWith(QLatin1String("wayland"));
}
}  // namespace

void NotePointerPosition(const QPoint& Global) {
    gHavePointer = true;
    gLastPointer = Global;
}

void NotePointerButtons(Qt::MouseButtons Buttons) { gLastButtons = Buttons; }

TShiftState GetMouseButtons() {
    const Qt::MouseButtons held = WindowSystemKnowsPointer() ? QGuiApplication::mouseButtons() : gLastButtons;
    return ShiftStateFromQt(Qt::NoModifier, held);
}

TPoint GetCursorPos() {
    // Until a pointer event has been noted, QCursor::pos is used on every platform.
    const QPoint p = (gHavePointer && !WindowSystemKnowsPointer()) ? gLastPointer : QCursor::pos();
    return {p.x(), p.y()};
}

TRect ScreenWorkArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect r = screen->availableGeometry();
    // TRect holds right and bottom edges, so an area of 1920 by 1040 at (0, 40) gives {0, 40,
    // 1920, 1080}.
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}
