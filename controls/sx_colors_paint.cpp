#include "controls/sx_colors_paint.h"

#include <algorithm>

#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_rects.h"

namespace {
constexpr float CheckSquare = 10;
constexpr TsxColor LightSquare = 0xFFFFFFFF;
constexpr TsxColor DarkSquare = 0xFFD3D3D3;
}  // namespace

void sxPaintCheckerboard(TsxCanvas& Canvas, const TsxRect& Area, float Opacity) {
    // Only the part of Area that can show, and a square more all round, so
    // that wherever the clip cuts it the edges lie out of sight and the
    // picture is the one the whole of Area would give: a bar far wider than
    // the window costs what the window shows.
    const TsxRect bounds = Canvas.ClipBounds();
    const TsxRect reach{std::max(Area.Left, bounds.Left - CheckSquare), std::max(Area.Top, bounds.Top - CheckSquare),
                        std::min(Area.Right, bounds.Right + CheckSquare),
                        std::min(Area.Bottom, bounds.Bottom + CheckSquare)};
    Canvas.Stroke()->SetStyle(sxBrushNone);
    Canvas.Fill()->SetStyle(sxBrushSolid);
    if (!(reach.Left < reach.Right && reach.Top < reach.Bottom)) return;
    const int state = Canvas.SaveState();
    Canvas.IntersectClipRect(reach);
    Canvas.Fill()->SetSolidColor(LightSquare);
    Canvas.FillRect(reach, 0, 0, AllCorners, Opacity, sxCornerRound);
    Canvas.Fill()->SetSolidColor(DarkSquare);
    // The squares that meet it, counted from the local origin.
    const int firstColumn = std::max(0, Floor32(reach.Left / CheckSquare));
    const int lastColumn = Ceil32(reach.Right / CheckSquare);
    const int firstRow = std::max(0, Floor32(reach.Top / CheckSquare));
    const int lastRow = Ceil32(reach.Bottom / CheckSquare);
    for (int i = firstColumn; i < lastColumn; ++i)
        for (int j = firstRow; j < lastRow; ++j)
            // Odd i + j, without forming the sum.
            if (((i ^ j) & 1) != 0)
                Canvas.FillRect({i * CheckSquare, j * CheckSquare, (i + 1) * CheckSquare, (j + 1) * CheckSquare}, 0, 0,
                                AllCorners, Opacity, sxCornerRound);
    Canvas.RestoreState(state);
    Canvas.Stroke()->SetStyle(sxBrushNone);
    Canvas.Fill()->SetStyle(sxBrushSolid);
}

void sxPaintColorMarker(TsxCanvas& Canvas, const TsxPoint& Centre, TsxColor Color, float Opacity) {
    TsxRect r{Centre.X, Centre.Y, Centre.X, Centre.Y};
    sxInflateRect(r, 5, 5);
    Canvas.Stroke()->SetStyle(sxBrushSolid);
    Canvas.SetStrokeThickness(1);
    Canvas.Stroke()->SetSolidColor(0xFF000000);
    Canvas.DrawEllipse(r, Opacity);
    sxInflateRect(r, -1, -1);
    Canvas.Stroke()->SetSolidColor(0xFFFFFFFF);
    Canvas.DrawEllipse(r, Opacity);
    sxInflateRect(r, -1, -1);
    Canvas.Fill()->SetStyle(sxBrushSolid);
    Canvas.Fill()->SetSolidColor(Color);
    Canvas.FillEllipse(r, Opacity);
}

void sxPaintStretched(TsxCanvas& Canvas, TsxBitmap& Picture, const TsxRect& Target, float Opacity) {
    const TsxRect source{0, 0, static_cast<float>(Picture.Width()), static_cast<float>(Picture.Height())};
    Canvas.DrawBitmap(&Picture, source, Target, Opacity, false);
}
