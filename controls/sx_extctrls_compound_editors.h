// The compound editors without a value label: a text box, a memo, a number
// box, a pop-up box, a colour button and an image control, each beside its
// caption. Value reads and writes the editor's own value through the
// editor's setter, so it fires exactly what the editor fires.
#pragma once

#include <string>

#include "controls/sx_controls_colorbutton.h"
#include "controls/sx_controls_image.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_extctrls_compound_base.h"
#include "controls/sx_memo.h"
#include "controls/sx_textbox.h"
#include "controls/sx_textbox_numbers.h"

class TsxCompoundTextBox : public TsxCustomCompound {
    SX_CLASS(TsxCompoundTextBox, TsxCustomCompound)
public:
    // 200 x 21.
    explicit TsxCompoundTextBox(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    TsxTextBox* TextBox() const { return FTextBox.Get(); }
    std::u16string Value() const;
    void SetValue(const std::u16string& V);

protected:
    ~TsxCompoundTextBox() override = default;

private:
    TsxLink<TsxTextBox> FTextBox;
};

class TsxCompoundMemo : public TsxCustomCompound {
    SX_CLASS(TsxCompoundMemo, TsxCustomCompound)
public:
    // 200 x 60, the memo filling the rest of the row.
    explicit TsxCompoundMemo(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    TsxMemo* Memo() const { return FMemo.Get(); }
    std::u16string Value() const;
    void SetValue(const std::u16string& V);

protected:
    ~TsxCompoundMemo() override = default;

private:
    TsxLink<TsxMemo> FMemo;
};

class TsxCompoundNumberBox : public TsxCustomCompound {
    SX_CLASS(TsxCompoundNumberBox, TsxCustomCompound)
public:
    // 200 x 21.
    explicit TsxCompoundNumberBox(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    TsxNumberBox* NumberBox() const { return FNumberBox.Get(); }
    float Value() const;
    void SetValue(float V);

protected:
    ~TsxCompoundNumberBox() override = default;

private:
    TsxLink<TsxNumberBox> FNumberBox;
};

class TsxCompoundPopupBox : public TsxCustomCompound {
    SX_CLASS(TsxCompoundPopupBox, TsxCustomCompound)
public:
    // 200 x 21.
    explicit TsxCompoundPopupBox(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    TsxPopupBox* PopupBox() const { return FPopupBox.Get(); }
    // The box's ItemIndex.
    int Value() const;
    void SetValue(int V);

protected:
    ~TsxCompoundPopupBox() override = default;

private:
    TsxLink<TsxPopupBox> FPopupBox;
};

class TsxCompoundColorButton : public TsxCustomCompound {
    SX_CLASS(TsxCompoundColorButton, TsxCustomCompound)
public:
    // 200 x 21, the button 60 wide beside the caption.
    explicit TsxCompoundColorButton(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    TsxColorButton* ColorButton() const { return FColorButton.Get(); }
    // The button's colour as "#AARRGGBB".
    std::string Value() const;
    void SetValue(const std::string& V);

protected:
    ~TsxCompoundColorButton() override = default;

private:
    TsxLink<TsxColorButton> FColorButton;
};

class TsxCompoundImage : public TsxCustomCompound {
    SX_CLASS(TsxCompoundImage, TsxCustomCompound)
public:
    // 200 x 60, the image filling the rest of the row.
    explicit TsxCompoundImage(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    TsxImageControl* Image() const { return FImage.Get(); }

protected:
    ~TsxCompoundImage() override = default;

private:
    TsxLink<TsxImageControl> FImage;
};
