// Lines, rectangles with shaped corners and ellipses.
#include "canvas_quartz/sx_canvas_macos.h"
#include "canvas_quartz/sx_canvas_macos_gfx.h"
#include "canvas_quartz/sx_canvas_macos_outline.h"
#include "platform/gfx/context.h"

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
