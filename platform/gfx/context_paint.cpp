// Painting calls of TDrawContext: fills, strokes, hit tests, images, clearing.
#include <algorithm>
#include <cmath>

#include <QPainterPathStroker>

#include "platform/gfx/context.h"
#include "platform/gfx/context_impl.h"
#include "platform/gfx/image_reduce.h"
#include "platform/gfx/qt_bridge.h"
#include "platform/rtl/sysutils.h"

namespace {

// Qt counts dash lengths in line widths and draws nothing for a dash of length
// 0, where a round or square cap should still make a dot: such a dash gets a
// negligible length taken from the gap after it, so the period stays the same.
QList<qreal> QtDashPattern(const std::vector<double>& Lengths, double Unit) {
    constexpr double Dot = 1e-6;
    std::vector<double> v = Lengths;
    if (v.size() % 2 == 1) v.insert(v.end(), Lengths.begin(), Lengths.end());
    QList<qreal> pattern;
    for (double length : v) pattern.append(length / Unit);
    for (qsizetype i = 0; i + 1 < pattern.size(); i += 2) {
        if (pattern[i] == 0) {
            pattern[i] = Dot;
            pattern[i + 1] = std::max(pattern[i + 1] - Dot, 0.0);
        }
    }
    return pattern;
}

Qt::PenCapStyle QtCap(TLineCap Cap) {
    switch (Cap) {
        case lcRound: return Qt::RoundCap;
        case lcSquare: return Qt::SquareCap;
        default: return Qt::FlatCap;
    }
}

Qt::PenJoinStyle QtJoin(TLineJoin Join) {
    switch (Join) {
        case ljRound: return Qt::RoundJoin;
        case ljBevel: return Qt::BevelJoin;
        default: return Qt::SvgMiterJoin;  // bevels past the miter limit instead of cutting the miter
    }
}

bool Fills(TPathDrawingMode Mode) { return Mode == pdFill || Mode == pdEOFill || Mode == pdFillStroke || Mode == pdEOFillStroke; }
bool Strokes(TPathDrawingMode Mode) { return Mode == pdStroke || Mode == pdFillStroke || Mode == pdEOFillStroke; }
Qt::FillRule RuleOf(TPathDrawingMode Mode) {
    return Mode == pdEOFill || Mode == pdEOFillStroke ? Qt::OddEvenFill : Qt::WindingFill;
}

bool IsWhole(double V) { return V == std::floor(V); }

// Unscaled and unturned (flips and moves allowed): lengths and pens stay as they are.
bool KeepsLengths(const QTransform& T) {
    return std::abs(T.m11()) == 1 && std::abs(T.m22()) == 1 && T.m12() == 0 && T.m21() == 0 && T.m13() == 0 &&
           T.m23() == 0;
}

// Unscaled, unturned (flips allowed) and moved by whole pixels.
bool MapsPixelOntoPixel(const QTransform& T) {
    return KeepsLengths(T) && IsWhole(T.dx()) && IsWhole(T.dy());
}

}  // namespace

QPen TDrawContext::TImpl::StrokePen() const {
    QPen pen(QBrush(PaintColor(State.Stroke)), State.LineWidth);
    pen.setCapStyle(QtCap(State.Cap));
    pen.setJoinStyle(QtJoin(State.Join));
    pen.setMiterLimit(State.MiterLimit);
    if (!State.Dash.empty()) {
        const double unit = State.LineWidth > 0 ? State.LineWidth : 1;
        pen.setDashPattern(QtDashPattern(State.Dash, unit));
        pen.setDashOffset(State.DashPhase / unit);
    }
    return pen;
}

void TDrawContext::DrawPath(TPathDrawingMode Mode) {
    TImpl& d = *FImpl;
    if (d.HasCurrentPoint()) {
        if (Fills(Mode)) {
            QPainter& p = d.Prepare();
            QPainterPath path = d.Path;
            path.setFillRule(RuleOf(Mode));
            p.setWorldTransform(d.DeviceToTarget);
            p.fillPath(path, d.PaintColor(d.State.Fill));
        }
        if (Strokes(Mode) && d.State.CTM.isInvertible()) {
            QPainter& p = d.Prepare();
            if (KeepsLengths(d.State.CTM)) {
                // The pen is the same in device space: the path need not be mapped back.
                p.setWorldTransform(d.DeviceToTarget);
                p.strokePath(d.Path, d.StrokePen());
            } else {
                p.setWorldTransform(d.State.CTM * d.DeviceToTarget);
                p.strokePath(d.State.CTM.inverted().map(d.Path), d.StrokePen());
            }
        }
    }
    d.Path = QPainterPath();
}

void TDrawContext::FillPath() { DrawPath(pdFill); }
void TDrawContext::EOFillPath() { DrawPath(pdEOFill); }
void TDrawContext::StrokePath() { DrawPath(pdStroke); }

void TDrawContext::FillRect(const TGfxRect& R) {
    BeginPath();
    AddRect(GfxStandardizeRect(R));
    FillPath();
}

void TDrawContext::StrokeRect(const TGfxRect& R) {
    BeginPath();
    AddRect(GfxStandardizeRect(R));
    StrokePath();
}

namespace {
bool OnPixelCentre(double V) { return V - std::floor(V) == 0.5; }
}  // namespace

bool TDrawContext::StrokeRectAsSides(const TGfxRect& R) {
    TImpl& d = *FImpl;
    const TGState& s = d.State;
    if (s.LineWidth != 1 || !s.Dash.empty() || !s.Antialias || !KeepsLengths(s.CTM)) return false;
    const QRectF target = d.DeviceToTarget.mapRect(s.CTM.mapRect(GfxToQt(GfxStandardizeRect(R))));
    QPainter& p = d.Prepare();
    QTransform toPixels;
    if (!d.TargetToPixels(toPixels) || !KeepsLengths(toPixels)) return false;
    const QRectF pixels = toPixels.mapRect(target);
    if (!OnPixelCentre(pixels.left()) || !OnPixelCentre(pixels.top()) || !OnPixelCentre(pixels.right()) ||
        !OnPixelCentre(pixels.bottom()) || pixels.width() < 1 || pixels.height() < 1)
        return false;
    // The stroker covers each side's pixels wholly and every corner pixel
    // twice by half; sides that end at the corners' centres do the same.
    const QColor color = d.PaintColor(s.Stroke);
    const double l = target.left(), t = target.top(), r = target.right(), b = target.bottom();
    p.setWorldTransform(QTransform());
    p.fillRect(QRectF(l, t - 0.5, r - l, 1), color);
    p.fillRect(QRectF(r - 0.5, t, 1, b - t), color);
    p.fillRect(QRectF(l, b - 0.5, r - l, 1), color);
    p.fillRect(QRectF(l - 0.5, t, 1, b - t), color);
    return true;
}

void TDrawContext::FillEllipseInRect(const TGfxRect& R) {
    BeginPath();
    AddEllipseInRect(R);
    FillPath();
}

void TDrawContext::StrokeEllipseInRect(const TGfxRect& R) {
    BeginPath();
    AddEllipseInRect(R);
    StrokePath();
}

void TDrawContext::ClearRect(const TGfxRect& R) {
    TImpl& d = *FImpl;
    QPainter& p = d.Prepare();
    p.setOpacity(1);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setWorldTransform(d.State.CTM * d.DeviceToTarget);
    p.fillRect(GfxToQt(GfxStandardizeRect(R)), Qt::black);
}

void TDrawContext::ReplacePathWithStrokedPath() {
    TImpl& d = *FImpl;
    if (!d.HasCurrentPoint()) return;
    if (!d.State.CTM.isInvertible()) {
        d.Path = QPainterPath();
        return;
    }
    const QPainterPath user = d.State.CTM.inverted().map(d.Path);
    d.Path = d.State.CTM.map(QPainterPathStroker(d.StrokePen()).createStroke(user));
}

bool TDrawContext::PathContainsPoint(const TGfxPoint& P, TPathDrawingMode Mode) const {
    const TImpl& d = *FImpl;
    if (!d.HasCurrentPoint()) return false;
    if (Fills(Mode)) {
        QPainterPath path = d.Path;
        path.setFillRule(RuleOf(Mode));
        if (path.contains(d.ToDevice(P.X, P.Y))) return true;
    }
    if (Strokes(Mode) && d.State.CTM.isInvertible()) {
        const QPainterPath user = d.State.CTM.inverted().map(d.Path);
        if (QPainterPathStroker(d.StrokePen()).createStroke(user).contains(GfxToQt(P))) return true;
    }
    return false;
}

namespace {
// The drawable area in device space.
QRectF VisibleDeviceArea(const TDrawContext::TImpl& d) {
    const TClipState& clip = d.State.Clip;
    if (!clip.Active) return d.DeviceBounds();
    return (clip.IsRect ? clip.Rect : clip.Path.boundingRect()).intersected(d.DeviceBounds());
}

// Drawn at less than half its size along either axis, an image is reduced by
// averaging first: sampling would drop whole rows or columns. Only the part
// that can show through the clip is reduced. Image and ImageToTarget become
// that part and its placement.
void ReduceForDrawing(const TDrawContext::TImpl& d, const QTransform& ImageToDevice, QImage& Image,
                      QTransform& ImageToTarget) {
    const double sx = std::hypot(ImageToTarget.m11(), ImageToTarget.m12());
    const double sy = std::hypot(ImageToTarget.m21(), ImageToTarget.m22());
    if (!(sx < 0.5 || sy < 0.5) || !ImageToDevice.isInvertible()) return;
    const int w = Image.width(), h = Image.height();
    const int rw = sx < 1 ? std::clamp(static_cast<int>(std::lround(w * sx)), 1, w) : w;
    const int rh = sy < 1 ? std::clamp(static_cast<int>(std::lround(h * sy)), 1, h) : h;
    // The visible area in the reduced grid, a pixel wider for the smoothing around it.
    const QRectF visible = ImageToDevice.inverted().mapRect(VisibleDeviceArea(d));
    const double kx = double(rw) / w, ky = double(rh) / h;
    const int left = std::max(Floor32(visible.left() * kx), 1) - 1;
    const int top = std::max(Floor32(visible.top() * ky), 1) - 1;
    const int right = std::min(Ceil32(visible.right() * kx), rw - 1) + 1;
    const int bottom = std::min(Ceil32(visible.bottom() * ky), rh - 1) + 1;
    const QRect part(left, top, right - left, bottom - top);
    Image = part.isEmpty() ? QImage() : AreaAveragedPart(Image, QSize(rw, rh), part);
    ImageToTarget = QTransform::fromTranslate(part.x(), part.y()) * QTransform::fromScale(1 / kx, 1 / ky) *
                    ImageToTarget;
}
}  // namespace

void TDrawContext::DrawImage(const TGfxRect& R, const TGfxImage& Image) {
    TImpl& d = *FImpl;
    QImage image = d.PaintImage(GfxQtImage(Image));
    if (image.isNull() || R.Width == 0 || R.Height == 0) return;
    // Image pixels (top row first) onto R with the top row at R's largest y.
    const QTransform imageToUser(R.Width / image.width(), 0, 0, -R.Height / image.height(), R.X, R.Y + R.Height);
    const QTransform imageToDevice = imageToUser * d.State.CTM;
    QTransform toTarget = imageToDevice * d.DeviceToTarget;
    // An infinite or undefined rectangle: the raster engine would read outside the image.
    if (!GfxIsFinite(toTarget)) return;
    if (d.State.Interpolation != iqNone) ReduceForDrawing(d, imageToDevice, image, toTarget);
    if (image.isNull()) return;
    QPainter& p = d.Prepare();
    // Pixel onto pixel needs no interpolation, which would only cost exactness.
    if (MapsPixelOntoPixel(toTarget)) p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setWorldTransform(toTarget);
    p.drawImage(QPointF(0, 0), image);  // image: a view of Image's pixels or the reduced part
}
