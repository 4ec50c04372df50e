// Text layout: one text in one style, broken into lines, measured, read back
// as glyphs and glyph outlines, and drawn line by line (DrawTextLayout,
// text_draw.h). Quantities are those of text_types.h: TFixed canvas units,
// UTF-16 offsets.
//
// Lines. A line ends at every hard break (CR, LF, CR LF, VT, FF, NEL, U+2028,
// U+2029; the break characters belong to the line they end and are never drawn)
// and, once BatchBreakLines has run, wherever the text no longer fits the line
// width: after the last word that fits, or inside a word that is wider than the
// line. A line break is named by the offset at which the next line starts; a
// hard break at the very end of the text starts no further line. Blanks at a
// break made for the width hang past the line: they are not measured and not
// drawn, and the next line starts after them.
//
// Ranges. Offsets and lengths are clamped to the text; TextFromBeginning and
// TextToEnd (text_types.h) stand for the start and the end of the text. A range
// that spans several lines is measured and read as if those lines stood one
// after the other on a single line.
//
// Every operation needs the platform application (its font database); without
// one a layout has no lines and measures zero. User-interface thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/text_style.h"
#include "platform/gfx/text_types.h"

// True while the platform application (and so its font database) exists:
// layouts made now measure and draw as they will later.
bool TextLayoutAvailable();

class TTextLayout {
public:
    TTextLayout();
    ~TTextLayout();
    TTextLayout(const TTextLayout&) = delete;
    TTextLayout& operator=(const TTextLayout&) = delete;

    // Line controls.
    // Line width used for breaking and for flushing; 0 (the default) is unlimited.
    // False, keeping the old width, for a negative width.
    bool SetLineWidth(TFixed Width);
    TFixed LineWidth() const;
    // Where DrawTextLayout places a line inside the line width, FlushStart .. FlushEnd.
    // False, keeping the old factor, outside that range.
    bool SetFlushFactor(TFract Factor);
    TFract FlushFactor() const;

    // The text, copied; any soft breaks set before are dropped.
    void SetText(std::u16string Text);
    // Offset (always 0) and length of the text.
    void GetTextLocation(std::uint32_t& Offset, std::uint32_t& Length) const;

    // Gives the whole text the style (copied).
    void SetRunStyle(const TTextStyle& Style);
    // On: characters the style's font lacks are taken from other fonts.
    // Off (the default): they show the font's missing-glyph shape.
    void SetTransientFontMatching(bool On);

    // Breaks the whole text for LineWidth (a width <= 0 takes the line-width
    // control; unlimited when that is 0 too) and returns the number of line
    // breaks that lie inside the range. There is no limit on their number.
    std::uint32_t BatchBreakLines(std::uint32_t Start, std::uint32_t Length, TFixed LineWidth);
    // The breaks inside the range, in text order: hard breaks always, breaks for
    // the width once BatchBreakLines has run. A break at the range's own start
    // or end is not inside it.
    std::vector<std::uint32_t> GetSoftLineBreaks(std::uint32_t Start, std::uint32_t Length) const;

    // Typographic bounds of the range, without justification or flushing:
    // Before and After are the left and right edges of its advances (Before is
    // 0 for a range measured from its start, After its width), Ascent and
    // Descent the largest of the fonts on its lines (both positive). An empty
    // range has zero width and the metrics of its line.
    void GetUnjustifiedBounds(std::uint32_t Start, std::uint32_t Length, TFixed& Before, TFixed& After,
                              TFixed& Ascent, TFixed& Descent) const;

    // Where the caret before the character at Offset (clamped to the text)
    // stands, from the start of its line, without flushing. An offset inside a
    // character (between the halves of a surrogate pair) answers the
    // character's start. Unlike measuring each prefix on its own, every offset
    // is read from the one layout.
    TFixed GetCaretPosition(std::uint32_t Offset) const;

    // The glyphs of the range, positions from the start of the range. Blanks
    // are glyphs too (with empty outlines). The records hold until the layout's
    // text, style or breaks change.
    std::vector<TLayoutGlyph> GetGlyphs(std::uint32_t Start, std::uint32_t Length) const;
    // Walks the outline of one glyph returned by GetGlyphs, VerticalOffset
    // included, through the callbacks; a glyph without ink (a blank) calls none.
    // 0, a callback's non-zero result, or GlyphPathNoSuchFont.
    int GetGlyphCubicPaths(const TLayoutGlyph& Glyph, const TGlyphPathCallbacks& Callbacks, void* Data) const;
    // The family that holds a glyph: the style's, or a fallback family.
    std::string GetGlyphFontFamily(const TLayoutGlyph& Glyph) const;

    // The toolkit side, for the drawing code inside platform/gfx. Laying out on
    // demand does not change what a layout holds, so a const layout hands it out too.
    struct TImpl;
    TImpl& Impl() const { return *FImpl; }

private:
    std::unique_ptr<TImpl> FImpl;
};
