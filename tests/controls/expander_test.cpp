// The expander: collapsing to its header and expanding back without drift,
// its content taking the children, the header check box enabling the
// content, and the stored content height of a collapsed expander.
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_controls_expander.h"
#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene_content.h"
#include "tests/controls/controls_fixture.h"

namespace {

using ctrlfx::ControlsTest;

class ExpanderTest : public ControlsTest {
protected:
    // A 130 x 130 expander whose check reports go to CheckChanges, so tests can count them.
    TsxExpander* MakeExpander() {
        TsxExpander* expander = Add<TsxExpander>("expander", 10, 10, 130, 130);
        expander->OnCheckChange = CheckChanges.Handler();
        return expander;
    }
    // Looks the check box up in the current style by its resource name; after a style is applied
    // again, call this again to get the check box now in use.
    static TsxCheckBox& CheckPart(TsxExpander& Expander) {
        auto* check = dynamic_cast<TsxCheckBox*>(Expander.FindResource("checkbox"));
        EXPECT_NE(check, nullptr) << "the default style has no header check box";
        return *check;
    }

    ctrlfx::TClickRecorder CheckChanges;
};

// The default header is 25 high, so the 130 high expander leaves 105 for its content. Two rounds
// check that collapsing and expanding repeat without change.
TEST_F(ExpanderTest, CollapsingLeavesTheHeaderAndExpandingRestoresTheHeight) {
    TsxExpander* expander = MakeExpander();
    TsxContent* content = expander->Content();
    ASSERT_FLOAT_EQ(content->Height(), 105);
    ASSERT_FLOAT_EQ(expander->FindResource("button")->AsVisual()->Height(), 25);
    for (int round = 0; round < 2; ++round) {
        expander->SetIsExpanded(false);
        EXPECT_FLOAT_EQ(expander->Height(), 25);
        EXPECT_FALSE(content->Visible());
        expander->SetIsExpanded(true);
        EXPECT_FLOAT_EQ(expander->Height(), 130);
        EXPECT_TRUE(content->Visible());
        // The content sits under the 25 high header and reaches the expander's bottom at 130.
        EXPECT_EQ(content->GetParentedRect(), (TsxRect{0, 25, 130, 130}));
    }
}

// A style whose header button is only 20 high. Collapsed, the expander is 20 high; over three
// rounds, the expanded height and the content height must not drift.
TEST_F(ExpanderTest, AButtonLowerThanTheHeaderDoesNotMakeTheHeightDrift) {
    // TOwned keeps the style alive through the test; its resource name is what SetResource looks
    // up.
    TOwned<TsxLayout> style(new TsxLayout(nullptr));
    style->SetResourceName("shortheaderexpander");
    auto* button = new TsxExpanderButton(style.get());
    style->AddObject(button);
    button->SetResourceName("button");
    button->SetHeight(20);
    TsxExpander* expander = MakeExpander();
    expander->SetResource("shortheaderexpander");
    for (int round = 0; round < 3; ++round) {
        expander->SetIsExpanded(false);
        EXPECT_FLOAT_EQ(expander->Height(), 20);
        expander->SetIsExpanded(true);
        EXPECT_FLOAT_EQ(expander->Height(), 130) << "round " << round;
        EXPECT_FLOAT_EQ(expander->Content()->Height(), 105);
    }
}

TEST_F(ExpanderTest, ClickingTheHeaderButtonTogglesAndTheButtonHearsTheState) {
    TsxExpander* expander = MakeExpander();
    auto* button = dynamic_cast<TsxCustomButton*>(expander->FindResource("button"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->CanFocused());
    // (60, 12) lies inside the 25 high header, so the press and release reach the button; the
    // first click collapses the expander and the second expands it.
    Press(*expander, 60, 12);
    Release(*expander, 60, 12);
    EXPECT_FALSE(expander->IsExpanded());
    EXPECT_FLOAT_EQ(expander->Height(), 25);
    Press(*expander, 60, 12);
    Release(*expander, 60, 12);
    EXPECT_TRUE(expander->IsExpanded());
}

TEST_F(ExpanderTest, ChildrenGoIntoTheContentAndAreStoredAsTheExpandersOwn) {
    TsxExpander* expander = MakeExpander();
    // Owned by the form but added to the expander, which places it in its content instead of among
    // its own children.
    auto* child = new TsxButton(Form.get());
    child->SetName("inside");
    expander->AddObject(child);
    EXPECT_EQ(child->Parent(), expander->Content());
    EXPECT_EQ(expander->StyleObject()->Parent(), expander) << "the style stays the expander's own";

    // Stored collapsed, the content keeps its height for the next expansion.
    expander->SetIsExpanded(false);
    TMemoryStream stream;
    expander->SaveToBinStream(stream);
    stream.SetPosition(0);
    TStringStream text("");
    ObjectBinaryToText(stream, text);
    // Stored while collapsed to 25, the text still records the content height of 105, and the
    // button is stored as a child.
    EXPECT_NE(text.DataString().find("ContentSize = '105'"), std::string::npos) << text.DataString();
    EXPECT_NE(text.DataString().find(": TsxButton"), std::string::npos) << text.DataString();

    stream.SetPosition(0);
    TsxExpander* copy = Add<TsxExpander>("copy", 200, 10, 130, 130);
    // Loading gives the fresh expander the collapsed state and the child, and the stored content
    // size lets expanding reach 130 again.
    copy->LoadFromBinStream(stream);
    EXPECT_FALSE(copy->IsExpanded());
    EXPECT_FLOAT_EQ(copy->Height(), 25);
    ASSERT_EQ(copy->Content()->GetChildrenCount(), 1);
    copy->SetIsExpanded(true);
    EXPECT_FLOAT_EQ(copy->Height(), 130);
}

TEST_F(ExpanderTest, TheHeaderCheckBoxEnablesTheContentAndReports) {
    TsxExpander* expander = MakeExpander();
    TsxCheckBox& check = CheckPart(*expander);
    EXPECT_FALSE(check.Visible());
    // The check box stays hidden until ShowCheck is set, and it starts checked.
    expander->SetShowCheck(true);
    EXPECT_TRUE(check.Visible());
    EXPECT_TRUE(check.IsChecked());

    // Unchecked by the user.
    check.SetIsChecked(false);
    EXPECT_FALSE(expander->IsChecked());
    EXPECT_FALSE(expander->Content()->Enabled());
    EXPECT_EQ(CheckChanges.Count(), 1);

    // Checked in code: the box follows and reports too.
    expander->SetIsChecked(true);
    EXPECT_TRUE(check.IsChecked());
    EXPECT_TRUE(expander->Content()->Enabled());
    EXPECT_EQ(CheckChanges.Count(), 2);
}

TEST_F(ExpanderTest, AStyleAppliedAgainKeepsTheStateAndTheBindings) {
    TsxExpander* expander = MakeExpander();
    expander->SetShowCheck(true);
    expander->SetIsChecked(false);
    // Applies the style again while the check box is shown and unchecked; the part found next must
    // keep that state and still report to the expander.
    expander->SetResource("");
    TsxCheckBox& check = CheckPart(*expander);
    EXPECT_TRUE(check.Visible());
    EXPECT_FALSE(check.IsChecked());
    const int before = CheckChanges.Count();
    check.SetIsChecked(true);
    EXPECT_EQ(CheckChanges.Count(), before + 1);
    EXPECT_EQ(expander->Content()->GetIndex(), 1) << "painted over the style";
}

}  // namespace
