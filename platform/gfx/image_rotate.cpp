// Turning a picture by any angle with a bitmap context.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/gfx/context.h"
#include "platform/gfx/image_transform.h"
#include "platform/rtl/sysutils.h"

// A zero or non-finite angle returns Image itself, so the result shares its pixels.
TGfxImage RotateImage(const TGfxImage& Image, double Degrees) {
    if (Image.IsNull() || Degrees == 0 || !std::isfinite(Degrees)) return Image;
    const double w = Image.Width(), h = Image.Height();
    // About the centre, by -Degrees in the device space whose y axis points up:
    // clockwise as the picture is seen.
    TAffineTransform m = GfxConcat(TAffineTransform::Translation(-w / 2, -h / 2),
                                   TAffineTransform::Rotation(-Degrees * std::numbers::pi / 180));
    // The new picture's size comes from the box around the four turned corners. For example, a 100
    // x 50 image at 90 degrees spans 50 by 100.
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const TGfxPoint corner : {TGfxPoint{0, 0}, TGfxPoint{w, 0}, TGfxPoint{w, h}, TGfxPoint{0, h}}) {
        const TGfxPoint p = GfxApply(corner, m);
        left = std::min(left, p.X);
        right = std::max(right, p.X);
        top = std::min(top, p.Y);
        bottom = std::max(bottom, p.Y);
    }
    // Centring before turning leaves that box symmetric about the origin, so shifting by half its
    // size puts its top-left corner at 0, 0.
    m = GfxConcat(m, TAffineTransform::Translation((right - left) / 2, (bottom - top) / 2));
    const int width = std::max(1, Trunc32(right - left));
    const int height = std::max(1, Trunc32(bottom - top));
    // Zeroed bytes leave every pixel the turned image does not cover transparent.
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4, 0);
    auto context = TDrawContext::CreateBitmapContext(pixels.data(), width, height);
    if (!context) return {};
    context->ConcatCTM(m);
    context->DrawImage({0, 0, w, h}, Image);
    // The context draws into pixels, and FromPixels copies them, so the vector may go when this
    // returns.
    context->Release();
    return TGfxImage::FromPixels(pixels.data(), width, height, width * 4);
}
