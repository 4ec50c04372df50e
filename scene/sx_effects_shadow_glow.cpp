// Shadows and glows: the object's shape recoloured, blurred and cut away
// where the object itself is opaque.
#include <cmath>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/rtl/update_field.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_matrix.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_effects.h"
#include "scene/sx_effects_blur.h"
#include "scene/sx_utils_minmax.h"

namespace {
// Colour with its alpha scaled by Opacity, in pixel order.
std::uint32_t EffectPixel(TsxColor Color, float Opacity) { return sxSwapRedBlue(sxColorWithOpacity(Color, Opacity)); }

// Softness 0 still blurs by 5 pixels.
int SpreadRadius(float Softness) { return Trunc32(10.0 * Softness + 5); }

// Visual's shape in Pixel, blurred by Radius, then thinned where the shape's
// own opacity, laid DX, DY pixels away, covers it.
void Shade(TsxBitmap& Visual, std::uint32_t Pixel, int Radius, int DX, int DY) {
    // The mask is read first, while the bitmap still holds the object's own pixels; the fill below
    // overwrites them.
    const std::vector<std::uint8_t> shape = Visual.CreateMask();
    Visual.FillColor(Pixel);
    // The alpha is blurred as well, which is what softens the shape's edge.
    sxStackBlur(&Visual, Radius, true);
    // The mask is laid DX, DY away so that it cuts the result where the object itself will cover
    // it.
    Visual.ApplyMask(shape, -DX, -DY);
}
}  // namespace

// Shadow -----------------------------------------------------------------------

TsxShadowEffect::TsxShadowEffect(TComponent* AOwner) : TsxEffect(AOwner) {}

void TsxShadowEffect::DeclareProperties(TPropertyList& p) {
    using T = TsxShadowEffect;
    p.Float("Distance", &T::Distance, &T::SetDistance).Default(3.0f);
    p.Float("Direction", &T::Direction, &T::SetDirection).Default(45.0f);
    p.Float("Softness", &T::Softness, &T::SetSoftness).Default(0.3f);
    p.Float("Opacity", &T::Opacity, &T::SetOpacity).Default(0.6f);
    p.String("ShadowColor", &T::ShadowColor, &T::SetShadowColor);
}

void TsxShadowEffect::SetDistance(float Value) {
    // Neither Distance nor Direction is clamped; a negative Distance points the shadow the
    // opposite way.
    if (UpdateField(FDistance, Value)) UpdateParentEffects();
}

void TsxShadowEffect::SetDirection(float Value) {
    if (UpdateField(FDirection, Value)) UpdateParentEffects();
}

void TsxShadowEffect::SetSoftness(float Value) {
    if (UpdateField(FSoftness, ClampFloat(Value, 0, 3))) UpdateParentEffects();
}

void TsxShadowEffect::SetOpacity(float Value) {
    if (UpdateField(FOpacity, ClampFloat(Value, 0, 1))) UpdateParentEffects();
}

void TsxShadowEffect::SetShadowColor(const std::string& Value) {
    if (UpdateField(FShadowColor, sxStrToColor(Value))) UpdateParentEffects();
}

// At the largest Softness, 3, the margin is Trunc32(60.0) = 60 pixels.
int TsxShadowEffect::Margin() const { return Trunc32(20.0 * FSoftness); }

TsxRect TsxShadowEffect::GetRect(const TsxRect& ARect) {
    TsxRect r = sxEffectArea(ARect, Margin());
    const float angle = sxDegToRad(FDirection);
    // The area moves by Distance along Direction: 45 degrees with Distance 3 gives about 2.12 on
    // each axis.
    sxOffsetRect(r, std::cos(angle) * FDistance, std::sin(angle) * FDistance);
    return r;
}

TsxPoint TsxShadowEffect::GetOffset() { return sxEffectOrigin(Margin()); }

void TsxShadowEffect::ProcessEffect(TsxCanvas* Canvas, TsxBitmap* Visual, float Data) {
    const float angle = sxDegToRad(FDirection);
    // Data multiplies the distance. With Direction 45, Distance 3 and Data 1, dx = dy =
    // Round32(2.12) = 2.
    const int dx = Round32(static_cast<double>(std::cos(angle)) * FDistance * Data);
    const int dy = Round32(static_cast<double>(std::sin(angle)) * FDistance * Data);
    // The shadow colour with its alpha times Opacity is spread by SpreadRadius; Softness 0.3 gives
    // Trunc32(8.0) = 8.
    Shade(*Visual, EffectPixel(FShadowColor, FOpacity), SpreadRadius(FSoftness), dx, dy);
}

// Glow -------------------------------------------------------------------------

TsxGlowEffect::TsxGlowEffect(TComponent* AOwner) : TsxEffect(AOwner) {}

void TsxGlowEffect::DeclareProperties(TPropertyList& p) {
    using T = TsxGlowEffect;
    p.Float("Softness", &T::Softness, &T::SetSoftness).Default(0.4f);
    p.Float("Opacity", &T::Opacity, &T::SetOpacity).Default(0.9f);
    p.String("GlowColor", &T::GlowColor, &T::SetGlowColor);
}

void TsxGlowEffect::SetSoftness(float Value) {
    // Glows allow up to 9, three times the shadow's limit, so the margin can reach Trunc32(207.0)
    // = 207.
    if (UpdateField(FSoftness, ClampFloat(Value, 0, 9))) UpdateParentEffects();
}

void TsxGlowEffect::SetOpacity(float Value) {
    if (UpdateField(FOpacity, ClampFloat(Value, 0, 1))) UpdateParentEffects();
}

void TsxGlowEffect::SetGlowColor(const std::string& Value) {
    if (UpdateField(FGlowColor, sxStrToColor(Value))) UpdateParentEffects();
}

// Softness 0.4 gives a margin of Trunc32(9.2) = 9 and a blur radius of Trunc32(9.0) = 9.
int TsxGlowEffect::Margin() const { return Trunc32(23.0 * FSoftness); }

TsxRect TsxGlowEffect::GetRect(const TsxRect& ARect) { return sxEffectArea(ARect, Margin()); }

TsxPoint TsxGlowEffect::GetOffset() { return sxEffectOrigin(Margin()); }

// A glow has no direction or distance, so Data plays no part.
void TsxGlowEffect::ProcessEffect(TsxCanvas* Canvas, TsxBitmap* Visual, float Data) { Glow(*Visual); }

void TsxGlowEffect::Glow(TsxBitmap& Visual) {
    // With no offset the mask lies over the object itself, so the glow is thinned exactly where
    // the object is opaque.
    Shade(Visual, EffectPixel(FGlowColor, FOpacity), SpreadRadius(FSoftness), 0, 0);
}

// Inner glow -------------------------------------------------------------------

TsxInnerGlowEffect::TsxInnerGlowEffect(TComponent* AOwner) : TsxGlowEffect(AOwner) { SetAfterPaint(true); }

// The value is read through the getter because the field belongs to the outer glow. It is 20 ×
// Softness against the outer glow's 23 ×, for example 8 at Softness 0.4.
int TsxInnerGlowEffect::Margin() const { return Trunc32(20.0 * Softness()); }

void TsxInnerGlowEffect::ProcessEffect(TsxCanvas* Canvas, TsxBitmap* Visual, float Data) {
    // The outside becomes the shape: its glow spreads inwards and is kept only
    // where the object was opaque.
    Visual->InvertAlpha();
    Glow(*Visual);
}
