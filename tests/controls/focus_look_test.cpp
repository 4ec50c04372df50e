// A control focused before its first paint, while it has no style yet: the
// first picture of it shows the same focused look as one focused after its
// first paint.
#include <functional>
#include <string>
#include <vector>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_textbox.h"
#include "tests/controls/animation_clock.h"
#include "tests/controls/controls_fixture.h"

namespace {

class FocusLookTest : public ctrlfx::ControlsTest {
protected:

    // A control of class T on the root without its style, as a form builds it.
    template <class T>
    TsxControl* Unstyled() {
        T* control = new T(Form.get());
        Root->AddObject(control);
        control->SetBounds(Bounds.Left, Bounds.Top, sxRectWidth(Bounds), sxRectHeight(Bounds));
        return control;
    }

    // Long enough for every animation a change of focus starts to end.
    void LetAnimationsEnd() { FClock.Tick(1); }

    // The scene's pixels over the control and a margin for a glow around it.
    std::vector<std::uint32_t> Picture() {
        const TRenderedImage image = RenderControl(*Scene, {{0, 0, 400, 300}});
        const int margin = 10;
        EXPECT_GE(image.Width, static_cast<int>(Bounds.Right) + margin);
        EXPECT_GE(image.Height, static_cast<int>(Bounds.Bottom) + margin);
        std::vector<std::uint32_t> pixels;
        for (int y = static_cast<int>(Bounds.Top) - margin; y < static_cast<int>(Bounds.Bottom) + margin; ++y)
            for (int x = static_cast<int>(Bounds.Left) - margin; x < static_cast<int>(Bounds.Right) + margin; ++x)
                pixels.push_back(image.Pixel(x, y));
        return pixels;
    }

    const TsxRect Bounds{40, 40, 140, 64};

private:
    // Outlives the form, whose animations it runs.
    TTestAnimationClock FClock;
};

TEST_F(FocusLookTest, AControlFocusedBeforeItsFirstPaintShowsItsFocusedLookInIt) {
    struct Case {
        const char* Name;
        std::function<TsxControl*()> Make;
    };
    const Case cases[] = {
        {"text box (a glow)", [this] { return Unstyled<TsxTextBox>(); }},
        {"button (a ring that fades in)", [this] { return Unstyled<TsxButton>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxControl* early = c.Make();
        early->SetFocus();
        ASSERT_TRUE(early->IsFocused());
        LetAnimationsEnd();
        const std::vector<std::uint32_t> focusedFirst = Picture();
        early->Free();

        TsxControl* late = c.Make();
        const std::vector<std::uint32_t> unfocused = Picture();
        late->SetFocus();
        LetAnimationsEnd();
        const std::vector<std::uint32_t> focusedLater = Picture();
        late->Free();

        ASSERT_EQ(focusedFirst.size(), focusedLater.size());
        EXPECT_TRUE(focusedLater != unfocused) << "the focus shows";
        EXPECT_TRUE(focusedFirst == focusedLater) << "the first picture lacks the focused look";
    }
}

}  // namespace
