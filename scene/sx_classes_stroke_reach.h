// How far a stroke drawn by the canvas may paint past the outline it follows:
// what an object counts in the area it paints, so that repainting that area
// leaves none of an old stroke behind.
#pragma once

#include "scene/sx_classes_canvas_types.h"

// The canvas keeps miters up to this many times the thickness long (measured
// tip to inner corner); longer ones are bevelled.
inline constexpr float sxMiterLimit = 10;

struct TsxStrokeReach {
    // In the outline's own units, scaled with it.
    float Units = 0;
    // In device pixels, whatever the transform: a hairline is one pixel wide,
    // and smoothing touches the pixel past the stroke's edge.
    float Pixels = 0;
};

// A thickness of 0 (or less) is the hairline. Caps, flat or round, reach no
// further than half the thickness. Joins do, where two edges meet at a
// sharper angle than a right one: only outlines that may have such corners
// (SharpCorners) count the miter.
TsxStrokeReach sxStrokeReach(float Thickness, TsxStrokeJoin Join, bool SharpCorners);
