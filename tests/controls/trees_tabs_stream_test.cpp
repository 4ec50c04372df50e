// A stored form holding a tree view with nested items and a tab control with
// tabs and pages is read from its text form, puts the items and pages where
// they belong, and writes back the same.
#include <gtest/gtest.h>

#include <string>

#include "controls/sx_tabcontrol.h"
#include "controls/sx_treeview.h"
#include "platform/ui/forms.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_registry.h"
#include "tests/controls/stored_form.h"

namespace {

// The tabs' Layout properties name generalPage and effectsPage, which are declared after the tabs,
// so reading depends on those names being resolved once the whole form is read. The effects tab is
// a TsxHudTabItem inside a plain TsxTabControl, so the control takes either kind of tab.
const char* TreesTabsForm = R"(object TreesTabsForm: TForm
  Left = 0
  Top = 0
  Width = 480
  Height = 360
  object scene: TsxScene
    Left = 0
    Top = 0
    Width = 480
    Height = 360
    Align = alClient
    object root: TsxBackground
      Width = 480.0
      Height = 360.0
      object tree: TsxTreeView
        Width = 160.0
        Height = 200.0
        TabOrder = 0
        ItemHeight = 21.0
        MultiSelect = True
        ShowCheckboxes = True
        object shapes: TsxTreeViewItem
          Width = 150.0
          Height = 19.0
          IsExpanded = True
          Text = 'Shapes'
          object circle: TsxTreeViewItem
            Width = 131.0
            Height = 19.0
            IsChecked = True
            IsSelected = True
            Text = 'Circle'
          end
        end
        object layers: TsxTreeViewItem
          Width = 150.0
          Height = 19.0
          Text = 'Layers'
        end
      end
      object tabs: TsxTabControl
        Position.Point = '(200,0)'
        Width = 260.0
        Height = 200.0
        TabOrder = 1
        ItemIndex = 1
        FullSize = True
        object general: TsxTabItem
          Width = 80.0
          Height = 20.0
          Layout = generalPage
          Text = 'General'
        end
        object effects: TsxHudTabItem
          Width = 80.0
          Height = 20.0
          Layout = effectsPage
          Text = 'Effects'
        end
        object generalPage: TsxLayout
          Width = 50.0
          Height = 50.0
        end
        object effectsPage: TsxLayout
          Width = 50.0
          Height = 50.0
        end
      end
    end
  end
end
)";

using formfx::Find;
using formfx::ReadFormText;
using formfx::WrittenText;

TEST(TreesTabsStream, AFormOfATreeAndATabControlReadsAndWritesBackTheSame) {
    // The live-object count is taken before anything is read. It is compared at the end, after
    // both forms are reset, so an object left over by reading or writing makes the test fail.
    const int liveBefore = sxLiveObjectCount();
    TOwned<TForm> form = ReadFormText(TreesTabsForm);

    auto* tree = Find<TsxTreeView>(*form, "tree");
    ASSERT_EQ(tree->ItemCount(), 2);
    EXPECT_FLOAT_EQ(tree->ItemHeight(), 21);
    EXPECT_TRUE(tree->MultiSelect());
    EXPECT_TRUE(tree->ShowCheckboxes());
    auto* shapes = Find<TsxTreeViewItem>(*form, "shapes");
    auto* circle = Find<TsxTreeViewItem>(*form, "circle");
    EXPECT_EQ(tree->Items(0), shapes);
    // An item read under the tree is placed in the tree's content object, not under the tree
    // itself, while a nested item stays under its parent item.
    EXPECT_EQ(shapes->Parent(), tree->Content());
    EXPECT_EQ(circle->Parent(), shapes);
    EXPECT_TRUE(shapes->IsExpanded());
    EXPECT_TRUE(circle->IsChecked());
    EXPECT_TRUE(circle->IsSelected());
    // The count is 3 because shapes is expanded: the rows are shapes (0), circle (1) and layers
    // (2). The expected item at index 1 confirms this order.
    EXPECT_EQ(tree->GlobalCount(), 3);
    EXPECT_EQ(tree->ItemByGlobalIndex(1), circle);

    auto* tabs = Find<TsxTabControl>(*form, "tabs");
    auto* general = Find<TsxTabItem>(*form, "general");
    auto* effects = Find<TsxHudTabItem>(*form, "effects");
    // ItemIndex 1 selects the second tab, the HUD item. Its page shows and the first tab's page
    // hides, as the following checks expect.
    EXPECT_EQ(tabs->ItemIndex(), 1);
    EXPECT_TRUE(tabs->FullSize());
    EXPECT_EQ(general->Layout(), Find<TsxLayout>(*form, "generalPage"));
    EXPECT_EQ(effects->Layout(), Find<TsxLayout>(*form, "effectsPage"));
    EXPECT_EQ(tabs->SelectedTab(), effects);
    EXPECT_TRUE(effects->Layout()->Visible());
    EXPECT_FALSE(general->Layout()->Visible());
    // With FullSize, two tabs in a 260-wide control each take 130. The second tab therefore starts
    // at X 130, whatever Width of 80 the form stored.
    EXPECT_FLOAT_EQ(effects->Position()->X(), 130) << "full-size tabs share the width";

    const std::string written = WrittenText(*form);
    // The leading spaces in each expected line fix the depth at which it must be written. Items
    // sit directly under the tree at eight spaces, even though they were read into the content
    // object.
    for (const char* expected : {"        object shapes: TsxTreeViewItem\n",
                                 "          IsExpanded = True\n",
                                 "          object circle: TsxTreeViewItem\n",
                                 "            IsChecked = True\n",
                                 "          Layout = effectsPage\n",
                                 "        ShowCheckboxes = True\n"})
        EXPECT_NE(written.find(expected), std::string::npos) << expected << "in:\n" << written;
    EXPECT_EQ(written.find("TsxScrollContent"), std::string::npos) << "the content object is never stored";
    // The search for a second "IsSelected" starts one character past the first, so exactly one
    // occurrence is allowed.
    const size_t selected = written.find("IsSelected = True");
    EXPECT_EQ(written.find("IsSelected", selected + 1), std::string::npos)
        << "the item's IsSelected is stored, the selected tab's is not";

    // What was written reads back into the same tree and tabs.
    TOwned<TForm> reread = ReadFormText(written);
    // Writing the re-read form must reproduce the written text exactly, so a second round trip
    // changes nothing.
    EXPECT_EQ(WrittenText(*reread), written);
    // Both forms are released before the count is checked, so the comparison with liveBefore
    // covers everything either read created.
    form.reset();
    reread.reset();
    EXPECT_EQ(sxLiveObjectCount(), liveBefore);
}

}  // namespace
