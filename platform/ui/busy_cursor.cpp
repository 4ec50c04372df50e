#include "platform/ui/busy_cursor.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>

#include "platform/ui/qt_input.h"

TBusyCursor::TBusyCursor() {
    if (!qGuiApp) return;
    QGuiApplication::setOverrideCursor(QCursor(QtCursorShape(crHourGlass)));
    FShown = true;
    // Also sends the new pointer to the window system, which would otherwise
    // see it only once the work is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TBusyCursor::~TBusyCursor() {
    if (FShown && qGuiApp) QGuiApplication::restoreOverrideCursor();
}

TCursor ScreenCursor() {
    const QCursor* cursor = qGuiApp ? QGuiApplication::overrideCursor() : nullptr;
    return cursor ? CursorFromQt(cursor->shape()) : crDefault;
}
