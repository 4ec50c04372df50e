// The inside of TDrawContext, shared by its source files.
#pragma once

#include <vector>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include "platform/gfx/context.h"

struct TClipState {
    bool Active = false;  // false: the whole surface
    bool IsRect = false;  // the clip is Rect, else Path (both in device space)
    QRectF Rect;
    QPainterPath Path;
    int Serial = 0;  // changes whenever the clip does, so the painter is set up only then
};

struct TGState {
    QTransform CTM;
    TClipState Clip;
    QColor Fill = QColor(0, 0, 0);
    QColor Stroke = QColor(0, 0, 0);
    double LineWidth = 1;
    TLineCap Cap = lcButt;
    TLineJoin Join = ljMiter;
    double MiterLimit = 10;
    std::vector<double> Dash;  // empty: solid
    double DashPhase = 0;
    double Alpha = 1;
    TInterpolationQuality Interpolation = iqDefault;
    bool Antialias = true;
};

struct TDrawContext::TImpl {
    int Width = 0;
    int Height = 0;
    bool IsBitmap = false;
    // Bitmap contexts: a view of the caller's buffer, never copied. Qt paints
    // its native 32-bit format many times faster than R, G, B, A bytes, so the
    // buffer is seen as that format (bytes B, G, R, A on little-endian
    // machines) with red and blue exchanged in every colour and image drawn:
    // blending treats the channels alike, so the bytes come out as R, G, B, A.
    QImage Surface;
    bool SwapsRedBlue = false;
    QPainter OwnPainter;
    QPainter* Painter = nullptr;
    QTransform DeviceToTarget;  // device space to the painter's coordinates
    TGState State;
    std::vector<TGState> Saved;
    // The current path, device space. Emptied by assigning a new path: clear()
    // would leave a move to (0, 0) in it.
    QPainterPath Path;
    int LastClipSerial = 0;
    int AppliedClipSerial = -1;

    bool HasCurrentPoint() const { return Path.elementCount() > 0; }
    QPointF ToDevice(double X, double Y) const { return State.CTM.map(QPointF(X, Y)); }
    QRectF DeviceBounds() const { return QRectF(0, 0, Width, Height); }
    // The painter, opened if need be, with clip, alpha, hints and source-over set.
    QPainter& Prepare();
    // The painter's own part of its mapping to the device's pixels (a
    // redirection offset, a pixel ratio), without the world transform in
    // force; false when that cannot be told apart.
    bool TargetToPixels(QTransform& ToPixels) const;
    QPen StrokePen() const;
    // A colour, or an image in the layout of TGfxImage, as this painter takes it.
    QColor PaintColor(const QColor& C) const;
    QImage PaintImage(const QImage& Image) const;
    void NewClip(TClipState Clip);
};
