/*
 * Reads an ICO file's header and directory in place to find the entry with the most pixels. Each
 * entry's offset and length are checked against the buffer. The entry's own PNG or bitmap header
 * then gives its pixel count. A PNG winner is returned as a pointer into the caller's buffer, so
 * that buffer must outlive the entry.
 */
#include "platform/gfx/ico_reader.h"

#include <cstdlib>

#include "platform/gfx/png_header.h"

namespace {

constexpr std::size_t IcoHeaderSize = 6;
constexpr std::size_t IcoDirectoryEntrySize = 16;
constexpr std::size_t BitmapInfoHeaderSize = 40;

std::uint32_t LittleEndianAt(const std::uint8_t* P, int Bytes) {
    std::uint32_t v = 0;
    // Little-endian: the bytes 01 02 give 0x0201.
    for (int i = Bytes - 1; i >= 0; --i) v = v << 8 | P[i];
    return v;
}

// Width x Height of an entry's picture from its header; 0 when the header is
// not there. A bitmap's height counts its colour rows and its mask rows.
std::uint64_t IcoEntryPixels(const std::uint8_t* Image, std::size_t Size) {
    std::uint32_t width = 0, height = 0;
    if (ReadPngSize(Image, Size, width, height)) return std::uint64_t(width) * height;
    // A bitmap header starts with its own length; anything shorter than 40 bytes, in the data or
    // in that field, counts as no header.
    if (Size < BitmapInfoHeaderSize || LittleEndianAt(Image, 4) < BitmapInfoHeaderSize) return 0;
    width = LittleEndianAt(Image + 4, 4);
    const auto rows = static_cast<std::int32_t>(LittleEndianAt(Image + 8, 4));
    // A negative height (top-down rows) counts by its magnitude, halved to drop the mask rows:
    // height 64 at width 32 gives 32 × 32 = 1024.
    return std::uint64_t(width) * (std::uint64_t(std::llabs(rows)) / 2);
}

}  // namespace

bool IsIcoData(const std::uint8_t* Data, std::size_t Size) {
    // Reserved 0, type 1 (2 would be a cursor), at least one entry.
    return Size >= IcoHeaderSize && LittleEndianAt(Data, 2) == 0 && LittleEndianAt(Data + 2, 2) == 1 &&
           LittleEndianAt(Data + 4, 2) > 0;
}

bool FindLargestIcoEntry(const std::uint8_t* Data, std::size_t Size, TIcoEntry& Entry) {
    if (!IsIcoData(Data, Size)) return false;
    const std::size_t count = LittleEndianAt(Data + 4, 2);
    // The directory must fit after the 6-byte header at 16 bytes an entry: 3 entries need 54 bytes
    // in all. count is at most 65535, so the product cannot overflow.
    if (count * IcoDirectoryEntrySize > Size - IcoHeaderSize) return false;
    Entry = {};
    std::uint64_t most = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* d = Data + IcoHeaderSize + i * IcoDirectoryEntrySize;
        const std::size_t length = LittleEndianAt(d + 8, 4), offset = LittleEndianAt(d + 12, 4);
        // Written so that offset plus length cannot wrap; an entry that reaches past the buffer
        // rejects the whole file.
        if (offset > Size || length > Size - offset) return false;
        const std::uint64_t pixels = IcoEntryPixels(Data + offset, length);
        // An entry without a readable header rejects the whole file, not just that entry.
        if (pixels == 0) return false;
        // The strict comparison keeps the first of equal-sized entries.
        if (pixels <= most) continue;
        most = pixels;
        Entry.Index = static_cast<int>(i);
        const bool png = IsPngData(Data + offset, length);
        Entry.Png = png ? Data + offset : nullptr;
        Entry.PngSize = png ? length : 0;
    }
    return true;
}
