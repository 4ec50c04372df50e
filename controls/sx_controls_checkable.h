// What check boxes and radio buttons share: the checked state, the press
// that toggles it, keys, data and the published properties.
//
// A press shows IsPressed between a left press and its release while the
// pointer is inside, each change starting the "IsPressed" animations of the
// style; a release inside the control, Return and Space toggle IsChecked,
// whose changes start the "IsChecked" animations and fire OnChange. How a
// change is applied (alone, or within a radio group) is each class's
// SetIsChecked.
#pragma once

#include <cstdint>

#include "controls/sx_controls_text.h"
#include "scene/sx_scene_variant_refs.h"

// The pressed state of a two-state control; the control raises nothing itself.
class TsxCheckPress {
public:
    bool IsPressed() const { return FIsPressed; }

    void MouseDown(TsxVisualObject& Owner, TMouseButton Button);
    void MouseMove(TsxVisualObject& Owner, TShiftState Shift, float X, float Y);
    // True when a press ends inside the owner: the control toggles (never
    // for a release that went elsewhere).
    bool MouseUp(TsxVisualObject& Owner, float X, float Y);
    static bool IsToggleKey(std::uint16_t Key) { return Key == VK_RETURN || Key == VK_SPACE; }

private:
    void Show(TsxVisualObject& Owner, bool Pressed);

    bool FPressing = false;
    bool FIsPressed = false;
};

// Placed between TsxTextControl and a two-state class without a class of its
// own, so the class chain (and the styles found through it) stays as is.
template <class TBase>
class TsxTwoStateControl : public TBase {
public:
    // 120 x 19, translated, focusable, capturing the pointer while pressed,
    // its caption near the box.
    explicit TsxTwoStateControl(TComponent* AOwner) : TBase(AOwner) {
        this->SetAutoTranslate(true);
        this->SetAutoCapture(true);
        this->SetCanFocused(true);
        this->SetTextAlign(sxTextAlignNear);
        this->SetWidth(120);
        this->SetHeight(19);
    }

    bool IsChecked() const { return FIsChecked; }
    virtual void SetIsChecked(bool Value) = 0;
    bool IsPressed() const { return FPress.IsPressed(); }
    // Stored forms hold IsPressed; reading it back changes nothing.
    void IgnorePressed(bool) {}

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override {
        TWeakRef<TsxVisualObject> alive(this);
        TBase::MouseDown(Button, Shift, X, Y);
        if (alive) FPress.MouseDown(*this, Button);
    }
    void MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) override {
        TWeakRef<TsxVisualObject> alive(this);
        TBase::MouseMove(Shift, X, Y, Dx, Dy);
        if (alive) FPress.MouseMove(*this, Shift, X, Y);
    }
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override {
        TWeakRef<TsxVisualObject> alive(this);
        TBase::MouseUp(Button, Shift, X, Y);
        if (alive && FPress.MouseUp(*this, X, Y)) SetIsChecked(!FIsChecked);
    }
    // Return and Space toggle; the key is not consumed.
    void KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) override {
        TWeakRef<TsxVisualObject> alive(this);
        TBase::KeyDown(Key, KeyChar, Shift);
        if (alive && TsxCheckPress::IsToggleKey(Key)) SetIsChecked(!FIsChecked);
    }

    Variant GetData() override { return Variant(FIsChecked); }
    // A handler becomes OnChange; any other value is taken as a Boolean.
    void SetData(const Variant& Value) override {
        if (sxVariantIsEvent(Value))
            OnChange = sxVariantToEventOf<void(TObject*)>(Value);
        else
            SetIsChecked(Value.AsBoolean());
    }

    TNotifyEvent OnChange;

protected:
    ~TsxTwoStateControl() override = default;

    // Shows the current state in a new style (animations only).
    void ApplyStyle() override {
        TBase::ApplyStyle();
        this->StartTriggerAnimation(this, "IsChecked");
    }
    // Stores Value, starts the "IsChecked" animations and fires OnChange.
    void ChangeChecked(bool Value) {
        FIsChecked = Value;
        TWeakRef<TsxVisualObject> alive(this);
        this->StartTriggerAnimation(this, "IsChecked");
        if (alive && OnChange) OnChange(this);
    }

    bool FIsChecked = false;

private:
    TsxCheckPress FPress;
};

// The published properties both classes share, in their published order;
// IsPressed is written and read back as nothing.
template <class T, class P>
void sxDeclareTwoState(P& p) {
    p.Bool("IsPressed", &T::IsPressed, &T::IgnorePressed).NoDefault();
    p.Bool("IsChecked", &T::IsChecked, &T::SetIsChecked).NoDefault();
    p.Bool("AutoTranslate", &T::AutoTranslate, &T::SetAutoTranslate).Default(true);
    p.Component("BindingSource", &T::BindingSource, &T::SetBindingSource);
    p.Bool("CanFocused", &T::CanFocused, &T::SetCanFocused).Default(true);
    p.Bool("DisableFocusEffect", &T::DisableFocusEffect, &T::SetDisableFocusEffect).Default(false);
    p.Object("Font", &T::Font, &T::SetFont);
    p.Enum("TextAlign", &T::TextAlign, &T::SetTextAlign).NoDefault();
    p.WideString("Text", &T::GetText, &T::SetText);
    p.Event("OnChange", &T::OnChange);
}
