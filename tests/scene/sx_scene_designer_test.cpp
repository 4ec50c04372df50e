// The designer hook and the scene list it keeps.
#include "scene/sx_scene_designer.h"

#include <gtest/gtest.h>

#include "scene/sx_scene_designer_ide.h"
#include "visual_scene_fixture.h"

using namespace visualfx;

namespace {

// Adding the same scene twice keeps one entry, and removing it twice does no harm. Once the last
// scene goes the list is null, and the next add creates it again with one entry.
TEST(DesignerTest, SceneListKeepsOneEntryPerSceneAndGoesWhenEmpty) {
    TsxIDEDesigner designer(nullptr);
    TTestScene first, second;
    EXPECT_EQ(designer.Scenes(), nullptr);
    designer.AddScene(&first);
    designer.AddScene(&first);
    designer.AddScene(&second);
    ASSERT_NE(designer.Scenes(), nullptr);
    EXPECT_EQ(designer.Scenes()->size(), 2u);

    designer.RemoveScene(&first);
    designer.RemoveScene(&first);
    EXPECT_EQ(designer.Scenes()->size(), 1u);
    designer.RemoveScene(&second);
    EXPECT_EQ(designer.Scenes(), nullptr);
    designer.AddScene(&second);
    EXPECT_EQ(designer.Scenes()->size(), 1u);
}

// A designer of class TsxIDEDesigner or a subclass is already active when the test runs. For a
// test scene's owner it selects nothing, and with no owner it returns an empty name.
TEST(DesignerTest, RunTimeHookIsInstalledAndSelectsNothing) {
    ASSERT_NE(ActiveDesigner, nullptr);
    EXPECT_TRUE(ActiveDesigner->InheritsFrom(TsxIDEDesigner::StaticClass()));
    TTestScene scene;
    TsxVisualObject* obj = MakeVisual(nullptr, "obj", 0, 0, 10, 10, &scene);
    EXPECT_FALSE(ActiveDesigner->IsSelected(scene.GetOwner(), obj));
    EXPECT_EQ(ActiveDesigner->UniqueName(nullptr, "TsxRectangle"), "");
}

}  // namespace
