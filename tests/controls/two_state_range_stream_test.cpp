// Stored forms of the check boxes, radio buttons, pop-up boxes, tracks and
// scroll bars: every class reads by name from the text form and writes back
// the same text.
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_controls_radiobutton.h"
#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_controls_track.h"
#include "platform/rtl/streams.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_scene_create.h"
#include "tests/controls/two_state_range_fixture.h"

namespace {

// The text form of Obj, its name left out.
std::string TextOf(TsxObject& Obj) {
    // Saves into an empty string stream and returns everything written, so the comparisons below
    // depend on the writer's exact layout: two spaces of indent per level, one property per line
    // and numbers with a decimal part, such as "Width = 120.0".
    TStringStream text("");
    Obj.SaveToTextStream(text);
    return text.DataString();
}

// Adds no state of its own. The fixture's Make is used below to give the pop-up box a name and its
// style before it is written.
class TwoStateRangeStreamTest : public rangefx::ControlsTest {};

// Each form holds only the properties the writer stores for that object. Reading a form and
// writing it back must give the identical string, so a property written in another order, with
// another number format or at a value the reader did not keep fails the comparison.
TEST_F(TwoStateRangeStreamTest, EveryClassReadsFromItsTextFormAndWritesItBack) {
    const char* forms[] = {
        "object TsxCheckBox\n  Width = 120.0\n  Height = 19.0\n  IsPressed = False\n  IsChecked = True\n"
        "  TextAlign = sxTextAlignNear\n  Text = 'All Sizes'\nend\n",
        "object TsxHudCheckBox\n  Width = 120.0\n  Height = 19.0\n  IsPressed = False\n  IsChecked = False\n"
        "  TextAlign = sxTextAlignFar\nend\n",
        "object TsxRadioButton\n  Width = 120.0\n  Height = 19.0\n  IsPressed = False\n  IsChecked = True\n"
        "  TextAlign = sxTextAlignNear\n  GroupName = 'size'\nend\n",
        "object TsxHudRadioButton\n  Width = 120.0\n  Height = 19.0\n  IsPressed = False\n  IsChecked = False\n"
        "  TextAlign = sxTextAlignNear\n  GroupName = 'hud'\nend\n",
        "object TsxTrack\n  Width = 100.0\n  Height = 15.0\n  Min = 10.0\n  Max = 200.0\n  Frequency = 5.0\n"
        "  Orientation = sxVertical\n  Value = 25.0\n  ViewportSize = 20.0\n  Tracking = False\nend\n",
        // Orientation and Tracking have no recorded default: written also at their first values.
        "object TsxHudTrackBar\n  Width = 100.0\n  Height = 15.0\n  Max = 100.0\n  Orientation = sxHorizontal\n"
        "  Value = 42.0\n  Tracking = True\nend\n",
        "object TsxScrollBar\n  Width = 150.0\n  Height = 18.0\n  Min = -20.0\n  Max = 500.0\n"
        "  Orientation = sxHorizontal\n  Value = 120.0\n  ViewportSize = 80.0\n  SmallChange = 10.0\nend\n",
        "object TsxSmallScrollBar\n  Width = 150.0\n  Height = 8.0\n  Max = 100.0\n  Orientation = sxHorizontal\n"
        "  SmallChange = 1.0\nend\n",
    };
    for (const char* form : forms) {
        TStringStream in(form);
        // With a null owner, the object is made from the class named on the "object" line and
        // filled from the lines that follow. TOwned frees it at the end of each pass.
        TOwned<TsxObject> read(sxCreateObjectFromStream(nullptr, in));
        // Streaming the form into the message shows which entry could not be read. ASSERT ends the
        // test there, so later forms are not tried.
        ASSERT_NE(read, nullptr) << form;
        EXPECT_EQ(TextOf(*read), form);
    }
}

TEST_F(TwoStateRangeStreamTest, APopUpBoxStoresItsEntriesBeforeTheSelection) {
    TsxPopupBox* box = Make<TsxPopupBox>("box");
    // Three entries, so index 2 below selects "300%".
    for (const char16_t* entry : {u"5%", u"100%", u"300%"}) box->Items()->Add(entry);
    box->SetItemIndex(2);
    const std::string form = TextOf(*box);
    // The entries must come before ItemIndex in the text. On reading, the index can select an
    // entry only once the list has been filled.
    const size_t items = form.find("Items.");
    const size_t index = form.find("ItemIndex = 2");
    ASSERT_NE(items, std::string::npos) << form;
    ASSERT_NE(index, std::string::npos) << form;
    // The entries must come first.
    EXPECT_LT(items, index);

    TStringStream in(form);
    TOwned<TsxObject> read(sxCreateObjectFromStream(nullptr, in));
    auto* copy = dynamic_cast<TsxPopupBox*>(read.get());
    ASSERT_NE(copy, nullptr);
    // The text shown is the third entry, which proves the index was applied after the entries were
    // read.
    EXPECT_EQ(copy->GetText(), u"300%");
    // Writing the copy gives the same text as the original, so the order survives a second pass.
    EXPECT_EQ(TextOf(*copy), form);
}

TEST_F(TwoStateRangeStreamTest, AStyleTreeHoldingAThumbReads) {
    // A nested object: the thumb has a resource name of its own and names another style in
    // Resource.
    const std::string style =
        "object TsxLayout\n  object TsxThumb\n    ResourceName = 'thumb'\n    Resource = 'hudthumbbarstyle'\n  end\nend\n";
    TStringStream in(style);
    TOwned<TsxObject> read(sxCreateObjectFromStream(nullptr, in));
    ASSERT_NE(read, nullptr);
    // FindResource finds the thumb inside the layout by its ResourceName 'thumb'. The thumb keeps
    // the style name it read as plain text.
    auto* thumb = dynamic_cast<TsxThumb*>(read->FindResource("thumb"));
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(thumb->Resource(), "hudthumbbarstyle");
}

}  // namespace
