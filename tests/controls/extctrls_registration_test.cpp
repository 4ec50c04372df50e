// The extra controls' unit: its classes under their palette categories in
// order, and a stored form holding one of each read back as it was written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/sx_extctrls.h"
#include "platform/ui/forms.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_background.h"
#include "scene/sx_scene_registry.h"
#include "tests/scene/stream_text.h"

namespace {

// The unit's classes of each category, in the order it files them.
const std::vector<std::pair<std::string, std::vector<std::string>>> ExtControlCategories = {
    {"Ext. Controls",
     {"TsxIPhoneButton", "TsxImageListBox", "TsxHorzImageListBox", "TsxDropTarget", "TsxImageViewer"}},
    {"Math", {"TsxPlotGrid"}},
    {"HUD", {"TsxHudImageListBox", "TsxHudHorzImageListBox"}},
    {"Items", {"TsxImageListBoxItem"}},
};

// Every class filed under Category, in registration order.
std::vector<std::string> FiledUnder(const std::string& Category) {
    // Collects the class name of every entry whose Category equals the argument exactly, in list
    // order, then reverses them. A category nobody filed gives an empty vector.
    std::vector<std::string> names;
    for (const TsxObjectClassEntry& entry : sxObjectClassList())
        if (entry.Category == Category) names.push_back(entry.ObjectClass->ClassName());
    // Each registration goes to the front of its category.
    std::reverse(names.begin(), names.end());
    return names;
}

// The unit's classes must sit together and in order in their category. Other units may file
// classes before or after them but not between: for "HUD", a filed list X, TsxHudImageListBox,
// TsxHudHorzImageListBox, Y passes, while one with Y between the two fails.
TEST(ExtControlsRegistration, EachCategoryListsTheUnitsClassesInOrderInARow) {
    for (const auto& [category, classes] : ExtControlCategories) {
        SCOPED_TRACE(category);
        const std::vector<std::string> filed = FiledUnder(category);
        // The run is anchored at the first place the unit's first class appears.
        const auto first = std::find(filed.begin(), filed.end(), classes.front());
        ASSERT_NE(first, filed.end());
        // Counts the names from the anchor to the end. The assertion below stops the test before
        // first + size could pass the end, for example when only 3 names remain for the 5 of "Ext.
        // Controls".
        const auto available = static_cast<size_t>(filed.end() - first);
        ASSERT_GE(available, classes.size());
        EXPECT_EQ(std::vector<std::string>(first, first + static_cast<long>(classes.size())), classes);
        // Being filed in the palette list is not enough: each class must also be found by name
        // through GetClass.
        for (const std::string& name : classes) EXPECT_NE(GetClass(name), nullptr) << name << " streams";
    }
    const std::vector<std::string> filed = FiledUnder("Ext. Controls");
    // TsxDockBar appears in StoredForm but must not be among the names filed under "Ext.
    // Controls".
    EXPECT_EQ(std::count(filed.begin(), filed.end(), "TsxDockBar"), 0) << "left to the design tools";
}

// A form with every class of the unit, each with values of its own.
const char* const StoredForm = R"(object Stored: TForm
  object scene: TsxScene
    object root: TsxBackground
      Width = 600.0
      Height = 400.0
      object list: TsxImageListBox
        Width = 150.0
        Height = 200.0
        ShowFileName = True
        UseThumbnails = False
        ItemHeight = 64.0
        object item: TsxImageListBoxItem
          Width = 100.0
          Height = 64.0
          IsSelected = True
        end
      end
      object hudList: TsxHudImageListBox
        Width = 100.0
        Height = 100.0
      end
      object row: TsxHorzImageListBox
        Width = 300.0
        Height = 90.0
        ItemWidth = 80.0
      end
      object hudRow: TsxHudHorzImageListBox
        Width = 300.0
        Height = 90.0
      end
      object viewer: TsxImageViewer
        Width = 200.0
        Height = 150.0
        BitmapScale = 2.5
        MouseScaling = False
        ShowBackground = True
        BackgroundFill.Color = '#FF336699'
      end
      object dock: TsxDockBar
        Width = 300.0
        Height = 80.0
        MinSize = 24.0
        MaxSize = 48.0
      end
      object target: TsxDropTarget
        Width = 120.0
        Height = 120.0
        Filter = '*.png;*.jpg'
        Text = 'Drop a picture'
      end
      object grid: TsxPlotGrid
        Width = 200.0
        Height = 200.0
        Frequency = 10.0
        Marks = 5.0
        LineFill.Color = '#FF202020'
      end
      object glossy: TsxIPhoneButton
        Width = 80.0
        Height = 60.0
        Background.Color = '#FF2A7FD4'
      end
    end
  end
end
)";

TEST(ExtControlsRegistration, AFormHoldingEveryClassReadsBackAsItWasWritten) {
    RegisterClass(TForm::StaticClass());
    // The design tools file the dock bar; streaming needs the class known.
    RegisterClass(TsxDockBar::StaticClass());
    // Taken before any form exists, so the check after the block catches objects that loading,
    // saving or reloading left alive once both forms were freed.
    const int liveBefore = sxLiveObjectCount();
    {
        // Created with no owner. TOwned frees it when the block ends, before the live count is
        // compared.
        TOwned<TForm> form(new TForm(nullptr));
        // Builds the form's children from StoredForm. The nested objects are still reached by name
        // through the form in the lookups below.
        LoadFromText(*form, StoredForm);
        auto* list = dynamic_cast<TsxImageListBox*>(form->FindComponent("list"));
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->ShowFileName());
        EXPECT_FALSE(list->UseThumbnails());
        EXPECT_EQ(list->ItemHeight(), 64);
        EXPECT_EQ(list->GetCount(), 1) << "the stored item went into the list";
        // The one item must be of the item class named in the text, not just any object.
        EXPECT_NE(dynamic_cast<TsxImageListBoxItem*>(list->ItemByIndex(0)), nullptr);
        auto* row = dynamic_cast<TsxHorzImageListBox*>(form->FindComponent("row"));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->ItemWidth(), 80);
        // ListStyle is not in the text, so the horizontal list must carry it itself.
        EXPECT_EQ(row->ListStyle(), sxListHorizontal);
        auto* viewer = dynamic_cast<TsxImageViewer*>(form->FindComponent("viewer"));
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->BitmapScale(), 2.5f);
        EXPECT_FALSE(viewer->MouseScaling());
        // The dotted name BackgroundFill.Color sets the solid colour of the viewer's fill brush,
        // which reads back as the same 32-bit value.
        EXPECT_EQ(viewer->BackgroundFill()->GetSolidColor(), 0xFF336699u);
        auto* dock = dynamic_cast<TsxDockBar*>(form->FindComponent("dock"));
        ASSERT_NE(dock, nullptr);
        // Found only because TsxDockBar was registered above, since its unit does not file it.
        EXPECT_EQ(dock->MaxSize(), 48);
        auto* target = dynamic_cast<TsxDropTarget*>(form->FindComponent("target"));
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->Filter(), "*.png;*.jpg");
        EXPECT_EQ(target->Text(), u"Drop a picture");
        auto* grid = dynamic_cast<TsxPlotGrid*>(form->FindComponent("grid"));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->Marks(), 5);
        auto* glossy = dynamic_cast<TsxIPhoneButton*>(form->FindComponent("glossy"));
        ASSERT_NE(glossy, nullptr);
        EXPECT_EQ(glossy->Background()->GetSolidColor(), 0xFF2A7FD4u);

        // The second save is compared with the first, not with StoredForm. So the check does not
        // depend on how the writer lays out or orders the text, only on nothing changing across a
        // load.
        const std::string written = SaveAsText(*form);
        TOwned<TForm> again(new TForm(nullptr));
        LoadFromText(*again, written);
        EXPECT_EQ(SaveAsText(*again), written);
        // Each child must be written under its own name as "object name:", including hudList and
        // hudRow, which no check above reads.
        for (const char* name : {"list", "hudList", "row", "hudRow", "viewer", "dock", "target", "grid", "glossy"})
            EXPECT_NE(written.find(std::string("object ") + name + ":"), std::string::npos) << name;
    }
    // Both forms are gone here, so any object left alive by the load or the saves shows as a
    // higher count.
    EXPECT_EQ(sxLiveObjectCount(), liveBefore);
}

}  // namespace
