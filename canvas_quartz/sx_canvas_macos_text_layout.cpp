#include "canvas_quartz/sx_canvas_macos_text_layout.h"

#include <algorithm>
#include <limits>

#include "platform/gfx/font_catalog.h"
#include "platform/gfx/text_style.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_font.h"

TFixed TextSizeToFixed(float Size) { return Round32(Size * TextFixedFactor); }

TFixed TextWidthToFixed(float Width) { return Trunc32(Width * TextFixedFactor); }

TFixed TextWholeUnitsToFixed(std::int64_t Units) {
    // Clamped first so that the product stays inside 64 bits, then saturated.
    constexpr std::int64_t lowest = std::numeric_limits<TFixed>::min(), highest = std::numeric_limits<TFixed>::max();
    const std::int64_t fixed = std::clamp<std::int64_t>(Units, -65536, 65536) * 65535;
    return static_cast<TFixed>(std::clamp(fixed, lowest, highest));
}

TFixed TextUnitsToFixed(double Units) { return Round32(Units * TextFixedFactor); }

double TextFixedToUnits(TFixed Value) { return Value / TextFixedFactor; }

float TextLineHeight(const TsxFont& Font) { return static_cast<float>(Font.Size() * 1.33); }

double TextAlignOffset(TsxTextAlign Align, double Space) {
    switch (Align) {
        case sxTextAlignCenter: return Space / 2;
        case sxTextAlignFar: return Space;
        default: return 0;
    }
}

namespace {
TTextStyle StyleOf(const TsxFont& Font) {
    TTextStyle style;
    // A family the system cannot draw leaves the style on the default font;
    // characters it lacks come from other fonts either way.
    TFontID font = InvalidFontID;
    if (FindFontFromName(Font.Family(), font)) style.SetFont(font);
    style.SetSize(TextSizeToFixed(Font.Size()));
    const TsxFontStyle s = Font.Style();
    style.SetBold(s == sxFontBold || s == sxFontBoldItalic);
    style.SetItalic(s == sxFontItalic || s == sxFontBoldItalic);
    return style;
}

TFract FlushFactorOf(TsxTextAlign Align) {
    switch (Align) {
        case sxTextAlignCenter: return FlushCenter;
        case sxTextAlignFar: return FlushEnd;
        default: return FlushStart;
    }
}
}  // namespace

TCanvasTextLayout::TCanvasTextLayout(const TsxFont& Font, const std::u16string& Text, float Width, bool WordWrap,
                                     TsxTextAlign HorzAlign)
    : FLineHeight(TextLineHeight(Font)) {
    TFixed lineWidth = WordWrap ? TextWidthToFixed(Width) : UnwrappedLineWidth;
    if (lineWidth == 0) lineWidth = 1;
    FLayout.SetFlushFactor(WordWrap ? FlushFactorOf(HorzAlign) : FlushStart);
    FLayout.SetLineWidth(lineWidth);
    SetUp(Font, Text);
    std::uint32_t offset = 0, length = 0;
    FLayout.GetTextLocation(offset, length);
    FLayout.BatchBreakLines(offset, length, lineWidth);
    CollectLines();
}

TCanvasTextLayout::TCanvasTextLayout(const TsxFont& Font, const std::u16string& Text)
    : FLineHeight(TextLineHeight(Font)) {
    SetUp(Font, Text);
    CollectLines();
}

void TCanvasTextLayout::SetUp(const TsxFont& Font, const std::u16string& Text) {
    FLayout.SetText(Text);
    FLayout.SetRunStyle(StyleOf(Font));
    FLayout.SetTransientFontMatching(true);
}

void TCanvasTextLayout::CollectLines() {
    std::uint32_t offset = 0, length = 0;
    FLayout.GetTextLocation(offset, length);
    // Every break is kept, however many lines the text makes.
    std::uint32_t start = offset;
    for (const std::uint32_t lineEnd : FLayout.GetSoftLineBreaks(offset, length)) {
        FLines.push_back({start, lineEnd - start});
        start = lineEnd;
    }
    FLines.push_back({start, offset + length - start});
}

TCanvasTextBounds TCanvasTextLayout::Bounds(const TCanvasTextLine& Line) const {
    TFixed before = 0, after = 0, ascent = 0, descent = 0;
    FLayout.GetUnjustifiedBounds(Line.Start, Line.Length, before, after, ascent, descent);
    return {TextFixedToUnits(before), TextFixedToUnits(after), TextFixedToUnits(ascent), TextFixedToUnits(descent)};
}
