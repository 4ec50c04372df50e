/*
 * Copies another bitmap's size and pixels wholesale; resizing clamps negative sizes to 0 and
 * refills every byte with 0.
 */
#include "platform/ui/bitmap.h"

#include <algorithm>

void TBitmap::Assign(TPersistent* Source) {
    auto* source = dynamic_cast<TBitmap*>(Source);
    if (!source) return TPersistent::Assign(Source);
    FWidth = source->FWidth;
    FHeight = source->FHeight;
    FPixels = source->FPixels;
}

void TBitmap::SetSize(int AWidth, int AHeight) {
    FWidth = std::max(AWidth, 0);
    FHeight = std::max(AHeight, 0);
    // 3 x 2 gives 24 zero bytes.
    FPixels.assign(static_cast<std::size_t>(FWidth) * static_cast<std::size_t>(FHeight) * 4, 0);
}
