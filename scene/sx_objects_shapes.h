// The plain shape drawables: line, rectangles, round rectangle, ellipse,
// circle, pie and arc. Each paints one figure in its shape rectangle (the
// local rectangle inset by half the stroke) at the object's absolute opacity.
// Angles are in degrees; 0 points right and a positive sweep turns clockwise.
#pragma once

#include "scene/sx_objects_shape.h"

class TsxPathData;

SX_ENUM(TsxLineType, sxLineNormal, sxLineHorizontal, sxLineVertical)

// From the top-left to the bottom-right corner of the shape rectangle, or
// along its top or its left edge.
class TsxLine : public TsxShape {
    SX_CLASS(TsxLine, TsxShape)
public:
    explicit TsxLine(TComponent* AOwner) : TsxShape(AOwner) {}
    static void DeclareProperties(TPropertyList& p);
    void Paint() override;

    TsxLineType LineType() const { return FLineType; }
    void SetLineType(TsxLineType Value) { ChangePicture(FLineType, Value); }

protected:
    ~TsxLine() override = default;

private:
    TsxLineType FLineType = sxLineNormal;
};

class TsxRectangle : public TsxShape {
    SX_CLASS(TsxRectangle, TsxShape)
public:
    explicit TsxRectangle(TComponent* AOwner) : TsxShape(AOwner) {}
    static void DeclareProperties(TPropertyList& p);
    void Paint() override;

    float xRadius() const { return FxRadius; }
    virtual void SetxRadius(float Value) { ChangePicture(FxRadius, Value); }
    float yRadius() const { return FyRadius; }
    virtual void SetyRadius(float Value) { ChangePicture(FyRadius, Value); }
    TsxCorners Corners() const { return FCorners; }
    virtual void SetCorners(TsxCorners Value) { ChangePicture(FCorners, Value); }
    TsxCornerType CornerType() const { return FCornerType; }
    virtual void SetCornerType(TsxCornerType Value) { ChangePicture(FCornerType, Value); }

protected:
    ~TsxRectangle() override = default;

private:
    float FyRadius = 0;
    float FxRadius = 0;
    TsxCorners FCorners = AllCorners;
    TsxCornerType FCornerType = sxCornerRound;
};

// A rectangle that strokes only the chosen sides; its fill reaches the
// object's edge on the sides without a stroke.
class TsxSidesRectangle : public TsxRectangle {
    SX_CLASS(TsxSidesRectangle, TsxRectangle)
public:
    explicit TsxSidesRectangle(TComponent* AOwner) : TsxRectangle(AOwner) {}
    static void DeclareProperties(TPropertyList& p);
    void Paint() override;

    TsxSides Sides() const { return FSides; }
    void SetSides(TsxSides Value) { ChangePicture(FSides, Value); }

protected:
    ~TsxSidesRectangle() override = default;

private:
    TsxSides FSides = AllSides;
};

// Corners rounded by half the shorter side: a capsule.
class TsxRoundRect : public TsxShape {
    SX_CLASS(TsxRoundRect, TsxShape)
public:
    explicit TsxRoundRect(TComponent* AOwner) : TsxShape(AOwner) {}
    static void DeclareProperties(TPropertyList& p);
    void Paint() override;

    TsxCorners Corners() const { return FCorners; }
    virtual void SetCorners(TsxCorners Value) { ChangePicture(FCorners, Value); }

protected:
    ~TsxRoundRect() override = default;

private:
    TsxCorners FCorners = AllCorners;
};

// The ellipse also keeps the angles of its pie and arc descendants, which
// publish them: a start angle and an end angle (the pie) or sweep (the arc, as
// the canvas takes it), on the ellipse whose radii are half the object's size
// less the stroke thickness.
class TsxEllipse : public TsxShape {
    SX_CLASS(TsxEllipse, TsxShape)
public:
    explicit TsxEllipse(TComponent* AOwner) : TsxShape(AOwner) {}
    static void DeclareProperties(TPropertyList& p);
    void Paint() override;
    // Inside the ellipse of the whole local rectangle; never for an object
    // without area.
    bool PointInObject(float X, float Y) override;

    float StartAngle() const { return FStartAngle; }
    void SetStartAngle(float Value) { ChangePicture(FStartAngle, Value); }
    float EndAngle() const { return FEndAngle; }
    void SetEndAngle(float Value) { ChangePicture(FEndAngle, Value); }

protected:
    ~TsxEllipse() override = default;

    // "StartAngle", "EndAngle", stored unless they hold the values a new
    // object starts with.
    template <class T>
    static void DeclareAngles(TPropertyListOf<T>& p) {
        p.Float("StartAngle", &TsxEllipse::StartAngle, &TsxEllipse::SetStartAngle).Default(0.0f);
        p.Float("EndAngle", &TsxEllipse::EndAngle, &TsxEllipse::SetEndAngle).Default(-90.0f);
    }
    TsxPoint ArcCenter() { return {Width() / 2, Height() / 2}; }
    TsxPoint ArcRadius() { return {(Width() - StrokeThickness()) / 2, (Height() - StrokeThickness()) / 2}; }

private:
    float FStartAngle = 0;
    float FEndAngle = -90;
};

// The largest circle that fits the shape rectangle, centred. Hit-tested as
// the ellipse of the whole object.
class TsxCircle : public TsxEllipse {
    SX_CLASS(TsxCircle, TsxEllipse)
public:
    explicit TsxCircle(TComponent* AOwner) : TsxEllipse(AOwner) {}
    void Paint() override;

protected:
    ~TsxCircle() override = default;
};

// From the centre along the arc from StartAngle to EndAngle and back.
class TsxPie : public TsxEllipse {
    SX_CLASS(TsxPie, TsxEllipse)
public:
    explicit TsxPie(TComponent* AOwner) : TsxEllipse(AOwner) {}
    static void DeclareProperties(TPropertyList& p) { DeclareAngles(p); }
    void Paint() override;
    // Inside the painted pie when the object has a canvas, else the ellipse test.
    bool PointInObject(float X, float Y) override;

protected:
    ~TsxPie() override = default;

    // Its point, at the centre.
    bool HasSharpCorners() const override { return true; }

private:
    void BuildPath(TsxPathData& Path);
};

// Only the stroke shows by default: the fill starts with style none.
class TsxArc : public TsxEllipse {
    SX_CLASS(TsxArc, TsxEllipse)
public:
    explicit TsxArc(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p) { DeclareAngles(p); }
    void Paint() override;

protected:
    ~TsxArc() override = default;
};
