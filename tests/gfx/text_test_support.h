// Helpers shared by the text layer's tests.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/gfx/font_catalog.h"
#include "platform/gfx/text_layout.h"
#include "platform/gfx/text_style.h"

inline TFixed ToFixed(double Units) { return static_cast<TFixed>(std::lround(Units * FixedOne)); }
inline double ToUnits(TFixed Value) { return Value / double(FixedOne); }

// Tahoma when this system can draw it (itself or a replacement), else the sans-serif default.
inline TTextStyle MakeStyle(double Size, bool Bold = false, bool Italic = false) {
    TTextStyle style;
    TFontID font = InvalidFontID;
    if (FindFontFromName("Tahoma", font)) style.SetFont(font);
    style.SetSize(ToFixed(Size));
    style.SetBold(Bold);
    style.SetItalic(Italic);
    return style;
}

inline void Prepare(TTextLayout& Layout, const std::u16string& Text, const TTextStyle& Style = MakeStyle(10)) {
    Layout.SetText(Text);
    Layout.SetRunStyle(Style);
    Layout.SetTransientFontMatching(true);
}

struct TBounds {
    TFixed Before = 0, After = 0, Ascent = 0, Descent = 0;
    double Width() const { return ToUnits(After - Before); }
};

inline TBounds BoundsOf(const TTextLayout& Layout, std::uint32_t Start = TextFromBeginning,
                        std::uint32_t Length = TextToEnd) {
    TBounds b;
    Layout.GetUnjustifiedBounds(Start, Length, b.Before, b.After, b.Ascent, b.Descent);
    return b;
}

// Width of a text laid out alone on one line.
inline double WidthOf(const std::u16string& Text, const TTextStyle& Style = MakeStyle(10)) {
    TTextLayout layout;
    Prepare(layout, Text, Style);
    return BoundsOf(layout).Width();
}
