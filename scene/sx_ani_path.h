// TsxPathAnimation moves its parent along a path: the path is flattened into
// a polygon and a spline through its points carries the parent from the
// first point to the last, relative to where the parent stood when the run
// started; with Rotate the parent turns to face the direction of travel.
// TsxPathSwitcher only stores two path texts and a property name; it runs
// its time (1 ms by default) and writes nothing.
#pragma once

#include <string>

#include "scene/sx_classes_geometry.h"
#include "scene/sx_scene_animation.h"
#include "scene/sx_scene_link.h"

class TsxPathData;
class TsxSpline;
class TsxVisualObject;

class TsxPathAnimation : public TsxAnimation {
    SX_CLASS(TsxPathAnimation, TsxAnimation)
public:
    explicit TsxPathAnimation(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    // The base start first (its first frame still uses the previous run's
    // data), then the polygon, spline, target and start position are made
    // anew; the polygon only inside a scene that has a canvas.
    void Start() override;
    void ProcessAnimation() override;

    TsxPathData* Path() const { return FPath.get(); }
    // Copies the path.
    void SetPath(TsxPathData* Value);
    bool Rotate() const { return FRotate; }
    void SetRotate(bool Value) { FRotate = Value; }
    const TsxPolygon& Polygon() const { return FPolygon; }
    // The parent when it is a visual object, from the last start; nullptr once freed.
    TsxVisualObject* TargetObject() const;
    const TsxPoint& StartPosition() const { return FStartPosition; }

protected:
    ~TsxPathAnimation() override;

private:
    void BuildPolygon();
    void TurnTowards(const TsxPoint& From, const TsxPoint& To);

    TOwned<TsxPathData> FPath;
    TsxPolygon FPolygon;
    TsxLink<TsxVisualObject> FTargetObject;
    TsxPoint FStartPosition;
    bool FRotate = false;
    TOwned<TsxSpline> FSpline;
};

class TsxPathSwitcher : public TsxAnimation {
    SX_CLASS(TsxPathSwitcher, TsxAnimation)
public:
    explicit TsxPathSwitcher(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    const std::string& PathTrue() const { return FPathTrue; }
    void SetPathTrue(const std::string& Value) { FPathTrue = Value; }
    const std::string& PathFalse() const { return FPathFalse; }
    void SetPathFalse(const std::string& Value) { FPathFalse = Value; }
    const std::string& PropertyName() const { return FPropertyName; }
    void SetPropertyName(const std::string& Value) { FPropertyName = Value; }

protected:
    ~TsxPathSwitcher() override = default;

private:
    std::string FPathTrue;
    std::string FPathFalse;
    std::string FPropertyName;
};
