// Circular and elliptic arcs appended as cubic segments of at most a quarter
// turn each.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_matrix.h"
#include "scene/sx_path_data.h"

namespace {
constexpr float TwoPi = 2 * sxPi;
constexpr float QuarterTurn = sxPi / 2;
constexpr double PreciseQuarterTurn = std::numbers::pi / 2;
// A sweep this close to a whole number of quarter turns is not split again.
constexpr double SplitTolerance = 0.01;
constexpr int MaxArcSegments = 4;

bool IsFinite(const TsxPoint& P) { return std::isfinite(P.X) && std::isfinite(P.Y); }

// Appends the arc's segments, the first one marked First. An infinite or NaN
// number gives no arc at all: no NaN points, no full ellipse from a NaN sweep.
void AppendArc(TsxPathData& Path, const TsxPoint& Center, const TsxPoint& Radius, float StartAngle, float SweepAngle,
               bool First) {
    if (!IsFinite(Center) || !IsFinite(Radius) || !std::isfinite(StartAngle) || !std::isfinite(SweepAngle)) return;
    float start = sxDegToRad(StartAngle);
    float sweep = sxDegToRad(SweepAngle);
    start -= static_cast<float>(Trunc(start / TwoPi)) * TwoPi;
    sweep = std::clamp(sweep, -TwoPi, TwoPi);
    if (std::fabs(sweep) < 1e-10f) return;

    double total = 0;
    bool done = false;
    for (int segment = 0; segment < MaxArcSegments && !done; ++segment) {
        const double before = total;
        float local;
        if (sweep < 0) {
            local = -QuarterTurn;
            total -= PreciseQuarterTurn;
            done = total <= sweep + SplitTolerance;
        } else {
            local = QuarterTurn;
            total += PreciseQuarterTurn;
            done = total >= sweep - SplitTolerance;
        }
        if (done) local = static_cast<float>(sweep - before);
        Path.AddArcSegment(First && segment == 0, Center.X, Center.Y, Radius.X, Radius.Y, start, local);
        start += local;
    }
}
// The end-point arc in centre form: centre, radii (scaled up when too small to
// reach both ends), start angle and sweep in radians.
struct TCentredArc {
    double cx, cy, rx, ry, start, sweep;
};

// Worked in double so that squares of large or tiny radii stay finite. Needs
// distinct end points and non-zero radii.
TCentredArc CentredArc(const TsxPoint& From, const TsxPoint& Radius, double Phi, bool LargeArc, bool Sweep,
                       const TsxPoint& To) {
    TCentredArc arc;
    arc.rx = std::fabs(static_cast<double>(Radius.X));
    arc.ry = std::fabs(static_cast<double>(Radius.Y));
    const double cosPhi = std::cos(Phi);
    const double sinPhi = std::sin(Phi);
    const double dx2 = (static_cast<double>(From.X) - To.X) / 2;
    const double dy2 = (static_cast<double>(From.Y) - To.Y) / 2;
    const double x1 = cosPhi * dx2 + sinPhi * dy2;
    const double y1 = -sinPhi * dx2 + cosPhi * dy2;

    const double lambda = x1 * x1 / (arc.rx * arc.rx) + y1 * y1 / (arc.ry * arc.ry);
    if (lambda > 1) {
        arc.rx *= std::sqrt(lambda);
        arc.ry *= std::sqrt(lambda);
    }
    const double rx = arc.rx;
    const double ry = arc.ry;
    const double rx2 = rx * rx;
    const double ry2 = ry * ry;
    const double sign = LargeArc == Sweep ? -1 : 1;
    const double sq = std::max(0.0, (rx2 * ry2 - rx2 * y1 * y1 - ry2 * x1 * x1) / (rx2 * y1 * y1 + ry2 * x1 * x1));
    const double coef = sign * std::sqrt(sq);
    const double cx1 = coef * rx * y1 / ry;
    const double cy1 = -coef * ry * x1 / rx;
    arc.cx = (static_cast<double>(From.X) + To.X) / 2 + cosPhi * cx1 - sinPhi * cy1;
    arc.cy = (static_cast<double>(From.Y) + To.Y) / 2 + sinPhi * cx1 + cosPhi * cy1;

    const double ux = (x1 - cx1) / rx;
    const double uy = (y1 - cy1) / ry;
    const double vx = (-x1 - cx1) / rx;
    const double vy = (-y1 - cy1) / ry;
    const double uLength = std::hypot(ux, uy);
    arc.start = (uy < 0 ? -1 : 1) * std::acos(std::clamp(ux / uLength, -1.0, 1.0));
    const double cosSweep = (ux * vx + uy * vy) / (uLength * std::hypot(vx, vy));
    arc.sweep = (ux * vy - uy * vx < 0 ? -1 : 1) * std::acos(std::clamp(cosSweep, -1.0, 1.0));
    if (!Sweep && arc.sweep > 0)
        arc.sweep -= 2 * std::numbers::pi;
    else if (Sweep && arc.sweep < 0)
        arc.sweep += 2 * std::numbers::pi;
    return arc;
}
}  // namespace

void TsxPathData::AddArc(const TsxPoint& Center, const TsxPoint& Radius, float StartAngle, float SweepAngle) {
    AppendArc(*this, Center, Radius, StartAngle, SweepAngle, true);
}

void TsxPathData::AddArcContinued(const TsxPoint& Center, const TsxPoint& Radius, float StartAngle, float SweepAngle) {
    AppendArc(*this, Center, Radius, StartAngle, SweepAngle, false);
}

void TsxPathData::AddArcSegment(bool First, float CX, float CY, float RX, float RY, float StartAngle,
                                float SweepAngle) {
    const float half = SweepAngle / 2;
    const float x0 = std::cos(half);
    const float y0 = std::sin(half);
    const float tx = (1 - x0) * 4 / 3;
    const float ty = y0 - tx * x0 / y0;
    const TsxPoint unit[4] = {{x0, -y0}, {x0 + tx, -ty}, {x0 + tx, ty}, {x0, y0}};
    const float middle = StartAngle + half;
    const float sn = std::sin(middle);
    const float cs = std::cos(middle);
    TsxPoint p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = {CX + RX * (unit[i].X * cs - unit[i].Y * sn), CY + RY * (unit[i].X * sn + unit[i].Y * cs)};
    if (First) {
        if (IsEmpty())
            MoveTo(p[0]);
        else
            LineTo(p[0]);
    }
    CurveTo(p[1], p[2], p[3]);
}

void TsxPathData::AddArcTo(const TsxPoint& From, const TsxPoint& Radius, float XAxisRotation, bool LargeArc, bool Sweep,
                           const TsxPoint& To) {
    if (!IsFinite(From) || !IsFinite(Radius) || !std::isfinite(XAxisRotation) || !IsFinite(To)) return;
    // The degenerate arcs of the usual path rules, which would otherwise divide by zero.
    if (From == To) return;
    if (Radius.X == 0 || Radius.Y == 0) {
        LineTo(To);
        return;
    }
    const double phi = sxDegToRad(XAxisRotation);
    const TCentredArc arc = CentredArc(From, Radius, phi, LargeArc, Sweep, To);

    // Built around the origin, then turned and moved onto the centre.
    const size_t first = FPathPoints.size();
    AddArcContinued({}, {DoubleToSingle(arc.rx), DoubleToSingle(arc.ry)}, sxRadToDeg(static_cast<float>(arc.start)),
                    sxRadToDeg(static_cast<float>(arc.sweep)));
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    for (size_t i = first; i < FPathPoints.size(); ++i) {
        TsxPoint& p = FPathPoints[i].Point;
        const double x = p.X;
        const double y = p.Y;
        p = {DoubleToSingle(x * cosPhi - y * sinPhi + arc.cx), DoubleToSingle(x * sinPhi + y * cosPhi + arc.cy)};
    }
}
