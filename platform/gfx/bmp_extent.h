// Inside the codec: whether a BMP file holds all the pixels its headers
// announce, and what the pixels of a run-length coded one start as. The
// toolkit's reader decodes a file cut short without a word and leaves the
// rows it could not read as they were in memory; it leaves so too the pixels
// that run-length codes move past, whole files included.
#pragma once

#include <cstddef>
#include <cstdint>

// False when the file in Data ends before its headers, bit masks, palette or
// pixels do. Rows without run-length coding count whole, with their padding;
// run-length codes must reach the end-of-bitmap code or pass the last row.
// True for a file it cannot tell about (a header of an unknown size or an
// unknown coding), which the toolkit's reader refuses or reads as it can.
bool BmpPixelsComplete(const std::uint8_t* Data, std::size_t Size);

// Width and height of a run-length coded BMP in Data (4 or 8 bits, rows
// bottom first); false for any other file.
bool ReadBmpRunLengthSize(const std::uint8_t* Data, std::size_t Size, int& Width, int& Height);
