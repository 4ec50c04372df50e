// Whole pictures turned or scaled into new ones, for pictures decoded from
// files and for the drawing that reduces them.
#pragma once

#include "platform/gfx/image.h"

// Image turned by Degrees clockwise as seen, about its centre, in a picture
// just large enough (sizes truncated) with transparent corners; Degrees 0 gives
// the image itself.
TGfxImage RotateImage(const TGfxImage& Image, double Degrees);
// Image scaled to Width x Height, each new pixel the mean of the part of Image
// it covers (pixels on that part's edges weighted by their share): a
// reduction without moire, an enlargement that repeats pixels. Null for the
// null image or a size below 1.
TGfxImage ScaleImageByArea(const TGfxImage& Image, int Width, int Height);
