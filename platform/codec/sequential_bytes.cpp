/*
 * Walks a TBytesAt forward through one buffered piece of up to 64 KiB: FPieceAt is the piece's
 * offset in the bytes and FNext the position inside it. Ahead reads the next piece once the
 * current one is used up. Next, Read and SkipTo take bytes from Ahead and advance with Consume.
 * Skip moves without reading, dropping the piece when the jump lands beyond it.
 */
#include "platform/codec/sequential_bytes.h"

#include <algorithm>
#include <cstring>

std::span<const std::uint8_t> TSequentialBytes::Ahead() {
    // FPieceAt + FNext is the next unread offset, so the new piece starts right after the consumed
    // bytes. An empty read there means the bytes have ended.
    if (FNext >= FPiece.size()) {
        FPieceAt += FNext;
        FNext = 0;
        FPiece = FBytes.Read(FPieceAt, PieceBytes);
    }
    return std::span<const std::uint8_t>(FPiece).subspan(FNext);
}

bool TSequentialBytes::Next(std::uint8_t& Byte) {
    const std::span<const std::uint8_t> ahead = Ahead();
    if (ahead.empty()) return false;
    Byte = ahead.front();
    Consume(1);
    return true;
}

std::size_t TSequentialBytes::Read(std::uint8_t* Into, std::size_t Count) {
    std::size_t read = 0;
    while (read < Count) {
        const std::span<const std::uint8_t> ahead = Ahead();
        if (ahead.empty()) break;
        const std::size_t n = std::min(Count - read, ahead.size());
        std::memcpy(Into + read, ahead.data(), n);
        Consume(n);
        read += n;
    }
    return read;
}

bool TSequentialBytes::Skip(std::uint64_t Count) {
    const std::uint64_t at = FPieceAt + FNext, size = FBytes.Size();
    // The bytes left are size minus the position, clamped to zero when the position lies past the
    // end. For example, with size 100 and at 90, Count 11 fails and Count 10 succeeds.
    if (Count > size - std::min(at, size)) return false;
    if (Count <= FPiece.size() - FNext) {
        FNext += static_cast<std::size_t>(Count);
    } else {
        // Past what is read: the next piece is read from there.
        FPieceAt = at + Count;
        FPiece.clear();
        FNext = 0;
    }
    return true;
}

bool TSequentialBytes::SkipTo(std::uint8_t Byte) {
    for (;;) {
        const std::span<const std::uint8_t> ahead = Ahead();
        if (ahead.empty()) return false;
        const void* found = std::memchr(ahead.data(), Byte, ahead.size());
        if (found) {
            // Consumes up to the found byte but not past it, so that byte is the first one Ahead
            // gives next.
            Consume(static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - ahead.data()));
            return true;
        }
        Consume(ahead.size());
    }
}
