// List boxes: the layout of the items, the current item and the selection,
// the pointer and the keys, sorting, check boxes and the painting of the
// selection and the alternating rows.
#include <string>
#include <vector>

#include "controls/sx_controls_checkbox.h"
#include "controls/sx_listbox.h"
#include "platform/rtl/utf.h"
#include "scene/sx_brush_object.h"
#include "tests/controls/scroll_fixture.h"
#include "tests/scene/recording_canvas.h"

namespace {

using scrollfx::ScrollTest;

// Orders items by the length of their text, longest first.
class TLengthOrder : public TObject {
    SX_CLASS(TLengthOrder, TObject)
public:
    // Returns B's length minus A's, so the result is negative when A is the longer; for "cccc"
    // against "a" it gives 1 - 4 = -3, and OnCompareDecidesTheOrder expects "cccc" first.
    int Compare(TsxListBoxItem* A, TsxListBoxItem* B) {
        return static_cast<int>(B->Text().size()) - static_cast<int>(A->Text().size());
    }
};

// Adds list builders and pointer and key helpers to ScrollTest; every list made here reports its
// OnChange to the fixture's Changes log.
class ListBoxTest : public ScrollTest {
protected:
    // A 120 x 100 list of Count items "item 0", "item 1", ...
    TsxListBox* List(int Count, const std::string& Name = "list") {
        TsxListBox* list = Make<TsxListBox>(Name);
        // A 120 x 100 list, which tests below rely on: three 19-high items leave empty space from
        // 57 down, and 20 items overflow and need the vertical bar.
        list->SetBounds(0, 0, 120, 100);
        // Every change of current item is recorded, so tests can count reports and read the sender
        // names.
        list->OnChange = Changes.Handler();
        for (int i = 0; i < Count; ++i) AddItem(*list, "item " + std::to_string(i));
        return list;
    }
    TsxListBoxItem* AddItem(TsxListBox& List, const std::string& Text, float Height = 19) {
        // The item is made with no owner and is then handed to the list by AddObject.
        auto* item = new TsxListBoxItem(nullptr);
        // The name is taken from the count before the item is added, so the first item is "i0";
        // tests compare sender names such as "i2" against this scheme.
        item->SetName("i" + std::to_string(List.GetCount()));
        item->SetText(UTF8ToUTF16(Text));
        // A height of 19 is the row pitch most expectations use: item i sits at Y = 19 * i, so
        // item 2 is at 38.
        item->SetHeight(Height);
        List.AddObject(item);
        // ApplyResource runs once the item is already in the list;
        // CheckBoxesShowOnlyWhenTheListAsks expects an item added this way after SetShowCheckboxes
        // to show its check box.
        item->ApplyResource();
        return item;
    }
    // The indexes of the selected items.
    static std::vector<int> Selected(TsxListBox& List) {
        // Scans every item in index order, so the result is sorted and empty when nothing is
        // selected.
        std::vector<int> selected;
        for (int i = 0; i < List.GetCount(); ++i)
            if (List.ItemByIndex(i)->IsSelected()) selected.push_back(i);
        return selected;
    }
    // Presses (and releases) the left button on the middle of an item.
    static void ClickItem(TsxListBox& List, int Index, TShiftState Shift = {}) {
        // Press and release fall on the same point, so this is a still click with no move between.
        const TsxPoint p = ItemPoint(List, Index);
        List.MouseDown(mbLeft, Shift, p.X, p.Y);
        List.MouseUp(mbLeft, Shift, p.X, p.Y);
    }
    // The middle of an item in the list's coordinates.
    static TsxPoint ItemPoint(TsxListBox& List, int Index) {
        TsxListBoxItem* item = List.ItemByIndex(Index);
        // The item's middle is taken through absolute coordinates and back, so any scroll offset
        // of the content is included in the point.
        return List.AbsoluteToLocal(item->LocalToAbsolute({item->Width() / 2, item->Height() / 2}));
    }
    static void Press(TsxListBox& List, std::uint16_t Key) {
        // A zero character: only the virtual key is under test.
        char16_t none = 0;
        // KeyDown takes the key by reference and sets it to 0 when it handles it.
        List.KeyDown(Key, none, {});
        // Every navigation case must consume its key, even one that leaves the index where it was,
        // such as Up on item 0.
        EXPECT_EQ(Key, 0) << "a navigation key is consumed";
    }
};

// Layout ----------------------------------------------------------------------------------

TEST_F(ListBoxTest, ItemsStackInOneColumnAsWideAsTheViewport) {
    // Three items of the default height 19.
    TsxListBox* list = List(3);
    const float width = sxRectWidth(list->ViewportRect());
    for (int i = 0; i < 3; ++i) {
        TsxListBoxItem* item = list->ItemByIndex(i);
        // Rows start at 0, 19 and 38.
        EXPECT_FLOAT_EQ(item->Position()->Y(), 19.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(item->Width(), width);
    }
    // The content is exactly as tall as the rows: 3 * 19 = 57.
    EXPECT_FLOAT_EQ(list->Content()->Height(), 57);
    // No index was set, yet the layout makes item 0 current.
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_TRUE(list->ItemByIndex(0)->IsSelected()) << "the current item is selected by the layout";
}

// Checks that a row's height is taken from its tallest item including that item's padding, and
// that shorter items in the row are stretched to it.
TEST_F(ListBoxTest, ARowTakesItsTallestPaddedItemAndStretchesTheOthers) {
    TsxListBox* list = List(0);
    // Two columns, so "small" and "tall" share the first row and "next" wraps.
    list->SetColumns(2);
    TsxListBoxItem* small = AddItem(*list, "small", 19);
    TsxListBoxItem* tall = AddItem(*list, "tall", 30);
    tall->Padding()->SetRect({0, 2, 0, 3});
    TsxListBoxItem* next = AddItem(*list, "next", 19);
    // The row height is 30 + 2 + 3 = 35, the tall item's height plus its top and bottom padding;
    // the small item is stretched to it.
    EXPECT_FLOAT_EQ(small->Height(), 35);
    // The padded item keeps its own height and is shifted instead.
    EXPECT_FLOAT_EQ(tall->Height(), 30);
    // Its top padding of 2 puts it at Y 2 within the row.
    EXPECT_FLOAT_EQ(tall->Position()->Y(), 2);
    EXPECT_FLOAT_EQ(next->Position()->Y(), 35) << "the second row starts below the first";
    const float column = sxRectWidth(list->ViewportRect()) / 2;
    // The second column starts at half the viewport width.
    EXPECT_FLOAT_EQ(tall->Position()->X(), column);
    // The first row's 35 plus the second row's 19 gives 54.
    EXPECT_FLOAT_EQ(list->Content()->Height(), 54);
}

TEST_F(ListBoxTest, ItemWidthFitsAsManyColumnsAsTheViewportTakes) {
    struct TCase {
        float ItemWidth;
        int Columns;
    };
    // With a fixed item width, the column count is derived from the viewport width.
    TsxListBox* list = List(5);
    // A viewport of 120: the bars need no room for five short items.
    list->SetBounds(0, 0, 122, 200);
    // The expectations below assume a viewport exactly 120 wide.
    ASSERT_FLOAT_EQ(sxRectWidth(list->ViewportRect()), 120);
    // 120 / 50 = 2.4 gives 2 columns, 120 / 40 gives 3, and 120 / 200 would give 0 but at least 1
    // column is kept.
    for (const TCase& c : {TCase{50, 2}, TCase{40, 3}, TCase{200, 1}}) {
        list->SetItemWidth(c.ItemWidth);
        EXPECT_EQ(list->Columns(), c.Columns) << c.ItemWidth;
        // The item takes the set width instead of being stretched to its column.
        EXPECT_FLOAT_EQ(list->ItemByIndex(1)->Width(), c.ItemWidth);
    }
    // Back to two columns of 50: item 1 sits beside item 0 at X 50, and item 2 wraps to the second
    // row at Y 19.
    list->SetItemWidth(50);
    EXPECT_FLOAT_EQ(list->ItemByIndex(1)->Position()->X(), 50);
    EXPECT_FLOAT_EQ(list->ItemByIndex(2)->Position()->Y(), 19) << "a new row";
}

TEST_F(ListBoxTest, ItemHeightSizesEveryItem) {
    TsxListBox* list = List(3);
    // Every item takes height 25, so item 2 moves to 2 * 25 = 50.
    list->SetItemHeight(25);
    EXPECT_FLOAT_EQ(list->ItemByIndex(2)->Height(), 25);
    EXPECT_FLOAT_EQ(list->ItemByIndex(2)->Position()->Y(), 50);
}

TEST_F(ListBoxTest, AHorizontalListStacksItemsInColumns) {
    TsxListBox* list = List(5);
    list->SetItemWidth(40);
    list->SetItemHeight(30);
    // In the horizontal style, Columns counts the items stacked down one column: the viewport
    // height divided by the item height of 30, rounded down.
    list->SetListStyle(sxListHorizontal);
    const float height = sxRectHeight(list->ViewportRect());
    const int perColumn = static_cast<int>(height / 30);
    EXPECT_EQ(list->Columns(), perColumn);
    TsxListBoxItem* first = list->ItemByIndex(0);
    TsxListBoxItem* second = list->ItemByIndex(1);
    EXPECT_FLOAT_EQ(second->Position()->Y(), 30);
    EXPECT_FLOAT_EQ(second->Position()->X(), first->Position()->X());
    // The item at index perColumn is the first of the second column, one item width (40) to the
    // right, back at the top.
    TsxListBoxItem* nextColumn = list->ItemByIndex(perColumn);
    EXPECT_FLOAT_EQ(nextColumn->Position()->X(), 40);
    EXPECT_FLOAT_EQ(nextColumn->Position()->Y(), 0);
}

TEST_F(ListBoxTest, ManyItemsScrollAndTheCurrentItemIsScrolledIntoView) {
    // 20 rows of 19 make 380, far more than the 100-high list, so the vertical bar shows.
    TsxListBox* list = List(20);
    TsxScrollBar* bar = list->VScrollBar();
    ASSERT_TRUE(bar->Visible());
    const TsxRect viewport = list->ViewportRect();
    list->SetItemIndex(10);
    TsxListBoxItem* item = list->ItemByIndex(10);
    // The item's bottom in viewport terms: its Y in the content plus the content's offset, which
    // is negative once scrolled, plus its height.
    const float bottom = item->Position()->Y() + list->Content()->Position()->Y() + item->Height();
    // Scrolling down to an item moves it no further than needed, so its bottom lands on the
    // viewport's bottom edge.
    EXPECT_FLOAT_EQ(bottom, viewport.Bottom) << "brought up to the bottom edge";
    list->SetItemIndex(2);
    // Scrolling back up aligns the item's top with the viewport's top edge instead.
    EXPECT_FLOAT_EQ(list->ItemByIndex(2)->Position()->Y() + list->Content()->Position()->Y(), viewport.Top);
    // Item 2 starts at 2 * 19 = 38, so the bar's value is 38.
    EXPECT_FLOAT_EQ(bar->Value(), 38);
}

// Current item and selection ---------------------------------------------------------------

TEST_F(ListBoxTest, SettingTheIndexMovesTheSelectionAndReportsTheNewItem) {
    TsxListBox* list = List(3);
    // Only the new current item stays selected in a single-select list.
    list->SetItemIndex(2);
    EXPECT_EQ(Selected(*list), std::vector<int>{2});
    // The report's sender is the new current item.
    ASSERT_EQ(Changes.Senders, std::vector<std::string>{"i2"});
    list->SetItemIndex(2);
    EXPECT_EQ(Changes.Count(), 1) << "the same index fires nothing";
    // -1 leaves no current item and clears the selection.
    list->SetItemIndex(-1);
    EXPECT_EQ(list->GetSelected(), nullptr);
    EXPECT_EQ(Selected(*list), std::vector<int>{});
    // The change log records a nil sender as "?".
    EXPECT_EQ(Changes.Senders.back(), "?") << "no item: a nil sender";
}

TEST_F(ListBoxTest, NoChangeIsReportedInsideAnUpdate) {
    TsxListBox* list = List(3);
    // A change made inside BeginUpdate / EndUpdate is applied but not reported, neither at once
    // nor at EndUpdate.
    list->BeginUpdate();
    list->SetItemIndex(1);
    list->EndUpdate();
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(Changes.Count(), 0);
}

TEST_F(ListBoxTest, SelectingAnItemMakesItCurrent) {
    TsxListBox* list = List(3);
    // Selecting through the item's own setter updates the list's index too.
    list->ItemByIndex(1)->SetIsSelected(true);
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(Selected(*list), std::vector<int>{1});
}

TEST_F(ListBoxTest, FreeingTheCurrentLastItemMovesTheIndexToTheNewLast) {
    TsxListBox* list = List(3);
    list->SetItemIndex(2);
    // Freeing the current item at the end moves the index to the new last item (1) and selects it.
    list->ItemByIndex(2)->Free();
    EXPECT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_TRUE(list->ItemByIndex(1)->IsSelected());
    // Freeing item 0 shifts the remaining item down to index 0, and the index follows it.
    list->ItemByIndex(0)->Free();
    EXPECT_EQ(list->ItemIndex(), 0) << "the one item left";
}

TEST_F(ListBoxTest, ClearFreesTheItemsAndScrollsBack) {
    TsxListBox* list = List(20);
    // Scrolled away from the top before clearing.
    list->VScrollBar()->SetValue(50);
    list->Clear();
    EXPECT_EQ(list->GetCount(), 0);
    // Clear also resets the scroll offset to 0 and hides the bar that 20 items needed.
    EXPECT_EQ(list->VScrollOffset(), 0);
    EXPECT_FALSE(list->VScrollBar()->Visible());
    EXPECT_EQ(list->ItemIndex(), -1);
}

TEST_F(ListBoxTest, DataIsTheCurrentItemsText) {
    TsxListBox* list = List(2);
    list->SetItemIndex(1);
    // Data reads the current item's text.
    EXPECT_EQ(list->GetData().AsWideString(), u"item 1");
    // Writing a string renames the current item.
    list->SetData(Variant(std::u16string(u"renamed")));
    EXPECT_EQ(list->ItemByIndex(1)->Text(), u"renamed");
    list->SetItemIndex(-1);
    // With no current item Data reads as an empty string.
    EXPECT_EQ(list->GetData().AsWideString(), u"");
    // And a string written then is dropped: no item is renamed.
    list->SetData(Variant(std::u16string(u"lost")));
    EXPECT_EQ(list->ItemByIndex(0)->Text(), u"item 0");
    // A separate log, so reports to the bound handler can be told apart from the fixture's
    // Changes.
    rangefx::TChangeLog bound;
    // An event passed as Data replaces OnChange, so the next index change goes to this log only.
    list->SetData(sxEventToVariant(bound.Handler()));
    list->SetItemIndex(0);
    EXPECT_EQ(bound.Senders, std::vector<std::string>{"i0"}) << "a handler becomes OnChange";
}

// Keys ------------------------------------------------------------------------------------------

TEST_F(ListBoxTest, NavigationKeysMoveTheCurrentItem) {
    struct TCase {
        int Count;
        int Columns;
        int From;
        std::uint16_t Key;
        int To;
    };
    // Each case is count, columns, start, key and expected index. End goes to Count minus Columns,
    // floored at 0: 10 - 3 = 7, and 2 - 3 gives 0. Up and Down move by Columns and are clamped to
    // the ends (2 - 3 gives 0, 8 + 3 gives 9); Left and Right move by one and stop at the ends.
    const TCase cases[] = {
        {5, 1, 0, VK_END, 4},   {10, 3, 0, VK_END, 7},  {2, 3, 1, VK_END, 0},  {5, 1, 3, VK_HOME, 0},
        {5, 1, 0, VK_UP, 0},    {10, 3, 2, VK_UP, 0},   {10, 3, 7, VK_UP, 4},  {10, 3, 8, VK_DOWN, 9},
        {10, 3, 1, VK_DOWN, 4}, {5, 1, 4, VK_DOWN, 4},  {5, 1, 2, VK_LEFT, 1}, {5, 1, 0, VK_LEFT, 0},
        {5, 1, 2, VK_RIGHT, 3}, {5, 1, 4, VK_RIGHT, 4},
    };
    for (const TCase& c : cases) {
        TsxListBox* list = List(c.Count);
        list->SetColumns(c.Columns);
        list->SetItemIndex(c.From);
        Press(*list, c.Key);
        EXPECT_EQ(list->ItemIndex(), c.To) << c.Count << " items, " << c.Columns << " columns, key " << c.Key
                                           << " from " << c.From;
        // Each case builds and frees its own list.
        list->Free();
    }
}

TEST_F(ListBoxTest, KeysOfAnEmptyListAndOtherKeysAreLeftAlone) {
    // With no items, even Down is left unconsumed.
    TsxListBox* list = List(0);
    std::uint16_t key = VK_DOWN;
    char16_t none = 0;
    list->KeyDown(key, none, {});
    EXPECT_EQ(key, VK_DOWN);
    AddItem(*list, "one");
    // Page Down is not handled once the list has items either, and the key is left as it was.
    key = VK_NEXT;
    list->KeyDown(key, none, {});
    EXPECT_EQ(key, VK_NEXT) << "Page Down is not the list's";
}

// Pointer -----------------------------------------------------------------------------------------

TEST_F(ListBoxTest, APressMakesTheItemUnderThePointerCurrent) {
    TsxListBox* list = List(3);
    // A still click makes item 2 current and selects it alone.
    ClickItem(*list, 2);
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(Selected(*list), std::vector<int>{2});
    // The press sets an anchor and the release clears it.
    EXPECT_EQ(list->Anchor(), nullptr) << "the release forgets the anchor";
}

TEST_F(ListBoxTest, MultiSelectPressesSelectAloneByRangeOrByToggle) {
    TsxListBox* list = List(6);
    // Multi-select is where Shift and Ctrl presses differ from a plain press.
    list->SetMultiSelect(true);
    ClickItem(*list, 1);
    EXPECT_EQ(Selected(*list), std::vector<int>{1});
    // Shift selects from the current item 1 to the pressed item 4 and makes 4 current.
    ClickItem(*list, 4, {ssShift});
    EXPECT_EQ(Selected(*list), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list->ItemIndex(), 4);
    // The count before the Ctrl presses, which must not add reports.
    const int reported = Changes.Count();
    // Ctrl toggles the pressed item, here clearing the selected item 2.
    ClickItem(*list, 2, {ssCtrl});
    EXPECT_EQ(Selected(*list), (std::vector<int>{1, 3, 4})) << "Ctrl clears a selected item";
    ClickItem(*list, 5, {ssCtrl});
    EXPECT_EQ(Selected(*list), (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(list->ItemIndex(), 4) << "a Ctrl press only toggles: the current item stays";
    EXPECT_EQ(Changes.Count(), reported) << "and no new current item is reported";
    // A plain press drops the rest of the selection.
    ClickItem(*list, 0);
    EXPECT_EQ(Selected(*list), std::vector<int>{0}) << "a plain press selects the item alone";
}

TEST_F(ListBoxTest, AShiftPressAboveTheCurrentItemSelectsTheRangeUpwards) {
    TsxListBox* list = List(6);
    list->SetMultiSelect(true);
    // Item 4 is current, so the Shift range runs upwards from it.
    ClickItem(*list, 4);
    ClickItem(*list, 1, {ssShift});
    EXPECT_EQ(Selected(*list), (std::vector<int>{1, 2, 3, 4}));
    // The pressed item becomes current, not the far end of the range.
    EXPECT_EQ(list->ItemIndex(), 1);
}

TEST_F(ListBoxTest, ACtrlDragTogglesEachItemItReachesOnceAndMakesItCurrent) {
    TsxListBox* list = List(6);
    list->SetMultiSelect(true);
    // Item 0 is current and selected.
    ClickItem(*list, 0);
    const TsxPoint two = ItemPoint(*list, 2);
    // The Ctrl press toggles item 2 on but leaves item 0 current.
    list->MouseDown(mbLeft, {ssCtrl}, two.X, two.Y);
    // A move that stays on the pressed item does not toggle it back.
    list->MouseMove({ssLeft, ssCtrl}, two.X + 3, two.Y + 1, 3, 1);
    EXPECT_EQ(Selected(*list), (std::vector<int>{0, 2})) << "moving on the pressed item toggles it no more";
    EXPECT_EQ(list->ItemIndex(), 0);
    const TsxPoint three = ItemPoint(*list, 3);
    // Reaching item 3 toggles it and, unlike the press, makes it current.
    list->MouseMove({ssLeft, ssCtrl}, three.X, three.Y, 0, three.Y - two.Y);
    EXPECT_EQ(Selected(*list), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(list->ItemIndex(), 3);
    list->MouseUp(mbLeft, {ssCtrl}, three.X, three.Y);
}

TEST_F(ListBoxTest, DraggingOverItemsSelectsTheRangeFromTheAnchor) {
    TsxListBox* list = List(6);
    list->SetMultiSelect(true);
    const TsxPoint from = ItemPoint(*list, 1);
    const TsxPoint to = ItemPoint(*list, 3);
    // A plain press on item 1 sets it as the anchor.
    list->MouseDown(mbLeft, {}, from.X, from.Y);
    // Dragging to item 3 selects the range from the anchor, 1 through 3.
    list->MouseMove({ssLeft}, to.X, to.Y, 0, to.Y - from.Y);
    EXPECT_EQ(Selected(*list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list->ItemIndex(), 3);
    list->MouseUp(mbLeft, {}, to.X, to.Y);
    EXPECT_EQ(list->Anchor(), nullptr);
}

TEST_F(ListBoxTest, ShiftPressWithoutACurrentItemSelectsTheItemAlone) {
    TsxListBox* list = List(4);
    list->SetMultiSelect(true);
    // No current item, so a Shift press has no start for a range.
    list->SetItemIndex(-1);
    const TsxPoint p = ItemPoint(*list, 2);
    // The press selects item 2 alone and anchors it.
    list->MouseDown(mbLeft, {ssShift}, p.X, p.Y);
    EXPECT_EQ(Selected(*list), std::vector<int>{2});
    EXPECT_EQ(list->Anchor(), list->ItemByIndex(2));
    EXPECT_EQ(list->ItemIndex(), 2);
    list->MouseUp(mbLeft, {}, p.X, p.Y);
}

TEST_F(ListBoxTest, ADragFromEmptySpaceSelectsTheFirstItemReachedAlone) {
    TsxListBox* list = List(3);
    list->SetMultiSelect(true);
    // Below the last item.
    list->MouseDown(mbLeft, {}, 20, 90);
    // A press on empty space sets no anchor.
    EXPECT_EQ(list->Anchor(), nullptr);
    const TsxPoint p = ItemPoint(*list, 1);
    // The first item the drag reaches is selected alone and becomes the anchor.
    list->MouseMove({ssLeft}, p.X, p.Y, 0, 0);
    EXPECT_EQ(Selected(*list), std::vector<int>{1});
    EXPECT_EQ(list->Anchor(), list->ItemByIndex(1));
    list->MouseUp(mbLeft, {}, p.X, p.Y);
}

TEST_F(ListBoxTest, AnAnchorFreedWhileTheButtonIsHeldIsForgotten) {
    TsxListBox* list = List(4);
    list->SetMultiSelect(true);
    const TsxPoint from = ItemPoint(*list, 0);
    // The press on item 0 makes it the anchor.
    list->MouseDown(mbLeft, {}, from.X, from.Y);
    ASSERT_NE(list->Anchor(), nullptr);
    // A handler rebuilds the items while the button is held.
    list->Clear();
    AddItem(*list, "new 0");
    AddItem(*list, "new 1");
    // The list forgets the freed anchor instead of keeping its pointer.
    EXPECT_EQ(list->Anchor(), nullptr);
    const TsxPoint to = ItemPoint(*list, 1);
    // With no anchor, the move selects the reached item alone, as from empty space.
    list->MouseMove({ssLeft}, to.X, to.Y, 0, 0);
    EXPECT_EQ(Selected(*list), std::vector<int>{1});
    list->MouseUp(mbLeft, {}, to.X, to.Y);
}

TEST_F(ListBoxTest, WithMouseTrackingOnlyAStillReleaseSelects) {
    TsxListBox* list = List(20);
    // Mouse tracking lets a drag scroll the list.
    list->SetMouseTracking(true);
    // Animation is off; the bar's value is read straight after the drag.
    list->SetAnimated(false);
    const TsxPoint p = ItemPoint(*list, 2);
    list->MouseDown(mbLeft, {}, p.X, p.Y);
    EXPECT_EQ(list->ItemIndex(), 0) << "a press selects nothing";
    list->MouseUp(mbLeft, {}, p.X, p.Y);
    EXPECT_EQ(list->ItemIndex(), 2);
    // A 10-unit upward drag scrolls the content by 10 instead of selecting.
    Drag(*list, {p.X, p.Y}, {{p.X, p.Y - 10}});
    EXPECT_EQ(list->ItemIndex(), 2) << "a drag scrolls instead";
    EXPECT_FLOAT_EQ(list->VScrollBar()->Value(), 10);
}

TEST_F(ListBoxTest, APressOnAnItemFiresItsClick) {
    TsxListBox* list = List(2);
    TsxListBoxItem* item = list->ItemByIndex(1);
    // The item's OnClick shares the Changes log, so both reports arrive in one ordered list.
    item->OnClick = Changes.Handler();
    ClickItem(*list, 1);
    EXPECT_EQ(Changes.Senders, (std::vector<std::string>{"i1", "i1"})) << "the change, then the click";
}

// Sorting ---------------------------------------------------------------------------------------------

TEST_F(ListBoxTest, SortedListsOrderTheirItemsByTextIgnoringCase) {
    TsxListBox* list = List(0);
    for (const char* text : {"pear", "Apple", "banana"}) AddItem(*list, text);
    // Sorting is in place and ignores case, so "Apple" comes before "banana" though the capital
    // would order it differently by code.
    list->SetSorted(true);
    std::vector<std::u16string> texts;
    for (int i = 0; i < list->GetCount(); ++i) texts.push_back(list->ItemByIndex(i)->Text());
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"Apple", u"banana", u"pear"}));
    // The items are moved in the layout, not just reordered in the list.
    EXPECT_FLOAT_EQ(list->ItemByIndex(1)->Position()->Y(), 19) << "laid out in the new order";
}

TEST_F(ListBoxTest, SortingASingleSelectListKeepsTheSameItemSelectedAtItsNewPlace) {
    TsxListBox* list = List(0);
    for (const char* text : {"pear", "Apple", "banana"}) AddItem(*list, text);
    // "pear" is current before the sort.
    list->SetItemIndex(0);
    const int reported = Changes.Count();
    list->SetSorted(true);
    // "pear" moves to index 2 and the selection and index follow it.
    EXPECT_EQ(Selected(*list), std::vector<int>{2});
    EXPECT_EQ(list->ItemIndex(), 2);
    ASSERT_NE(list->GetSelected(), nullptr);
    EXPECT_EQ(list->GetSelected()->Text(), u"pear");
    EXPECT_EQ(Changes.Count(), reported) << "the current item is the same";
}

TEST_F(ListBoxTest, OnCompareDecidesTheOrder) {
    TsxListBox* list = List(0);
    for (const char* text : {"bb", "a", "cccc"}) AddItem(*list, text);
    TLengthOrder order;
    // OnCompare replaces the text order with TLengthOrder's, longest first.
    list->OnCompare = Method<&TLengthOrder::Compare>(&order);
    list->SetSorted(true);
    EXPECT_EQ(list->ItemByIndex(0)->Text(), u"cccc");
    EXPECT_EQ(list->ItemByIndex(2)->Text(), u"a");
    // The handler points at a local object, so it is reset before that object goes away.
    list->OnCompare = nullptr;
}

// Check boxes -------------------------------------------------------------------------------------------

TEST_F(ListBoxTest, CheckBoxesShowOnlyWhenTheListAsks) {
    TsxListBox* list = List(2);
    // The check box part exists before it is shown.
    TsxCheckBox* check = list->ItemByIndex(0)->CheckPart();
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->Visible());
    // Turning check boxes on shows them on items already in the list.
    list->SetShowCheckboxes(true);
    EXPECT_TRUE(check->Visible());
    EXPECT_TRUE(AddItem(*list, "late")->CheckPart()->Visible()) << "an item styled later";
}

TEST_F(ListBoxTest, ClickingACheckBoxChecksTheItemMakesItCurrentAndReports) {
    TsxListBox* list = List(3);
    list->SetShowCheckboxes(true);
    rangefx::TChangeLog checks;
    // Check reports go to their own log, apart from Changes.
    list->OnChangeCheck = checks.Handler();
    TsxListBoxItem* item = list->ItemByIndex(2);
    // A click on the check box part checks the item, makes it current and reports it.
    Click(*item->CheckPart(), 5, 5);
    EXPECT_TRUE(item->IsChecked());
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(checks.Senders, std::vector<std::string>{"i2"});
    // Unchecking from code updates the check box part but raises no check report.
    item->SetIsChecked(false);
    EXPECT_FALSE(item->CheckPart()->IsChecked()) << "code reaches the check box";
    EXPECT_EQ(checks.Count(), 1) << "but reports nothing";
}

// Painting -----------------------------------------------------------------------------------------------

class ListBoxPaintTest : public ListBoxTest {
protected:
    // The FillRect calls PaintContent makes, with their fill colours.
    std::vector<TCanvasCall> Fills(TsxListBox& List) {
        // A 200 x 200 canvas that records each drawing call.
        TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(200, 200);
        // Paints the content's whole local rect, so every row is offered for painting.
        List.PaintContent(canvas.get(), List.Content()->GetLocalRect());
        std::vector<TCanvasCall> fills;
        // Only fills are kept: the selection and alternating rows are drawn with FillRect.
        for (const TCanvasCall& c : canvas->Calls)
            if (c.Name == "FillRect") fills.push_back(c);
        return fills;
    }
};

TEST_F(ListBoxPaintTest, TheSelectionIsPaintedWithTheStylesBrushWhileFocused) {
    TsxListBox* list = List(3);
    list->SetItemIndex(1);
    // By default the selection is hidden while the list lacks focus.
    EXPECT_TRUE(Fills(*list).empty()) << "unfocused, the selection hides";
    list->EnterFocus();
    std::vector<TCanvasCall> fills = Fills(*list);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].FillColor, list->SelectionBrush()->GetSolidColor());
    // The fill covers item 1, whose row starts at 19.
    EXPECT_EQ(fills[0].Rect.Top, 19);
    // The style's "selection" resource is where the list's selection brush comes from.
    auto* part = dynamic_cast<TsxBrushObject*>(list->FindResource("selection"));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(list->SelectionBrush()->GetSolidColor(), part->Brush()->GetSolidColor()) << "copied from the style";
    // With hiding off, the selection stays painted after focus is lost.
    list->SetHideSelectionUnfocused(false);
    list->KillFocus();
    EXPECT_EQ(Fills(*list).size(), 1u);
}

// Past 32,768 units down the content, beyond the grid sxIntersectRect works on.
TEST_F(ListBoxPaintTest, TheRowsAndTheSelectionFarDownALongListArePainted) {
    TsxListBox* list = List(0);
    list->BeginUpdate();
    // 200 items of height 200, added in one update.
    for (int i = 0; i < 200; ++i) AddItem(*list, "item " + std::to_string(i), 200);
    list->EndUpdate();
    // Alternating rows are filled on odd indexes, as AlternatingRowsAndEverySelectedItem shows.
    list->SetAlternatingRowBackground(true);
    list->EnterFocus();
    // Item 199 is odd and current, and its row starts at 199 * 200 = 39800.
    list->SetItemIndex(199);
    std::vector<std::pair<TsxColor, float>> painted;
    for (const TCanvasCall& c : Fills(*list)) painted.emplace_back(c.FillColor, c.Rect.Top);
    // Only item 199 is in view, so just its row fill and its selection fill are painted, both at
    // 39800.
    EXPECT_EQ(painted, (std::vector<std::pair<TsxColor, float>>{{list->AlternatingRowBrush()->GetSolidColor(), 39800},
                                                                 {list->SelectionBrush()->GetSolidColor(), 39800}}));
}

TEST_F(ListBoxPaintTest, AlternatingRowsAndEverySelectedItem) {
    TsxListBox* list = List(5);
    // Selection painted without focus, so the test needs no EnterFocus.
    list->SetHideSelectionUnfocused(false);
    list->SetAlternatingRowBackground(true);
    list->SetMultiSelect(true);
    // Item 0 is still selected from the layout, so items 0, 2 and 4 end up selected.
    list->ItemByIndex(2)->SetIsSelected(true);
    list->ItemByIndex(4)->SetIsSelected(true);
    const TsxColor rows = list->AlternatingRowBrush()->GetSolidColor();
    const TsxColor selection = list->SelectionBrush()->GetSolidColor();
    std::vector<std::pair<TsxColor, float>> painted;
    for (const TCanvasCall& c : Fills(*list)) painted.emplace_back(c.FillColor, c.Rect.Top);
    // Row fills come first, for odd items 1 and 3 (tops 19 and 57), then selection fills for items
    // 0, 2 and 4 (tops 0, 38 and 76).
    EXPECT_EQ(painted, (std::vector<std::pair<TsxColor, float>>{
                           {rows, 19}, {rows, 57}, {selection, 0}, {selection, 38}, {selection, 76}}));
}

}  // namespace
