// Inside the codec: whether a GIF file's first image is whole. The toolkit's
// reader shows a GIF cut short without a word, the part it could not read in
// the background colour; giflib tells.
#pragma once

#include "platform/codec/bytes_at.h"

// False when the GIF file File ends, or its coded data breaks off, before
// every row of its first image is decoded and the image's data has ended as
// the format ends it; also when that image has more pixels than the codec
// decodes (see pixel_limit.h) and the picture (its logical screen) does not.
// What follows the first image (more frames, the trailer), which the program
// never shows, is not read. True for a file without an image, and for a
// picture of more pixels than the codec decodes: the codec refuses those.
bool GifFirstImageWhole(const TBytesAt& File);
