#include "controls/sx_controls_window_parts.h"

#include "platform/ui/forms.h"

TsxCloseButton::TsxCloseButton(TComponent* AOwner) : TsxControl(AOwner) {
    SetCanFocused(false);
    // The release reaches the button wherever it falls, and closes.
    SetAutoCapture(true);
    SetWidth(20);
    SetHeight(20);
}

void TsxCloseButton::DeclareProperties(TPropertyList& p) {
    using T = TsxCloseButton;
    p.Bool("CloseForm", &T::CloseForm, &T::SetCloseForm).Default(true);
    p.Event("OnClick", &T::OnClick);
}

void TsxCloseButton::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxCloseButton> alive(this);
    TsxControl::MouseDown(Button, Shift, X, Y);
    if (alive && Button == mbLeft) FPressing = true;
}

void TsxCloseButton::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxCloseButton> alive(this);
    TsxControl::MouseUp(Button, Shift, X, Y);
    if (!alive || !FPressing) return;
    if (ReleaseLost()) {
        // Released elsewhere: the press ends without closing anything.
        FPressing = false;
        return;
    }
    if (FCloseForm) {
        CloseOwnerForm();
        // Inside the platform's event the form's free waits for the event to
        // return; called from anywhere else it may already have happened.
        if (!alive) return;
    }
    FPressing = false;
    if (OnClick) OnClick(this);
}

void TsxCloseButton::CloseOwnerForm() {
    IsxScene* scene = Scene();
    if (!scene) return;
    if (TCustomForm* form = FindOwnerForm(scene->GetComponent())) form->Close();
}
