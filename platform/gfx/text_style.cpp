/*
 * Checked setters for TTextStyle: each one rejects a bad value, returns false and leaves the field
 * as it was.
 */
#include "platform/gfx/text_style.h"

#include "platform/gfx/font_catalog.h"

bool TTextStyle::SetFont(TFontID Value) {
    if (FontFamilyOfID(Value).empty()) return false;
    FFont = Value;
    return true;
}

bool TTextStyle::SetSize(TFixed Value) {
    if (Value <= 0) return false;
    FSize = Value;
    return true;
}
