#include "platform/codec/bmp_header.h"

#include <climits>
#include <vector>

#include "platform/codec/little_endian.h"

namespace {

constexpr std::uint64_t BmpFileHeaderBytes = 14;
enum : std::int32_t {
    CoreInfoSize = 12,
    ShortOs2InfoSize = 16,
    WindowsInfoSize = 40,
    V2InfoSize = 52,
    V3InfoSize = 56,
    Os2InfoSize = 64,
    V4InfoSize = 108,
    V5InfoSize = 124
};
// The reader refuses pictures of more pixels.
constexpr std::uint64_t MostReaderPixels = std::uint64_t(16384) * 16384;
constexpr std::size_t MaskBytes = 12;

// How many bytes of an information header of HeaderSize the reader reads:
// an OS/2 header only as far as its Windows fields go.
std::size_t InfoBytesRead(std::int32_t HeaderSize) {
    switch (HeaderSize) {
        case WindowsInfoSize:
        case Os2InfoSize: return WindowsInfoSize;
        case V4InfoSize: return V4InfoSize;
        case V5InfoSize: return V5InfoSize;
        default: return CoreInfoSize;
    }
}

std::int32_t Int32At(const std::uint8_t* P) { return static_cast<std::int32_t>(LittleEndianAt(P, 4)); }
std::int16_t Int16At(const std::uint8_t* P) { return static_cast<std::int16_t>(LittleEndianAt(P, 2)); }

// The fields of the information header at Info as the reader takes them.
struct TInfoFields {
    std::int32_t Size, Width, Height, Compression, ImageBytes, ColoursUsed;
    std::int16_t Planes, Bits;
    std::uint32_t AlphaMask;
};

// The fields that open every header: its size, its sides of SideBytes each
// (2 in the core form, else 4), its planes and depth.
TInfoFields LeadingFields(const std::uint8_t* Info, int SideBytes) {
    const auto side = [&](int At) { return SideBytes == 2 ? std::int32_t(Int16At(Info + At)) : Int32At(Info + At); };
    TInfoFields f{};
    f.Size = Int32At(Info);
    f.Width = side(4);
    f.Height = side(4 + SideBytes);
    f.Planes = Int16At(Info + 4 + 2 * SideBytes);
    f.Bits = Int16At(Info + 6 + 2 * SideBytes);
    return f;
}

// The fields of a header whose sides are 32 bits, as far as Bytes of it go.
TInfoFields LongSidedFields(const std::uint8_t* Info, std::size_t Bytes) {
    TInfoFields f = LeadingFields(Info, 4);
    if (Bytes == ShortOs2InfoSize) return f;
    f.Compression = Int32At(Info + 16);
    f.ImageBytes = Int32At(Info + 20);
    f.ColoursUsed = Int32At(Info + 32);
    if (f.Size >= V4InfoSize) f.AlphaMask = LittleEndianAt(Info + 52, 4);
    return f;
}

TInfoFields InfoFields(const std::uint8_t* Info) {
    const std::size_t read = InfoBytesRead(Int32At(Info));
    return read == CoreInfoSize ? LeadingFields(Info, 2) : LongSidedFields(Info, read);
}

bool ReaderTakes(const TInfoFields& F) {
    const int bits = F.Bits;
    const std::int32_t c = F.Compression;
    const bool depth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    const bool coding = c == bmpUncoded || (bits == 4 && c == bmpRle4) || (bits == 8 && c == bmpRle8) ||
                        ((bits == 16 || bits == 32) && c == bmpBitFields);
    if (!depth || F.Planes != 1 || !coding || F.Height == INT_MIN || F.Width <= 0 || F.Height == 0) return false;
    const std::uint64_t rows = F.Height < 0 ? -std::int64_t(F.Height) : F.Height;
    return std::uint64_t(F.Width) * rows <= MostReaderPixels;
}

TBmpPicture PictureFor(const TInfoFields& F) {
    if (F.Bits == 1) return bmpOneBit;
    if (F.Bits <= 8) return bmpIndexed;
    // Only the later Windows headers hold an alpha mask.
    const bool alpha = F.AlphaMask != 0 && (F.Compression == bmpBitFields ||
                                            (F.Compression == bmpUncoded && F.Bits == 32 && F.AlphaMask == 0xFF000000));
    return alpha ? bmpArgb : bmpRgb;
}

// The 16-byte header of 32-bit sides with fields F as the reader reads it,
// in the core form, from its fifth byte on: 16-bit sides, planes and depth.
std::vector<std::uint8_t> CoreFormOf(const TInfoFields& F) {
    std::vector<std::uint8_t> core;
    for (const std::int32_t field : {F.Width, F.Height, std::int32_t(F.Planes), std::int32_t(F.Bits)}) {
        core.push_back(static_cast<std::uint8_t>(field));
        core.push_back(static_cast<std::uint8_t>(field >> 8));
    }
    core.resize(ShortOs2InfoSize - 4, 0);
    return core;
}

}  // namespace

TBmpHeaderRead ReadBmpHeader(const TBytesAt& File, bool Dib, TBmpHeader& Header) {
    const std::uint64_t infoAt = Dib ? 0 : BmpFileHeaderBytes;
    const std::vector<std::uint8_t> head = File.Read(0, infoAt + V5InfoSize);
    if (head.size() < infoAt + 4 || (!Dib && (head[0] != 'B' || head[1] != 'M'))) return bhRefused;
    const std::uint8_t* info = head.data() + infoAt;
    const std::size_t infoRead = InfoBytesRead(Int32At(info));
    if (head.size() - infoAt < infoRead) return bhRefused;
    TInfoFields f = InfoFields(info);
    // The reader takes every 16-byte header for the core form, and so
    // refuses one whose sides are 32 bits (it reads the first side's upper
    // half, 0, as the second): it is given them in 16 bits.
    if (!ReaderTakes(f) && f.Size == ShortOs2InfoSize && head.size() - infoAt >= ShortOs2InfoSize) {
        f = LongSidedFields(info, ShortOs2InfoSize);
        if (!ReaderTakes(f)) return bhRefused;
        if (f.Width > INT16_MAX || f.Height < INT16_MIN || f.Height > INT16_MAX) return bhUnreadForm;
        Header.RewriteAt = infoAt + 4;
        Header.Rewrite = CoreFormOf(f);
    }
    // A Windows header of 52 or 56 bytes, its form told by its first 40, is
    // not read: given the size 40, the reader would find the masks of one of
    // bit fields where they are, but look for a palette among the masks and
    // for a DIB's pixels too early (where no size counts them from the end),
    // and drop an alpha mask.
    if (!ReaderTakes(f) && (f.Size == V2InfoSize || f.Size == V3InfoSize) &&
        head.size() - infoAt >= WindowsInfoSize && ReaderTakes(LongSidedFields(info, WindowsInfoSize)))
        return bhUnreadForm;
    if (!ReaderTakes(f)) return bhRefused;

    // The reader goes to the header's end, as its size tells, for the masks
    // and the palette; it cannot go before the file's start.
    const std::int64_t tablesAt = std::int64_t(infoAt) + f.Size;
    std::uint64_t tablesEnd = tablesAt >= 0 ? std::uint64_t(tablesAt) : infoAt + infoRead;
    if (f.Compression == bmpBitFields && f.Size < V4InfoSize) tablesEnd += MaskBytes;
    if (f.Bits <= 8) {
        const std::int64_t colours = f.ColoursUsed ? f.ColoursUsed : std::int64_t(1) << f.Bits;
        if (colours < 1 || colours > 256) return bhRefused;
        tablesEnd += std::uint64_t(colours) * (f.Size == CoreInfoSize ? 3 : 4);
    }
    // The dib reader has no offset to go by: it finds the pixels before the
    // end by their size, or else right after the header and the masks.
    std::int64_t pixelsAt;
    if (!Dib) {
        pixelsAt = Int32At(head.data() + 10);
    } else if (f.ImageBytes > 0 && std::uint64_t(f.ImageBytes) < File.Size()) {
        pixelsAt = std::int64_t(File.Size() - std::uint64_t(f.ImageBytes));
    } else {
        pixelsAt = std::int64_t(f.Size) + ((f.Bits == 16 || f.Bits == 32) && f.Compression == bmpBitFields ? 12 : 0);
    }
    // It never goes back for them.
    Header.PixelsAt = pixelsAt >= 0 && std::uint64_t(pixelsAt) > tablesEnd ? std::uint64_t(pixelsAt) : tablesEnd;
    Header.Width = f.Width;
    Header.Height = f.Height < 0 ? -f.Height : f.Height;
    Header.Bits = f.Bits;
    Header.Coding = static_cast<TBmpCoding>(f.Compression);
    Header.Picture = PictureFor(f);
    return bhRead;
}
