// The compound editors with a value label on the right: a track bar, whose
// label shows the value in whole steps or with DecimalDigits decimals and a
// Suffix, and an angle button, whose label shows whole degrees.
#pragma once

#include <string>

#include "controls/sx_controls_anglebutton.h"
#include "controls/sx_controls_track.h"
#include "controls/sx_extctrls_compound_base.h"

class TsxCompoundTrackBar : public TsxCustomCompound {
    SX_CLASS(TsxCompoundTrackBar, TsxCustomCompound)
public:
    // 200 x 20; the value label shows "0" until the value is first set or changed.
    explicit TsxCompoundTrackBar(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    TsxTrackBar* TrackBar() const { return FTrackBar.Get(); }
    TsxValueLabel* ValueLabel() const { return FValueLabel.Get(); }

    float Value() const;
    // The track's SetValue (OnChange only when the track fires it), then the
    // value label is shown again.
    void SetValue(float V);
    int DecimalDigits() const { return FDecimalDigits; }
    // Kept as given; formatting holds it within 0..18.
    void SetDecimalDigits(int Value);
    const std::u16string& Suffix() const { return FSuffix; }
    void SetSuffix(const std::u16string& Value);

    // With a whole step other than 0 the whole part of the value, otherwise
    // the value with DecimalDigits decimals; then Suffix.
    std::u16string ValueText() const;

protected:
    ~TsxCompoundTrackBar() override = default;

private:
    void TrackChange(TObject* Sender);
    void TrackDragChange(TObject* Sender);
    void ShowValue();

    TsxLink<TsxTrackBar> FTrackBar;
    TsxLink<TsxValueLabel> FValueLabel;
    int FDecimalDigits = 2;
    std::u16string FSuffix;
};

class TsxCompoundAngleBar : public TsxCustomCompound {
    SX_CLASS(TsxCompoundAngleBar, TsxCustomCompound)
public:
    // 200 x 20; the value label shows "0" until the value is first set or changed.
    explicit TsxCompoundAngleBar(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    TsxAngleButton* AngleButton() const { return FAngleButton.Get(); }
    TsxValueLabel* ValueLabel() const { return FValueLabel.Get(); }

    float Value() const;
    // The button's SetValue, then the value label is shown again.
    void SetValue(float V);

    // Whole degrees (the fraction dropped) and the degree sign.
    std::u16string ValueText() const;

protected:
    ~TsxCompoundAngleBar() override = default;

private:
    void AngleChange(TObject* Sender);
    void ShowValue();

    TsxLink<TsxAngleButton> FAngleButton;
    TsxLink<TsxValueLabel> FValueLabel;
};
