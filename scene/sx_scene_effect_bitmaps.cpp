/*
 * Holds one owned bitmap per effect pointer in a vector that is searched linearly. Prepare returns
 * a transparent bitmap of the asked size by making, resizing or clearing it, and Forget drops the
 * effect's entries.
 */
#include "scene/sx_scene_effect_bitmaps.h"

#include <algorithm>

#include "scene/sx_classes_bitmap.h"

TsxEffectBitmaps::TsxEffectBitmaps() = default;

TsxEffectBitmaps::~TsxEffectBitmaps() = default;

TsxBitmap* TsxEffectBitmaps::Find(const TsxEffect* Effect) const {
    for (const TEntry& entry : FEntries)
        if (entry.Effect == Effect) return entry.Bitmap.get();
    return nullptr;
}

TsxBitmap* TsxEffectBitmaps::Prepare(const TsxEffect* Effect, int AWidth, int AHeight) {
    TsxBitmap* bitmap = Find(Effect);
    if (!bitmap) {
        // A bitmap is appended only when Find saw no entry, so Prepare never gives one effect two
        // bitmaps.
        FEntries.push_back({Effect, TOwned<TsxBitmap>(new TsxBitmap(AWidth, AHeight))});
        return FEntries.back().Bitmap.get();
    }
    if (bitmap->Width() != AWidth || bitmap->Height() != AHeight)
        bitmap->SetSize(AWidth, AHeight);
    else
        bitmap->Clear(0);
    return bitmap;
}

void TsxEffectBitmaps::Forget(const TsxEffect* Effect) {
    std::erase_if(FEntries, [Effect](const TEntry& Entry) { return Entry.Effect == Effect; });
}
