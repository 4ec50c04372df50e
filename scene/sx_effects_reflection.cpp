// The reflection: a mirrored copy of the object under it, fading out.
#include <algorithm>

#include "platform/rtl/sysutils.h"
#include "platform/rtl/update_field.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_effects.h"
#include "scene/sx_utils_minmax.h"

namespace {
// A fixed spare border around the reflection's area, the same whatever Opacity, Offset or Length
// are.
constexpr int ReflectionMargin = 2;
}  // namespace

TsxReflectionEffect::TsxReflectionEffect(TComponent* AOwner) : TsxEffect(AOwner) {}

void TsxReflectionEffect::DeclareProperties(TPropertyList& p) {
    using T = TsxReflectionEffect;
    p.Float("Opacity", &T::Opacity, &T::SetOpacity).Default(0.5f);
    p.Integer("Offset", &T::Offset, &T::SetOffset).Default(0);
    p.Float("Length", &T::Length, &T::SetLength).Default(0.5f);
}

// An opacity above 1 would carry alphas past 255.
void TsxReflectionEffect::SetOpacity(float Value) {
    if (UpdateField(FOpacity, ClampFloat(Value, 0, 1))) UpdateParentEffects();
}

void TsxReflectionEffect::SetOffset(int Value) {
    if (UpdateField(FOffset, Value)) UpdateParentEffects();
}

void TsxReflectionEffect::SetLength(float Value) {
    // Length is the fraction of the height that fades in, from 0.1 to 1. The rows past it are
    // cleared.
    if (UpdateField(FLength, ClampFloat(Value, 0.1f, 1))) UpdateParentEffects();
}

TsxRect TsxReflectionEffect::GetRect(const TsxRect& ARect) {
    TsxRect r = sxEffectArea(ARect, ReflectionMargin);
    // The area is moved down by the object's height plus Offset, so it starts right under the
    // object. A negative Offset overlaps the object.
    sxOffsetRect(r, 0, ARect.Bottom - ARect.Top + static_cast<float>(FOffset));
    return r;
}

TsxPoint TsxReflectionEffect::GetOffset() { return sxEffectOrigin(ReflectionMargin); }

void TsxReflectionEffect::ProcessEffect(TsxCanvas* Canvas, TsxBitmap* Visual, float Data) {
    if (!Visual->Bits()) return;
    const int w = Visual->Width();
    const int h = Visual->Height();
    // With h = 101 and Length 0.5, length is Round32(50.0) = 50: rows 0 to 49 fade and rows 50 to
    // 100 become transparent.
    const int length = Round32((h - 1) * static_cast<double>(FLength));
    // The row touching the object comes first.
    Visual->FlipVertical();
    for (int row = 0; row < h; ++row) {
        std::uint32_t* pixels = Visual->Bits() + static_cast<std::size_t>(row) * w;
        if (row >= length) {
            std::fill_n(pixels, w, 0u);
            continue;
        }
        // The fade falls linearly with the row. With length 50 and Opacity 0.5, row 0 gets 0.5 and
        // row 49 gets (50 - 49) / 50 × 0.5 = 0.01.
        const double fade = static_cast<double>(length - row) / length * FOpacity;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t alpha = pixels[x] >> 24;
            // Fully transparent pixels need no work and are left as they are.
            if (alpha == 0) continue;
            const auto faded = static_cast<std::uint32_t>(Trunc32(fade * alpha));
            // The colour channels are kept, and only the alpha is replaced by the faded one before
            // premultiplying.
            pixels[x] = sxPremultiplyAlpha((pixels[x] & 0x00FFFFFFu) | (faded << 24));
        }
    }
    // The pixels were changed directly through Bits(), so the bitmap is told afterwards.
    Visual->BitmapChanged();
}
