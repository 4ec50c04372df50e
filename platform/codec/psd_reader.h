// Inside the codec: the composite image of a layered picture file (8BPS),
// read with every length checked.
#pragma once

#include <cstddef>
#include <cstdint>

#include <QImage>

bool IsPsdData(const std::uint8_t* Data, std::size_t Size);
bool ReadPsdSize(const std::uint8_t* Data, std::size_t Size, int& Width, int& Height);
// Grey, RGB or CMYK at 8 or 16 bits per channel, raw or run-length coded;
// the first extra channel is the transparency. Null for anything else.
QImage DecodePsdImage(const std::uint8_t* Data, std::size_t Size);
