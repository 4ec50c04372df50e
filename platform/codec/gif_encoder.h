// Inside the codec: GIF files through giflib.
#pragma once

#include <cstdint>
#include <vector>

#include <QImage>

// One frame with a 256-entry colour table: the exact colours when there are
// at most 255 (256 without transparency), else a median-cut reduction.
// Pixels with alpha below 128 become the transparent index 255.
bool EncodeGifImage(const QImage& Image, std::vector<std::uint8_t>& Bytes);
