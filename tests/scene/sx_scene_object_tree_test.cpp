// The object tree: parents and children beside ownership, reordering, scene
// references, the order of destruction and the free notifications.
#include "tests/scene/scene_object_fakes.h"

using namespace scenefx;

namespace {

// Adds nothing to SceneObjectTest; each test keeps only its top-level objects in TOwned and lets
// children made with a parent go away with that parent.
class ObjectTreeTest : public SceneObjectTest {};

TEST_F(ObjectTreeTest, SubtreeAddedUnderASceneObjectTakesItsScene) {
    TOwned<TFakeScene> scene(new TFakeScene(nullptr));
    auto* root = Make<TFakeVisual>(nullptr, "root");
    scene->AddObject(root);
    auto* a = Make<TFakeVisual>(nullptr, "a");
    auto* b = Make<TFakeVisual>(nullptr, "b", a);
    auto* c = Make<TFakeVisual>(nullptr, "c", b);
    // c sits two levels below a, and a has no parent yet, so none of the three has a scene before
    // the attach; ASSERT stops the test if that does not hold.
    ASSERT_EQ(c->Scene(), nullptr);

    // Attaching a alone must carry the scene down through b to c, which is checked on each of the
    // three; a is root's only child, so its index is 0.
    root->AddObject(a);

    for (TsxObject* obj : {a, b, c}) EXPECT_EQ(obj->Scene(), scene.get()) << obj->Name();
    EXPECT_EQ(b->Parent(), a);
    EXPECT_EQ(a->GetIndex(), 0);
}

TEST_F(ObjectTreeTest, ChildObjectsWalkInOrderAndStopWhereTheBodyEmptiedTheList) {
    TOwned<TFakeVisual> parent(Make<TFakeVisual>(nullptr, "parent"));
    std::vector<std::string> walked;
    // A parent without children gives an empty walk.
    for (TsxObject* child : parent->ChildObjects()) walked.push_back(child->Name());
    EXPECT_TRUE(walked.empty());

    for (const char* name : {"a", "b", "c"}) Make<TFakeVisual>(nullptr, name, parent.get());
    // DeleteChildren runs while the range is being walked, so after "a" the walk has to end
    // instead of reaching the freed b and c.
    for (TsxObject* child : parent->ChildObjects()) {
        walked.push_back(child->Name());
        if (child->Name() == "a") parent->DeleteChildren();
    }
    EXPECT_EQ(walked, std::vector<std::string>{"a"});
}

TEST_F(ObjectTreeTest, ADetachedOrMovedChildTakesItsWholeSubtreeAlong) {
    TOwned<TFakeScene> first(new TFakeScene(nullptr));
    TOwned<TFakeScene> second(new TFakeScene(nullptr));
    auto* root1 = Make<TFakeVisual>(nullptr, "root1");
    auto* root2 = Make<TFakeVisual>(nullptr, "root2");
    first->AddObject(root1);
    second->AddObject(root2);
    auto* child = Make<TFakeVisual>(nullptr, "child", root1);
    auto* grandchild = Make<TFakeVisual>(nullptr, "grandchild", child);
    // Collects child's and grandchild's scene together, so each step checks both levels of the
    // moved subtree.
    const auto scenes = [&] { return std::vector<IsxScene*>{child->Scene(), grandchild->Scene()}; };

    // Removing child from root1 clears the grandchild's scene too, though the grandchild is never
    // touched directly.
    root1->RemoveObject(child);
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_EQ(scenes(), (std::vector<IsxScene*>{nullptr, nullptr}));
    // AddObject and SetParent both move the whole subtree into the new parent's scene: second
    // under root2, then first under root1.
    root2->AddObject(child);
    EXPECT_EQ(scenes(), (std::vector<IsxScene*>{second.get(), second.get()}));
    child->SetParent(root1);
    EXPECT_EQ(scenes(), (std::vector<IsxScene*>{first.get(), first.get()}));
    // SetParent(nullptr) detaches the same way RemoveObject does.
    child->SetParent(nullptr);
    EXPECT_EQ(scenes(), (std::vector<IsxScene*>{nullptr, nullptr}));
    // child ends with no parent and no scene, so the test takes ownership here to free it and its
    // grandchild.
    TOwned<TFakeVisual> detached(child);
}

TEST_F(ObjectTreeTest, FixupSceneFillsOnlyEmptyReferences) {
    TOwned<TFakeScene> first(new TFakeScene(nullptr));
    TOwned<TFakeScene> second(new TFakeScene(nullptr));
    TOwned<TFakeVisual> top(Make<TFakeVisual>(nullptr, "top"));
    auto* middle = Make<TFakeVisual>(nullptr, "middle", top.get());
    auto* leaf = Make<TFakeVisual>(nullptr, "leaf", middle);
    // Only top and leaf get a scene directly; middle has none.
    top->SetScene(first.get());
    leaf->SetScene(second.get());

    // middle takes first from its parent, while leaf keeps its own second because only empty
    // references are filled.
    middle->FixupScene();
    EXPECT_EQ(middle->Scene(), first.get());
    EXPECT_EQ(leaf->Scene(), second.get());
    // Once leaf's reference is cleared, SetSceneRecursive on middle reaches it.
    leaf->SetScene(nullptr);
    middle->SetSceneRecursive(second.get());
    EXPECT_EQ(leaf->Scene(), second.get());
}

TEST_F(ObjectTreeTest, ChildLivesInOneListOnly) {
    TOwned<TFakeScene> scene(new TFakeScene(nullptr));
    TOwned<TFakeVisual> a(Make<TFakeVisual>(nullptr, "a"));
    TOwned<TFakeVisual> b(Make<TFakeVisual>(nullptr, "b"));
    auto* root = Make<TFakeVisual>(nullptr, "root");
    scene->AddObject(root);
    // child starts under a; a and b are separate top-level objects, and root is the scene's only
    // root.
    auto* child = Make<TFakeVisual>(nullptr, "child", a.get());

    // SetParent moves child out of a's list; nothing of it stays there.
    child->SetParent(b.get());
    EXPECT_TRUE(ChildNames(a.get()).empty());
    // Adding child to b, where it already is, leaves it listed once.
    b->AddObject(child);
    EXPECT_EQ(ChildNames(b.get()), std::vector<std::string>{"child"});
    // Moving child back to a empties b's list, and Parent follows the last move.
    a->AddObject(child);
    EXPECT_TRUE(ChildNames(b.get()).empty());
    EXPECT_EQ(child->Parent(), a.get());

    // A root taken under an object leaves the scene's roots.
    a->AddObject(root);
    EXPECT_TRUE(scene->Roots().empty());
    EXPECT_EQ(root->Parent(), a.get());
}

TEST_F(ObjectTreeTest, RemovingAnObjectThatIsNotAChildDoesNothing) {
    TOwned<TFakeScene> scene(new TFakeScene(nullptr));
    auto* root = Make<TFakeVisual>(nullptr, "root");
    scene->AddObject(root);
    TOwned<TFakeVisual> stranger(Make<TFakeVisual>(nullptr, "stranger"));
    auto* child = Make<TFakeVisual>(nullptr, "child", root);

    // Cleared so that any callback the removals trigger would show up.
    Log.clear();
    // child belongs to root and root is a scene root, while stranger has neither; both calls must
    // leave parent, scene, child list and roots unchanged and log nothing.
    stranger->RemoveObject(child);
    stranger->RemoveObject(root);

    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(child->Parent(), root);
    EXPECT_EQ(child->Scene(), scene.get());
    EXPECT_EQ(ChildNames(root), std::vector<std::string>{"child"});
    EXPECT_EQ(scene->Roots(), std::vector<TsxObject*>{root});
}

// Each move would make an object its own ancestor; the tree stays as it was and
// frees cleanly afterwards.
TEST_F(ObjectTreeTest, NoObjectBecomesItsOwnAncestor) {
    // Each case moves one object of the chain top, middle, leaf in a way that would form a cycle.
    struct Case {
        const char* Name;
        void (*Move)(TsxObject* Top, TsxObject* Middle, TsxObject* Leaf);
    };
    const Case cases[] = {
        {"AddObject of itself", [](TsxObject* Top, TsxObject*, TsxObject*) { Top->AddObject(Top); }},
        {"AddObject of its parent", [](TsxObject* Top, TsxObject* Middle, TsxObject*) { Middle->AddObject(Top); }},
        {"AddObject of an ancestor", [](TsxObject* Top, TsxObject*, TsxObject* Leaf) { Leaf->AddObject(Top); }},
        {"SetParent to itself", [](TsxObject* Top, TsxObject*, TsxObject*) { Top->SetParent(Top); }},
        {"SetParent to a descendant", [](TsxObject* Top, TsxObject*, TsxObject* Leaf) { Top->SetParent(Leaf); }},
        {"SetParent of a child to itself", [](TsxObject*, TsxObject* Middle, TsxObject*) { Middle->SetParent(Middle); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh scene and chain for every case, so no case can affect the next; SCOPED_TRACE
        // labels failures with the case name.
        TOwned<TFakeScene> scene(new TFakeScene(nullptr));
        auto* top = Make<TFakeVisual>(nullptr, "top");
        scene->AddObject(top);
        auto* middle = Make<TFakeVisual>(nullptr, "middle", top);
        auto* leaf = Make<TFakeVisual>(nullptr, "leaf", middle);

        c.Move(top, middle, leaf);

        // After the refused move, every link, child list, the single scene root and every scene
        // reference must be as built.
        EXPECT_EQ(top->Parent(), nullptr);
        EXPECT_EQ(middle->Parent(), top);
        EXPECT_EQ(leaf->Parent(), middle);
        EXPECT_EQ(ChildNames(top), std::vector<std::string>{"middle"});
        EXPECT_EQ(ChildNames(middle), std::vector<std::string>{"leaf"});
        EXPECT_EQ(leaf->GetChildrenCount(), 0);
        EXPECT_EQ(scene->Roots(), std::vector<TsxObject*>{top});
        for (TsxObject* obj : {top, middle, leaf}) EXPECT_EQ(obj->Scene(), scene.get()) << obj->Name();
    }
}

TEST_F(ObjectTreeTest, ChildAtAnIndexOutsideTheListIsNil) {
    TOwned<TFakeVisual> parent(Make<TFakeVisual>(nullptr, "parent"));
    // An empty list has no index 0.
    EXPECT_EQ(parent->GetChild(0), nullptr);
    Make<TFakeVisual>(nullptr, "a", parent.get());
    // With one child, both -1 and 1 fall outside; a parentless object reports index -1.
    EXPECT_EQ(parent->GetChild(-1), nullptr);
    EXPECT_EQ(parent->GetChild(1), nullptr);
    EXPECT_EQ(parent->GetIndex(), -1);
}

TEST_F(ObjectTreeTest, SetIndexMovesAndClampsWithoutRepaintOrRealign) {
    struct Case {
        int Index;
        std::vector<std::string> Order;
    };
    // Each row moves c, which starts at index 2 of a, b, c, d. Below 0 clamps to the front (-7
    // gives c, a, b, d), above the last index to the end (100 gives a, b, d, c), and 2 leaves the
    // order as it was.
    const Case cases[] = {
        {0, {"c", "a", "b", "d"}},
        {3, {"a", "b", "d", "c"}},
        {-7, {"c", "a", "b", "d"}},
        {100, {"a", "b", "d", "c"}},
        {2, {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        TOwned<TFakeVisual> parent(Make<TFakeVisual>(nullptr, "parent"));
        for (const char* name : {"a", "b", "c", "d"}) Make<TFakeVisual>(nullptr, name, parent.get());
        Log.clear();
        parent->GetChild(2)->SetIndex(c.Index);
        EXPECT_EQ(ChildNames(parent.get()), c.Order) << "index " << c.Index;
        // SetIndex only reorders; it must log neither a repaint nor a realign.
        EXPECT_TRUE(Log.empty()) << "index " << c.Index;
    }
}

// Also for an object already where the move would put it: its parent is
// realigned, or it is repainted, all the same.
TEST_F(ObjectTreeTest, SendToBackRealignsTheParentAndBringToFrontRepaintsTheObject) {
    struct Case {
        const char* Name;
        int Index;
        bool ToBack;
        std::vector<std::string> Order;
        std::vector<std::string> Log;
    };
    // SendToBack moves the child to index 0 and logs a realign of the parent, while BringToFront
    // moves it to the end and logs a repaint of the child itself; for example, b to the back gives
    // b, a, c.
    const Case cases[] = {
        {"middle to back", 1, true, {"b", "a", "c"}, {"Realign parent"}},
        {"first to back", 0, true, {"a", "b", "c"}, {"Realign parent"}},
        {"last to back", 2, true, {"c", "a", "b"}, {"Realign parent"}},
        {"first to front", 0, false, {"b", "c", "a"}, {"Repaint a"}},
        {"middle to front", 1, false, {"a", "c", "b"}, {"Repaint b"}},
        {"last to front", 2, false, {"a", "b", "c"}, {"Repaint c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TOwned<TFakeVisual> parent(Make<TFakeVisual>(nullptr, "parent"));
        for (const char* name : {"a", "b", "c"}) Make<TFakeVisual>(nullptr, name, parent.get());
        Log.clear();
        TsxObject* moved = parent->GetChild(c.Index);
        if (c.ToBack)
            moved->SendToBack();
        else
            moved->BringToFront();
        EXPECT_EQ(ChildNames(parent.get()), c.Order);
        EXPECT_EQ(Log, c.Log);
    }

    // Without a parent neither does anything.
    TOwned<TFakeVisual> alone(Make<TFakeVisual>(nullptr, "alone"));
    Log.clear();
    alone->BringToFront();
    alone->SendToBack();
    EXPECT_TRUE(Log.empty());
}

TEST_F(ObjectTreeTest, DestructionTellsTheSceneThenTheLinksInOrderThenLeavesThenFreesChildren) {
    TOwned<TFakeScene> scene(new TFakeScene(nullptr));
    auto* root = Make<TFakeVisual>(nullptr, "root");
    scene->AddObject(root);
    auto* obj = Make<TFakeVisual>(nullptr, "obj", root);
    Make<TFakeVisual>(nullptr, "kid", obj);
    // first and last are registered before and after watcher, so the log shows links and free
    // notifications told in one list, in registration order.
    TFakeLink first("first");
    auto* watcher = Make<TFakeVisual>(nullptr, "watcher", root);
    TFakeLink last("last");
    first.Link(obj);
    obj->AddFreeNotify(watcher);
    last.Link(obj);

    Log.clear();
    // Order expected: the scene, then first, watcher and last in turn, then a repaint where obj
    // stood, then the scene forgets it, then root drops it. kid logs nothing, first's target is
    // cleared, and root keeps only watcher.
    obj->Free();

    const std::vector<std::string> expected = {
        "Scene.Notification obj",
        "ObjectFreed first obj",
        "Notification watcher of obj",
        "ObjectFreed last obj",
        "Repaint obj",  // where it was, while still in place
        "Scene.ForgetObjects obj",
        "ChildRemoved root obj",
    };
    EXPECT_EQ(Log, expected);
    EXPECT_EQ(first.Target, nullptr);
    EXPECT_EQ(ChildNames(root), std::vector<std::string>{"watcher"});
}

TEST_F(ObjectTreeTest, LinkThatGoesFirstIsNeverToldLater) {
    TOwned<TFakeVisual> obj(Make<TFakeVisual>(nullptr, "obj"));
    auto* watcher = Make<TFakeVisual>(nullptr, "watcher");
    {
        // The link goes out of scope after linking obj, so it must have unregistered itself; obj's
        // later free logs nothing for it.
        TFakeLink link("gone");
        link.Link(obj.get());
        obj->AddFreeNotify(watcher);
    }
    // watcher is also freed before obj, so neither registration may be called when obj goes.
    watcher->Free();
    Log.clear();
    obj.reset();
    EXPECT_TRUE(Log.empty());
}

TEST_F(ObjectTreeTest, LinkToldMayDropOtherLinks) {
    struct TDroppingLink : TFakeLink {
        using TFakeLink::TFakeLink;
        // Logs through the base first, then drops Other from the object being freed while
        // notification is still in progress.
        void ObjectFreed(TsxObject* Obj) override {
            TFakeLink::ObjectFreed(Obj);
            Obj->RemoveFreeNotify(Other);
        }
        IsxObjectLink* Other = nullptr;
    };
    TDroppingLink dropper("dropper");
    TFakeLink dropped("dropped");
    TFakeLink kept("kept");
    auto* obj = Make<TFakeVisual>(nullptr, "obj");
    // dropper is registered before dropped, so dropped is removed before its turn and never told;
    // kept, after it, still is.
    dropper.Other = &dropped;
    dropper.Link(obj);
    dropped.Link(obj);
    kept.Link(obj);

    obj->Free();

    EXPECT_EQ(Log, (std::vector<std::string>{"ObjectFreed dropper obj", "ObjectFreed kept obj"}));
}

TEST_F(ObjectTreeTest, DetachedSubtreeNeverCallsIntoAFreedSceneHost) {
    TOwned<TFakeScene> scene(new TFakeScene(nullptr));
    auto* root = Make<TFakeVisual>(nullptr, "root");
    scene->AddObject(root);
    TOwned<TFakeVisual> detached(Make<TFakeVisual>(nullptr, "detached"));
    auto* kept = Make<TFakeVisual>(nullptr, "kept", detached.get());
    // Pointed at the host without being one of its roots, as a pop-up's subtree is.
    detached->SetSceneRecursive(scene.get());
    ASSERT_EQ(kept->Scene(), scene.get());

    // Freeing the scene clears the reference even of objects that are not its roots, so kept ends
    // with no scene.
    scene.reset();
    EXPECT_EQ(kept->Scene(), nullptr);
    Log.clear();
    // With no scene left, freeing the detached subtree must log nothing.
    detached.reset();
    EXPECT_TRUE(Log.empty());
}

TEST_F(ObjectTreeTest, OwnerAndParentAreIndependent) {
    TOwned<TComponent> owner(new TComponent(nullptr));
    TOwned<TFakeVisual> parent(Make<TFakeVisual>(nullptr, "parent"));
    // "owned" has owner as its owner and parent as its tree parent; "free" has only the parent.
    Make<TFakeVisual>(owner.get(), "owned", parent.get());
    Make<TFakeVisual>(nullptr, "free", parent.get());

    // Freeing the owner frees "owned" and takes it out of parent's list, leaving "free" alone.
    owner.reset();
    EXPECT_EQ(ChildNames(parent.get()), std::vector<std::string>{"free"});
}

TEST_F(ObjectTreeTest, SetStoredStopsWhereTheFlagIsAlreadyEqual) {
    TOwned<TFakeVisual> top(Make<TFakeVisual>(nullptr, "top"));
    auto* middle = Make<TFakeVisual>(nullptr, "middle", top.get());
    auto* leaf = Make<TFakeVisual>(nullptr, "leaf", middle);

    // Clearing the flag on top passes down to leaf.
    top->SetStored(false);
    EXPECT_FALSE(leaf->Stored());

    // leaf is set back; middle is already false, so setting it false stops there and leaf keeps
    // true.
    leaf->SetStored(true);
    middle->SetStored(false);
    EXPECT_TRUE(leaf->Stored());
}

TEST_F(ObjectTreeTest, ListsWalkPreOrderAndControlsAreCollectedAtEveryDepth) {
    TOwned<TFakeVisual> top(Make<TFakeVisual>(nullptr, "top"));
    auto* control = Make<TFakeControl>(nullptr, "control", top.get());
    Make<TFakeControl>(nullptr, "inner", control);
    auto* plain = Make<TFakeVisual>(nullptr, "plain", top.get());
    // inner is a control under a control, deep a control under a plain visual.
    Make<TFakeControl>(nullptr, "deep", plain);

    std::vector<TsxObject*> all;
    top->AddObjectsToList(all);
    std::vector<TsxObject*> controls;
    top->AddControlsToList(controls);

    auto names = [](const std::vector<TsxObject*>& List) {
        std::vector<std::string> out;
        for (TsxObject* obj : List) out.push_back(obj->Name());
        return out;
    };
    // AddObjectsToList includes top itself and adds each object before its children;
    // AddControlsToList leaves out top and plain but finds controls at every depth, deep included.
    EXPECT_EQ(names(all), (std::vector<std::string>{"top", "control", "inner", "plain", "deep"}));
    EXPECT_EQ(names(controls), (std::vector<std::string>{"control", "inner", "deep"}));
}

}  // namespace
