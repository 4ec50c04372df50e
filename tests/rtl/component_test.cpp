// Ownership, names and free notifications of components.
#include "platform/rtl/component.h"

#include <gtest/gtest.h>

#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {
// Records what it hears and who was freed.
std::vector<std::string>* gLog = nullptr;

class TProbe : public TComponent {
    SX_CLASS(TProbe, TComponent)
public:
    explicit TProbe(TComponent* AOwner, std::string tag = "") : TComponent(AOwner), FTagName(std::move(tag)) {}
    ~TProbe() override {
        if (gLog) gLog->push_back("free " + FTagName);
    }
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove && AComponent == Watched) Watched = nullptr;
        if (gLog && Operation == opRemove) gLog->push_back(FTagName + " hears removal");
    }
    TComponent* Watched = nullptr;
    std::string FTagName;
};

class ComponentTest : public ::testing::Test {
protected:
    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }
    std::vector<std::string> log;
};

TEST_F(ComponentTest, OwnerFreesItsComponentsLastFirst) {
    auto* owner = new TProbe(nullptr, "owner");
    new TProbe(owner, "a");
    new TProbe(owner, "b");
    EXPECT_EQ(owner->ComponentCount(), 2);
    owner->Free();
    ASSERT_GE(log.size(), 3u);
    auto pos = [&](const std::string& s) { return std::find(log.begin(), log.end(), s) - log.begin(); };
    EXPECT_LT(pos("free b"), pos("free a"));
    EXPECT_LT(pos("free owner"), pos("free b"));  // the owner's own destructor body runs first
}

TEST_F(ComponentTest, FreedComponentLeavesItsOwner) {
    TProbe owner(nullptr, "owner");
    auto* a = new TProbe(&owner, "a");
    auto* b = new TProbe(&owner, "b");
    a->Free();
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0), b);
    EXPECT_EQ(b->ComponentIndex(), 0);
    EXPECT_THROW(owner.Components(1), EListError);
}

TEST_F(ComponentTest, FreeNotificationClearsReferenceBothWays) {
    TProbe holder(nullptr, "holder");
    auto* target = new TProbe(nullptr, "target");
    holder.Watched = target;
    holder.FreeNotification(target);
    target->Free();
    EXPECT_EQ(holder.Watched, nullptr);

    // The other direction: the holder goes first, the target must not call it later.
    auto* holder2 = new TProbe(nullptr, "holder2");
    TProbe target2(nullptr, "target2");
    holder2->Watched = &target2;
    holder2->FreeNotification(&target2);
    holder2->Free();
    log.clear();
    // target2's destructor at scope end must not notify the freed holder2 (ASan would catch it).
}

TEST_F(ComponentTest, FreeNotificationArrivesWhileTheFreedComponentIsWhole) {
    // Heard from the destructor, the freed component would already answer as a
    // bare TComponent, its own parts gone.
    struct TClassNameProbe : TProbe {
        using TProbe::TProbe;
        void Notification(TComponent* AComponent, TOperation Operation) override {
            TProbe::Notification(AComponent, Operation);
            if (Operation == opRemove) HeardClass = AComponent->ClassName();
        }
        std::string HeardClass;
    };
    TClassNameProbe holder(nullptr, "holder");
    auto* target = new TProbe(nullptr, "target");
    holder.FreeNotification(target);
    target->Free();
    EXPECT_EQ(holder.HeardClass, "TProbe");
    const auto heard = std::find(log.begin(), log.end(), "holder hears removal");
    ASSERT_NE(heard, log.end());
    EXPECT_LT(heard, std::find(log.begin(), log.end(), "free target"));
}

TEST_F(ComponentTest, RemoveFreeNotificationStopsTheNotice) {
    TProbe holder(nullptr, "holder");
    auto* target = new TProbe(nullptr, "target");
    holder.Watched = target;
    holder.FreeNotification(target);
    holder.RemoveFreeNotification(target);
    target->Free();
    EXPECT_NE(holder.Watched, nullptr);  // nothing told it
}

TEST_F(ComponentTest, SiblingsHearRemovalThroughTheirOwner) {
    TProbe owner(nullptr, "owner");
    auto* a = new TProbe(&owner, "a");
    auto* b = new TProbe(&owner, "b");
    b->Watched = a;
    a->Free();
    EXPECT_EQ(b->Watched, nullptr);
}

// Records every notice it hears, insertions too.
class TListener : public TComponent {
    SX_CLASS(TListener, TComponent)
public:
    explicit TListener(TComponent* AOwner, std::string tag) : TComponent(AOwner), FTagName(std::move(tag)) {}
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (gLog && AComponent)
            gLog->push_back(FTagName + (Operation == opInsert ? " hears insert " : " hears remove ") + AComponent->Name());
    }
    std::string FTagName;
};

// The owner passes its notices only to components that can act on them, yet
// every component that could act hears each notice, in ownership order: one
// that overrides Notification, one that came to own such a component, and one
// that asked for free notification.
TEST_F(ComponentTest, EveryComponentThatCanActHearsTheOwnersNoticesInOrder) {
    TComponent owner(nullptr);
    new TListener(&owner, "first");
    auto* plain = new TComponent(&owner);
    auto* watcher = new TComponent(&owner);
    new TComponent(&owner);
    new TListener(&owner, "late");
    auto* x = new TComponent(&owner);
    x->SetName("x");
    // The plain component and the watcher only now come to act on notices.
    new TListener(plain, "nested");
    auto* watched = new TComponent(&owner);
    watched->SetName("watched");
    watcher->FreeNotification(watched);
    log.clear();

    auto* y = new TComponent(nullptr);
    y->SetName("y");
    owner.InsertComponent(y);
    owner.RemoveComponent(watched);
    x->Free();

    const std::vector<std::string> expected = {
        "first hears insert y",    "nested hears insert y",    "late hears insert y",
        "first hears remove watched", "nested hears remove watched", "late hears remove watched",
        "first hears remove x",    "nested hears remove x",    "late hears remove x",
    };
    EXPECT_EQ(log, expected);
    // The watcher heard the removal too and let go of the removed component.
    EXPECT_FALSE(watcher->InState(csFreeNotification));
    watched->Free();
}

// A listener that refers to none of its owner's other components.
class TSelfContained : public TListener {
    SX_CLASS(TSelfContained, TListener)
public:
    using TListener::TListener;

protected:
    bool HearsOwnerNotices() const override { return false; }
};

TComponent* Named(TComponent* Component, const std::string& Name) {
    Component->SetName(Name);
    return Component;
}

TEST_F(ComponentTest, AComponentThatKeepsToItselfHearsOfItsOwnComponentsAndOfThoseItWatchesOnly) {
    TComponent owner(nullptr);
    auto* item = new TSelfContained(&owner, "item");
    TComponent* own = Named(new TComponent(item), "own");
    TComponent* watched = Named(new TComponent(&owner), "watched");
    TComponent* sibling = Named(new TComponent(&owner), "sibling");
    new TListener(&owner, "listener");
    item->FreeNotification(watched);
    log.clear();

    owner.InsertComponent(Named(new TComponent(nullptr), "other"));
    sibling->Free();
    watched->Free();
    own->Free();

    const std::vector<std::string> expected = {
        "listener hears insert other", "listener hears remove sibling", "item hears remove watched",
        "listener hears remove watched", "item hears remove own",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(ComponentTest, ComponentsFreedTogetherAreNotToldOfOneAnother) {
    TListener owner(nullptr, "owner");
    std::vector<TComponent*> items;
    for (const char* name : {"a", "b", "c"}) {
        items.push_back(Named(new TListener(nullptr, name), name));
        owner.InsertComponent(items.back());
    }
    TComponent* stays = new TListener(&owner, "stays");
    log.clear();

    owner.FreeComponentsTogether(items);

    // Last first; the owner and the component that stays hear of each.
    const std::vector<std::string> expected = {
        "stays hears remove c", "owner hears remove c", "stays hears remove b",
        "owner hears remove b", "stays hears remove a", "owner hears remove a",
    };
    EXPECT_EQ(log, expected);
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0), stays);
}

// Frees another component as it goes.
class TTakesAlong : public TProbe {
    SX_CLASS(TTakesAlong, TProbe)
public:
    using TProbe::TProbe;
    void BeforeDestruction() override {
        TProbe::BeforeDestruction();
        if (TComponent* along = std::exchange(Along, nullptr)) along->Free();
    }
    TComponent* Along = nullptr;
};

TEST_F(ComponentTest, AComponentFreedByAnotherOfThoseFreedTogetherIsPassedOver) {
    TComponent owner(nullptr);
    auto* a = new TProbe(&owner, "a");
    auto* b = new TTakesAlong(&owner, "b");
    b->Along = a;
    log.clear();

    owner.FreeComponentsTogether({a, b});

    EXPECT_EQ(std::count(log.begin(), log.end(), "free a"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "free b"), 1);
    EXPECT_EQ(owner.ComponentCount(), 0);
}

// What a component's freeing runs may free it again (an answer to a box that
// frees the window the component is on): that second Free does nothing,
// also when the first freeing did not go through Free.
TEST_F(ComponentTest, FreeingAComponentThatIsBeingFreedDoesNothing) {
    enum TStart { FreeTheComponent, FreeTheOwner, DeleteTheOwner, TheOwnersScopeEnds };
    struct TCase {
        const char* Name;
        TStart Start;
    };
    const TCase cases[] = {
        {"frees itself", FreeTheComponent},
        {"frees its owner", FreeTheOwner},
        {"frees its owner, which is being deleted", DeleteTheOwner},
        {"frees its owner, whose scope ends", TheOwnersScopeEnds},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        log.clear();
        if (c.Start == TheOwnersScopeEnds) {
            TProbe owner(nullptr, "owner");
            (new TTakesAlong(&owner, "a"))->Along = &owner;
        } else {
            auto* owner = new TProbe(nullptr, "owner");
            auto* a = new TTakesAlong(owner, "a");
            a->Along = c.Start == FreeTheComponent ? static_cast<TComponent*>(a) : owner;
            if (c.Start == FreeTheComponent) {
                a->Free();
                owner->Free();
            } else if (c.Start == FreeTheOwner) {
                owner->Free();
            } else {
                delete owner;
            }
        }
        EXPECT_EQ(std::count(log.begin(), log.end(), "free a"), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "free owner"), 1);
    }
}

TEST_F(ComponentTest, NamesAreIdentifiersUniqueInTheOwner) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName("btnSave");
    EXPECT_EQ(owner.FindComponent("BTNSAVE"), a);
    EXPECT_THROW(b->SetName("BtnSave"), EComponentError);
    EXPECT_THROW(b->SetName("1st"), EComponentError);
    EXPECT_EQ(b->Name(), "");
    a->SetName("BTNSAVE");  // renaming to itself in another case is allowed
    EXPECT_EQ(a->Name(), "BTNSAVE");
    a->SetName("");
    EXPECT_EQ(owner.FindComponent(""), nullptr);
}

TEST_F(ComponentTest, StateFlags) {
    TComponent c(nullptr);
    EXPECT_FALSE(c.InState(csLoading));
    c.SetComponentStateFlag(csLoading, true);
    EXPECT_TRUE(c.InState(csLoading));
    c.Loaded();
    EXPECT_FALSE(c.InState(csLoading));
    TComponent owner(nullptr);
    owner.SetDesigning(true);
    auto* child = new TComponent(&owner);
    EXPECT_TRUE(child->InState(csDesigning));  // inherits design state on insertion
}

TEST_F(ComponentTest, WeakReferenceReadsNilAfterFree) {
    auto* c = new TComponent(nullptr);
    TWeakRef<TComponent> w(c);
    EXPECT_EQ(w.Get(), c);
    c->Free();
    EXPECT_EQ(w.Get(), nullptr);
}
}  // namespace
