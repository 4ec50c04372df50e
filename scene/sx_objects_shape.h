// TsxShape: the base of the drawables that paint a figure with a fill brush
// and a stroke brush. It owns both brushes and the stroke settings, loads them
// into the canvas before the object paints, and defines the shape rectangle:
// the local rectangle inset by half the stroke when a stroke is drawn.
//
// The shape publishes nothing itself; each drawable publishes the properties
// it uses, through DeclareFill and DeclareStroke.
#pragma once

#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_canvas_types.h"
#include "scene/sx_scene_visual.h"

class TsxCanvas;

class TsxShape : public TsxVisualObject {
    SX_CLASS(TsxShape, TsxVisualObject)
public:
    // Fill solid $FFE0E0E0, stroke solid $FF000000 of thickness 1.
    explicit TsxShape(TComponent* AOwner);
    ~TsxShape() override;

    void BeforePaint() override;
    void AfterPaint() override;

    // The local rectangle, inset by StrokeThickness / 2 on every side unless
    // the stroke's style is none.
    TsxRect GetShapeRect();

    TsxBrush* Fill() const { return FFill.get(); }
    void SetFill(TsxBrush* Value) { FFill->Assign(Value); }
    TsxBrush* Stroke() const { return FStroke.get(); }
    void SetStroke(TsxBrush* Value) { FStroke->Assign(Value); }
    float StrokeThickness() const { return FStrokeThickness; }
    void SetStrokeThickness(float Value);
    TsxStrokeCap StrokeCap() const { return FStrokeCap; }
    void SetStrokeCap(TsxStrokeCap Value);
    TsxStrokeJoin StrokeJoin() const { return FStrokeJoin; }
    void SetStrokeJoin(TsxStrokeJoin Value);
    TsxStrokeDash StrokeDash() const { return FStrokeDash; }
    void SetStrokeDash(TsxStrokeDash Value);

    // Loads the brushes and the stroke settings into Canvas.
    void LoadPaintInto(TsxCanvas& Canvas);

protected:
    // For drawables whose brushes start from other defaults: a new brush
    // with those defaults replaces the one made by the constructor.
    void RemakeFill(TsxBrushStyle DefaultStyle, TsxColor DefaultColor);
    void RemakeStroke(TsxBrushStyle DefaultStyle, TsxColor DefaultColor);

    // "Fill".
    static void DeclareFill(TPropertyList& p);
    // "Stroke", "StrokeCap", "StrokeDash", "StrokeJoin", "StrokeThickness".
    static void DeclareStroke(TPropertyList& p);

    // The OnChanged handlers of the brushes.
    virtual void FillChanged(TObject* Sender);
    virtual void StrokeChanged(TObject* Sender);
    // The picture changed: the effect pictures are stale and the object repaints.
    void PictureChanged();
    // Stores a value that changes the picture; false when it was the same.
    template <class T>
    bool ChangePicture(T& Field, T Value) {
        if (Field == Value) return false;
        Field = Value;
        PictureChanged();
        return true;
    }

private:

    TOwned<TsxBrush> FFill;
    float FStrokeThickness = 1;
    TOwned<TsxBrush> FStroke;
    TsxStrokeCap FStrokeCap = sxCapFlat;
    TsxStrokeJoin FStrokeJoin = sxJoinMiter;
    TsxStrokeDash FStrokeDash = sxDashSolid;
};
