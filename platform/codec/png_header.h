// Inside the codec: what the header of a PNG file tells without decoding it,
// for the readers of icon files that hold PNG files among their pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/codec/big_endian_reader.h"

inline constexpr std::uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

inline bool IsPngData(const std::uint8_t* Data, std::size_t Size) {
    return Size >= sizeof PngSignature && std::memcmp(Data, PngSignature, sizeof PngSignature) == 0;
}

// The size from the header chunk, which comes first; false when it is not there.
inline bool ReadPngSize(const std::uint8_t* Data, std::size_t Size, std::uint32_t& Width, std::uint32_t& Height) {
    if (!IsPngData(Data, Size)) return false;
    TBigEndianReader in(Data, Size);
    std::uint32_t length = 0;
    if (!in.Skip(sizeof PngSignature) || !in.U32(length) || in.Remaining() < 4 ||
        std::memcmp(in.Here(), "IHDR", 4) != 0 || !in.Skip(4))
        return false;
    return in.U32(Width) && in.U32(Height) && Width > 0 && Height > 0;
}
