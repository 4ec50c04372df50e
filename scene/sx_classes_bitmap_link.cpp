// The link of a bitmap to a named TsxBitmapObject, and assignment.
#include <algorithm>

#include "scene/sx_bitmap_object.h"
#include "scene/sx_classes_bitmap.h"

void TsxBitmap::Assign(TPersistent* Source) {
    auto* source = dynamic_cast<TsxBitmap*>(Source);
    if (!source) return AssignOther(Source);
    if (source == this) return Changed();
    if (source->GetResourceBitmap()) {
        // Both then draw the same resource bitmap; the own pixels stay.
        SetResource(source->Resource());
        FLink.Name = source->FLink.Name;
    } else {
        SetSizeForOverwrite(source->FWidth, source->FHeight);
        std::copy(source->FBits.begin(), source->FBits.end(), FBits.begin());
        FPixelsChanged = true;
    }
    Changed();
}

void TsxBitmap::SetResource(TsxBitmapObject* Value) {
    if (!FLink.Link(Value)) return;
    if (!Value) FLink.Name.clear();
    Changed();
}

void TsxBitmap::SetResourceName(const std::string& Value) {
    if (Value == FLink.Name) return;
    FLink.Name = Value;
    Changed();
}

TsxBitmap* TsxBitmap::GetResourceBitmap() {
    TsxBitmapObject* found = FLink.Find();
    if (!found) return nullptr;
    SetResource(found);
    return found->Bitmap();
}
