/*
 * Gives a bitmap button a brush of its own for the style part "background"; both the brush's
 * OnChanged and each ApplyStyle put it on that part.
 */
#include "controls/sx_extctrls_glossy_button.h"

#include "scene/sx_classes_brush.h"
#include "scene/sx_objects_shape.h"

namespace {
constexpr TsxColor DefaultBackgroundColor = 0xFF808080;
}  // namespace

TsxIPhoneButton::TsxIPhoneButton(TComponent* AOwner)
    : TsxBitmapButton(AOwner), FBackground(new TsxBrush(sxBrushSolid, DefaultBackgroundColor)) {
    FBackground->OnChanged = Method<&TsxIPhoneButton::BackgroundChanged>(this);
}

TsxIPhoneButton::~TsxIPhoneButton() = default;

void TsxIPhoneButton::DeclareProperties(TPropertyList& p) {
    p.Object("Background", &TsxIPhoneButton::Background, &TsxIPhoneButton::SetBackground);
}

void TsxIPhoneButton::SetBackground(TsxBrush* Value) { FBackground->Assign(Value); }

void TsxIPhoneButton::ApplyStyle() {
    TsxBitmapButton::ApplyStyle();
    // A freshly applied style has a new "background" part, which needs the brush again.
    BackgroundChanged(FBackground.get());
}

void TsxIPhoneButton::BackgroundChanged(TObject* Sender) {
    // There is nothing to fill before a style is applied, nor when the part is missing or is not a
    // shape.
    if (!StyleObject()) return;
    if (auto* part = dynamic_cast<TsxShape*>(FindResource("background"))) part->SetFill(FBackground.get());
}
