/*
 * Turns canvas fonts and text into laid-out lines. It converts between canvas units and the
 * layout's fixed-point values, and wraps a layout that breaks text into lines with per-line
 * bounds. SharedCanvasTextLayout finds layouts in one static cache, moving a hit to the front of a
 * recency list. When the cache is full, it drops the least recently used layout before adding a
 * new one.
 */
#include "canvas_quartz/sx_canvas_macos_text_layout.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <list>
#include <tuple>
#include <unordered_map>

#include "platform/gfx/font_catalog.h"
#include "platform/gfx/text_style.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_font.h"

TFixed TextSizeToFixed(float Size) { return Round32(Size * TextFixedFactor); }

// Truncated rather than rounded, so a positive wrap width in fixed point never exceeds the width
// given.
TFixed TextWidthToFixed(float Width) { return Trunc32(Width * TextFixedFactor); }

TFixed TextWholeUnitsToFixed(std::int64_t Units) {
    // Clamped first so that the product stays inside 64 bits, then saturated.
    constexpr std::int64_t lowest = std::numeric_limits<TFixed>::min(), highest = std::numeric_limits<TFixed>::max();
    const std::int64_t fixed = std::clamp<std::int64_t>(Units, -65536, 65536) * 65535;
    return static_cast<TFixed>(std::clamp(fixed, lowest, highest));
}

TFixed TextUnitsToFixed(double Units) { return Round32(Units * TextFixedFactor); }

double TextFixedToUnits(TFixed Value) { return Value / TextFixedFactor; }

// Size 12 gives a line height of 15.96.
float TextLineHeight(const TsxFont& Font) { return static_cast<float>(Font.Size() * 1.33); }

// The share of leftover space placed before the text: with 40 units to spare, center gives 20, far
// gives 40 and near gives 0.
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

// Unwrapped text gets UnwrappedLineWidth and start flush, which leaves horizontal placement to the
// caller. A wrap width that truncates to zero is raised to 1. Lines are broken over the whole text
// before CollectLines reads them.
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

// Sets no line width and runs no break pass; the lines are whatever soft breaks the layout
// reports.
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

// Consecutive break offsets bound the lines, and the last line runs to the text's end. Text at
// offset 0 with length 10 and breaks 4 and 7 gives lines (0,4), (4,3) and (7,3).
void TCanvasTextLayout::CollectLines() {
    std::uint32_t offset = 0, length = 0;
    FLayout.GetTextLocation(offset, length);
    // Every break is kept, however many lines the text makes.
    std::uint32_t start = offset;
    for (const std::uint32_t lineEnd : FLayout.GetSoftLineBreaks(offset, length)) {
        FLines.push_back({start, lineEnd - start, {}});
        start = lineEnd;
    }
    FLines.push_back({start, offset + length - start, {}});
    for (TCanvasTextLine& line : FLines) {
        TFixed before = 0, after = 0, ascent = 0, descent = 0;
        FLayout.GetUnjustifiedBounds(line.Start, line.Length, before, after, ascent, descent);
        line.Bounds = {TextFixedToUnits(before), TextFixedToUnits(after), TextFixedToUnits(ascent),
                       TextFixedToUnits(descent)};
    }
}

namespace {
// What a canvas layout depends on: the font's family, size and style, the
// text, and the line width and flush only where the text wraps. The size by
// its bits, so that every key equals itself.
struct TLayoutKey {
    std::string Family;
    std::uint32_t SizeBits;
    TsxFontStyle Style;
    std::u16string Text;
    bool WordWrap;
    TFixed LineWidth;
    TsxTextAlign Align;
    bool operator==(const TLayoutKey&) const = default;
};

struct TLayoutKeyHash {
    // Mixes the text's hash with the other fields in turn; style, alignment and the wrap flag are
    // packed into one value a byte apart.
    std::size_t operator()(const TLayoutKey& Key) const {
        std::size_t hash = std::hash<std::u16string>()(Key.Text);
        const auto mix = [&hash](std::size_t Value) {
            hash ^= Value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
        };
        mix(std::hash<std::string>()(Key.Family));
        mix(Key.SizeBits);
        mix(static_cast<std::size_t>(Key.Style) | static_cast<std::size_t>(Key.Align) << 8 |
            static_cast<std::size_t>(Key.WordWrap) << 16);
        mix(static_cast<std::size_t>(Key.LineWidth));
        return hash;
    }
};

// Enough for every label of a busy window; the one drawn longest ago goes first.
constexpr std::size_t SharedLayoutCount = 512;

// ByKey holds iterators into Recent, and std::list keeps them valid when an entry is spliced to
// the front, so a hit leaves the map untouched.
struct TSharedLayouts {
    using TEntry = std::pair<TLayoutKey, std::shared_ptr<const TCanvasTextLayout>>;
    std::list<TEntry> Recent;  // most recently drawn first
    std::unordered_map<TLayoutKey, std::list<TEntry>::iterator, TLayoutKeyHash> ByKey;
};

TSharedLayouts& SharedLayouts() {
    static TSharedLayouts layouts;
    return layouts;
}
}  // namespace

std::shared_ptr<const TCanvasTextLayout> SharedCanvasTextLayout(const TsxFont& Font, const std::u16string& Text,
                                                                float Width, bool WordWrap, TsxTextAlign HorzAlign) {
    // When TextLayoutAvailable() is false, a fresh unshared layout is built on each call and the
    // cache is left alone.
    if (!TextLayoutAvailable())
        return std::make_shared<const TCanvasTextLayout>(Font, Text, Width, WordWrap, HorzAlign);
    // Unwrapped text drops width and alignment from the key, so the same label at different widths
    // shares one entry.
    TLayoutKey key{Font.Family(),
                   std::bit_cast<std::uint32_t>(Font.Size()),
                   Font.Style(),
                   Text,
                   WordWrap,
                   WordWrap ? TextWidthToFixed(Width) : 0,
                   WordWrap ? HorzAlign : sxTextAlignNear};
    TSharedLayouts& layouts = SharedLayouts();
    if (const auto found = layouts.ByKey.find(key); found != layouts.ByKey.end()) {
        layouts.Recent.splice(layouts.Recent.begin(), layouts.Recent, found->second);
        return found->second->second;
    }
    auto layout = std::make_shared<const TCanvasTextLayout>(Font, Text, Width, WordWrap, HorzAlign);
    if (layouts.Recent.size() == SharedLayoutCount) {
        // The map entry is erased through the list element's key before that element is popped,
        // since popping destroys the key.
        layouts.ByKey.erase(layouts.Recent.back().first);
        layouts.Recent.pop_back();
    }
    layouts.Recent.emplace_front(std::move(key), layout);
    // The map's key is copied from the list element, because key was moved into it.
    layouts.ByKey.emplace(layouts.Recent.front().first, layouts.Recent.begin());
    return layout;
}

void ClearSharedCanvasTextLayouts() {
    TSharedLayouts& layouts = SharedLayouts();
    // Layouts still held by callers stay alive through their shared pointers.
    layouts.ByKey.clear();
    layouts.Recent.clear();
}
