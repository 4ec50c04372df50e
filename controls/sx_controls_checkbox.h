// Two-state captioned controls:
//   TsxCheckBox      IsChecked toggles on a click released inside it and on
//                    Return or Space; the style shows the state through the
//                    "IsChecked" and "IsPressed" triggers.
//   TsxPathCheckBox  a check box whose check mark (the style part
//                    "checkmark", a TsxPath) is drawn from its own Path.
#pragma once

#include "controls/sx_controls_checkable.h"

class TsxPathData;

class TsxCheckBox : public TsxTextControl {
    SX_CLASS(TsxCheckBox, TsxTextControl)
public:
    explicit TsxCheckBox(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    bool IsChecked() const { return FIsChecked; }
    // A change starts the "IsChecked" animations and fires OnChange.
    void SetIsChecked(bool Value);
    bool IsPressed() const { return FPress.IsPressed(); }
    // Stored forms hold IsPressed; reading it back changes nothing.
    void IgnorePressed(bool) {}

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) override;

    Variant GetData() override { return Variant(FIsChecked); }
    // A handler becomes OnChange; any other value is taken as a Boolean.
    void SetData(const Variant& Value) override;

    TNotifyEvent OnChange;

protected:
    ~TsxCheckBox() override = default;
    // Shows the current state in a new style.
    void ApplyStyle() override;

private:
    bool FIsChecked = false;
    TsxCheckPress FPress;
};

class TsxPathCheckBox : public TsxCheckBox {
    SX_CLASS(TsxPathCheckBox, TsxCheckBox)
public:
    // Path starts as a check mark.
    explicit TsxPathCheckBox(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    TsxPathData* Path() const { return FPath.get(); }
    void SetPath(TsxPathData* Value);

protected:
    ~TsxPathCheckBox() override;
    // Draws Path in the part "checkmark".
    void ApplyStyle() override;

private:
    void PathChanged(TObject* Sender);

    TOwned<TsxPathData> FPath;
};

class TsxHudCheckBox : public TsxCheckBox {
    SX_CLASS(TsxHudCheckBox, TsxCheckBox)
public:
    using TsxCheckBox::TsxCheckBox;

protected:
    ~TsxHudCheckBox() override = default;
};
