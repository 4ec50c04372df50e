// A window showing scroll boxes (plain, framed, HUD) and list boxes (one and
// several columns, multiple selection with check boxes, HUD) in their default
// styles, for looking at them on a real display. The program runs until its
// window is closed, or for the number of seconds given first.
#include <cstdlib>
#include <string>

#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_listbox.h"
#include "controls/sx_scrollbox.h"
#include "platform/rtl/utf.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_objects_text.h"
#include "tests/support/demo_scene.h"
#include "tests/support/demo_window.h"

namespace {

// A grid of coloured tiles larger than the box, so both bars show.
void Tiles(TsxScrollBox* Box, int Columns, int Rows) {
    // Colours cycle by (r + c) % 5, so tiles next to each other in a row or a column differ; the
    // tile at r = 1, c = 2 takes colors[3].
    const TsxColor colors[] = {0xFF3B6EA8, 0xFF4F8A4B, 0xFFB0873A, 0xFF9A4A4A, 0xFF6A5A9E};
    Box->BeginUpdate();
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c) {
            // Tiles are 48 x 36 on a 56 x 44 pitch with an 8-pixel margin; six columns by six rows
            // reach 8 + 5 * 56 + 48 = 336 wide and 8 + 5 * 44 + 36 = 264 high, past the 200 x 150
            // plain box on both axes.
            auto* tile = DemoAdd<TsxRectangle>(Box, 8 + c * 56.0f, 8 + r * 44.0f, 48, 36);
            tile->Fill()->SetSolidColor(colors[(r + c) % 5]);
            tile->Stroke()->SetSolidColor(0x40FFFFFF);
            tile->SetxRadius(4);
            tile->SetyRadius(4);
        }
    Box->EndUpdate();
}

template <class T>
T* List(TsxObject* Parent, float X, float Y, float W, float H, int Count, const char* Prefix) {
    T* list = DemoAdd<T>(Parent, X, Y, W, H);
    list->BeginUpdate();
    for (int i = 0; i < Count; ++i) {
        // Each item is made without an owner and then handed to the list by AddObject.
        auto* item = new TsxListBoxItem(nullptr);
        // The label is built in UTF-8 and then converted; Prefix "Style" with i = 0 gives "Style
        // 1".
        item->SetText(UTF8ToUTF16(std::string(Prefix) + " " + std::to_string(i + 1)));
        list->AddObject(item);
    }
    list->EndUpdate();
    return list;
}

void BuildScene(TsxObject* Root) {
    DemoHeading(Root, 20, 14, u"Scroll box");
    auto* plain = DemoAdd<TsxScrollBox>(Root, 20, 36, 200, 150);
    Tiles(plain, 6, 6);
    plain->ApplyResource();
    plain->VScrollBar()->SetValue(40);

    DemoHeading(Root, 240, 14, u"Framed scroll box");
    auto* framed = DemoAdd<TsxFramedScrollBox>(Root, 240, 36, 200, 150);
    // Three columns by eight rows come to 8 + 2 * 56 + 48 = 168 wide, inside the 200-wide box, and
    // 8 + 7 * 44 + 36 = 352 high, so this box overflows only downward.
    Tiles(framed, 3, 8);
    framed->SetUseSmallScrollBars(true);

    DemoHeading(Root, 20, 206, u"List box (focused)");
    auto* list = List<TsxListBox>(Root, 20, 228, 200, 180, 14, "Style");
    list->SetAlternatingRowBackground(true);
    // Index 3 is the fourth item, "Style 4", since the labels count from 1.
    list->SetItemIndex(3);
    list->SetFocus();

    DemoHeading(Root, 240, 206, u"Several selected, check boxes");
    auto* multi = List<TsxListBox>(Root, 240, 228, 200, 180, 7, "Size");
    multi->SetMultiSelect(true);
    multi->SetShowCheckboxes(true);
    multi->SetHideSelectionUnfocused(false);
    multi->ApplyResource();
    // Indices 1, 2 and 4 are selected and 0, 2 and 5 checked, so "Size 3" (index 2) shows both
    // states at once.
    for (int i : {1, 2, 4}) multi->ItemByIndex(i)->SetIsSelected(true);
    for (int i : {0, 2, 5}) {
        TsxListBoxItem* item = multi->ItemByIndex(i);
        // Each item's own style is applied before it is checked.
        item->ApplyResource();
        item->SetIsChecked(true);
    }

    DemoHeading(Root, 20, 426, u"List box in three columns");
    // Thirteen items over three columns; index 7 is "Item 8".
    auto* grid = List<TsxListBox>(Root, 20, 448, 420, 90, 13, "Item");
    grid->SetColumns(3);
    grid->SetItemIndex(7);
    grid->SetHideSelectionUnfocused(false);

    // HUD forms on a translucent dark panel.
    auto* hud = DemoAdd<TsxRectangle>(Root, 460, 14, 250, 524);
    hud->Fill()->SetSolidColor(0xE0161616);
    hud->Stroke()->SetSolidColor(0x40FFFFFF);
    hud->SetxRadius(8);
    hud->SetyRadius(8);
    // With hit testing off the panel takes no presses itself, so they reach the boxes placed on
    // it.
    hud->SetHitTest(false);
    DemoHeading(hud, 16, 12, u"HUD scroll box", 0xFFB0B0B0);
    auto* hudBox = DemoAdd<TsxScrollBox>(hud, 16, 34, 218, 180);
    hudBox->SetResource("hudscrollboxstyle");
    Tiles(hudBox, 5, 6);
    DemoHeading(hud, 16, 232, u"HUD list box", 0xFFB0B0B0);
    // Positions here are inside the HUD panel: the list runs from 254 to 504, leaving 20 pixels
    // above the panel's 524-pixel bottom.
    auto* hudList = List<TsxHudListBox>(hud, 16, 254, 218, 250, 16, "Layer");
    hudList->SetAlternatingRowBackground(true);
    hudList->SetHideSelectionUnfocused(false);
    hudList->SetItemIndex(2);
}

}  // namespace

int main(int argc, char** argv) {
    // The optional run time is read from the arguments before the window is built from them.
    const double seconds = DemoSeconds(argc, argv);
    TDemoWindow demo(argc, argv, "Scroll boxes and list boxes", 730, 560);
    // The root layout has no owner and joins the scene before BuildScene fills it.
    auto* root = new TsxLayout(nullptr);
    demo.Scene().AddObject(root);
    BuildScene(root);
    demo.Run(seconds);
    return 0;
}
