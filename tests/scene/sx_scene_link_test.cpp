// Links to scene objects that the holder does not own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/sx_brush_object.h"
#include "scene/sx_scene_link.h"
#include "scene/sx_scene_resource_link.h"

namespace {
// When the target is freed, the callback reads the link through observed and already sees nullptr,
// so the link clears itself before calling back.
TEST(SceneLink, ClearsItselfBeforeTheCallbackWhenTheObjectIsFreed) {
    std::vector<TsxObject*> seen;
    TsxLink<TsxObject>* observed = nullptr;
    TsxLink<TsxObject> link([&] { seen.push_back(observed->Get()); });
    observed = &link;
    TOwned<TsxObject> target(new TsxObject(nullptr));
    // Set reports true only when the linked object changes. Setting the same object again returns
    // false.
    EXPECT_TRUE(link.Set(target.get()));
    EXPECT_FALSE(link.Set(target.get()));
    target.reset();
    EXPECT_EQ(link.Get(), nullptr);
    EXPECT_EQ(seen, std::vector<TsxObject*>{nullptr});
}

// Replacing the linked object, or setting nullptr, stops watching the old one: freeing either
// later does not run the callback.
TEST(SceneLink, AnObjectNoLongerLinkedIsNotWatched) {
    int freed = 0;
    TsxLink<TsxObject> link([&] { ++freed; });
    TOwned<TsxObject> first(new TsxObject(nullptr));
    TOwned<TsxObject> second(new TsxObject(nullptr));
    link.Set(first.get());
    link.Set(second.get());
    first.reset();
    EXPECT_EQ(link.Get(), second.get());
    EXPECT_EQ(freed, 0);
    link.Set(nullptr);
    second.reset();
    EXPECT_EQ(freed, 0);
}

// The link is destroyed while the target lives on, so freeing the target afterwards must neither
// run the callback nor touch the destroyed link.
TEST(SceneLink, ALinkThatGoesFirstLeavesTheObject) {
    TOwned<TsxObject> target(new TsxObject(nullptr));
    int freed = 0;
    {
        TsxLink<TsxObject> link([&] { ++freed; });
        link.Set(target.get());
    }
    target.reset();  // must not reach the link that is gone (the sanitizer build would see it)
    EXPECT_EQ(freed, 0);
}

// The resource link keeps the name even after its object is freed. Find matches a later object by
// name without regard to case ("Accent" for "accent"), but it does not link that object.
TEST(SceneResourceLink, KeepsTheNameAndFindsTheNextObjectOfThatName) {
    TsxResourceLink<TsxBrushObject> link;
    TOwned<TsxBrushObject> first(new TsxBrushObject(nullptr));
    first->SetResourceName("accent");
    EXPECT_TRUE(link.Link(first.get()));
    EXPECT_EQ(link.Name, "accent");
    EXPECT_EQ(link.Find(), first.get());

    first.reset();
    EXPECT_EQ(link.Object(), nullptr);
    EXPECT_EQ(link.Name, "accent");
    EXPECT_EQ(link.Find(), nullptr);

    TOwned<TsxBrushObject> second(new TsxBrushObject(nullptr));
    second->SetResourceName("Accent");
    EXPECT_EQ(link.Find(), second.get());
    EXPECT_EQ(link.Object(), nullptr);  // the caller links what it found
}
}  // namespace
