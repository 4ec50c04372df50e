#include "app/ico_writer.h"

#include <array>
#include <utility>
#include <vector>

#include "platform/rtl/atomic_file.h"

namespace {

constexpr int ImageCount = 6;
constexpr std::uint16_t ResourceTypeIcon = 1;
constexpr std::uint32_t FileHeaderSize = 6;
constexpr std::uint32_t DirectoryEntrySize = 16;
constexpr std::uint32_t BitmapHeaderSize = 40;
constexpr std::uint16_t BitsPerPixel = 32;
// A directory size byte of 0 stands for 256.
constexpr int LargestByteSize = 255;

void WriteWordLE(TStream& Stream, std::uint16_t Value) {
    Stream.WriteByte(static_cast<std::uint8_t>(Value));
    Stream.WriteByte(static_cast<std::uint8_t>(Value >> 8));
}

void WriteLongLE(TStream& Stream, std::uint32_t Value) { Stream.WriteInt32LE(static_cast<std::int32_t>(Value)); }

std::uint32_t MaskRowBytes(int Size) { return static_cast<std::uint32_t>((Size + 31) / 32 * 4); }

std::uint32_t PixelBytes(int Size) { return static_cast<std::uint32_t>(Size) * static_cast<std::uint32_t>(Size) * 4; }

void WriteDirectoryEntry(TStream& Stream, int Size, std::uint32_t Offset) {
    const auto sizeByte = static_cast<std::uint8_t>(Size > LargestByteSize ? 0 : Size);
    Stream.WriteByte(sizeByte);  // width
    Stream.WriteByte(sizeByte);  // height
    Stream.WriteByte(0);         // colour count
    Stream.WriteByte(0);         // reserved
    WriteWordLE(Stream, 1);      // planes
    WriteWordLE(Stream, BitsPerPixel);
    WriteLongLE(Stream, IcoImageSize(Size));
    WriteLongLE(Stream, Offset);
}

void WriteBitmapHeader(TStream& Stream, int Size) {
    WriteLongLE(Stream, BitmapHeaderSize);
    WriteLongLE(Stream, static_cast<std::uint32_t>(Size));
    WriteLongLE(Stream, static_cast<std::uint32_t>(Size) * 2);  // colour rows, then mask rows
    WriteWordLE(Stream, 1);                                      // planes
    WriteWordLE(Stream, BitsPerPixel);
    WriteLongLE(Stream, 0);  // no compression
    WriteLongLE(Stream, IcoImageSize(Size) - BitmapHeaderSize);
    for (int i = 0; i < 4; ++i) WriteLongLE(Stream, 0);  // resolutions and colour counts
}

void WriteImage(TStream& Stream, const TIconPixels& Image) {
    const int n = Image.Width;
    WriteBitmapHeader(Stream, n);
    std::vector<std::uint8_t> pixels = StraightAlphaPixels(Image);
    for (int y = n - 1; y >= 0; --y) WriteBmpRow(Stream, pixels.data() + static_cast<std::size_t>(y) * n * 4, n);
    // Every mask bit 0: the alpha channel alone decides what shows.
    const std::vector<std::uint8_t> mask(static_cast<std::size_t>(MaskRowBytes(n)) * n, 0);
    Stream.WriteBuffer(mask.data(), static_cast<std::int64_t>(mask.size()));
}

}  // namespace

void WriteBmpRow(TStream& Stream, std::uint8_t* Row, int Count) {
    for (int i = 0; i < Count; ++i) std::swap(Row[i * 4], Row[i * 4 + 2]);
    Stream.WriteBuffer(Row, static_cast<std::int64_t>(Count) * 4);
}

std::uint32_t IcoImageSize(int Size) {
    return BitmapHeaderSize + PixelBytes(Size) + MaskRowBytes(Size) * static_cast<std::uint32_t>(Size);
}

bool MakeIco(const TIconPixels& P16, const TIconPixels& P32, const TIconPixels& P48, const TIconPixels& P64,
             const TIconPixels& P128, const TIconPixels& P256, TStream& Stream, std::string& Error) {
    const std::array<std::pair<int, const TIconPixels*>, ImageCount> images = {{
        {32, &P32}, {48, &P48}, {64, &P64}, {128, &P128}, {256, &P256}, {16, &P16}}};
    for (const auto& [size, image] : images) {
        if (!CheckIconSize(*image, size, Error)) return false;
    }
    WriteWordLE(Stream, 0);  // reserved
    WriteWordLE(Stream, ResourceTypeIcon);
    WriteWordLE(Stream, ImageCount);
    std::uint32_t offset = FileHeaderSize + DirectoryEntrySize * ImageCount;
    for (const auto& [size, image] : images) {
        WriteDirectoryEntry(Stream, size, offset);
        offset += IcoImageSize(size);
    }
    for (const auto& [size, image] : images) WriteImage(Stream, *image);
    return true;
}

bool WriteIcoFile(const TIconPixels& P16, const TIconPixels& P32, const TIconPixels& P48,
                  const TIconPixels& P64, const TIconPixels& P128, const TIconPixels& P256,
                  const std::string& FileName, std::string& Error) {
    TMemoryStream file;
    return MakeIco(P16, P32, P48, P64, P128, P256, file, Error) &&
           WriteFileAtomically(FileName, file.Bytes(), Error);
}
