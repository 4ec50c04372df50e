/*
 * Implements the two compound editors whose value is echoed in a label on the right. Each
 * constructor makes its editor through AddEditor inside a client-aligned holder. It then replaces
 * the OnChange wiring with its own handler, which refreshes the label and forwards to the
 * compound's OnChange. Both keep their parts in links, so every getter and setter first checks
 * that the part still exists. Setters hold a weak reference to the compound because the part's own
 * setter can run handlers that free it.
 */
#include "controls/sx_extctrls_compound_bars.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/sysutils.h"
#include "platform/rtl/utf.h"

namespace {
// Decimals a fixed-notation value label can show.
constexpr int MaxDecimalDigits = 18;
}  // namespace

// Track bar ------------------------------------------------------------------------------

TsxCompoundTrackBar::TsxCompoundTrackBar(TComponent* AOwner) : TsxCustomCompound(AOwner, 200, 20) {
    auto* track = AddEditor<TsxTrackBar>("TrackBar", *AddHolder(vaClient), vaVertCenter);
    // Overwrites the OnChange that AddEditor wired to EditorChange; TrackChange refreshes the
    // label first and then fires the compound's OnChange through EditorChange.
    track->OnChange = Method<&TsxCompoundTrackBar::TrackChange>(this);
    // Changes made while dragging only refresh the label; the compound's OnChange is not fired for
    // them.
    track->OnDragChange = Method<&TsxCompoundTrackBar::TrackDragChange>(this);
    FTrackBar.Set(track);
    FValueLabel.Set(AddValueLabel());
}

void TsxCompoundTrackBar::DeclareProperties(TPropertyList& p) {
    using T = TsxCompoundTrackBar;
    p.Object("TrackBar", &T::TrackBar, nullptr);
    p.Object("ValueLabel", &T::ValueLabel, nullptr);
    p.Integer("DecimalDigits", &T::DecimalDigits, &T::SetDecimalDigits).Default(2);
    p.WideString("Suffix", &T::Suffix, &T::SetSuffix);
    p.Float("Value", &T::Value, &T::SetValue);
}

float TsxCompoundTrackBar::Value() const {
    TsxTrackBar* track = FTrackBar.Get();
    return track ? track->Value() : 0;
}

void TsxCompoundTrackBar::SetValue(float V) {
    TsxTrackBar* track = FTrackBar.Get();
    if (!track) return;
    // The track's SetValue can fire OnChange and run handlers that free this compound; the weak
    // reference stops ShowValue from touching a freed object.
    TWeakRef<TsxCompoundTrackBar> alive(this);
    track->SetValue(V);
    if (alive) ShowValue();
}

void TsxCompoundTrackBar::SetDecimalDigits(int Value) {
    if (Value == FDecimalDigits) return;
    FDecimalDigits = Value;
    ShowValue();
}

void TsxCompoundTrackBar::SetSuffix(const std::u16string& Value) {
    if (Value == FSuffix) return;
    FSuffix = Value;
    ShowValue();
}

std::u16string TsxCompoundTrackBar::ValueText() const {
    TsxTrackBar* track = FTrackBar.Get();
    if (!track) return FSuffix;
    const float step = track->Frequency();
    const float value = track->Value();
    // A non-zero whole step shows the truncated value. For example, Frequency 1 and value 3.7 give
    // "3". Any other step, including 0, formats with the clamped DecimalDigits: Frequency 0.5 and
    // value 3.7 with DecimalDigits 2 use 2 digits. DecimalDigits -3 becomes 0 and 25 becomes 18.
    const std::string number = step != 0 && std::trunc(step) == step
                                   ? IntToStr(Trunc(value))
                                   : FloatToStrF(value, std::clamp(FDecimalDigits, 0, MaxDecimalDigits));
    return UTF8ToUTF16(number) + FSuffix;
}

void TsxCompoundTrackBar::ShowValue() {
    if (TsxValueLabel* label = FValueLabel.Get()) label->SetText(ValueText());
}

void TsxCompoundTrackBar::TrackChange(TObject* Sender) {
    ShowValue();
    EditorChange(Sender);
}

void TsxCompoundTrackBar::TrackDragChange(TObject*) { ShowValue(); }

// Angle bar ------------------------------------------------------------------------------

TsxCompoundAngleBar::TsxCompoundAngleBar(TComponent* AOwner) : TsxCustomCompound(AOwner, 200, 20) {
    auto* button = AddEditor<TsxAngleButton>("AngleBar", *AddHolder(vaClient), vaFit);
    // As for the track bar, AddEditor's wiring is replaced; AngleChange forwards first and
    // refreshes the label afterwards.
    button->OnChange = Method<&TsxCompoundAngleBar::AngleChange>(this);
    FAngleButton.Set(button);
    FValueLabel.Set(AddValueLabel());
}

void TsxCompoundAngleBar::DeclareProperties(TPropertyList& p) {
    using T = TsxCompoundAngleBar;
    p.Object("AngleButton", &T::AngleButton, nullptr);
    p.Object("ValueLabel", &T::ValueLabel, nullptr);
    p.Float("Value", &T::Value, &T::SetValue);
}

float TsxCompoundAngleBar::Value() const {
    TsxAngleButton* button = FAngleButton.Get();
    return button ? button->Value() : 0;
}

void TsxCompoundAngleBar::SetValue(float V) {
    TsxAngleButton* button = FAngleButton.Get();
    if (!button) return;
    TWeakRef<TsxCompoundAngleBar> alive(this);
    button->SetValue(V);
    if (alive) ShowValue();
}

// Trunc drops the fraction toward zero. For example, 45.9 shows "45°" and -10.5 shows "-10°".
// Value is 0 without a button, which gives "0°".
std::u16string TsxCompoundAngleBar::ValueText() const { return UTF8ToUTF16(IntToStr(Trunc(Value()))) + u"\u00B0"; }

void TsxCompoundAngleBar::ShowValue() {
    if (TsxValueLabel* label = FValueLabel.Get()) label->SetText(ValueText());
}

void TsxCompoundAngleBar::AngleChange(TObject* Sender) {
    TWeakRef<TsxCompoundAngleBar> alive(this);
    // EditorChange runs the user's OnChange, which may free the compound, so the label is
    // refreshed only if this object is still alive.
    EditorChange(Sender);
    if (alive) ShowValue();
}
