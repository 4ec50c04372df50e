// A control tied to a platform action: the values copied when the action is
// assigned, and the later changes that follow only while linked.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/ui/actions.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_control_action_link.h"
#include "styled_scene_fixture.h"

using namespace stylefx;

namespace {

// Handlers an action and a control can run.
class THandlers : public TObject {
public:
    void Save(TObject*) { ++Saves; }
    void Open(TObject*) { ++Opens; }
    void Other(TObject*) { ++Others; }
    void Hint(std::string& Text, bool& CanShow) { Text = "[" + Text + "]"; }
    int Saves = 0, Opens = 0, Others = 0;
};

class ControlAction : public StyledTest {
protected:
    TAction* NewAction(const std::string& Caption) {
        auto* action = new TAction(FOwner.get());
        action->SetCaption(Caption);
        action->SetHint("Saves the icon");
        action->SetOnExecute(Method<&THandlers::Save>(&FHandlers));
        return action;
    }
    TOwned<TComponent> FOwner{new TComponent(nullptr)};
    THandlers FHandlers;
};

// The action is disabled but visible, so the label takes Enabled false and keeps Visible true. The
// old text and hint are replaced by the caption and the action's hint, and the click reaches the
// action's Save handler, so Saves becomes 1.
TEST_F(ControlAction, AssigningCopiesWhatTheActionHolds) {
    auto* label = MakeControl<TsxProbeLabel>("label");
    label->SetText(u"old");
    label->SetHint(u"mine");
    TAction* action = NewAction("Save");
    action->SetEnabled(false);
    label->SetAction(action);
    EXPECT_EQ(label->GetAction(), action);
    EXPECT_EQ(label->GetText(), u"Save");
    EXPECT_EQ(label->Hint(), u"Saves the icon");
    EXPECT_FALSE(label->Enabled());
    EXPECT_TRUE(label->Visible());
    label->Click();
    EXPECT_EQ(FHandlers.Saves, 1);
}

// Every value on the label differs from its default, so the read-only action leaves them all: the
// text, the false Enabled and Visible, the hint and the Other click handler. The second label's
// text equals its name "named", so it still takes the caption "Save" and the action's hint.
TEST_F(ControlAction, AnActionBeingReadOnlyFillsValuesStillAtTheirDefaults) {
    auto* label = MakeControl<TsxProbeLabel>("label");
    label->SetText(u"Mine");
    label->SetEnabled(false);
    label->SetVisible(false);
    label->SetHint(u"mine");
    label->OnClick = Method<&THandlers::Other>(&FHandlers);
    TAction* action = NewAction("Save");
    action->SetComponentStateFlag(csLoading, true);
    label->SetAction(action);
    EXPECT_EQ(label->GetText(), u"Mine");
    EXPECT_FALSE(label->Enabled());
    EXPECT_FALSE(label->Visible());
    EXPECT_EQ(label->Hint(), u"mine");
    label->Click();
    EXPECT_EQ(FHandlers.Others, 1);

    // A text equal to the control's name counts as a default.
    auto* named = MakeControl<TsxProbeLabel>("named");
    named->SetText(u"named");
    named->SetAction(action);
    EXPECT_EQ(named->GetText(), u"Save");
    EXPECT_EQ(named->Hint(), u"Saves the icon");
}

// Both labels start with the caption "Save". Setting "Keep" makes the second label differ from the
// caption, so only "following" takes the later caption "Save As".
TEST_F(ControlAction, ATextChangedOnTheControlNoLongerFollowsTheCaption) {
    auto* following = MakeControl<TsxProbeLabel>("following");
    auto* changed = MakeControl<TsxProbeLabel>("changed");
    TAction* action = NewAction("Save");
    following->SetAction(action);
    changed->SetAction(action);
    changed->SetText(u"Keep");
    action->SetCaption("Save As");
    EXPECT_EQ(following->GetText(), u"Save As");
    EXPECT_EQ(changed->GetText(), u"Keep");
}

// A probe button shows no text, so its caption is unlinked from the start. A later caption change
// must go nowhere without failing, while Enabled stays linked.
TEST_F(ControlAction, AControlWithoutTextNeverTakesCaptions) {
    auto* button = MakeControl<TsxProbeButton>("button");
    TAction* action = NewAction("Save");
    button->SetAction(action);
    auto* link = button->ActionLink();
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->IsCaptionLinked());
    action->SetCaption("Other");  // nothing to take it, nothing breaks
    EXPECT_TRUE(link->IsEnabledLinked());
}

// While the button's values equal the action's, the action's false Enabled and Visible and its new
// hint all reach the button.
TEST_F(ControlAction, StateAndHintFollowOnlyWhileTheyMatch) {
    auto* button = MakeControl<TsxProbeButton>("button");
    TAction* action = NewAction("Save");
    button->SetAction(action);

    action->SetEnabled(false);
    action->SetVisible(false);
    action->SetHint("New hint");
    EXPECT_FALSE(button->Enabled());
    EXPECT_FALSE(button->Visible());
    EXPECT_EQ(button->Hint(), u"New hint");

    // Changed on the control: no longer linked. (For a Boolean only the
    // link's test shows it: the action's next value is the control's.)
    button->SetEnabled(true);
    button->SetVisible(true);
    button->SetHint(u"own");
    // The button's true now differs from the action's false, which is the only place the unlinking
    // shows for a Boolean.
    EXPECT_FALSE(button->ActionLink()->IsEnabledLinked());
    EXPECT_FALSE(button->ActionLink()->IsVisibleLinked());
    action->SetHint("Third");
    EXPECT_EQ(button->Hint(), u"own");
    // Equal again: linked again.
    action->SetEnabled(true);
    action->SetEnabled(false);
    EXPECT_FALSE(button->Enabled());
}

// The "own" button's OnClick runs Other, not the action's handler, so it keeps Other when
// OnExecute changes. The "linked" button takes Open, so one click each gives Opens 1 and Others 1.
TEST_F(ControlAction, OnClickFollowsOnExecuteOnlyWhileItRunsTheActionsHandler) {
    auto* linked = MakeControl<TsxProbeButton>("linked");
    auto* own = MakeControl<TsxProbeButton>("own");
    TAction* action = NewAction("Save");
    linked->SetAction(action);
    own->SetAction(action);
    own->OnClick = Method<&THandlers::Other>(&FHandlers);

    action->SetOnExecute(Method<&THandlers::Open>(&FHandlers));
    linked->Click();
    own->Click();
    EXPECT_EQ(FHandlers.Opens, 1);
    EXPECT_EQ(FHandlers.Others, 1);

    // The same method of another object still counts as the action's.
    THandlers elsewhere;
    // The method is compared, not the object. An Open bound to another THandlers still counts as
    // the action's, so the new Save handler replaces it and the click counts on FHandlers.
    linked->OnClick = Method<&THandlers::Open>(&elsewhere);
    action->SetOnExecute(Method<&THandlers::Save>(&FHandlers));
    linked->Click();
    EXPECT_EQ(FHandlers.Saves, 1);
}

// Change copies every value, linked or not. The label's "Changed" text had unlinked the caption,
// yet after Change it reads "Save" again.
TEST_F(ControlAction, TheLinksChangeCopiesEverythingFromItsAction) {
    auto* label = MakeControl<TsxProbeLabel>("label");
    TAction* action = NewAction("Save");
    label->SetAction(action);
    label->SetText(u"Changed");
    label->ActionLink()->Change();
    EXPECT_EQ(label->GetText(), u"Save");
}

// DoShowHint passes the text through the action's OnHint, here THandlers::Hint, and returns true.
// "tip" comes back as "[tip]".
TEST_F(ControlAction, ShowingTheHintRunsTheActionsHintHook) {
    auto* button = MakeControl<TsxProbeButton>("button");
    TAction* action = NewAction("Save");
    action->OnHint = Method<&THandlers::Hint>(&FHandlers);
    button->SetAction(action);
    std::string hint = "tip";
    EXPECT_TRUE(button->ActionLink()->DoShowHint(hint));
    EXPECT_EQ(hint, "[tip]");
}

// Building a link on a plain TComponent fails at construction with EInvalidCast.
TEST_F(ControlAction, OnlyAStyledControlCanBeALinksClient) {
    TOwned<TComponent> other(new TComponent(nullptr));
    EXPECT_THROW(TsxControlActionLink link(other.get()), EInvalidCast);
}

// Assigning nullptr drops the link and removes the button from the action's clients. Freeing the
// action clears the control's action. Freeing the control leaves the action with no clients.
TEST_F(ControlAction, AFreedActionOrNilDropsTheLink) {
    auto* button = MakeControl<TsxProbeButton>("button");
    TAction* action = NewAction("Save");
    button->SetAction(action);
    button->SetAction(nullptr);
    EXPECT_EQ(button->ActionLink(), nullptr);
    EXPECT_TRUE(action->Clients().empty());

    button->SetAction(action);
    action->Free();
    EXPECT_EQ(button->GetAction(), nullptr);
    // The control goes first the other way round: the action keeps no link to it.
    TAction* second = NewAction("Open");
    button->SetAction(second);
    button->Free();
    EXPECT_TRUE(second->Clients().empty());
}

// The first InitiateAction has no action to refresh, so OnUpdate runs only after the assignment
// and updates ends at 1.
TEST_F(ControlAction, InitiateActionLetsTheActionRefreshItself) {
    auto* button = MakeControl<TsxProbeButton>("button");
    TAction* action = NewAction("Save");
    int updates = 0;
    struct TUpdater : TObject {
        int* Count;
        void Update(TObject*) { ++*Count; }
    } updater;
    updater.Count = &updates;
    action->OnUpdate = Method<&TUpdater::Update>(&updater);
    button->InitiateAction();
    button->SetAction(action);
    button->InitiateAction();
    EXPECT_EQ(updates, 1);
}

TEST_F(ControlAction, TheSceneHostLetsEveryShownControlWithAnActionRefresh) {
    // The scene host's walk, on a tree outside any window: a root layout, a
    // control with an action inside a control, one without an action, one
    // hidden and one below a hidden layout.
    TOwned<TsxScene> host(new TsxScene(nullptr));
    TsxVisualObject* root = visualfx::MakeVisual<TsxLayout>(nullptr, "root", 0, 0, 200, 200);
    host->AddObject(root);
    auto* outer = visualfx::MakeVisual<TsxProbeButton>(root, "outer", 0, 0, 100, 40);
    auto* inner = visualfx::MakeVisual<TsxProbeButton>(outer, "inner", 0, 0, 50, 20);
    visualfx::MakeVisual<TsxProbeButton>(root, "plain", 0, 0, 100, 40);
    auto* hidden = visualfx::MakeVisual<TsxProbeButton>(root, "hidden", 0, 0, 100, 40);
    TsxVisualObject* folded = visualfx::MakeVisual<TsxLayout>(root, "folded", 0, 0, 100, 40);
    auto* below = visualfx::MakeVisual<TsxProbeButton>(folded, "below", 0, 0, 100, 40);
    hidden->SetVisible(false);
    folded->SetVisible(false);

    std::vector<std::string> updated;
    struct TUpdater : TObject {
        std::vector<std::string>* Names;
        // Sender is the action, so its name tells which control's action was refreshed.
        void Update(TObject* Sender) { Names->push_back(static_cast<TComponent*>(Sender)->Name()); }
    } updater;
    updater.Names = &updated;
    // Each action is named after its control plus "Action", so the log shows which controls were
    // refreshed. SetAction copies the action's Visible, which is true, into "hidden", so it is
    // hidden again after the loop.
    for (TsxControl* control : std::initializer_list<TsxControl*>{outer, inner, hidden, below}) {
        TAction* action = NewAction("Save");
        action->SetName(control->Name() + "Action");
        action->OnUpdate = Method<&TUpdater::Update>(&updater);
        control->SetAction(action);
    }
    // Assigning an action copies its Visible into the control.
    hidden->SetVisible(false);
    folded->SetVisible(false);

    // Only "outer" and "inner" are refreshed: "plain" has no action, "hidden" is not shown, and
    // "below" sits under a hidden layout. The parent comes before its child.
    host->InitiateAction();
    EXPECT_EQ(updated, (std::vector<std::string>{"outerAction", "innerAction"}));
}

}  // namespace
