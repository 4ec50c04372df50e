#include "app/icon_style.h"

#include "app/icon_bitmaps.h"
#include "scene/sx_classes_bitmap.h"

std::string_view StyleLayerName(TStyleLayer Layer) {
    static constexpr std::string_view Names[StyleLayerCount] = {"texture", "mask", "style", "top", "shadow"};
    return Names[Layer];
}

int ComposePassSize(TComposePass Pass) { return Pass == cpThumbnail ? 48 : 256; }

TIconStyle::TIconStyle() = default;
TIconStyle::~TIconStyle() = default;

void TIconStyle::SetLayer(TStyleLayer Layer, TOwned<TsxBitmap> Image) {
    FLayers48[Layer] = Image ? MakeIconImage(*Image, ComposePassSize(cpThumbnail)) : nullptr;
    FLayers[Layer] = std::move(Image);
}

TIconLayers TIconStyle::LayersFor(TComposePass Pass) {
    const auto& layers = Pass == cpThumbnail ? FLayers48 : FLayers;
    return {layers[slTexture].get(), layers[slMask].get(), layers[slStyle].get(), layers[slTop].get()};
}
