#include "platform/ui/color_dialog.h"

#include <QApplication>
#include <QColor>
#include <QColorDialog>

namespace {
TColorDialogChooser gColorDialogChooser;

QColor QtColor(TColor Value) {
    const auto v = static_cast<std::uint32_t>(Value);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

TColor PlatformColor(const QColor& Value) {
    return static_cast<TColor>(static_cast<std::uint32_t>(Value.red()) | static_cast<std::uint32_t>(Value.green()) << 8 |
                               static_cast<std::uint32_t>(Value.blue()) << 16);
}

// Centred over the window that asked, as a form is over its owner. Left to
// itself the dialog is kept inside the screen, which puts one larger than a
// window near the screen's edge into the screen's corner.
void CentreOver(QDialog& Dialog, const QWidget* Window) {
    if (!Window) return;
    Dialog.adjustSize();
    Dialog.move(Window->pos() +
                QPoint((Window->width() - Dialog.width()) / 2, (Window->height() - Dialog.height()) / 2));
}

TColorDialogAnswer RunNativeColorDialog(const TColorDialog& D) {
    QWidget* window = QApplication::activeWindow();
    QColorDialog dialog(QtColor(D.Color()), window);
    CentreOver(dialog, window);
    if (dialog.exec() != QDialog::Accepted) return TColorDialogAnswer::Cancelled();
    return TColorDialogAnswer::Chosen(PlatformColor(dialog.selectedColor()));
}
}  // namespace

TColorDialog::TColorDialog(TComponent* AOwner) : TComponent(AOwner) {}

void TColorDialog::DeclareProperties(TPropertyList& p) {
    p.Integer("Color", &TColorDialog::Color, &TColorDialog::SetColor).Default(0);
}

bool TColorDialog::Execute() {
    const TColorDialogAnswer answer = gColorDialogChooser ? gColorDialogChooser(*this) : RunNativeColorDialog(*this);
    if (!answer.Confirmed) return false;
    FColor = static_cast<TColor>(static_cast<std::uint32_t>(answer.Color) & 0x00FFFFFFu);
    return true;
}

void SetColorDialogChooser(TColorDialogChooser Chooser) { gColorDialogChooser = std::move(Chooser); }
