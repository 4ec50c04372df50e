/*
 * Lets the platform font dialog edit a scene font: the font is copied in, and on OK copied back
 * out if it still exists.
 */
#include "scene/sx_font_dialog.h"

#include "platform/rtl/object.h"
#include "platform/ui/font_dialog.h"
#include "scene/sx_classes_font.h"

bool sxEditFontInDialog(TsxFont* Font) {
    if (!Font) return false;
    // The font is held weakly, so a font freed while the dialog is open is not written to.
    TWeakRef<TsxFont> font(Font);
    TOwned<TFontDialog> dialog(new TFontDialog(nullptr));
    dialog->Font()->Assign(Font);
    if (!dialog->Execute() || !font) return false;
    font->Assign(dialog->Font());
    return true;
}
