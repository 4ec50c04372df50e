/*
 * Implements angle conversion, 3x3 matrix product and inversion, rotation and translation makers,
 * and 2D vector measures for row vectors. Trigonometry runs in double and narrows to float.
 * Matrices built here put the translation in the third row, which sxVectorTransform applies when W
 * is 1.
 */
#include "scene/sx_classes_matrix.h"

#include <cmath>

namespace {
constexpr float DegToRadFactor = 0.017453292f;
constexpr float RadToDegFactor = 57.29578f;
// 1/360 is kept in double so that the whole-turn count is formed in double before truncation.
constexpr double TurnsPerDegree = 0.0027777778;
constexpr double Turn = 360;
constexpr float HalfTurn = 180;
}  // namespace

void sxSinCos(float Angle, float& Sin, float& Cos) {
    Sin = static_cast<float>(std::sin(static_cast<double>(Angle)));
    Cos = static_cast<float>(std::cos(static_cast<double>(Angle)));
}

float sxDegToRad(float Angle) { return Angle * DegToRadFactor; }

float sxRadToDeg(float Angle) { return Angle * RadToDegFactor; }

float sxNormalizeAngle(float Angle) {
    // Truncates toward zero: 725 gives 2 turns and 5; -560 gives -1 turn and -200, which becomes
    // 160 after the added turn.
    const double turns = std::trunc(Angle * TurnsPerDegree);
    float result = static_cast<float>(Angle - turns * Turn);
    if (result < -HalfTurn) result = static_cast<float>(result + Turn);
    return result;
}

TsxMatrix sxMatrixMultiply(const TsxMatrix& A, const TsxMatrix& B) {
    TsxMatrix R;
    R.m11 = A.m11 * B.m11 + A.m12 * B.m21 + A.m13 * B.m31;
    R.m12 = A.m11 * B.m12 + A.m12 * B.m22 + A.m13 * B.m32;
    R.m13 = A.m11 * B.m13 + A.m12 * B.m23 + A.m13 * B.m33;
    R.m21 = A.m21 * B.m11 + A.m22 * B.m21 + A.m23 * B.m31;
    R.m22 = A.m21 * B.m12 + A.m22 * B.m22 + A.m23 * B.m32;
    R.m23 = A.m21 * B.m13 + A.m22 * B.m23 + A.m23 * B.m33;
    R.m31 = A.m31 * B.m11 + A.m32 * B.m21 + A.m33 * B.m31;
    R.m32 = A.m31 * B.m12 + A.m32 * B.m22 + A.m33 * B.m32;
    R.m33 = A.m31 * B.m13 + A.m32 * B.m23 + A.m33 * B.m33;
    return R;
}

void sxInvertMatrix(TsxMatrix& M) {
    // Cofactor expansion along the first row.
    const float det = M.m11 * (M.m22 * M.m33 - M.m23 * M.m32) - M.m12 * (M.m21 * M.m33 - M.m23 * M.m31) +
                      M.m13 * (M.m21 * M.m32 - M.m22 * M.m31);
    // Near-singular matrices become the identity instead of being divided by a tiny determinant.
    if (std::fabs(det) < Epsilon) {
        M = IdentityMatrix;
        return;
    }
    // The transposed cofactors; scaled by 1/det they give the inverse.
    const TsxMatrix adjugate{M.m22 * M.m33 - M.m23 * M.m32,    -(M.m12 * M.m33 - M.m13 * M.m32),
                             M.m12 * M.m23 - M.m13 * M.m22,    -(M.m21 * M.m33 - M.m23 * M.m31),
                             M.m11 * M.m33 - M.m13 * M.m31,    -(M.m11 * M.m23 - M.m13 * M.m21),
                             M.m21 * M.m32 - M.m22 * M.m31,    -(M.m11 * M.m32 - M.m12 * M.m31),
                             M.m11 * M.m22 - M.m12 * M.m21};
    const float scale = 1 / det;
    M = adjugate;
    for (float* e : {&M.m11, &M.m12, &M.m13, &M.m21, &M.m22, &M.m23, &M.m31, &M.m32, &M.m33}) *e *= scale;
}

TsxMatrix sxCreateTranslationMatrix(float X, float Y) {
    TsxMatrix m = IdentityMatrix;
    // Goes in the third row, which row vectors with W 1 pick up.
    m.m31 = X;
    m.m32 = Y;
    return m;
}

TsxMatrix sxCreateRotationMatrix(float Angle) {
    float sin, cos;
    sxSinCos(Angle, sin, cos);
    TsxMatrix R;
    // The row (1, 0) maps to (cos, sin), so a positive angle turns +X toward +Y; m13, m23, m31 and
    // m32 stay 0.
    R.m11 = cos;
    R.m12 = sin;
    R.m21 = -sin;
    R.m22 = cos;
    R.m33 = 1;
    return R;
}

TsxVector sxVectorTransform(const TsxVector& V, const TsxMatrix& M) {
    // W weighs the third row: with translation (10, 20) the point (1, 2, 1) becomes (11, 22, 1),
    // while the direction (1, 2, 0) becomes (1, 2, 1).
    return {V.X * M.m11 + V.Y * M.m21 + V.W * M.m31, V.X * M.m12 + V.Y * M.m22 + V.W * M.m32, 1};
}

TsxVector sxVectorSubtract(const TsxVector& A, const TsxVector& B) { return {A.X - B.X, A.Y - B.Y, 1}; }

float sxVectorLength(const TsxVector& V) { return std::sqrt(V.X * V.X + V.Y * V.Y); }

float sxVectorDotProduct(const TsxVector& A, const TsxVector& B) { return A.X * B.X + A.Y * B.Y; }

float sxVectorCrossProductZ(const TsxVector& A, const TsxVector& B) { return A.X * B.Y - A.Y * B.X; }

float sxVectorAngleCosine(const TsxVector& A, const TsxVector& B) {
    const float lengthA = sxVectorLength(A);
    const float lengthB = sxVectorLength(B);
    // Guards the division against a zero length.
    if (lengthA == 0 || lengthB == 0) return 0;
    return sxVectorDotProduct(A, B) / (lengthA * lengthB);
}

float sxAngleBetweenVectors(const TsxVector& A, const TsxVector& B) {
    const float angle = sxRadToDeg(static_cast<float>(std::acos(static_cast<double>(sxVectorAngleCosine(A, B)))));
    // For A (1, 0) and B (0, 1), cosine 0 gives 90 degrees and the cross product is 1, so the
    // result is -90.
    return sxVectorCrossProductZ(A, B) < 0 ? angle : -angle;
}
