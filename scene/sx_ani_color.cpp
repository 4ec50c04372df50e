/*
 * Colour animations on a target property found through the base class. TsxColorAnimation blends
 * two colours and writes them back through sxSetColorProp, which accepts integer and text
 * properties alike. TsxGradientAnimation blends the stop colours of two gradients into the target
 * gradient. In Start, both first resolve the target; with StartFromCurrent they take their start
 * value from it; then the base Start runs.
 */
#include "scene/sx_ani_color.h"

#include <algorithm>

#include "scene/sx_classes_gradient.h"
#include "scene/sx_classes_interpolation.h"

// An integer property holds the colour as a number, and a text property holds it as text read by
// sxStrToColor. Any other kind leaves Color untouched and returns false, so the caller can tell
// that nothing was read.
bool sxGetColorProp(TObject* Target, const TPropInfo& Prop, TsxColor& Color) {
    if (Prop.Kind == tkInteger)
        Color = static_cast<TsxColor>(GetOrdProp(Target, Prop));
    else if (Prop.Kind == tkString || Prop.Kind == tkWString)
        Color = sxStrToColor(GetStrProp(Target, Prop));
    else
        return false;
    return true;
}

// Other property kinds are skipped without a write, the same kinds sxGetColorProp rejects.
void sxSetColorProp(TObject* Target, const TPropInfo& Prop, TsxColor Color) {
    if (Prop.Kind == tkInteger)
        SetOrdProp(Target, Prop, Color);
    else if (Prop.Kind == tkString || Prop.Kind == tkWString)
        SetStrProp(Target, Prop, sxColorToStr(Color));
}

// Colour animation ------------------------------------------------------------

TsxColorAnimation::TsxColorAnimation(TComponent* AOwner) : TsxPropertyAnimation(AOwner) {}

void TsxColorAnimation::DeclareProperties(TPropertyList& p) {
    p.String("StartValue", &TsxColorAnimation::GetStartValue, &TsxColorAnimation::SetStartValue);
    p.Bool("StartFromCurrent", &TsxColorAnimation::StartFromCurrent, &TsxColorAnimation::SetStartFromCurrent)
        .Default(false);
    p.String("StopValue", &TsxColorAnimation::GetStopValue, &TsxColorAnimation::SetStopValue);
    p.String("PropertyName", &TsxColorAnimation::PropertyName, &TsxColorAnimation::SetPropertyName);
}

// The target must be resolved before it is read. A missing or non-colour property leaves
// FStartColor at the configured StartValue.
void TsxColorAnimation::Start() {
    ResolveTarget();
    if (StartFromCurrent())
        if (const TPropInfo* prop = TargetProperty(ColorKinds)) sxGetColorProp(TargetObject(), *prop, FStartColor);
    TsxAnimation::Start();
}

// The property is looked up again on each frame. With no colour property the frame is a no-op.
void TsxColorAnimation::ProcessAnimation() {
    if (const TPropInfo* prop = TargetProperty(ColorKinds))
        sxSetColorProp(TargetObject(), *prop, sxInterpolateColor(FStartColor, FStopColor, NormalizedTime()));
}

// Gradient animation ----------------------------------------------------------

TsxGradientAnimation::TsxGradientAnimation(TComponent* AOwner)
    : TsxPropertyAnimation(AOwner), FStartValue(new TsxGradient()), FStopValue(new TsxGradient()) {}

TsxGradientAnimation::~TsxGradientAnimation() = default;

void TsxGradientAnimation::DeclareProperties(TPropertyList& p) {
    p.Object("StartValue", &TsxGradientAnimation::StartValue, &TsxGradientAnimation::SetStartValue);
    p.Bool("StartFromCurrent", &TsxGradientAnimation::StartFromCurrent, &TsxGradientAnimation::SetStartFromCurrent)
        .Default(false);
    p.Object("StopValue", &TsxGradientAnimation::StopValue, &TsxGradientAnimation::SetStopValue);
    p.String("PropertyName", &TsxGradientAnimation::PropertyName, &TsxGradientAnimation::SetPropertyName);
}

void TsxGradientAnimation::SetStartValue(TsxGradient* Value) { FStartValue->Assign(Value); }

void TsxGradientAnimation::SetStopValue(TsxGradient* Value) { FStopValue->Assign(Value); }

// SetStartValue assigns into the owned FStartValue, so the start is a snapshot taken at Start.
void TsxGradientAnimation::Start() {
    ResolveTarget();
    if (StartFromCurrent())
        if (TsxGradient* current = TargetPropertyObject<TsxGradient>()) SetStartValue(current);
    TsxAnimation::Start();
}

void TsxGradientAnimation::ProcessAnimation() {
    TsxGradient* target = TargetPropertyObject<TsxGradient>();
    if (!target) return;
    TsxGradientPoints* points = target->Points();
    TsxGradientPoints* starts = FStartValue->Points();
    TsxGradientPoints* stops = FStopValue->Points();
    // Only the stops present in all three gradients blend. Example: a target with 3 stops, a start
    // with 2 and a stop with 4 animates stops 0 and 1. The target's third stop keeps its colour,
    // and no offset changes.
    const int shared = std::min({points->Count(), starts->Count(), stops->Count()});
    const float t = NormalizedTime();
    for (int i = 0; i < shared; ++i)
        points->GetPoint(i)->SetIntColor(
            sxInterpolateColor(starts->GetPoint(i)->IntColor(), stops->GetPoint(i)->IntColor(), t));
    // Change is signalled once after all the stops are set, even when no stop was shared.
    target->Change();
}
