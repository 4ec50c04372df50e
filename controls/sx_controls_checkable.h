// The press of a two-state control (check box, radio button): IsPressed is
// set between a left press and its release while the pointer is inside, each
// change raising the "IsPressed" trigger on the control; a release inside
// the control toggles it, as Return and Space do.
#pragma once

#include <cstdint>

#include "controls/sx_controls_text.h"
#include "scene/sx_scene_visual.h"

class TsxCheckPress {
public:
    bool IsPressed() const { return FIsPressed; }

    void MouseDown(TsxVisualObject& Owner, TMouseButton Button);
    void MouseMove(TsxVisualObject& Owner, TShiftState Shift, float X, float Y);
    // True when a press ends inside the owner: the control toggles.
    bool MouseUp(TsxVisualObject& Owner, float X, float Y);
    static bool IsToggleKey(std::uint16_t Key) { return Key == VK_RETURN || Key == VK_SPACE; }

private:
    void Show(TsxVisualObject& Owner, bool Pressed);

    bool FPressing = false;
    bool FIsPressed = false;
};

// The published properties that check boxes and radio buttons share, in
// their published order; IsPressed is written and read back as nothing.
template <class T, class P>
void sxDeclareCheckable(P& p) {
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
