// Drawing a bitmap into a four-point polygon under a perspective transform,
// over AGG's core: a rendering buffer over the premultiplied R,G,B,A pixels, a
// rectangle-to-quadrilateral transform, a bilinear image filter that is
// transparent outside the source, and an anti-aliasing scanline rasteriser.
#pragma once

#include <array>

class TsxBitmap;

// x1, y1 .. x4, y4 in the target's pixels.
using TPerspectiveQuad = std::array<double, 8>;

// True when Quad is a convex quadrilateral with finite corners and some area,
// in either turning direction: then, and only then, a perspective transform
// takes a rectangle onto it.
bool IsDrawableQuad(const TPerspectiveQuad& Quad);

// Fills Quad in Target with Source, blended over what Target holds: Source's
// top-left corner goes to point 1, top-right to 2, bottom-right to 3 and
// bottom-left to 4. Pixels between are filtered bilinearly, transparent
// beyond Source's edges, and the polygon's edges are anti-aliased. Answers
// false, leaving Target untouched, for a quadrilateral IsDrawableQuad refuses
// or a bitmap without pixels.
bool DrawPerspective(TsxBitmap& Target, const TsxBitmap& Source, const TPerspectiveQuad& Quad);
