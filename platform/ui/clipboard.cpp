/*
 * Sends each call to Qt's system clipboard or, when the running application is not a graphical
 * one, to process-wide text and picture variables. The process store replaces its contents the way
 * the system clipboard does: setting text drops the picture, setting a picture clears the text,
 * and Clear drops both. Pictures cross to and from Qt as premultiplied RGBA scan lines, copied row
 * by row into TBitmap's layout.
 */
#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QString>

#include <cstring>

#include "platform/rtl/utf.h"
#include "platform/ui/bitmap.h"

namespace {
// Stands in for the system clipboard while no graphical application runs.
std::string gProcessText;
// The flag, not the bitmap, says whether a picture is held: Clear and SetAsText leave the old
// pixels of gProcessPicture in place.
TBitmap gProcessPicture;
bool gProcessHasPicture = false;

// The system clipboard needs a graphical application: a toolkit application
// without one has no clipboard, and asking it for one crashes.
bool SystemClipboard() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }
}  // namespace

std::string TClipboard::AsText() const {
    if (!SystemClipboard()) return gProcessText;
    return QGuiApplication::clipboard()->text().toStdString();
}

void TClipboard::SetAsText(const std::string& Value) {
    // Through our own decoder, so that a bad sequence reads the same on every platform.
    const std::u16string text = UTF8ToUTF16(Value);
    if (!SystemClipboard()) {
        // Stored re-encoded, so the process clipboard holds the same replaced text that the system
        // one would get.
        gProcessText = UTF16ToUTF8(text);
        gProcessHasPicture = false;
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdU16String(text));
}

bool TClipboard::HasPicture() const {
    if (!SystemClipboard()) return gProcessHasPicture;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

bool TClipboard::GetPicture(TBitmap& Picture) const {
    if (!SystemClipboard()) {
        if (!gProcessHasPicture) return false;
        Picture.Assign(&gProcessPicture);
        return true;
    }
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull()) return false;
    // Converted whatever format Qt delivers, so each row is width x 4 bytes in TBitmap's order; a
    // 3-pixel-wide image copies 12 bytes per row.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    Picture.SetSize(rgba.width(), rgba.height());
    const std::size_t row = static_cast<std::size_t>(rgba.width()) * 4;
    for (int y = 0; y < rgba.height(); ++y)
        std::memcpy(Picture.Pixels().data() + row * static_cast<std::size_t>(y), rgba.constScanLine(y), row);
    return true;
}

void TClipboard::SetPicture(const TBitmap& Picture) {
    if (!SystemClipboard()) {
        gProcessText.clear();
        // TBitmap::Assign takes a non-const pointer but only reads its source.
        gProcessPicture.Assign(const_cast<TBitmap*>(&Picture));
        gProcessHasPicture = true;
        return;
    }
    QImage image(Picture.Width(), Picture.Height(), QImage::Format_RGBA8888_Premultiplied);
    const std::size_t row = static_cast<std::size_t>(Picture.Width()) * 4;
    for (int y = 0; y < Picture.Height(); ++y)
        std::memcpy(image.scanLine(y), Picture.Pixels().data() + row * static_cast<std::size_t>(y), row);
    QGuiApplication::clipboard()->setImage(image);
}

void TClipboard::Clear() {
    if (!SystemClipboard()) {
        gProcessText.clear();
        gProcessHasPicture = false;
        return;
    }
    QGuiApplication::clipboard()->clear();
}

TClipboard& Clipboard() {
    static TClipboard clipboard;
    return clipboard;
}
