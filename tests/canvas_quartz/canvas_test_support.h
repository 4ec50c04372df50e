// Bitmaps to draw into and read back, a temporary folder, and small pictures
// for the canvas and codec suites.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"
#include "tests/support/temp_dir.h"

using TRgba = std::array<int, 4>;

// Premultiplied R, G, B, A of a pixel.
inline TRgba PixelAt(const TsxBitmap& Bitmap, int X, int Y) {
    const std::uint32_t p = Bitmap.Bits()[static_cast<std::size_t>(Y) * Bitmap.Width() + X];
    return {int(p & 0xFF), int((p >> 8) & 0xFF), int((p >> 16) & 0xFF), int(p >> 24)};
}

inline int AlphaAt(const TsxBitmap& Bitmap, int X, int Y) { return PixelAt(Bitmap, X, Y)[3]; }

inline void SetPixel(TsxBitmap& Bitmap, int X, int Y, const TRgba& C) {
    Bitmap.Bits()[static_cast<std::size_t>(Y) * Bitmap.Width() + X] =
        std::uint32_t(C[0]) | std::uint32_t(C[1]) << 8 | std::uint32_t(C[2]) << 16 | std::uint32_t(C[3]) << 24;
}

inline bool Near(const TRgba& A, const TRgba& B, int Tolerance) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(A[i] - B[i]) > Tolerance) return false;
    return true;
}

inline constexpr TRgba Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255},
                       Clear{0, 0, 0, 0};

// Opaque quarters: red top-left, green top-right, blue bottom-left, white bottom-right.
inline void PaintQuarters(TsxBitmap& Bitmap) {
    const int w = Bitmap.Width(), h = Bitmap.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool right = x >= w / 2, bottom = y >= h / 2;
            SetPixel(Bitmap, x, y, right ? (bottom ? White : Green) : (bottom ? Blue : Red));
        }
    Bitmap.BitmapChanged();
}

// A canvas over a new bitmap; drawing lands in Bitmap's pixels.
struct TBitmapCanvas {
    TsxBitmap Bitmap;
    TsxCanvas& Canvas;
    TBitmapCanvas(int W, int H) : Bitmap(W, H), Canvas(*Bitmap.GetCanvas()) {}
};

inline std::vector<std::uint8_t> ReadFileBytes(const std::string& FileName) {
    std::ifstream in(FileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFileBytes(const std::string& FileName, const std::vector<std::uint8_t>& Bytes) {
    std::ofstream(FileName, std::ios::binary).write(reinterpret_cast<const char*>(Bytes.data()),
                                                    static_cast<std::streamsize>(Bytes.size()));
}
