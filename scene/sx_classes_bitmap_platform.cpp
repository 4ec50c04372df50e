// TsxBitmap to and from the platform bitmap: both hold R, G, B, A bytes with
// premultiplied alpha, rows top to bottom, so the pixels copy as they are.
#include <algorithm>
#include <cstring>

#include "platform/ui/bitmap.h"
#include "scene/sx_classes_bitmap.h"

void TsxBitmap::AssignOther(TPersistent* Source) {
    auto* platform = dynamic_cast<TBitmap*>(Source);
    if (!platform) return TPersistent::Assign(Source);
    SetResource(nullptr);
    SetSizeForOverwrite(platform->Width(), platform->Height());
    // A platform bitmap of 0 x 0 leaves the 1 x 1 minimum transparent.
    if (platform->Width() > 0 && platform->Height() > 0)
        std::memcpy(FBits.data(), platform->Pixels().data(), platform->Pixels().size());
    else
        std::fill(FBits.begin(), FBits.end(), 0u);
    FPixelsChanged = true;
    Changed();
}

void TsxBitmap::AssignTo(TPersistent* Dest) {
    auto* platform = dynamic_cast<TBitmap*>(Dest);
    if (!platform) return TPersistent::AssignTo(Dest);
    platform->SetSize(FWidth, FHeight);
    if (!FBits.empty()) std::memcpy(platform->Pixels().data(), FBits.data(), FBits.size() * sizeof(std::uint32_t));
}
