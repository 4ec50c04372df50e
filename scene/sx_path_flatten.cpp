// Flattening a path into a polygon of straight segments.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/rtl/sysutils.h"
#include "scene/sx_path_data.h"

namespace {
constexpr float MinStep = 0.05f;
constexpr std::int64_t MinCurvePoints = 2;
// A huge or NaN coordinate must not turn one curve into millions of points.
constexpr std::int64_t MaxCurvePoints = 1000;

// The cubic from P0 through C1 and C2 to E in power form.
struct TCubic {
    TsxPoint a, b, c, p0;
    TCubic(const TsxPoint& P0, const TsxPoint& C1, const TsxPoint& C2, const TsxPoint& E) : p0(P0) {
        c = {3 * (C1.X - P0.X), 3 * (C1.Y - P0.Y)};
        b = {3 * (C2.X - C1.X) - c.X, 3 * (C2.Y - C1.Y) - c.Y};
        a = {E.X - P0.X - c.X - b.X, E.Y - P0.Y - c.Y - b.Y};
    }
    TsxPoint At(float t) const {
        const float t2 = t * t;
        const float t3 = t2 * t;
        return {a.X * t3 + b.X * t2 + c.X * t + p0.X, a.Y * t3 + b.Y * t2 + c.Y * t + p0.Y};
    }
};

std::int64_t CurvePointCount(const TsxPoint& C1, const TsxPoint& E, float Step) {
    // Measured from the first control point, not from the start.
    const double distance = std::hypot(static_cast<double>(E.X) - C1.X, static_cast<double>(E.Y) - C1.Y);
    return std::clamp(Round(distance / Step), MinCurvePoints, MaxCurvePoints);
}
}  // namespace

TsxPoint TsxPathData::FlattenToPolygon(TsxPolygon& Polygon, float Flatness) const {
    Polygon.clear();
    if (IsEmpty()) return {};
    TsxRect bounds;
    GetBounds(bounds);
    const float width = sxRectWidth(bounds);
    const float height = sxRectHeight(bounds);
    const TsxPoint size{std::fabs(width), std::fabs(height)};
    float step = std::min(width / 100, height / 100) * Flatness;
    if (!(step >= MinStep)) step = MinStep;

    // A path that draws or closes before any move-to starts at (0,0).
    TsxPoint current;
    TsxPoint figureStart;
    const size_t count = FPathPoints.size();
    for (size_t i = 0; i < count; ++i) {
        const TsxPathPoint& record = FPathPoints[i];
        switch (record.Kind) {
            case sxPathPointMoveTo:
                figureStart = record.Point;
                [[fallthrough]];
            case sxPathPointLineTo:
                Polygon.push_back(record.Point);
                current = record.Point;
                break;
            case sxPathPointCurveTo: {
                // A curve group cut short at the end of the path is left out.
                if (count - i < 3) return size;
                const TsxPoint& c1 = record.Point;
                const TsxPoint& c2 = FPathPoints[i + 1].Point;
                const TsxPoint& end = FPathPoints[i + 2].Point;
                const std::int64_t points = CurvePointCount(c1, end, step);
                const TCubic cubic(current, c1, c2, end);
                const float dt = 1.0f / static_cast<float>(points - 1);
                float t = 0;
                for (std::int64_t k = 0; k < points; ++k, t += dt) Polygon.push_back(cubic.At(t));
                current = end;
                i += 2;
                break;
            }
            case sxPathPointClose:
                Polygon.push_back(figureStart);
                Polygon.push_back(ClosePolygon);
                break;
        }
    }
    return size;
}
