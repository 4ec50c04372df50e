#include "platform/gfx/text_draw.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

#include "platform/gfx/context_qt.h"
#include "platform/gfx/text_layout_impl.h"

void DrawTextLayout(TDrawContext& Context, const TTextLayout& Layout, std::uint32_t Start, std::uint32_t Length,
                    TFixed X, TFixed Y) {
    TTextLayout::TImpl& impl = Layout.Impl();
    const TPlacedText placed = impl.Place(Start, Length);
    if (placed.Runs.empty()) return;
    const double scale = impl.Scale();
    double flush = 0;  // layout units
    if (impl.LineWidth > 0) {
        const double lineWidth = impl.LineWidth / double(FixedOne) / scale;
        flush = impl.FlushFactor / double(FractOne) * (lineWidth - placed.Width);
    }
    QPainter& painter = GfxBeginPainting(Context);
    painter.save();
    painter.translate(X / double(FixedOne), Y / double(FixedOne));
    painter.scale(scale, -scale);  // layout units, y downwards as the glyph runs have it
    painter.setPen(QPen(QBrush(GfxFillColor(Context)), 0));
    for (const QGlyphRun& run : placed.Runs) painter.drawGlyphRun(QPointF(flush, 0), run);
    painter.restore();
}
