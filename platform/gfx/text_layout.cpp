/*
 * Public face of TTextLayout. Setters store into the impl and call Invalidate. Queries let the
 * impl lay the text out on demand, then convert its layout units to TFixed canvas units through
 * Scale. SetText also resets the break width, so breaks made for the width return only after
 * another BatchBreakLines.
 */
#include "platform/gfx/text_layout.h"

#include <QGuiApplication>
#include <algorithm>

#include "platform/gfx/text_layout_impl.h"
#include "platform/rtl/sysutils.h"

namespace {
// Rounds to the nearest TFixed. With a 16-unit style, Scale is 16 / 256 = 0.0625, so 100 layout
// units become 6.25 * FixedOne.
TFixed ToFixed(double LayoutUnits, double Scale) { return Round32(LayoutUnits * Scale * FixedOne); }
}  // namespace

bool TextLayoutAvailable() { return qGuiApp != nullptr; }

TTextLayout::TTextLayout() : FImpl(std::make_unique<TImpl>()) {}
TTextLayout::~TTextLayout() = default;

bool TTextLayout::SetLineWidth(TFixed Width) {
    // Only a negative width is refused; 0 is stored and means unlimited.
    if (Width < 0) return false;
    FImpl->LineWidth = Width;
    return true;
}

TFixed TTextLayout::LineWidth() const { return FImpl->LineWidth; }

bool TTextLayout::SetFlushFactor(TFract Factor) {
    if (Factor < FlushStart || Factor > FlushEnd) return false;
    FImpl->FlushFactor = Factor;
    return true;
}

TFract TTextLayout::FlushFactor() const { return FImpl->FlushFactor; }

void TTextLayout::SetText(std::u16string Text) {
    FImpl->Text = std::move(Text);
    FImpl->BreakWidth = 0;
    FImpl->Invalidate();
}

void TTextLayout::GetTextLocation(std::uint32_t& Offset, std::uint32_t& Length) const {
    Offset = 0;
    Length = static_cast<std::uint32_t>(FImpl->Text.size());
}

void TTextLayout::SetRunStyle(const TTextStyle& Style) {
    FImpl->Style = Style;
    FImpl->Invalidate();
}

void TTextLayout::SetTransientFontMatching(bool On) {
    FImpl->FontMatching = On;
    FImpl->Invalidate();
}

std::uint32_t TTextLayout::BatchBreakLines(std::uint32_t Start, std::uint32_t Length, TFixed LineWidth) {
    // Breaking always covers the whole text; Start and Length only choose which breaks are
    // counted. Invalidate makes the next query rebuild with this width.
    FImpl->BreakWidth = LineWidth > 0 ? LineWidth : FImpl->LineWidth;
    FImpl->Invalidate();
    // GetSoftLineBreaks lays the text out right here, so the new breaks exist once this returns.
    return static_cast<std::uint32_t>(GetSoftLineBreaks(Start, Length).size());
}

std::vector<std::uint32_t> TTextLayout::GetSoftLineBreaks(std::uint32_t Start, std::uint32_t Length) const {
    std::uint32_t begin = 0, end = 0;
    FImpl->ClampRange(Start, Length, begin, end);
    std::vector<std::uint32_t> breaks = FImpl->LineStarts();
    // Keeps only breaks strictly inside the range. With lines starting at 0, 5 and 10 and a range
    // of 0 .. 10, the result is {5}.
    std::erase_if(breaks, [&](std::uint32_t b) { return b <= begin || b >= end; });
    return breaks;
}

void TTextLayout::GetUnjustifiedBounds(std::uint32_t Start, std::uint32_t Length, TFixed& Before, TFixed& After,
                                       TFixed& Ascent, TFixed& Descent) const {
    const TPlacedText& placed = FImpl->Place(Start, Length);
    const double scale = FImpl->Scale();
    // Before is always 0, because Place moves the leftmost glyph edge of the range to x = 0.
    Before = 0;
    After = ToFixed(placed.Width, scale);
    Ascent = ToFixed(placed.Ascent, scale);
    Descent = ToFixed(placed.Descent, scale);
}

TFixed TTextLayout::GetCaretPosition(std::uint32_t Offset) const {
    return ToFixed(FImpl->CaretPosition(Offset), FImpl->Scale());
}

std::vector<TLayoutGlyph> TTextLayout::GetGlyphs(std::uint32_t Start, std::uint32_t Length) const {
    const TPlacedText& placed = FImpl->Place(Start, Length);
    const double scale = FImpl->Scale();
    std::vector<TLayoutGlyph> glyphs;
    for (const QGlyphRun& run : placed.Runs) {
        // FontIndex gives each distinct raw font one slot in Fonts. GetGlyphCubicPaths and
        // GetGlyphFontFamily later index that slot through the glyph record.
        const std::uint32_t font = FImpl->FontIndex(run.rawFont());
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i)
            glyphs.push_back({indexes[i], font, ToFixed(positions[i].x(), scale), ToFixed(positions[i].y(), scale)});
    }
    return glyphs;
}

std::string TTextLayout::GetGlyphFontFamily(const TLayoutGlyph& Glyph) const {
    // An index left over from before a rebuild may be past the end of Fonts; it yields an empty
    // family.
    if (Glyph.FontIndex >= FImpl->Fonts.size()) return {};
    return FImpl->Fonts[Glyph.FontIndex].familyName().toStdString();
}
