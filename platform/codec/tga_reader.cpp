/*
 * Decodes TGA data held whole in memory. ReadHeader unpacks and checks the 18-byte little-endian
 * header, and DecodeTgaImage then skips the image ID and locates the colour map. ReadPixelValues
 * yields the pixel values, raw or unpacked from run-length packets. Each value becomes RGBA
 * through the map, as a direct colour or as grey, and is premultiplied and placed by the
 * descriptor's row and column order. ReadTgaSize checks only the header.
 */
#include "platform/codec/tga_reader.h"

#include <vector>

#include "platform/codec/pixel_limit.h"

namespace {

// Image kinds are 1 to 3, with bit 8 added when run-length coded, giving types 9 to 11.
enum : std::uint8_t { TypeMapped = 1, TypeTrueColour = 2, TypeGrey = 3, RunLength = 8 };
constexpr std::size_t HeaderSize = 18;

struct TTgaHeader {
    std::uint8_t IdLength, MapType, ImageType;
    std::uint16_t MapFirst, MapLength;
    std::uint8_t MapEntryBits;
    std::uint16_t Width, Height;
    std::uint8_t PixelBits, Descriptor;

    // For example, type 10 gives kind 2, true colour, with Compressed true.
    int Kind() const { return ImageType & ~RunLength; }
    bool Compressed() const { return (ImageType & RunLength) != 0; }
    int AlphaBits() const { return Descriptor & 0x0F; }
    bool TopFirst() const { return (Descriptor & 0x20) != 0; }
    bool RightToLeft() const { return (Descriptor & 0x10) != 0; }
};

std::uint16_t U16(const std::uint8_t* P) { return static_cast<std::uint16_t>(P[0] | P[1] << 8); }

bool IsColourDepth(int Bits) { return Bits == 15 || Bits == 16 || Bits == 24 || Bits == 32; }

bool ReadHeader(const std::uint8_t* Data, std::size_t Size, TTgaHeader& H) {
    if (Size < HeaderSize) return false;
    // Fields are read at their header offsets; bytes 8 to 11 are not read.
    H = {Data[0], Data[1], Data[2], U16(Data + 3), U16(Data + 5), Data[7], U16(Data + 12), U16(Data + 14), Data[16],
         Data[17]};
    // Only bits 1, 2 and 8 may be set in the type, so types 4 to 7, types above 11 and kind 0 all
    // fail.
    if (H.ImageType & ~(RunLength | 3) || H.Kind() == 0 || H.MapType > 1 || H.Width == 0 || H.Height == 0)
        return false;
    switch (H.Kind()) {
        case TypeMapped:
            return H.MapType == 1 && H.MapLength > 0 && IsColourDepth(H.MapEntryBits) &&
                   (H.PixelBits == 8 || H.PixelBits == 16);
        case TypeTrueColour: return IsColourDepth(H.PixelBits);
        // Greyscale uses 8 bits of grey, or 16 bits, whose second byte is alpha.
        default: return H.PixelBits == 8 || H.PixelBits == 16;
    }
}

// A colour of 15 to 32 bits, stored blue first; alpha only when the header gives alpha bits.
std::uint32_t ColourAt(const std::uint8_t* P, int Bits, bool UseAlpha) {
    // Red goes in the lowest byte and alpha in the highest; the write loop reads the channels back
    // by shifting in the same order.
    auto pack = [](int r, int g, int b, int a) { return std::uint32_t(r) | g << 8 | b << 16 | std::uint32_t(a) << 24; };
    if (Bits <= 16) {
        const int v = U16(P);
        // Widens 5 bits to 8 by repeating the top bits: 31 gives 255 and 16 gives 132.
        auto five = [](int x) { return x << 3 | x >> 2; };
        // In 16-bit values a clear bit 15 makes the pixel transparent, but only when the header
        // gives alpha bits. 15-bit values are always opaque.
        return pack(five(v >> 10 & 31), five(v >> 5 & 31), five(v & 31), UseAlpha && Bits == 16 && !(v & 0x8000) ? 0 : 255);
    }
    // 24-bit and 32-bit colours are stored as blue, green, red and then alpha.
    return pack(P[2], P[1], P[0], Bits == 32 && UseAlpha ? P[3] : 255);
}

// The pixel values in file order, each PixelBytes wide, unpacking run-length packets.
bool ReadPixelValues(const TTgaHeader& H, const std::uint8_t* Data, std::size_t Size, std::size_t Pos,
                     std::vector<std::uint8_t>& Values) {
    // A 15-bit depth takes 2 bytes, the same as 16.
    const std::size_t pixelBytes = (H.PixelBits + 7) / 8;
    // For example, 100 by 50 pixels at 24 bits need 15000 bytes.
    const std::size_t total = std::size_t(H.Width) * H.Height * pixelBytes;
    if (!H.Compressed()) {
        // Size - Pos cannot wrap, because DecodeTgaImage checks pos against Size before calling.
        if (total > Size - Pos) return false;
        Values.assign(Data + Pos, Data + Pos + total);
        return true;
    }
    Values.clear();
    Values.reserve(total);
    while (Values.size() < total) {
        if (Pos >= Size) return false;
        const std::uint8_t packet = Data[Pos++];
        // The low 7 bits hold the count minus one, so a packet covers 1 to 128 pixels. When the
        // high bit is set it holds one value repeated; otherwise count literal values follow.
        const std::size_t count = std::size_t(packet & 0x7F) + 1;
        const std::size_t bytes = (packet & 0x80 ? 1 : count) * pixelBytes;
        // A packet may neither run past the data nor produce more than the remaining pixels. A
        // packet that crosses the image's end fails the whole read.
        if (bytes > Size - Pos || count * pixelBytes > total - Values.size()) return false;
        if (packet & 0x80)
            for (std::size_t i = 0; i < count; ++i) Values.insert(Values.end(), Data + Pos, Data + Pos + pixelBytes);
        else
            Values.insert(Values.end(), Data + Pos, Data + Pos + bytes);
        Pos += bytes;
    }
    return true;
}

}  // namespace

bool ReadTgaSize(const std::uint8_t* Data, std::size_t Size, int& Width, int& Height) {
    TTgaHeader h;
    if (!ReadHeader(Data, Size, h)) return false;
    Width = h.Width;
    Height = h.Height;
    return true;
}

QImage DecodeTgaImage(const std::uint8_t* Data, std::size_t Size) {
    TTgaHeader h;
    // PixelCountAllowed is checked before the image and the value buffer are allocated.
    if (!ReadHeader(Data, Size, h) || !PixelCountAllowed(h.Width, h.Height)) return {};
    std::size_t pos = HeaderSize + h.IdLength;
    const std::size_t entryBytes = (h.MapEntryBits + 7) / 8;
    // Map bytes are counted only with MapType 1, and they are skipped for true-colour and grey
    // kinds too. An entry of 24 bits takes 3 bytes.
    const std::size_t mapBytes = h.MapType == 1 ? std::size_t(h.MapLength) * entryBytes : 0;
    // pos is checked first, so Size - pos cannot wrap.
    if (pos > Size || mapBytes > Size - pos) return {};
    const std::uint8_t* map = Data + pos;
    pos += mapBytes;
    std::vector<std::uint8_t> values;
    if (!ReadPixelValues(h, Data, Size, pos, values)) return {};

    // Without alpha bits in the descriptor every pixel is opaque.
    const bool useAlpha = h.AlphaBits() > 0;
    const std::size_t pixelBytes = (h.PixelBits + 7) / 8;
    QImage image(h.Width, h.Height, QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull()) return {};
    for (int row = 0; row < h.Height; ++row) {
        // Rows are stored bottom-up unless the top-first bit is set, in which case value row 0
        // goes to the last scan line.
        std::uint8_t* out = image.scanLine(h.TopFirst() ? row : h.Height - 1 - row);
        for (int col = 0; col < h.Width; ++col) {
            const std::uint8_t* v = &values[(std::size_t(row) * h.Width + col) * pixelBytes];
            std::uint32_t rgba;
            if (h.Kind() == TypeMapped) {
                // The index counts from MapFirst: for example, MapFirst 16 and value 20 pick entry
                // 4. Any index outside the map fails the whole decode.
                const int index = (h.PixelBits == 8 ? v[0] : U16(v)) - h.MapFirst;
                if (index < 0 || index >= h.MapLength) return {};
                rgba = ColourAt(map + std::size_t(index) * entryBytes, h.MapEntryBits, useAlpha);
            } else if (h.Kind() == TypeTrueColour) {
                rgba = ColourAt(v, h.PixelBits, useAlpha);
            } else {
                const int a = h.PixelBits == 16 ? v[1] : 255;
                // Multiplying by 0x010101 copies the grey value into red, green and blue.
                rgba = std::uint32_t(v[0]) * 0x010101 | std::uint32_t(a) << 24;
            }
            const int a = static_cast<int>(rgba >> 24);
            std::uint8_t* p = out + (h.RightToLeft() ? h.Width - 1 - col : col) * 4;
            // Premultiplies with rounding: a channel of 200 at alpha 128 gives (25600 + 127) / 255
            // = 100.
            for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(((rgba >> (8 * c) & 0xFF) * a + 127) / 255);
            p[3] = static_cast<std::uint8_t>(a);
        }
    }
    return image;
}
