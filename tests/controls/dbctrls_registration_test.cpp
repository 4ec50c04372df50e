// The data-aware controls unit makes its classes known: the controls under
// "DB-Aware" in order, the navigator's buttons and the data components only
// to streams.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/sx_dbctrls.h"
#include "platform/ui/forms.h"
#include "scene/sx_scene_registry.h"
#include "tests/scene/stream_text.h"

namespace {

// Gathers the category of every registry entry whose class is named ClassName. An empty result
// means the class has no designer category, and a class registered twice would appear twice.
std::vector<std::string> CategoryOf(const std::string& ClassName) {
    std::vector<std::string> categories;
    for (const TsxObjectClassEntry& entry : sxObjectClassList())
        if (entry.ObjectClass->ClassName() == ClassName) categories.push_back(entry.Category);
    return categories;
}

TEST(DBControlsRegistration, DBAwareListsTheControlsInOrder) {
    std::vector<std::string> listed;
    for (const TsxObjectClassEntry& entry : sxObjectClassList())
        if (entry.Category == "DB-Aware") listed.push_back(entry.ObjectClass->ClassName());
    // Each registration goes to the front of its category.
    std::reverse(listed.begin(), listed.end());
    // The list was reversed, so this is the order of registration. The navigator was registered
    // first and the text box last.
    EXPECT_EQ(listed, (std::vector<std::string>{"TsxDBNavigator", "TsxDBLabel", "TsxDBImage", "TsxDBTextBox"}));
}

TEST(DBControlsRegistration, NavButtonsAndDataComponentsAreKnownToStreamsOnly) {
    for (const char* name : {"TsxNavButton", "TDataSource", "TSQLiteTable", "TMemoryDataSet"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(GetClass(name), nullptr);
        EXPECT_TRUE(CategoryOf(name).empty());
    }
    // The text below names TForm as its root class, so TForm is registered before the text is
    // read.
    RegisterClass(TForm::StaticClass());
    TOwned<TForm> form(new TForm(nullptr));
    LoadFromText(*form, "object Stored: TForm\n"
                        "  object spare: TsxNavButton\n"
                        "    Width = 30.0\n"
                        "  end\n"
                        "end\n");
    // The nav button is read as a child of a plain form, with no navigator around it. Its Width of
    // 30.0 comes back as 30.
    auto* button = dynamic_cast<TsxNavButton*>(form->FindComponent("spare"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Width(), 30);
}

}  // namespace
