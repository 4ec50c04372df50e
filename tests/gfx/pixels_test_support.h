// Pixel buffers and small pictures for the drawing-context and codec tests.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx/context.h"
#include "platform/gfx/image.h"

using TRgba = std::array<int, 4>;

// R, G, B, A premultiplied bytes, top row first, as a bitmap keeps them.
struct TPixels {
    int Width;
    int Height;
    std::vector<std::uint8_t> Bytes;

    TPixels(int W, int H) : Width(W), Height(H), Bytes(std::size_t(W) * H * 4, 0) {}
    TRgba At(int X, int Y) const {
        const std::uint8_t* p = &Bytes[(std::size_t(Y) * Width + X) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    int Alpha(int X, int Y) const { return At(X, Y)[3]; }
    std::unique_ptr<TDrawContext> Context() { return TDrawContext::CreateBitmapContext(Bytes.data(), Width, Height); }
    TGfxImage Image() const { return TGfxImage::FromPixels(Bytes.data(), Width, Height, Width * 4); }
};

inline TRgba ImagePixel(const TGfxImage& Image, int X, int Y) {
    const std::uint8_t* p = Image.Bits() + std::size_t(Y) * Image.BytesPerRow() + X * 4;
    return {p[0], p[1], p[2], p[3]};
}

// A context whose user space has its origin at the top-left, y downwards.
inline std::unique_ptr<TDrawContext> TopLeftContext(TPixels& Pixels) {
    auto c = Pixels.Context();
    c->TranslateCTM(0, Pixels.Height);
    c->ScaleCTM(1, -1);
    return c;
}

// Opaque picture whose four quarters are red, green, blue and white
// (top-left, top-right, bottom-left, bottom-right).
inline TGfxImage QuarterImage(int Width, int Height) {
    TPixels p(Width, Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            std::uint8_t* q = &p.Bytes[(std::size_t(y) * Width + x) * 4];
            const bool right = x >= Width / 2, bottom = y >= Height / 2;
            q[0] = (!right && !bottom) || (right && bottom) ? 255 : 0;
            q[1] = (right && !bottom) || (right && bottom) ? 255 : 0;
            q[2] = (!right && bottom) || (right && bottom) ? 255 : 0;
            q[3] = 255;
        }
    return p.Image();
}

inline bool Near(const TRgba& A, const TRgba& B, int Tolerance) {
    for (int i = 0; i < 4; ++i)
        if (A[i] - B[i] > Tolerance || B[i] - A[i] > Tolerance) return false;
    return true;
}
