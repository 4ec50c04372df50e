// The blur effect: the object blurred in place of its own painting.
#include "platform/rtl/sysutils.h"
#include "platform/rtl/update_field.h"
#include "scene/sx_effects.h"
#include "scene/sx_effects_blur.h"
#include "scene/sx_utils_minmax.h"

// Turning the object's own painting off leaves only the blurred bitmap on screen.
TsxBlurEffect::TsxBlurEffect(TComponent* AOwner) : TsxEffect(AOwner) { SetDisablePaint(true); }

void TsxBlurEffect::DeclareProperties(TPropertyList& p) {
    p.Float("Softness", &TsxBlurEffect::Softness, &TsxBlurEffect::SetSoftness).Default(0.3f);
}

void TsxBlurEffect::SetSoftness(float Value) {
    if (UpdateField(FSoftness, ClampFloat(Value, 0, 9))) UpdateParentEffects();
}

// Softness 0.3 gives Trunc32(6.0) = 6. Since 20 × Softness is never below the 15 × Softness blur
// radius, the area is never smaller than the blur's reach.
int TsxBlurEffect::Margin() const { return Trunc32(20.0 * FSoftness); }

TsxRect TsxBlurEffect::GetRect(const TsxRect& ARect) { return sxEffectArea(ARect, Margin()); }

TsxPoint TsxBlurEffect::GetOffset() { return sxEffectOrigin(Margin()); }

void TsxBlurEffect::ProcessEffect(TsxCanvas* Canvas, TsxBitmap* Visual, float Data) {
    // Softness 0 skips the blur. At 0.3 the radius is Trunc32(4.5) = 4. The alpha is blurred too,
    // so the edges fade out.
    if (FSoftness > 0) sxStackBlur(Visual, Trunc32(15.0 * FSoftness), true);
}
