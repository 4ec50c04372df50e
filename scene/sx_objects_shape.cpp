/*
 * Implements the shape base. The constructor makes both brushes and wires their OnChanged
 * handlers, so that a fill edit repaints and a stroke edit also recomputes the update rectangle.
 * Before each paint, the brushes and stroke settings are copied into the canvas. After it, dash
 * and thickness go back to solid and 1. Setters go through ChangeStrokeReach when the value moves
 * the area the stroke covers, and through ChangePicture otherwise.
 */
#include "scene/sx_objects_shape.h"

#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_classes_stroke_reach.h"

namespace {
constexpr TsxColor DefaultFillColor = 0xFFE0E0E0;
constexpr TsxColor DefaultStrokeColor = 0xFF000000;
}  // namespace

TsxShape::TsxShape(TComponent* AOwner) : TsxVisualObject(AOwner) {
    RemakeFill(sxBrushSolid, DefaultFillColor);
    RemakeStroke(sxBrushSolid, DefaultStrokeColor);
}

TsxShape::~TsxShape() = default;

void TsxShape::RemakeFill(TsxBrushStyle DefaultStyle, TsxColor DefaultColor) {
    // The handler is set on every new brush, because it is a fresh object that knows nothing of
    // the shape.
    FFill.reset(new TsxBrush(DefaultStyle, DefaultColor));
    FFill->OnChanged = Method<&TsxShape::FillChanged>(this);
}

void TsxShape::RemakeStroke(TsxBrushStyle DefaultStyle, TsxColor DefaultColor) {
    FStroke.reset(new TsxBrush(DefaultStyle, DefaultColor));
    FStroke->OnChanged = Method<&TsxShape::StrokeChanged>(this);
}

TsxRect TsxShape::GetShapeRect() {
    TsxRect r = GetLocalRect();
    // Only the style decides the inset, not the thickness. With thickness 1, a local rectangle
    // {0,0,100,50} becomes {0.5,0.5,99.5,49.5}.
    if (FStroke->Style() != sxBrushNone) {
        const float inset = FStrokeThickness / 2;
        r = {r.Left + inset, r.Top + inset, r.Right - inset, r.Bottom - inset};
    }
    return r;
}

TsxPaintArea TsxShape::GetPaintArea() {
    const TsxRect local = GetLocalRect();
    // With no stroke, the paint area is the local rectangle alone, with no pixel reach.
    if (FStroke->Style() == sxBrushNone) return {local};
    const TsxStrokeReach reach = sxStrokeReach(FStrokeThickness, FStrokeJoin, HasSharpCorners());
    TsxRect stroked = GetShapeRect();
    sxInflateRect(stroked, reach.Units, reach.Units);
    // The union keeps the local rectangle covered even when the stroke reaches less far than the
    // inset.
    return {sxUnionRect(local, stroked), reach.Pixels};
}

void TsxShape::LoadPaintInto(TsxCanvas& Canvas) {
    Canvas.Fill()->Assign(FFill.get());
    Canvas.Stroke()->Assign(FStroke.get());
    Canvas.SetStrokeThickness(FStrokeThickness);
    Canvas.SetStrokeCap(FStrokeCap);
    Canvas.SetStrokeJoin(FStrokeJoin);
    Canvas.SetStrokeDash(FStrokeDash);
}

void TsxShape::BeforePaint() {
    TsxVisualObject::BeforePaint();
    if (TsxCanvas* canvas = Canvas()) LoadPaintInto(*canvas);
}

void TsxShape::AfterPaint() {
    TsxVisualObject::AfterPaint();
    if (TsxCanvas* canvas = Canvas()) {
        // Only dash and thickness are reset. Brushes, cap and join stay as loaded.
        canvas->SetStrokeDash(sxDashSolid);
        canvas->SetStrokeThickness(1);
    }
}

void TsxShape::PictureChanged() {
    SetEffectsStale(true);
    Repaint();
}

void TsxShape::FillChanged(TObject* Sender) { PictureChanged(); }

void TsxShape::StrokeChanged(TObject* Sender) {
    // A stroke switched on or off reaches past the rectangle or stops doing so.
    ChangeUpdateRect([&] { SetEffectsStale(true); });
}

// Thickness and join change how far the stroke reaches. Cap and dash only change the picture.
void TsxShape::SetStrokeThickness(float Value) { ChangeStrokeReach(FStrokeThickness, Value); }
void TsxShape::SetStrokeCap(TsxStrokeCap Value) { ChangePicture(FStrokeCap, Value); }
void TsxShape::SetStrokeJoin(TsxStrokeJoin Value) { ChangeStrokeReach(FStrokeJoin, Value); }
void TsxShape::SetStrokeDash(TsxStrokeDash Value) { ChangePicture(FStrokeDash, Value); }
