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
    using TsxShape::TsxShape;
    static void DeclareProperties(TPropertyList& p);
    void Paint() override;

    TsxLineType LineType() const { return FLineType; }
    void SetLineType(TsxLineType Value) { ChangePicture(FLineType, Value); }

private:
    TsxLineType FLineType = sxLineNormal;
};

class TsxRectangle : public TsxShape {
    SX_CLASS(TsxRectangle, TsxShape)
public:
    using TsxShape::TsxShape;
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
    using TsxRectangle::TsxRectangle;
    static void DeclareProperties(TPropertyList& p);
    void Paint() override;

    TsxSides Sides() const { return FSides; }
    void SetSides(TsxSides Value) { ChangePicture(FSides, Value); }

private:
    TsxSides FSides = AllSides;
};

// Corners rounded by half the shorter side: a capsule.
class TsxRoundRect : public TsxShape {
    SX_CLASS(TsxRoundRect, TsxShape)
public:
    using TsxShape::TsxShape;
    static void DeclareProperties(TPropertyList& p);
    void Paint() override;

    TsxCorners Corners() const { return FCorners; }
    virtual void SetCorners(TsxCorners Value) { ChangePicture(FCorners, Value); }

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
    using TsxShape::TsxShape;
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
    // "StartAngle", "EndAngle".
    static void DeclareAngles(TPropertyList& p);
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
    using TsxEllipse::TsxEllipse;
    void Paint() override;
};

// From the centre along the arc from StartAngle to EndAngle and back.
class TsxPie : public TsxEllipse {
    SX_CLASS(TsxPie, TsxEllipse)
public:
    using TsxEllipse::TsxEllipse;
    static void DeclareProperties(TPropertyList& p) { DeclareAngles(p); }
    void Paint() override;
    // Inside the painted pie when the object has a canvas, else the ellipse test.
    bool PointInObject(float X, float Y) override;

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
};
