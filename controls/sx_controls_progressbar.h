// TsxProgressBar: sizes the indicator part of its style in proportion to
// Value between Min and Max. The style holds a horizontal and a vertical
// track ("htrack", "vtrack", or one "track") with their indicators
// ("hindicator", "vindicator"); the orientation shows one pair.
#pragma once

#include "scene/sx_scene_control.h"

class TsxProgressBar : public TsxControl {
    SX_CLASS(TsxProgressBar, TsxControl)
public:
    // 100 x 20, not focusable, range 0 to 100.
    explicit TsxProgressBar(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    float Min() const { return FMin; }
    float Max() const { return FMax; }
    float Value() const { return FValue; }
    TsxOrientation Orientation() const { return FOrientation; }
    // Each setter realigns the indicator on a change. Value is kept as set,
    // also outside [Min, Max]; only the indicator stays within its track.
    // NaN is refused.
    void SetMin(float V);
    void SetMax(float V);
    void SetValue(float V);
    void SetOrientation(TsxOrientation V);

    // Sizes the indicator of the current orientation and hides the other pair.
    void Realign() override;

    Variant GetData() override { return Variant(FValue); }
    void SetData(const Variant& Value) override;

protected:
    ~TsxProgressBar() override = default;
    // Starts the indicator's "IsVisible" animations, then realigns.
    void ApplyStyle() override;

private:
    // The style part Name when it is a visual object.
    TsxVisualObject* VisualPart(const char* Name);
    void PlaceIndicator();

    float FMin = 0;
    float FMax = 100;
    float FValue = 0;
    TsxOrientation FOrientation = sxHorizontal;
    bool FRealigning = false;
};
