// Lossless JPEG 2000 (JP2) encoding of an icon image.
#pragma once

#include <string>

#include "app/icon_pixels.h"
#include "platform/rtl/streams.h"

// Writes Image to Stream as a JP2 file: four 8-bit components in the order
// blue, green, red, alpha with straight alpha, one lossless layer over six
// resolution levels, sRGB, and a channel-definition box that maps the first
// three components to the colours and marks the fourth as opacity. False, with
// the reason in Error and nothing written, when the image cannot be encoded
// (for example one smaller than 32 x 32, too small for six levels).
// The code blocks are encoded on OpenJPEG's worker threads, one per 8192
// pixels, no more than the processors the rest of the machine leaves idle.
bool EncodeJpeg2000(const TIconPixels& Image, TStream& Stream, std::string& Error);
// The same on Threads worker threads (1: the calling thread alone); the bytes
// written do not depend on the number.
bool EncodeJpeg2000(const TIconPixels& Image, TStream& Stream, std::string& Error, int Threads);
