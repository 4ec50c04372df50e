// Placing the plain crop into the icon as the style's kind says.
#pragma once

#include "app/icon_style.h"

class TsxBitmap;

// Target becomes:
// - kind 1 in the icon pass: 256 x 256, the crop warped in perspective into
//   the style's quadrilateral (scaled to the target), clear outside it;
// - kind 2: N x N, the crop turned by Angle degrees about the top-left corner
//   (clockwise for a positive angle) and then shifted by N x ShiftX, N x ShiftY;
// - any other kind, and kind 1 in the thumbnail pass: a copy of the crop.
// A quadrilateral that is not convex or not finite, or an angle or shift that
// is not finite, leaves the target clear.
void PlaceCrop(TsxBitmap& Target, TsxBitmap& Crop, const TIconPlacement& Placement, TComposePass Pass);
