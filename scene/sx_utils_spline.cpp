#include "scene/sx_utils_spline.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/sysutils.h"

namespace {
using TSegment = TsxSpline::TSegment;

// The first derivatives at the points under natural end conditions: the
// tridiagonal system with diagonal 2, 4, ..., 4, 2 and ones beside it,
// solved by a Cholesky factorisation. Needs at least two points.
std::vector<float> SolveSplineSystem(const std::vector<float>& R) {
    const size_t n = R.size();
    std::vector<float> L(n), M(n), Z(n), D(n);
    L[0] = 1.4142135f;
    M[0] = 0.7071068f;
    for (size_t i = 1; i + 1 < n; ++i) {
        L[i] = std::sqrt(4 - M[i - 1] * M[i - 1]);
        M[i] = 1 / L[i];
    }
    L[n - 1] = std::sqrt(2 - M[n - 2] * M[n - 2]);
    Z[0] = R[0] / L[0];
    for (size_t i = 1; i < n; ++i) Z[i] = (R[i] - M[i - 1] * Z[i - 1]) / L[i];
    D[n - 1] = Z[n - 1] / L[n - 1];
    for (size_t i = n - 1; i-- > 0;) D[i] = (Z[i] - M[i] * D[i + 1]) / L[i];
    return D;
}

// One segment per neighbouring pair, stored expanded in the global parameter
// so that evaluation needs no offset. A single point is a constant segment.
TsxSpline::TCoefficients BuildSplineCoefficients(const std::vector<float>& Y) {
    const size_t n = Y.size();
    if (n == 0) return {};
    if (n == 1) return {TSegment{0, 0, 0, Y[0]}};
    std::vector<float> R(n);
    R[0] = 3 * (Y[1] - Y[0]);
    R[n - 1] = 3 * (Y[n - 1] - Y[n - 2]);
    for (size_t i = 1; i + 1 < n; ++i) R[i] = 3 * (Y[i + 1] - Y[i - 1]);
    const std::vector<float> D = SolveSplineSystem(R);
    TsxSpline::TCoefficients segments(n - 1);
    for (size_t k = 0; k + 1 < n; ++k) {
        const float i = static_cast<float>(k);
        const float delta = Y[k + 1] - Y[k];
        const float A = 3 * delta - 2 * D[k] - D[k + 1];
        const float B = -2 * delta + D[k] + D[k + 1];
        segments[k] = {B, A - 3 * i * B, (3 * i * B - 2 * A) * i + D[k], ((A - i * B) * i - D[k]) * i + Y[k]};
    }
    return segments;
}

float EvaluateSpline(const TsxSpline::TCoefficients& Segments, float T) {
    if (Segments.empty()) return 0;
    const int last = static_cast<int>(Segments.size()) - 1;
    int index;
    if (!(T > 0))
        index = 0;  // NaN included
    else if (T > static_cast<float>(last + 1))
        index = last;
    else
        index = std::min(Trunc32(T), last);
    const TSegment& s = Segments[static_cast<size_t>(index)];
    return ((s.Cubic * T + s.Square) * T + s.Linear) * T + s.Constant;
}
}  // namespace

TsxSpline::TsxSpline(const TsxPolygon& Polygon) : FCount(static_cast<int>(Polygon.size())) {
    std::vector<float> xs, ys;
    xs.reserve(Polygon.size());
    ys.reserve(Polygon.size());
    for (const TsxPoint& p : Polygon) {
        xs.push_back(p.X);
        ys.push_back(p.Y);
    }
    FX = BuildSplineCoefficients(xs);
    FY = BuildSplineCoefficients(ys);
}

void TsxSpline::SplineXY(float T, float& X, float& Y) const {
    X = EvaluateSpline(FX, T);
    Y = EvaluateSpline(FY, T);
}
