// Lines, rectangles with shaped corners and ellipses.
#include <algorithm>
#include <cmath>

#include "canvas_quartz/sx_canvas_macos.h"
#include "canvas_quartz/sx_canvas_macos_gfx.h"
#include "canvas_quartz/sx_canvas_macos_outline.h"
#include "platform/gfx/context.h"
#include "scene/sx_classes_stroke_reach.h"

namespace {
// Radii both below Epsilon give the plain rectangle.
void AddRectPath(TDrawContext& C, TRectOutlineCache& Outlines, const TsxRect& R, float XRadius, float YRadius,
                 TsxCorners ACorners, TsxCornerType ACornerType) {
    if (XRadius < Epsilon && YRadius < Epsilon)
        C.AddRect(GfxRectFromRect(R));
    else
        Outlines.Add(C, R, XRadius, YRadius, ACorners, ACornerType);
    C.ClosePath();
}

// The outline of R with its corners keeps to a band along R's edges: as far
// out as the stroke reaches past an outline that may turn at any angle, as
// deep inside as the corners' curves. True when the clip leaves none of that
// band, as for a panel's frame around a small repainted area inside it.
bool FrameClippedAway(const TDrawContext& C, const TsxRect& R, float XRadius, float YRadius,
                      const TsxStrokeReach& Stroke) {
    const double reach = static_cast<double>(Stroke.Units) + Stroke.Pixels;
    const double left = std::min(R.Left, R.Right) - reach, right = std::max(R.Left, R.Right) + reach;
    const double top = std::min(R.Top, R.Bottom) - reach, bottom = std::max(R.Top, R.Bottom) + reach;
    const double depth = 2 * reach + std::max(std::abs(XRadius), std::abs(YRadius));
    const TGfxRect outer{left, top, right - left, bottom - top};
    if (!(right - left > 2 * depth && bottom - top > 2 * depth)) return C.ClipsAway(outer);
    const double innerHeight = bottom - top - 2 * depth;
    const TGfxRect band[] = {
        {left, top, right - left, depth},
        {left, bottom - depth, right - left, depth},
        {left, top + depth, depth, innerHeight},
        {right - depth, top + depth, depth, innerHeight},
    };
    return std::all_of(std::begin(band), std::end(band), [&](const TGfxRect& B) { return C.ClipsAway(B); });
}
}  // namespace

void TsxCanvasQuartz::DrawLine(const TsxPoint& APt1, const TsxPoint& APt2, float AOpacity) {
    if (!FContext || Stroke()->Style() == sxBrushNone) return;
    const TsxRect r{APt1.X, APt1.Y, APt2.X, APt2.Y};
    ApplyStroke(r, AOpacity);
    FContext->BeginPath();
    FContext->MoveToPoint(APt1.X, APt1.Y);
    // Left open: a closed line would run back over itself, filling its dash
    // gaps and hiding its caps.
    FContext->AddLineToPoint(APt2.X, APt2.Y);
    StrokeStage();
    ReleaseBrush(r, AOpacity);
}

void TsxCanvasQuartz::FillRect(const TsxRect& ARect, float XRadius, float YRadius, TsxCorners ACorners,
                               float AOpacity, TsxCornerType ACornerType) {
    if (!FContext || Fill()->Style() == sxBrushNone) return;
    FContext->SaveGState();
    ApplyFill(ARect, AOpacity);
    FContext->BeginPath();
    AddRectPath(*FContext, FRectOutlines, ARect, XRadius, YRadius, ACorners, ACornerType);
    FillStage();
    ReleaseBrush(ARect, AOpacity);
    FContext->RestoreGState();
}

void TsxCanvasQuartz::DrawRect(const TsxRect& ARect, float XRadius, float YRadius, TsxCorners ACorners,
                               float AOpacity, TsxCornerType ACornerType) {
    if (!FContext || Stroke()->Style() == sxBrushNone) return;
    ApplyStroke(ARect, AOpacity);
    FContext->BeginPath();
    if (FrameClippedAway(*FContext, ARect, XRadius, YRadius, sxStrokeReach(StrokeThickness(), StrokeJoin(), true))) {
        ReleaseBrush(ARect, AOpacity);
        return;
    }
    // A plain frame in one colour is filled side by side where that gives the
    // stroke's own pixels: the stroker is many times slower.
    const bool plain = XRadius < Epsilon && YRadius < Epsilon && FStrokePaint.Kind == pkColor;
    if (!plain || !FContext->StrokeRectAsSides(GfxRectFromRect(ARect))) {
        AddRectPath(*FContext, FRectOutlines, ARect, XRadius, YRadius, ACorners, ACornerType);
        StrokeStage();
    }
    ReleaseBrush(ARect, AOpacity);
}

void TsxCanvasQuartz::FillEllipse(const TsxRect& ARect, float AOpacity) {
    if (!FContext || Fill()->Style() == sxBrushNone) return;
    FContext->SaveGState();
    ApplyFill(ARect, AOpacity);
    FContext->BeginPath();
    FContext->AddEllipseInRect(GfxRectFromRect(ARect));
    FContext->ClosePath();
    FillStage();
    ReleaseBrush(ARect, AOpacity);
    FContext->RestoreGState();
}

void TsxCanvasQuartz::DrawEllipse(const TsxRect& ARect, float AOpacity) {
    if (!FContext || Stroke()->Style() == sxBrushNone) return;
    ApplyStroke(ARect, AOpacity);
    FContext->BeginPath();
    FContext->AddEllipseInRect(GfxRectFromRect(ARect));
    StrokeStage();
    ReleaseBrush(ARect, AOpacity);
}
