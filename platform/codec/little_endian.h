// Inside the codec: numbers stored low byte first, as BMP and icon files store them.
#pragma once

#include <cstdint>

// The Bytes (1 to 4) at P as an unsigned number; the caller checks that they are there.
inline std::uint32_t LittleEndianAt(const std::uint8_t* P, int Bytes) {
    std::uint32_t v = 0;
    for (int i = Bytes - 1; i >= 0; --i) v = v << 8 | P[i];
    return v;
}
