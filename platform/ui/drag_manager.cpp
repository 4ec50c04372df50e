/*
 * Runs the drag of a control inside the program as one module-wide session, fed by the mouse and
 * key events it may take before the control sees them. StartControlDrag opens the session and
 * cancels any earlier one. Moves past the threshold send DragOver leave, enter and move calls to
 * the control under the pointer, and the cursor follows its answer. A release or StopControlDrag
 * drops on an accepting target, then DoEndDrag tells the source; Escape cancels.
 */
#include "platform/ui/drag_manager.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <memory>

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/qt_drag.h"
#include "platform/ui/qt_input.h"
#include "platform/ui/screen.h"
#include "platform/ui/widget_handle.h"

namespace {
constexpr int DefaultThreshold = 5;

struct TDragSession {
    TWeakRef<TControl> Source;
    // The control the last DragOver went to, and its answer.
    TWeakRef<TControl> Target;
    bool Accepted = false;
    bool Started = false;
    int Threshold = DefaultThreshold;
    QPoint StartPos;
    QPoint LastPos;
    bool CursorOverridden = false;
};

// At most one drag runs at a time; nullptr when none does.
std::unique_ptr<TDragSession> Session;

TPoint ClientPoint(const TControl& Control, const QPoint& Global) {
    return Control.ScreenToClient({Global.x(), Global.y()});
}

// The control whose widget lies under the screen point: the window system's
// answer, else (a window it does not know of) the receiving window's child.
TControl* ControlAt(const QPoint& Global, QWidget& Receiver) {
    QWidget* widget = QApplication::widgetAt(Global);
    if (!widget) {
        QWidget* window = Receiver.window();
        const QPoint p = window->mapFromGlobal(Global);
        if (window->rect().contains(p)) {
            widget = window->childAt(p);
            if (!widget) widget = window;
        }
    }
    // Walks up to the nearest widget that belongs to a control, so a plain child widget maps to
    // its control.
    for (; widget; widget = widget->parentWidget())
        if (auto* handle = dynamic_cast<TWidgetHandle*>(widget); handle && handle->Control()) return handle->Control();
    return nullptr;
}

void ShowDragCursor(TDragSession& Drag) {
    const QCursor cursor(QtCursorShape(Drag.Accepted ? crDrag : crNoDrop));
    // setOverrideCursor stacks, so it is pushed once per session and only changed afterwards;
    // Finish pops it once.
    if (Drag.CursorOverridden) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        Drag.CursorOverridden = true;
    }
}

void Finish(bool Drop, const QPoint& Global) {
    // Over for everybody from here: a handler may start the next drag.
    std::unique_ptr<TDragSession> drag = std::move(Session);
    if (!drag) return;
    if (drag->CursorOverridden) QGuiApplication::restoreOverrideCursor();
    TObject* dropTarget = nullptr;
    TControl* source = drag->Source.Get();
    // Dropping needs a started drag whose last DragOver accepted; a cancel, or a drag that never
    // started, reaches only DoEndDrag.
    if (TControl* target = drag->Target.Get(); target && Drop && drag->Started && drag->Accepted) {
        const TPoint p = ClientPoint(*target, Global);
        GuardedCall(Application(), [&] { target->DragDrop(source, p.X, p.Y); });
        // Read again after DragDrop, so a target freed by its own handler reaches DoEndDrag as
        // nullptr.
        dropTarget = drag->Target.Get();
    }
    if ((source = drag->Source.Get())) {
        const TPoint p = ClientPoint(*source, Global);
        GuardedCall(Application(), [&] { source->DoEndDrag(dropTarget, p.X, p.Y); });
    }
}

void Move(const QPoint& Global, QWidget& Receiver) {
    TDragSession* drag = Session.get();
    drag->LastPos = Global;
    if (!drag->Started) {
        // Manhattan distance: from (100, 100) to (103, 101) it is 3 + 1 = 4, below the default 5,
        // so the drag waits.
        if ((Global - drag->StartPos).manhattanLength() < drag->Threshold) return;
        drag->Started = true;
    }
    TControl* source = drag->Source.Get();
    if (!source) {
        Finish(false, Global);
        return;
    }
    TWeakRef<TControl> target(ControlAt(Global, Receiver));
    // Each handler may end the drag or free controls: both are checked after it.
    if (TControl* old = drag->Target.Get(); old && old != target.Get()) {
        bool ignored = false;
        const TPoint p = ClientPoint(*old, Global);
        GuardedCall(Application(), [&] { old->DragOver(source, p.X, p.Y, dsDragLeave, ignored); });
        // A different Session means the handler ended or restarted the drag and drag is gone, so
        // nothing more is touched.
        if (Session.get() != drag) return;
    }
    // Entering whenever the target changed, including from none; the same control again gets
    // dsDragMove.
    const bool entering = drag->Target.Get() != target.Get();
    drag->Target = target;
    bool accept = false;
    if (TControl* now = target.Get(); now && drag->Source.Get()) {
        const TPoint p = ClientPoint(*now, Global);
        GuardedCall(Application(), [&] { now->DragOver(source, p.X, p.Y, entering ? dsDragEnter : dsDragMove, accept); });
        if (Session.get() != drag) return;
    }
    // Accepted only while the target still lives: a handler that freed it leaves the no-drop
    // cursor.
    drag->Accepted = accept && drag->Target.Get();
    ShowDragCursor(*drag);
}
}  // namespace

void StartControlDrag(TControl& Source, bool Immediate, int Threshold) {
    if (Session) Finish(false, Session->LastPos);
    auto drag = std::make_unique<TDragSession>();
    drag->Source.Reset(&Source);
    drag->Started = Immediate;
    // A negative Threshold means the default 5; 0 starts on the first move.
    drag->Threshold = Threshold < 0 ? DefaultThreshold : Threshold;
    const TPoint pointer = GetCursorPos();
    drag->StartPos = drag->LastPos = QPoint(pointer.X, pointer.Y);
    Session = std::move(drag);
    // A delayed drag keeps the normal cursor until Move passes the threshold.
    if (Immediate) ShowDragCursor(*Session);
}

void StopControlDrag(bool Drop) {
    if (Session) Finish(Drop, Session->LastPos);
}

TControl* ControlDragSource() { return Session ? Session->Source.Get() : nullptr; }

bool ControlDragTakesMouse(QMouseEvent& Event, QWidget& Receiver) {
    if (!Session) return false;
    const QPoint global = Event.globalPosition().toPoint();
    switch (Event.type()) {
        case QEvent::MouseMove:
            Move(global, Receiver);
            return true;
        case QEvent::MouseButtonRelease: {
            // A drag that never started leaves the release to the control (a click).
            const bool started = Session->Started;
            Finish(true, global);
            return started;
        }
        default:
            // Further presses while dragging go nowhere.
            return Session->Started;
    }
}

bool ControlDragTakesKey(QKeyEvent& Event) {
    if (!Session || !Session->Started || Event.key() != Qt::Key_Escape) return false;
    // Both press and release of Escape are swallowed while dragging; only the press cancels.
    if (Event.type() == QEvent::KeyPress) Finish(false, Session->LastPos);
    return true;
}
