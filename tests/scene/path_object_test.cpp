// Path data linked to named path objects.
#include <gtest/gtest.h>

#include <string>

#include "scene/sx_path_data.h"
#include "scene/sx_path_object.h"
#include "tests/scene/event_counter.h"
#include "tests/scene/path_test_support.h"

namespace {
// The object has no owner, so TOwned frees it; its path holds a move-to and a line-to.
TOwned<TsxPathObject> MakePathObject(const std::string& Name) {
    TOwned<TsxPathObject> object(new TsxPathObject(nullptr));
    object->SetName(Name);
    object->Path()->MoveTo({1, 1});
    object->Path()->LineTo({2, 2});
    return object;
}

// SetName fills the resource name only while none is set: "check" set first survives
// SetName("other").
TEST(PathObject, NameBecomesTheResourceNameUnlessOneIsSet) {
    TOwned<TsxPathObject> named = MakePathObject("arrow");
    EXPECT_EQ(named->ResourceName(), "arrow");

    TOwned<TsxPathObject> explicitName(new TsxPathObject(nullptr));
    explicitName->SetResourceName("check");
    explicitName->SetName("other");
    EXPECT_EQ(explicitName->ResourceName(), "check");
}

TEST(PathLink, NameResolvesToTheNewestPathObject) {
    TOwned<TsxPathObject> older = MakePathObject("arrowGlyph");
    TOwned<TsxPathObject> newer = MakePathObject("arrowGlyph");
    TsxPathData path;
    TEventCounter counter;
    path.OnChanged = Method<&TEventCounter::Notify>(&counter);
    // The lookup ignores case, and the first notification comes from setting the name.
    path.SetResourceName("ARROWGLYPH");
    ASSERT_EQ(counter.Count, 1);

    // Resolving on this call notifies a second time and rewrites the name to the object's
    // spelling. Of two objects with the same name, the one made later wins.
    EXPECT_EQ(path.GetResourcePath(), newer->Path());
    EXPECT_EQ(path.Resource(), newer.get());
    EXPECT_EQ(path.GetResourceName(), "arrowGlyph");  // the object's own spelling
    EXPECT_EQ(counter.Count, 2);
}

TEST(PathLink, NamesThatFindNoPathObjectLeaveThePathUnlinked) {
    TOwned<TsxObject> notAPath(new TsxObject(nullptr));
    notAPath->SetResourceName("plain");
    TsxPathData path;
    EXPECT_EQ(path.GetResourcePath(), nullptr);  // no name
    path.SetResourceName("nowhere");
    EXPECT_EQ(path.GetResourcePath(), nullptr);
    // A plain TsxObject with that resource name is not a path object, so it is not linked.
    path.SetResourceName("plain");
    EXPECT_EQ(path.GetResourcePath(), nullptr);
    EXPECT_EQ(path.Resource(), nullptr);

    // Looked up again on the next call.
    TOwned<TsxPathObject> late = MakePathObject("nowhere");
    // A failed lookup is not remembered: once an object named "nowhere" exists, the same name
    // resolves.
    path.SetResourceName("nowhere");
    EXPECT_EQ(path.GetResourcePath(), late->Path());
}

TEST(PathLink, SettingTheResource) {
    TOwned<TsxPathObject> object = MakePathObject("tick");
    TsxPathData path;
    TEventCounter counter;
    path.OnChanged = Method<&TEventCounter::Notify>(&counter);

    path.SetResource(object.get());
    EXPECT_EQ(path.GetResourceName(), "tick");
    EXPECT_EQ(counter.Count, 1);
    // Setting the same resource again does not notify.
    path.SetResource(object.get());
    EXPECT_EQ(counter.Count, 1);

    // A new name does not move the link.
    path.SetResourceName("cross");
    // SetResourceName while linked still notifies (count 2) but keeps the link; clearing with
    // nullptr empties the name and notifies again, making 3.
    EXPECT_EQ(path.GetResourcePath(), object->Path());

    path.SetResource(nullptr);
    EXPECT_EQ(path.GetResourceName(), "");
    EXPECT_EQ(counter.Count, 3);
}

TEST(PathLink, FreeingTheObjectDropsTheLinkButKeepsTheName) {
    TOwned<TsxPathObject> object = MakePathObject("star");
    TsxPathData path;
    path.SetResource(object.get());
    TEventCounter counter;
    path.OnChanged = Method<&TEventCounter::Notify>(&counter);

    // Freeing the object unlinks the path without notifying and leaves the name "star", which then
    // resolves to nothing.
    object.reset();
    EXPECT_EQ(path.Resource(), nullptr);
    EXPECT_EQ(path.GetResourceName(), "star");
    EXPECT_EQ(counter.Count, 0);
    EXPECT_EQ(path.GetResourcePath(), nullptr);
}

TEST(PathLink, FreeingThePathFirstLeavesNothingBehind) {
    TOwned<TsxPathObject> object = MakePathObject("dot");
    TOwned<TsxPathData> first(new TsxPathData());
    TsxPathData second;
    first->SetResource(object.get());
    second.SetResource(object.get());
    // Freeing the first path before the object checks that the object does not later reach a freed
    // path.
    first.reset();
    // The object tells only the path still linked when it goes.
    object.reset();
    EXPECT_EQ(second.Resource(), nullptr);
}

TEST(PathLink, AssigningALinkedPathLinksTheTarget) {
    TOwned<TsxPathObject> object = MakePathObject("glyph");
    TsxPathData source;
    source.SetResourceName("glyph");  // resolves on assignment

    TsxPathData target;
    target.MoveTo({7, 7});
    target.LineTo({8, 8});
    const TRecords own = target.PathPoints();
    TEventCounter counter;
    target.OnChanged = Method<&TEventCounter::Notify>(&counter);
    // The target links to the source's object and takes its name, but keeps its own records
    // (7,7)-(8,8).
    target.Assign(&source);

    EXPECT_EQ(target.Resource(), object.get());
    EXPECT_EQ(target.GetResourceName(), "glyph");
    EXPECT_EQ(target.PathPoints(), own);
    EXPECT_GE(counter.Count, 1);
    // Both now follow the same object.
    EXPECT_EQ(target.GetResourcePath(), source.GetResourcePath());
}
}  // namespace
