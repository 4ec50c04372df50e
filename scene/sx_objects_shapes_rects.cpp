// The line and the rectangles.
#include "scene/sx_classes_canvas.h"
#include "scene/sx_objects_shapes.h"

void TsxLine::DeclareProperties(TPropertyList& p) {
    DeclareStroke(p);
    // LineType picks which corners of the shape rectangle the line joins; only the stroke is
    // declared, because a line has no fill.
    p.Enum("LineType", &TsxLine::LineType, &TsxLine::SetLineType);
}

void TsxLine::Paint() {
    TsxCanvas* canvas = Canvas();
    if (!canvas) return;
    const TsxRect s = GetShapeRect();
    // By default the line runs from top-left to bottom-right; horizontal keeps the top edge and
    // vertical the left edge, so a shape rectangle (0,0,50,20) gives (0,0)-(50,0) or (0,0)-(0,20).
    TsxPoint end{s.Right, s.Bottom};
    if (FLineType == sxLineHorizontal) end = {s.Right, s.Top};
    if (FLineType == sxLineVertical) end = {s.Left, s.Bottom};
    canvas->DrawLine({s.Left, s.Top}, end, GetAbsoluteOpacity());
}

void TsxRectangle::DeclareProperties(TPropertyList& p) {
    using T = TsxRectangle;
    DeclareFill(p);
    DeclareStroke(p);
    p.Float("xRadius", &T::xRadius, &T::SetxRadius);
    p.Float("yRadius", &T::yRadius, &T::SetyRadius);
    p.Set("Corners", &T::Corners, &T::SetCorners).Default(AllCorners);
    p.Enum("CornerType", &T::CornerType, &T::SetCornerType).Default(sxCornerRound);
}

void TsxRectangle::Paint() {
    TsxCanvas* canvas = Canvas();
    if (!canvas) return;
    const TsxRect s = GetShapeRect();
    const float opacity = GetAbsoluteOpacity();
    // The fill goes first so the outline is drawn over it, both with the same radii, corners and
    // corner type.
    canvas->FillRect(s, FxRadius, FyRadius, FCorners, opacity, FCornerType);
    canvas->DrawRect(s, FxRadius, FyRadius, FCorners, opacity, FCornerType);
}

void TsxSidesRectangle::DeclareProperties(TPropertyList& p) {
    p.Set("Sides", &TsxSidesRectangle::Sides, &TsxSidesRectangle::SetSides).Default(AllSides);
}

void TsxSidesRectangle::Paint() {
    TsxCanvas* canvas = Canvas();
    if (!canvas) return;
    const TsxRect s = GetShapeRect();
    // Half the stroke, or 0 without one: the fill covers that margin on the
    // sides that have no stroke.
    const float d = s.Left;
    TsxRect f = s;
    if (!FSides.Contains(sxSideTop)) f.Top -= d;
    if (!FSides.Contains(sxSideLeft)) f.Left -= d;
    if (!FSides.Contains(sxSideBottom)) f.Bottom += d;
    if (!FSides.Contains(sxSideRight)) f.Right += d;
    const float opacity = GetAbsoluteOpacity();
    // The fill uses the widened rectangle f, while the outline stays on s and draws only the sides
    // in FSides.
    canvas->FillRect(f, xRadius(), yRadius(), Corners(), opacity, CornerType());
    canvas->DrawRectSides(s, xRadius(), yRadius(), Corners(), opacity, FSides, CornerType());
}

void TsxRoundRect::DeclareProperties(TPropertyList& p) {
    DeclareFill(p);
    DeclareStroke(p);
    p.Set("Corners", &TsxRoundRect::Corners, &TsxRoundRect::SetCorners).Default(AllCorners);
}

void TsxRoundRect::Paint() {
    TsxCanvas* canvas = Canvas();
    if (!canvas) return;
    const TsxRect s = GetShapeRect();
    // The radius is half the shape rectangle's shorter side, judged by the object's size: a wide
    // object with a 100 by 40 shape rectangle gets radius 20, which makes both short ends half
    // circles.
    const float radius = (Height() < Width() ? sxRectHeight(s) : sxRectWidth(s)) / 2;
    const float opacity = GetAbsoluteOpacity();
    // The corner type is fixed to round here; only Corners is a property.
    canvas->FillRect(s, radius, radius, FCorners, opacity, sxCornerRound);
    canvas->DrawRect(s, radius, radius, FCorners, opacity, sxCornerRound);
}
