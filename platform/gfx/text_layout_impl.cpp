/*
 * Lays the text out as one QTextLayout per paragraph between hard breaks, all at LayoutPixelSize.
 * Every line is recorded in text order with its start, content end and end, and ranges are placed
 * across those lines as glyph runs. Place, CaretPosition and LineStarts each call Build first,
 * which lays the text out only once until Invalidate. Place keeps up to PlacedRangeCount results
 * and drops them all together when that many are held.
 */
#include "platform/gfx/text_layout_impl.h"

#include <QFont>
#include <QGuiApplication>
#include <QTextOption>

#include <algorithm>
#include <limits>
#include <string_view>

#include "platform/gfx/font_catalog.h"
#include "platform/rtl/utf.h"

namespace {
// Wider than any line the toolkit measures exactly; stands for "unlimited".
constexpr double MaxLayoutWidth = 1e7;

// Length counts the paragraph's characters before its break. BreakLength counts the break
// characters: 2 for CR LF, 1 for any other break, 0 when the paragraph ends the text.
struct TParagraphSpan {
    std::uint32_t Start = 0;
    std::uint32_t Length = 0;
    std::uint32_t BreakLength = 0;
};

bool IsHardBreak(char16_t c) {
    return c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == u'\u0085' || c == u'\u2028' ||
           c == u'\u2029';
}

// The text between hard breaks. A break at the very end starts no further paragraph.
std::vector<TParagraphSpan> SplitParagraphs(std::u16string_view Text) {
    std::vector<TParagraphSpan> spans;
    std::uint32_t start = 0;
    const auto size = static_cast<std::uint32_t>(Text.size());
    for (std::uint32_t i = 0; i < size; ++i) {
        if (!IsHardBreak(Text[i])) continue;
        // CR followed by LF is a single break of two characters. For "a\r\nb" the span is {0, 1,
        // 2}, i moves on to the LF, and the next paragraph starts at 3.
        std::uint32_t breakLength = (Text[i] == u'\r' && i + 1 < size && Text[i + 1] == u'\n') ? 2 : 1;
        spans.push_back({start, i - start, breakLength});
        i += breakLength - 1;
        start = i + 1;
    }
    // A break at the very end adds no empty paragraph. Empty text still yields one empty
    // paragraph, so Build always lays out at least one paragraph.
    if (start < size || spans.empty()) spans.push_back({start, size - start, 0});
    return spans;
}

QFont LayoutFont(const TTextStyle& Style, bool FontMatching) {
    std::string family = FontFamilyOfID(Style.Font());
    // When the style's font ID names no family, the system sans family is used instead.
    if (family.empty()) family = SystemSansFamily();
    QFont font(QString::fromStdString(family));
    font.setPixelSize(TTextLayout::TImpl::LayoutPixelSize);
    font.setBold(Style.Bold());
    font.setItalic(Style.Italic());
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without merging, characters the font lacks show its missing-glyph shape and are not taken
    // from other fonts.
    if (!FontMatching) font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
}  // namespace

double TTextLayout::TImpl::Scale() const {
    // For example, a style size of 12 * FixedOne gives 12 / 256 = 0.046875 canvas units per layout
    // unit.
    return Style.Size() / double(FixedOne) / LayoutPixelSize;
}

void TTextLayout::TImpl::ClampRange(std::uint32_t Start, std::uint32_t Length, std::uint32_t& Begin,
                                    std::uint32_t& End) const {
    const auto size = static_cast<std::uint32_t>(Text.size());
    Begin = Start == TextFromBeginning ? 0 : std::min(Start, size);
    // The sum is taken in 64 bits so a huge Length cannot wrap around: Begin 5 plus Length
    // 0xFFFFFFF0 stays large and clamps to the text size.
    const std::uint64_t end = Length == TextToEnd ? size : std::uint64_t(Begin) + Length;
    End = static_cast<std::uint32_t>(std::min<std::uint64_t>(end, size));
}

void TTextLayout::TImpl::Build() {
    if (Built) return;
    // Built is set before the application check, so without an application the empty state stays
    // until the next Invalidate.
    Built = true;
    Paragraphs.clear();
    Lines.clear();
    // Placed ranges and font indexes refer to the old lines, so they are dropped along with them.
    PlacedRanges.clear();
    Fonts.clear();
    if (!qGuiApp) return;
    QTextOption option;
    option.setUseDesignMetrics(true);
    // With a break width, lines wrap at word boundaries, or anywhere inside a word wider than the
    // line. Otherwise NoWrap leaves only the hard breaks.
    option.setWrapMode(BreakWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    // Converts the canvas width to layout units, capped at MaxLayoutWidth. A BreakWidth of 100
    // canvas units at a Scale of 0.05 gives 2000 layout units.
    double width = BreakWidth > 0 ? std::min(BreakWidth / double(FixedOne) / Scale(), MaxLayoutWidth) : MaxLayoutWidth;
    QFont font = LayoutFont(Style, FontMatching);
    for (const TParagraphSpan& span : SplitParagraphs(Text))
        AddParagraph(span.Start, span.Length, span.BreakLength, font, option, width);
}

void TTextLayout::TImpl::AddParagraph(std::uint32_t Start, std::uint32_t Length, std::uint32_t BreakLength,
                                      const QFont& Font, const QTextOption& Option, double Width) {
    auto layout = std::make_unique<QTextLayout>(QString::fromUtf16(Text.data() + Start, Length), Font);
    layout->setTextOption(Option);
    // Keeps the shaped glyphs after the lines are made: every later question
    // (bounds, glyph runs, caret positions) would otherwise shape the text again.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    // Each line gets the same width. createLine returns an invalid line once the paragraph's text
    // is used up, which ends the loop.
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) line.setLineWidth(Width);
    layout->endLayout();
    const std::size_t paragraph = Paragraphs.size();
    for (int i = 0; i < layout->lineCount(); ++i) {
        QTextLine line = layout->lineAt(i);
        TLine entry;
        entry.Start = Start + static_cast<std::uint32_t>(line.textStart());
        entry.ContentEnd = entry.Start + static_cast<std::uint32_t>(line.textLength());
        // Only a paragraph's last line owns its break characters, so its End is the next
        // paragraph's Start. Lines therefore follow each other without gaps, and the
        // partition_point searches rely on that.
        entry.End = i + 1 < layout->lineCount() ? entry.ContentEnd : Start + Length + BreakLength;
        entry.Paragraph = paragraph;
        entry.Index = i;
        Lines.push_back(entry);
    }
    Paragraphs.push_back({Start, std::move(layout)});
}

std::vector<std::uint32_t> TTextLayout::TImpl::LineStarts() {
    Build();
    std::vector<std::uint32_t> starts;
    for (std::size_t i = 1; i < Lines.size(); ++i) starts.push_back(Lines[i].Start);
    return starts;
}

const TPlacedText& TTextLayout::TImpl::Place(std::uint32_t Start, std::uint32_t Length) {
    Build();
    std::uint32_t begin = 0, end = 0;
    ClampRange(Start, Length, begin, end);
    // begin goes in the high 32 bits and end in the low ones, so the range 3 .. 7 has the key 3 <<
    // 32 | 7.
    const std::uint64_t key = std::uint64_t(begin) << 32 | end;
    for (const auto& [range, placed] : PlacedRanges)
        if (range == key) return placed;
    // All cached ranges are dropped at once, and emplace_back may move the rest; this is why a
    // returned reference holds only until the next call.
    if (PlacedRanges.size() == PlacedRangeCount) PlacedRanges.clear();
    TPlacedText& placed = PlacedRanges.emplace_back(key, TPlacedText{}).second;
    // Without lines (no application), an empty placement with zero metrics is cached and returned.
    if (Lines.empty()) return placed;
    // Lines follow each other without gaps; an empty range at the end of the text is on the last line.
    auto line = std::partition_point(Lines.begin(), Lines.end(), [begin](const TLine& l) { return l.End <= begin; });
    if (line == Lines.end()) --line;
    do {
        PlaceLine(*line, begin, end, placed);
    } while (++line != Lines.end() && line->Start < end);
    return placed;
}

double TTextLayout::TImpl::CaretPosition(std::uint32_t Offset) {
    Build();
    if (Lines.empty()) return 0;
    const auto size = static_cast<std::uint32_t>(Text.size());
    Offset = std::min(Offset, size);
    // Between the halves of a pair: the pair's start.
    if (Offset > 0 && Offset < size && IsLowSurrogate(Text[Offset]) && IsHighSurrogate(Text[Offset - 1])) --Offset;
    auto line = std::partition_point(Lines.begin(), Lines.end(), [Offset](const TLine& l) { return l.End <= Offset; });
    if (line == Lines.end()) --line;
    const TParagraph& paragraph = Paragraphs[line->Paragraph];
    QTextLine qline = paragraph.Layout->lineAt(line->Index);
    // The break characters stand at the end of the line's content.
    const std::uint32_t onLine = std::min(Offset, line->ContentEnd);
    const int from = int(line->Start - paragraph.Start);
    // cursorToX counts from the paragraph's start; subtracting the x of the line's start gives the
    // distance from the line's start.
    return qline.cursorToX(int(onLine - paragraph.Start)) - qline.cursorToX(from);
}

// Appends the part of the range on this line after what is placed already.
void TTextLayout::TImpl::PlaceLine(const TLine& Line, std::uint32_t Begin, std::uint32_t End, TPlacedText& Placed) {
    const TParagraph& paragraph = Paragraphs[Line.Paragraph];
    QTextLine line = paragraph.Layout->lineAt(Line.Index);
    // Ascent and descent grow before the empty-range check, so an empty range still gets the
    // metrics of its line.
    Placed.Ascent = std::max(Placed.Ascent, line.ascent());
    Placed.Descent = std::max(Placed.Descent, line.descent());
    const std::uint32_t from = std::max(Begin, Line.Start);
    const std::uint32_t to = std::min(End, Line.ContentEnd);
    if (to <= from) return;
    QList<QGlyphRun> runs = line.glyphRuns(int(from - paragraph.Start), int(to - from));
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    for (const QGlyphRun& run : runs) {
        const QList<QPointF> positions = run.positions();
        const QList<QPointF> advances =
            run.rawFont().advancesForGlyphIndexes(run.glyphIndexes(), QRawFont::UseDesignMetrics);
        for (qsizetype i = 0; i < positions.size(); ++i) {
            left = std::min(left, positions[i].x());
            right = std::max(right, positions[i].x() + advances.value(i).x());
        }
    }
    // left stays at the largest double when no run yields a glyph, for example a range made only
    // of blanks hanging past a width break.
    if (left > right) return;  // nothing but hanging blanks
    const double baseline = line.y() + line.ascent();
    // Moves the leftmost glyph to the width placed so far and the baseline to y = 0. A second
    // line's glyphs therefore continue right where the first line's advances end.
    const QPointF shift(Placed.Width - left, -baseline);
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions) p += shift;
        run.setPositions(positions);
        Placed.Runs.push_back(run);
    }
    Placed.Width += right - left;
}

std::uint32_t TTextLayout::TImpl::FontIndex(const QRawFont& Font) {
    // QRawFont comparison decides identity; a new font goes at the end, so earlier indexes stay
    // valid until the next rebuild.
    auto found = std::find(Fonts.begin(), Fonts.end(), Font);
    if (found == Fonts.end()) found = Fonts.insert(Fonts.end(), Font);
    return static_cast<std::uint32_t>(found - Fonts.begin());
}
