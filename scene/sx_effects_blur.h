// The stack blur shared by the effects and the blurred shapes.
#pragma once

class TsxBitmap;

// Blurs the bitmap in place with a triangular kernel of the given radius,
// first along the rows, then along the columns; pixels beyond an edge repeat
// the edge pixel and each pass truncates. The channels are blurred alike, so a
// premultiplied image stays one; with BlurAlpha false the alpha channel is left
// as it is. A radius below 1 changes nothing; one beyond the bitmap's longer
// side counts as that side, since it already spreads every pixel over the
// whole bitmap. The work per pixel does not depend on the radius.
void sxStackBlur(TsxBitmap* Bitmap, int Radius, bool BlurAlpha);
