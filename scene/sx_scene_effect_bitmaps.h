// The pictures of a visual object's effects: one bitmap per effect, kept
// between paints and reused until the object's effects are marked stale.
#pragma once

#include <vector>

#include "platform/rtl/object.h"

class TsxBitmap;
class TsxEffect;

class TsxEffectBitmaps {
public:
    TsxEffectBitmaps();
    ~TsxEffectBitmaps();
    TsxEffectBitmaps(const TsxEffectBitmaps&) = delete;
    TsxEffectBitmaps& operator=(const TsxEffectBitmaps&) = delete;

    // The effect's picture; nil before its first rendering.
    TsxBitmap* Find(const TsxEffect* Effect) const;
    // The effect's bitmap at AWidth x AHeight, fully transparent: made when
    // missing, resized when the size changed, else cleared.
    TsxBitmap* Prepare(const TsxEffect* Effect, int AWidth, int AHeight);
    // The effect left the object.
    void Forget(const TsxEffect* Effect);

private:
    struct TEntry {
        const TsxEffect* Effect;
        TOwned<TsxBitmap> Bitmap;
    };
    std::vector<TEntry> FEntries;
};
