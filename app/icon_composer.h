// Composing a styled icon: the selection's plain crop, placed as the style's
// kind says, modulated by the texture, cut by the mask, laid over the style
// layer and under the top layer. The caller says which pass runs.
//
// The plain crops are cached, 48 x 48 for thumbnails and 256 x 256 for the
// icon. A recompute marks both stale first (SetSourceDirty); each is then cut
// once, by the first composition of its pass, and reused until the next
// recompute. Cutting is most of a thumbnail's cost, and one recompute
// composes a thumbnail for every style.
#pragma once

#include "app/icon_crop.h"
#include "app/icon_style.h"
#include "platform/rtl/object.h"

class TsxBitmap;

class TIconComposer {
public:
    TIconComposer();
    ~TIconComposer();
    TIconComposer(const TIconComposer&) = delete;
    TIconComposer& operator=(const TIconComposer&) = delete;

    void SetSourceDirty() { FSource48Dirty = FSource256Dirty = true; }
    // The 256 crop must be cut again: set by a recompute, cleared by the icon pass.
    bool SourceDirty() const { return FSource256Dirty; }
    // The plain crops; nullptr before the pass's first composition. The size
    // previews that show no style are scaled from Source256.
    TsxBitmap* Source48() const { return FSource48.get(); }
    TsxBitmap* Source256() const { return FSource256.get(); }

    // Renders the style into Target (whose size the steps set) and fires its
    // change event.
    void ComposeIcon(TsxBitmap& Target, const TIconPlacement& Placement, const TIconLayers& Layers,
                     TComposePass Pass, const TIconSource& Source);

private:
    TOwned<TsxBitmap> FSource48;
    TOwned<TsxBitmap> FSource256;
    bool FSource48Dirty = true;
    bool FSource256Dirty = true;
};
