// Large pictures of one colour made cheaply, for the codec's pixel limit:
// PNG files of any depth, JPEG 2000 codestreams of any component count and
// depth, and JP2 files around them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <QByteArray>

#include "tests/codec/picture_fixtures.h"

inline std::uint32_t Crc32(const std::uint8_t* Data, std::size_t Size) {
    // A byte at a time: chunks of tens of megabytes take a moment.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t crc = i;
            for (int k = 0; k < 8; ++k) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
            t[i] = crc;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < Size; ++i) crc = table[(crc ^ Data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

inline void PutPngChunk(TBytes& B, const char* Type, const TBytes& Content) {
    PutBE(B, static_cast<std::uint32_t>(Content.size()), 4);
    const std::size_t start = B.size();
    B.insert(B.end(), Type, Type + 4);
    B.insert(B.end(), Content.begin(), Content.end());
    PutBE(B, Crc32(B.data() + start, B.size() - start), 4);
}

enum TPngColourType { pngGrey = 0, pngRgb = 2, pngPalette = 3, pngGreyAlpha = 4, pngRgba = 6 };

// The header chunk's fields, and the chunks that stand before the image data.
struct TPngHeader {
    TPngHeader(int AWidth, int AHeight, int ABitDepth, int AColourType, bool AInterlaced = false, TBytes APalette = {},
               TBytes ATransparency = {})
        : Width(AWidth), Height(AHeight), BitDepth(ABitDepth), ColourType(AColourType), Interlaced(AInterlaced),
          Palette(std::move(APalette)), Transparency(std::move(ATransparency)) {}
    int Width, Height, BitDepth, ColourType;
    bool Interlaced;
    TBytes Palette;       // R, G, B of each entry: the PLTE chunk, none when empty
    TBytes Transparency;  // the tRNS chunk's content, none when empty
};

// A PNG file of the header's chunks, one image data chunk holding Rows (each
// led by its filter byte), and the end chunk.
inline TBytes PngFileOf(const TPngHeader& Header, const QByteArray& Rows) {
    TBytes fields;
    PutBE(fields, static_cast<std::uint32_t>(Header.Width), 4);
    PutBE(fields, static_cast<std::uint32_t>(Header.Height), 4);
    fields.insert(fields.end(), {static_cast<std::uint8_t>(Header.BitDepth),
                                 static_cast<std::uint8_t>(Header.ColourType), 0, 0,
                                 static_cast<std::uint8_t>(Header.Interlaced ? 1 : 0)});
    // qCompress puts the length in four bytes before the zlib stream.
    const QByteArray packed = qCompress(Rows, 1).mid(4);
    TBytes b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    PutPngChunk(b, "IHDR", fields);
    if (!Header.Palette.empty()) PutPngChunk(b, "PLTE", Header.Palette);
    if (!Header.Transparency.empty()) PutPngChunk(b, "tRNS", Header.Transparency);
    PutPngChunk(b, "IDAT", TBytes(packed.begin(), packed.end()));
    PutPngChunk(b, "IEND", {});
    return b;
}

// A PNG file of Width x Height pixels, each the bytes Pixel (in the order and
// depth the colour type and bit depth give: 16-bit samples high byte first).
inline TBytes MakeUniformPng(int Width, int Height, int BitDepth, int ColourType, const TBytes& Pixel) {
    QByteArray row(1, '\0');  // no filter
    for (int x = 0; x < Width; ++x) row.append(reinterpret_cast<const char*>(Pixel.data()), qsizetype(Pixel.size()));
    return PngFileOf(TPngHeader(Width, Height, BitDepth, ColourType), row.repeated(Height));
}

// The PNG file with its header chunk telling Width x Height instead.
inline TBytes WithPngSize(TBytes Png, std::uint32_t Width, std::uint32_t Height) {
    constexpr std::size_t fields = 8 + 8;  // after the signature and the chunk's length and type
    TBytes size;
    PutBE(size, Width, 4);
    PutBE(size, Height, 4);
    std::copy(size.begin(), size.end(), Png.begin() + fields);
    TBytes crc;
    PutBE(crc, Crc32(Png.data() + fields - 4, 4 + 13), 4);
    std::copy(crc.begin(), crc.end(), Png.begin() + fields + 13);
    return Png;
}

// MakeUniformPng whose image data fails its chunk's checksum: a reader finds
// out only once it has inflated every row.
inline TBytes MakeDamagedPng(int Width, int Height, int BitDepth, int ColourType, const TBytes& Pixel) {
    TBytes b = MakeUniformPng(Width, Height, BitDepth, ColourType, Pixel);
    const std::size_t idat = 8 + 25;  // after the signature and the header chunk
    const std::size_t length = std::size_t(b[idat]) << 24 | b[idat + 1] << 16 | b[idat + 2] << 8 | b[idat + 3];
    b[idat + 8 + length] ^= 0xFF;
    return b;
}

// MakeUniformPng whose image data does not start as compressed data does,
// its checksum intact: the decoder says "IDAT: incorrect header check".
inline TBytes MakePngWithBrokenStream(int Width, int Height, int BitDepth, int ColourType, const TBytes& Pixel) {
    TBytes b = MakeUniformPng(Width, Height, BitDepth, ColourType, Pixel);
    const std::size_t idat = 8 + 25;
    const std::size_t length = std::size_t(b[idat]) << 24 | b[idat + 1] << 16 | b[idat + 2] << 8 | b[idat + 3];
    b[idat + 8] = 0;  // no compression method, and the header's check fails
    const std::uint32_t crc = Crc32(b.data() + idat + 4, 4 + length);
    for (int i = 0; i < 4; ++i) b[idat + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    return b;
}

// A JPEG 2000 codestream of Width x Height pixels in Components components of
// Bits bits, one tile, no wavelet levels and no coded data: every sample
// decodes to the middle value (128 at 8 bits).
inline TBytes MakeBlankJ2k(int Width, int Height, int Components, int Bits = 8) {
    TBytes b = {0xFF, 0x4F, 0xFF, 0x51};  // start, image and tile size
    PutBE(b, static_cast<std::uint32_t>(38 + 3 * Components), 2);
    PutBE(b, 0, 2);
    for (std::uint32_t v : {std::uint32_t(Width), std::uint32_t(Height), 0u, 0u, std::uint32_t(Width),
                            std::uint32_t(Height), 0u, 0u})
        PutBE(b, v, 4);
    PutBE(b, static_cast<std::uint32_t>(Components), 2);
    for (int c = 0; c < Components; ++c)  // unsigned, no subsampling
        b.insert(b.end(), {static_cast<std::uint8_t>(Bits - 1), 1, 1});
    // Coding style: one layer, no colour transform, no levels, code-blocks of
    // 64 x 64, reversible; quantisation: none, two guard bits.
    b.insert(b.end(), {0xFF, 0x52, 0, 12, 0, 0, 0, 1, 0, 0, 4, 4, 0, 1, 0xFF, 0x5C, 0, 4, 0x40, 0x40});
    // One tile-part: an empty packet (a zero byte) for each component.
    b.insert(b.end(), {0xFF, 0x90, 0, 10, 0, 0});
    PutBE(b, static_cast<std::uint32_t>(14 + Components), 4);
    b.insert(b.end(), {0, 1, 0xFF, 0x93});
    b.insert(b.end(), static_cast<std::size_t>(Components), 0);
    b.insert(b.end(), {0xFF, 0xD9});
    return b;
}

enum : std::uint32_t { Jp2Cmyk = 12, Jp2Srgb = 16 };

// A JP2 file around a codestream of 8-bit components, its colour space named
// by number; BeforeHeader holds whole boxes put between the file type box and
// the header box.
inline TBytes Jp2File(const TBytes& Codestream, int Width, int Height, int Components, std::uint32_t ColourSpace,
                      const TBytes& BeforeHeader = {}) {
    TBytes b = {0, 0, 0, 12, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
    PutBE(b, 20, 4);
    b.insert(b.end(), {'f', 't', 'y', 'p', 'j', 'p', '2', ' ', 0, 0, 0, 0, 'j', 'p', '2', ' '});
    b.insert(b.end(), BeforeHeader.begin(), BeforeHeader.end());
    PutBE(b, 8 + 22 + 15, 4);
    b.insert(b.end(), {'j', 'p', '2', 'h'});
    PutBE(b, 22, 4);
    b.insert(b.end(), {'i', 'h', 'd', 'r'});
    PutBE(b, static_cast<std::uint32_t>(Height), 4);
    PutBE(b, static_cast<std::uint32_t>(Width), 4);
    PutBE(b, static_cast<std::uint32_t>(Components), 2);
    b.insert(b.end(), {7, 7, 0, 0});  // 8 bits unsigned, wavelet coded, colour space known, no rights
    PutBE(b, 15, 4);
    b.insert(b.end(), {'c', 'o', 'l', 'r', 1, 0, 0});
    PutBE(b, ColourSpace, 4);
    PutBE(b, static_cast<std::uint32_t>(8 + Codestream.size()), 4);
    b.insert(b.end(), {'j', 'p', '2', 'c'});
    b.insert(b.end(), Codestream.begin(), Codestream.end());
    return b;
}
