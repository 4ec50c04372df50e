/*
 * Float and bounds animations. TsxFloatAnimation writes an interpolation of two numbers into a
 * float property on each frame. TsxRectAnimation interpolates the four margins of two bounds into
 * an owned working bounds and assigns that to the target bounds. Both resolve the target in Start
 * and, with StartFromCurrent, take the start value from it before the base Start runs.
 */
#include "scene/sx_ani_float.h"

#include "scene/sx_classes_bounds.h"
#include "scene/sx_classes_interpolation.h"

// Float animation -------------------------------------------------------------

TsxFloatAnimation::TsxFloatAnimation(TComponent* AOwner) : TsxPropertyAnimation(AOwner) {}

void TsxFloatAnimation::DeclareProperties(TPropertyList& p) {
    p.Float("StartValue", &TsxFloatAnimation::StartValue, &TsxFloatAnimation::SetStartValue);
    p.Bool("StartFromCurrent", &TsxFloatAnimation::StartFromCurrent, &TsxFloatAnimation::SetStartFromCurrent)
        .Default(false);
    p.Float("StopValue", &TsxFloatAnimation::StopValue, &TsxFloatAnimation::SetStopValue);
    p.String("PropertyName", &TsxFloatAnimation::PropertyName, &TsxFloatAnimation::SetPropertyName);
}

// Only a property of kind tkFloat is read. Without one, StartValue keeps its configured number.
void TsxFloatAnimation::Start() {
    ResolveTarget();
    if (StartFromCurrent())
        if (const TPropInfo* prop = TargetProperty({tkFloat}))
            FStartValue = static_cast<float>(GetFloatProp(TargetObject(), *prop));
    TsxAnimation::Start();
}

// Looked up on each frame; a target with no float property makes the frame write nothing.
void TsxFloatAnimation::ProcessAnimation() {
    if (const TPropInfo* prop = TargetProperty({tkFloat}))
        SetFloatProp(TargetObject(), *prop, sxInterpolateSingle(FStartValue, FStopValue, NormalizedTime()));
}

// Rectangle animation ---------------------------------------------------------

TsxRectAnimation::TsxRectAnimation(TComponent* AOwner)
    : TsxPropertyAnimation(AOwner),
      FStartValue(new TsxBounds()),
      FCurrentValue(new TsxBounds()),
      FStopValue(new TsxBounds()) {}

TsxRectAnimation::~TsxRectAnimation() = default;

void TsxRectAnimation::DeclareProperties(TPropertyList& p) {
    p.Object("StartValue", &TsxRectAnimation::StartValue, &TsxRectAnimation::SetStartValue);
    p.Bool("StartFromCurrent", &TsxRectAnimation::StartFromCurrent, &TsxRectAnimation::SetStartFromCurrent)
        .Default(false);
    p.Object("StopValue", &TsxRectAnimation::StopValue, &TsxRectAnimation::SetStopValue);
    p.String("PropertyName", &TsxRectAnimation::PropertyName, &TsxRectAnimation::SetPropertyName);
}

void TsxRectAnimation::SetStartValue(TsxBounds* Value) { FStartValue->Assign(Value); }

void TsxRectAnimation::SetStopValue(TsxBounds* Value) { FStopValue->Assign(Value); }

// Assign copies the target's margins into the owned start bounds, so later changes to the target
// do not move the start.
void TsxRectAnimation::Start() {
    ResolveTarget();
    if (StartFromCurrent())
        if (TsxBounds* current = TargetPropertyObject<TsxBounds>()) FStartValue->Assign(current);
    TsxAnimation::Start();
}

// All four margins are set on FCurrentValue first, and the target then receives them in one Assign
// rather than one margin at a time.
void TsxRectAnimation::ProcessAnimation() {
    const float t = NormalizedTime();
    FCurrentValue->SetLeft(sxInterpolateSingle(FStartValue->Left(), FStopValue->Left(), t));
    FCurrentValue->SetTop(sxInterpolateSingle(FStartValue->Top(), FStopValue->Top(), t));
    FCurrentValue->SetRight(sxInterpolateSingle(FStartValue->Right(), FStopValue->Right(), t));
    FCurrentValue->SetBottom(sxInterpolateSingle(FStartValue->Bottom(), FStopValue->Bottom(), t));
    // CurrentValue is updated even with no target, so it can still be read.
    if (TsxBounds* target = TargetPropertyObject<TsxBounds>()) target->Assign(FCurrentValue.get());
}
