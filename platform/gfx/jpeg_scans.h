// Inside the codec: whether a JPEG file holds every scan of its picture. The
// toolkit's reader shows a progressive picture that ends after one of its
// scans without a word, blurred or in the wrong colours: it ends the data with
// a made-up end-of-image marker and libjpeg takes that as the real one.
#pragma once

#include "platform/gfx/bytes_at.h"

// False when the JPEG file File ends before its end-of-image marker and the
// scans it holds leave a coefficient of one of its frame's components short
// of its full precision. A file that ends inside a scan's coded data is left
// to libjpeg, which warns of that (decode_damage.h). True for what is no JPEG.
bool JpegScansComplete(const TBytesAt& File);
