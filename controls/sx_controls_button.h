// TsxCustomButton: the base of every push button. The pressed state reaches
// the style only through the "IsPressed" trigger. In toggle mode
// (StaysPressed) each press inverts IsPressed; otherwise the button shows
// pressed while the left button is held over it. A repeating button
// (RepeatClick) clicks every 100 ms once it has been held for 500 ms, and once
// more when it is released over it. A click hands ModalResult to the form
// that owns the scene, which closes a modal form with that result.
#pragma once

#include "controls/sx_controls_text.h"
#include "platform/rtl/update_field.h"
#include "platform/ui/forms.h"

class TsxTimer;

class TsxCustomButton : public TsxTextControl {
    SX_CLASS(TsxCustomButton, TsxTextControl)
public:
    // 80 x 22, translated, focusable, capturing the pointer while pressed.
    explicit TsxCustomButton(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    bool IsPressed() const { return FIsPressed; }
    // Only in toggle mode: otherwise the pressed state follows the pointer.
    void SetIsPressed(bool Value);
    bool StaysPressed() const { return FStaysPressed; }
    void SetStaysPressed(bool Value) { FStaysPressed = Value; }
    bool RepeatClick() const { return FRepeatClick; }
    void SetRepeatClick(bool Value) { FRepeatClick = Value; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }
    // The timer of a repeating press; nullptr until the first one.
    TsxTimer* RepeatTimer() const { return FRepeatTimer.get(); }

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    // Hands ModalResult to the owning form, then fires OnClick.
    void Click() override;
    // A double click clicks a second time.
    void DblClick() override;
    // Return and Space click.
    void KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) override;
    // A variant carrying an event becomes OnClick; anything else is ignored.
    void SetData(const Variant& Value) override;

protected:
    ~TsxCustomButton() override;

    // Shows the current pressed state in the new style.
    void ApplyStyle() override;

    // Stores a changed value and applies the style again; while loading
    // only when WhileLoading.
    template <class V>
    void ChangeStyled(V& Field, V Value, bool WhileLoading) {
        if (UpdateField(Field, Value) && (WhileLoading || !InState(csLoading))) ApplyStyle();
    }

private:
    void RaiseIsPressed();
    void StartRepeat();
    void FirstRepeatTick(TObject* Sender);
    void RepeatTick(TObject* Sender);
    // The press is over although no release reached the button (the release
    // went to another window, or the capture went elsewhere).
    bool PressLost();
    void EndLostRepeat();
    // Ends a press: the timer stops and, unless toggling, the button shows released.
    void EndPress();
    void HandModalResultToForm();

    bool FIsPressed = false;
    bool FStaysPressed = false;
    bool FRepeatClick = false;
    TModalResult FModalResult = mrNone;
    bool FPressing = false;
    // A repeat click is running: the next tick waits for it.
    bool FInRepeatClick = false;
    TOwned<TsxTimer> FRepeatTimer;
};
