// Inside the codec: a file's or a buffer's bytes read a piece at a time, so
// that a look at a file's headers or codes costs memory by the piece, however
// large the file.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class TBytesAt {
public:
    virtual ~TBytesAt() = default;
    virtual std::uint64_t Size() const = 0;
    // The Count bytes from Offset on, fewer where they end (or cannot be read).
    virtual std::vector<std::uint8_t> Read(std::uint64_t Offset, std::size_t Count) const = 0;
};

// Bytes in memory, which outlive this.
class TBytesInMemory : public TBytesAt {
public:
    TBytesInMemory(const std::uint8_t* Data, std::size_t Size) : FData(Data), FSize(Size) {}
    std::uint64_t Size() const override { return FSize; }
    std::vector<std::uint8_t> Read(std::uint64_t Offset, std::size_t Count) const override {
        if (Offset >= FSize) return {};
        const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(Count, FSize - Offset));
        return std::vector<std::uint8_t>(FData + Offset, FData + Offset + count);
    }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
};
