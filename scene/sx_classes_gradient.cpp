/*
 * Holds gradient stops in an owned collection, along with the style, two end positions and a
 * radial transform, and computes the colour at an offset. Edits to the positions or the transform
 * reach OnChanged through PartChanged, while edits to the stops fire nothing until Change is
 * called. Assign mutes OnChanged while it copies the parts, so that a single event goes out.
 */
#include "scene/sx_classes_gradient.h"

#include <algorithm>

#include "scene/sx_classes_interpolation.h"

// Stops ------------------------------------------------------------------------

TsxGradientPoint::TsxGradientPoint(TCollection* ACollection) : TCollectionItem(ACollection) {}

void TsxGradientPoint::DeclareProperties(TPropertyList& p) {
    p.String("Color", &TsxGradientPoint::GetColor, &TsxGradientPoint::SetColor);
    p.Float("Offset", &TsxGradientPoint::FOffset, &TsxGradientPoint::SetOffset).Default(0.0f);
}

void TsxGradientPoint::Assign(TPersistent* Source) {
    auto* point = dynamic_cast<TsxGradientPoint*>(Source);
    if (!point) return TCollectionItem::Assign(Source);
    FColor = point->FColor;
    FOffset = point->FOffset;
}

std::string TsxGradientPoint::GetColor() const { return sxColorToStr(FColor); }

void TsxGradientPoint::SetColor(const std::string& Value) { FColor = sxStrToColor(Value); }

// The item class makes Add create TsxGradientPoint objects, which the casts below rely on.
TsxGradientPoints::TsxGradientPoints(TPersistent* AOwner) : TCollection(TsxGradientPoint::StaticClass(), AOwner) {}

// Gradient ---------------------------------------------------------------------

TsxGradient::TsxGradient()
    : FPoints(new TsxGradientPoints(this)),
      FStartPosition(new TsxPosition({0, 0})),
      FStopPosition(new TsxPosition({0, 1})),
      FRadialTransform(new TsxTransform()) {
    FPoints->PropName = "Points";
    // Black keeps offset 0 from its initializer; white is moved to 1.
    auto* black = static_cast<TsxGradientPoint*>(FPoints->Add());
    black->SetIntColor(0xFF000000);
    auto* white = static_cast<TsxGradientPoint*>(FPoints->Add());
    white->SetIntColor(0xFFFFFFFF);
    white->SetOffset(1);
    // Routed so that changing a part fires the gradient's own OnChanged.
    FStartPosition->OnChange = Method<&TsxGradient::PartChanged>(this);
    FStopPosition->OnChange = Method<&TsxGradient::PartChanged>(this);
    FRadialTransform->OnChanged = Method<&TsxGradient::PartChanged>(this);
}

void TsxGradient::DeclareProperties(TPropertyList& p) {
    p.Object("Points", &TsxGradient::Points, &TsxGradient::SetPoints);
    p.Enum("Style", &TsxGradient::FStyle, &TsxGradient::SetStyle);
    p.Object("StartPosition", &TsxGradient::StartPosition, &TsxGradient::SetStartPosition)
        .Stored(&TsxGradient::IsLinear);
    p.Object("StopPosition", &TsxGradient::StopPosition, &TsxGradient::SetStopPosition).Stored(&TsxGradient::IsLinear);
    p.Object("RadialTransform", &TsxGradient::RadialTransform, &TsxGradient::SetRadialTransform)
        .Stored(&TsxGradient::IsRadial);
}

void TsxGradient::Assign(TPersistent* Source) {
    auto* source = dynamic_cast<TsxGradient*>(Source);
    if (!source) return TPersistent::Assign(Source);
    // Muted because each part's Assign fires its own event into PartChanged; a position's Assign
    // goes through SetPoint, which fires even when nothing changed.
    TNotifyEvent kept = OnChanged;
    OnChanged = nullptr;
    FPoints->Assign(source->FPoints.get());
    FStyle = source->FStyle;
    // Only the parts that the source's style uses are copied; the others keep their current
    // values.
    if (source->IsLinear()) {
        FStopPosition->Assign(source->FStopPosition.get());
        FStartPosition->Assign(source->FStartPosition.get());
    } else {
        FRadialTransform->Assign(source->FRadialTransform.get());
    }
    OnChanged = kept;
    Change();
}

void TsxGradient::SetPoints(TsxGradientPoints* Value) {
    // Fires even when the copied stops are the same.
    FPoints->Assign(Value);
    Change();
}

void TsxGradient::SetStyle(TsxGradientStyle Value) {
    if (FStyle == Value) return;
    FStyle = Value;
    Change();
}

void TsxGradient::Change() {
    if (OnChanged) OnChanged(this);
}

void TsxGradient::SetColor(const std::string& Value) {
    if (FPoints->Count() > 0) FPoints->GetPoint(0)->SetColor(Value);
}

TsxColor TsxGradient::InterpolateColor(float Offset) const {
    const int count = FPoints->Count();
    if (count < 2) return 0;
    Offset = std::clamp(Offset, 0.0f, 1.0f);
    const TsxGradientPoint* first = FPoints->GetPoint(0);
    const TsxGradientPoint* last = FPoints->GetPoint(count - 1);
    // Compares against the first and last stops by index, not against the smallest and largest
    // offsets.
    if (Offset < first->Offset()) return first->IntColor();
    if (Offset > last->Offset()) return last->IntColor();
    // The stops are taken in index order, never sorted; the last stop that
    // starts at or before Offset decides.
    TsxColor result = 0;
    // Every pair whose start is at or before Offset overwrites result, so the last one wins: with
    // stops 0, 0.5 and 1 at 0.75, the first pass interpolates 0 to 0.5 with T 1.5, then the second
    // interpolates 0.5 to 1 with T 0.5, and that value stays.
    for (int i = 0; i < count - 1; ++i) {
        const TsxGradientPoint* from = FPoints->GetPoint(i);
        const TsxGradientPoint* to = FPoints->GetPoint(i + 1);
        if (from->Offset() > Offset) continue;
        // An equal or decreasing end offset takes the start colour, so the division never gets a
        // zero or negative span.
        if (to->Offset() <= from->Offset())
            result = from->IntColor();
        else
            result = sxInterpolateColor(from->IntColor(), to->IntColor(),
                                        (Offset - from->Offset()) / (to->Offset() - from->Offset()));
    }
    return result;
}
