// The ellipse, the circle, the pie and the arc.
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_path_data.h"
#include "scene/sx_utils_minmax.h"

void TsxEllipse::DeclareProperties(TPropertyList& p) {
    DeclareFill(p);
    DeclareStroke(p);
}

// The fill is painted first so that the stroke lies over its edge.
void TsxEllipse::Paint() {
    TsxCanvas* canvas = Canvas();
    if (!canvas) return;
    const TsxRect s = GetShapeRect();
    const float opacity = GetAbsoluteOpacity();
    canvas->FillEllipse(s, opacity);
    canvas->DrawEllipse(s, opacity);
}

bool TsxEllipse::PointInObject(float X, float Y) {
    const float w = Width(), h = Height();
    // This guards against dividing by a zero width or height below.
    if (w * h == 0) return false;
    const TsxPoint p = AbsoluteToLocal({X, Y});
    // Maps 0..w to -1..1. For w=100, h=50 and a local point (75,25), dx=0.5 and dy=0, so 0.25 ≤ 1
    // and the point is inside.
    const float dx = (2 * p.X - w) / w;
    const float dy = (2 * p.Y - h) / h;
    return dx * dx + dy * dy <= 1;
}

void TsxCircle::Paint() {
    TsxCanvas* canvas = Canvas();
    if (!canvas) return;
    // A square of the longer side, fitted into the shape rectangle, gives the circle's bounds.
    const float side = MaxFloat(Width(), Height());
    TsxRect circle{0, 0, side, side};
    sxFitRect(circle, GetShapeRect());
    const float opacity = GetAbsoluteOpacity();
    canvas->FillEllipse(circle, opacity);
    canvas->DrawEllipse(circle, opacity);
}

void TsxPie::BuildPath(TsxPathData& Path) {
    const TsxPoint center = ArcCenter();
    Path.MoveTo(center);
    // The sweep is End minus Start. The defaults 0 and -90 give a sweep of -90: a quarter turn
    // counterclockwise from the right.
    Path.AddArc(center, ArcRadius(), StartAngle(), EndAngle() - StartAngle());
    Path.LineTo(center);
    Path.ClosePath();
}

void TsxPie::Paint() {
    TsxCanvas* canvas = Canvas();
    if (!canvas) return;
    TOwned<TsxPathData> path(new TsxPathData());
    BuildPath(*path);
    // The path's own bounds: drawn where it was built.
    TsxRect bounds;
    path->GetBounds(bounds);
    const float opacity = GetAbsoluteOpacity();
    canvas->FillPath(*path, bounds, opacity);
    canvas->DrawPath(*path, bounds, opacity);
}

bool TsxPie::PointInObject(float X, float Y) {
    TsxCanvas* canvas = Canvas();
    if (!canvas) return TsxEllipse::PointInObject(X, Y);
    // This builds the same path Paint draws, so the hit test matches the picture. The point is
    // made local because the path is built in local coordinates.
    TOwned<TsxPathData> path(new TsxPathData());
    BuildPath(*path);
    TsxRect bounds;
    path->GetBounds(bounds);
    return canvas->PtInPath(AbsoluteToLocal({X, Y}), bounds, *path);
}

// The fill is rebuilt with style none but keeps the brush's default colour, so a new arc shows
// only its stroke.
TsxArc::TsxArc(TComponent* AOwner) : TsxEllipse(AOwner) { RemakeFill(sxBrushNone, Fill()->DefaultColor()); }

void TsxArc::Paint() {
    TsxCanvas* canvas = Canvas();
    if (!canvas) return;
    const float opacity = GetAbsoluteOpacity();
    // The canvas takes the fourth argument as the sweep.
    canvas->FillArc(ArcCenter(), ArcRadius(), StartAngle(), EndAngle(), opacity);
    canvas->DrawArc(ArcCenter(), ArcRadius(), StartAngle(), EndAngle(), opacity);
}
