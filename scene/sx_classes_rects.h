// Rectangle operations. Rectangles are taken as they are: only
// sxNormalizeRectCorners swaps edges.
#pragma once

#include <span>

#include "scene/sx_classes_geometry.h"

void sxOffsetRect(TsxRect& R, float DX, float DY);
void sxMultiplyRect(TsxRect& R, float DX, float DY);
// Negative amounts shrink.
void sxInflateRect(TsxRect& R, float DX, float DY);
// Empty or inverted operands take part like any other.
TsxRect sxUnionRect(const TsxRect& A, const TsxRect& B);
// Bounding rectangle of the points; (61440, 61440, -61440, -61440) for none.
TsxRect sxNormalizeRect(std::span<const TsxPoint> Points);
TsxRect sxNormalizeRectCorners(const TsxRect& R);
// Moves R to the centre of Bounds, the offset rounded to whole units; returns R.
TsxRect sxRectCenter(TsxRect& R, const TsxRect& Bounds);
// Scales R down (never up) to fit Bounds keeping its aspect and centres it;
// returns the ratio of R to Bounds. Bounds without area: R untouched, 1.
float sxFitRect(TsxRect& R, const TsxRect& Bounds);
bool sxIsRectEmpty(const TsxRect& R);
// Rectangles that only touch intersect.
bool sxRectIntersects(const TsxRect& A, const TsxRect& B);
// The intersection on a grid of 1/65535 unit, where touching rectangles do
// not intersect; false with R empty at A's top-left corner. Defined for
// coordinates up to 32768 in size.
bool sxIntersectRect(TsxRect& R, const TsxRect& A, const TsxRect& B);
// False with R = (0, 0, 0, 0) when A and B share no area.
bool sxIntersectIntegerRect(TRect& R, const TRect& A, const TRect& B);
// Edges included.
bool sxPtInRect(const TsxPoint& P, const TsxRect& R);
