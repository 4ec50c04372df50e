// TsxCustomTrack: value, range, snapping, the thumb's place, clicks and keys;
// the published tracks.
#include "controls/sx_controls_track.h"

#include <cmath>

#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_scene_variant_refs.h"

TsxCustomTrack::TsxCustomTrack(TComponent* AOwner) : TsxControl(AOwner) {
    SetWidth(100);
    SetHeight(15);
}

void TsxCustomTrack::SetValue(float V) {
    if (std::isnan(V)) return;
    // Snapping rounds to the nearest multiple: Frequency 5 and V 12 give Round(2.4) * 5 = 10.
    if (FFrequency != 0) V = static_cast<float>(Round(V / FFrequency)) * FFrequency;
    // Compared before the clamps: a request outside the range still reports.
    if (V == FValue) return;
    FValue = V;
    // Max is clamped before Min, so when Max - ViewportSize lies below Min, Min wins. With Min 0,
    // Max 100 and ViewportSize 10, a request of 97 stores 90, and a second request of 97 while at
    // 90 reports again.
    if (FValue > FMax - FViewportSize) FValue = FMax - FViewportSize;
    if (FValue < FMin) FValue = FMin;

    TWeakRef<TsxCustomTrack> alive(this);
    // Looking the thumb up also binds it to this track.
    const bool dragging = ThumbDragging();
    if (dragging && OnDragChange) OnDragChange(this);
    // Each handler may free the track, so every step afterwards checks first.
    if (!alive) return;
    if (FTracking) ToBindingObjects();
    if (!alive) return;
    // While the thumb is dragged with Tracking off, OnChange waits for ReportValue at the release.
    if ((FTracking || !dragging) && OnChange) OnChange(this);
    if (alive) Realign();
}

void TsxCustomTrack::SetMin(float V) {
    if (V == FMin || std::isnan(V)) return;
    FMin = V;
    Realign();
}

void TsxCustomTrack::SetMax(float V) {
    if (V == FMax || std::isnan(V)) return;
    FMax = V;
    // A Max below Min becomes Min + 0.001 so the range stays positive: Min 50 and Max 20 give
    // 50.001.
    if (FMax < FMin) FMax = FMin + 0.001f;
    // With Min 0, Max 40 and ViewportSize 50, the viewport is cut to 40 and any Value above 0
    // becomes 0.
    if (FViewportSize > FMax - FMin) FViewportSize = FMax - FMin;
    if (FValue > FMax - FViewportSize) FValue = FMax - FViewportSize;
    Realign();
}

void TsxCustomTrack::SetViewportSize(float V) {
    if (V == FViewportSize || std::isnan(V)) return;
    FViewportSize = V;
    if (FViewportSize > FMax - FMin) FViewportSize = FMax - FMin;
    TWeakRef<TsxCustomTrack> alive(this);
    // Unlike SetMax, this clamp goes through SetValue, so it reports; a handler may free the
    // track.
    if (FValue > FMax - FViewportSize) SetValue(FMax - FViewportSize);
    if (alive) Realign();
}

void TsxCustomTrack::SetFrequency(float V) {
    if (V == FFrequency || std::isnan(V)) return;
    FFrequency = V;
    // Goes through SetValue, so a value the new step moves is reported.
    if (FFrequency != 0) SetValue(static_cast<float>(Round(FValue / FFrequency)) * FFrequency);
}

void TsxCustomTrack::SetOrientation(TsxOrientation V) {
    if (V == FOrientation) return;
    FOrientation = V;
    Realign();
}

// Nothing is clamped or snapped here, and the thumb keeps its place until the next Realign.
void TsxCustomTrack::TakeRange(TsxOrientation AOrientation, float AMin, float AMax, float AValue) {
    FOrientation = AOrientation;
    FMin = AMin;
    FMax = AMax;
    FValue = AValue;
}

void TsxCustomTrack::SetData(const Variant& Value) {
    if (sxVariantIsEvent(Value))
        OnChange = sxVariantToEventOf<void(TObject*)>(Value);
    else
        SetValue(static_cast<float>(Value.AsFloat()));
}

void TsxCustomTrack::ReportValue() {
    TWeakRef<TsxCustomTrack> alive(this);
    // The bound objects get the value before OnChange runs.
    ToBindingObjects();
    if (alive && OnChange) OnChange(this);
}

// Geometry ----------------------------------------------------------------------------

float TsxCustomTrack::Length() const { return FOrientation == sxVertical ? Height() : Width(); }

// Results are not clamped; SetValue does that. A horizontal track 100 long over 0 to 100 gives 25
// at X 25. With a lengthened thumb of 20 and ViewportSize 10, X 40 gives 40 / 80 * 90 = 45.
std::optional<float> TsxCustomTrack::ValueAt(const TsxPoint& P) {
    const float length = Length();
    // A track without length has no value under any point.
    if (!(length > 0)) return std::nullopt;
    const float along = FOrientation == sxVertical ? P.Y : P.X;
    if (const float thumb = LengthenedThumb(); thumb > 0)
        return FMin + along / (length - thumb) * (FMax - FMin - FViewportSize);
    return FMin + along / length * (FMax - FMin);
}

float TsxCustomTrack::LengthenedThumb() {
    const float length = Length();
    const float range = FMax - FMin;
    // The negated test also turns away a NaN range.
    if (FMinThumbLength <= 0 || FViewportSize <= 0 || !(range > 0)) return 0;
    // The insets count toward the minimum so it applies to the thumb as shown inside its holder's
    // margins and padding: MinThumbLength 20 with insets 4 gives 24, which beats a share of 20 on
    // a 200 long track showing 10 of 100.
    float insets = 0;
    if (TsxThumb* thumb = FindThumb(); thumb && thumb->VisualParent()) {
        const TsxBounds& margins = *thumb->VisualParent()->Margins();
        const TsxBounds& padding = *thumb->Padding();
        insets = FOrientation == sxVertical
                     ? margins.Top() + padding.Top() + margins.Bottom() + padding.Bottom()
                     : margins.Left() + padding.Left() + margins.Right() + padding.Right();
    }
    const float thumb = FMinThumbLength + insets;
    // A thumb that would fill the track, or that the viewport's share makes
    // as long already, is left as it is.
    if (thumb >= length || thumb <= FViewportSize / range * length) return 0;
    return thumb;
}

void TsxCustomTrack::SetMinThumbLength(float V) {
    if (V == FMinThumbLength || std::isnan(V)) return;
    FMinThumbLength = V;
    Realign();
}

TsxRect TsxCustomTrack::GetThumbRect() {
    const float w = Width();
    const float h = Height();
    const float range = FMax - FMin;
    TsxRect r{0, 0, w, h};
    if (const float thumb = LengthenedThumb(); thumb > 0) {
        const float travel = FMax - FMin - FViewportSize;
        // The leading edge travels the track less the thumb; an empty travel pins it at the start.
        // Value 45, travel 90, length 100 and thumb 24 put it at 38.
        const float lead =
            travel > 0 ? static_cast<float>(Round((FValue - FMin) / travel * (Length() - thumb))) : 0;
        r = FOrientation == sxVertical ? TsxRect{0, lead, w, lead + thumb} : TsxRect{lead, 0, lead + thumb, h};
    } else if (range > 0) {
        // The thumb covers the viewport's share of the track; one shorter
        // than the track is thick becomes a square-ish knob on the value.
        if (FOrientation == sxVertical) {
            r = {0, 0, w, FViewportSize / range * h};
            sxOffsetRect(r, 0, static_cast<float>(Round((FValue - FMin) / range * h)));
            // A slider has ViewportSize 0, so its thumb is always shorter than the track is thick.
            // A horizontal track 100 by 15 at value 50 gets 43 to 57, centred on the value.
            if (sxRectHeight(r) < w) {
                const float half = static_cast<float>(Trunc(w / 2));
                r.Bottom = r.Top + half;
                r.Top -= half;
            }
            // The thumb is slid back inside the track, not cut: the knob at value 100 becomes 86
            // to 100.
            if (r.Bottom > h) sxOffsetRect(r, 0, -(r.Bottom - h));
            if (r.Top < 0) sxOffsetRect(r, 0, -r.Top);
        } else {
            r = {0, 0, FViewportSize / range * w, h};
            sxOffsetRect(r, static_cast<float>(Round((FValue - FMin) / range * w)), 0);
            if (sxRectWidth(r) < h) {
                const float half = static_cast<float>(Trunc(h / 2));
                r.Right = r.Left + half;
                r.Left -= half;
            }
            if (r.Right > w) sxOffsetRect(r, -(r.Right - w), 0);
            if (r.Left < 0) sxOffsetRect(r, -r.Left, 0);
        }
    }

    TsxThumb* thumb = FindThumb();
    TsxVisualObject* holder = thumb ? thumb->VisualParent() : nullptr;
    if (!holder) return r;
    const TsxBounds& margins = *holder->Margins();
    const TsxBounds& padding = *thumb->Padding();
    const float left = margins.Left() + padding.Left();
    const float right = margins.Right() + padding.Right();
    // The side insets are skipped when they would leave no width; the top and bottom insets are
    // always applied.
    if (sxRectWidth(r) > left + right) {
        r.Left += left;
        r.Right -= right;
    }
    r.Top += margins.Top() + padding.Top();
    r.Bottom -= margins.Bottom() + padding.Bottom();
    return r;
}

TsxThumb* TsxCustomTrack::FindThumb() {
    // Each lookup hands the thumb this track again, so the thumb of a newly applied style knows
    // its track.
    auto* thumb = dynamic_cast<TsxThumb*>(FindResource("thumb"));
    if (thumb) thumb->SetTrack(this);
    return thumb;
}

bool TsxCustomTrack::ThumbDragging() {
    TsxThumb* thumb = FindThumb();
    return thumb && thumb->Pressing();
}

void TsxCustomTrack::Realign() {
    TsxControl::Realign();
    // While loading or destroying, the thumb is left where it is.
    if (InState(csLoading) || InState(csDestroying)) return;
    TsxThumb* thumb = FindThumb();
    if (!thumb) return;
    const TsxRect r = GetThumbRect();
    thumb->Position()->SetPoint({r.Left, r.Top});
    const auto width = Round(r.Right - r.Left);
    const auto height = Round(r.Bottom - r.Top);
    // A size that rounds to 0 or less leaves the thumb's size as it was.
    if (width > 0) thumb->SetWidth(static_cast<float>(width));
    if (height > 0) thumb->SetHeight(static_cast<float>(height));
}

void TsxCustomTrack::ApplyStyle() {
    TsxControl::ApplyStyle();
    Realign();
}

// Input ---------------------------------------------------------------------------------

void TsxCustomTrack::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxCustomTrack> alive(this);
    TsxControl::MouseDown(Button, Shift, X, Y);
    if (!alive || Button != mbLeft) return;
    const std::optional<float> at = ValueAt({X, Y});
    if (!at) return;
    // A slider jumps to the clicked value; a scroll track pages one ViewportSize toward the click:
    // value 20, ViewportSize 10 and a click at 60 give 30.
    if (FViewportSize == 0)
        SetValue(*at);
    else
        SetValue(*at > FValue ? FValue + FViewportSize : FValue - FViewportSize);
}

void TsxCustomTrack::KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
    TWeakRef<TsxCustomTrack> alive(this);
    TsxControl::KeyDown(Key, KeyChar, Shift);
    if (!alive) return;
    // Without a Frequency the keys step by 1. Left and Up lower the value; Right and Down raise
    // it.
    const float step = FFrequency != 0 ? FFrequency : 1;
    switch (Key) {
        case VK_END: SetValue(FMax); break;
        case VK_HOME: SetValue(FMin); break;
        case VK_LEFT: case VK_UP: SetValue(FValue - step); break;
        case VK_RIGHT: case VK_DOWN: SetValue(FValue + step); break;
        default: return;
    }
    if (!alive) return;
    // Without tracking a key reports once more, whatever SetValue did.
    if (!FTracking && OnChange) OnChange(this);
    // Clearing Key marks it as used; keys not handled here return earlier and keep it.
    Key = 0;
}

// Published tracks ---------------------------------------------------------------------

namespace {
// Declares the range properties both published tracks share; WithViewport adds ViewportSize, which
// the bar leaves out.
template <class T, class P>
void DeclareRange(P& p, bool WithViewport) {
    p.Float("Min", &T::Min, &T::SetMin).NoDefault();
    p.Float("Max", &T::Max, &T::SetMax).NoDefault();
    p.Float("Frequency", &T::Frequency, &T::SetFrequency).NoDefault();
    p.Enum("Orientation", &T::Orientation, &T::SetOrientation).NoDefault();
    p.Float("Value", &T::Value, &T::SetValue).NoDefault();
    if (WithViewport) p.Float("ViewportSize", &T::ViewportSize, &T::SetViewportSize).NoDefault();
    p.Bool("Tracking", &T::Tracking, &T::SetTracking).NoDefault();
    p.Event("OnChange", &T::OnChange);
}
}  // namespace

void TsxTrack::DeclareProperties(TPropertyList& p) {
    p.Component("BindingSource", &TsxTrack::BindingSource, &TsxTrack::SetBindingSource);
    DeclareRange<TsxTrack>(p, true);
}

// The bar takes the focus, matching its published CanFocused default of true.
TsxTrackBar::TsxTrackBar(TComponent* AOwner) : TsxCustomTrack(AOwner) { SetCanFocused(true); }

void TsxTrackBar::DeclareProperties(TPropertyList& p) {
    using T = TsxTrackBar;
    p.Component("BindingSource", &T::BindingSource, &T::SetBindingSource);
    p.Bool("CanFocused", &T::CanFocused, &T::SetCanFocused).Default(true);
    p.Bool("DisableFocusEffect", &T::DisableFocusEffect, &T::SetDisableFocusEffect).Default(false);
    DeclareRange<TsxTrackBar>(p, false);
}
