// BMP files of the kinds the toolkit's reader takes, written byte by byte:
// 1, 4, 8, 16, 24 and 32 bits a pixel, rows bottom first or top first,
// run-length coded (4 and 8 bits) or with bit masks, after information
// headers of 40, 64, 108 and 124 bytes in the Windows form and of any other
// size (12, 16, 52, 56) in the core form the reader reads them in; or of 16
// bytes with 32-bit sides (a form of the older OS/2 header), or of 52 and 56
// bytes in the Windows form, which it misreads; with the file header, or
// without it as a ".dib" file.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/gfx/image.h"
#include "tests/codec/picture_fixtures.h"

enum TBmpCoding : std::uint32_t { bcRgb = 0, bcRle8 = 1, bcRle4 = 2, bcBitFields = 3 };

struct TBmpForm {
    int Bits = 24;
    TBmpCoding Coding = bcRgb;
    int HeaderSize = 40;
    bool TopDown = false;
    // Run-length codes only: every row starts with a move by (0, 0), and the
    // last one ends with a move down by one row instead of the end-of-bitmap code.
    bool Moves = false;
    // Without the 14-byte file header.
    bool Dib = false;
    // Uncoded, a header of 56 bytes or of 108 or more: it gives an alpha
    // mask, which makes the fourth byte of 32-bit pixels alpha (255).
    bool AlphaMask = false;
    // Not the core form, though of a size the reader reads in it: 16 bytes
    // of 32-bit sides, planes and depth, and nothing more; 52 or 56 bytes of
    // the 40-byte Windows header and its masks (red, green, blue; alpha).
    bool LongSides = false;
};

inline bool IsWindowsBmpHeader(int HeaderSize) {
    return HeaderSize == 40 || HeaderSize == 64 || HeaderSize == 108 || HeaderSize == 124;
}

// A header of 52 or 56 bytes in the Windows form.
inline bool HoldsItsMasks(const TBmpForm& Form) {
    return Form.LongSides && (Form.HeaderSize == 52 || Form.HeaderSize == 56);
}

// An opaque picture of Colours colours (at most 16; the first 8 have only
// 0 and 255 in their components, so 16-bit pixels hold them exactly). Its
// left half is in runs of four pixels, its right half changes at every pixel,
// which a run-length coder writes as literal groups.
inline TGfxImage ColourPicture(int Width, int Height, int Colours) {
    static const std::array<std::array<std::uint8_t, 3>, 16> palette = {{{0, 0, 0},      {255, 0, 0},     {0, 255, 0},
                                                                       {0, 0, 255},    {255, 255, 0},   {0, 255, 255},
                                                                       {255, 0, 255},  {255, 255, 255}, {128, 0, 0},
                                                                       {0, 128, 0},    {0, 0, 128},     {128, 128, 0},
                                                                       {0, 128, 128},  {128, 0, 128},   {128, 128, 128},
                                                                       {64, 192, 32}}};
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const int index = x < Width / 2 ? (y + x / 4) % Colours : (x + 2 * y) % Colours;
            const auto& colour = palette[static_cast<std::size_t>(index)];
            pixels.insert(pixels.end(), {colour[0], colour[1], colour[2], 255});
        }
    return TGfxImage::FromPixels(pixels.data(), Width, Height, Width * 4);
}

namespace bmp_fixture {

using TColour = std::array<std::uint8_t, 3>;  // R, G, B

inline TColour ColourAt(const TGfxImage& Image, int X, int Y) {
    const std::uint8_t* p = PixelOf(Image, X, Y);
    return {p[0], p[1], p[2]};
}

// Indices into Palette, which gets every colour of the picture in the order met.
inline std::vector<std::vector<std::uint8_t>> IndexRows(const TGfxImage& Image, std::vector<TColour>& Palette) {
    std::vector<std::vector<std::uint8_t>> rows;
    for (int y = 0; y < Image.Height(); ++y) {
        std::vector<std::uint8_t> row;
        for (int x = 0; x < Image.Width(); ++x) {
            const TColour c = ColourAt(Image, x, y);
            auto at = std::find(Palette.begin(), Palette.end(), c);
            if (at == Palette.end()) at = Palette.insert(Palette.end(), c);
            row.push_back(static_cast<std::uint8_t>(at - Palette.begin()));
        }
        rows.push_back(row);
    }
    return rows;
}

// One row run-length coded, 8 or 4 bits an index: runs of three or more in
// coded mode, the rest in literal groups of three or more (shorter ones as
// runs), each group padded to a whole 16-bit word.
inline TBytes PackRleRow(const std::vector<std::uint8_t>& Row, int Bits) {
    TBytes out;
    const std::size_t n = Row.size();
    auto runAt = [&](std::size_t i) {
        std::size_t run = 1;
        while (i + run < n && run < 255 && Row[i + run] == Row[i]) ++run;
        return run;
    };
    auto putRun = [&](std::size_t i, std::size_t run) {
        out.push_back(static_cast<std::uint8_t>(run));
        out.push_back(static_cast<std::uint8_t>(Bits == 4 ? Row[i] << 4 | Row[i] : Row[i]));
    };
    std::size_t i = 0;
    while (i < n) {
        const std::size_t run = runAt(i);
        if (run >= 3) {
            putRun(i, run);
            i += run;
            continue;
        }
        std::size_t end = i;
        while (end < n && end - i < 255 && runAt(end) < 3) ++end;
        if (end - i < 3) {
            for (; i < end; ++i) putRun(i, 1);
            continue;
        }
        out.push_back(0);
        out.push_back(static_cast<std::uint8_t>(end - i));
        TBytes literal;
        for (std::size_t k = i; k < end; ++k) {
            if (Bits == 8) {
                literal.push_back(Row[k]);
            } else if ((k - i) % 2 == 0) {
                literal.push_back(static_cast<std::uint8_t>(Row[k] << 4));
            } else {
                literal.back() |= Row[k];
            }
        }
        if (literal.size() % 2) literal.push_back(0);
        out.insert(out.end(), literal.begin(), literal.end());
        i = end;
    }
    return out;
}

inline std::uint16_t Pack16(const TColour& C, bool SixBitGreen) {
    return SixBitGreen ? static_cast<std::uint16_t>((C[0] >> 3) << 11 | (C[1] >> 2) << 5 | C[2] >> 3)
                       : static_cast<std::uint16_t>((C[0] >> 3) << 10 | (C[1] >> 3) << 5 | C[2] >> 3);
}

}  // namespace bmp_fixture

// Image (opaque) as a BMP file of Form. Palettes hold the picture's colours in
// the order met, their count told in the header (the core form and the
// 16-byte one of 32-bit sides have no such field: their palette has all
// 1 << Bits entries, of 3 bytes in a 12-byte header, else of 4). 16-bit
// pixels are 5-5-5, or 5-6-5 with bit masks, which follow a header of 40 or
// 64 bytes and are part of the others; 32-bit ones B, G, R and an unused
// byte, or with masks that give the fourth byte as alpha (255).
inline TBytes MakeBmp(const TGfxImage& Image, const TBmpForm& Form) {
    using namespace bmp_fixture;
    const int w = Image.Width(), h = Image.Height(), bits = Form.Bits;
    const bool core = !IsWindowsBmpHeader(Form.HeaderSize) && !Form.LongSides;
    const bool shortOs2 = Form.LongSides && Form.HeaderSize == 16;
    std::vector<TColour> palette;
    const std::vector<std::vector<std::uint8_t>> indices = IndexRows(Image, palette);
    if (bits <= 8 && (core || shortOs2)) palette.resize(std::size_t(1) << bits);
    const bool masks = Form.Coding == bcBitFields;
    const std::array<std::uint32_t, 4> maskValues =
        bits == 16 ? std::array<std::uint32_t, 4>{0xF800, 0x07E0, 0x001F, 0}
                   : std::array<std::uint32_t, 4>{0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    // Those a header holds: the bit masks, else none but an alpha mask.
    const auto headerMask = [&](std::size_t M) { return masks ? maskValues[M] : M == 3 && Form.AlphaMask ? 0xFF000000u : 0u; };

    TBytes pixels;
    const std::size_t rowBytes = (static_cast<std::size_t>(w) * bits + 31) / 32 * 4;
    for (int row = 0; row < h; ++row) {
        const int y = Form.TopDown ? row : h - 1 - row;
        const std::vector<std::uint8_t>& index = indices[static_cast<std::size_t>(y)];
        if (Form.Coding == bcRle8 || Form.Coding == bcRle4) {
            if (Form.Moves) pixels.insert(pixels.end(), {0, 2, 0, 0});
            const TBytes packed = PackRleRow(index, bits);
            pixels.insert(pixels.end(), packed.begin(), packed.end());
            if (row < h - 1) {
                pixels.insert(pixels.end(), {0, 0});
            } else if (Form.Moves) {
                pixels.insert(pixels.end(), {0, 2, 0, 1});
            } else {
                pixels.insert(pixels.end(), {0, 1});
            }
            continue;
        }
        TBytes line(rowBytes, 0);
        for (int x = 0; x < w; ++x) {
            const TColour c = ColourAt(Image, x, y);
            const std::size_t at = static_cast<std::size_t>(x) * bits / 8;
            if (bits <= 8) {
                const std::size_t bit = static_cast<std::size_t>(x) * bits;
                line[bit / 8] |= static_cast<std::uint8_t>(index[static_cast<std::size_t>(x)] << (8 - bits - bit % 8));
            } else if (bits == 16) {
                const std::uint16_t v = Pack16(c, masks);
                line[at] = static_cast<std::uint8_t>(v);
                line[at + 1] = static_cast<std::uint8_t>(v >> 8);
            } else {
                line[at] = c[2];
                line[at + 1] = c[1];
                line[at + 2] = c[0];
                if (bits == 32) line[at + 3] = masks || Form.AlphaMask ? 255 : 0;
            }
        }
        pixels.insert(pixels.end(), line.begin(), line.end());
    }

    TBytes header;
    PutLE(header, static_cast<std::uint32_t>(Form.HeaderSize), 4);
    if (shortOs2) {
        PutLE(header, static_cast<std::uint32_t>(w), 4);
        PutLE(header, static_cast<std::uint32_t>(Form.TopDown ? -h : h), 4);
        PutLE(header, 1, 2);
        PutLE(header, static_cast<std::uint32_t>(bits), 2);
    } else if (core) {
        PutLE(header, static_cast<std::uint32_t>(w), 2);
        PutLE(header, static_cast<std::uint32_t>(Form.TopDown ? -h : h), 2);
        PutLE(header, 1, 2);
        PutLE(header, static_cast<std::uint32_t>(bits), 2);
        header.resize(static_cast<std::size_t>(Form.HeaderSize), 0);
    } else {
        PutLE(header, static_cast<std::uint32_t>(w), 4);
        PutLE(header, static_cast<std::uint32_t>(Form.TopDown ? -h : h), 4);
        PutLE(header, 1, 2);
        PutLE(header, static_cast<std::uint32_t>(bits), 2);
        PutLE(header, Form.Coding, 4);
        PutLE(header, static_cast<std::uint32_t>(pixels.size()), 4);
        PutLE(header, 2835, 4);  // 72 dots an inch
        PutLE(header, 2835, 4);
        PutLE(header, bits <= 8 ? static_cast<std::uint32_t>(palette.size()) : 0, 4);
        PutLE(header, 0, 4);
        if (Form.HeaderSize >= 108) {
            for (std::size_t m = 0; m < maskValues.size(); ++m) PutLE(header, headerMask(m), 4);
            PutLE(header, 0x73524742, 4);  // "sRGB": no end points or curves needed
            header.resize(108, 0);
        }
        if (HoldsItsMasks(Form))
            for (std::size_t m = 0; m < std::size_t(Form.HeaderSize - 40) / 4; ++m) PutLE(header, headerMask(m), 4);
        header.resize(static_cast<std::size_t>(Form.HeaderSize), 0);
        if (masks && Form.HeaderSize < 108 && !HoldsItsMasks(Form))
            for (int m = 0; m < 3; ++m) PutLE(header, maskValues[static_cast<std::size_t>(m)], 4);
    }
    if (bits <= 8)
        for (const TColour& c : palette) {
            header.insert(header.end(), {c[2], c[1], c[0]});
            if (Form.HeaderSize != 12) header.push_back(0);
        }

    if (Form.Dib) {
        header.insert(header.end(), pixels.begin(), pixels.end());
        return header;
    }
    TBytes b = {'B', 'M'};
    PutLE(b, static_cast<std::uint32_t>(14 + header.size() + pixels.size()), 4);
    PutLE(b, 0, 4);
    PutLE(b, static_cast<std::uint32_t>(14 + header.size()), 4);
    b.insert(b.end(), header.begin(), header.end());
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}
