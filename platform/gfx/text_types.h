// Number types, markers and records shared by the text layer.
//
// Measurements are 16.16 fixed-point numbers (TFixed) in canvas units, one unit
// per device pixel before the drawing context's transformation; FixedOne is 1.0.
// Flush factors are 2.30 fixed-point fractions (TFract); FractOne is 1.0.
// Text offsets and lengths count UTF-16 code units.
#pragma once

#include <cstdint>

#include "platform/gfx/geometry.h"

using TFixed = std::int32_t;
using TFract = std::int32_t;

inline constexpr TFixed FixedOne = 0x10000;
inline constexpr TFract FractOne = 0x40000000;

// Where a line sits inside the line width: at its start, centred, at its end.
inline constexpr TFract FlushStart = 0;
inline constexpr TFract FlushCenter = FractOne / 2;
inline constexpr TFract FlushEnd = FractOne;

// Range markers: "from the start of the text" and "to the end of the text".
inline constexpr std::uint32_t TextFromBeginning = 0xFFFFFFFF;
inline constexpr std::uint32_t TextToEnd = 0xFFFFFFFF;

// A font family found by FindFontFromName (font_catalog.h); 0 is none.
using TFontID = std::uint32_t;
inline constexpr TFontID InvalidFontID = 0;

// One laid-out glyph. Position is its origin along the line, measured from the
// start of the range it was read for; VerticalOffset is its shift from the
// baseline (y downwards, 0 for nearly every glyph). FontIndex names the font
// of the layout that holds the glyph, which is a fallback font for characters
// the style's font lacks.
struct TLayoutGlyph {
    std::uint32_t GlyphID = 0;
    std::uint32_t FontIndex = 0;
    TFixed Position = 0;
    TFixed VerticalOffset = 0;
};

// Receivers of a glyph outline. Points are in canvas units, relative to the
// glyph's origin on the baseline, y downwards (points above the baseline have
// negative y). Every contour is a move-to, then line-to and cubic curve-to
// segments, then a close. A non-zero result stops the walk and is
// handed back to the caller. A null member skips that kind of element.
struct TGlyphPathCallbacks {
    int (*MoveTo)(const TGfxPoint& Point, void* Data) = nullptr;
    int (*LineTo)(const TGfxPoint& Point, void* Data) = nullptr;
    int (*CurveTo)(const TGfxPoint& Control1, const TGfxPoint& Control2, const TGfxPoint& End,
                   void* Data) = nullptr;
    int (*ClosePath)(void* Data) = nullptr;
};

// Result of an outline request for a glyph whose font index is not one of the layout's fonts.
inline constexpr int GlyphPathNoSuchFont = -1;
