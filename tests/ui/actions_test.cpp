// Actions, action lists and their links.
#include "platform/ui/actions.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/image_list.h"
#include "tests/scene/stream_text.h"

namespace {

class TRecorder : public TObject {
public:
    // Records the sender's name. The test below shows the sender is the action itself, so the log
    // reads "execute save".
    void Execute(TObject* Sender) { Log.push_back("execute " + static_cast<TComponent*>(Sender)->Name()); }
    void Changed(TObject* Sender) { Log.push_back("change"); }
    // The list's OnExecute handler. Handled takes HandleInList; when it is true, the action's own
    // OnExecute is skipped.
    void ListExecute(TBasicAction* Action, bool& Handled) {
        Log.push_back("list " + Action->Name());
        Handled = HandleInList;
    }
    std::vector<std::string> Log;
    bool HandleInList = false;
};

// A link that records what the action hands it; it follows the caption only
// while the caption is linked.
class TRecordingLink : public TActionLink {
public:
    // Combines the base rule with Follows. Clearing Follows lets a test stop the link mid-way
    // without detaching it from the action.
    bool IsCaptionLinked() override { return TActionLink::IsCaptionLinked() && Follows; }
    bool Follows = true;
    std::vector<std::string> Captions;

protected:
    // Records only while linked, so a caption change after Follows is cleared leaves Captions as
    // it was.
    void SetCaption(const std::string& Value) override {
        if (IsCaptionLinked()) Captions.push_back(Value);
    }
};

// A form: stores the components it owns that have no parent of their own.
class TTestForm : public TComponent {
    SX_CLASS(TTestForm, TComponent)
public:
    using TComponent::TComponent;
    // Hands over only the owned components that report no parent. An action that sits in a list is
    // expected to be stored inside its list's object rather than at form level.
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override {
        for (TComponent* c : ComponentList())
            if (!c->HasParent()) Proc(c);
    }
};

class Actions : public ::testing::Test {
protected:
    // The form owns every action made here, so each one goes when the fixture's form does. A list
    // is joined only when given.
    TAction* NewAction(const std::string& Name, TCustomActionList* List = nullptr) {
        auto* action = new TAction(FOwner.get());
        action->SetName(Name);
        if (List) action->SetActionList(List);
        return action;
    }
    TOwned<TComponent> FOwner{new TTestForm(nullptr)};
    TRecorder FRecorder;
};

TEST_F(Actions, StartEnabledVisibleAndWithoutPicture) {
    TAction* action = NewAction("save");
    EXPECT_TRUE(action->Enabled());
    EXPECT_TRUE(action->Visible());
    EXPECT_EQ(action->ImageIndex(), -1);
    EXPECT_FALSE(action->Execute()) << "nothing handles it";
}

// The first caption reaches the link and OnChange. With Follows cleared, the second reaches only
// OnChange. Setting an equal caption reaches neither, which leaves exactly two "change" entries.
TEST_F(Actions, ChangesReachTheLinksBeforeTheValueIsStored) {
    TAction* action = NewAction("save");
    action->OnChange = Method<&TRecorder::Changed>(&FRecorder);
    TRecordingLink link;
    link.SetAction(action);
    action->SetCaption("Save");
    link.Follows = false;
    action->SetCaption("Save As");
    action->SetCaption("Save As");  // equal: nothing
    EXPECT_EQ(link.Captions, (std::vector<std::string>{"Save"}));
    EXPECT_EQ(action->Caption(), "Save As");
    EXPECT_EQ(FRecorder.Log, (std::vector<std::string>{"change", "change"}));
}

TEST_F(Actions, ALinkFollowsOneActionAndLeavesItWhenEitherGoes) {
    TAction* first = NewAction("first");
    TAction* second = NewAction("second");
    {
        // Moving the link to second must take it off first's clients. Its destructor at the end of
        // the block must then take it off second's.
        TRecordingLink link;
        link.SetAction(first);
        link.SetAction(second);
        EXPECT_TRUE(first->Clients().empty());
        EXPECT_EQ(second->Clients().size(), 1u);
    }
    EXPECT_TRUE(second->Clients().empty());

    TRecordingLink survivor;
    survivor.SetAction(first);
    // Freeing the action clears the survivor's reference. After that, Execute and Update on the
    // link report false.
    first->Free();
    EXPECT_EQ(survivor.Action(), nullptr);
    EXPECT_FALSE(survivor.Execute());
    EXPECT_FALSE(survivor.Update());
}

TEST_F(Actions, ExecuteAsksTheListFirstAndNamesTheExecutingComponent) {
    TActionList* list = new TActionList(FOwner.get());
    list->OnExecute = Method<&TRecorder::ListExecute>(&FRecorder);
    TAction* action = NewAction("save", list);
    action->SetOnExecute(Method<&TRecorder::Execute>(&FRecorder));

    TRecordingLink link;
    link.SetAction(action);
    // The link hands the list over as the executing component. While HandleInList is false, the
    // list's handler runs first and leaves the action's own handler to run too.
    EXPECT_TRUE(link.Execute(list));
    EXPECT_EQ(FRecorder.Log, (std::vector<std::string>{"list save", "execute save"}));
    EXPECT_EQ(action->ActionComponent(), nullptr) << "only while it runs";

    FRecorder.Log.clear();
    FRecorder.HandleInList = true;
    // With the list handling it, the action's handler is skipped, but Execute still reports true.
    EXPECT_TRUE(action->Execute());
    EXPECT_EQ(FRecorder.Log, (std::vector<std::string>{"list save"}));

    // A disabled action or a suspended list runs nothing.
    FRecorder.Log.clear();
    action->SetEnabled(false);
    EXPECT_FALSE(action->Execute());
    action->SetEnabled(true);
    // The action is enabled again here, so only the suspended list can be what stops this run.
    list->SetState(asSuspended);
    EXPECT_FALSE(action->Execute());
    EXPECT_TRUE(FRecorder.Log.empty());
}

TEST_F(Actions, AutoCheckTogglesAndAGroupKeepsOneChecked) {
    TActionList* list = new TActionList(FOwner.get());
    TAction* a = NewAction("a", list);
    TAction* b = NewAction("b", list);
    TAction* loose = NewAction("loose", list);
    for (TAction* action : {a, b}) {
        action->SetGroupIndex(1);
        action->SetAutoCheck(true);
    }
    loose->SetAutoCheck(true);

    // In group 1, executing an action checks it and unchecks the other. Executing b again while it
    // is checked leaves it checked.
    a->Execute();
    EXPECT_TRUE(a->Checked());
    b->Execute();
    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(a->Checked());
    b->Execute();
    EXPECT_TRUE(b->Checked()) << "the checked action of a group stays checked";

    // loose has no group index set and toggles. Two executes bring it back to unchecked.
    loose->Execute();
    loose->Execute();
    EXPECT_FALSE(loose->Checked());
    EXPECT_TRUE(b->Checked()) << "no group, no effect on others";
}

TEST_F(Actions, TheListKeepsItsActionsAndFreesThoseLeft) {
    // The list has no owner, while its actions belong to the fixture's form.
    TOwned<TActionList> list(new TActionList(nullptr));
    TAction* a = NewAction("a", list.get());
    TAction* b = NewAction("b", list.get());
    EXPECT_EQ(list->ActionCount(), 2);
    EXPECT_EQ(b->Index(), 1);
    b->SetIndex(0);
    EXPECT_EQ(list->Actions(0), b);
    // The name lookup ignores case: "A" finds "a".
    EXPECT_EQ(list->ActionByName("A"), a);
    // With two actions, index 2 is out of range and throws.
    EXPECT_THROW(list->Actions(2), EListError);

    // Freeing an action takes it out of its list.
    a->Free();
    EXPECT_EQ(list->ActionCount(), 1);
    // Resetting the list frees b even though the form owns it, which leaves the form with no
    // components.
    list.reset();
    EXPECT_EQ(FOwner->ComponentCount(), 0) << "b went with its list";
}

// Collects the names in index order, so the expected vectors below also check order.
std::vector<std::string> ActionNames(const TCustomActionList& List) {
    std::vector<std::string> names;
    for (int i = 0; i < List.ActionCount(); ++i) names.push_back(List.Actions(i)->Name());
    return names;
}

// A list lets go of its own actions only: one that another list holds, or no
// list, stays where it was, and both lists stay as they were.
TEST(ActionList, RemoveActionTakesOutOnlyItsOwnActions) {
    struct TCase {
        const char* Name;
        // "a" and "b" are in the list, "c" in the other, "d" in none; nullptr: none.
        const char* Removed;
        std::vector<std::string> List;
        std::vector<std::string> Other;
        // The list the removed action is in afterwards; empty when none.
        std::string RemovedIn;
    };
    const TCase cases[] = {
        {"its first", "a", {"b"}, {"c"}, ""},
        {"its last", "b", {"a"}, {"c"}, ""},
        {"one another list holds", "c", {"a", "b"}, {"c"}, "other"},
        {"one in no list", "d", {"a", "b"}, {"c"}, ""},
        {"none", nullptr, {"a", "b"}, {"c"}, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOwned<TComponent> owner(new TComponent(nullptr));
        TOwned<TActionList> list(new TActionList(nullptr));
        list->SetName("list");
        TOwned<TActionList> other(new TActionList(nullptr));
        other->SetName("other");
        // Puts a and b in the list, c in the other list, and d in no list, all owned by one
        // component.
        const std::pair<const char*, TActionList*> made[] = {
            {"a", list.get()}, {"b", list.get()}, {"c", other.get()}, {"d", nullptr}};
        for (const auto& [name, in] : made) {
            auto* action = new TAction(owner.get());
            action->SetName(name);
            action->SetActionList(in);
        }
        // Finds the action by name on the owner. The "none" case passes nullptr to RemoveAction.
        auto* removed = c.Removed ? static_cast<TAction*>(owner->FindComponent(c.Removed)) : nullptr;
        list->RemoveAction(removed);
        EXPECT_EQ(ActionNames(*list), c.List);
        EXPECT_EQ(ActionNames(*other), c.Other);
        if (removed) {
            // Compares the name of the list the removed action is in afterwards, or "" when it is
            // in none.
            EXPECT_EQ(removed->ActionList() ? removed->ActionList()->Name() : "", c.RemovedIn);
        }
    }
}

TEST_F(Actions, AnImageListChangeReachesEveryAction) {
    TActionList* list = new TActionList(FOwner.get());
    TAction* action = NewAction("a", list);
    action->OnChange = Method<&TRecorder::Changed>(&FRecorder);
    TImageList* images = new TImageList(FOwner.get());
    // Adding a picture to the list's image list must fire each action's OnChange once; here the
    // log gets one "change".
    list->SetImages(images);
    images->Add(TImageListPixels(16 * 16 * 4));
    EXPECT_EQ(FRecorder.Log, (std::vector<std::string>{"change"}));

    // Freeing the image list clears the list's Images reference.
    images->Free();
    EXPECT_EQ(list->Images(), nullptr);
}

TEST_F(Actions, AListIsStoredWithItsActions) {
    TActionList* list = new TActionList(FOwner.get());
    list->SetName("actions");
    TAction* save = NewAction("save", list);
    save->SetCaption("Save");
    save->SetImageIndex(2);
    save->SetCategory("File");

    const std::string stored = SaveAsText(*FOwner);
    // The expected block is contiguous, so the action is stored in this property order (Category,
    // Caption, ImageIndex) and writes nothing else. Enabled and Visible, left at true, do not
    // appear.
    EXPECT_NE(stored.find("  object actions: TActionList\n"
                          "    object save: TAction\n"
                          "      Category = 'File'\n"
                          "      Caption = 'Save'\n"
                          "      ImageIndex = 2\n"
                          "    end\n"
                          "  end\n"),
              std::string::npos)
        << stored;

    TOwned<TComponent> copy(new TTestForm(nullptr));
    // Reading into a fresh form must rebuild the list and put the action back into it, keeping its
    // caption and image index.
    LoadFromText(*copy, stored);
    auto* readList = dynamic_cast<TActionList*>(copy->FindComponent("actions"));
    ASSERT_NE(readList, nullptr);
    ASSERT_EQ(readList->ActionCount(), 1);
    auto* readSave = dynamic_cast<TAction*>(readList->Actions(0));
    ASSERT_NE(readSave, nullptr);
    EXPECT_EQ(readSave->Caption(), "Save");
    EXPECT_EQ(readSave->ImageIndex(), 2);
}

}  // namespace
