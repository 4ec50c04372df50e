// Inside platform/ only: the native widget of a windowed control. It turns
// Qt's events into calls of the control's handlers, each inside an event
// boundary (exceptions go to the application, deferred frees wait for it),
// and touches the control no more once a handler has freed it.
#pragma once

#include <QWidget>

#include <string>

class TWinControl;

class TWidgetHandle : public QWidget {
public:
    TWidgetHandle(TWinControl* Control, QWidget* Parent, Qt::WindowFlags Flags = {});
    ~TWidgetHandle() override;

    // nullptr once the control let go of the widget.
    TWinControl* Control() const { return FControl; }
    void Detach() { FControl = nullptr; }

    // The native widget of Control, nullptr without one.
    static TWidgetHandle* Of(const TWinControl* Control);

protected:
    bool event(QEvent* Event) override;

private:
    bool DispatchMouse(QEvent* Event);
    bool DispatchKey(QEvent* Event);
    void DispatchPaint(QEvent* Event);
    bool DispatchToolTip(QEvent* Event);
    bool DispatchDrag(QEvent* Event);
    void DispatchGeometry();

    TWinControl* FControl;
};

// The text of the last tool tip a widget decided to show; empty when the last
// one showed nothing.
const std::string& LastToolTipText();
