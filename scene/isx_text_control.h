// A control with a text that actions and action links write their caption
// into; TsxTextControl implements it.
#pragma once

#include <string>

class IsxTextControl {
public:
    // The text as last stored by SetText.
    virtual std::u16string GetText() const = 0;
    // Stores the text and shows it in the control's style.
    virtual void SetText(const std::u16string& Value) = 0;

protected:
    ~IsxTextControl() = default;
};
