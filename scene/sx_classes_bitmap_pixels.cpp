// Operations on every pixel of a bitmap: clearing, mirroring, alpha and masks.
#include <algorithm>
#include <cstddef>

#include "scene/sx_classes_bitmap.h"

namespace {
// The top byte in pixel order.
std::uint32_t PixelAlpha(std::uint32_t Pixel) { return Pixel >> 24; }

// Value with its alpha scaled by (255 - M) / 255, premultiplied.
std::uint32_t KnockOut(std::uint32_t Pixel, std::uint8_t M) {
    // M = 255 gives opacity 0 and M = 51 gives 0.8. The colour is unpremultiplied first, so
    // scaling alpha keeps its straight channels before premultiplying again.
    const float opacity = static_cast<float>(255 - M) / 255.0f;
    return sxPremultiplyAlpha(sxColorWithOpacity(sxUnpremultiplyAlpha(Pixel), opacity));
}
}  // namespace

void TsxBitmap::Clear(std::uint32_t Value) {
    if (FBits.empty()) return;
    // Value is premultiplied once, and that single pixel fills the block.
    std::fill(FBits.begin(), FBits.end(), sxPremultiplyAlpha(Value));
    FPixelsChanged = true;
}

void TsxBitmap::FlipVertical() {
    const std::size_t width = static_cast<std::size_t>(FWidth);
    // With height 5, rows 0 and 4, then 1 and 3, are swapped and row 2 stays. A 0-high bitmap
    // starts with bottom -1, so nothing runs.
    for (int top = 0, bottom = FHeight - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(FBits.begin() + static_cast<std::ptrdiff_t>(top * width),
                         FBits.begin() + static_cast<std::ptrdiff_t>((top + 1) * width),
                         FBits.begin() + static_cast<std::ptrdiff_t>(bottom * width));
    BitmapChanged();
}

void TsxBitmap::FlipHorizontal() {
    const std::size_t width = static_cast<std::size_t>(FWidth);
    // Each row is reversed in place; a bitmap without pixels only fires OnChange.
    for (std::size_t row = 0; row < static_cast<std::size_t>(FHeight) && !FBits.empty(); ++row)
        std::reverse(FBits.begin() + static_cast<std::ptrdiff_t>(row * width),
                     FBits.begin() + static_cast<std::ptrdiff_t>((row + 1) * width));
    BitmapChanged();
}

void TsxBitmap::InvertAlpha() {
    for (std::uint32_t& pixel : FBits) {
        const std::uint32_t straight = sxUnpremultiplyAlpha(pixel);
        // Alpha is changed on the straight colour, so the channels keep their values: alpha 64
        // becomes 191.
        pixel = sxPremultiplyAlpha((straight & 0x00FFFFFFu) | ((255 - PixelAlpha(straight)) << 24));
    }
    BitmapChanged();
}

void TsxBitmap::FillColor(std::uint32_t Value) {
    for (std::uint32_t& pixel : FBits) {
        const std::uint32_t alpha = PixelAlpha(pixel);
        // Fully transparent pixels stay as they are.
        if (alpha == 0) continue;
        // Alpha 128 gives opacity of about 0.502 for Value's colour.
        pixel = sxPremultiplyAlpha(sxColorWithOpacity(Value, static_cast<float>(alpha / 255.0)));
    }
    BitmapChanged();
}

std::vector<std::uint8_t> TsxBitmap::CreateMask() const {
    // One byte per pixel in the same order; a bitmap without pixels gives an empty mask.
    std::vector<std::uint8_t> mask(FBits.size());
    std::transform(FBits.begin(), FBits.end(), mask.begin(),
                   [](std::uint32_t pixel) { return static_cast<std::uint8_t>(PixelAlpha(pixel)); });
    return mask;
}

void TsxBitmap::ApplyMask(std::span<const std::uint8_t> Mask, int X, int Y) {
    // Mask position (MX, MY) lies over pixel (MX + X, MY + Y).
    const std::int64_t width = FWidth;
    const std::int64_t height = FHeight;
    // With width 4 and X = 1, px runs 1 to 3 and pixel 1 takes mask column 0. With X = -2, px runs
    // 0 to 1 and pixel 0 takes mask column 2. Rows follow the same rule with Y, and the mask's row
    // length is Width.
    for (std::int64_t py = std::max<std::int64_t>(0, Y); py < std::min(height, height + Y); ++py)
        for (std::int64_t px = std::max<std::int64_t>(0, X); px < std::min(width, width + X); ++px) {
            const std::size_t maskIndex = static_cast<std::size_t>((py - Y) * width + (px - X));
            // Mask bytes past its end and zero bytes leave the pixel alone.
            if (maskIndex >= Mask.size() || Mask[maskIndex] == 0) continue;
            std::uint32_t& pixel = FBits[static_cast<std::size_t>(py * width + px)];
            pixel = KnockOut(pixel, Mask[maskIndex]);
        }
    // Fires even when no pixel changed.
    BitmapChanged();
}
