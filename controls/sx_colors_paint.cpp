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
    const int state = Canvas.SaveState();
    Canvas.IntersectClipRect(Area);
    Canvas.Stroke()->SetStyle(sxBrushNone);
    Canvas.Fill()->SetStyle(sxBrushSolid);
    Canvas.Fill()->SetSolidColor(LightSquare);
    Canvas.FillRect(Area, 0, 0, AllCorners, Opacity, sxCornerRound);
    Canvas.Fill()->SetSolidColor(DarkSquare);
    // The squares that meet Area.
    const int firstColumn = std::max(0, Floor32(Area.Left / CheckSquare));
    const int lastColumn = Ceil32(Area.Right / CheckSquare);
    const int firstRow = std::max(0, Floor32(Area.Top / CheckSquare));
    const int lastRow = Ceil32(Area.Bottom / CheckSquare);
    for (int i = firstColumn; i < lastColumn; ++i)
        for (int j = firstRow; j < lastRow; ++j)
            if ((i + j) % 2 == 1)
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
