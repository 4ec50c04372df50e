// The character attributes a text layout draws with: font, size, bold, italic.
// A plain value; a layout copies it when it is given (TTextLayout::SetRunStyle).
#pragma once

#include "platform/gfx/text_types.h"

class TTextStyle {
public:
    static constexpr TFixed DefaultSize = 12 * FixedOne;

    // InvalidFontID (the default) draws with the system's sans-serif family.
    TFontID Font() const { return FFont; }
    // False, keeping the old font, for an ID that FindFontFromName never gave.
    bool SetFont(TFontID Value);

    // Size of the em square in canvas units.
    TFixed Size() const { return FSize; }
    // False, keeping the old size, for a size that is not positive.
    bool SetSize(TFixed Value);

    bool Bold() const { return FBold; }
    void SetBold(bool Value) { FBold = Value; }
    bool Italic() const { return FItalic; }
    void SetItalic(bool Value) { FItalic = Value; }

private:
    TFontID FFont = InvalidFontID;
    TFixed FSize = DefaultSize;
    bool FBold = false;
    bool FItalic = false;
};
