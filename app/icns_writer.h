// The .icns writer over icon images already made at each size: 16, 32, 48 and
// 128 pixels as run-length packed colour elements each followed by an 8-bit
// mask element, and 256 pixels as a lossless JPEG 2000 element. Colour is stored
// with straight alpha. All numbers of the file are big-endian.
#pragma once

#include <cstdint>
#include <string>

#include "app/icon_pixels.h"
#include "app/jp2_encoder.h"
#include "platform/rtl/streams.h"

// Encodes the 256-pixel image into a JP2 file; see EncodeJpeg2000.
using TJpeg2000Encoder = bool (*)(const TIconPixels& Image, TStream& Stream, std::string& Error);

// Writes Value most significant byte first.
void WriteLongBE(TStream& Stream, std::uint32_t Value);

// The colour element and then the mask element of one size; false, with the
// reason in Error and nothing written, when Image is not of that size.
bool MakeIs32(const TIconPixels& Image, TStream& Stream, std::string& Error);  // 16 x 16: is32, s8mk
bool MakeIl32(const TIconPixels& Image, TStream& Stream, std::string& Error);  // 32 x 32: il32, l8mk
bool MakeIh32(const TIconPixels& Image, TStream& Stream, std::string& Error);  // 48 x 48: ih32, h8mk
bool MakeIt32(const TIconPixels& Image, TStream& Stream, std::string& Error);  // 128 x 128: it32, t8mk

// The ic08 element of a 256 x 256 image; false, with nothing written, when the
// image has another size or Encode fails.
bool MakeIc08(const TIconPixels& Image, TStream& Stream, std::string& Error,
              TJpeg2000Encoder Encode = EncodeJpeg2000);

// The whole file: "icns", its length, then is32, s8mk, il32, l8mk, ih32, h8mk,
// it32, t8mk and ic08. Nothing is written unless every element could be made.
bool MakeIcns(const TIconPixels& P16, const TIconPixels& P32, const TIconPixels& P48, const TIconPixels& P128,
              const TIconPixels& P256, TStream& Stream, std::string& Error,
              TJpeg2000Encoder Encode = EncodeJpeg2000);

// MakeIcns into FileName, replacing it only once the whole file is written. On
// failure (an image of the wrong size, a failed JPEG 2000 encoding, a file that
// cannot be written) Error holds a message for the user and no file is left
// behind; an existing FileName stays as it was.
bool WriteIcnsFile(const TIconPixels& P16, const TIconPixels& P32, const TIconPixels& P48,
                   const TIconPixels& P128, const TIconPixels& P256, const std::string& FileName,
                   std::string& Error, TJpeg2000Encoder Encode = EncodeJpeg2000);
