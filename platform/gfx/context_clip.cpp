// Clipping calls of TDrawContext. The clip is kept in device space, as a
// rectangle while every clip so far was one along the axes, else as a path.
#include <cmath>

#include <QPaintEngine>
#include <QRegion>

#include "platform/gfx/context.h"
#include "platform/gfx/context_impl.h"
#include "platform/gfx/qt_bridge.h"

namespace {

// With no rotation or shear terms, an axis-aligned rectangle maps onto an axis-aligned one, so the
// clip can stay a rectangle.
bool KeepsAxes(const QTransform& T) { return T.m12() == 0 && T.m21() == 0; }

QPainterPath RectPath(const QRectF& R) {
    QPainterPath path;
    path.addRect(R);
    return path;
}

// Always yields a path clip, since a new state starts with IsRect false; intersecting means the
// clip only narrows.
void IntersectClipPath(TDrawContext::TImpl& d, const QPainterPath& DevicePath) {
    TClipState clip;
    if (!d.State.Clip.Active)
        clip.Path = DevicePath;
    else if (d.State.Clip.IsRect)
        clip.Path = RectPath(d.State.Clip.Rect).intersected(DevicePath);
    else
        clip.Path = d.State.Clip.Path.intersected(DevicePath);
    d.NewClip(std::move(clip));
}

// The copy takes the fill rule, leaving d.Path untouched until it is emptied afterwards.
void ClipToCurrentPath(TDrawContext::TImpl& d, Qt::FillRule Rule) {
    QPainterPath path = d.Path;
    path.setFillRule(Rule);
    IntersectClipPath(d, path);
    d.Path = QPainterPath();
}

}  // namespace

// LastClipSerial only grows, so each clip gets a serial never applied before, and Prepare can
// compare serials instead of clips.
void TDrawContext::TImpl::NewClip(TClipState Clip) {
    Clip.Active = true;
    Clip.Serial = ++LastClipSerial;
    State.Clip = std::move(Clip);
}

void TDrawContext::Clip() { ClipToCurrentPath(*FImpl, Qt::WindingFill); }
void TDrawContext::EOClip() { ClipToCurrentPath(*FImpl, Qt::OddEvenFill); }

void TDrawContext::ClipToRect(const TGfxRect& R) {
    TImpl& d = *FImpl;
    const QRectF user = GfxToQt(GfxStandardizeRect(R));
    // A rotated or sheared CTM, or an earlier path clip, forces the path form.
    if (!KeepsAxes(d.State.CTM) || (d.State.Clip.Active && !d.State.Clip.IsRect)) {
        IntersectClipPath(d, d.State.CTM.map(RectPath(user)));
        return;
    }
    TClipState clip;
    clip.IsRect = true;
    clip.Rect = d.State.CTM.mapRect(user);
    // Example: a clip rectangle (0, 0, 100, 100) and a new one (50, 50, 100, 100) leave (50, 50,
    // 50, 50).
    if (d.State.Clip.Active) clip.Rect &= d.State.Clip.Rect;
    // An empty intersection is normalized to the null rectangle.
    if (clip.Rect.isEmpty()) clip.Rect = QRectF();
    d.NewClip(std::move(clip));
}

void TDrawContext::ClipToRects(std::span<const TGfxRect> Rects) {
    if (Rects.size() == 1) {
        ClipToRect(Rects[0]);
        return;
    }
    // Standardized rectangles all wind the same way, so the winding rule gives their union.
    QPainterPath united;
    united.setFillRule(Qt::WindingFill);
    for (const TGfxRect& r : Rects) united.addRect(GfxToQt(GfxStandardizeRect(r)));
    // With no rectangles the path is empty, and so is the intersection.
    IntersectClipPath(*FImpl, FImpl->State.CTM.map(united));
}

TGfxRect TDrawContext::GetClipBoundingBox() const {
    const TImpl& d = *FImpl;
    QRectF area = d.DeviceBounds();
    if (d.State.Clip.Active) area &= d.State.Clip.IsRect ? d.State.Clip.Rect : d.State.Clip.Path.boundingRect();
    // Device bounds and clip bounds are intersected first; a singular CTM gives the zero
    // rectangle.
    if (!d.State.CTM.isInvertible()) return {};
    const QRectF r = d.State.CTM.inverted().mapRect(area);
    return {r.x(), r.y(), r.width(), r.height()};
}

bool TDrawContext::ClipsAway(const TGfxRect& R) const {
    const TImpl& d = *FImpl;
    const QRectF user = GfxToQt(GfxStandardizeRect(R));
    // A non-finite rectangle is never reported as clipped away.
    if (!std::isfinite(user.left()) || !std::isfinite(user.top()) || !std::isfinite(user.right()) ||
        !std::isfinite(user.bottom()))
        return false;
    // A pixel on an edge takes antialiased coverage from both sides of it.
    const QRectF device = d.State.CTM.mapRect(user).adjusted(-1, -1, 1, 1);
    if (!device.intersects(d.DeviceBounds())) return true;
    // A window's painter draws only inside its paint event's region.
    if (!d.IsBitmap && d.Painter && d.Painter->isActive()) {
        const QPaintEngine* engine = d.Painter->paintEngine();
        const QRegion region = engine ? engine->systemClip() : QRegion();
        QTransform toPixels;
        // The device rectangle goes through the target and the painter's own mapping into whole
        // pixels before meeting the paint event's region.
        if (!region.isEmpty() && d.TargetToPixels(toPixels) &&
            !region.intersects(toPixels.mapRect(d.DeviceToTarget.mapRect(device)).toAlignedRect()))
            return true;
    }
    const TClipState& clip = d.State.Clip;
    if (!clip.Active) return false;
    if (clip.IsRect) return !device.intersects(clip.Rect);
    // An empty clip path leaves nothing drawable, so anything is clipped away.
    return clip.Path.isEmpty() || !clip.Path.intersects(device);
}
