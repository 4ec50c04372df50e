// Inside platform/ only: what the widgets tell the screen module.
#pragma once

#include <QPoint>
#include <Qt>

// Records the screen position of a pointer event a control received.
void NotePointerPosition(const QPoint& Global);
// Records the buttons held after a pointer event a control received.
void NotePointerButtons(Qt::MouseButtons Buttons);
