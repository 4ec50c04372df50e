#include "platform/codec/ico_reader.h"

#include <algorithm>
#include <cstdlib>

#include "platform/codec/little_endian.h"
#include "platform/codec/pixel_limit.h"
#include "platform/codec/png_header.h"

namespace {

constexpr std::size_t IcoHeaderSize = 6;
constexpr std::size_t IcoDirectoryEntrySize = 16;
constexpr std::size_t BitmapInfoHeaderSize = 40;

// The header of a bitmap entry; false when it is not there.
struct TIcoBitmapHeader {
    std::uint32_t HeaderSize = 0, Width = 0, Height = 0;  // Height: the colour rows alone
    int Bits = 0;
    std::uint32_t Compression = 0, ColoursUsed = 0;
};

bool ReadIcoBitmapHeader(const std::uint8_t* Image, std::size_t Size, TIcoBitmapHeader& Header) {
    if (Size < BitmapInfoHeaderSize) return false;
    Header.HeaderSize = LittleEndianAt(Image, 4);
    if (Header.HeaderSize < BitmapInfoHeaderSize || Header.HeaderSize > Size) return false;
    Header.Width = LittleEndianAt(Image + 4, 4);
    // The height counts the colour rows and the mask rows.
    Header.Height = static_cast<std::uint32_t>(std::llabs(static_cast<std::int32_t>(LittleEndianAt(Image + 8, 4))) / 2);
    Header.Bits = static_cast<int>(LittleEndianAt(Image + 14, 2));
    Header.Compression = LittleEndianAt(Image + 16, 4);
    Header.ColoursUsed = LittleEndianAt(Image + 32, 4);
    return true;
}

// Width x Height of an entry's picture from its header; 0 when the header is
// not there. A PNG entry is never read as a bitmap.
std::uint64_t IcoEntryPixels(const std::uint8_t* Image, std::size_t Size) {
    std::uint32_t width = 0, height = 0;
    if (IsPngData(Image, Size)) return ReadPngSize(Image, Size, width, height) ? std::uint64_t(width) * height : 0;
    TIcoBitmapHeader header;
    if (!ReadIcoBitmapHeader(Image, Size, header)) return 0;
    return std::uint64_t(header.Width) * header.Height;
}

std::size_t RowBytes(std::uint32_t Width, int Bits) { return (std::size_t(Width) * Bits + 31) / 32 * 4; }

bool IsPlainBitmap(const TIcoBitmapHeader& Header) {
    const int bits = Header.Bits;
    return Header.Compression == 0 && (bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32);
}

}  // namespace

bool IsIcoData(const std::uint8_t* Data, std::size_t Size) {
    // Reserved 0, type 1 (2 would be a cursor). A directory of no entries is
    // ours too: it holds no picture, whatever bytes follow it.
    return Size >= IcoHeaderSize && LittleEndianAt(Data, 2) == 0 && LittleEndianAt(Data + 2, 2) == 1;
}

bool RankIcoEntries(const std::uint8_t* Data, std::size_t Size, std::vector<TIcoEntry>& Entries) {
    if (!IsIcoData(Data, Size)) return false;
    const std::size_t count = LittleEndianAt(Data + 4, 2);
    if (count * IcoDirectoryEntrySize > Size - IcoHeaderSize) return false;
    Entries.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* d = Data + IcoHeaderSize + i * IcoDirectoryEntrySize;
        const std::size_t length = LittleEndianAt(d + 8, 4), offset = LittleEndianAt(d + 12, 4);
        if (offset > Size || length > Size - offset) continue;
        const std::uint8_t* image = Data + offset;
        const std::uint64_t pixels = IcoEntryPixels(image, length);
        if (pixels == 0) continue;
        Entries.push_back({static_cast<int>(i), image, length, IsPngData(image, length), pixels});
    }
    std::stable_sort(Entries.begin(), Entries.end(),
                     [](const TIcoEntry& A, const TIcoEntry& B) { return A.Pixels > B.Pixels; });
    return true;
}

bool IsPlainIcoBitmap(const TIcoEntry& Entry) {
    TIcoBitmapHeader header;
    return !Entry.Png && ReadIcoBitmapHeader(Entry.Data, Entry.Size, header) && IsPlainBitmap(header);
}

QImage DecodeIcoBitmap(const TIcoEntry& Entry) {
    TIcoBitmapHeader h;
    if (Entry.Png || !ReadIcoBitmapHeader(Entry.Data, Entry.Size, h) || !IsPlainBitmap(h) ||
        !PixelCountAllowed(h.Width, h.Height))
        return {};
    const int bits = h.Bits;
    // The pixels follow every colour the header counts, even past the ones
    // an index can reach.
    const std::size_t paletteSize = bits > 8 ? 0 : h.ColoursUsed ? h.ColoursUsed : std::size_t(1) << bits;
    const std::size_t colourRow = RowBytes(h.Width, bits), maskRow = RowBytes(h.Width, 1);
    const std::uint8_t* palette = Entry.Data + h.HeaderSize;
    const std::size_t available = Entry.Size - h.HeaderSize;
    if (paletteSize > available / 4 || colourRow * h.Height > available - paletteSize * 4) return {};
    const std::uint8_t* colours = palette + paletteSize * 4;
    const std::uint8_t* mask = colours + colourRow * h.Height;
    // Some writers leave the mask out: an entry too short for it opens
    // unmasked rather than not at all.
    const bool hasMask = maskRow * h.Height <= available - paletteSize * 4 - colourRow * h.Height;
    const int width = static_cast<int>(h.Width), height = static_cast<int>(h.Height);
    QImage image(width, height, QImage::Format_RGBA8888);
    if (image.isNull()) return {};
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = colours + colourRow * std::size_t(height - 1 - y);
        std::uint8_t* out = image.scanLine(y);
        for (int x = 0; x < width; ++x, out += 4) {
            const std::uint8_t* bgr;
            if (bits <= 8) {
                const std::size_t bit = std::size_t(x) * bits;
                const unsigned index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                if (index >= paletteSize) return {};
                bgr = palette + index * 4;
            } else {
                bgr = row + std::size_t(x) * (bits / 8);
            }
            out[0] = bgr[2];
            out[1] = bgr[1];
            out[2] = bgr[0];
            out[3] = bits == 32 ? bgr[3] : 255;
            anyAlpha = anyAlpha || out[3] != 0;
        }
    }
    if (hasMask && (bits < 32 || !anyAlpha))
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* row = mask + maskRow * std::size_t(height - 1 - y);
            std::uint8_t* out = image.scanLine(y);
            for (int x = 0; x < width; ++x) out[x * 4 + 3] = (row[x / 8] >> (7 - x % 8)) & 1 ? 0 : 255;
        }
    return image;
}
