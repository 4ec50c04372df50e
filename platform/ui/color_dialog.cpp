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

TColorDialogAnswer RunNativeColorDialog(const TColorDialog& D) {
    QColorDialog dialog(QtColor(D.Color()), QApplication::activeWindow());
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
