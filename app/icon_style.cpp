/*
 * Holds a style's placement and its layer images, each at 256 x 256 and as a 48 x 48 copy, and
 * hands a composition pass the matching set. SetLayer brings an image to 256 x 256 by area
 * averaging, then builds the 48 copy from that result, so both sizes show the same content.
 * LayersFor lends raw pointers that stay valid until that layer is set again or the style is
 * destroyed.
 */
#include "app/icon_style.h"

#include <cstring>

#include "app/icon_bitmaps.h"
#include "platform/gfx/image_transform.h"
#include "scene/sx_classes_bitmap.h"

namespace {

// Image at the icon's size, each pixel the mean of the part of Image it
// covers; the image itself when it has that size already.
TOwned<TsxBitmap> AtIconSize(TOwned<TsxBitmap> Image) {
    const int n = ComposePassSize(cpIcon);
    // An image without pixels is kept unscaled.
    if (!Image->Bits() || (Image->Width() == n && Image->Height() == n)) return Image;
    const TGfxImage scaled = ScaleImageByArea(
        TGfxImage::FromPixels(Image->Bits(), Image->Width(), Image->Height(), Image->Width() * 4), n, n);
    TOwned<TsxBitmap> result(new TsxBitmap(n, n));
    // If scaling fails, the layer becomes a cleared 256 x 256 image.
    result->Clear(0);
    if (!scaled.IsNull())
        for (int y = 0; y < n; ++y)
            std::memcpy(result->GetScanline(y), scaled.Bits() + static_cast<std::size_t>(y) * scaled.BytesPerRow(),
                        static_cast<std::size_t>(n) * 4);
    return result;
}

}  // namespace

std::string_view StyleLayerName(TStyleLayer Layer) {
    static constexpr std::string_view Names[StyleLayerCount] = {"texture", "mask", "style", "top", "shadow"};
    // Layer indexes the array directly, so it must be one of the five enumerators.
    return Names[Layer];
}

int ComposePassSize(TComposePass Pass) { return Pass == cpThumbnail ? 48 : 256; }

TIconStyle::TIconStyle() = default;
TIconStyle::~TIconStyle() = default;

void TIconStyle::SetLayer(TStyleLayer Layer, TOwned<TsxBitmap> Image) {
    if (Image) Image = AtIconSize(std::move(Image));
    // The 48 copy is made before the move on the next line, which leaves Image empty.
    FLayers48[Layer] = Image ? MakeIconImage(*Image, ComposePassSize(cpThumbnail)) : nullptr;
    FLayers[Layer] = std::move(Image);
}

TIconLayers TIconStyle::LayersFor(TComposePass Pass) {
    const auto& layers = Pass == cpThumbnail ? FLayers48 : FLayers;
    // The shadow layer is not handed to a composition.
    return {layers[slTexture].get(), layers[slMask].get(), layers[slStyle].get(), layers[slTop].get()};
}
