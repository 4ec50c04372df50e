// Enumerations and sets of the drawing operations, shared by the canvas, the
// shapes and the controls.
#pragma once

#include "platform/rtl/typinfo.h"

SX_ENUM(TsxStrokeCap, sxCapFlat, sxCapRound)
SX_ENUM(TsxStrokeJoin, sxJoinMiter, sxJoinRound, sxJoinBevel)
SX_ENUM(TsxStrokeDash, sxDashSolid, sxDashDash, sxDashDot, sxDashDashDot, sxDashDashDotDot, sxDashCustom)

SX_ENUM(TsxCorner, sxCornerTopLeft, sxCornerTopRight, sxCornerBottomLeft, sxCornerBottomRight)
using TsxCorners = TSet<TsxCorner>;
// The enum order is not the drawing order: DrawRectSides walks the corners clockwise, starting at
// top-left.
inline constexpr TsxCorners AllCorners{sxCornerTopLeft, sxCornerTopRight, sxCornerBottomLeft, sxCornerBottomRight};

// The two inner kinds bend the corner inward around the point opposite it, where the round and
// bevel kinds cut it outward.
SX_ENUM(TsxCornerType, sxCornerRound, sxCornerBevel, sxCornerInnerRound, sxCornerInnerLine)

SX_ENUM(TsxSide, sxSideTop, sxSideLeft, sxSideBottom, sxSideRight)
using TsxSides = TSet<TsxSide>;
inline constexpr TsxSides AllSides{sxSideTop, sxSideLeft, sxSideBottom, sxSideRight};

SX_ENUM(TsxTextAlign, sxTextAlignCenter, sxTextAlignNear, sxTextAlignFar)
