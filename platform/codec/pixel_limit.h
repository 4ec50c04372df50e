// The largest picture the codec decodes.
#pragma once

#include <cstdint>

inline constexpr std::int64_t MaxDecodedBytes = std::int64_t(256) << 20;  // R, G, B, A bytes
inline constexpr std::int64_t MaxDecodedPixels = MaxDecodedBytes / 4;

inline bool PixelCountAllowed(std::int64_t Width, std::int64_t Height) {
    return Width > 0 && Height > 0 && Width <= MaxDecodedPixels / Height;
}

// What a decoder may allocate for a picture it decodes at a greater depth
// before the codec reduces it to 8 bits a channel: four 32-bit floats a pixel,
// the deepest the toolkit's readers decode at, for every pixel the limit
// allows. The pixel limit itself is checked before decoding where the size
// can be read.
inline constexpr std::int64_t DeepestDecodedPixelBytes = 16;
inline constexpr int DecoderAllocationLimitInMiB = static_cast<int>(MaxDecodedPixels * DeepestDecodedPixelBytes >> 20);
