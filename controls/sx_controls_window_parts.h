// The furniture of a window drawn inside a scene:
//   TsxCloseButton  closes the platform form that hosts its scene when a
//                   press on it is released (wherever the release falls), or
//                   only fires its own OnClick with CloseForm off.
//   TsxSizeGrip     the handle through which the scene host resizes its
//                   native window; it has no behaviour of its own.
// and their HUD variants, which differ only by the style they look up.
#pragma once

#include "scene/sx_scene.h"
#include "scene/sx_scene_control.h"

class TsxCloseButton : public TsxControl {
    SX_CLASS(TsxCloseButton, TsxControl)
public:
    // 20 x 20, not focusable, closing its form, capturing the pointer while
    // pressed.
    explicit TsxCloseButton(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    bool CloseForm() const { return FCloseForm; }
    void SetCloseForm(bool Value) { FCloseForm = Value; }

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    // Closes the form (its close query may keep it open, its close action
    // may free it and this button with it), then fires OnClick.
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;

    // The button's own click, published as "OnClick" in place of the visual
    // object's, which it hides.
    TNotifyEvent OnClick;

protected:
    ~TsxCloseButton() override = default;

private:
    void CloseOwnerForm();

    bool FCloseForm = true;
    bool FPressing = false;
};

class TsxHudCloseButton : public TsxCloseButton {
    SX_CLASS(TsxHudCloseButton, TsxCloseButton)
public:
    using TsxCloseButton::TsxCloseButton;

protected:
    ~TsxHudCloseButton() override = default;
};

class TsxSizeGrip : public TsxControl, public IsxSizeGrip {
    SX_CLASS(TsxSizeGrip, TsxControl)
public:
    using TsxControl::TsxControl;

protected:
    ~TsxSizeGrip() override = default;
};

class TsxHudSizeGrip : public TsxSizeGrip {
    SX_CLASS(TsxHudSizeGrip, TsxSizeGrip)
public:
    using TsxSizeGrip::TsxSizeGrip;

protected:
    ~TsxHudSizeGrip() override = default;
};
