// Inside platform/ only: what the widgets hand the drag of a control.
#pragma once

class QKeyEvent;
class QMouseEvent;
class QWidget;

// While a drag of a control runs, takes the pointer events that reach any
// widget of the program (Receiver got Event); false for events it leaves to
// the widget.
bool ControlDragTakesMouse(QMouseEvent& Event, QWidget& Receiver);
// Escape cancels a running drag; true when the key was taken.
bool ControlDragTakesKey(QKeyEvent& Event);
