// The pop-up box: selection by index, text and menu, the menu's place and
// checked entry, style re-application and stored forms.
#include "controls/sx_controls_popupbox.h"
#include "platform/rtl/streams.h"
#include "platform/ui/menus.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_scene_create.h"
#include "tests/controls/two_state_range_fixture.h"
#include "tests/ui/pump.h"

namespace {

using rangefx::ControlsTest;

// Fixture for the pop-up box tests. It builds boxes that report changes into Changes and stands in
// for the real menu with a chooser that records what the menu showed. TearDown removes that
// chooser, because it captures this fixture by reference and must not outlive the test.
class PopupBoxTest : public ControlsTest {
protected:
    void TearDown() override {
        SetPopupMenuChooser(nullptr);
        ControlsTest::TearDown();
    }
    // Each entry is added before OnChange is wired, so filling the list never adds to the change
    // count a test checks.
    TsxPopupBox* MakeBox(std::initializer_list<const char16_t*> Entries) {
        TsxPopupBox* box = Make<TsxPopupBox>("box");
        for (const char16_t* entry : Entries) box->Items()->Add(entry);
        box->OnChange = Changes.Handler();
        return box;
    }
    // Clicks the box; the menu answers with the entry at Choice (-1: dismissed)
    // and the chosen item's handler runs once the event loop has its turn.
    void ChooseFromMenu(TsxPopupBox& Box, int Choice) {
        // Checked is cleared on each showing, so it holds the flags of the last menu only, one per
        // row in row order.
        SetPopupMenuChooser([&, Choice](TPopupMenu& Menu, const TPoint& At) {
            ++MenuShown;
            MenuPoint = At;
            Checked.clear();
            for (int i = 0; i < Menu.Items()->Count(); ++i) Checked.push_back(Menu.Items()->Items(i)->Checked());
            return Menu.Items()->Items(Choice);
        });
        Click(Box, 5, 5);
        // Without this pump, the chosen item's handler has not run yet and the box still shows its
        // old selection.
        PumpFor(std::chrono::milliseconds(20));
    }

    // MenuShown counts menus across the whole test, and MenuPoint holds the screen point the last
    // one opened at.
    int MenuShown = 0;
    TPoint MenuPoint{};
    std::vector<bool> Checked;
};

// Row 2 and row 0 both read "A", and the box ends on row 0 with one report.
TEST_F(PopupBoxTest, ChoosingADuplicateEntrySelectsItsFirstOccurrenceAndReportsOnce) {
    TsxPopupBox* box = MakeBox({u"A", u"B", u"A"});
    ChooseFromMenu(*box, 2);
    EXPECT_EQ(box->ItemIndex(), 0);
    EXPECT_EQ(box->GetText(), u"A");
    EXPECT_EQ(Changes.Count(), 1);
}

TEST_F(PopupBoxTest, TheMenuChecksTheSelectedEntry) {
    TsxPopupBox* box = MakeBox({u"5%", u"50%", u"100%"});
    box->SetItemIndex(1);
    ChooseFromMenu(*box, -1);
    EXPECT_EQ(MenuShown, 1);
    EXPECT_EQ(Checked, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(box->ItemIndex(), 1) << "a dismissed menu changes nothing";
}

// Nine rows give the menu height of 180 used below.
TEST_F(PopupBoxTest, TheMenuIsRaisedSoThatItsRowsAreCentredOnTheBox) {
    TsxPopupBox* box = MakeBox({u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"});
    box->SetBounds(40, 100, 80, 23);
    ChooseFromMenu(*box, -1);
    // Trunc(23 / 2 - 180 div 2) = Trunc(-78.5) = -78.
    const TsxPoint expected = Scene().LocalToScreen(box->LocalToAbsolute({0, -78}));
    // The X offset is 0, so the menu's left edge lines up with the box's left edge, rounded as the
    // chooser's integer point is.
    EXPECT_EQ(MenuPoint.X, Round32(expected.X));
    EXPECT_EQ(MenuPoint.Y, Round32(expected.Y));
}

// Choice 0 names no row of an empty menu, so nothing is selected and nothing is reported.
TEST_F(PopupBoxTest, AnEmptyBoxShowsAnEmptyMenuAndSelectsNothing) {
    TsxPopupBox* box = MakeBox({});
    ChooseFromMenu(*box, 0);
    EXPECT_EQ(MenuShown, 1);
    EXPECT_TRUE(Checked.empty());
    EXPECT_EQ(box->ItemIndex(), -1);
    EXPECT_EQ(Changes.Count(), 0);
}

// Only the step from 1 to -1 adds a report; setting the current index, or an index past the
// entries, adds none.
TEST_F(PopupBoxTest, SettingTheIndexShowsItsEntryOrClearsTheBox) {
    TsxPopupBox* box = MakeBox({u"A", u"B"});
    box->SetItemIndex(1);
    EXPECT_EQ(box->GetText(), u"B");
    box->SetItemIndex(1);
    EXPECT_EQ(Changes.Count(), 1) << "the current index does nothing";
    box->SetItemIndex(-1);
    EXPECT_EQ(box->GetText(), u"");
    EXPECT_EQ(Changes.Count(), 2);
    box->SetItemIndex(5);
    EXPECT_EQ(box->GetText(), u"") << "an index past the entries reads an empty text";
}

// Neither text adds a report: matching "B" selects row 1 unreported, and "C" clears the box.
TEST_F(PopupBoxTest, ATextThatIsNoEntryClearsTheBoxWithoutReporting) {
    TsxPopupBox* box = MakeBox({u"A", u"B"});
    box->SetText(u"B");
    EXPECT_EQ(box->ItemIndex(), 1);
    box->SetText(u"C");
    EXPECT_EQ(box->ItemIndex(), -1);
    EXPECT_EQ(box->GetText(), u"");
    EXPECT_EQ(Changes.Count(), 0);
}

// After SetItems the index stays 1 but the text stays "B"; only the style pass reads row 1 of the
// new list, "Y". The one report comes from SetItemIndex.
TEST_F(PopupBoxTest, ChangingTheEntriesOrTheStyleKeepsTheSelection) {
    TsxPopupBox* box = MakeBox({u"A", u"B"});
    box->SetItemIndex(1);
    TOwned<TsxWideStringList> other(new TsxWideStringList());
    other->Add(u"X");
    other->Add(u"Y");
    box->SetItems(other.get());
    EXPECT_EQ(box->ItemIndex(), 1);
    EXPECT_EQ(box->GetText(), u"B");
    // The caption pass of a new style must not lose the selection.
    box->SetResource("");
    EXPECT_EQ(box->ItemIndex(), 1);
    EXPECT_EQ(box->GetText(), u"Y");
    EXPECT_EQ(Changes.Count(), 1);
}

// The first SetData hands the change handler over as a variant. The second, a string, selects
// "ICO" and reports through that handler once.
TEST_F(PopupBoxTest, DataIsTheShownTextAndATextSelectsItsEntry) {
    TsxPopupBox* box = Make<TsxPopupBox>("box");
    box->Items()->Add(u"PNG");
    box->Items()->Add(u"ICO");
    box->SetData(sxEventToVariant(Changes.Handler()));
    box->SetData(Variant(std::u16string(u"ICO")));
    EXPECT_EQ(box->ItemIndex(), 1);
    EXPECT_EQ(box->GetData().AsWideString(), u"ICO");
    EXPECT_EQ(Changes.Count(), 1);
}

// The form stores the index but not the text, so reading it back rebuilds "300%" from the entries.
TEST_F(PopupBoxTest, AStoredFormRestoresTheSelectionWithoutReporting) {
    TsxPopupBox* box = MakeBox({u"5%", u"300%"});
    box->SetItemIndex(1);
    TStringStream text("");
    box->SaveToTextStream(text);
    const std::string form = text.DataString();
    EXPECT_EQ(form.find("Text ="), std::string::npos) << form;
    EXPECT_NE(form.find("ItemIndex = 1"), std::string::npos) << form;

    TStringStream in(form);
    TOwned<TsxObject> read(sxCreateObjectFromStream(nullptr, in));
    // The cast checks that the stream rebuilt a pop-up box and not some other class.
    auto* copy = dynamic_cast<TsxPopupBox*>(read.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ItemIndex(), 1);
    EXPECT_EQ(copy->GetText(), u"300%");
}

}  // namespace
