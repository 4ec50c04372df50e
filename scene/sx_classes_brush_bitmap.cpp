/*
 * Pairs an owned bitmap, 1 x 1 from the start, with a wrap mode. Wrap-mode changes and Assign are
 * reported through OnChanged.
 */
#include "scene/sx_classes_brush_bitmap.h"

TsxBrushBitmap::TsxBrushBitmap() : FBitmap(new TsxBitmap(1, 1)) {}

void TsxBrushBitmap::DeclareProperties(TPropertyList& p) {
    p.Object("Bitmap", &TsxBrushBitmap::Bitmap, &TsxBrushBitmap::SetBitmap);
    p.Enum("WrapMode", &TsxBrushBitmap::FWrapMode, &TsxBrushBitmap::SetWrapMode);
}

void TsxBrushBitmap::Assign(TPersistent* Source) {
    auto* source = dynamic_cast<TsxBrushBitmap*>(Source);
    if (!source) return TPersistent::Assign(Source);
    FWrapMode = source->FWrapMode;
    // Both values are copied before the single Changed, so listeners see the pair complete.
    FBitmap->Assign(source->FBitmap.get());
    Changed();
}

void TsxBrushBitmap::SetWrapMode(TsxWrapMode Value) {
    if (FWrapMode == Value) return;
    FWrapMode = Value;
    Changed();
}

void TsxBrushBitmap::Changed() {
    if (OnChanged) OnChanged(this);
}
