// Inside the codec: big-endian reading that never passes the end of the data,
// for the readers of file formats whose numbers are stored so.
#pragma once

#include <cstddef>
#include <cstdint>

class TBigEndianReader {
public:
    TBigEndianReader(const std::uint8_t* Data, std::size_t Size) : FData(Data), FSize(Size) {}

    bool Skip(std::uint64_t Count) {
        if (Count > Remaining()) return false;
        FPos += static_cast<std::size_t>(Count);
        return true;
    }
    bool U8(std::uint8_t& V) {
        if (Remaining() < 1) return false;
        V = FData[FPos++];
        return true;
    }
    bool U16(std::uint16_t& V) {
        if (Remaining() < 2) return false;
        V = static_cast<std::uint16_t>(FData[FPos] << 8 | FData[FPos + 1]);
        FPos += 2;
        return true;
    }
    bool U32(std::uint32_t& V) {
        std::uint16_t hi = 0, lo = 0;
        if (!U16(hi) || !U16(lo)) return false;
        V = std::uint32_t(hi) << 16 | lo;
        return true;
    }
    // Skips a section given by its 32-bit length.
    bool SkipSection() {
        std::uint32_t length = 0;
        return U32(length) && Skip(length);
    }
    const std::uint8_t* Here() const { return FData + FPos; }
    std::size_t Remaining() const { return FSize - FPos; }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FPos = 0;
};
