// The glossy button: its own brush in the style part "background", also when
// the brush changed before any style was applied.
#include "controls/sx_extctrls_glossy_button.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_objects_shapes.h"
#include "tests/controls/two_state_range_fixture.h"

namespace {

class GlossyButtonTest : public rangefx::ControlsTest {};

// Colour of the style part "background". When the part is missing or is no shape, it records a
// failure and returns 0, which the caller's comparison also rejects.
TsxColor PartColor(TsxIPhoneButton& Button) {
    auto* part = dynamic_cast<TsxShape*>(Button.FindResource("background"));
    EXPECT_NE(part, nullptr);
    return part ? part->Fill()->GetSolidColor() : 0;
}

TEST_F(GlossyButtonTest, AGlossyButtonsBackgroundWaitsForItsStyleAndThenFollowsEveryChange) {
    auto* button = new TsxIPhoneButton(nullptr);
    Scene().AddObject(button);
    // Before any change the brush is solid grey, and no style exists until ApplyResource.
    EXPECT_EQ(button->Background()->GetSolidColor(), 0xFF808080u);
    button->Background()->SetSolidColor(0xFF2A7FD4);
    EXPECT_EQ(button->StyleObject(), nullptr) << "no style yet: nothing to colour";

    // The style must take the colour that was set before it existed.
    button->ApplyResource();
    ASSERT_NE(button->StyleObject(), nullptr);
    EXPECT_EQ(PartColor(*button), 0xFF2A7FD4u);
    button->Background()->SetSolidColor(0xFFD42A2A);
    EXPECT_EQ(PartColor(*button), 0xFFD42A2Au);

    TsxBrush green(sxBrushSolid, 0xFF20A040);
    // Assigning a whole brush must recolour the part too, not only a change made to the button's
    // own brush.
    button->SetBackground(&green);
    EXPECT_EQ(PartColor(*button), 0xFF20A040u);
    green.SetSolidColor(0xFF000000);
    EXPECT_EQ(button->Background()->GetSolidColor(), 0xFF20A040u) << "the button keeps a copy";
}

}  // namespace
