// Combo boxes, string list and combo boxes, and the horizontal and HUD list
// variants: dropping down, picking, keys and wheel, the current item shown in
// the box, building items from strings, stored forms and registration.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "controls/sx_combobox.h"
#include "controls/sx_listbox_strings.h"
#include "controls/sx_listbox_variants.h"
#include "controls_fixture.h"
#include "platform/rtl/streams.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_scene_content.h"
#include "scene/sx_scene_create.h"
#include "scene/sx_scene_registry.h"
#include "scene/sx_scene_variant_refs.h"
#include "tests/ui/pump.h"

namespace {

using namespace std::chrono_literals;

// Every test here starts with the form already shown by SetUp. TearDown runs the pump for zero
// time before the base fixture takes the form down.
class ComboBoxTest : public ctrlfx::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        Form->Show();
    }
    void TearDown() override {
        PumpFor(0ms);
        ControlsTest::TearDown();
    }

    // A combo box with one item per text.
    TsxComboBox* MakeCombo(std::initializer_list<const char16_t*> Texts) {
        // Every combo made here sits at (20, 20) and is 120 x 23. Later checks depend on that: the
        // pop-up is 120 wide, and the design-time pop-up rect starts at y 43, which is 20 + 23.
        auto* combo = Add<TsxComboBox>("combo", 20, 20, 120, 23);
        for (const char16_t* text : Texts) {
            // The form owns each item. The item is handed to the combo with AddObject, and the
            // first test shows it then lands in the combo's list box, not in the box itself.
            auto* item = new TsxListBoxItem(Form.get());
            item->SetText(text);
            combo->AddObject(item);
        }
        return combo;
    }
    // Collects the item texts in index order and skips any index where ItemByIndex gives null. A
    // vector shorter than GetCount therefore means some index had no item.
    static std::vector<std::u16string> Texts(TsxListBox& List) {
        std::vector<std::u16string> texts;
        for (int i = 0; i < List.GetCount(); ++i)
            if (TsxListBoxItem* item = List.ItemByIndex(i)) texts.push_back(item->GetText());
        return texts;
    }
    // The unique_ptr owns the list. In calls such as SetItems(Strings(...).get()) the list lives
    // only until the end of that statement.
    static std::unique_ptr<TsxWideStringList> Strings(std::initializer_list<const char16_t*> Texts) {
        auto list = std::make_unique<TsxWideStringList>();
        for (const char16_t* text : Texts) list->Add(text);
        return list;
    }
    // Drops the list down with a click on the box; answers the pop-up's scene.
    TsxCustomScene& DropDown(TsxComboBox& Combo) {
        // Press and then release on the box. The popup's own scene is returned because mouse
        // events for the list items must be sent there.
        Press(Combo);
        Release(Combo);
        EXPECT_TRUE(Combo.Popup()->IsOpen());
        return *Combo.Popup()->PopupScene();
    }
    // Writes the object's text form into a string stream and returns it. Tests then search that
    // text for class and property names.
    static std::string StoredText(TsxObject& Obj) {
        TStringStream text("");
        Obj.SaveToTextStream(text);
        return text.DataString();
    }

    // Counts OnChange calls. Tests assign Changes.Handler() and then compare Count() before and
    // after an action.
    ctrlfx::TClickRecorder Changes;
};

// Dropping down and picking ----------------------------------------------------------------------

TEST_F(ComboBoxTest, ItemsAddedToTheBoxGoIntoItsListAndThePopupSitsBesideIt) {
    TsxComboBox* combo = MakeCombo({u"One", u"Two", u"Three"});
    ASSERT_NE(combo->ListBox(), nullptr);
    EXPECT_EQ(combo->Count(), 3);
    EXPECT_EQ(Texts(*combo->ListBox()), (std::vector<std::u16string>{u"One", u"Two", u"Three"}));
    ASSERT_NE(combo->Popup(), nullptr);
    // The pop-up is parented to Root, not to the combo. It follows the combo through
    // PlacementTarget, is not stored, and its list cannot take focus.
    EXPECT_EQ(combo->Popup()->Parent(), Root);
    EXPECT_EQ(combo->Popup()->PlacementTarget(), combo);
    EXPECT_FALSE(combo->Popup()->Stored());
    EXPECT_FALSE(combo->ListBox()->CanFocused());
    EXPECT_EQ(combo->ItemClass(), "TsxListBoxItem");
}

TEST_F(ComboBoxTest, TheDropDownIsDropDownCountRowsHigh) {
    struct Case {
        float ListItemHeight;
        float ComboHeight;
        int Count;
        float Expected;
    };
    // Every expected height fits DropDownCount rows. With item height 0 a row is the combo height
    // less 4: 8 x 19 = 152 and 4 x 26 = 104. Otherwise a row is the item height: 8 x 19 = 152 and
    // 3 x 25 = 75.
    const Case cases[] = {{0, 23, 8, 152}, {19, 23, 8, 152}, {0, 30, 4, 104}, {25, 23, 3, 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ListItemHeight) + " " + std::to_string(c.ComboHeight));
        TsxComboBox* combo = MakeCombo({u"A"});
        combo->SetHeight(c.ComboHeight);
        combo->SetDropDownCount(c.Count);
        combo->ListBox()->SetItemHeight(c.ListItemHeight);
        // The press alone opens the pop-up. The release comes only after the sizes are checked.
        Press(*combo);
        ASSERT_TRUE(combo->Popup()->IsOpen());
        EXPECT_EQ(combo->Popup()->Height(), c.Expected);
        EXPECT_EQ(combo->Popup()->Width(), 120);
        // The pop-up form's height is an int, so the float expectation is truncated before
        // comparing.
        EXPECT_EQ(combo->Popup()->PopupForm()->Height(), static_cast<int>(c.Expected));
        Release(*combo);
        // Each case frees its combo, so the next one starts fresh at the same place.
        combo->Free();
    }
}

TEST_F(ComboBoxTest, APressWhileDroppedDownClosesInsteadOfOpeningAgain) {
    TsxComboBox* combo = MakeCombo({u"A", u"B"});
    Press(*combo);
    Release(*combo);
    ASSERT_TRUE(combo->Popup()->IsOpen());
    EXPECT_FALSE(combo->ListBox()->IsFocused()) << "the keyboard stays with the box";
    // A second click while dropped down toggles the pop-up shut, and it stays parented to Root
    // afterwards.
    Press(*combo);
    Release(*combo);
    EXPECT_FALSE(combo->Popup()->IsOpen());
    EXPECT_EQ(combo->Popup()->Parent(), Root);
}

TEST_F(ComboBoxTest, ADesignerClickShowsTheDropDownBelowTheBoxAndASecondHidesIt) {
    TsxComboBox* combo = MakeCombo({u"A"});
    TsxPopup* popup = combo->Popup();
    EXPECT_TRUE(popup->DesignHide());
    combo->DesignClick();
    EXPECT_FALSE(popup->DesignHide());
    // The rect is the combo's left (20) and right (20 + 120), with the top at the combo's bottom
    // (20 + 23). No DropDownCount is set, and the height of 152 matches the 8 rows of 19 from the
    // height test.
    EXPECT_EQ(popup->GetParentedRect(), (TsxRect{20, 43, 140, 43 + 152}));
    combo->DesignClick();
    EXPECT_TRUE(popup->DesignHide());
}

TEST_F(ComboBoxTest, AReleaseOnAnItemPicksItAndTheSameItemPickedAgainReportsAgain) {
    TsxComboBox* combo = MakeCombo({u"One", u"Two", u"Three"});
    combo->OnChange = Changes.Handler();
    // The same item is picked twice. Each pick reports a change, so after round n the count is n
    // even though the index stays 1.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TsxCustomScene& scene = DropDown(*combo);
        TsxListBoxItem* two = combo->ListBox()->ItemByIndex(1);
        ASSERT_NE(two, nullptr);
        // A point 10, 5 inside item "Two", sent through the pop-up scene where the list lives.
        const TPoint p = At(*two, 10, 5);
        SendMouseDown(scene, mbLeft, {}, p.X, p.Y);
        SendMouseUp(scene, mbLeft, {}, p.X, p.Y);
        EXPECT_EQ(combo->ItemIndex(), 1);
        EXPECT_EQ(Changes.Count(), round);
        EXPECT_FALSE(combo->Popup()->IsOpen());
    }
}

TEST_F(ComboBoxTest, AReleaseOutsideTheListClosesWithoutPicking) {
    TsxComboBox* combo = MakeCombo({u"One", u"Two"});
    combo->SetItemIndex(0);
    combo->OnChange = Changes.Handler();
    Press(*combo);
    Release(*combo);
    TsxComboListBox* list = combo->ListBox();
    // Pressed on the list, released beyond its right edge.
    list->MouseUp(mbLeft, {}, list->Width() + 10, 5);
    EXPECT_FALSE(combo->Popup()->IsOpen());
    EXPECT_EQ(Changes.Count(), 0);
}

TEST_F(ComboBoxTest, APressOnAnItemDraggedOffTheListPicksNothing) {
    struct TCase {
        const char* Name;
        // Ends the press, the pointer at (X, Y) outside the list.
        std::function<void(TsxCustomScene&, int X, int Y)> End;
    };
    // Two endings for a press dragged off the list. One is a mouse up outside it. The other is a
    // plain move with no button held, which is what the scene sees when the button is let go over
    // another window.
    const TCase cases[] = {
        {"released outside", [](TsxCustomScene& S, int X, int Y) { SendMouseUp(S, mbLeft, {}, X, Y); }},
        {"released in another window", [](TsxCustomScene& S, int X, int Y) { SendMouseMove(S, {}, X, Y); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxComboBox* combo = MakeCombo({u"One", u"Two", u"Three"});
        combo->SetItemIndex(0);
        combo->OnChange = Changes.Handler();
        TsxCustomScene& scene = DropDown(*combo);
        TsxListBoxItem* two = combo->ListBox()->ItemByIndex(1);
        ASSERT_NE(two, nullptr);
        const TPoint p = At(*two, 10, 5);
        SendMouseDown(scene, mbLeft, {}, p.X, p.Y);
        const TPoint off = At(*combo->ListBox(), combo->ListBox()->Width() + 10, 5);
        // The move keeps ssLeft held, so this is a drag off the list rather than a hover.
        SendMouseMove(scene, {ssLeft}, off.X, off.Y);
        c.End(scene, off.X, off.Y);
        EXPECT_EQ(combo->ItemIndex(), 0);
        // The selection stays on the old item, and the pressed item "Two" is not left selected.
        EXPECT_TRUE(combo->ListBox()->ItemByIndex(0)->IsSelected());
        EXPECT_FALSE(two->IsSelected());
        EXPECT_EQ(Changes.Count(), 0);
        EXPECT_FALSE(combo->Popup()->IsOpen());
        combo->Free();
    }
}

// Keys, wheel and data ------------------------------------------------------------------------------

TEST_F(ComboBoxTest, KeysMoveTheCurrentItemThroughTheBox) {
    struct Case {
        std::uint16_t Key;
        int From, Expected;
    };
    // End goes to the last index (3) and Home to 0. Left and Right step by one. Up at 0 and Down
    // at 3 stay put. Down from -1 (no item) lands on 0.
    const Case cases[] = {{VK_END, 0, 3},  {VK_HOME, 2, 0},  {VK_LEFT, 2, 1}, {VK_UP, 0, 0},
                          {VK_RIGHT, 1, 2}, {VK_DOWN, 3, 3}, {VK_DOWN, -1, 0}};
    TsxComboBox* combo = MakeCombo({u"A", u"B", u"C", u"D"});
    combo->OnChange = Changes.Handler();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Key) + " from " + std::to_string(c.From));
        combo->SetItemIndex(c.From);
        const int before = Changes.Count();
        std::uint16_t key = c.Key;
        char16_t ch = 0;
        combo->KeyDown(key, ch, {});
        EXPECT_EQ(combo->ItemIndex(), c.Expected);
        EXPECT_EQ(key, 0) << "handled also when nothing moves";
        // OnChange fires exactly once when the index moved and not at all when it stayed.
        EXPECT_EQ(Changes.Count() - before, c.Expected != c.From ? 1 : 0);
    }
}

TEST_F(ComboBoxTest, TheWheelStepsAndIsAlwaysHandled) {
    TsxComboBox* combo = MakeCombo({u"A", u"B", u"C"});
    struct Case {
        int From, Delta, Expected;
    };
    // A negative delta steps forward (0 to 1) and a positive one steps back (2 to 1). Both stop at
    // the ends. A delta of 0 counts as not negative and moves back one, from 1 to 0.
    for (const Case& c : {Case{0, -120, 1}, Case{2, -120, 2}, Case{2, 120, 1}, Case{0, 120, 0}, Case{1, 0, 0}}) {
        combo->SetItemIndex(c.From);
        bool handled = false;
        combo->MouseWheel({}, c.Delta, handled);
        EXPECT_TRUE(handled);
        EXPECT_EQ(combo->ItemIndex(), c.Expected) << c.From << " " << c.Delta;
    }
}

TEST_F(ComboBoxTest, WithoutItemsKeysDoNothingAndTheBoxShowsNoItem) {
    TsxComboBox* combo = MakeCombo({});
    combo->OnChange = Changes.Handler();
    std::uint16_t key = VK_DOWN;
    char16_t ch = 0;
    combo->KeyDown(key, ch, {});
    // With no items the key is left as it was. In the filled case the key is cleared even when
    // nothing moves.
    EXPECT_EQ(key, VK_DOWN);
    EXPECT_EQ(Changes.Count(), 0);
    EXPECT_EQ(combo->GetData().AsWideString(), u"");
    // Rendering runs the paint path with no current item; the image itself is not examined.
    const TRenderedImage empty = RenderControl(*Scene, {{0, 0, 400, 300}});
    EXPECT_NE(dynamic_cast<TsxContent*>(combo->FindResource("Content")), nullptr);
    (void)empty;
}

TEST_F(ComboBoxTest, TheBoxPaintsItsCurrentItemIntoItsContentPart) {
    TsxComboBox* combo = MakeCombo({u"Alpha", u"Beta"});
    auto* content = dynamic_cast<TsxContent*>(combo->FindResource("Content"));
    ASSERT_NE(content, nullptr);
    // The area is the combo's rect (20, 20, 140, 43) inset by 2. The pixel loop also leaves out
    // its right 20 columns.
    const TRect area{22, 22, 118, 41};
    auto inked = [&] {
        const TRenderedImage image = RenderControl(*Scene, {{0, 0, 400, 300}});
        int count = 0;
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right - 20; ++x)
                if (const std::uint32_t px = image.Pixel(x, y); ((px >> 16) & 0xFF) > 0xA0) ++count;
        return count;
    };
    combo->SetItemIndex(-1);
    const int none = inked();
    combo->SetItemIndex(0);
    // Choosing item 0 must add more than 20 inked pixels compared with no current item.
    EXPECT_GT(inked(), none + 20) << "the caption of the current item shows";
    TsxListBoxItem* item = combo->ListBox()->ItemByIndex(0);
    EXPECT_EQ(item->Height(), 19) << "its size comes back after painting";
    EXPECT_EQ(combo->GetData().AsWideString(), u"Alpha");
}

TEST_F(ComboBoxTest, AStoredFormKeepsTheItemsUnderTheBoxAndReadsThemBackIntoTheList) {
    TsxComboBox* combo = MakeCombo({u"One", u"Two"});
    combo->SetItemIndex(1);
    const std::string form = StoredText(*combo);
    // The items are written as TsxListBoxItem objects, while the internal list and pop-up classes
    // are not written at all.
    EXPECT_NE(form.find("object TsxListBoxItem"), std::string::npos) << form;
    EXPECT_EQ(form.find("TsxComboListBox"), std::string::npos) << form;
    EXPECT_EQ(form.find("TsxPopup"), std::string::npos) << form;

    TStringStream in(form);
    // Reading back with no owner must still rebuild the list from those item objects and restore
    // ItemIndex 1.
    TOwned<TsxObject> read(sxCreateObjectFromStream(nullptr, in));
    auto* copy = dynamic_cast<TsxComboBox*>(read.get());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->ListBox(), nullptr);
    EXPECT_EQ(Texts(*copy->ListBox()), (std::vector<std::u16string>{u"One", u"Two"}));
    EXPECT_EQ(copy->ItemIndex(), 1);
}

TEST_F(ComboBoxTest, TheHudBoxLooksForTheHudDropDownStyle) {
    auto* hud = Add<TsxHudComboBox>("hud", 0, 0, 100, 23);
    // The HUD combo only changes style names. Its list looks up "hudcombolistboxstyle" and the
    // string variant also gets HUD box and item styles.
    EXPECT_EQ(hud->ListBox()->Resource(), "hudcombolistboxstyle");
    auto* hudStrings = Add<TsxHudStringComboBox>("hudStrings", 0, 30, 100, 23);
    EXPECT_EQ(hudStrings->Resource(), "hudcomboboxstyle");
    EXPECT_EQ(hudStrings->ListBox()->Resource(), "hudcombolistboxstyle");
    EXPECT_EQ(hudStrings->ItemStyle(), "hudlistboxitemstyle");
}

// String boxes ------------------------------------------------------------------------------------------

TEST_F(ComboBoxTest, ThreeStringsGiveThreeLockedUnstoredItemsWithTheItemStyle) {
    auto* box = Add<TsxStringListBox>("strings", 0, 0, 150, 120);
    // The index is set before any items exist and survives the rebuild from strings.
    box->SetItemIndex(1);
    box->SetItems(Strings({u"Red", u"Green", u"Blue"}).get());
    EXPECT_EQ(Texts(*box), (std::vector<std::u16string>{u"Red", u"Green", u"Blue"}));
    for (int i = 0; i < 3; ++i) {
        TsxListBoxItem* item = box->ItemByIndex(i);
        EXPECT_TRUE(item->Locked());
        EXPECT_FALSE(item->Stored());
        EXPECT_EQ(item->Resource(), "listboxitemstyle");
        EXPECT_EQ(item->Height(), 19);
        EXPECT_TRUE(item->AutoTranslate());
    }
    EXPECT_EQ(box->ItemIndex(), 1) << "the current index survives";
    EXPECT_EQ(box->GetData().AsWideString(), u"Green");
    // SetData replaces the text of the current item, which is index 1.
    box->SetData(Variant(std::u16string(u"Lime")));
    EXPECT_EQ(Texts(*box)[1], u"Lime");
}

TEST_F(ComboBoxTest, FewerStringsLowerTheIndexToTheLastItemWithoutReporting) {
    auto* box = Add<TsxStringListBox>("strings", 0, 0, 150, 120);
    box->SetItems(Strings({u"A", u"B", u"C", u"D", u"E", u"F"}).get());
    box->SetItemIndex(5);
    box->OnChange = Changes.Handler();
    // Going from six strings to three moves index 5 to 2, the last item, and OnChange is not
    // called.
    box->SetItems(Strings({u"X", u"Y", u"Z"}).get());
    EXPECT_EQ(box->ItemIndex(), 2);
    EXPECT_EQ(Changes.Count(), 0);
}

TEST_F(ComboBoxTest, BuiltItemsTakeTheBoxsTextAlign) {
    auto* box = Add<TsxStringListBox>("strings", 0, 0, 150, 120);
    auto* combo = Add<TsxStringComboBox>("stringCombo", 0, 130, 150, 23);
    box->SetItems(Strings({u"A", u"B"}).get());
    combo->SetItems(Strings({u"A", u"B"}).get());
    EXPECT_EQ(box->ItemByIndex(0)->TextAlign(), sxTextAlignNear);
    // Alignment set after the items were built still reaches them. This holds for the list box and
    // for the combo's list.
    box->SetTextAlign(sxTextAlignFar);
    combo->SetTextAlign(sxTextAlignCenter);
    EXPECT_EQ(box->ItemByIndex(1)->TextAlign(), sxTextAlignFar);
    EXPECT_EQ(combo->ListBox()->ItemByIndex(1)->TextAlign(), sxTextAlignCenter);
}

TEST_F(ComboBoxTest, StringsChangedInsideAnUpdateWaitForItsEnd) {
    auto* box = Add<TsxStringListBox>("strings", 0, 0, 150, 120);
    box->BeginUpdate();
    box->SetItems(Strings({u"A", u"B"}).get());
    EXPECT_EQ(box->GetCount(), 0);
    box->BeginUpdate();
    box->EndUpdate();
    // Updates nest. Items set inside an update appear only when the outermost EndUpdate runs.
    EXPECT_EQ(box->GetCount(), 0) << "only the last EndUpdate builds";
    box->EndUpdate();
    EXPECT_EQ(box->GetCount(), 2);
}

TEST_F(ComboBoxTest, AStringComboAtFiveKeepsTwoAfterThreeStrings) {
    auto* combo = Add<TsxStringComboBox>("stringCombo", 0, 0, 150, 23);
    EXPECT_EQ(combo->Resource(), "comboboxstyle");
    combo->SetItems(Strings({u"A", u"B", u"C", u"D", u"E", u"F"}).get());
    combo->SetItemIndex(5);
    combo->SetItems(Strings({u"X", u"Y", u"Z"}).get());
    // Index 5 over three new strings becomes 2, and the box's data follows it to "Z".
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->GetData().AsWideString(), u"Z");
    // Changing the item height reaches existing items and leaves the index where it was.
    combo->SetItemHeight(24);
    EXPECT_EQ(combo->ListBox()->ItemByIndex(0)->Height(), 24);
    EXPECT_EQ(combo->ItemIndex(), 2);
}

TEST_F(ComboBoxTest, StoredStringBoxesKeepTheirStringsNotTheirItems) {
    auto* box = Add<TsxStringListBox>("strings", 0, 0, 150, 120);
    auto* combo = Add<TsxStringComboBox>("stringCombo", 0, 130, 150, 23);
    box->SetItems(Strings({u"Red", u"Green"}).get());
    combo->SetItems(Strings({u"Small", u"Large"}).get());
    combo->SetItemIndex(1);
    // Both boxes go through one loop, and the dynamic type of what is read back chooses which
    // checks apply.
    for (TsxObject* obj : {static_cast<TsxObject*>(box), static_cast<TsxObject*>(combo)}) {
        const std::string form = StoredText(*obj);
        EXPECT_EQ(form.find("TsxListBoxItem"), std::string::npos) << form;
        // The stored form carries the strings as Items.strings and no item objects.
        EXPECT_NE(form.find("Items.strings"), std::string::npos) << form;
        TStringStream in(form);
        TOwned<TsxObject> read(sxCreateObjectFromStream(nullptr, in));
        ASSERT_NE(read.get(), nullptr) << form;
        if (auto* copy = dynamic_cast<TsxStringComboBox*>(read.get())) {
            EXPECT_EQ(Texts(*copy->ListBox()), (std::vector<std::u16string>{u"Small", u"Large"}));
            EXPECT_EQ(copy->ItemIndex(), 1);
        } else {
            auto* list = dynamic_cast<TsxStringListBox*>(read.get());
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(Texts(*list), (std::vector<std::u16string>{u"Red", u"Green"}));
        }
    }
}

// Variants and registration -----------------------------------------------------------------------

TEST_F(ComboBoxTest, TheVariantsDifferByStyleAndLayout) {
    auto* horz = Add<TsxHorzListBox>("horz", 0, 0, 300, 80);
    EXPECT_EQ(horz->ListStyle(), sxListHorizontal);
    EXPECT_EQ(horz->Resource(), "listboxstyle");
    auto* hudHorz = Add<TsxHudHorzListBox>("hudHorz", 0, 90, 300, 80);
    EXPECT_EQ(hudHorz->Resource(), "hudlistboxstyle");
    EXPECT_EQ(hudHorz->ListStyle(), sxListHorizontal);
    auto* hudStrings = Add<TsxHudStringListBox>("hudStrings", 0, 180, 100, 80);
    EXPECT_EQ(hudStrings->Resource(), "hudlistboxstyle");
    EXPECT_EQ(hudStrings->ItemStyle(), "hudlistboxitemstyle");
    // The horizontal style is stored only when it differs.
    EXPECT_EQ(StoredText(*horz).find("ListStyle"), std::string::npos);
}

// True when sxObjectClassList has an entry that pairs Class with Category.
TEST(ListRegistration, FilesTheListsUnderTheirCategories) {
    auto listed = [](const std::string& Category, TClass Class) {
        const auto& list = sxObjectClassList();
        return std::any_of(list.begin(), list.end(), [&](const TsxObjectClassEntry& e) {
            return e.Category == Category && e.ObjectClass == Class;
        });
    };
    for (TClass c : {TsxListBox::StaticClass(), TsxComboBox::StaticClass(), TsxStringListBox::StaticClass(),
                     TsxStringComboBox::StaticClass(), TsxHorzListBox::StaticClass()})
        EXPECT_TRUE(listed("Lists", c)) << c->ClassName();
    EXPECT_TRUE(listed("Items", TsxListBoxItem::StaticClass()));
    for (TClass c : {TsxHudListBox::StaticClass(), TsxHudHorzListBox::StaticClass(), TsxHudComboBox::StaticClass(),
                     TsxHudStringListBox::StaticClass(), TsxHudStringComboBox::StaticClass()})
        EXPECT_TRUE(listed("HUD", c)) << c->ClassName();
}

}  // namespace
