// Check boxes and radio buttons: pressing, toggling, keys, radio groups, data
// and stored forms.
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_controls_radiobutton.h"
#include "platform/rtl/streams.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_path_data.h"
#include "scene/sx_scene_create.h"
#include "tests/controls/two_state_range_fixture.h"

namespace {

using rangefx::ControlsTest;

class CheckBoxTest : public ControlsTest {
protected:
    // Each box reports its changes to the fixture's shared Changes.
    TsxCheckBox* MakeBox() {
        TsxCheckBox* box = Make<TsxCheckBox>("box");
        box->OnChange = Changes.Handler();
        return box;
    }
};

TEST_F(CheckBoxTest, AClickReleasedInsideToggles) {
    TsxCheckBox* box = MakeBox();
    // Click presses and releases at the same point inside the box, so each call toggles it.
    Click(*box, 5, 5);
    EXPECT_TRUE(box->IsChecked());
    Click(*box, 5, 5);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(Changes.Count(), 2);
}

TEST_F(CheckBoxTest, DraggingOutBeforeTheReleaseLeavesTheStateAlone) {
    TsxCheckBox* box = MakeBox();
    box->MouseDown(mbLeft, {}, 5, 5);
    EXPECT_TRUE(box->IsPressed());
    // The last two arguments are the move since the previous position: 295 to the right here, then
    // 294 back.
    box->MouseMove({ssLeft}, 300, 5, 295, 0);
    EXPECT_FALSE(box->IsPressed()) << "the box shows released while the pointer is outside";
    box->MouseMove({ssLeft}, 6, 5, -294, 0);
    EXPECT_TRUE(box->IsPressed());
    box->MouseMove({ssLeft}, 300, 5, 294, 0);
    // Released outside: the box neither toggles nor reports.
    box->MouseUp(mbLeft, {}, 300, 5);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_FALSE(box->IsPressed());
    EXPECT_EQ(Changes.Count(), 0);
}

TEST_F(CheckBoxTest, ReturnAndSpaceToggleWithoutConsumingTheKey) {
    TsxCheckBox* box = MakeBox();
    for (std::uint16_t key : {VK_RETURN, VK_SPACE}) {
        // KeyDown takes the key by reference; the key staying unchanged shows it was not consumed.
        std::uint16_t k = key;
        char16_t none = 0;
        box->KeyDown(k, none, {});
        EXPECT_EQ(k, key);
    }
    // Tab does not toggle: Return checked the box and Space unchecked it, so it ends unchecked
    // after two changes.
    Key(*box, VK_TAB);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(Changes.Count(), 2);
}

TEST_F(CheckBoxTest, TheSameStateFiresNothing) {
    TsxCheckBox* box = MakeBox();
    // Already unchecked, so this fires nothing; only the next call changes the state, and its
    // repeat fires nothing again.
    box->SetIsChecked(false);
    box->SetIsChecked(true);
    box->SetIsChecked(true);
    EXPECT_EQ(Changes.Count(), 1);
}

TEST_F(CheckBoxTest, DataIsTheStateAndAHandlerBecomesOnChange) {
    TsxCheckBox* box = Make<TsxCheckBox>("box");
    // An event in Data becomes OnChange rather than a state.
    box->SetData(sxEventToVariant(Changes.Handler()));
    // A boolean in Data sets the state, and the new OnChange fires once.
    box->SetData(Variant(true));
    EXPECT_TRUE(box->IsChecked());
    EXPECT_TRUE(box->GetData().AsBoolean());
    EXPECT_EQ(Changes.Count(), 1);
}

TEST_F(CheckBoxTest, TheCheckedStateReachesTheStyleThroughItsTrigger) {
    TsxCheckBox* box = MakeBox();
    auto* mark = dynamic_cast<TsxVisualObject*>(box->FindResource("checkmark"));
    ASSERT_NE(mark, nullptr);
    // The check mark's opacity follows the style's trigger on IsChecked.
    EXPECT_FLOAT_EQ(mark->Opacity(), 0);
    box->SetIsChecked(true);
    // A trigger started again stops the running one at its end frame.
    box->StartTriggerAnimation(box, "IsChecked");
    EXPECT_FLOAT_EQ(mark->Opacity(), 1);
}

TEST_F(CheckBoxTest, IsPressedIsWrittenAndReadBackAsNothing) {
    TsxCheckBox* box = Make<TsxCheckBox>("box");
    box->SetIsChecked(true);
    TStringStream text("");
    // The saved form writes IsPressed as False even though IsChecked alone was set.
    box->SaveToTextStream(text);
    const std::string form = text.DataString();
    EXPECT_NE(form.find("IsPressed = False"), std::string::npos) << form;
    EXPECT_NE(form.find("IsChecked = True"), std::string::npos) << form;

    const std::string pressed = "object TsxCheckBox\n  IsPressed = True\n  IsChecked = True\nend\n";
    TStringStream in(pressed);
    TOwned<TsxObject> read(sxCreateObjectFromStream(nullptr, in));
    auto* copy = dynamic_cast<TsxCheckBox*>(read.get());
    ASSERT_NE(copy, nullptr);
    // A stored IsPressed = True is read back as not pressed, while IsChecked keeps its stored
    // True.
    EXPECT_FALSE(copy->IsPressed());
    EXPECT_TRUE(copy->IsChecked());
}

TEST_F(CheckBoxTest, APathCheckBoxDrawsItsPathInTheCheckMark) {
    TsxPathCheckBox* box = Make<TsxPathCheckBox>("box");
    auto* mark = dynamic_cast<TsxPath*>(box->FindResource("checkmark"));
    ASSERT_NE(mark, nullptr);
    // The style's check mark path starts with the box's path data and follows later changes.
    EXPECT_EQ(mark->Data()->GetData(), box->Path()->GetData());
    box->Path()->SetData("M 0,0 L 10,0 L 5,8 Z");
    EXPECT_EQ(mark->Data()->GetData(), box->Path()->GetData());
}

TEST_F(CheckBoxTest, APathCheckBoxWithoutACheckMarkPartBehavesAsAPlainBox) {
    // Replaces the path check box style with a bare layout, so FindResource finds no checkmark
    // part.
    stylefx::SetStyleText(Resources(), "object TsxLayout\n  object TsxLayout\n    ResourceName = 'pathcheckboxstyle'\n  end\nend\n");
    TsxPathCheckBox* box = Make<TsxPathCheckBox>("box");
    box->OnChange = Changes.Handler();
    box->Path()->SetData("M 0,0 L 1,1 Z");
    // Clicking still toggles and reports once.
    Click(*box, 5, 5);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(Changes.Count(), 1);
}

// Radio buttons -----------------------------------------------------------------------

class RadioTest : public ControlsTest {
protected:
    // Parent may be null and Group empty; every button reports through the shared Changes.
    TsxRadioButton* Radio(const std::string& Name, TsxObject* Parent, const std::string& Group) {
        TsxRadioButton* radio = Make<TsxRadioButton>(Name, Parent);
        radio->SetGroupName(Group);
        radio->OnChange = Changes.Handler();
        return radio;
    }
};

TEST_F(RadioTest, CheckingOneUnchecksItsGroupMembersFirst) {
    TsxLayout* panel = Make<TsxLayout>("panel");
    TsxRadioButton* a = Radio("A", panel, "g");
    TsxRadioButton* b = Radio("B", panel, "g");
    TsxRadioButton* c = Radio("C", panel, "g");
    TsxRadioButton* other = Radio("Other", panel, "h");
    a->SetIsChecked(true);
    other->SetIsChecked(true);
    // Drops the reports from the setup so only the click's reports are compared.
    Changes.Senders.clear();

    Click(*c, 5, 5);
    EXPECT_TRUE(c->IsChecked());
    EXPECT_FALSE(a->IsChecked());
    EXPECT_FALSE(b->IsChecked());
    EXPECT_TRUE(other->IsChecked()) << "another group is untouched";
    // A's report comes before C's: members are unchecked first, and B, already unchecked, reports
    // nothing.
    EXPECT_EQ(Changes.Senders, (std::vector<std::string>{"A", "C"}));

    Click(*c, 5, 5);
    // Clicking the checked C again changes nothing and unchecking it directly is refused, so
    // Changes keeps only the two reports from the first click.
    c->SetIsChecked(false);
    EXPECT_TRUE(c->IsChecked()) << "the only checked button of a group stays checked";
    EXPECT_EQ(Changes.Count(), 2);
}

TEST_F(RadioTest, AButtonAloneInItsGroupCannotBeUnchecked) {
    // No parent and an empty group name make a lone button.
    TsxRadioButton* alone = Radio("alone", nullptr, "");
    alone->SetIsChecked(true);
    alone->SetIsChecked(false);
    EXPECT_TRUE(alone->IsChecked());
}

TEST_F(RadioTest, GroupsArePerParent) {
    TsxLayout* left = Make<TsxLayout>("left");
    TsxLayout* right = Make<TsxLayout>("right");
    TsxRadioButton* l = Radio("L", left, "g");
    TsxRadioButton* r = Radio("R", right, "g");
    l->SetIsChecked(true);
    // Same group name under different parents: both stay checked.
    r->SetIsChecked(true);
    EXPECT_TRUE(l->IsChecked());
    EXPECT_TRUE(r->IsChecked());
}

TEST_F(RadioTest, GroupNamesCompareExactly) {
    TsxLayout* panel = Make<TsxLayout>("panel");
    TsxRadioButton* lower = Radio("lower", panel, "g");
    TsxRadioButton* upper = Radio("upper", panel, "G");
    lower->SetIsChecked(true);
    // g and G are different groups, so checking upper leaves lower checked.
    upper->SetIsChecked(true);
    EXPECT_TRUE(lower->IsChecked());
}

TEST_F(RadioTest, AHandlerThatFreesAMemberDoesNotStopTheGroup) {
    TsxLayout* panel = Make<TsxLayout>("panel");
    TsxRadioButton* a = Radio("A", panel, "g");
    TsxRadioButton* b = Radio("B", panel, "g");
    TsxRadioButton* c = Radio("C", panel, "g");
    a->SetIsChecked(true);
    b->SetIsChecked(true);  // unchecks A
    a->SetIsChecked(true);  // unchecks B
    // A's handler frees A while C unchecks the group.
    struct TFreer : TObject {
        TsxRadioButton* Victim = nullptr;
        void FreeVictim(TObject*) { FreeAndNil(Victim); }
    } freer;
    freer.Victim = a;
    // A's handler frees A and nulls Victim while C's check is still unchecking the group.
    a->OnChange = Method<&TFreer::FreeVictim>(&freer);
    c->SetIsChecked(true);
    EXPECT_EQ(freer.Victim, nullptr);
    // The group still completes: C is checked and B stays unchecked.
    EXPECT_TRUE(c->IsChecked());
    EXPECT_FALSE(b->IsChecked());
}

}  // namespace
