/*
 * Builds Qt mouse, wheel, key, drag, tool-tip and close events from the program's own buttons,
 * shift states and virtual key codes, and delivers each with QCoreApplication::sendEvent, so the
 * receiving widget handles it before the call returns. Every entry first obtains the widget
 * through WidgetOf, which makes the handle when needed. Answers come from the event's accepted
 * flag, from the tool-tip text the widget handle recorded, or as copied pixels: RenderControl
 * paints into an offscreen image, while ShownPicture grabs the window system's own picture of the
 * window.
 */
#include "platform/ui/synthetic_input.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QUrl>
#include <QWheelEvent>

#include "platform/ui/controls.h"
#include "platform/ui/qt_input.h"
#include "platform/ui/widget_handle.h"

namespace {
// Creates the control's native widget first when it has none, then answers it.
QWidget& WidgetOf(TWinControl& Control) {
    Control.HandleNeeded();
    return *Control.Handle();
}

void SendMouse(TWinControl& Control, QEvent::Type Type, Qt::MouseButton Button, TShiftState Shift, int X, int Y) {
    QWidget& widget = WidgetOf(Control);
    const QPointF local(X, Y);
    // The buttons held after the event: with the pressed one, without the released one.
    Qt::MouseButtons buttons = QtButtonsFromShift(Shift);
    // Example: releasing Left with ssLeft in Shift leaves no buttons held; pressing Right with
    // ssLeft gives Left and Right.
    if (Type == QEvent::MouseButtonRelease)
        buttons &= ~Qt::MouseButtons(Button);
    else
        buttons |= Button;
    // The global position is the local point mapped through the widget, so handlers reading either
    // coordinate see the same place.
    QMouseEvent event(Type, local, widget.mapToGlobal(local), Button, buttons, QtModifiersFromShift(Shift));
    QCoreApplication::sendEvent(&widget, &event);
}

// The caller owns the returned object and deletes it after sending; each string is read as UTF-8
// before being parsed as a URL.
QMimeData* MimeOf(const std::vector<std::string>& Urls) {
    auto* data = new QMimeData();
    QList<QUrl> urls;
    for (const std::string& url : Urls) urls.push_back(QUrl(QString::fromStdString(url)));
    data->setUrls(urls);
    return data;
}
}  // namespace

void SendMouseDown(TWinControl& Control, TMouseButton Button, TShiftState Shift, int X, int Y) {
    // ssDouble only chooses the double-click event type; it is removed before Shift is turned into
    // buttons and modifiers.
    const QEvent::Type type = Shift.Contains(ssDouble) ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress;
    Shift.Exclude(ssDouble);
    const Qt::MouseButton button = QtMouseButton(Button);
    SendMouse(Control, type, button, Shift, X, Y);
}

void SendMouseMove(TWinControl& Control, TShiftState Shift, int X, int Y) {
    SendMouse(Control, QEvent::MouseMove, Qt::NoButton, Shift, X, Y);
}

void SendMouseUp(TWinControl& Control, TMouseButton Button, TShiftState Shift, int X, int Y) {
    SendMouse(Control, QEvent::MouseButtonRelease, QtMouseButton(Button), Shift, X, Y);
}

void SendMouseLeave(TWinControl& Control) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&WidgetOf(Control), &event);
}

bool SendMouseWheel(TWinControl& Control, TShiftState Shift, int Delta, int X, int Y) {
    QWidget& widget = WidgetOf(Control);
    const QPointF local(X, Y);
    // Only the vertical angle carries Delta, the pixel delta is empty and there is no scroll
    // phase, so the widget sees a plain wheel turn.
    QWheelEvent event(local, widget.mapToGlobal(local), QPoint(), QPoint(0, Delta), QtButtonsFromShift(Shift),
                      QtModifiersFromShift(Shift), Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &event);
    // The widget handle sets this flag to whether the control handled the turn.
    return event.isAccepted();
}

void SendKeyDown(TWinControl& Control, std::uint16_t Key, TShiftState Shift, const std::u16string& Text) {
    bool keypad = false;
    // The conversion sets keypad for keypad keys, which then carry Qt's keypad modifier as real
    // keypad events do.
    const int qtKey = QtKeyFromVirtualKey(Key, keypad);
    Qt::KeyboardModifiers modifiers = QtModifiersFromShift(Shift);
    if (keypad) modifiers |= Qt::KeypadModifier;
    // Shift+Tab comes as its own key.
    const int sent = qtKey == Qt::Key_Tab && (modifiers & Qt::ShiftModifier) ? Qt::Key_Backtab : qtKey;
    QKeyEvent event(QEvent::KeyPress, sent, modifiers, QString::fromStdU16String(Text));
    QCoreApplication::sendEvent(&WidgetOf(Control), &event);
}

void SendKeyUp(TWinControl& Control, std::uint16_t Key, TShiftState Shift) {
    bool keypad = false;
    const int qtKey = QtKeyFromVirtualKey(Key, keypad);
    Qt::KeyboardModifiers modifiers = QtModifiersFromShift(Shift);
    if (keypad) modifiers |= Qt::KeypadModifier;
    // The release carries no text.
    QKeyEvent event(QEvent::KeyRelease, qtKey, modifiers);
    QCoreApplication::sendEvent(&WidgetOf(Control), &event);
}

void SendDragEnter(TWinControl& Control, const std::vector<std::string>& Urls, int X, int Y) {
    // The mime data is not owned by the event; it is deleted only after the synchronous send has
    // returned.
    QMimeData* data = MimeOf(Urls);
    // Every drag offers a copy with no buttons or modifiers held.
    QDragEnterEvent event(QPoint(X, Y), Qt::CopyAction, data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&WidgetOf(Control), &event);
    delete data;
}

void SendDragMove(TWinControl& Control, const std::vector<std::string>& Urls, int X, int Y) {
    QMimeData* data = MimeOf(Urls);
    QDragMoveEvent event(QPoint(X, Y), Qt::CopyAction, data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&WidgetOf(Control), &event);
    delete data;
}

void SendDragLeave(TWinControl& Control) {
    QDragLeaveEvent event;
    QCoreApplication::sendEvent(&WidgetOf(Control), &event);
}

bool SendDrop(TWinControl& Control, const std::vector<std::string>& Urls, int X, int Y) {
    QMimeData* data = MimeOf(Urls);
    QDropEvent event(QPointF(X, Y), Qt::CopyAction, data, Qt::NoButton, Qt::NoModifier);
    // Starts unaccepted so the answer is true only when the receiver accepts the drop.
    event.setAccepted(false);
    QCoreApplication::sendEvent(&WidgetOf(Control), &event);
    delete data;
    return event.isAccepted();
}

std::string SendToolTipRequest(TWinControl& Control, int X, int Y) {
    QWidget& widget = WidgetOf(Control);
    QHelpEvent event(QEvent::ToolTip, QPoint(X, Y), widget.mapToGlobal(QPoint(X, Y)));
    QCoreApplication::sendEvent(&widget, &event);
    // The widget handle records this text while handling the event and empties it when the control
    // gives no hint.
    return LastToolTipText();
}

void SendCloseRequest(TWinControl& Control) {
    QCloseEvent event;
    QCoreApplication::sendEvent(&WidgetOf(Control), &event);
}

// Points outside the image answer 0, the same word as a fully transparent pixel; rows are Width
// words long, so (2, 1) in a 4-wide image is index 6.
std::uint32_t TRenderedImage::Pixel(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= Width || Y >= Height) return 0;
    return Pixels[static_cast<size_t>(Y) * static_cast<size_t>(Width) + static_cast<size_t>(X)];
}

namespace {
// Copies each scan line as 32-bit words, taking only Width words per row whatever the line's
// stride; both callers pass ARGB32 premultiplied images.
TRenderedImage RenderedImageOf(const QImage& Image) {
    TRenderedImage result;
    result.Width = Image.width();
    result.Height = Image.height();
    result.Pixels.resize(static_cast<size_t>(result.Width) * static_cast<size_t>(result.Height));
    for (int y = 0; y < result.Height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(Image.constScanLine(y));
        std::copy(row, row + result.Width, result.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * result.Width);
    }
    return result;
}
}  // namespace

TRenderedImage RenderControl(TWinControl& Control, const std::vector<TRect>& Rects) {
    QWidget& widget = WidgetOf(Control);
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    // The transparent fill makes every pixel outside the region, or left unpainted, read as 0.
    image.fill(Qt::transparent);
    QRegion region;
    // Right and bottom edges become width and height, so {10, 10, 30, 20} is a 20 by 10 rectangle
    // at (10, 10); with Rects empty the region stays null and Qt renders the whole widget.
    for (const TRect& r : Rects) region += QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    {
        // The painter is scoped so that it ends before the image is read.
        QPainter painter(&image);
        widget.render(&painter, QPoint(), region, QWidget::DrawChildren);
    }
    return RenderedImageOf(image);
}

TRenderedImage ShownPicture(TWinControl& Control) {
    QWidget& widget = WidgetOf(Control);
    // Pending events, paint events among them, are delivered before the grab so the picture
    // includes them.
    QCoreApplication::processEvents();
    QWidget* window = widget.window();
    QScreen* screen = window->screen();
    // A window without a screen answers an empty image.
    if (!screen) return {};
    // The grab is cut from the whole window at the control's offset and with the control's size.
    const QPoint at = widget.mapTo(window, QPoint(0, 0));
    const QPixmap shown = screen->grabWindow(window->winId(), at.x(), at.y(), widget.width(), widget.height());
    return RenderedImageOf(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
}
