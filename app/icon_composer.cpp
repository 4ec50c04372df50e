/*
 * Composes one pass of a styled icon. It picks the 48 or 256 crop cache by pass and cuts it again
 * from Source only when it is missing or dirty. It then places the crop into Target and applies
 * the texture, mask, style and top layers in that order, skipping any that are absent. Last, it
 * signals the change.
 */
#include "app/icon_composer.h"

#include "app/icon_layers.h"
#include "app/icon_placement.h"
#include "scene/sx_classes_bitmap.h"

TIconComposer::TIconComposer() = default;
TIconComposer::~TIconComposer() = default;

void TIconComposer::ComposeIcon(TsxBitmap& Target, const TIconPlacement& Placement, const TIconLayers& Layers,
                                TComposePass Pass, const TIconSource& Source) {
    TOwned<TsxBitmap>& crop = Pass == cpThumbnail ? FSource48 : FSource256;
    bool& dirty = Pass == cpThumbnail ? FSource48Dirty : FSource256Dirty;
    if (!crop || dirty) {
        const int n = ComposePassSize(Pass);
        if (!crop) crop.reset(new TsxBitmap(n, n));
        CutSelection(*crop, Source);
        dirty = false;
    }

    PlaceCrop(Target, *crop, Placement, Pass);
    if (Layers.Texture) ApplyTexture(Target, *Layers.Texture, Pass);
    if (Layers.Mask) ApplyMask(Target, *Layers.Mask);
    if (Layers.Style) LayOverStyle(Target, *Layers.Style);
    if (Layers.Top) LayTopOver(Target, *Layers.Top);
    Target.BitmapChanged();
}
