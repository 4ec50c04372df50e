// Inside platform/ only: what the widgets tell the screen module.
#pragma once

#include <QPoint>

// Records the screen position of a pointer event a control received.
void NotePointerPosition(const QPoint& Global);
