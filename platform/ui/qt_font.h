// Inside platform/ only: the platform font record and Qt's font.
#pragma once

#include <QFont>

#include "platform/ui/font.h"

// Qt's font for Font: its face (the toolkit's default face for "default" or
// an empty name), its height as a pixel size (0: the default size) and its
// styles.
QFont QtFont(const TFont& Font);
// Font := Value's face, its character height in pixels (negative), its styles.
void AssignQtFont(TFont& Font, const QFont& Value);
