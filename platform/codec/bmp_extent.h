// Inside the codec: whether a BMP file holds all the pixels its headers
// announce. The toolkit's reader decodes a file cut short without a word.
#pragma once

#include "platform/codec/bmp_header.h"
#include "platform/codec/bytes_at.h"

// False when File ends before the pixels of Header (read from it) do. Rows
// without run-length coding count whole, with their padding; run-length
// codes are followed as the reader follows them, and must end the picture
// (the end-of-bitmap code, a row ended past the last one) or end with the
// file right after a move past the last row.
bool BmpPixelsComplete(const TBytesAt& File, const TBmpHeader& Header);
