// Inside the codec: TGA pictures (with or without the version 2 footer), read
// with every length checked. The format has no signature: callers try it for
// files named .tga and when no other reader recognises the data.
#pragma once

#include <cstddef>
#include <cstdint>

#include <QImage>

// Colour-mapped (8 or 16-bit indices), true-colour (15, 16, 24 or 32 bits)
// and greyscale (8 bits, or 16 with alpha), raw or run-length coded. Null for
// anything else, or when the data ends early.
QImage DecodeTgaImage(const std::uint8_t* Data, std::size_t Size);
bool ReadTgaSize(const std::uint8_t* Data, std::size_t Size, int& Width, int& Height);
