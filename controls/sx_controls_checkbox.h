// Check boxes:
//   TsxCheckBox      a captioned box that a click released inside it, Return
//                    and Space check and uncheck (sx_controls_checkable.h).
//   TsxPathCheckBox  a check box whose check mark (the style part
//                    "checkmark", a TsxPath) is drawn from its own Path.
#pragma once

#include "controls/sx_controls_checkable.h"

class TsxPathData;

class TsxCheckBox : public TsxTwoStateControl<TsxTextControl> {
    SX_CLASS(TsxCheckBox, TsxTwoStateControl<TsxTextControl>)
public:
    using TsxTwoStateControl<TsxTextControl>::TsxTwoStateControl;
    static void DeclareProperties(TPropertyList& p);

    // A change starts the "IsChecked" animations and fires OnChange.
    void SetIsChecked(bool Value) override;

protected:
    ~TsxCheckBox() override = default;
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
