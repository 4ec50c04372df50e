// TsxSpinBox: the numeric box with a minus and a plus button from its style.
#include <cmath>

#include "controls/sx_controls_button.h"
#include "controls/sx_textbox_numbers.h"

// TsxTextBox is the first base, so the box is fully built before TsxNumberValue binds to it and
// sets its input and its 0.
TsxSpinBox::TsxSpinBox(TComponent* AOwner) : TsxTextBox(AOwner), TsxNumberValue(static_cast<TsxTextBox&>(*this)) {
    SetTextAlign(sxTextAlignCenter);
}

void TsxSpinBox::DeclareProperties(TPropertyList& p) {
    using T = TsxSpinBox;
    p.Integer("DecimalDigits", &T::DecimalDigits, &T::SetDecimalDigits).Default(2);
    p.Float("Min", &T::Min, &T::SetMin);
    p.Float("Max", &T::Max, &T::SetMax).Default(10.0f);
    p.WideString("Text", &T::Text, &T::SetText);
    p.Float("Increment", &T::Increment, &T::SetIncrement).Default(1.0f);
    p.Bool("ShowCaret", &T::GetShowCaret, &T::SetShowCaret).Default(true);
    // Value is declared before ValueType, which is why Loaded shows the value again once both have
    // been read.
    p.Float("Value", &T::Value, &T::SetValue);
    p.Enum("ValueType", &T::ValueType, &T::SetValueType).Default(sxValueInteger);
    p.Enum("TextAlign", &T::TextAlign, &T::SetTextAlign).Default(sxTextAlignCenter);
}

void TsxSpinBox::SetValueType(TsxValueType Value) {
    // Only a change from float to integer counts: Increment 0.5 becomes 1 there, Increment 2 stays
    // 2, and any Increment stays when the type was already integer.
    const bool becomesInteger = Value == sxValueInteger && FValueType != sxValueInteger;
    FValueType = Value;
    if (becomesInteger && std::trunc(FIncrement) != FIncrement) FIncrement = 1;
}

void TsxSpinBox::Loaded() {
    TsxTextBox::Loaded();
    // ValueType is read after Value.
    ShowValue();
}

void TsxSpinBox::KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
    // StepKey returns true only for Up and Down; every other key goes to the text box as usual.
    if (!StepKey(Key, FIncrement)) TsxTextBox::KeyDown(Key, KeyChar, Shift);
}

void TsxSpinBox::ApplyStyle() {
    TsxTextBox::ApplyStyle();
    auto bind = [this](const char* Name, TsxLink<TsxCustomButton>& Link, TNotifyEvent OnClick) {
        auto* button = dynamic_cast<TsxCustomButton*>(FindResource(Name));
        // The link is set even to nullptr, so a style without the part drops the old button.
        Link.Set(button);
        if (button) button->OnClick = OnClick;
    };
    bind("minusbutton", FMinusButton, Method<&TsxSpinBox::MinusClick>(this));
    bind("plusbutton", FPlusButton, Method<&TsxSpinBox::PlusClick>(this));
}

void TsxSpinBox::FreeStyle() {
    TsxTextBox::FreeStyle();
    FMinusButton.Set(nullptr);
    FPlusButton.Set(nullptr);
}

void TsxSpinBox::Step(float By) {
    // SetFocus can run handlers that free the box; the weak reference ends the step then.
    TWeakRef<TsxSpinBox> alive(this);
    SetFocus();
    if (!alive) return;
    SetValue(Value() + By);
    // SetValue leaves Modified as it was, so it is set here before Change commits the text.
    SetModified(true);
    Change();
}
