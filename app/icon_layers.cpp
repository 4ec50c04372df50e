#include "app/icon_layers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_colors.h"

namespace {

std::uint32_t ByteOf(std::uint32_t Pixel, int Index) { return (Pixel >> (Index * 8)) & 0xFF; }

// std::lround for a channel in 0 .. 255 without the library call: in double
// the half is added exactly, so truncating rounds halves up as lround does.
std::uint32_t RoundChannel(float Value) { return static_cast<std::uint32_t>(static_cast<double>(Value) + 0.5); }

// Calls Change(target pixel, layer pixel) over the area both bitmaps cover.
template <class F>
void ForEachCoveredPixel(TsxBitmap& Target, const TsxBitmap& Layer, F Change) {
    if (!Target.Bits() || !Layer.Bits()) return;
    const int w = std::min(Target.Width(), Layer.Width());
    const int h = std::min(Target.Height(), Layer.Height());
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = Target.Bits() + static_cast<std::size_t>(y) * Target.Width();
        const std::uint32_t* layerRow = Layer.Bits() + static_cast<std::size_t>(y) * Layer.Width();
        for (int x = 0; x < w; ++x) row[x] = Change(row[x], layerRow[x]);
    }
}

// What a round trip through hue, saturation and lightness gives when only
// the lightness moves, without the trip: each channel keeps its offset from
// the lightness in proportion to the chroma the lightness allows. A texture
// touches every pixel of the icon, and the trip costs several times more.
std::uint32_t ShiftLightness(std::uint32_t Straight, float T) {
    const int r = static_cast<int>(ByteOf(Straight, 0)), g = static_cast<int>(ByteOf(Straight, 1)),
              b = static_cast<int>(ByteOf(Straight, 2));
    const int high = std::max({r, g, b}), low = std::min({r, g, b});
    const float lightness = static_cast<float>(high + low) / 510;
    const float shifted = std::clamp(lightness + T, 0.0f, 1.0f);
    // Grey has no chroma to keep; otherwise the lightness lies strictly between 0 and 1.
    const float k = high == low ? 0 : (1 - std::abs(2 * shifted - 1)) / (1 - std::abs(2 * lightness - 1));
    std::uint32_t result = Straight & 0xFF000000u;
    for (int i = 0; i < 3; ++i) {
        const float channel = shifted * 255 + (static_cast<float>(ByteOf(Straight, i)) - lightness * 255) * k;
        result |= RoundChannel(std::clamp(channel, 0.0f, 255.0f)) << (i * 8);
    }
    return result;
}

std::uint32_t ChangeLightness(std::uint32_t Pixel, float T) {
    if (T == 0) return Pixel;
    if (ByteOf(Pixel, 3) == 0) return 0;
    // Lightness is symmetric in red and blue, so the pixel's byte order serves as it is.
    return sxPremultiplyAlpha(ShiftLightness(sxUnpremultiplyAlpha(Pixel), T));
}

}  // namespace

void ApplyTexture(TsxBitmap& Target, const TsxBitmap& Texture, TComposePass Pass) {
    if (!Texture.Bits()) return;
    if (Pass == cpThumbnail) {
        ForEachCoveredPixel(Target, Texture, [](std::uint32_t p, std::uint32_t tex) {
            return ChangeLightness(p, (static_cast<float>(ByteOf(tex, 1)) - 128) / 128);
        });
        return;
    }
    const std::uint32_t b = ByteOf(Texture.Bits()[0], 0);
    if (b == 0) return;
    const float reference = static_cast<float>(b);
    ForEachCoveredPixel(Target, Texture, [reference](std::uint32_t p, std::uint32_t tex) {
        return ChangeLightness(p, (static_cast<float>(ByteOf(tex, 0)) - reference) / reference);
    });
}

void ApplyMask(TsxBitmap& Target, const TsxBitmap& Mask) {
    ForEachCoveredPixel(Target, Mask, [](std::uint32_t p, std::uint32_t mask) -> std::uint32_t {
        const std::uint32_t m = ByteOf(mask, 2);
        if (m == 255) return p;
        std::uint32_t result = 0;
        for (int i = 0; i < 4; ++i) result |= (ByteOf(p, i) * m + 127) / 255 << (i * 8);
        return result;
    });
}

void LayOverStyle(TsxBitmap& Target, const TsxBitmap& Style) {
    if (!Style.Bits()) return;
    TOwned<TsxBitmap> under(new TsxBitmap(Style.Width(), Style.Height()));
    std::memcpy(under->Bits(), Style.Bits(), static_cast<std::size_t>(Style.Width()) * Style.Height() * 4);
    const TsxRect whole{0, 0, static_cast<float>(Target.Width()), static_cast<float>(Target.Height())};
    if (TsxCanvas* canvas = under->GetCanvas()) canvas->DrawBitmap(&Target, whole, whole, 1, false);
    Target.Assign(under.get());
}

void LayTopOver(TsxBitmap& Target, TsxBitmap& Top) {
    const TsxRect whole{0, 0, static_cast<float>(Target.Width()), static_cast<float>(Target.Height())};
    if (TsxCanvas* canvas = Target.GetCanvas()) canvas->DrawBitmap(&Top, whole, whole, 1, false);
}
