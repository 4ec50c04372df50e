// The largest picture the codec decodes.
#pragma once

#include <cstdint>

inline constexpr std::int64_t MaxDecodedBytes = std::int64_t(256) << 20;  // R, G, B, A bytes
inline constexpr int MaxDecodedBytesInMiB = 256;
inline constexpr std::int64_t MaxDecodedPixels = MaxDecodedBytes / 4;

inline bool PixelCountAllowed(std::int64_t Width, std::int64_t Height) {
    return Width > 0 && Height > 0 && Width <= MaxDecodedPixels / Height;
}
