// Scroll boxes and list boxes in a test scene styled by the default style,
// with the animation clock under the test's control.
#pragma once

#include <string>

#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_scrollbox.h"
#include "scene/sx_ani_float.h"
#include "tests/controls/animation_clock.h"
#include "tests/controls/two_state_range_fixture.h"

namespace scrollfx {

class ScrollTest : public rangefx::ControlsTest {
protected:
    // Moves the clock on by Seconds and lets it tick once.
    void Tick(double Seconds) { FClock.Tick(Seconds); }

    // A box of class T, W x H at the origin, styled.
    template <class T = TsxScrollBox>
    T* MakeBox(float W, float H) {
        T* box = Make<T>("box");
        box->SetBounds(0, 0, W, H);
        return box;
    }

    // A plain visual child of the box (it goes into the content).
    static TsxVisualObject* Block(TsxScrollBox& Box, float X, float Y, float W, float H) {
        auto* block = new TsxVisualObject(nullptr);
        Box.AddObject(block);
        block->SetBounds(X, Y, W, H);
        return block;
    }

private:
    // Outlives the form, whose animations it runs.
    TTestAnimationClock FClock;
};

}  // namespace scrollfx
