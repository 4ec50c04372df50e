#include "platform/gfx/bmp_extent.h"

#include <algorithm>

#include "platform/gfx/little_endian.h"
#include "platform/gfx/pixel_limit.h"

namespace {

constexpr std::size_t BmpFileHeaderSize = 14;
constexpr std::uint32_t BmpCoreHeaderSize = 12, BmpInfoHeaderSize = 40;
enum : std::uint32_t { BmpUncoded = 0, BmpRle8 = 1, BmpRle4 = 2, BmpBitFields = 3 };

// What the headers tell about the pixels.
struct TBmpLayout {
    std::uint64_t Width, Height;
    std::uint32_t Bits, Coding;
    std::uint64_t TablesEnd;  // where the headers, bit masks and palette end in the file
};

bool IsBmpDepth(std::uint32_t Bits) {
    return Bits == 1 || Bits == 4 || Bits == 8 || Bits == 16 || Bits == 24 || Bits == 32;
}

// The layout from the information header at H (HeaderSize bytes, all in the
// file); false when it is not one the toolkit's reader knows.
bool ReadBmpLayout(const std::uint8_t* H, std::uint32_t HeaderSize, TBmpLayout& L) {
    std::uint64_t colours = 0, entryBytes = 4, masks = 0;
    if (HeaderSize == BmpCoreHeaderSize) {
        L.Width = LittleEndianAt(H + 4, 2);
        L.Height = LittleEndianAt(H + 6, 2);
        L.Bits = LittleEndianAt(H + 10, 2);
        L.Coding = BmpUncoded;
        entryBytes = 3;
        if (L.Bits <= 8) colours = std::uint64_t(1) << L.Bits;
    } else {
        const auto width = static_cast<std::int32_t>(LittleEndianAt(H + 4, 4));
        // Rows top first have a negative height.
        const auto height = static_cast<std::int64_t>(static_cast<std::int32_t>(LittleEndianAt(H + 8, 4)));
        if (width < 0) return false;
        L.Width = static_cast<std::uint64_t>(width);
        L.Height = static_cast<std::uint64_t>(height < 0 ? -height : height);
        L.Bits = LittleEndianAt(H + 14, 2);
        L.Coding = LittleEndianAt(H + 16, 4);
        const std::uint32_t used = LittleEndianAt(H + 32, 4);
        if (L.Bits <= 8) colours = used ? used : std::uint64_t(1) << L.Bits;
        // Later headers hold the masks themselves.
        if (HeaderSize == BmpInfoHeaderSize && L.Coding == BmpBitFields) masks = 12;
    }
    if (!IsBmpDepth(L.Bits) || L.Coding > BmpBitFields) return false;
    L.TablesEnd = BmpFileHeaderSize + HeaderSize + masks + colours * entryBytes;
    return true;
}

bool RowsComplete(const TBmpLayout& L, std::uint64_t Available) {
    const std::uint64_t rowBytes = (L.Width * L.Bits + 31) / 32 * 4;
    return rowBytes == 0 || L.Height <= Available / rowBytes;
}

// Walks the codes: a run (count, index), or an escape (0, code): 0 ends the
// row, 1 the bitmap, 2 moves on by (dx, dy), 3 .. 255 are that many indices
// literally, padded to a whole 16-bit word.
bool RunsComplete(const std::uint8_t* Codes, std::size_t Size, std::uint64_t Height, bool FourBits) {
    std::size_t at = 0;
    for (std::uint64_t row = 0; row < Height;) {
        if (Size - at < 2) return false;
        const std::uint8_t count = Codes[at], code = Codes[at + 1];
        at += 2;
        if (count > 0) continue;
        if (code == 0) {
            ++row;
        } else if (code == 1) {
            return true;
        } else if (code == 2) {
            if (Size - at < 2) return false;
            row += Codes[at + 1];
            at += 2;
        } else {
            std::size_t bytes = FourBits ? (code + 1u) / 2 : code;
            bytes += bytes % 2;
            if (Size - at < bytes) return false;
            at += bytes;
        }
    }
    return true;
}

enum TLayoutRead { lrRead, lrCutShort, lrUnknown };

// The layout from the headers of the BMP file in Data: lrCutShort when the
// file ends inside them, lrUnknown when they are not ones the toolkit's
// reader knows.
TLayoutRead ReadBmpFileLayout(const std::uint8_t* Data, std::size_t Size, TBmpLayout& Layout) {
    if (Size < BmpFileHeaderSize + 4) return lrCutShort;
    const std::uint32_t headerSize = LittleEndianAt(Data + BmpFileHeaderSize, 4);
    if (headerSize != BmpCoreHeaderSize && headerSize < BmpInfoHeaderSize) return lrUnknown;
    if (headerSize > Size - BmpFileHeaderSize) return lrCutShort;
    return ReadBmpLayout(Data + BmpFileHeaderSize, headerSize, Layout) ? lrRead : lrUnknown;
}

bool IsRunLength(const TBmpLayout& Layout) { return Layout.Coding == BmpRle8 || Layout.Coding == BmpRle4; }

}  // namespace

bool BmpPixelsComplete(const std::uint8_t* Data, std::size_t Size) {
    TBmpLayout layout{};
    const TLayoutRead read = ReadBmpFileLayout(Data, Size, layout);
    if (read != lrRead) return read == lrUnknown;
    if (layout.TablesEnd > Size) return false;
    // The reader skips to the pixels' offset, never back into the tables.
    const std::uint64_t pixels = std::max<std::uint64_t>(LittleEndianAt(Data + 10, 4), layout.TablesEnd);
    if (pixels > Size) return false;
    const std::size_t available = Size - static_cast<std::size_t>(pixels);
    if (IsRunLength(layout))
        return RunsComplete(Data + pixels, available, layout.Height, layout.Coding == BmpRle4);
    return RowsComplete(layout, available);
}

bool ReadBmpRunLengthSize(const std::uint8_t* Data, std::size_t Size, int& Width, int& Height) {
    TBmpLayout layout{};
    if (ReadBmpFileLayout(Data, Size, layout) != lrRead || !IsRunLength(layout) ||
        !PixelCountAllowed(static_cast<std::int64_t>(layout.Width), static_cast<std::int64_t>(layout.Height)))
        return false;
    Width = static_cast<int>(layout.Width);
    Height = static_cast<int>(layout.Height);
    return true;
}
