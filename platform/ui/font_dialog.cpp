/*
 * Runs the font dialog for TFontDialog, through the scripted chooser when one is set and through a
 * Qt QFontDialog otherwise. A confirmed answer is copied into the dialog's own TFont. The native
 * path converts to and from Qt fonts with QtFont and AssignQtFont.
 */
#include "platform/ui/font_dialog.h"

#include <QApplication>
#include <QFontDialog>

#include "platform/ui/qt_font.h"

namespace {
TFontDialogChooser gFontDialogChooser;

TFontDialogAnswer RunNativeFontDialog(const TFontDialog& D) {
    QFontDialog dialog(QtFont(*D.Font()), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return TFontDialogAnswer::Cancelled();
    TFont chosen;
    // A temporary TFont carries the Qt font's name, height and style into the answer.
    AssignQtFont(chosen, dialog.selectedFont());
    return TFontDialogAnswer::Chosen(chosen.Name(), chosen.Height(), chosen.Style());
}
}  // namespace

// The dialog owns its font; SetFont copies into that font rather than replacing it.
TFontDialog::TFontDialog(TComponent* AOwner) : TComponent(AOwner), FFont(new TFont) {}

void TFontDialog::DeclareProperties(TPropertyList& p) { p.Object("Font", &TFontDialog::Font, &TFontDialog::SetFont); }

bool TFontDialog::Execute() {
    const TFontDialogAnswer answer = gFontDialogChooser ? gFontDialogChooser(*this) : RunNativeFontDialog(*this);
    // A cancel leaves Font as it was.
    if (!answer.Confirmed) return false;
    FFont->SetName(answer.Name);
    FFont->SetHeight(answer.Height);
    FFont->SetStyle(answer.Style);
    return true;
}

void SetFontDialogChooser(TFontDialogChooser Chooser) { gFontDialogChooser = std::move(Chooser); }
