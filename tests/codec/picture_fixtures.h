// Small picture files written byte by byte, for the formats the codec reads
// but does not write: TGA, PSD, ICNS and ICO.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/image.h"

using TBytes = std::vector<std::uint8_t>;

inline void PutBE(TBytes& B, std::uint32_t V, int Bytes) {
    for (int i = Bytes - 1; i >= 0; --i) B.push_back(static_cast<std::uint8_t>(V >> (8 * i)));
}

inline void PutLE(TBytes& B, std::uint32_t V, int Bytes) {
    for (int i = 0; i < Bytes; ++i) B.push_back(static_cast<std::uint8_t>(V >> (8 * i)));
}

// The first Size of Bytes, as a file cut short holds them.
inline TBytes Cut(TBytes Bytes, std::size_t Size) {
    Bytes.resize(Size);
    return Bytes;
}

// Straight (not premultiplied) R, G, B, A of an opaque image's pixel.
inline const std::uint8_t* PixelOf(const TGfxImage& Image, int X, int Y) {
    return Image.Bits() + std::size_t(Y) * Image.BytesPerRow() + X * 4;
}

// True colour of 24 or 32 bits (then with 8 alpha bits), rows top first or
// bottom first, optionally run-length coded: repeated pixels as run packets,
// the others as raw packets.
inline TBytes MakeTga(const TGfxImage& Image, bool RunLength, int Bits = 32, bool TopFirst = true) {
    TBytes b = {0, 0, static_cast<std::uint8_t>(RunLength ? 10 : 2), 0, 0, 0, 0, 0, 0, 0, 0, 0};
    PutLE(b, Image.Width(), 2);
    PutLE(b, Image.Height(), 2);
    b.push_back(static_cast<std::uint8_t>(Bits));
    b.push_back(static_cast<std::uint8_t>((TopFirst ? 0x20 : 0) | (Bits == 32 ? 8 : 0)));
    const int bytes = Bits / 8;
    auto pixel = [&](int x, int y) {  // straight colours, blue first
        const std::uint8_t* p = PixelOf(Image, x, y);
        const int a = p[3];
        auto straight = [a](int c) { return static_cast<std::uint8_t>(a ? c * 255 / a : 0); };
        TBytes v = {straight(p[2]), straight(p[1]), straight(p[0]), p[3]};
        v.resize(static_cast<std::size_t>(bytes));
        return v;
    };
    for (int row = 0; row < Image.Height(); ++row) {
        const int y = TopFirst ? row : Image.Height() - 1 - row;
        for (int x = 0; x < Image.Width();) {
            int same = 1;
            while (RunLength && x + same < Image.Width() && same < 128 && pixel(x + same, y) == pixel(x, y)) ++same;
            const TBytes v = pixel(x, y);
            if (same > 1) {
                b.push_back(static_cast<std::uint8_t>(0x80 | (same - 1)));
                b.insert(b.end(), v.begin(), v.end());
            } else {
                if (RunLength) b.push_back(0);  // a raw packet of one pixel
                b.insert(b.end(), v.begin(), v.end());
            }
            x += same;
        }
    }
    return b;
}

// Run-length coding of one row: repeats of three or more (up to MaxRun) as
// runs, the rest literal (up to 128 bytes a group, control byte count - 1).
// RunControl gives the control byte of a run of the given length.
template <class TRunControl>
TBytes PackRuns(const TBytes& Row, std::size_t MaxRun, TRunControl RunControl) {
    TBytes out;
    std::size_t i = 0;
    while (i < Row.size()) {
        std::size_t run = 1;
        while (i + run < Row.size() && run < MaxRun && Row[i + run] == Row[i]) ++run;
        if (run >= 3) {
            out.push_back(RunControl(run));
            out.push_back(Row[i]);
            i += run;
            continue;
        }
        const std::size_t start = i;
        while (i < Row.size() && i - start < 128 &&
               !(i + 2 < Row.size() && Row[i] == Row[i + 1] && Row[i] == Row[i + 2]))
            ++i;
        out.push_back(static_cast<std::uint8_t>(i - start - 1));
        out.insert(out.end(), Row.begin() + start, Row.begin() + i);
    }
    return out;
}

// The layered picture format's scheme: a run of n as the control byte 1 - n.
inline TBytes PackBits(const TBytes& Row) {
    return PackRuns(Row, 128, [](std::size_t Run) { return static_cast<std::uint8_t>(1 - static_cast<int>(Run)); });
}

// The icon family format's scheme: a run of n (up to 130) as the control byte n + 125.
inline TBytes PackIcnsPlane(const TBytes& Plane) {
    return PackRuns(Plane, 130, [](std::size_t Run) { return static_cast<std::uint8_t>(Run + 125); });
}

// An 8-bit RGB (or RGB and transparency) composite image; the colours of
// transparent pixels are matted with white as the format stores them.
inline TBytes MakePsd(const TGfxImage& Image, bool WithAlpha, bool RunLength) {
    const int w = Image.Width(), h = Image.Height(), channels = WithAlpha ? 4 : 3;
    TBytes b = {'8', 'B', 'P', 'S'};
    PutBE(b, 1, 2);
    b.insert(b.end(), 6, 0);
    PutBE(b, channels, 2);
    PutBE(b, h, 4);
    PutBE(b, w, 4);
    PutBE(b, 8, 2);
    PutBE(b, 3, 2);  // RGB
    PutBE(b, 0, 4);  // colour mode data
    PutBE(b, 4, 4);  // image resources: four bytes of nothing
    PutBE(b, 0, 4);
    PutBE(b, 0, 4);  // layer and mask information
    PutBE(b, RunLength ? 1 : 0, 2);
    std::vector<TBytes> rows;
    for (int c = 0; c < channels; ++c)
        for (int y = 0; y < h; ++y) {
            TBytes row;
            for (int x = 0; x < w; ++x) {
                const std::uint8_t* p = PixelOf(Image, x, y);  // premultiplied
                row.push_back(c == 3 ? p[3] : static_cast<std::uint8_t>(p[c] + (255 - p[3])));
            }
            rows.push_back(RunLength ? PackBits(row) : row);
        }
    if (RunLength)
        for (const TBytes& row : rows) PutBE(b, static_cast<std::uint32_t>(row.size()), 2);
    for (const TBytes& row : rows) b.insert(b.end(), row.begin(), row.end());
    return b;
}

// An icon family file of the given elements (four-letter type, content), in order.
inline TBytes MakeIcnsFile(const std::vector<std::pair<std::string, TBytes>>& Elements) {
    TBytes body;
    for (const auto& [type, content] : Elements) {
        body.insert(body.end(), type.begin(), type.end());
        PutBE(body, static_cast<std::uint32_t>(8 + content.size()), 4);
        body.insert(body.end(), content.begin(), content.end());
    }
    TBytes b = {'i', 'c', 'n', 's'};
    PutBE(b, static_cast<std::uint32_t>(8 + body.size()), 4);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// An icon family file holding one PNG element of the given four-letter type.
inline TBytes MakeIcns(const TBytes& Png, const char* Type) { return MakeIcnsFile({{Type, Png}}); }

// The colour element of a picture as packed planes (red, green, blue, each
// packed alone), with Prefix zero bytes before them, and its 8-bit mask element.
inline std::pair<TBytes, TBytes> MakeIcnsPlanes(const TGfxImage& Image, std::size_t Prefix = 0) {
    TBytes colour(Prefix, 0), mask;
    for (int c = 0; c < 3; ++c) {
        TBytes plane;
        for (int y = 0; y < Image.Height(); ++y)
            for (int x = 0; x < Image.Width(); ++x) {
                const std::uint8_t* p = PixelOf(Image, x, y);
                plane.push_back(static_cast<std::uint8_t>(p[3] ? p[c] * 255 / p[3] : 0));  // straight colour
            }
        const TBytes packed = PackIcnsPlane(plane);
        colour.insert(colour.end(), packed.begin(), packed.end());
    }
    for (int y = 0; y < Image.Height(); ++y)
        for (int x = 0; x < Image.Width(); ++x) mask.push_back(PixelOf(Image, x, y)[3]);
    return {colour, mask};
}

// A Windows icon file of entries (PNG files or bitmaps), in order; the
// directory gives each entry's side as one byte (0 for 256 and more).
inline TBytes MakeIcoFile(const std::vector<std::pair<int, TBytes>>& PngEntries) {
    TBytes b;
    PutLE(b, 0, 2);
    PutLE(b, 1, 2);
    PutLE(b, static_cast<std::uint32_t>(PngEntries.size()), 2);
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * PngEntries.size());
    for (const auto& [side, png] : PngEntries) {
        const std::uint8_t sideByte = side >= 256 ? 0 : static_cast<std::uint8_t>(side);
        b.insert(b.end(), {sideByte, sideByte, 0, 0});
        PutLE(b, 1, 2);   // planes
        PutLE(b, 32, 2);  // bits a pixel
        PutLE(b, static_cast<std::uint32_t>(png.size()), 4);
        PutLE(b, offset, 4);
        offset += static_cast<std::uint32_t>(png.size());
    }
    for (const auto& [side, png] : PngEntries) b.insert(b.end(), png.begin(), png.end());
    return b;
}

// A Windows icon file whose directory lists Entries, each the index of one of
// Pictures: entries may share a picture's bytes. Each picture is stored once.
inline TBytes MakeIcoSharing(const std::vector<TBytes>& Pictures, const std::vector<std::size_t>& Entries) {
    TBytes b;
    PutLE(b, 0, 2);
    PutLE(b, 1, 2);
    PutLE(b, static_cast<std::uint32_t>(Entries.size()), 2);
    std::vector<std::uint32_t> offsets;
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * Entries.size());
    for (const TBytes& picture : Pictures) {
        offsets.push_back(offset);
        offset += static_cast<std::uint32_t>(picture.size());
    }
    for (std::size_t entry : Entries) {
        b.insert(b.end(), {0, 0, 0, 0});  // 256 or more a side, whatever the picture says
        PutLE(b, 1, 2);
        PutLE(b, 32, 2);
        PutLE(b, static_cast<std::uint32_t>(Pictures[entry].size()), 4);
        PutLE(b, offsets[entry], 4);
    }
    for (const TBytes& picture : Pictures) b.insert(b.end(), picture.begin(), picture.end());
    return b;
}

// How an icon file's bitmap entry is written: 32 bits a pixel (straight
// B, G, R, A), 24 (B, G, R), or 1, 4 or 8 bits indexing a palette of the
// picture's opaque colours in the order met (PaletteEntries colours, told in
// the header, or 1 << Bits untold); 32-bit alpha bytes all 0 as older writers
// leave them; the mask rows, or none.
struct TIcoBitmapForm {
    int Bits = 32;
    int PaletteEntries = 0;
    bool AlphaZero = false;
    bool Mask = true;
};

// An icon file's bitmap entry: the header, the palette, the colour rows
// bottom first, then the mask of one bit a pixel, set where a pixel is fully
// transparent (such a pixel indexes the first colour).
inline TBytes MakeIcoBitmap(const TGfxImage& Image, const TIcoBitmapForm& Form) {
    const int w = Image.Width(), h = Image.Height(), bits = Form.Bits;
    TBytes b;
    PutLE(b, 40, 4);
    PutLE(b, static_cast<std::uint32_t>(w), 4);
    PutLE(b, static_cast<std::uint32_t>(h * 2), 4);  // the colour rows and the mask rows
    PutLE(b, 1, 2);
    PutLE(b, static_cast<std::uint32_t>(bits), 2);
    b.insert(b.end(), 16, 0);  // no compression, sizes left to the reader
    PutLE(b, static_cast<std::uint32_t>(Form.PaletteEntries), 4);
    PutLE(b, 0, 4);
    auto straight = [](const std::uint8_t* P) {  // B, G, R, A
        auto c = [a = P[3]](int v) { return static_cast<std::uint8_t>(a ? v * 255 / a : 0); };
        return std::array<std::uint8_t, 4>{c(P[2]), c(P[1]), c(P[0]), P[3]};
    };
    std::vector<std::array<std::uint8_t, 4>> palette;
    auto index = [&](const std::uint8_t* P) {
        if (P[3] == 0) return std::size_t(0);
        std::array<std::uint8_t, 4> colour = straight(P);
        colour[3] = 0;  // reserved in a palette
        const auto at = std::find(palette.begin(), palette.end(), colour);
        if (at != palette.end()) return static_cast<std::size_t>(at - palette.begin());
        palette.push_back(colour);
        return palette.size() - 1;
    };
    if (bits <= 8) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) index(PixelOf(Image, x, y));
        palette.resize(Form.PaletteEntries ? std::size_t(Form.PaletteEntries) : std::size_t(1) << bits);
        for (const auto& colour : palette) b.insert(b.end(), colour.begin(), colour.end());
    }
    const std::size_t colourRow = (static_cast<std::size_t>(w) * bits + 31) / 32 * 4;
    for (int y = h - 1; y >= 0; --y) {
        TBytes row(colourRow, 0);
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = PixelOf(Image, x, y);
            if (bits <= 8) {
                const std::size_t bit = std::size_t(x) * bits;
                row[bit / 8] |= static_cast<std::uint8_t>(index(p) << (8 - bits - bit % 8));
                continue;
            }
            std::array<std::uint8_t, 4> bgra = straight(p);
            if (Form.AlphaZero) bgra[3] = 0;
            std::copy_n(bgra.begin(), bits / 8, row.begin() + static_cast<std::ptrdiff_t>(x * bits / 8));
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    if (!Form.Mask) return b;
    const std::size_t maskRow = (static_cast<std::size_t>(w) + 31) / 32 * 4;
    for (int y = h - 1; y >= 0; --y) {
        TBytes row(maskRow, 0);
        for (int x = 0; x < w; ++x)
            if (PixelOf(Image, x, y)[3] == 0) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

inline TBytes MakeIcoBitmap(const TGfxImage& Image, int Bits = 32) {
    return MakeIcoBitmap(Image, TIcoBitmapForm{.Bits = Bits});
}
