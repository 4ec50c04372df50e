// Inside the codec: a file's or a buffer's bytes (bytes_at.h) read in order,
// a piece at a time, for the checks that walk a file from its start: they
// cost memory by the piece and stop where they have seen enough, however
// large the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/codec/bytes_at.h"

class TSequentialBytes {
public:
    explicit TSequentialBytes(const TBytesAt& Bytes) : FBytes(Bytes) {}

    // The bytes from here on that are read already, reading the next piece
    // when none are: empty only where the bytes end.
    std::span<const std::uint8_t> Ahead();
    // Moves on by Count of the bytes Ahead gave.
    void Consume(std::size_t Count) { FNext += Count; }

    bool Next(std::uint8_t& Byte);
    // Up to Count bytes into Into; fewer only where the bytes end.
    std::size_t Read(std::uint8_t* Into, std::size_t Count);
    // Moves on by Count bytes, unread; false, moving nowhere, when fewer are left.
    bool Skip(std::uint64_t Count);
    // Moves on to the next byte Byte, false at the end of the bytes when
    // there is none.
    bool SkipTo(std::uint8_t Byte);

private:
    static constexpr std::size_t PieceBytes = 64 * 1024;
    const TBytesAt& FBytes;
    std::uint64_t FPieceAt = 0;  // where FPiece starts
    std::vector<std::uint8_t> FPiece;
    std::size_t FNext = 0;  // in FPiece
};
