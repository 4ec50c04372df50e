// Objects inserted through the design menu under the run-time designer hook:
// named and selected through the designer a host attaches to the form, and
// left unnamed on a form of a running program.
#include <gtest/gtest.h>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_panels.h"
#include "scene/sx_scene_designer_ide.h"
#include "tests/support/stand_in_form_designer.h"
#include "design_menu_fixture.h"

using namespace dmenufx;

namespace {

using Strings = std::vector<std::string>;

class IDEHookInsertTest : public DesignMenuTest {
protected:
    void SetUp() override {
        DesignMenuTest::SetUp();
        InstallDesigner(new TsxIDEDesigner(nullptr));
        Panel = Add<TsxPanel>(Root, "Panel", 100, 50, 200, 200);
    }
    TsxButton* AddButtonThroughTheMenu() {
        Select(Root);
        RightClickChoose(160, 90, {"Add object", "Buttons", "Button"});
        const std::vector<TsxButton*> buttons = ChildrenOf<TsxButton>(Panel);
        return buttons.size() == 1 ? buttons[0] : nullptr;
    }

    TsxPanel* Panel = nullptr;
};

TEST_F(IDEHookInsertTest, WithAHostTheObjectIsNamedAndSelectedThroughIt) {
    TOwned<TStandInFormDesigner> host(new TStandInFormDesigner());
    Form->SetDesigner(host.get());
    TsxButton* button = AddButtonThroughTheMenu();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Name(), "Button1");
    EXPECT_EQ(host->Selected.Get(), button);
    EXPECT_EQ(host->Log, (Strings{"select Panel", "modified", "name TButton Button1", "select Button1", "modified"}));
}

TEST_F(IDEHookInsertTest, OnAFormOfARunningProgramTheObjectStaysUnnamed) {
    TsxButton* button = AddButtonThroughTheMenu();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Name(), "");
    EXPECT_EQ(Scene->GetSelected(), button) << "the scene's own selection still follows";
}

}  // namespace
