// Text boxes in a test scene styled by the default style, driven by real
// key and pointer events through the scene host, with recorders of their
// three notifications and an empty clipboard to start from.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "controls/sx_textbox.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/synthetic_input.h"
#include "tests/controls/controls_fixture.h"

namespace textfx {

// A key going down and up on Host, with the text it types.
inline void Stroke(TWinControl& Host, std::uint16_t Key, TShiftState Shift = {}, const std::u16string& Text = {}) {
    SendKeyDown(Host, Key, Shift, Text);
    SendKeyUp(Host, Key, Shift);
}

// Each character of Text typed on its own (a pair as one character).
inline void Type(TWinControl& Host, const std::u16string& Text) {
    for (size_t i = 0; i < Text.size(); ++i) {
        const size_t n = (i + 1 < Text.size() && Text[i] >= 0xD800 && Text[i] <= 0xDBFF) ? 2 : 1;
        Stroke(Host, 0, {}, Text.substr(i, n));
        i += n - 1;
    }
}

class TextBoxTest : public ctrlfx::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        Clipboard().Clear();
    }

    // A box of class T at (10, 10), 150 x 21, holding Text (when not empty),
    // its notifications recorded; not focused.
    template <class T = TsxTextBox>
    T* MakeBox(const std::u16string& Text = u"", float Width = 150) {
        T* box = Add<T>("box", 10, 10, Width, 21);
        if (!Text.empty()) box->SetText(Text);
        box->OnTyping = Typing.Handler();
        box->OnChangeTracking = Tracking.Handler();
        box->OnChange = Changes.Handler();
        return box;
    }

    void Stroke(std::uint16_t Key, TShiftState Shift = {}, const std::u16string& Text = {}) {
        textfx::Stroke(*Scene, Key, Shift, Text);
    }
    void Type(const std::u16string& Text) { textfx::Type(*Scene, Text); }
    // The three notifications counted since the last reset.
    void ResetCounts() {
        Typing.Times.clear();
        Tracking.Times.clear();
        Changes.Times.clear();
    }

    ctrlfx::TClickRecorder Typing;
    ctrlfx::TClickRecorder Tracking;
    ctrlfx::TClickRecorder Changes;
};

}  // namespace textfx
