// Paths fitted into a rectangle: filling, stroking and the hit test.
#include "canvas_quartz/sx_canvas_macos.h"
#include "canvas_quartz/sx_canvas_macos_outline.h"
#include "platform/gfx/context.h"
#include "scene/sx_path_data.h"

// Maps the path's bounds onto ARect. With bounds (0,0,10,20) and ARect (100,100,150,140), sx = 5
// and sy = 2, so point (10,20) lands at (150,140). FContext must be set, and each caller here
// checks it first.
void TsxCanvasQuartz::AddFittedPath(const TsxPathData& APath, const TsxRect& ARect) {
    TsxRect bounds;
    APath.GetBounds(bounds);  // never zero-sized
    const double sx = sxRectWidth(ARect) / sxRectWidth(bounds), sy = sxRectHeight(ARect) / sxRectHeight(bounds);
    AddPathPoints(*FContext, APath.PathPoints(),
                  {sx, 0, 0, sy, ARect.Left - bounds.Left * sx, ARect.Top - bounds.Top * sy});
}

void TsxCanvasQuartz::FillPath(const TsxPathData& APath, const TsxRect& ARect, float AOpacity) {
    if (!FContext || Fill()->Style() == sxBrushNone || APath.IsEmpty()) return;
    ApplyFill(ARect, AOpacity);
    FContext->SaveGState();
    FContext->BeginPath();
    AddFittedPath(APath, ARect);
    FillStage();
    ReleaseBrush(ARect, AOpacity);
    FContext->RestoreGState();
}

void TsxCanvasQuartz::DrawPath(const TsxPathData& APath, const TsxRect& ARect, float AOpacity) {
    if (!FContext || Stroke()->Style() == sxBrushNone || APath.IsEmpty()) return;
    ApplyStroke(ARect, AOpacity);
    FContext->SaveGState();
    FContext->BeginPath();
    AddFittedPath(APath, ARect);
    StrokeStage();
    FContext->RestoreGState();
    ReleaseBrush(ARect, AOpacity);
}

// The current path is emptied before and after the test, so the hit test neither picks up nor
// leaves behind segments for the next drawing call.
bool TsxCanvasQuartz::PtInPath(const TsxPoint& APoint, const TsxRect& ARect, const TsxPathData& APath) {
    if (!FContext || APath.IsEmpty()) return false;
    FContext->BeginPath();
    AddFittedPath(APath, ARect);
    const bool inside = FContext->PathContainsPoint({APoint.X, APoint.Y}, pdFillStroke);
    FContext->BeginPath();
    return inside;
}
