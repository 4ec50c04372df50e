// TsxScrollBar: a range control that drives a track found in its own style
// ("htrack" or "vtrack", whichever matches Orientation) and steps by
// SmallChange through the step buttons of its style ("leftbutton" and
// "rightbutton", or "topbutton" and "bottombutton"). Its parts are bound
// again at every Realign, so a new style or Orientation takes effect at the
// next layout. Value stays within [Min, Max - ViewportSize]; every change
// fires OnChange. The range setters refuse NaN.
#pragma once

#include "scene/sx_scene_control.h"

class TsxScrollBar : public TsxControl {
    SX_CLASS(TsxScrollBar, TsxControl)
public:
    explicit TsxScrollBar(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    float Value() const { return FValue; }
    // A value other than the current one is clamped to Max - ViewportSize,
    // then to Min, passed to the bound controls and reported.
    void SetValue(float V);
    float Min() const { return FMin; }
    void SetMin(float V);
    float Max() const { return FMax; }
    // Kept above Min.
    void SetMax(float V);
    float ViewportSize() const { return FViewportSize; }
    // Cut to Max - Min.
    void SetViewportSize(float V);
    TsxOrientation Orientation() const { return FOrientation; }
    // At design time the bar turns: Width and Height are exchanged.
    void SetOrientation(TsxOrientation V);
    float SmallChange() const { return FSmallChange; }
    void SetSmallChange(float V) { FSmallChange = V; }
    bool KeepThumbGrabbable() const { return FKeepThumbGrabbable; }
    // The thumb stays at least as long as the bar is thick, however long the
    // range, so that it can be seen and grabbed.
    void SetKeepThumbGrabbable(bool V);

    // Binds the track and step buttons of the style, then aligns it.
    void Realign() override;

    Variant GetData() override { return Variant(FValue); }
    // A handler becomes OnChange; any other value goes to SetValue.
    void SetData(const Variant& Value) override;

    TNotifyEvent OnChange;

protected:
    ~TsxScrollBar() override = default;
    // The parts of a new style are bound at once.
    void ApplyStyle() override;

private:
    void BindTrack(const char* Name, TsxOrientation Axis);
    void BindStepButton(const char* Name, TsxOrientation Axis, TNotifyEvent Step);
    void TrackChanged(TObject* Sender);
    void StepBack(TObject* Sender) { SetValue(FValue - FSmallChange); }
    void StepForward(TObject* Sender) { SetValue(FValue + FSmallChange); }

    float FValue = 0;
    float FMin = 0;
    float FMax = 100;
    float FViewportSize = 0;
    TsxOrientation FOrientation = sxHorizontal;
    float FSmallChange = 1;
    bool FKeepThumbGrabbable = false;
    bool FRealigning = false;
};

// Height 8, with the style "smallscrollbarstyle".
class TsxSmallScrollBar : public TsxScrollBar {
    SX_CLASS(TsxSmallScrollBar, TsxScrollBar)
public:
    explicit TsxSmallScrollBar(TComponent* AOwner);

protected:
    ~TsxSmallScrollBar() override = default;
};

class TsxHudScrollBar : public TsxScrollBar {
    SX_CLASS(TsxHudScrollBar, TsxScrollBar)
public:
    using TsxScrollBar::TsxScrollBar;

protected:
    ~TsxHudScrollBar() override = default;
};
