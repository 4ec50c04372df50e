/*
 * Each windowed control's native widget overrides event to sort Qt events by type and turn them
 * into calls of the control's handlers, converting positions, buttons, modifiers and key codes on
 * the way. Every handler runs through Dispatch, which opens an event-dispatch scope for the
 * control and calls the handler guarded with the application as sender. Since a handler may free
 * its control, after which FControl is nullptr, the code keeps a copy for the call and rereads
 * FControl before using the control again. Pointer positions and buttons are noted for the screen
 * queries, and the last tool-tip text is kept for LastToolTipText.
 */
#include "platform/ui/widget_handle.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QUrl>
#include <QWheelEvent>

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/context_qt.h"
#include "platform/ui/application.h"
#include "platform/ui/custom_control.h"
#include "platform/ui/deferred.h"
#include "platform/ui/qt_drag.h"
#include "platform/ui/qt_input.h"
#include "platform/ui/qt_screen.h"

namespace {
// Written only by DispatchToolTip: the hint it showed, or empty.
std::string gLastToolTip;

// Runs a handler of Control inside the event boundary.
template <class F>
void Dispatch(TWinControl* Control, F&& Handler) {
    TEventDispatchScope scope(Control);
    // The application as sender: the handler may have freed the control.
    GuardedCall(Application(), std::forward<F>(Handler));
}

// toPoint rounds to the nearest integers, so (3.6, 2.4) becomes (4, 2).
TPoint ToPoint(const QPointF& P) {
    const QPoint p = P.toPoint();
    return {p.x(), p.y()};
}

// Only URLs naming local files with a non-empty path pass, so a drag of web links alone, or null
// mime data, gives an empty list.
std::vector<std::u16string> LocalFiles(const QMimeData* Data) {
    std::vector<std::u16string> files;
    if (!Data) return files;
    for (const QUrl& url : Data->urls()) {
        if (!url.isLocalFile()) continue;
        const QString path = url.toLocalFile();
        if (!path.isEmpty()) files.push_back(path.toStdU16String());
    }
    return files;
}

// The characters a key press types: its text or, where the platform gives none
// for Ctrl with a letter, the control code the letter stands for. Deletion
// (0x7F) and Command (Meta) shortcuts type nothing.
std::vector<char32_t> TypedCharacters(const QKeyEvent& Event, std::uint16_t Key) {
    std::vector<char32_t> chars;
    // Meta is checked first, so even text Qt supplies with Command is dropped.
    if (Event.modifiers() & Qt::MetaModifier) return chars;
    for (char32_t c : Event.text().toUcs4())
        if (c != 0 && c != 0x7F) chars.push_back(c);
    const Qt::KeyboardModifiers mods = Event.modifiers();
    if (chars.empty() && (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && Key >= VK_A && Key <= VK_Z)
        chars.push_back(static_cast<char32_t>(Key - VK_A + 1));
    return chars;
}
}  // namespace

const std::string& LastToolTipText() { return gLastToolTip; }

TWidgetHandle::TWidgetHandle(TWinControl* Control, QWidget* Parent, Qt::WindowFlags Flags)
    : QWidget(Parent, Flags), FControl(Control) {
    // Mouse tracking makes Qt deliver moves with no button held, so MouseMove and the noted
    // pointer position follow hovering too.
    setMouseTracking(true);
}

TWidgetHandle::~TWidgetHandle() {
    // Qt frees a child widget with its parent; the control must not use it then.
    if (FControl && FControl->FHandle == this) FControl->FHandle = nullptr;
}

TWidgetHandle* TWidgetHandle::Of(const TWinControl* Control) { return Control ? Control->Handle() : nullptr; }

bool TWidgetHandle::event(QEvent* Event) {
    // A detached handle behaves as a plain QWidget.
    if (!FControl) return QWidget::event(Event);
    switch (Event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            return DispatchMouse(Event);
        case QEvent::Leave: {
            // The control is copied before the call because the handler may free it; the base
            // class still handles Leave afterwards.
            TWinControl* control = FControl;
            Dispatch(control, [&] { control->MouseLeave(); });
            return QWidget::event(Event);
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return DispatchKey(Event);
        case QEvent::Paint:
            DispatchPaint(Event);
            return true;
        case QEvent::ToolTip:
            return DispatchToolTip(Event);
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::DragLeave:
        case QEvent::Drop:
            return DispatchDrag(Event);
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            TWinControl* control = FControl;
            const bool in = Event->type() == QEvent::FocusIn;
            Dispatch(control, [&] { in ? control->DoEnter() : control->DoExit(); });
            return QWidget::event(Event);
        }
        case QEvent::Show:
        case QEvent::Hide: {
            // The base class runs first so the control sees the widget's new visibility.
            const bool result = QWidget::event(Event);
            TWinControl* control = FControl;
            Dispatch(control, [&] { control->ShowingChanged(); });
            return result;
        }
        case QEvent::Resize:
        case QEvent::Move: {
            const bool result = QWidget::event(Event);
            // Only top-level windows report moves and resizes to the control.
            if (isWindow()) DispatchGeometry();
            return result;
        }
        case QEvent::Close: {
            // The event is ignored so Qt does not close the window itself; the decision is left to
            // WindowCloseRequested.
            Event->ignore();
            TWinControl* control = FControl;
            Dispatch(control, [&] { control->WindowCloseRequested(); });
            return true;
        }
        default:
            return QWidget::event(Event);
    }
}

bool TWidgetHandle::DispatchMouse(QEvent* Event) {
    TWinControl* control = FControl;
    if (Event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(Event);
        NotePointerPosition(wheel->globalPosition().toPoint());
        const QPoint angle = wheel->angleDelta();
        // The horizontal part is used only when there is no vertical one: (120, 0) gives 120, (30,
        // -120) gives -120.
        const int delta = angle.y() != 0 ? angle.y() : angle.x();
        const TShiftState shift = ShiftStateFromQt(wheel->modifiers(), wheel->buttons());
        bool handled = false;
        Dispatch(control, [&] { handled = control->DoMouseWheel(shift, delta, ToPoint(wheel->position())); });
        // An unhandled turn goes on to the parent widget.
        wheel->setAccepted(handled);
        // Answers true whether or not the control handled it; the accepted flag carries that.
        return true;
    }
    auto* mouse = static_cast<QMouseEvent*>(Event);
    NotePointerPosition(mouse->globalPosition().toPoint());
    // The buttons are those held after the event, the same rule SendMouse follows.
    NotePointerButtons(mouse->buttons());
    // When ControlDragTakesMouse answers true, none of the control's mouse handlers is called.
    if (ControlDragTakesMouse(*mouse, *this)) return true;
    const TPoint p = ToPoint(mouse->position());
    TShiftState shift = ShiftStateFromQt(mouse->modifiers(), mouse->buttons());
    if (Event->type() == QEvent::MouseMove) {
        Dispatch(control, [&] { control->MouseMove(shift, p.X, p.Y); });
        return true;
    }
    TMouseButton button;
    // Buttons the conversion does not know go to the base class untouched.
    if (!MouseButtonFromQt(mouse->button(), button)) return QWidget::event(Event);
    if (Event->type() == QEvent::MouseButtonRelease) {
        Dispatch(control, [&] { control->MouseUp(button, shift, p.X, p.Y); });
        return true;
    }
    // Qt sends the second press of a double click as its own event.
    if (Event->type() == QEvent::MouseButtonDblClick) shift.Include(ssDouble);
    Dispatch(control, [&] { control->MouseDown(button, shift, p.X, p.Y); });
    return true;
}

bool TWidgetHandle::DispatchKey(QEvent* Event) {
    auto* keyEvent = static_cast<QKeyEvent*>(Event);
    if (ControlDragTakesKey(*keyEvent)) return true;
    // A code of 0 calls neither KeyDown nor KeyUp, but the event's text is still typed.
    const std::uint16_t code = VirtualKeyFromQt(keyEvent->key(), keyEvent->modifiers());
    // Tab moves the platform focus unless the control takes tabs itself.
    if (code == VK_TAB && !FControl->WantTabs()) return QWidget::event(Event);
    // Buttons are left out of key shift states.
    const TShiftState shift = ShiftStateFromQt(keyEvent->modifiers(), {});
    TWinControl* control = FControl;
    if (Event->type() == QEvent::KeyRelease) {
        // Auto-repeat gives further presses; only the real release counts.
        if (keyEvent->isAutoRepeat()) return true;
        std::uint16_t key = code;
        if (key) Dispatch(control, [&] { control->KeyUp(key, shift); });
        return true;
    }
    if (code) {
        // A local copy, so KeyDown may zero it, while code stays as it was for TypedCharacters.
        std::uint16_t key = code;
        Dispatch(control, [&] { control->KeyDown(key, shift); });
        // A swallowed key types nothing; a freed control gets nothing more.
        if (key == 0 || !FControl) return true;
    }
    for (char32_t c : TypedCharacters(*keyEvent, code)) {
        // Each character goes out as UTF-8; only one-byte characters also reach KeyPress, so "é"
        // calls UTF8KeyPress with two bytes and no KeyPress.
        std::string utf8 = QString::fromUcs4(&c, 1).toStdString();
        Dispatch(control, [&] { control->UTF8KeyPress(utf8); });
        // FControl is checked after every handler; the copy is not used once the control is gone.
        if (!FControl) return true;
        if (utf8.size() != 1) continue;
        char ascii = utf8[0];
        Dispatch(control, [&] { control->KeyPress(ascii); });
        if (!FControl) return true;
    }
    return true;
}

void TWidgetHandle::DispatchPaint(QEvent* Event) {
    // Only custom controls paint themselves; other controls get Qt's default painting.
    auto* custom = dynamic_cast<TCustomControl*>(FControl);
    if (!custom) {
        QWidget::event(Event);
        return;
    }
    TPaintInfo info;
    for (const QRect& r : static_cast<QPaintEvent*>(Event)->region())
        info.Rects.push_back({r.x(), r.y(), r.x() + r.width(), r.y() + r.height()});
    QPainter painter(this);
    // When the painter cannot begin, nothing is drawn, and event still answers true.
    if (!painter.isActive()) return;
    // The context goes before the painter ends.
    std::unique_ptr<TDrawContext> context = CreatePainterContext(painter, width(), height());
    info.Context = context.get();
    Dispatch(custom, [&] { custom->Paint(info); });
}

bool TWidgetHandle::DispatchToolTip(QEvent* Event) {
    auto* help = static_cast<QHelpEvent*>(Event);
    THintInfo info;
    info.CursorPos = {help->pos().x(), help->pos().y()};
    TWinControl* control = FControl;
    Dispatch(control, [&] { control->DoShowHint(info); });
    // With the control freed by its handler the recorded text is empty.
    gLastToolTip = FControl ? info.HintStr : std::string();
    if (gLastToolTip.empty()) {
        QToolTip::hideText();
        // With no hint, the tip shown before is hidden and the event is ignored.
        Event->ignore();
        return true;
    }
    const TRect& r = info.CursorRect;
    // An all-zero CursorRect passes a null QRect, leaving the tip's area unset.
    const QRect area = r == TRect{} ? QRect() : QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    QToolTip::showText(help->globalPos(), QString::fromStdString(info.HintStr), this, area);
    return true;
}

bool TWidgetHandle::DispatchDrag(QEvent* Event) {
    TWinControl* control = FControl;
    // Controls that do not take files leave every drag event to the base class.
    if (!control->AcceptFiles()) return QWidget::event(Event);
    switch (Event->type()) {
        case QEvent::DragEnter: {
            // Every drag is welcome; the control decides at the drop.
            static_cast<QDragEnterEvent*>(Event)->acceptProposedAction();
            Dispatch(control, [&] { control->DragFilesEnter(); });
            return true;
        }
        case QEvent::DragMove: {
            auto* move = static_cast<QDragMoveEvent*>(Event);
            // Each move is accepted, so Qt keeps the drag allowed over the control until the drop.
            move->acceptProposedAction();
            const std::vector<std::u16string> files = LocalFiles(move->mimeData());
            const TPoint p = ToPoint(move->position());
            Dispatch(control, [&] { control->DragFilesOver(files, p); });
            return true;
        }
        case QEvent::DragLeave:
            Dispatch(control, [&] { control->DragFilesLeave(); });
            return true;
        // Only Drop reaches here, since event routes just the four drag types to this method.
        default: {
            auto* drop = static_cast<QDropEvent*>(Event);
            const std::vector<std::u16string> files = LocalFiles(drop->mimeData());
            const TPoint p = ToPoint(drop->position());
            bool taken = false;
            Dispatch(control, [&] { taken = control->DragFilesDrop(files, p); });
            // Accepting or ignoring tells the dragging program whether the control took the files.
            if (taken)
                drop->acceptProposedAction();
            else
                drop->ignore();
            return true;
        }
    }
}

void TWidgetHandle::DispatchGeometry() {
    TWinControl* control = FControl;
    // Position and size are read before the call and passed as plain values.
    const QPoint p = pos();
    const int w = width(), h = height();
    Dispatch(control, [&] { control->WidgetBoundsChanged(p.x(), p.y(), w, h); });
}
