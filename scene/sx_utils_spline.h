// TsxSpline: a natural cubic spline through the points of a polygon, the
// parameter of point i being i. X and Y are splined independently.
#pragma once

#include <vector>

#include "platform/rtl/object.h"
#include "scene/sx_classes_geometry.h"

class TsxSpline : public TObject {
    SX_CLASS(TsxSpline, TObject)
public:
    explicit TsxSpline(const TsxPolygon& Polygon);

    // The spline at T; outside 0 .. N - 1 the first or last segment goes on.
    // An empty polygon gives (0, 0), a single point that point.
    void SplineXY(float T, float& X, float& Y) const;
    int PointCount() const { return FCount; }

    // One segment's polynomial in the global parameter t.
    struct TSegment {
        float Cubic, Square, Linear, Constant;
    };
    using TCoefficients = std::vector<TSegment>;

private:
    TCoefficients FX;
    TCoefficients FY;
    int FCount = 0;
};
