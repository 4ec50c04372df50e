// TBitmap: the platform's picture of Width x Height pixels, four bytes each in
// the byte order R, G, B, A with premultiplied alpha, rows top to bottom, as
// image lists hold them. A value object: Assign copies.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/rtl/persistent.h"

class TBitmap : public TPersistent {
    SX_CLASS(TBitmap, TPersistent)
public:
    // 0 x 0.
    TBitmap() = default;

    // From another TBitmap: its size and pixels.
    void Assign(TPersistent* Source) override;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Sizes below 0 count as 0; the pixels become transparent.
    void SetSize(int AWidth, int AHeight);
    std::vector<std::uint8_t>& Pixels() { return FPixels; }
    const std::vector<std::uint8_t>& Pixels() const { return FPixels; }

private:
    int FWidth = 0;
    int FHeight = 0;
    std::vector<std::uint8_t> FPixels;
};
