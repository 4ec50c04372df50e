// TsxShape: the base of the drawables that paint a figure with a fill brush
// and a stroke brush. It owns both brushes and the stroke settings, loads them
// into the canvas before the object paints, and defines the shape rectangle:
// the local rectangle inset by half the stroke when a stroke is drawn.
//
// The shape publishes nothing itself; each drawable publishes the properties
// it uses, through DeclareFill and DeclareStroke.
#pragma once

#include "platform/rtl/update_field.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_canvas_types.h"
#include "scene/sx_scene_visual.h"

class TsxCanvas;

class TsxShape : public TsxVisualObject {
    SX_CLASS(TsxShape, TsxVisualObject)
public:
    // Fill solid $FFE0E0E0, stroke solid $FF000000 of thickness 1.
    explicit TsxShape(TComponent* AOwner);

    void BeforePaint() override;
    void AfterPaint() override;

    // The local rectangle, inset by StrokeThickness / 2 on every side unless
    // the stroke's style is none.
    TsxRect GetShapeRect();
    // The shape rectangle grown by all the stroke may reach past it; the
    // local rectangle without a stroke.
    TsxPaintArea GetPaintArea() override;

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
    ~TsxShape() override;

    // For drawables whose brushes start from other defaults: a new brush
    // with those defaults replaces the one made by the constructor.
    void RemakeFill(TsxBrushStyle DefaultStyle, TsxColor DefaultColor);
    void RemakeStroke(TsxBrushStyle DefaultStyle, TsxColor DefaultColor);

    // "Fill", into the table of a drawable T.
    template <class T>
    static void DeclareFill(TPropertyListOf<T>& p) {
        p.Object("Fill", &TsxShape::Fill, &TsxShape::SetFill);
    }
    // "Stroke", "StrokeCap", "StrokeDash", "StrokeJoin", "StrokeThickness".
    template <class T>
    static void DeclareStroke(TPropertyListOf<T>& p) {
        using S = TsxShape;
        p.Object("Stroke", &S::Stroke, &S::SetStroke);
        p.Enum("StrokeCap", &S::StrokeCap, &S::SetStrokeCap).Default(sxCapFlat);
        p.Enum("StrokeDash", &S::StrokeDash, &S::SetStrokeDash).Default(sxDashSolid);
        p.Enum("StrokeJoin", &S::StrokeJoin, &S::SetStrokeJoin).Default(sxJoinMiter);
        p.Float("StrokeThickness", &S::StrokeThickness, &S::SetStrokeThickness).Default(1.0f);
    }

    // The outline may turn sharper than a right angle, where a miter reaches
    // past half the stroke (paths, the point of a pie).
    virtual bool HasSharpCorners() const { return false; }

    // The OnChanged handlers of the brushes.
    virtual void FillChanged(TObject* Sender);
    virtual void StrokeChanged(TObject* Sender);
    // The picture changed: the effect pictures are stale and the object repaints.
    void PictureChanged();
    // Stores a value that changes the picture; false when it was the same.
    template <class T>
    bool ChangePicture(T& Field, T Value) {
        if (!UpdateField(Field, Value)) return false;
        PictureChanged();
        return true;
    }

private:
    // Stores a stroke setting that changes how far the stroke reaches.
    template <class T>
    void ChangeStrokeReach(T& Field, T Value) {
        if (Field == Value) return;
        ChangeUpdateRect([&] {
            Field = Value;
            SetEffectsStale(true);
        });
    }

    TOwned<TsxBrush> FFill;
    float FStrokeThickness = 1;
    TOwned<TsxBrush> FStroke;
    TsxStrokeCap FStrokeCap = sxCapFlat;
    TsxStrokeJoin FStrokeJoin = sxJoinMiter;
    TsxStrokeDash FStrokeDash = sxDashSolid;
};
