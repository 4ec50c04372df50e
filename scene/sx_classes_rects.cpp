/*
 * Float rectangle arithmetic on Left, Top, Right and Bottom edges: moving, scaling, inflating,
 * union, bounding boxes of points, centring and fitting inside bounds, and intersection and point
 * tests. sxFitRect scales R and then hands it to sxRectCenter for placement. sxIntersectRect moves
 * both operands onto an integer grid and reuses the strict test of sxIntersectIntegerRect, so
 * touching rectangles do not meet there, while sxRectIntersects and sxPtInRect count edges.
 */
#include "scene/sx_classes_rects.h"

#include <algorithm>

#include "platform/rtl/sysutils.h"

namespace {
// Start of the bounding box: a point with coordinates between -61440 and 61440 replaces every edge
// at once, and with no points the box comes back inverted.
constexpr float NormalizeStart = 61440;
// Grid steps per unit for sxIntersectRect: an edge at 1.5 becomes Round32 of 98302.5.
constexpr double IntersectGrid = 65535;

TRect ToGrid(const TsxRect& R) {
    return {Round32(R.Left * IntersectGrid), Round32(R.Top * IntersectGrid), Round32(R.Right * IntersectGrid),
            Round32(R.Bottom * IntersectGrid)};
}

// Back from the grid by division, so an edge of 1.5 returns as 98302 or 98303 over 65535, close to
// but not exactly 1.5.
float FromGrid(std::int32_t v) { return static_cast<float>(v / IntersectGrid); }
}  // namespace

void sxOffsetRect(TsxRect& R, float DX, float DY) {
    R.Left += DX;
    R.Right += DX;
    R.Top += DY;
    R.Bottom += DY;
}

void sxMultiplyRect(TsxRect& R, float DX, float DY) {
    R.Left *= DX;
    R.Right *= DX;
    R.Top *= DY;
    R.Bottom *= DY;
}

// Both sides move, so the width grows by twice DX: (0, 0, 10, 10) inflated by 1 is (-1, -1, 11,
// 11).
void sxInflateRect(TsxRect& R, float DX, float DY) {
    R.Left -= DX;
    R.Top -= DY;
    R.Right += DX;
    R.Bottom += DY;
}

TsxRect sxUnionRect(const TsxRect& A, const TsxRect& B) {
    return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
            std::max(A.Bottom, B.Bottom)};
}

// One point may set several edges; the single point (3, 4) gives (3, 4, 3, 4).
TsxRect sxNormalizeRect(std::span<const TsxPoint> Points) {
    TsxRect R{NormalizeStart, NormalizeStart, -NormalizeStart, -NormalizeStart};
    for (const TsxPoint& P : Points) {
        if (P.X < R.Left) R.Left = P.X;
        if (P.Y < R.Top) R.Top = P.Y;
        if (P.X > R.Right) R.Right = P.X;
        if (P.Y > R.Bottom) R.Bottom = P.Y;
    }
    return R;
}

// Passing the four corners through sxNormalizeRect swaps inverted edges: (10, 0, 0, 5) becomes (0,
// 0, 10, 5).
TsxRect sxNormalizeRectCorners(const TsxRect& R) {
    const TsxPoint corners[] = {{R.Left, R.Top}, {R.Right, R.Top}, {R.Right, R.Bottom}, {R.Left, R.Bottom}};
    return sxNormalizeRect(corners);
}

// R is moved to the origin, shifted by half the leftover space, then by Bounds' top-left. A 4-wide
// R in Bounds from 10 to 20: DX is 3, so R.Left ends at 13.
TsxRect sxRectCenter(TsxRect& R, const TsxRect& Bounds) {
    sxOffsetRect(R, -R.Left, -R.Top);
    const auto DX = static_cast<float>(Round((static_cast<double>(sxRectWidth(Bounds)) - sxRectWidth(R)) / 2));
    const auto DY = static_cast<float>(Round((static_cast<double>(sxRectHeight(Bounds)) - sxRectHeight(R)) / 2));
    sxOffsetRect(R, DX, DY);
    sxOffsetRect(R, Bounds.Left, Bounds.Top);
    return R;
}

float sxFitRect(TsxRect& R, const TsxRect& Bounds) {
    const float boundsWidth = sxRectWidth(Bounds);
    const float boundsHeight = sxRectHeight(Bounds);
    // The product is 0 when either side of Bounds is 0; returning here avoids dividing by it.
    if (boundsWidth * boundsHeight == 0) return 1;
    const float width = sxRectWidth(R);
    const float height = sxRectHeight(R);
    const float byWidth = width / boundsWidth;
    const float byHeight = height / boundsHeight;
    // The larger ratio is the side that overflows more: R 200 by 50 in Bounds 100 by 100 gives 2
    // and 0.5, ratio 2, so R becomes 100 by 25.
    const float ratio = byWidth > byHeight ? byWidth : byHeight;
    // Below 1 R already fits and keeps its size; only its origin resets before centring.
    if (ratio < 1)
        R = {0, 0, width, height};
    else
        R = {0, 0, static_cast<float>(Round(static_cast<double>(width) / ratio)),
             static_cast<float>(Round(static_cast<double>(height) / ratio))};
    sxRectCenter(R, Bounds);
    return ratio;
}

bool sxIsRectEmpty(const TsxRect& R) { return sxRectWidth(R) <= 0 || sxRectHeight(R) <= 0; }

bool sxRectIntersects(const TsxRect& A, const TsxRect& B) {
    return !(A.Left > B.Right || A.Right < B.Left || A.Top > B.Bottom || A.Bottom < B.Top);
}

bool sxIntersectIntegerRect(TRect& R, const TRect& A, const TRect& B) {
    // Strict comparisons: (0, 0, 10, 10) and (10, 0, 20, 10) share only an edge, so they do not
    // meet.
    const bool meet = B.Left < A.Right && B.Right > A.Left && B.Top < A.Bottom && B.Bottom > A.Top;
    R = meet ? TRect{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
                     std::min(A.Bottom, B.Bottom)}
             : TRect{};
    return meet;
}

bool sxIntersectRect(TsxRect& R, const TsxRect& A, const TsxRect& B) {
    TRect grid;
    // An overlap that rounds away on the grid counts as none.
    if (!sxIntersectIntegerRect(grid, ToGrid(A), ToGrid(B))) {
        R = {A.Left, A.Top, A.Left, A.Top};
        return false;
    }
    R = {FromGrid(grid.Left), FromGrid(grid.Top), FromGrid(grid.Right), FromGrid(grid.Bottom)};
    return true;
}

bool sxPtInRect(const TsxPoint& P, const TsxRect& R) {
    return R.Left <= P.X && P.X <= R.Right && R.Top <= P.Y && P.Y <= R.Bottom;
}
