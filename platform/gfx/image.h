// Immutable pictures: the pixels of a decoded file, a snapshot of a bitmap
// context, a view of a bitmap context's pixels, or a part of another image.
// Copies and parts share the pixels.
//
// Pixels are bytes R, G, B, A, colour premultiplied by alpha, the top row
// first. Image coordinates have their origin at the top-left pixel.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/gfx/geometry.h"

class TGfxImage {
public:
    // The null image: no pixels, zero size.
    TGfxImage();
    // A copy of Width x Height pixels in the layout above, rows BytesPerRow apart.
    // Null when a size is not positive, Pixels is null or BytesPerRow < Width x 4.
    static TGfxImage FromPixels(const void* Pixels, int Width, int Height, int BytesPerRow);

    bool IsNull() const { return !FImpl; }
    explicit operator bool() const { return !IsNull(); }
    int Width() const;
    int Height() const;
    // The first byte of the top row; null for the null image.
    const std::uint8_t* Bits() const;
    int BytesPerRow() const;

    // The part of the image inside R (image coordinates), widened to whole
    // pixels and cut to the image; it shares this image's pixels. Null when
    // nothing of the image is inside.
    TGfxImage SubImage(const TGfxRect& R) const;

    struct TImpl;
    explicit TGfxImage(std::shared_ptr<const TImpl> Impl);
    const TImpl* Impl() const { return FImpl.get(); }

private:
    std::shared_ptr<const TImpl> FImpl;
};
