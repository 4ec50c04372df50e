// The .ico writer over icon images already made at each size: six 32-bit
// images (32, 48, 64, 128, 256 and 16 pixels, in that order) with straight
// alpha, each followed by its all-zero AND mask. All numbers are little-endian.
#pragma once

#include <cstdint>
#include <string>

#include "app/icon_pixels.h"
#include "platform/rtl/streams.h"

// Turns Count premultiplied R,G,B,A pixels of Row into straight B,G,R,A at Out.
void WriteBmpRow(std::uint8_t* Out, const std::uint8_t* Row, int Count);

// Bytes of one image in the file: its 40-byte header, N x N pixels of 4 bytes
// and the AND mask, one bit a pixel with rows padded to 32 bits.
std::uint32_t IcoImageSize(int Size);

// The whole file: header, directory, then the images in directory order,
// written to the stream at once. Nothing is written and Error says why when
// an image has the wrong size.
bool MakeIco(const TIconPixels& P16, const TIconPixels& P32, const TIconPixels& P48, const TIconPixels& P64,
             const TIconPixels& P128, const TIconPixels& P256, TStream& Stream, std::string& Error);

// MakeIco into FileName, replacing it only once the whole file is written. On
// failure Error holds a message for the user and no file is left behind; an
// existing FileName stays as it was.
bool WriteIcoFile(const TIconPixels& P16, const TIconPixels& P32, const TIconPixels& P48,
                  const TIconPixels& P64, const TIconPixels& P128, const TIconPixels& P256,
                  const std::string& FileName, std::string& Error);
