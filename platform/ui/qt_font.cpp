/*
 * Converts between the platform's font record and QFont: face name, height in pixels and the four
 * styles.
 */
#include "platform/ui/qt_font.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdlib>

QFont QtFont(const TFont& Font) {
    QFont font;
    if (!Font.Name().empty() && Font.Name() != "default") font.setFamily(QString::fromStdString(Font.Name()));
    // Both signs give the same pixel size here: Qt has no cell height.
    const long long height = std::llabs(static_cast<long long>(Font.Height()));
    // Widening before llabs keeps the most negative int from overflowing; heights above 4096 are
    // cut to 4096.
    if (height > 0) font.setPixelSize(static_cast<int>(std::min<long long>(height, 4096)));
    const TFontStyles style = Font.Style();
    font.setBold(style.Contains(fsBold));
    font.setItalic(style.Contains(fsItalic));
    font.setUnderline(style.Contains(fsUnderline));
    font.setStrikeOut(style.Contains(fsStrikeOut));
    return font;
}

namespace {
// A font chosen in points has no pixel size of its own.
int PixelSize(const QFont& Value) {
    if (Value.pixelSize() > 0) return Value.pixelSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    // Converts points to pixels at the screen's logical DPI: 12 points at 96 DPI gives 16, which
    // AssignQtFont stores as -16.
    return static_cast<int>(std::lround(Value.pointSizeF() * dpi / 72.0));
}
}  // namespace

void AssignQtFont(TFont& Font, const QFont& Value) {
    Font.SetName(Value.family().toStdString());
    // Negative marks a character height; QtFont reads either sign as the same pixel size.
    Font.SetHeight(-PixelSize(Value));
    TFontStyles style;
    if (Value.bold()) style.Include(fsBold);
    if (Value.italic()) style.Include(fsItalic);
    if (Value.underline()) style.Include(fsUnderline);
    if (Value.strikeOut()) style.Include(fsStrikeOut);
    Font.SetStyle(style);
}
