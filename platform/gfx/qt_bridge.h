// Inside the graphics layer and the codec: the Qt objects behind its public types.
#pragma once

#include <cmath>
#include <memory>

#include <QImage>
#include <QPainterPath>
#include <QTransform>

#include "platform/gfx/geometry.h"
#include "platform/gfx/image.h"
#include "platform/gfx/path.h"

struct TGfxImage::TImpl {
    QImage Pixels;  // always Format_RGBA8888_Premultiplied
    // A part of another image reads that image's pixels and keeps them alive.
    std::shared_ptr<const TImpl> Whole;
};

struct TGfxPath::TImpl {
    QPainterPath Path;
};

// Takes any QImage; converts it to the layout of TGfxImage. Null for a null QImage.
TGfxImage GfxImageFromQt(QImage Image);
const QImage& GfxQtImage(const TGfxImage& Image);  // a null QImage for the null image

inline QTransform GfxToQt(const TAffineTransform& T) { return QTransform(T.A, T.B, T.C, T.D, T.TX, T.TY); }
inline TAffineTransform GfxFromQt(const QTransform& T) {
    return {T.m11(), T.m12(), T.m21(), T.m22(), T.dx(), T.dy()};
}
// Every entry is a finite number: the raster engine can follow it.
inline bool GfxIsFinite(const QTransform& T) {
    for (double v : {T.m11(), T.m12(), T.m13(), T.m21(), T.m22(), T.m23(), T.m31(), T.m32(), T.m33()})
        if (!std::isfinite(v)) return false;
    return true;
}
inline QRectF GfxToQt(const TGfxRect& R) { return QRectF(R.X, R.Y, R.Width, R.Height); }
inline QPointF GfxToQt(const TGfxPoint& P) { return QPointF(P.X, P.Y); }
