// Private to platform/gfx: the inside of TTextLayout on the toolkit's text
// layout. Each paragraph (the text between hard breaks) is one QTextLayout at a
// fixed reference pixel size; everything read from it is scaled to the style's
// size, so fractional sizes measure exactly (the toolkit rounds font sizes to
// whole pixels) and metrics scale linearly (no hinting, design metrics).
#pragma once

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/text_layout.h"

// A range laid out on one line: glyph runs with positions relative to the
// range's origin on the baseline (y downwards), in layout units.
struct TPlacedText {
    std::vector<QGlyphRun> Runs;
    double Width = 0;
    double Ascent = 0;
    double Descent = 0;
};

struct TTextLayout::TImpl {
    static constexpr int LayoutPixelSize = 256;

    std::u16string Text;
    TTextStyle Style;
    TFixed LineWidth = 0;
    TFract FlushFactor = FlushStart;
    bool FontMatching = false;
    TFixed BreakWidth = 0;  // the width the lines are broken for; 0 = hard breaks only

    // Canvas units per layout unit.
    double Scale() const;
    // Start and end of a range, clamped to the text, markers resolved.
    void ClampRange(std::uint32_t Start, std::uint32_t Length, std::uint32_t& Begin, std::uint32_t& End) const;
    // Drops the lines; the next query lays the text out again.
    void Invalidate() { Built = false; }

    // The range's glyph runs, placed once per lay-out and kept for the ranges
    // asked for last: a label drawn again unchanged is not placed again. The
    // reference holds until the next call.
    const TPlacedText& Place(std::uint32_t Start, std::uint32_t Length);
    // The caret before Offset from the start of its line, in layout units.
    double CaretPosition(std::uint32_t Offset);
    // Line starts after the first line, in text order.
    std::vector<std::uint32_t> LineStarts();
    // The index of a font in Fonts, added when new.
    std::uint32_t FontIndex(const QRawFont& Font);
    std::vector<QRawFont> Fonts;  // every font a glyph record has named since the last lay-out

private:
    struct TParagraph {
        std::uint32_t Start = 0;
        std::unique_ptr<QTextLayout> Layout;
    };
    struct TLine {
        std::uint32_t Start = 0;
        std::uint32_t ContentEnd = 0;  // before the break characters
        std::uint32_t End = 0;         // where the next line starts
        std::size_t Paragraph = 0;
        int Index = 0;  // line of its paragraph's layout
    };

    void Build();
    void AddParagraph(std::uint32_t Start, std::uint32_t Length, std::uint32_t BreakLength, const QFont& Font,
                      const QTextOption& Option, double Width);
    void PlaceLine(const TLine& Line, std::uint32_t Begin, std::uint32_t End, TPlacedText& Placed);

    bool Built = false;
    std::vector<TParagraph> Paragraphs;
    // Placed ranges by (begin << 32 | end), at most PlacedRangeCount.
    static constexpr std::size_t PlacedRangeCount = 8;
    std::vector<std::pair<std::uint64_t, TPlacedText>> PlacedRanges;
    std::vector<TLine> Lines;
};
