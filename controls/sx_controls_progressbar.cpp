/*
 * Keeps the indicator part of the style sized to where Value falls between Min and Max. Each
 * setter that changes its field, and ApplyStyle, ends in Realign. Realign runs PlaceIndicator
 * under a reentrancy flag and then the base layout. PlaceIndicator picks the track and indicator
 * of the current orientation, hides the other pair, and sets the indicator's width or height from
 * the track's inner room.
 */
#include "controls/sx_controls_progressbar.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/filer_scopes.h"
#include "platform/rtl/update_field.h"

TsxProgressBar::TsxProgressBar(TComponent* AOwner) : TsxControl(AOwner) {
    SetCanFocused(false);
    SetWidth(100);
    SetHeight(20);
}

void TsxProgressBar::DeclareProperties(TPropertyList& p) {
    using T = TsxProgressBar;
    p.Component("BindingSource", &T::BindingSource, &T::SetBindingSource);
    p.Float("Min", &T::Min, &T::SetMin).NoDefault();
    p.Float("Max", &T::Max, &T::SetMax).NoDefault();
    p.Enum("Orientation", &T::Orientation, &T::SetOrientation).NoDefault();
    p.Float("Value", &T::Value, &T::SetValue).NoDefault();
}

// NaN never reaches UpdateField. Min may still be set at or above Max, which PlaceIndicator treats
// as a range with nothing to show.
void TsxProgressBar::SetMin(float V) {
    if (!std::isnan(V) && UpdateField(FMin, V)) Realign();
}

void TsxProgressBar::SetMax(float V) {
    if (!std::isnan(V) && UpdateField(FMax, V)) Realign();
}

void TsxProgressBar::SetValue(float V) {
    if (!std::isnan(V) && UpdateField(FValue, V)) Realign();
}

void TsxProgressBar::SetOrientation(TsxOrientation V) {
    if (UpdateField(FOrientation, V)) Realign();
}

// Bound data is read as a float and goes through SetValue, so a NaN is refused there as well.
void TsxProgressBar::SetData(const Variant& Value) { SetValue(static_cast<float>(Value.AsFloat())); }

TsxVisualObject* TsxProgressBar::VisualPart(const char* Name) {
    TsxObject* part = FindResource(Name);
    return part ? part->AsVisual() : nullptr;
}

void TsxProgressBar::PlaceIndicator() {
    const bool horizontal = FOrientation == sxHorizontal;
    TsxVisualObject* track = VisualPart(horizontal ? "htrack" : "vtrack");
    if (TsxVisualObject* other = VisualPart(horizontal ? "vtrack" : "htrack")) other->SetVisible(false);
    // A track hidden for the other orientation shows again.
    if (track)
        track->SetVisible(true);
    else
        track = VisualPart("track");
    // Without a track there is no room to measure. A range where Max is not above Min would divide
    // by zero or reverse the fraction, so the indicator is left as it was.
    if (!track || !(FMax > FMin)) return;
    if (TsxVisualObject* other = VisualPart(horizontal ? "vindicator" : "hindicator")) other->SetVisible(false);
    TsxVisualObject* indicator = VisualPart(horizontal ? "hindicator" : "vindicator");
    if (!indicator) return;
    const TsxBounds& margins = *track->Margins();
    const TsxBounds& padding = *indicator->Padding();
    // Example: a track 100 wide with margins 2 and 2 and indicator padding 1 and 1 gives room 94,
    // and Value 25 in 0 to 100 gives a width of 23.5. Room turns negative when margins and padding
    // exceed the track, and the upper bound then falls to 0.
    const float room =
        horizontal ? track->Width() - margins.Left() - margins.Right() - padding.Left() - padding.Right()
                   : track->Height() - margins.Top() - margins.Bottom() - padding.Top() - padding.Bottom();
    // A value outside the range neither turns the indicator inside out nor
    // lets it spill out of its track.
    const float size = std::clamp((FValue - FMin) / (FMax - FMin) * room, 0.0f, std::max(room, 0.0f));
    if (horizontal)
        indicator->SetWidth(size);
    else
        indicator->SetHeight(size);
    // A size of 2 or less hides the indicator, so Value at Min shows none.
    indicator->SetVisible(size > 2);
}

void TsxProgressBar::Realign() {
    // A nested call made while the indicator is being placed returns at once instead of placing it
    // again.
    if (FRealigning) return;
    {
        // The flag is restored when this block ends, so the base Realign below runs unguarded.
        TScopedValue<bool> guard(FRealigning, true);
        PlaceIndicator();
    }
    TsxControl::Realign();
}

void TsxProgressBar::ApplyStyle() {
    TsxControl::ApplyStyle();
    // Only the indicator of the current orientation gets its "IsVisible" animation started.
    // Realign then sets its size and visibility.
    if (TsxVisualObject* indicator = VisualPart(FOrientation == sxHorizontal ? "hindicator" : "vindicator"))
        indicator->StartTriggerAnimation(this, "IsVisible");
    Realign();
}
