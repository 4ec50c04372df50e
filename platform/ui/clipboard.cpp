#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include "platform/rtl/utf.h"

namespace {
// Stands in for the system clipboard while no platform application runs.
std::string gProcessText;
}  // namespace

std::string TClipboard::AsText() const {
    if (!qGuiApp) return gProcessText;
    return QGuiApplication::clipboard()->text().toStdString();
}

void TClipboard::SetAsText(const std::string& Value) {
    // Through our own decoder, so that a bad sequence reads the same on every platform.
    const std::u16string text = UTF8ToUTF16(Value);
    if (!qGuiApp) {
        gProcessText = UTF16ToUTF8(text);
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdU16String(text));
}

void TClipboard::Clear() {
    if (!qGuiApp) {
        gProcessText.clear();
        return;
    }
    QGuiApplication::clipboard()->clear();
}

TClipboard& Clipboard() {
    static TClipboard clipboard;
    return clipboard;
}
