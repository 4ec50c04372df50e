#include "platform/gfx/text_draw.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "platform/gfx/context_qt.h"
#include "platform/gfx/path.h"
#include "platform/gfx/qt_bridge.h"
#include "platform/gfx/text_layout_impl.h"

namespace {
// The glyph runs of a range and where they go: Transform maps layout units
// (y downwards, origin on the baseline at the line's start) to user space.
struct TPlacedLine {
    const TPlacedText& Text;
    QTransform Transform;
};

TPlacedLine PlaceLine(const TTextLayout& Layout, std::uint32_t Start, std::uint32_t Length, TFixed X, TFixed Y) {
    TTextLayout::TImpl& impl = Layout.Impl();
    TPlacedLine line{impl.Place(Start, Length), {}};
    const double scale = impl.Scale();
    double flush = 0;  // layout units
    if (impl.LineWidth > 0) {
        const double lineWidth = impl.LineWidth / double(FixedOne) / scale;
        flush = impl.FlushFactor / double(FractOne) * (lineWidth - line.Text.Width);
    }
    line.Transform.translate(X / double(FixedOne), Y / double(FixedOne));
    line.Transform.scale(scale, -scale);
    line.Transform.translate(flush, 0);
    return line;
}
}  // namespace

void DrawTextLayout(TDrawContext& Context, const TTextLayout& Layout, std::uint32_t Start, std::uint32_t Length,
                    TFixed X, TFixed Y) {
    const TPlacedLine line = PlaceLine(Layout, Start, Length, X, Y);
    if (line.Text.Runs.empty()) return;
    // No save and restore around it: every painting call of the context sets
    // the transformation it needs, and none reads the pen.
    QPainter& painter = GfxBeginPainting(Context);
    painter.setWorldTransform(line.Transform, true);
    painter.setPen(QPen(QBrush(GfxFillColor(Context)), 0));
    for (const QGlyphRun& run : line.Text.Runs) painter.drawGlyphRun(QPointF(0, 0), run);
}

void AddTextLayoutToPath(TDrawContext& Context, const TTextLayout& Layout, std::uint32_t Start,
                         std::uint32_t Length, TFixed X, TFixed Y) {
    const TPlacedLine line = PlaceLine(Layout, Start, Length, X, Y);
    QPainterPath outlines;
    for (const QGlyphRun& run : line.Text.Runs) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
            outlines.addPath(font.pathForGlyph(glyphs[i]).translated(positions[i]));
    }
    if (outlines.isEmpty()) return;
    outlines.setFillRule(Qt::WindingFill);
    TGfxPath path;
    path.Impl().Path = line.Transform.map(outlines);
    Context.AddPath(path);
}
