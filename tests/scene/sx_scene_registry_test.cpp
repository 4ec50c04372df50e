// The scene unit's lists: classes by category, live objects by resource name,
// and scene hosts.
#include <algorithm>

#include "scene/sx_scene_registry.h"
#include "tests/scene/scene_object_fakes.h"

using namespace scenefx;

namespace {

// Adds nothing to the shared scene-object fixture.
class SceneRegistryTest : public SceneObjectTest {};

class TLayoutA : public TsxObject {
    SX_CLASS(TLayoutA, TsxObject)
public:
    using TsxObject::TsxObject;

protected:
    ~TLayoutA() override = default;
};

class TLayoutB : public TsxObject {
    SX_CLASS(TLayoutB, TsxObject)
public:
    using TsxObject::TsxObject;

protected:
    ~TLayoutB() override = default;
};

TEST_F(SceneRegistryTest, ClassesOfOneCategoryFormOneBlockInCategoryOrder) {
    // The two categories differ only in letter case; the checks below expect them to be treated as
    // one.
    sxRegisterObjects("zz Layout", {TLayoutA::StaticClass()});
    sxRegisterObject("AA Shapes", TFakeVisual::StaticClass());
    sxRegisterObjects("ZZ layout", {TLayoutB::StaticClass()});

    const auto& list = sxObjectClassList();
    // Each entry's category must compare less than or equal to the next one's, so categories come
    // in CompareText order.
    for (size_t i = 1; i < list.size(); ++i)
        EXPECT_LE(CompareText(list[i - 1].Category, list[i].Category), 0) << "entry " << i;
    std::vector<TClass> block;
    for (const auto& entry : list)
        if (SameText(entry.Category, "zz layout")) block.push_back(entry.ObjectClass);
    EXPECT_EQ(block.size(), 2u);
    EXPECT_NE(std::find(block.begin(), block.end(), TLayoutA::StaticClass()), block.end());
    EXPECT_NE(std::find(block.begin(), block.end(), TLayoutB::StaticClass()), block.end());
    // sxRegisterObjects also makes the class readable from streams.
    EXPECT_EQ(GetClass("TLayoutB"), TLayoutB::StaticClass());
}

TEST_F(SceneRegistryTest, ResourceObjectIsTheNewestStoredOneWithThatName) {
    TOwned<TFakeVisual> older(Make<TFakeVisual>(nullptr, "older"));
    older->SetResourceName("glyph");
    TOwned<TFakeVisual> newer(Make<TFakeVisual>(nullptr, "newer"));
    newer->SetResourceName("GLYPH");
    TOwned<TFakeVisual> clone(Make<TFakeVisual>(nullptr, "clone"));
    clone->SetResourceName("glyph");
    // A clone that is not stored is passed over by the lookup, even though it carries the same
    // name.
    clone->SetStored(false);

    // The lookup ignores case and prefers the newest stored object, here "newer" named "GLYPH".
    EXPECT_EQ(sxFindResourceObject("Glyph"), newer.get());
    // Once "newer" is freed, the lookup falls back to "older"; with both gone it returns nullptr.
    newer.reset();
    EXPECT_EQ(sxFindResourceObject("glyph"), older.get());
    older.reset();
    EXPECT_EQ(sxFindResourceObject("glyph"), nullptr);
}

TEST_F(SceneRegistryTest, SceneHostIsListedOnce) {
    TOwned<TFakeScene> scene(new TFakeScene(nullptr));
    size_t before = sxSceneList().size();
    sxAddScene(scene.get());
    // Adding the same host a second time does not list it twice.
    sxAddScene(scene.get());
    EXPECT_EQ(sxSceneList().size(), before + 1);
    sxRemoveScene(scene.get());
    EXPECT_EQ(sxSceneList().size(), before);
}

}  // namespace
