// The push buttons: the plain button with default and cancel keys, its round,
// circle and pop-up menu forms, the flat repeating speed button of tool bars,
// and their HUD variants, which differ only by the style they look up.
#pragma once

#include "controls/sx_controls_button.h"

class TPopupMenu;

class TsxButton : public TsxCustomButton {
    SX_CLASS(TsxButton, TsxCustomButton)
public:
    using TsxCustomButton::TsxCustomButton;
    static void DeclareProperties(TPropertyList& p);

    // Clicks on Return anywhere in the scene.
    bool Default() const { return FDefault; }
    void SetDefault(bool Value) { FDefault = Value; }
    // Clicks on Escape anywhere in the scene.
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }

    // After the children: a default button takes Return, a cancel button
    // Escape, and consumes it.
    void DialogKey(std::uint16_t& Key, TShiftState Shift) override;

protected:
    ~TsxButton() override = default;

private:
    bool FDefault = false;
    bool FCancel = false;
};

class TsxRoundButton : public TsxButton {
    SX_CLASS(TsxRoundButton, TsxButton)
public:
    using TsxButton::TsxButton;

protected:
    ~TsxRoundButton() override = default;
};

class TsxCircleButton : public TsxButton {
    SX_CLASS(TsxCircleButton, TsxButton)
public:
    // 21 x 21.
    explicit TsxCircleButton(TComponent* AOwner);

protected:
    ~TsxCircleButton() override = default;
};

// Opens its pop-up menu below its bottom-left corner when clicked.
class TsxPopupButton : public TsxButton {
    SX_CLASS(TsxPopupButton, TsxButton)
public:
    using TsxButton::TsxButton;
    static void DeclareProperties(TPropertyList& p);

    // Not owned; nil once the menu is freed.
    TPopupMenu* PopupMenu() const;
    void SetPopupMenu(TPopupMenu* Value);

    void Click() override;

protected:
    ~TsxPopupButton() override = default;

private:
    TWeakRef<TComponent> FPopupMenu;
};

class TsxSpeedButton : public TsxCustomButton {
    SX_CLASS(TsxSpeedButton, TsxCustomButton)
public:
    // 23 x 23 without a caption, repeating, not focusable.
    explicit TsxSpeedButton(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

protected:
    ~TsxSpeedButton() override = default;
};

class TsxHudButton : public TsxButton {
    SX_CLASS(TsxHudButton, TsxButton)
public:
    using TsxButton::TsxButton;

protected:
    ~TsxHudButton() override = default;
};

class TsxHudRoundButton : public TsxButton {
    SX_CLASS(TsxHudRoundButton, TsxButton)
public:
    using TsxButton::TsxButton;

protected:
    ~TsxHudRoundButton() override = default;
};

class TsxHudCircleButton : public TsxCircleButton {
    SX_CLASS(TsxHudCircleButton, TsxCircleButton)
public:
    using TsxCircleButton::TsxCircleButton;

protected:
    ~TsxHudCircleButton() override = default;
};

class TsxHudSpeedButton : public TsxSpeedButton {
    SX_CLASS(TsxHudSpeedButton, TsxSpeedButton)
public:
    using TsxSpeedButton::TsxSpeedButton;

protected:
    ~TsxHudSpeedButton() override = default;
};
