/*
 * Builds an .ico file: a 6-byte header, a 16-byte directory entry for each image, then each image
 * as a bottom-up 32-bit bitmap followed by a zeroed AND mask. IcoFileSize checks every image's
 * size and totals the file before any byte is written. WriteIcoBytes then fills exactly that many
 * bytes through TByteWriter, whose position only moves forward. MakeIco writes straight into a
 * memory stream's storage when it is given one, and WriteIcoFile builds a vector for
 * WriteFileAtomically. The directory and the image data both walk the same DirectoryOrder array,
 * so each offset lands on its image.
 */
#include "app/ico_writer.h"

#include <array>
#include <cstring>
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

using TIcoImages = std::array<std::pair<int, const TIconPixels*>, ImageCount>;

// Sets the order of both the directory entries and the image data; the offsets in WriteIcoBytes
// depend on both loops walking this one array.
TIcoImages DirectoryOrder(const TIconPixels& P16, const TIconPixels& P32, const TIconPixels& P48,
                          const TIconPixels& P64, const TIconPixels& P128, const TIconPixels& P256) {
    return {{{32, &P32}, {48, &P48}, {64, &P64}, {128, &P128}, {256, &P256}, {16, &P16}}};
}

// Little-endian numbers written at a moving position of the file's bytes.
class TByteWriter {
public:
    // The writer has no end of its own: the caller gives it a buffer already sized by IcoFileSize.
    explicit TByteWriter(std::uint8_t* At) : FAt(At) {}
    void Byte(std::uint8_t Value) { *FAt++ = Value; }
    void Word(std::uint16_t Value) {
        Byte(static_cast<std::uint8_t>(Value));
        Byte(static_cast<std::uint8_t>(Value >> 8));
    }
    // Least significant byte first: 0x00010203 goes out as 03 02 01 00.
    void Long(std::uint32_t Value) {
        Word(static_cast<std::uint16_t>(Value));
        Word(static_cast<std::uint16_t>(Value >> 16));
    }
    std::uint8_t* At() const { return FAt; }
    void Skip(std::size_t Count) { FAt += Count; }

private:
    std::uint8_t* FAt;
};

// Mask rows are rounded up to whole 32-bit words: 16 and 32 pixels give 4 bytes, 48 and 64 give 8.
std::uint32_t MaskRowBytes(int Size) { return static_cast<std::uint32_t>((Size + 31) / 32 * 4); }

// Four bytes a pixel, e.g. 256 gives 262144.
std::uint32_t PixelBytes(int Size) { return static_cast<std::uint32_t>(Size) * static_cast<std::uint32_t>(Size) * 4; }

void WriteDirectoryEntry(TByteWriter& Out, int Size, std::uint32_t Offset) {
    // 256 does not fit in a byte and becomes 0; 16 to 128 are written as they are.
    const auto sizeByte = static_cast<std::uint8_t>(Size > LargestByteSize ? 0 : Size);
    Out.Byte(sizeByte);  // width
    Out.Byte(sizeByte);  // height
    Out.Byte(0);         // colour count
    Out.Byte(0);         // reserved
    Out.Word(1);         // planes
    Out.Word(BitsPerPixel);
    Out.Long(IcoImageSize(Size));
    Out.Long(Offset);
}

void WriteBitmapHeader(TByteWriter& Out, int Size) {
    Out.Long(BitmapHeaderSize);
    Out.Long(static_cast<std::uint32_t>(Size));
    Out.Long(static_cast<std::uint32_t>(Size) * 2);  // colour rows, then mask rows
    Out.Word(1);                                     // planes
    Out.Word(BitsPerPixel);
    Out.Long(0);  // no compression
    // The image size after the 40-byte header: pixels plus mask.
    Out.Long(IcoImageSize(Size) - BitmapHeaderSize);
    for (int i = 0; i < 4; ++i) Out.Long(0);  // resolutions and colour counts
}

void WriteImage(TByteWriter& Out, const TIconPixels& Image) {
    const int n = Image.Width;
    WriteBitmapHeader(Out, n);
    const std::size_t rowBytes = static_cast<std::size_t>(n) * 4;
    // Bitmap rows are stored bottom-up, so the source's last row goes first.
    for (int y = n - 1; y >= 0; --y) {
        WriteBmpRow(Out.At(), Image.Data + static_cast<std::size_t>(y) * rowBytes, n);
        Out.Skip(rowBytes);
    }
    // Every mask bit 0: the alpha channel alone decides what shows. Cleared
    // here, as the bytes may be a reused stream's.
    const std::size_t maskBytes = static_cast<std::size_t>(MaskRowBytes(n)) * static_cast<std::size_t>(n);
    std::memset(Out.At(), 0, maskBytes);
    Out.Skip(maskBytes);
}

// The file's size from the directory; false with Error when an image has the wrong size.
bool IcoFileSize(const TIcoImages& Images, std::size_t& Size, std::string& Error) {
    // Header plus six entries gives 6 + 96 = 102 bytes before the first image.
    std::uint32_t size = FileHeaderSize + DirectoryEntrySize * ImageCount;
    for (const auto& [n, image] : Images) {
        if (!CheckIconSize(*image, n, Error)) return false;
        size += IcoImageSize(n);
    }
    Size = size;
    return true;
}

// The whole file into At, which holds IcoFileSize bytes: the pixels go
// straight to their place.
void WriteIcoBytes(const TIcoImages& Images, std::uint8_t* At) {
    TByteWriter out(At);
    out.Word(0);  // reserved
    out.Word(ResourceTypeIcon);
    out.Word(ImageCount);
    // The same start as in IcoFileSize. The 32-pixel image sits at 102, and the 48-pixel one at
    // 102 + 4264 = 4366.
    std::uint32_t offset = FileHeaderSize + DirectoryEntrySize * ImageCount;
    for (const auto& [n, image] : Images) {
        WriteDirectoryEntry(out, n, offset);
        offset += IcoImageSize(n);
    }
    // The images follow in the directory's order, back to back, matching the offsets above.
    for (const auto& [n, image] : Images) WriteImage(out, *image);
}

bool IcoFileBytes(const TIcoImages& Images, std::vector<std::uint8_t>& Bytes, std::string& Error) {
    std::size_t size = 0;
    if (!IcoFileSize(Images, size, Error)) return false;
    Bytes.resize(size);
    WriteIcoBytes(Images, Bytes.data());
    return true;
}

}  // namespace

void WriteBmpRow(std::uint8_t* Out, const std::uint8_t* Row, int Count) {
    StraightAlphaRow(Row, static_cast<std::size_t>(Count), Out, true);
}

std::uint32_t IcoImageSize(int Size) {
    // For example, 16 gives 40 + 1024 + 16 x 4 = 1128.
    return BitmapHeaderSize + PixelBytes(Size) + MaskRowBytes(Size) * static_cast<std::uint32_t>(Size);
}

bool MakeIco(const TIconPixels& P16, const TIconPixels& P32, const TIconPixels& P48, const TIconPixels& P64,
             const TIconPixels& P128, const TIconPixels& P256, TStream& Stream, std::string& Error) {
    const TIcoImages images = DirectoryOrder(P16, P32, P48, P64, P128, P256);
    std::size_t size = 0;
    if (!IcoFileSize(images, size, Error)) return false;
    // A memory stream is sized once and written in place.
    if (auto* memory = dynamic_cast<TMemoryStream*>(&Stream)) {
        const std::int64_t at = memory->Position();
        const std::int64_t end = at + static_cast<std::int64_t>(size);
        if (end > memory->Size()) memory->SetSize(end);
        WriteIcoBytes(images, memory->Memory() + at);
        memory->SetPosition(end);
        return true;
    }
    // Other streams get the bytes from a vector built the same way.
    std::vector<std::uint8_t> bytes;
    IcoFileBytes(images, bytes, Error);
    Stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    return true;
}

bool WriteIcoFile(const TIconPixels& P16, const TIconPixels& P32, const TIconPixels& P48, const TIconPixels& P64,
                  const TIconPixels& P128, const TIconPixels& P256, const std::string& FileName, std::string& Error) {
    std::vector<std::uint8_t> bytes;
    return IcoFileBytes(DirectoryOrder(P16, P32, P48, P64, P128, P256), bytes, Error) &&
           WriteFileAtomically(FileName, bytes, Error);
}
