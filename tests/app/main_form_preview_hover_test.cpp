// The size previews glow while the pointer is over them, and stop when it
// leaves them, also straight out of the window.
#include <gtest/gtest.h>

#include "platform/ui/synthetic_input.h"
#include "scene/sx_effects_base.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_scene.h"
#include "tests/app/main_form_fixture.h"

using namespace mainform;

namespace {

// The preview's own glow, stored as its child.
TsxEffect* GlowOf(TsxImage& Preview) {
    for (TsxObject* child : Preview.ChildObjects())
        if (auto* effect = dynamic_cast<TsxEffect*>(child)) return effect;
    return nullptr;
}

class PreviewHoverTest : public MainFormTest {};

TEST_F(PreviewHoverTest, TheGlowEndsWhenThePointerLeavesThePreviewOrTheWindow) {
    TfrmMain& f = OpenWith(300, 300);
    f.HandleNeeded();
    TsxImage& preview = *f.image256;
    TsxEffect* glow = GlowOf(preview);
    ASSERT_NE(glow, nullptr);
    const TsxPoint middle = preview.LocalToAbsolute({128, 128});
    const TsxPoint beside = preview.LocalToAbsolute({128, 300});
    struct TCase {
        const char* Name;
        bool OutOfTheWindow;
    };
    for (const TCase& c : {TCase{"to the panel", false}, TCase{"out of the window", true}}) {
        SendMouseMove(*f.sxScene1, {}, static_cast<int>(middle.X), static_cast<int>(middle.Y));
        ASSERT_TRUE(preview.IsMouseOver()) << c.Name;
        EXPECT_TRUE(glow->Enabled()) << c.Name;
        if (c.OutOfTheWindow)
            SendMouseLeave(*f.sxScene1);
        else
            SendMouseMove(*f.sxScene1, {}, static_cast<int>(beside.X), static_cast<int>(beside.Y));
        EXPECT_FALSE(preview.IsMouseOver()) << c.Name;
        EXPECT_FALSE(glow->Enabled()) << c.Name;
    }
}

}  // namespace
