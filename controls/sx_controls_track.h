// Range controls: a thumb on a track maps a value between Min and Max.
//
//   TsxCustomTrack  the track base. With ViewportSize 0 it is a slider whose
//                   thumb is centred on the value; with a ViewportSize it is
//                   a proportional scroll track whose thumb covers the
//                   visible part. Value always stays within
//                   [Min, Max - ViewportSize]; Frequency snaps it. The
//                   range setters refuse NaN, which no clamp would catch.
//   TsxTrack, TsxTrackBar and their HUD forms: the published tracks (the bar
//                   takes the focus and has no viewport).
//   TsxThumb        the draggable part "thumb" of a track's style.
//
// The track draws nothing: it finds the part "thumb" in its style and places
// it at every Realign. Clicks on the track jump to the value (slider) or page
// by ViewportSize (scroll track); Home, End and the arrows step by Frequency.
#pragma once

#include <optional>

#include "scene/sx_scene_control.h"

class TsxThumb;

class TsxCustomTrack : public TsxControl {
    SX_CLASS(TsxCustomTrack, TsxControl)
public:
    explicit TsxCustomTrack(TComponent* AOwner);

    float Value() const { return FValue; }
    // Snaps to Frequency, then (when the snapped value differs from Value)
    // clamps to Max - ViewportSize and then to Min, reports and realigns.
    // While the thumb is dragged OnChange fires only with Tracking on.
    void SetValue(float V);
    float Min() const { return FMin; }
    // Value and Max are left as they are.
    virtual void SetMin(float V);
    float Max() const { return FMax; }
    // Kept above Min; ViewportSize and then Value are cut to the new range
    // without any event.
    virtual void SetMax(float V);
    float ViewportSize() const { return FViewportSize; }
    void SetViewportSize(float V);
    float Frequency() const { return FFrequency; }
    // A new step other than 0 snaps Value at once.
    void SetFrequency(float V);
    TsxOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TsxOrientation V);
    bool Tracking() const { return FTracking; }
    void SetTracking(bool V) { FTracking = V; }
    // With a ViewportSize the thumb is never shorter than this, whatever the
    // viewport's share: it then travels the track less its own length. 0
    // leaves it the viewport's share.
    float MinThumbLength() const { return FMinThumbLength; }
    void SetMinThumbLength(float V);

    // Range and value set directly, without events or relayout (a scroll
    // bar handing its range to the track of its style).
    void TakeRange(TsxOrientation AOrientation, float AMin, float AMax, float AValue);

    // The thumb's rectangle in the track's coordinates, inside the margins of
    // the thumb's parent and the thumb's own padding.
    TsxRect GetThumbRect();
    // The value under a point of the track (its X, or Y when vertical), or
    // for a lengthened thumb the value that puts its leading edge there;
    // nullopt on a track without length.
    std::optional<float> ValueAt(const TsxPoint& P);
    // The track's length along its orientation.
    float Length() const;

    // Places the thumb.
    void Realign() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) override;

    Variant GetData() override { return Variant(FValue); }
    // A handler becomes OnChange; any other value goes to SetValue.
    void SetData(const Variant& Value) override;

    // The thumb was released with Tracking off: its final value goes to the
    // bound controls and OnChange.
    void ReportValue();

    // Fired at every value change while the thumb is dragged, whatever
    // Tracking says.
    TNotifyEvent OnDragChange;
    TNotifyEvent OnChange;

protected:
    ~TsxCustomTrack() override = default;
    // The thumb of a new style is placed at once.
    void ApplyStyle() override;
    // The part "thumb", told that it belongs to this track.
    TsxThumb* FindThumb();

private:
    bool ThumbDragging();
    // The thumb's length along the track, its holder's margins and its own
    // padding included, when MinThumbLength makes it longer than the
    // viewport's share; 0 otherwise.
    float LengthenedThumb();

    float FValue = 0;
    float FMin = 0;
    float FMax = 100;
    float FViewportSize = 0;
    float FFrequency = 0;
    float FMinThumbLength = 0;
    TsxOrientation FOrientation = sxHorizontal;
    bool FTracking = true;
};

class TsxTrack : public TsxCustomTrack {
    SX_CLASS(TsxTrack, TsxCustomTrack)
public:
    using TsxCustomTrack::TsxCustomTrack;
    static void DeclareProperties(TPropertyList& p);

protected:
    ~TsxTrack() override = default;
};

class TsxTrackBar : public TsxCustomTrack {
    SX_CLASS(TsxTrackBar, TsxCustomTrack)
public:
    explicit TsxTrackBar(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

protected:
    ~TsxTrackBar() override = default;
};

class TsxHudTrack : public TsxTrack {
    SX_CLASS(TsxHudTrack, TsxTrack)
public:
    using TsxTrack::TsxTrack;

protected:
    ~TsxHudTrack() override = default;
};

class TsxHudTrackBar : public TsxTrackBar {
    SX_CLASS(TsxHudTrackBar, TsxTrackBar)
public:
    using TsxTrackBar::TsxTrackBar;

protected:
    ~TsxHudTrackBar() override = default;
};

class TsxThumb : public TsxControl {
    SX_CLASS(TsxThumb, TsxControl)
public:
    explicit TsxThumb(TComponent* AOwner);

    // Set by the track whenever it looks the thumb up.
    TsxCustomTrack* Track() const { return FTrack.Get(); }
    void SetTrack(TsxCustomTrack* Value) { FTrack.Reset(Value); }
    // Between a left press on an enabled thumb and its release.
    bool Pressing() const { return FPressing; }

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;

protected:
    ~TsxThumb() override = default;

private:
    TWeakRef<TsxCustomTrack> FTrack;
    TsxPoint FPressPos{};
    bool FPressing = false;
};
