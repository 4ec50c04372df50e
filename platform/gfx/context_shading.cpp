// TDrawContext::DrawShading: the shading's colour function sampled into a Qt
// gradient that fills the clip area.
#include <algorithm>
#include <cmath>

#include <QLinearGradient>
#include <QRadialGradient>

#include "platform/gfx/context.h"
#include "platform/gfx/context_impl.h"
#include "platform/gfx/qt_bridge.h"

namespace {

// Number of colour stops sampled from the shading function: t runs from 0 to 1 in steps of 1/255,
// so stop 0 sits at t = 0 and stop 255 at t = 1.
constexpr int ShadingSamples = 256;

// A NaN or infinite component becomes 0, so a function that returns NaN alpha gives a transparent
// stop.
double Unit(double V) { return std::isfinite(V) ? std::clamp(V, 0.0, 1.0) : 0.0; }

// Each RGBA result goes through the context's PaintColor before it becomes a stop, so the stops
// match what the context paints; components the function leaves unwritten stay 0.
QGradientStops SampleStops(const TShadingFunction& Function, const TDrawContext::TImpl& Context) {
    QGradientStops stops;
    stops.reserve(ShadingSamples);
    for (int i = 0; i < ShadingSamples; ++i) {
        const double t = static_cast<double>(i) / (ShadingSamples - 1);
        double rgba[4] = {0, 0, 0, 0};
        Function(t, rgba);
        stops.append({t, Context.PaintColor(QColor::fromRgbF(static_cast<float>(Unit(rgba[0])),
                                                             static_cast<float>(Unit(rgba[1])),
                                                             static_cast<float>(Unit(rgba[2])),
                                                             static_cast<float>(Unit(rgba[3]))))});
    }
    return stops;
}

// The band of an axial shading that is painted when an end is not extended:
// between the lines through Start and End across the axis, reaching past Area.
QPainterPath AxialBand(const TShading& S, const QRectF& Area) {
    const QPointF start = GfxToQt(S.Start);
    const QPointF axis = GfxToQt(S.End) - start;
    const double length = std::hypot(axis.x(), axis.y());
    QPainterPath band;
    // A zero-length axis gives an empty band, and the caller's intersection with it leaves nothing
    // to paint.
    if (length == 0) return band;
    const QPointF u = axis / length;
    const QPointF n(-u.y(), u.x());
    // Twice the sum of Area's diagonal, the distance from start to Area's centre and the axis
    // length, which reaches past Area whichever way the axis points: a 300 x 400 area centred on
    // start with length 100 gives 2 × (500 + 0 + 100) = 1200.
    const double far = 2 * (std::hypot(Area.width(), Area.height()) +
                            std::hypot(Area.center().x() - start.x(), Area.center().y() - start.y()) + length);
    // An end that is not extended cuts the band at the line through Start (0) or End (length); an
    // extended end moves that edge far out, so that side stays uncut.
    const double from = S.ExtendStart ? -far : 0;
    const double to = S.ExtendEnd ? length + far : length;
    band.moveTo(start + u * from + n * far);
    band.lineTo(start + u * to + n * far);
    band.lineTo(start + u * to - n * far);
    band.lineTo(start + u * from - n * far);
    band.closeSubpath();
    return band;
}

QPainterPath Circle(const TGfxPoint& Centre, double Radius) {
    QPainterPath circle;
    circle.addEllipse(GfxToQt(Centre), Radius, Radius);
    return circle;
}

}  // namespace

// Fills the clip area, mapped into user space, with the sampled gradient, and trims it to the band
// or the circles when an end is not extended.
void TDrawContext::DrawShading(const TShading& Shading) {
    TImpl& d = *FImpl;
    // Without a function there is nothing to sample, and a singular CTM cannot map the device area
    // back into user space.
    if (!Shading.Function || !d.State.CTM.isInvertible()) return;
    QRectF area = d.DeviceBounds();
    if (d.State.Clip.Active)
        area &= d.State.Clip.IsRect ? d.State.Clip.Rect : d.State.Clip.Path.boundingRect();
    if (area.isEmpty()) return;
    QPainterPath region;
    // Under rotation or skew, the device rectangle mapped back through the inverse CTM becomes a
    // general quadrilateral in the space of the shading's points.
    region.addPolygon(d.State.CTM.inverted().map(QPolygonF(area)));
    region.closeSubpath();

    QBrush brush;
    if (Shading.Kind == skRadial) {
        // End gives the outer circle and Start the focal circle, with both radii made
        // non-negative.
        QRadialGradient g(GfxToQt(Shading.End), std::abs(Shading.EndRadius), GfxToQt(Shading.Start),
                          std::abs(Shading.StartRadius));
        g.setStops(SampleStops(Shading.Function, d));
        brush = QBrush(g);
        if (!Shading.ExtendEnd) region = region.intersected(Circle(Shading.End, std::abs(Shading.EndRadius)));
        if (!Shading.ExtendStart && Shading.StartRadius != 0)
            region = region.subtracted(Circle(Shading.Start, std::abs(Shading.StartRadius)));
    } else {
        QLinearGradient g(GfxToQt(Shading.Start), GfxToQt(Shading.End));
        g.setStops(SampleStops(Shading.Function, d));
        brush = QBrush(g);
        if (!Shading.ExtendStart || !Shading.ExtendEnd)
            region = region.intersected(AxialBand(Shading, region.boundingRect()));
    }
    QPainter& p = d.Prepare();
    // User space to device space to surface: the path and the gradient's points are both in user
    // space. The transform is set after Prepare has set up the painter.
    p.setWorldTransform(d.State.CTM * d.DeviceToTarget);
    p.fillPath(region, brush);
}
