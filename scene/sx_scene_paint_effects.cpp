// TsxVisualObject: drawing the pictures of its effects, rendering them again
// when they are stale. Each effect keeps a picture of its own, so an object
// with several effects shows each effect's picture.
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_effects_base.h"
#include "scene/sx_scene_effect_bitmaps.h"
#include "scene/sx_scene_visual.h"

void TsxVisualObject::ApplyEffect() {
    if (GetChildrenCount() == 0 || !Scene() || !HasEffect()) return;
    TsxCanvas* canvas = Canvas();
    if (!canvas) return;
    const int state = canvas->SaveState();
    // A picture that replaces the object is rendered at every paint.
    DrawEffectPictures(*canvas, FEffectsStale || HasDisablePaintEffect());
    canvas->RestoreState(state);
}

void TsxVisualObject::DrawEffectPictures(TsxCanvas& Target, bool Render) {
    const TsxRect local{0, 0, FWidth, FHeight};
    const TsxPoint scale = GetAbsoluteScale();
    // Not rotated: pixels land on pixels, so no interpolation.
    const bool highSpeed = FRotateAngle == 0;
    if (Render && !FEffectBitmaps) FEffectBitmaps = std::make_unique<TsxEffectBitmaps>();
    for (TsxEffect* effect : EnabledEffects()) {
        const TsxRect area = effect->GetRect(local);
        TsxBitmap* bitmap = nullptr;
        if (Render) {
            TsxRect pixels = area;
            sxMultiplyRect(pixels, scale.X, scale.Y);
            bitmap = FEffectBitmaps->Prepare(effect, Trunc32(sxRectWidth(pixels)), Trunc32(sxRectHeight(pixels)));
            TsxCanvas* bitmapCanvas = bitmap->GetCanvas();
            if (!bitmapCanvas) continue;
            const int state = bitmapCanvas->SaveState();
            bitmapCanvas->BeginScene();
            bitmapCanvas->SetMatrix(IdentityMatrix);
            const TsxPoint offset = effect->GetOffset();
            TsxRect at{offset.X, offset.Y, offset.X + FWidth, offset.Y + FHeight};
            sxMultiplyRect(at, scale.X, scale.Y);
            PaintTo(bitmapCanvas, at, nullptr);
            bitmapCanvas->EndScene();
            bitmapCanvas->RestoreState(state);
            effect->ProcessEffect(bitmapCanvas, bitmap, scale.X);
        } else if (FEffectBitmaps) {
            bitmap = FEffectBitmaps->Find(effect);
        }
        if (!bitmap) continue;
        Target.SetMatrix(GetAbsoluteMatrix());
        Target.DrawBitmap(bitmap, {0, 0, static_cast<float>(bitmap->Width()), static_cast<float>(bitmap->Height())},
                          area, GetAbsoluteOpacity(), highSpeed);
    }
    if (Render) FEffectsStale = false;
}
