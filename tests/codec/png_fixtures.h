// PNG files written from their samples, of any colour type and bit depth,
// interlaced or not, with the palette and transparency chunk asked for.
#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>

#include "tests/codec/uniform_pictures.h"

inline int SamplesPerPixel(int ColourType) {
    switch (ColourType) {
        case pngRgb: return 3;
        case pngGreyAlpha: return 2;
        case pngRgba: return 4;
        default: return 1;  // grey, or a palette index
    }
}

// Samples: every pixel's samples in the colour type's order, row by row, top
// row first, each within the bit depth.
inline TBytes MakePng(const TPngHeader& Header, const std::vector<std::uint16_t>& Samples) {
    const int channels = SamplesPerPixel(Header.ColourType), depth = Header.BitDepth;
    QByteArray rows;
    // The rows of the pixels from (X0, Y0) every DX columns and DY rows; none
    // when that leaves no pixel.
    auto addRows = [&](int X0, int Y0, int DX, int DY) {
        if (X0 >= Header.Width) return;
        for (int y = Y0; y < Header.Height; y += DY) {
            rows.append('\0');  // no filter
            unsigned bits = 0;
            int count = 0;
            for (int x = X0; x < Header.Width; x += DX)
                for (int c = 0; c < channels; ++c) {
                    const std::uint16_t v = Samples[(std::size_t(y) * Header.Width + x) * channels + c];
                    if (depth == 16) {
                        rows.append(static_cast<char>(v >> 8));
                        rows.append(static_cast<char>(v));
                        continue;
                    }
                    bits = bits << depth | v;
                    count += depth;
                    if (count == 8) {
                        rows.append(static_cast<char>(bits));
                        bits = 0;
                        count = 0;
                    }
                }
            if (count > 0) rows.append(static_cast<char>(bits << (8 - count)));
        }
    };
    if (Header.Interlaced) {
        // The seven passes: first column and row, then the steps between them.
        constexpr int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        for (const auto& p : passes) addRows(p[0], p[1], p[2], p[3]);
    } else {
        addRows(0, 0, 1, 1);
    }
    return PngFileOf(Header, rows);
}
