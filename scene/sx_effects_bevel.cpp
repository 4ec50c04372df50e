// The bevel: the object shaded as a relief whose height is its blurred opacity.
#include <algorithm>
#include <cmath>

#include "platform/rtl/update_field.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_matrix.h"
#include "scene/sx_effects.h"
#include "scene/sx_effects_blur.h"

namespace {
// The bevel's picture reaches 5 units beyond each side of the object.
constexpr int BevelMargin = 5;

struct TVector3 {
    float X, Y, Z;
    float Dot(const TVector3& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
    float Length() const { return std::sqrt(Dot(*this)); }
};

// The cosine of the angle between A and B; 1 when either has no length.
float CosineBetween(const TVector3& A, const TVector3& B) {
    // The product is formed in double so that very short vectors are still caught by the
    // threshold.
    const double lengths = static_cast<double>(A.Length()) * B.Length();
    return lengths > 1e-40 ? static_cast<float>(A.Dot(B) / lengths) : 1.0f;
}
}  // namespace

TsxBevelEffect::TsxBevelEffect(TComponent* AOwner) : TsxEffect(AOwner) { SetDisablePaint(true); }

void TsxBevelEffect::DeclareProperties(TPropertyList& p) {
    p.Float("Direction", &TsxBevelEffect::Direction, &TsxBevelEffect::SetDirection).Default(45.0f);
    p.Integer("Size", &TsxBevelEffect::Size, &TsxBevelEffect::SetSize).Default(10);
}

void TsxBevelEffect::SetDirection(float Value) {
    if (UpdateField(FDirection, Value)) UpdateParentEffects();
}

void TsxBevelEffect::SetSize(int Value) {
    if (UpdateField(FSize, Value)) UpdateParentEffects();
}

TsxRect TsxBevelEffect::GetRect(const TsxRect& ARect) { return sxEffectArea(ARect, BevelMargin); }

TsxPoint TsxBevelEffect::GetOffset() { return sxEffectOrigin(BevelMargin); }

void TsxBevelEffect::ProcessEffect(TsxCanvas* Canvas, TsxBitmap* Visual, float Data) {
    // A Size of 0, or a bitmap without pixels, leaves the object unchanged.
    if (FSize == 0 || !Visual->Bits()) return;
    const int w = Visual->Width();
    const int h = Visual->Height();
    TsxBitmap heights(w, h);
    // The heights come from a separate blurred copy, so shading Visual never alters the heights
    // that later pixels read.
    std::copy_n(Visual->Bits(), static_cast<std::size_t>(w) * h, heights.Bits());
    sxStackBlur(&heights, FSize, true);
    auto heightAt = [&](int X, int Y) {
        // Only the alpha byte is used, scaled to 0 .. 1.
        return static_cast<float>(heights.Bits()[static_cast<std::size_t>(Y) * w + X] >> 24) / 255.0f;
    };

    const float angle = sxDegToRad(FDirection);
    // The light lies in the X-Z plane: 0 degrees gives (1, 0, 0), and 90 degrees gives (0, 0, 1).
    const TVector3 light{std::cos(angle), 0, std::sin(angle)};
    // Scales the shade: a Size of 10 gives shades from -4 to 4.
    const float lift = 0.4f * static_cast<float>(FSize);
    // Flat stretches of one colour repeat a pixel and its shade: the last
    // result serves again.
    std::uint32_t lastPixel = 0, lastResult = 0;
    float lastShade = 0;
    // The last row and column have no neighbours to slope towards: left as they are.
    for (int y = h - 2; y >= 0; --y)
        for (int x = w - 2; x >= 0; --x) {
            std::uint32_t& pixel = Visual->Bits()[static_cast<std::size_t>(y) * w + x];
            const std::uint32_t alpha = pixel >> 24;
            // Fully transparent pixels stay as they are.
            if (alpha == 0) continue;
            const float right = heightAt(x + 1, y);
            const float below = heightAt(x, y + 1);
            const float diagonal = heightAt(x + 1, y + 1);
            // On a flat area the normal is (0, 1, 0). Its cosine with the light, whose Y is 0, is
            // 0, so the shade is 0. Slopes tilt the normal towards or away from the light.
            const TVector3 normal{diagonal - right, 1, diagonal - below};
            const float shade = lift * CosineBetween(light, normal);
            if (pixel != lastPixel || shade != lastShade) {
                lastPixel = pixel;
                lastShade = shade;
                // The lightness is shifted by the shade, the result is weighted by the pixel's own
                // alpha, and the colour is premultiplied again.
                lastResult = sxPremultiplyAlpha(
                    sxColorWithOpacity(sxChangeHSL(pixel, 0, 0, shade), static_cast<float>(alpha) / 255.0f));
            }
            pixel = lastResult;
        }
    // Reports the direct writes to the bits.
    Visual->BitmapChanged();
}
