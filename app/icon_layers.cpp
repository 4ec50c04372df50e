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

// Calls Change(target row, layer row, pixel count) for every row of the area
// both bitmaps cover.
template <class F>
void ForEachCoveredRow(TsxBitmap& Target, const TsxBitmap& Layer, F Change) {
    if (!Target.Bits() || !Layer.Bits()) return;
    const int w = std::min(Target.Width(), Layer.Width());
    const int h = std::min(Target.Height(), Layer.Height());
    for (int y = 0; y < h; ++y)
        Change(Target.Bits() + static_cast<std::size_t>(y) * Target.Width(),
               Layer.Bits() + static_cast<std::size_t>(y) * Layer.Width(), w);
}

// Calls Change(target pixel, layer pixel) over the area both bitmaps cover.
template <class F>
void ForEachCoveredPixel(TsxBitmap& Target, const TsxBitmap& Layer, F Change) {
    ForEachCoveredRow(Target, Layer, [&Change](std::uint32_t* Row, const std::uint32_t* LayerRow, int W) {
        for (int x = 0; x < W; ++x) Row[x] = Change(Row[x], LayerRow[x]);
    });
}

// Every byte of the pixel times M / 255, rounded half up.
std::uint32_t MaskPixel(std::uint32_t Pixel, std::uint32_t M) {
    std::uint32_t result = 0;
    for (int i = 0; i < 4; ++i) result |= (ByteOf(Pixel, i) * M + 127) / 255 << (i * 8);
    return result;
}

using TQuads = std::uint32_t __attribute__((vector_size(16)));
using TLanes = std::uint16_t __attribute__((vector_size(16)));
using TBytes = std::uint8_t __attribute__((vector_size(16)));

// Four pixels at once, split as the drawing layer splits them: bytes 0 and 2
// of each pixel in the low halves of 16-bit lanes, bytes 1 and 3 in another
// vector the same way, so that a byte times a byte has a lane of its own.
TLanes EvenBytes(TQuads P) { return reinterpret_cast<TLanes>(P & 0x00FF00FFu); }
TLanes OddBytes(TQuads P) { return reinterpret_cast<TLanes>(P >> 8 & 0x00FF00FFu); }
TQuads Joined(TLanes Even, TLanes Odd) {
    return reinterpret_cast<TQuads>(Even) | reinterpret_cast<TQuads>(Odd) << 8;
}
// A byte value of each of the four pixels in all four of its lanes' places.
TLanes PerPixel(TQuads Value) { return reinterpret_cast<TLanes>(Value | Value << 16); }

TQuads Load(const std::uint32_t* P) {
    TQuads q;
    std::memcpy(&q, P, sizeof q);
    return q;
}

// MaskPixel over a row, four pixels at a time (a byte times a mask byte, plus
// the rounding, stays below 2^16): the same values, without a branch or a
// division per byte.
void MaskRow(std::uint32_t* Row, const std::uint32_t* Masks, int W) {
    int x = 0;
    for (; x + 4 <= W; x += 4) {
        const TQuads pixels = Load(Row + x);
        const TLanes m = PerPixel(Load(Masks + x) >> 16 & 0xFF);
        const TQuads result = Joined((EvenBytes(pixels) * m + 127) / 255, (OddBytes(pixels) * m + 127) / 255);
        std::memcpy(Row + x, &result, sizeof result);
    }
    for (; x < W; ++x) Row[x] = MaskPixel(Row[x], ByteOf(Masks[x], 2));
}

// A byte times Clearance / 255 as the drawing layer rounds it: (x + x / 256 + 128) / 256.
TLanes ScaleLanes(TLanes Bytes, TLanes Clearance) {
    const TLanes t = Bytes * Clearance;
    return (t + (t >> 8) + 128) >> 8;
}

// Target := Over drawn over Under as the drawing layer blends premultiplied
// pixels source-over: each byte of Under times 255 - Over's alpha, scaled as
// above, plus Over's byte. An opaque Over gives Over and a clear one Under,
// which the drawing layer takes as shortcuts; where Over is premultiplied, no
// sum passes 255. Four pixels at a time; Target may be Over.
void BlendRow(std::uint32_t* Target, const std::uint32_t* Over, const std::uint32_t* Under, int W) {
    int x = 0;
    for (; x + 4 <= W; x += 4) {
        const TQuads over = Load(Over + x), under = Load(Under + x);
        TQuads result;
        if ((Over[x] & Over[x + 1] & Over[x + 2] & Over[x + 3]) >= 0xFF000000u) {
            result = over;
        } else if ((Over[x] | Over[x + 1] | Over[x + 2] | Over[x + 3]) == 0) {
            result = under;
        } else {
            const TLanes clearance = PerPixel(255 - (over >> 24));
            const TQuads scaled = Joined(ScaleLanes(EvenBytes(under), clearance), ScaleLanes(OddBytes(under), clearance));
            result = reinterpret_cast<TQuads>(reinterpret_cast<TBytes>(over) + reinterpret_cast<TBytes>(scaled));
        }
        std::memcpy(Target + x, &result, sizeof result);
    }
    for (; x < W; ++x) {
        const std::uint32_t over = Over[x], under = Under[x];
        std::uint32_t result = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t t = ByteOf(under, i) * (255 - ByteOf(over, 3));
            result |= ((ByteOf(over, i) + ((t + (t >> 8) + 128) >> 8)) & 0xFF) << (i * 8);
        }
        Target[x] = result;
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

void ApplyMask(TsxBitmap& Target, const TsxBitmap& Mask) { ForEachCoveredRow(Target, Mask, MaskRow); }

void LayOverStyle(TsxBitmap& Target, const TsxBitmap& Style) {
    if (!Style.Bits()) return;
    if (Target.Bits() && Target.Width() == Style.Width() && Target.Height() == Style.Height()) {
        // The same pixels as drawing the target onto a copy of the style, in place.
        ForEachCoveredRow(Target, Style, [](std::uint32_t* Row, const std::uint32_t* Under, int W) {
            BlendRow(Row, Row, Under, W);
        });
        Target.BitmapChanged();
        return;
    }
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
