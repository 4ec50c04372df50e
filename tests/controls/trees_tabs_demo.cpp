// A window with a three-level tree view with check boxes, a tab control of
// three tabs with their pages and a HUD tab control, in their default styles,
// for trying them on a real display. It writes what the user does to them (the
// selection, checks, the tab chosen) to its output, one line each, and at
// start the client coordinates of the rows and tabs, so that a script can
// drive it. The program runs until its window is closed, or for the number of
// seconds given first; a second argument N adds N / 100 branches of 100 items
// each to the tree, for trying it with many items.
//   trees_tabs_demo [SECONDS [ITEMS]]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_tabcontrol.h"
#include "controls/sx_treeview.h"
#include "platform/rtl/utf.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_shapes.h"
#include "tests/support/demo_scene.h"
#include "tests/support/demo_window.h"

namespace {

void Say(const std::string& Line) {
    std::printf("%s\n", Line.c_str());
    std::fflush(stdout);
}

std::string TextOf(const TsxTextControl& Control) { return UTF16ToUTF8(Control.Text()); }

// Writes each change of the controls it is handed to the output.
class TReporter : public TObject {
    SX_CLASS(TReporter, TObject)
public:
    void TreeChanged(TObject* Sender) {
        auto* tree = dynamic_cast<TsxTreeView*>(Sender);
        if (!tree) return;
        std::string selected;
        std::vector<TsxTreeViewItem*> stack;
        for (int i = tree->ItemCount() - 1; i >= 0; --i) stack.push_back(tree->Items(i));
        while (!stack.empty()) {
            TsxTreeViewItem* item = stack.back();
            stack.pop_back();
            if (item->IsSelected()) selected += (selected.empty() ? "" : ",") + TextOf(*item);
            for (int i = item->Count() - 1; i >= 0; --i) stack.push_back(item->Items(i));
        }
        TsxTreeViewItem* current = tree->Selected();
        Say("tree current=" + (current ? TextOf(*current) : std::string("-")) + " selected=" + selected +
            " visible=" + std::to_string(tree->GlobalCount()));
    }
    void Checked(TObject* Sender) {
        if (auto* item = dynamic_cast<TsxTreeViewItem*>(Sender))
            Say("check " + TextOf(*item) + (item->IsChecked() ? " on" : " off"));
    }
    // A page's button toggles the check box above it.
    void ToggleCheck(TObject* Sender) {
        auto* button = dynamic_cast<TsxObject*>(Sender);
        if (!button || !button->Parent()) return;
        for (TsxObject* child : button->Parent()->ChildObjects())
            if (auto* check = dynamic_cast<TsxCheckBox*>(child)) check->SetIsChecked(!check->IsChecked());
    }
    void PageChecked(TObject* Sender) {
        if (auto* check = dynamic_cast<TsxCheckBox*>(Sender))
            Say("page " + TextOf(*check) + (check->IsChecked() ? " on" : " off"));
    }
    void TabChanged(TObject* Sender) {
        if (auto* tabs = dynamic_cast<TsxTabControl*>(Sender))
            Say(std::string(dynamic_cast<TsxHudTabControl*>(tabs) ? "hud" : "tabs") + " " +
                std::to_string(tabs->ItemIndex()));
    }
};

TsxTreeViewItem* Node(TsxObject& Parent, const char16_t* Text) {
    auto* item = new TsxTreeViewItem(nullptr);
    item->SetText(Text);
    Parent.AddObject(item);
    return item;
}

// Shapes (Rectangles (Rounded, Square), Ellipses (Circle), Paths),
// Effects (Shadow, Glow), Layers (Background, Foreground); all collapsed;
// then Extra / 100 branches "Branch N" of 100 items "Item N.M".
TsxTreeView* BuildTree(TsxObject& Root, TReporter& Reporter, int Extra) {
    DemoHeading(&Root, 20, 14, u"Tree view");
    auto* tree = DemoAdd<TsxTreeView>(&Root, 20, 36, 220, 300);
    tree->SetMultiSelect(true);
    tree->SetShowCheckboxes(true);
    tree->BeginUpdate();
    TsxTreeViewItem* shapes = Node(*tree, u"Shapes");
    TsxTreeViewItem* rectangles = Node(*shapes, u"Rectangles");
    Node(*rectangles, u"Rounded");
    Node(*rectangles, u"Square");
    Node(*Node(*shapes, u"Ellipses"), u"Circle");
    Node(*shapes, u"Paths");
    TsxTreeViewItem* effects = Node(*tree, u"Effects");
    Node(*effects, u"Shadow");
    Node(*effects, u"Glow");
    TsxTreeViewItem* layers = Node(*tree, u"Layers");
    Node(*layers, u"Background");
    Node(*layers, u"Foreground");
    for (int b = 0; b < Extra / 100; ++b) {
        TsxTreeViewItem* branch = Node(*tree, UTF8ToUTF16("Branch " + std::to_string(b)).c_str());
        for (int i = 0; i < 100; ++i)
            Node(*branch, UTF8ToUTF16("Item " + std::to_string(b) + "." + std::to_string(i)).c_str());
    }
    tree->EndUpdate();
    tree->ApplyResource();
    tree->OnChange = Method<&TReporter::TreeChanged>(&Reporter);
    tree->OnChangeCheck = Method<&TReporter::Checked>(&Reporter);
    return tree;
}

// Three tabs of class TTab on Tabs, each with a page holding a caption and,
// on the first two, a check box and a button that toggles it. Answers the
// first page's button.
template <class TTab>
TsxButton* AddTabs(TsxTabControl& Tabs, const std::vector<std::u16string>& Captions, TsxColor TextColor,
             TReporter& Reporter) {
    TsxButton* first = nullptr;
    for (const std::u16string& caption : Captions) {
        auto* tab = new TTab(nullptr);
        tab->SetText(caption);
        Tabs.AddObject(tab);
        auto* page = new TsxLayout(nullptr);
        Tabs.AddObject(page);
        tab->SetLayout(page);
        DemoHeading(page, 14, 12, u"The " + caption + u" page", TextColor);
        if (&caption == &Captions.back()) continue;
        auto* check = DemoAdd<TsxCheckBox>(page, 14, 40, 160, 19);
        check->SetText(u"Show " + caption);
        check->OnChange = Method<&TReporter::PageChecked>(&Reporter);
        auto* button = DemoAdd<TsxButton>(page, 14, 72, 90, 24);
        button->SetText(u"Toggle");
        button->OnClick = Method<&TReporter::ToggleCheck>(&Reporter);
        if (!first) first = button;
    }
    return first;
}

void SayPoint(const std::string& Name, TsxVisualObject& Obj, float X, float Y) {
    const TsxPoint p = Obj.LocalToAbsolute({X, Y});
    Say("at " + Name + " " + std::to_string(static_cast<int>(p.X)) + " " + std::to_string(static_cast<int>(p.Y)));
}

// "at <Prefix><number> X Y" for the middle of each tab.
void SayTabs(const std::string& Prefix, TsxTabControl& Tabs) {
    for (TsxObject* child : Tabs.ChildObjects())
        if (auto* tab = dynamic_cast<TsxTabItem*>(child))
            SayPoint(Prefix + std::to_string(tab->TabIndex()), *tab, tab->Width() / 2, tab->Height() / 2);
}

void BuildScene(TsxObject& Root, TReporter& Reporter, int Extra) {
    TsxTreeView* tree = BuildTree(Root, Reporter, Extra);

    DemoHeading(&Root, 270, 14, u"Tab control");
    auto* tabs = DemoAdd<TsxTabControl>(&Root, 270, 36, 250, 200);
    TsxButton* toggle = AddTabs<TsxTabItem>(*tabs, {u"General", u"Colors", u"About"}, 0xFFB4B4B4, Reporter);
    tabs->ApplyResource();
    tabs->OnChange = Method<&TReporter::TabChanged>(&Reporter);

    auto* hud = DemoAdd<TsxRectangle>(&Root, 550, 14, 270, 300);
    hud->Fill()->SetSolidColor(0xE0161616);
    hud->Stroke()->SetSolidColor(0x40FFFFFF);
    hud->SetxRadius(8);
    hud->SetyRadius(8);
    hud->SetHitTest(false);
    DemoHeading(hud, 16, 12, u"HUD tab control", 0xFFB0B0B0);
    auto* hudTabs = DemoAdd<TsxHudTabControl>(hud, 16, 34, 238, 200);
    hudTabs->SetFullSize(true);
    AddTabs<TsxHudTabItem>(*hudTabs, {u"Layers", u"Blend", u"Info"}, 0xFFD0D0D0, Reporter);
    hudTabs->ApplyResource();
    hudTabs->SetItemIndex(1);
    hudTabs->OnChange = Method<&TReporter::TabChanged>(&Reporter);

    // Where a script finds the rows (19 high from the first) and the tabs.
    SayPoint("row0", *tree->Content(), 0, 0);
    SayTabs("tab", *tabs);
    SayTabs("hudtab", *hudTabs);
    SayPoint("toggle", *toggle, toggle->Width() / 2, toggle->Height() / 2);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = DemoSeconds(argc, argv, "[SECONDS [ITEMS]]");
    TDemoWindow demo(argc, argv, "Trees and tabs", 840, 360);
    auto* root = new TsxLayout(nullptr);
    demo.Scene().AddObject(root);
    root->SetBounds(0, 0, 840, 360);
    TReporter reporter;
    BuildScene(*root, reporter, argc > 2 ? std::atoi(argv[2]) : 0);
    Say("ready");
    demo.Run(seconds);
    return 0;
}
