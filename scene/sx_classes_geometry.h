// The geometry value types: points, rectangles, vectors, 3x3 matrices and
// polygons, all of 32-bit floats, with their constants and makers.
//
// Matrices act on row vectors, (x', y', w') = (x, y, w) x M, so m31 and m32
// hold the translation and A x B applies A first. Arithmetic is in float,
// except that a value about to be rounded or truncated to a whole number is
// formed in double, so that no float rounding step comes before that one.
#pragma once

#include <vector>

#include "platform/rtl/types.h"

struct TsxPoint {
    float X = 0;
    float Y = 0;
    bool operator==(const TsxPoint&) const = default;
};

// Not kept normalised: Right may lie left of Left.
struct TsxRect {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    TsxPoint TopLeft() const { return {Left, Top}; }
    TsxPoint BottomRight() const { return {Right, Bottom}; }
    bool operator==(const TsxRect&) const = default;
};

// W is 1 for a position and 0 for a direction.
struct TsxVector {
    float X = 0;
    float Y = 0;
    float W = 0;
    bool operator==(const TsxVector&) const = default;
};

struct TsxMatrix {
    float m11 = 0, m12 = 0, m13 = 0;
    float m21 = 0, m22 = 0, m23 = 0;
    float m31 = 0, m32 = 0, m33 = 0;
    bool operator==(const TsxMatrix&) const = default;
};

// A point equal to ClosePolygon ends a closed figure; the points after it
// start the next one.
using TsxPolygon = std::vector<TsxPoint>;

// Below it a determinant counts as zero (a subnormal float).
inline constexpr float Epsilon = 1E-40f;
inline constexpr TsxMatrix IdentityMatrix{1, 0, 0, 0, 1, 0, 0, 0, 1};
inline constexpr TsxPoint ClosePolygon{65535, 65535};
inline constexpr float sxPi = 3.1415927f;

inline TsxPoint sxPoint(float X, float Y) { return {X, Y}; }
inline TsxPoint sxAddPoint(const TsxPoint& A, const TsxPoint& B) { return {A.X + B.X, A.Y + B.Y}; }
inline TsxRect sxRect(float Left, float Top, float Right, float Bottom) { return {Left, Top, Right, Bottom}; }
inline TsxVector sxVector(float X, float Y, float W) { return {X, Y, W}; }
inline TsxVector sxVectorFromPoint(const TsxPoint& P, float W) { return {P.X, P.Y, W}; }
// W is dropped, not divided by.
inline TsxPoint sxPointFromVector(const TsxVector& V) { return {V.X, V.Y}; }
inline float sxRectWidth(const TsxRect& R) { return R.Right - R.Left; }
inline float sxRectHeight(const TsxRect& R) { return R.Bottom - R.Top; }
inline TRect sxIntegerRect(int Left, int Top, int Right, int Bottom) { return {Left, Top, Right, Bottom}; }
