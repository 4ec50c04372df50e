// The stack blur shared by the effects and the blurred shapes.
#pragma once

class TsxBitmap;

// The largest radius the blur computes exactly: beyond it the weighted sums
// of a channel would no longer fit in 64 bits, so a larger radius counts as
// this one.
constexpr int sxMaxStackBlurRadius = (1 << 28) - 2;

// Blurs the bitmap in place with a triangular kernel of the given radius,
// first along the rows, then along the columns; pixels beyond an edge repeat
// the edge pixel and each pass truncates. The channels are blurred alike, so a
// premultiplied image stays one; with BlurAlpha false the alpha channel is left
// as it is. A radius below 1 changes nothing. The work per pixel does not
// depend on the radius; large bitmaps are spread over the cores.
void sxStackBlur(TsxBitmap* Bitmap, int Radius, bool BlurAlpha);
