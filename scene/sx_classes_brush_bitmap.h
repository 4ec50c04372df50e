// The bitmap paint of a brush and how it covers the painted area.
#pragma once

#include "platform/rtl/events.h"
#include "platform/rtl/persistent.h"
#include "platform/rtl/typinfo.h"
#include "scene/sx_classes_bitmap.h"

// Repeated from the top-left, once at its own size, or stretched over the area.
SX_ENUM(TsxWrapMode, sxWrapTile, sxWrapTileOriginal, sxWrapTileStretch)

class TsxBrushBitmap : public TPersistent {
    SX_CLASS(TsxBrushBitmap, TPersistent)
public:
    TsxBrushBitmap();

    static void DeclareProperties(TPropertyList& p);
    // Wrap mode and bitmap, then OnChanged once.
    void Assign(TPersistent* Source) override;

    // Owned, 1 x 1 at first; changes of its pixels are not reported here.
    TsxBitmap* Bitmap() const { return FBitmap.get(); }
    // Copies Value's pixels (or link).
    void SetBitmap(TsxBitmap* Value) { FBitmap->Assign(Value); }
    TsxWrapMode WrapMode() const { return FWrapMode; }
    void SetWrapMode(TsxWrapMode Value);

    TNotifyEvent OnChanged;

private:
    void Changed();

    TOwned<TsxBitmap> FBitmap;
    TsxWrapMode FWrapMode = sxWrapTile;
};
