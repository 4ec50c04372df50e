/*
 * Cross-fades a bitmap property using three owned 1 by 1 bitmaps. Each frame resets a working copy
 * to StartValue, draws StopValue over it with the eased progress as opacity, and assigns the
 * result to the target bitmap.
 */
#include "scene/sx_ani_bitmap.h"

#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"

TsxBitmapAnimation::TsxBitmapAnimation(TComponent* AOwner)
    : TsxPropertyAnimation(AOwner),
      FStartValue(new TsxBitmap(1, 1)),
      FStopValue(new TsxBitmap(1, 1)),
      FCurrentValue(new TsxBitmap(1, 1)) {}

TsxBitmapAnimation::~TsxBitmapAnimation() = default;

void TsxBitmapAnimation::DeclareProperties(TPropertyList& p) {
    p.Object("StartValue", &TsxBitmapAnimation::StartValue, &TsxBitmapAnimation::SetStartValue);
    p.Object("StopValue", &TsxBitmapAnimation::StopValue, &TsxBitmapAnimation::SetStopValue);
    p.String("PropertyName", &TsxBitmapAnimation::PropertyName, &TsxBitmapAnimation::SetPropertyName);
}

void TsxBitmapAnimation::SetStartValue(TsxBitmap* Value) { FStartValue->Assign(Value); }

void TsxBitmapAnimation::SetStopValue(TsxBitmap* Value) { FStopValue->Assign(Value); }

void TsxBitmapAnimation::ProcessAnimation() {
    // Resolves the target on every frame; without a TsxBitmap target the frame writes nothing.
    ResolveTarget();
    TsxBitmap* target = TargetPropertyObject<TsxBitmap>();
    if (!target) return;
    // Starting again from StartValue on each frame keeps the blends from piling up. At progress
    // 0.5 the result is StopValue at half opacity over StartValue, never over the previous frame.
    FCurrentValue->Assign(FStartValue.get());
    // Without a canvas, the target receives the plain StartValue copy.
    if (TsxCanvas* canvas = FCurrentValue->GetCanvas()) {
        // Both rectangles cover a whole bitmap, so StopValue is drawn across the full area of the
        // working copy.
        const auto whole = [](const TsxBitmap& B) {
            return TsxRect{0, 0, static_cast<float>(B.Width()), static_cast<float>(B.Height())};
        };
        canvas->BeginScene();
        canvas->DrawBitmap(FStopValue.get(), whole(*FStopValue), whole(*FCurrentValue), NormalizedTime(), false);
        canvas->EndScene();
    }
    target->Assign(FCurrentValue.get());
}
