// The numeric editors built on the text box: a single-precision value kept
// within Min..Max beside the text. Typing edits only the text; Change (on
// Return, when the focus leaves, after a drag or a button click) takes the
// value from the text and writes it back in the value's own form. Texts are
// locale-free: "." is the decimal separator.
//
//   TsxNumberBox  steps the value with Up and Down and by dragging over the
//                 box, a translucent bar showing the axis while dragging.
//   TsxSpinBox    steps it with Up and Down and the style's buttons
//                 "minusbutton" and "plusbutton".
//   TsxHudNumberBox, TsxHudSpinBox: the same with the HUD styles.
#pragma once

#include <cstdint>

#include "controls/sx_textbox.h"
#include "platform/rtl/typinfo.h"

class TsxCustomButton;

SX_ENUM(TsxValueType, sxValueInteger, sxValueFloat)

// What both boxes add to the text box alike; a second base of each, bound to
// the box itself.
class TsxNumberValue {
public:
    float Value() const { return FValue; }
    // V clamped to Max, then to Min (so Min wins over a smaller Max), shown
    // at once without SetText: no OnChangeTracking, Modified unchanged, the
    // selection emptied. NaN and the present value change nothing.
    void SetValue(float V);
    // Min, Max and DecimalDigits only store; the value is clamped and shown
    // by the next change.
    float Min() const { return FMin; }
    void SetMin(float Value) { FMin = Value; }
    float Max() const { return FMax; }
    void SetMax(float Value) { FMax = Value; }
    TsxValueType ValueType() const { return FValueType; }
    // Decimals of a fractional float value as SetValue shows it; below 0 acts as 0.
    int DecimalDigits() const { return FDecimalDigits; }
    void SetDecimalDigits(int Value) { FDecimalDigits = Value; }

protected:
    // Box, made already, takes only the characters of numbers and shows 0.
    explicit TsxNumberValue(TsxTextBox& Box);
    ~TsxNumberValue() = default;

    // The boxes' Change: the value from the box's text when it reads as a
    // number (else the value kept), clamped either way; the text again from
    // the value (whole numbers without decimals, others in their shortest
    // form); then the text box's Change.
    void Commit();
    // The text as SetValue shows it (after loading, when ValueType was read
    // after Value).
    void ShowValue();
    // Up and Down step the value by Step and use the key up.
    bool StepKey(std::uint16_t& Key, float Step);
    // A handler becomes the box's OnChange; anything else the value.
    void SetValueData(const Variant& Data);

    TsxValueType FValueType = sxValueInteger;

private:
    // Clamped as SetValue clamps.
    float Clamped(float V) const;

    TsxTextBox& FBox;
    float FValue = 0;
    float FMin = 0;
    float FMax = 10;
    int FDecimalDigits = 2;
};

class TsxNumberBox : public TsxTextBox, public TsxNumberValue {
    SX_CLASS(TsxNumberBox, TsxTextBox)
public:
    // Digits, signs and separators only; the value 0 of 0..10; steps of 1
    // across and 5 up and down.
    explicit TsxNumberBox(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    void SetValueType(TsxValueType Value) { FValueType = Value; }
    // The step of horizontal drags and of Up and Down.
    float HorzIncrement() const { return FHorzIncrement; }
    void SetHorzIncrement(float Value) { FHorzIncrement = Value; }
    // The step of vertical drags.
    float VertIncrement() const { return FVertIncrement; }
    void SetVertIncrement(float Value) { FVertIncrement = Value; }
    // The left button went down in the box and is held.
    bool DragPressed() const { return FDragPressed; }
    // The last drag step went up or down (the bar stands at the right edge).
    bool DragVertical() const { return FDragVertical; }

    void Loaded() override;
    void Change() override { Commit(); }
    Variant GetData() override { return Variant(static_cast<double>(Value())); }
    void SetData(const Variant& Data) override { SetValueData(Data); }
    // Up and Down step by HorzIncrement and go no further: no OnKeyDown, no OnChange.
    void KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    // Each move while the button is held steps the value by one increment
    // along the axis it moved most (across when both are equal).
    void MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) override;
    // Ends a drag with Change.
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    // The children, then the bar while dragging.
    void PaintChildren() override;

protected:
    ~TsxNumberBox() override = default;

private:
    bool FDragPressed = false;
    TsxPoint FDragPos;
    bool FDragVertical = false;
    float FHorzIncrement = 1;
    float FVertIncrement = 5;
};

class TsxSpinBox : public TsxTextBox, public TsxNumberValue {
    SX_CLASS(TsxSpinBox, TsxTextBox)
public:
    // As the number box, centred, steps of 1.
    explicit TsxSpinBox(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    // Becoming an integer box drops a fractional Increment to 1.
    void SetValueType(TsxValueType Value);
    float Increment() const { return FIncrement; }
    void SetIncrement(float Value) { FIncrement = Value; }
    // The style's buttons; nullptr without them.
    TsxCustomButton* MinusButton() const { return FMinusButton.Get(); }
    TsxCustomButton* PlusButton() const { return FPlusButton.Get(); }

    void Loaded() override;
    void Change() override { Commit(); }
    Variant GetData() override { return Variant(static_cast<double>(Value())); }
    void SetData(const Variant& Data) override { SetValueData(Data); }
    // Up and Down step by Increment and go no further.
    void KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) override;

protected:
    ~TsxSpinBox() override = default;

    // The text box's parts, then the buttons.
    void ApplyStyle() override;
    void FreeStyle() override;

private:
    // A button click: focus, one step, then Change (OnChange on every click).
    void Step(float By);
    void MinusClick(TObject* Sender) { Step(-FIncrement); }
    void PlusClick(TObject* Sender) { Step(FIncrement); }

    TsxLink<TsxCustomButton> FMinusButton;
    TsxLink<TsxCustomButton> FPlusButton;
    float FIncrement = 1;
};

// "hudnumberboxstyle".
class TsxHudNumberBox : public TsxNumberBox {
    SX_CLASS(TsxHudNumberBox, TsxNumberBox)
public:
    using TsxNumberBox::TsxNumberBox;

protected:
    ~TsxHudNumberBox() override = default;
};

// "hudspinboxstyle".
class TsxHudSpinBox : public TsxSpinBox {
    SX_CLASS(TsxHudSpinBox, TsxSpinBox)
public:
    using TsxSpinBox::TsxSpinBox;

protected:
    ~TsxHudSpinBox() override = default;
};
