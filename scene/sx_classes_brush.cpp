/*
 * Describes one paint: a style, a solid colour and four owned parts for the other kinds of paint.
 * Every part reports to PartChanged, so an edit inside any part surfaces as the brush's own
 * OnChanged. Assign mutes that event while it copies and fires it once at the end. Colour reads
 * follow resource links through ResourceChainEnd to the brush at the end of the chain.
 */
#include "scene/sx_classes_brush.h"

#include <algorithm>
#include <vector>

TsxBrush::TsxBrush(TsxBrushStyle ADefaultStyle, TsxColor ADefaultColor)
    : FDefaultStyle(ADefaultStyle),
      FDefaultColor(ADefaultColor),
      FStyle(ADefaultStyle),
      FSolidColor(ADefaultColor),
      FGradient(new TsxGradient()),
      FBitmap(new TsxBrushBitmap()),
      FResource(new TsxBrushResource()),
      FVisual(new TsxVisual()) {
    // All four parts are wired whatever the style, so a part edited while another style is active
    // still fires OnChanged.
    FGradient->OnChanged = Method<&TsxBrush::PartChanged>(this);
    FBitmap->OnChanged = Method<&TsxBrush::PartChanged>(this);
    FResource->OnChanged = Method<&TsxBrush::PartChanged>(this);
    FVisual->OnChanged = Method<&TsxBrush::PartChanged>(this);
}

void TsxBrush::DeclareProperties(TPropertyList& p) {
    p.String("Color", &TsxBrush::GetColor, &TsxBrush::SetColor).Stored(&TsxBrush::IsColorStored);
    p.Object("Bitmap", &TsxBrush::Bitmap, &TsxBrush::SetBitmap).Stored(&TsxBrush::IsBitmapStored);
    p.Enum("Style", &TsxBrush::FStyle, &TsxBrush::SetStyle).Stored(&TsxBrush::IsStyleStored);
    p.Object("Gradient", &TsxBrush::Gradient, &TsxBrush::SetGradient).Stored(&TsxBrush::IsGradientStored);
    p.Object("Resource", &TsxBrush::Resource, &TsxBrush::SetResource).Stored(&TsxBrush::IsResourceStored);
    p.Object("Visual", &TsxBrush::Visual, &TsxBrush::SetVisual).Stored(&TsxBrush::IsVisualStored);
}

void TsxBrush::Assign(TPersistent* Source) {
    auto* source = dynamic_cast<TsxBrush*>(Source);
    if (!source) return TPersistent::Assign(Source);
    // The parts report their copies to PartChanged; one event at the end is enough.
    TNotifyEvent kept = OnChanged;
    OnChanged = nullptr;
    FDefaultStyle = source->FDefaultStyle;
    FDefaultColor = source->FDefaultColor;
    // GetSolidColor, not the source's field: a copy of a resource brush takes the colour that
    // brush actually paints with, not its own stored one.
    FSolidColor = source->GetSolidColor();
    FStyle = source->FStyle;
    // Only the part of the new style is copied; the other parts keep their old contents, and the
    // Is...Stored rules never write them.
    switch (FStyle) {
        case sxBrushGradient:
            FGradient->Assign(source->FGradient.get());
            break;
        case sxBrushBitmap:
            FBitmap->Assign(source->FBitmap.get());
            break;
        case sxBrushResource:
            FResource->Assign(source->FResource.get());
            break;
        case sxBrushVisual:
            FVisual->Assign(source->FVisual.get());
            break;
        default:
            break;
    }
    // Restoring the handler before Changed lets the single event reach the listener that was there
    // at the start.
    OnChanged = kept;
    Changed();
}

void TsxBrush::Changed() {
    if (OnChanged) OnChanged(this);
}

void TsxBrush::SetStyle(TsxBrushStyle Value) {
    if (FStyle == Value) return;
    FStyle = Value;
    Changed();
}

std::string TsxBrush::GetColor() const { return sxColorToStr(FSolidColor); }

void TsxBrush::SetColor(const std::string& Value) {
    SetSolidColor(sxStrToColor(Value));
    // The gradient's SetColor reports through PartChanged, so a gradient brush can fire OnChanged
    // here as well as in SetSolidColor.
    if (FStyle == sxBrushGradient) FGradient->SetColor(Value);
}

void TsxBrush::SetSolidColor(TsxColor Value) {
    if (FSolidColor == Value) return;
    FSolidColor = Value;
    Changed();
}

const TsxBrush* TsxBrush::ResourceChainEnd() const {
    // Style trees may name each other's brushes in a circle; a brush met
    // twice ends the walk as unresolved instead of looping for ever.
    std::vector<const TsxBrush*> visited;
    const TsxBrush* brush = this;
    // A resource brush A linked to B, and B linked back to A: visited becomes [A], then B moves
    // on; visited becomes [A, B] and next is A, so the walk answers nullptr. A link that does not
    // resolve ends the walk at the brush reached so far, which is still a resource brush.
    while (brush->FStyle == sxBrushResource) {
        const TsxBrush* next = brush->FResource->GetBrush();
        if (!next) break;
        visited.push_back(brush);
        if (std::find(visited.begin(), visited.end(), next) != visited.end()) return nullptr;
        brush = next;
    }
    return brush;
}

TsxColor TsxBrush::GetSolidColor() const {
    const TsxBrush* end = ResourceChainEnd();
    // A loop answers nullptr, so the brush falls back to its own stored colour.
    return end ? end->FSolidColor : FSolidColor;
}
