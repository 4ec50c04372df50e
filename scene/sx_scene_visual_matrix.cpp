// TsxVisualObject: local and absolute matrices, coordinate conversion and
// SetBoundsRect.
#include <array>
#include <cmath>

#include "scene/sx_classes_matrix.h"
#include "scene/sx_scene_visual.h"

namespace {
// Takes every point to the origin.
constexpr TsxMatrix CollapsingMatrix{0, 0, 0, 0, 0, 0, 0, 0, 1};

bool AllFinite(const TsxMatrix& M) {
    const std::array<float, 9> e{M.m11, M.m12, M.m13, M.m21, M.m22, M.m23, M.m31, M.m32, M.m33};
    for (float v : e)
        if (!std::isfinite(v)) return false;
    return true;
}

// Determinant by expansion along the first row; a matrix that scales one axis to 0 has a
// determinant of 0 and counts as singular, as does any below Epsilon or not finite.
bool Invertible(const TsxMatrix& M) {
    if (!AllFinite(M)) return false;
    const float det = M.m11 * (M.m22 * M.m33 - M.m23 * M.m32) - M.m12 * (M.m21 * M.m33 - M.m23 * M.m31) +
                      M.m13 * (M.m21 * M.m32 - M.m22 * M.m31);
    return std::isfinite(det) && std::fabs(det) >= Epsilon;
}
}  // namespace

// Detaches OnChange while setting the point and restores it after, so the position moves without
// its change handler running; callers rebuild the matrix themselves through MatrixChanged.
void TsxVisualObject::SetPointSilently(TsxPosition& Position, const TsxPoint& Value) {
    const TNotifyEvent onChange = Position.OnChange;
    Position.OnChange = nullptr;
    Position.SetPoint(Value);
    Position.OnChange = onChange;
}

// Repaints before and after, covering the old and the new area. With a rotation, the object turns
// around FRotateCenter taken as fractions of its size: a centre of 0.5, 0.5 on 100 by 40 turns
// around 50, 20, before scale and position apply.
void TsxVisualObject::MatrixChanged() {
    if (SceneTakesUpdates()) Repaint();
    FLocalMatrix = IdentityMatrix;
    FLocalMatrix.m11 = FScale->X();
    FLocalMatrix.m22 = FScale->Y();
    FLocalMatrix.m31 = FPosition->X();
    FLocalMatrix.m32 = FPosition->Y();
    if (FRotateAngle != 0) {
        const float cx = FRotateCenter->X() * FWidth;
        const float cy = FRotateCenter->Y() * FHeight;
        TsxMatrix m = sxMatrixMultiply(sxCreateTranslationMatrix(-cx, -cy),
                                       sxCreateRotationMatrix(sxDegToRad(FRotateAngle)));
        m = sxMatrixMultiply(m, sxCreateTranslationMatrix(cx, cy));
        FLocalMatrix = sxMatrixMultiply(m, FLocalMatrix);
    }
    RecalcAbsolute();
    RecalcUpdateRect();
    if (SceneTakesUpdates()) Repaint();
}

// Recomputed only when marked stale, as the local matrix times the parent's children matrix times
// the parent's absolute matrix, which refreshes itself the same way.
TsxMatrix TsxVisualObject::GetAbsoluteMatrix() {
    if (FAbsoluteMatrixStale) {
        const TsxMatrix before = FAbsoluteMatrix;
        if (TsxVisualObject* parent = VisualParent())
            FAbsoluteMatrix = sxMatrixMultiply(sxMatrixMultiply(FLocalMatrix, parent->GetChildrenMatrix()),
                                               parent->GetAbsoluteMatrix());
        else
            FAbsoluteMatrix = FLocalMatrix;
        FAbsoluteMatrixStale = false;
        // A layout pass that placed the object where it was keeps its effect pictures.
        if (!FInPaintTo && FAbsoluteMatrix != before) {
            FEffectsStale = true;
            if (SceneTakesUpdates()) Repaint();
        }
    }
    return FAbsoluteMatrix;
}

// A matrix that can't be inverted, or whose inverse overflows, yields the collapsing matrix, so
// AbsoluteToLocal gives the origin rather than NaN.
TsxMatrix TsxVisualObject::GetInvertAbsoluteMatrix() {
    TsxMatrix m = GetAbsoluteMatrix();
    if (!Invertible(m)) return CollapsingMatrix;
    sxInvertMatrix(m);
    // A determinant near the smallest floats overflows its reciprocal.
    return AllFinite(m) ? m : CollapsingMatrix;
}

// Only marks the subtree stale; RecalcAbsoluteNow below computes it at once, each object before
// its children.
void TsxVisualObject::RecalcAbsolute() {
    FAbsoluteMatrixStale = true;
    ForEachVisualChild([](TsxVisualObject& child) { child.RecalcAbsolute(); });
}

void TsxVisualObject::RecalcAbsoluteNow() {
    GetAbsoluteMatrix();
    ForEachVisualChild([](TsxVisualObject& child) { child.RecalcAbsoluteNow(); });
}

// Multiplies only the Scale values up the ancestor chain; rotation and children matrices are not
// taken in.
TsxPoint TsxVisualObject::GetAbsoluteScale() {
    TsxPoint scale = FScale->Point();
    for (TsxVisualObject* ancestor = VisualParent(); ancestor; ancestor = ancestor->VisualParent()) {
        scale.X *= ancestor->Scale()->X();
        scale.Y *= ancestor->Scale()->Y();
    }
    return scale;
}

TsxPoint TsxVisualObject::LocalToAbsolute(const TsxPoint& P) {
    return sxPointFromVector(sxVectorTransform(sxVectorFromPoint(P, 1), GetAbsoluteMatrix()));
}

TsxPoint TsxVisualObject::AbsoluteToLocal(const TsxPoint& P) {
    return sxPointFromVector(sxVectorTransform(sxVectorFromPoint(P, 1), GetInvertAbsoluteMatrix()));
}

// A W of 0 drops the translation, so only direction and length are mapped.
TsxVector TsxVisualObject::LocalToAbsoluteVector(TsxVector V) {
    V.W = 0;
    return sxVectorTransform(V, GetAbsoluteMatrix());
}

TsxVector TsxVisualObject::AbsoluteToLocalVector(TsxVector V) {
    V.W = 0;
    return sxVectorTransform(V, GetInvertAbsoluteMatrix());
}

// Keeps the rotate centre where R puts it: the centre point of R is mapped into the parent's
// space, and Position is set back from it by the scaled centre offset. A negative width or height
// is stored as positive, with that axis's scale flipped.
void TsxVisualObject::SetBoundsRect(const TsxRect& R) {
    Repaint();
    FWidth = R.Right - R.Left;
    FHeight = R.Bottom - R.Top;
    const TsxPoint center = FRotateCenter->Point();
    TsxPoint p = LocalToAbsolute({R.Left + FWidth * center.X, R.Top + FHeight * center.Y});
    if (TsxVisualObject* parent = VisualParent()) p = parent->AbsoluteToLocal(p);
    SetPointSilently(*FPosition, {p.X - center.X * FScale->X() * FWidth, p.Y - center.Y * FScale->Y() * FHeight});
    TsxPoint scale = FScale->Point();
    if (FWidth < 0) {
        FWidth = -FWidth;
        scale.X = -scale.X;
    }
    if (FHeight < 0) {
        FHeight = -FHeight;
        scale.Y = -scale.Y;
    }
    SetPointSilently(*FScale, scale);
    MatrixChanged();
    Realign();
}
