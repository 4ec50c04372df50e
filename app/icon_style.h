// An icon style as a style file holds it: how the crop is placed in the icon,
// and up to five layer images, each kept at the icon's size, 256 x 256, and
// as a 48 x 48 copy for the style list's thumbnails.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/rtl/object.h"

class TsxBitmap;

// Kind 0 leaves the crop as it is, 1 warps it into Quad (the 256-pixel icon
// only), 2 turns it by Angle degrees about the icon's top-left corner and then
// shifts it; any other kind acts as 0. Quad holds x1, y1 .. x4, y4, the
// corners that the crop's top-left, top-right, bottom-right and bottom-left
// go to; Quad and the shifts are fractions of the icon's size.
struct TIconPlacement {
    std::uint8_t Kind = 0;
    std::array<float, 8> Quad{0, 0, 1, 0, 1, 1, 0, 1};
    float ShiftX = 0;
    float ShiftY = 0;
    float Angle = 0;
};

// The layers in the order a style file stores them.
enum TStyleLayer { slTexture, slMask, slStyle, slTop, slShadow };
inline constexpr int StyleLayerCount = 5;
// "texture", "mask", "style", "top", "shadow".
std::string_view StyleLayerName(TStyleLayer Layer);

// Which composition runs: the 48-pixel thumbnail of the style list or the
// 256-pixel icon that the size previews are scaled from.
enum TComposePass { cpThumbnail, cpIcon };
int ComposePassSize(TComposePass Pass);

// The layers one composition reads; nullptr where the style has none.
struct TIconLayers {
    TsxBitmap* Texture = nullptr;
    TsxBitmap* Mask = nullptr;
    TsxBitmap* Style = nullptr;
    TsxBitmap* Top = nullptr;
};

class TIconStyle {
public:
    TIconStyle();
    ~TIconStyle();
    TIconStyle(const TIconStyle&) = delete;
    TIconStyle& operator=(const TIconStyle&) = delete;

    TIconPlacement Placement;

    // The layer's 256 x 256 image, or its 48 x 48 copy; nullptr when absent.
    const TsxBitmap* Layer(TStyleLayer Layer) const { return FLayers[Layer].get(); }
    const TsxBitmap* Layer48(TStyleLayer Layer) const { return FLayers48[Layer].get(); }
    // Takes Image (nullptr makes the layer absent) and makes its 48 x 48 copy.
    // An image of another size than 256 x 256 is first scaled to it, each
    // pixel the mean of the part of the image it covers, so that every
    // composition shows the whole layer.
    void SetLayer(TStyleLayer Layer, TOwned<TsxBitmap> Image);

    // The 48 x 48 copies for the thumbnail pass, the 256 x 256 images for the icon pass.
    TIconLayers LayersFor(TComposePass Pass);

private:
    std::array<TOwned<TsxBitmap>, StyleLayerCount> FLayers;
    std::array<TOwned<TsxBitmap>, StyleLayerCount> FLayers48;
};
