// The text layout shared by the canvas's text operations: the canvas font and
// the wrap mode handed to the platform text layout, and the lines it breaks
// the text into.
//
// The canvas converts between its units and fixed-point measurements with the
// factor 65535 (not 65536) both ways: sizes round, widths and whole-unit pens
// truncate, and a fixed value reads as value / 65535. Lines are stacked a line
// height apart, Font.Size x 1.33, whatever the font's own metrics say.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/text_layout.h"
#include "scene/sx_classes_canvas_types.h"

class TsxFont;

inline constexpr double TextFixedFactor = 65535;
// The line width without word wrap: 5000 units.
inline constexpr TFixed UnwrappedLineWidth = 5000 * 65535;

// Round(Size x 65535).
TFixed TextSizeToFixed(float Size);
// Trunc(Width x 65535).
TFixed TextWidthToFixed(float Width);
// Whole units times 65535 (the pen of a single line).
TFixed TextWholeUnitsToFixed(std::int64_t Units);
// Round(Units x 65535) (the pens of wrapped lines).
TFixed TextUnitsToFixed(double Units);
double TextFixedToUnits(TFixed Value);

float TextLineHeight(const TsxFont& Font);

// Where a line or a block starts inside Space: the whole space before it
// (far), half of it (centre) or nothing (near).
double TextAlignOffset(TsxTextAlign Align, double Space);

// Unjustified bounds in canvas units.
struct TCanvasTextBounds {
    double Before = 0, After = 0, Ascent = 0, Descent = 0;
    double Width() const { return After - Before; }
};

// A line of the text: its characters, break characters and hanging blanks
// included, and their bounds.
struct TCanvasTextLine {
    std::uint32_t Start = 0;
    std::uint32_t Length = 0;
    TCanvasTextBounds Bounds;
};

class TCanvasTextLayout {
public:
    // Lays Text out in the canvas font for a rectangle Width wide: with
    // WordWrap broken to that width and flushed by HorzAlign, without it on
    // lines of 5000 units placed at their start.
    TCanvasTextLayout(const TsxFont& Font, const std::u16string& Text, float Width, bool WordWrap,
                      TsxTextAlign HorzAlign);
    // Lays Text out in the canvas font without breaking it for any width
    // (hard breaks still end lines).
    TCanvasTextLayout(const TsxFont& Font, const std::u16string& Text);

    const TTextLayout& Layout() const { return FLayout; }
    float LineHeight() const { return FLineHeight; }
    // The number of line breaks; the text has one line more.
    int BreakCount() const { return static_cast<int>(FLines.size()) - 1; }
    const std::vector<TCanvasTextLine>& Lines() const { return FLines; }
    const TCanvasTextBounds& Bounds(const TCanvasTextLine& Line) const { return Line.Bounds; }

private:
    void SetUp(const TsxFont& Font, const std::u16string& Text);
    // The lines the layout's breaks make.
    void CollectLines();

    TTextLayout FLayout;
    float FLineHeight = 0;
    std::vector<TCanvasTextLine> FLines;
};

// The layout the constructor makes for these arguments, kept for the texts
// laid out last: a label drawn again unchanged is not laid out again. Without
// the platform's text layout every call lays out anew. User-interface thread
// only.
std::shared_ptr<const TCanvasTextLayout> SharedCanvasTextLayout(const TsxFont& Font, const std::u16string& Text,
                                                                float Width, bool WordWrap, TsxTextAlign HorzAlign);
// Drops the kept layouts; the canvas unit does before the platform goes.
void ClearSharedCanvasTextLayouts();
