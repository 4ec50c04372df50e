// Memos in a test scene styled by the default style, driven by real key
// and pointer events through the scene host, with recorders of their
// notifications and an empty clipboard to start from.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "controls/sx_memo.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/synthetic_input.h"
#include "tests/controls/controls_fixture.h"

// Positions in failure messages as (line, pos).
inline void PrintTo(const TsxLinePos& P, std::ostream* Out) { *Out << '(' << P.Line << ", " << P.Pos << ')'; }

namespace memofx {

class MemoTest : public ctrlfx::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        Clipboard().Clear();
    }

    // A memo of class T at (10, 10), W x H, holding Text (when not empty),
    // its notifications recorded; not focused.
    template <class T = TsxMemo>
    T* MakeMemo(const std::u16string& Text = u"", float W = 200, float H = 120) {
        T* memo = Add<T>("memo", 10, 10, W, H);
        if (!Text.empty()) memo->SetText(Text);
        memo->OnChangeTracking = Tracking.Handler();
        memo->OnChange = Changes.Handler();
        return memo;
    }
    // A memo focused without its text selected, the caret at P.
    TsxMemo* FocusedMemo(const std::u16string& Text, TsxLinePos P = {}) {
        TsxMemo* memo = MakeMemo(Text);
        memo->SetAutoSelect(false);
        memo->SetFocus();
        memo->SetCaret(P);
        return memo;
    }

    // A key going down and up, with the text it types.
    void Stroke(std::uint16_t Key, TShiftState Shift = {}, const std::u16string& Text = {}) {
        SendKeyDown(*Scene, Key, Shift, Text);
        SendKeyUp(*Scene, Key, Shift);
    }
    void Strokes(std::uint16_t Key, int Times, TShiftState Shift = {}) {
        for (int i = 0; i < Times; ++i) Stroke(Key, Shift);
    }
    // Each character of Text typed on its own (a pair as one character).
    void Type(const std::u16string& Text) {
        for (size_t i = 0; i < Text.size(); ++i) {
            const size_t n = (i + 1 < Text.size() && Text[i] >= 0xD800 && Text[i] <= 0xDBFF) ? 2 : 1;
            Stroke(0, {}, Text.substr(i, n));
            i += n - 1;
        }
    }
    // Return as the window system sends it: the key, then the #13 it types.
    void Return() { Stroke(VK_RETURN, {}, u"\r"); }
    void Backspace(int Times = 1) {
        for (int i = 0; i < Times; ++i) Stroke(VK_BACK, {}, u"\b");
    }
    void Delete(int Times = 1) {
        for (int i = 0; i < Times; ++i) Stroke(VK_DELETE, {}, u"\x7f");
    }

    ctrlfx::TClickRecorder Tracking;
    ctrlfx::TClickRecorder Changes;
};

}  // namespace memofx
