// Every control of the library, its children freed at once (its style clone
// among them, without FreeStyle), keeps working: a part it had bound is
// forgotten with the clone. Under the sanitizers a part kept by a bare
// pointer shows as a read of freed memory.
#include <set>
#include <string>

#include "platform/ui/synthetic_input.h"
#include "scene/sx_scene_registry.h"
#include "tests/controls/controls_fixture.h"

namespace {


// The palette categories the control units file their classes under.
const std::set<std::string> ControlCategories = {"Windows", "Boxes", "Controls", "Tool and Status", "Buttons",
                                                 "HUD",     "Lists", "Items",    "Colors",          "Text Edits"};

class FreedChildrenTest : public ctrlfx::ControlsTest {
protected:
    // What a user and the program do with a control, short of a click (which
    // may open a dialog or a menu).
    void Drive(TsxVisualObject& Control) {
        Control.SetBounds(12, 14, 130, 70);
        Control.SetData(Control.GetData());
        RenderControl(*Scene, {{0, 0, 400, 300}});
        Control.MouseDown(mbLeft, {}, 5, 5);
        Control.MouseMove({ssLeft}, 9, 8, 4, 3);
        Control.EndLostPress({});
        bool handled = false;
        Control.MouseWheel({}, -120, handled);
        for (std::uint16_t key : {VK_RIGHT, VK_HOME, VK_END}) {
            char16_t none = 0;
            Control.KeyDown(key, none, {});
        }
        Control.SetEnabled(false);
        Control.SetEnabled(true);
        RenderControl(*Scene, {{0, 0, 400, 300}});
    }
};

TEST_F(FreedChildrenTest, EveryControlIsDrivenSafelyAfterItsChildrenWereFreed) {
    int driven = 0;
    for (const TsxObjectClassEntry& entry : sxObjectClassList()) {
        if (!ControlCategories.count(entry.Category) || !entry.ObjectClass->NewComponent) continue;
        SCOPED_TRACE(entry.ObjectClass->Name);
        auto* control = dynamic_cast<TsxVisualObject*>(entry.ObjectClass->NewComponent(Form.get()));
        ASSERT_NE(control, nullptr);
        Root->AddObject(control);
        control->SetBounds(10, 10, 120, 60);
        control->ApplyResource();
        control->DeleteChildren();
        Drive(*control);
        control->Free();
        ++driven;
    }
    EXPECT_GT(driven, 60) << "every category of the library was found";
}

}  // namespace
