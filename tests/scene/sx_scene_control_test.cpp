// TsxControl: style lookup and application, tab order, data binding.
#include <gtest/gtest.h>

#include "platform/rtl/streams.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene_background.h"
#include "scene/sx_scene_control.h"
#include "styled_scene_fixture.h"

using namespace stylefx;

namespace {

// No style of its own: "plainbackgroundstyle".
class TsxPlainBackground : public TsxBackground {
    SX_CLASS(TsxPlainBackground, TsxBackground)
public:
    using TsxBackground::TsxBackground;

protected:
    // The protected destructor keeps code outside the class hierarchy from deleting the object
    // directly.
    ~TsxPlainBackground() override = default;
};

class ControlStyle : public StyledTest {};

// ProbeStyleText(7) gives the scene a "probebuttonstyle" with tag 7. Nothing is built until
// BeforePaint. Then the clone goes in at index 0, before the "own" child. It fills the control
// with vaContents, so its width is 100. It and its child are locked and not stored, and TextPart
// is bound to the clone's first child.
TEST_F(ControlStyle, AStyleIsAppliedLazilyAsALockedUnstoredFirstChild) {
    SetStyleText(Resources(), ProbeStyleText(7));
    auto* button = MakeControl<TsxProbeButton>("button");
    auto* own = visualfx::MakeVisual(button, "own", 0, 0, 10, 10);
    EXPECT_TRUE(button->NeedStyle());
    EXPECT_EQ(button->StyleObject(), nullptr);

    button->BeforePaint();
    TsxVisualObject* style = button->StyleObject();
    ASSERT_NE(style, nullptr);
    EXPECT_FALSE(button->NeedStyle());
    EXPECT_EQ(style->Tag(), 7);
    EXPECT_EQ(button->GetChild(0), style);
    EXPECT_EQ(button->GetChild(1), own);
    EXPECT_EQ(style->Owner(), button);
    EXPECT_EQ(style->Align(), vaContents);
    EXPECT_EQ(style->Width(), 100);
    EXPECT_FALSE(style->DesignHide());
    EXPECT_TRUE(style->Locked());
    EXPECT_TRUE(style->GetChild(0)->AsVisual()->Locked());
    EXPECT_FALSE(style->Stored());
    EXPECT_FALSE(style->GetChild(0)->Stored());
    // Found in the scene's style: the clone keeps its name.
    EXPECT_EQ(style->ResourceName(), "probebuttonstyle");
    EXPECT_EQ(button->ApplyCount, 1);
    EXPECT_EQ(button->TextPart, style->GetChild(0));

    // Another paint costs nothing.
    button->BeforePaint();
    EXPECT_EQ(button->StyleObject(), style);
    EXPECT_EQ(button->ApplyCount, 1);

    // The clone is never written with the control.
    TMemoryStream text;
    button->SaveToTextStream(text);
    EXPECT_EQ(text.DataString().find("probebuttonstyle"), std::string::npos) << text.DataString();
    EXPECT_NE(text.DataString().find("own"), std::string::npos) << text.DataString();
}

// Applying a name the control already holds still rebuilds. The first clone is freed (FreeCount 1)
// and replaced, so the button again has one child and ApplyCount reaches 2.
TEST_F(ControlStyle, SettingResourceToItsCurrentValueAppliesTheStyleAgain) {
    SetStyleText(Resources(), ProbeStyleText(7));
    auto* button = MakeControl<TsxProbeButton>("button");
    button->SetResource("probebuttonstyle");
    TsxVisualObject* first = button->StyleObject();
    ASSERT_NE(first, nullptr);
    // An explicit name: the clone forgets it.
    EXPECT_EQ(first->ResourceName(), "");

    button->SetResource("probebuttonstyle");
    EXPECT_NE(button->StyleObject(), nullptr);
    EXPECT_NE(button->StyleObject(), first);
    EXPECT_EQ(button->GetChildrenCount(), 1);
    EXPECT_EQ(button->ApplyCount, 2);
    EXPECT_EQ(button->FreeCount, 1);
}

// Whether the clone goes through DeleteChildren or through its own Free, StyleObject returns
// nullptr afterwards. An empty resource name applies the class style again.
TEST_F(ControlStyle, AFreedCloneIsForgotten) {
    SetStyleText(Resources(), ProbeStyleText(7));
    auto* button = MakeControl<TsxProbeButton>("button");
    button->ApplyResource();
    ASSERT_NE(button->StyleObject(), nullptr);
    button->DeleteChildren();
    EXPECT_EQ(button->StyleObject(), nullptr);
    button->SetResource("");
    ASSERT_NE(button->StyleObject(), nullptr);
    button->StyleObject()->Free();
    EXPECT_EQ(button->StyleObject(), nullptr);
}

// "nosuchstyle" names nothing, so the class's "probebuttonstyle" with tag 7 is used.
TEST_F(ControlStyle, ResourceFallsBackToTheClassStyleWhenItNamesNothing) {
    SetStyleText(Resources(), ProbeStyleText(7));
    auto* button = MakeControl<TsxProbeButton>("button");
    button->SetResource("nosuchstyle");
    ASSERT_NE(button->StyleObject(), nullptr);
    EXPECT_EQ(button->StyleObject()->Tag(), 7);
}

// The derived button class gets nothing from the scene's style, which holds only its parent
// class's style. The background subclass does get "backgroundstyle", but from the default style:
// tag 0, not the scene's 9.
TEST_F(ControlStyle, ParentClassStylesAreTakenFromTheDefaultStyleOnly) {
    // The scene's style has the parent class's style: not taken.
    SetStyleText(Resources(), ProbeStyleText(7));
    auto* child = MakeControl<TsxProbeButtonChild>("child");
    child->ApplyResource();
    EXPECT_EQ(child->StyleObject(), nullptr);

    // The default style has the background's: a class derived from it gets it.
    SetStyleText(Resources(), ProbeStyleText(7, 9));
    auto* plain = MakeControl<TsxPlainBackground>("plain");
    plain->ApplyResource();
    ASSERT_NE(plain->StyleObject(), nullptr);
    EXPECT_EQ(plain->StyleObject()->ResourceName(), "backgroundstyle");
    EXPECT_EQ(plain->StyleObject()->Tag(), 0) << "the scene's backgroundstyle was taken for the parent class";
}

// With both present, the scene's "backgroundstyle" (tag 9) is used. SetStyleText alone replaces
// the clone, so after the scene's style is cleared the default style's version (tag 0) is already
// in place.
TEST_F(ControlStyle, TheScenesStyleWinsOverTheDefaultStyle) {
    SetStyleText(Resources(), ProbeStyleText(7, 9));
    auto* background = MakeControl<TsxBackground>("background");
    background->ApplyResource();
    ASSERT_NE(background->StyleObject(), nullptr);
    EXPECT_EQ(background->StyleObject()->Tag(), 9);

    // Without a scene style the default style's is used.
    SetStyleText(Resources(), "");
    EXPECT_EQ(Resources().StyleRoot(), nullptr);
    ASSERT_NE(background->StyleObject(), nullptr);
    EXPECT_EQ(background->StyleObject()->Tag(), 0);
    EXPECT_EQ(background->StyleObject()->ResourceName(), "backgroundstyle");
}

// The clone's ResourceName shows which search found it: cleared when the explicit name matched
// directly, kept when the class lookup found it.
TEST_F(ControlStyle, AnExplicitNameSeesTheDefaultStyleOnlyOnceItIsLoaded) {
    auto* background = MakeControl<TsxBackground>("background");
    background->SetResource("backgroundstyle");
    // Found at once in the loaded default style: the name is cleared.
    ASSERT_NE(background->StyleObject(), nullptr);
    EXPECT_EQ(background->StyleObject()->ResourceName(), "");

    // Not loaded yet: the explicit search misses it, the lookup loads it and
    // finds it by name in the second round, keeping the name.
    sxFreeDefaultStyle();
    background->SetResource("backgroundstyle");
    EXPECT_NE(DefaultStyle(), nullptr);
    ASSERT_NE(background->StyleObject(), nullptr);
    EXPECT_EQ(background->StyleObject()->ResourceName(), "backgroundstyle");
}

// The only object named "probebuttonstyle" is a brush, which is not visual, so no style is
// applied. NeedStyle still turns false, so later paints do not search again.
TEST_F(ControlStyle, AnObjectThatIsNotVisualIsNoStyle) {
    SetStyleText(Resources(),
                 "object TsxLayout\n"
                 "  object TsxBrushObject\n"
                 "    ResourceName = 'probebuttonstyle'\n"
                 "  end\n"
                 "end\n");
    auto* button = MakeControl<TsxProbeButton>("button");
    button->ApplyResource();
    EXPECT_EQ(button->StyleObject(), nullptr);
    EXPECT_FALSE(button->NeedStyle());
}

// FailNextApply makes the probe's apply fail once. The current clone stays, keeps being the only
// child and has its parts bound again. The scene was locked once and unlocked once, and is not
// left disabled.
TEST_F(ControlStyle, ABindingThatFailsKeepsThePreviousStyleAndTheUpdateLock) {
    SetStyleText(Resources(), ProbeStyleText(7));
    auto* button = MakeControl<TsxProbeButton>("button");
    button->ApplyResource();
    TsxVisualObject* current = button->StyleObject();
    ASSERT_NE(current, nullptr);

    // Being read: the scene's updates are held while the style goes in.
    button->SetComponentStateFlag(csLoading, true);
    Scene().LockLog.clear();
    button->FailNextApply = true;
    button->SetResource("probebuttonstyle");
    button->ApplyResource();
    button->SetComponentStateFlag(csLoading, false);

    EXPECT_EQ(button->StyleObject(), current);
    EXPECT_EQ(button->GetChildrenCount(), 1);
    EXPECT_EQ(button->TextPart, current->GetChild(0)) << "the old parts are bound again";
    EXPECT_EQ(Scene().LockLog, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Scene().DisableUpdate);
}

// "bare" has no "text" part, so TextPart becomes nullptr rather than the old clone's part. Only
// the new clone remains as a child.
TEST_F(ControlStyle, APartTheNewStyleLacksIsNotFoundInTheOldOne) {
    SetStyleText(Resources(),
                 "object TsxLayout\n"
                 "  object TsxLayout\n"
                 "    ResourceName = 'probebuttonstyle'\n"
                 "    object TsxLayout\n"
                 "      ResourceName = 'text'\n"
                 "    end\n"
                 "  end\n"
                 "  object TsxLayout\n"
                 "    ResourceName = 'bare'\n"
                 "  end\n"
                 "end\n");
    auto* button = MakeControl<TsxProbeButton>("button");
    button->ApplyResource();
    ASSERT_NE(button->TextPart, nullptr);
    // The old clone goes after the new one is bound, and is never searched.
    button->SetResource("bare");
    EXPECT_EQ(button->TextPart, nullptr);
    EXPECT_EQ(button->GetChildrenCount(), 1);
}

// Applying the panel's style also applied its child's, so inner's ApplyCount is 1. New style text
// with tag 8 replaces both clones without another explicit apply.
TEST_F(ControlStyle, UpdatingTheScenesStylesReplacesEveryClone) {
    SetStyleText(Resources(), ProbeStyleText(7));
    auto* panel = MakeControl<TsxProbeButton>("panel");
    auto* inner = visualfx::MakeVisual<TsxProbeButton>(panel, "inner", 0, 0, 50, 20);
    panel->ApplyResource();
    EXPECT_EQ(inner->ApplyCount, 1);

    SetStyleText(Resources(), ProbeStyleText(8));
    EXPECT_EQ(panel->StyleObject()->Tag(), 8);
    EXPECT_EQ(inner->StyleObject()->Tag(), 8);
}

// The lookup ignores case: "TEXT" finds the clone's "text" part ahead of the "own" child that has
// the same name. "mine" is found among the children, and an unknown name gives nullptr.
TEST_F(ControlStyle, FindResourceLooksInTheStyleThenAmongTheChildren) {
    SetStyleText(Resources(), ProbeStyleText(7));
    auto* button = MakeControl<TsxProbeButton>("button");
    auto* own = visualfx::MakeVisual(button, "own", 0, 0, 10, 10);
    own->SetResourceName("text");
    auto* mine = visualfx::MakeVisual(button, "mine", 0, 0, 10, 10);
    mine->SetResourceName("mine");
    button->ApplyResource();
    EXPECT_EQ(button->FindResource("TEXT"), button->StyleObject()->GetChild(0));
    EXPECT_EQ(button->FindResource("mine"), mine);
    EXPECT_EQ(button->FindResource("none"), nullptr);
}

// While unfocused, applying the style starts no trigger. Once FCanFocused and FIsFocused are set,
// the next apply starts the "IsFocused" trigger exactly once.
TEST_F(ControlStyle, AFocusedControlShowsItsFocusedLookAtOnce) {
    SetStyleText(Resources(), ProbeStyleText(7));
    class TsxFocusProbe : public TsxProbeButton {
    public:
        using TsxProbeButton::TsxProbeButton;
        void Focus() {
            FCanFocused = true;
            FIsFocused = true;
        }
        void StartTriggerAnimation(TsxObject* Instance, const std::string& Trigger) override {
            Triggers.push_back(Trigger);
        }
        std::vector<std::string> Triggers;
    };
    auto* button = MakeControl<TsxFocusProbe>("button");
    button->SetResource("probebuttonstyle");
    EXPECT_TRUE(button->Triggers.empty());
    button->Focus();
    button->SetResource("probebuttonstyle");
    EXPECT_EQ(button->Triggers, (std::vector<std::string>{"IsFocused"}));
}

// A control that can take focus and is the scene's ActiveControl becomes the scene's Focused
// control when Loaded runs.
TEST_F(ControlStyle, AnActiveControlTakesTheFocusWhenLoaded) {
    class TsxFocusable : public TsxControl {
    public:
        using TsxControl::TsxControl;
        void AllowFocus() { FCanFocused = true; }
    };
    auto* control = MakeControl<TsxFocusable>("control");
    control->AllowFocus();
    Scene().ActiveControl = control;
    control->Loaded();
    EXPECT_EQ(Scene().Focused, control);
}

// Tab order -------------------------------------------------------------------------

class ControlTabOrder : public StyledTest {};

// a, b and c get tab orders 0, 1 and 2. 99 is clamped to the last place and -1 to the first. The
// parent belongs to no tab list, so it reports -1 and ignores 3.
TEST_F(ControlTabOrder, MovesWithinTheParentsTabListClamped) {
    auto* parent = MakeControl<TsxProbeButton>("parent");
    auto* a = visualfx::MakeVisual<TsxProbeButton>(parent, "a", 0, 0, 1, 1);
    auto* b = visualfx::MakeVisual<TsxProbeButton>(parent, "b", 0, 0, 1, 1);
    auto* c = visualfx::MakeVisual<TsxProbeButton>(parent, "c", 0, 0, 1, 1);
    EXPECT_EQ(b->GetTabOrder(), 1);
    b->SetTabOrder(99);
    EXPECT_EQ(parent->TabList(), (std::vector<TsxVisualObject*>{a, c, b}));
    b->SetTabOrder(-1);
    EXPECT_EQ(parent->TabList(), (std::vector<TsxVisualObject*>{b, a, c}));
    // Outside a tab list: -1, and nothing moves.
    EXPECT_EQ(parent->GetTabOrder(), -1);
    parent->SetTabOrder(3);
    EXPECT_EQ(parent->GetTabOrder(), -1);
}

// While a is loading, SetTabOrder(1) does not move it yet, so it still reports 0.
TEST_F(ControlTabOrder, AStoredValueWaitsUntilLoadingEnds) {
    auto* parent = MakeControl<TsxProbeButton>("parent");
    auto* a = visualfx::MakeVisual<TsxProbeButton>(parent, "a", 0, 0, 1, 1);
    visualfx::MakeVisual<TsxProbeButton>(parent, "b", 0, 0, 1, 1);
    a->SetComponentStateFlag(csLoading, true);
    a->SetTabOrder(1);
    EXPECT_EQ(a->GetTabOrder(), 0);
    a->SetComponentStateFlag(csLoading, false);
}

// Data binding ------------------------------------------------------------------------

class ControlBinding : public StyledTest {};

// Takes what its source passes on.
class TsxProbeFollower : public TsxControl {
    SX_CLASS(TsxProbeFollower, TsxControl)
public:
    using TsxControl::TsxControl;
    // Each value is recorded as a string, so a test can count how often the source passed data on.
    void SetData(const Variant& Value) override { Received.push_back(Value.AsString()); }
    std::vector<std::string> Received;

protected:
    ~TsxProbeFollower() override = default;
};

// Joining passes the source's data at once, and first receives "source". The second join passes
// data to both followers, and ToBindingObjects passes it to both again: first has 3 values and
// second has 2. Freeing first removes it from the source's list, and a nullptr source removes
// second.
TEST_F(ControlBinding, FollowersTakeTheSourcesDataAndLeaveWhenFreed) {
    auto* source = MakeControl<TsxProbeButton>("source");
    auto* first = MakeControl<TsxProbeFollower>("first");
    auto* second = MakeControl<TsxProbeFollower>("second");
    first->SetBindingSource(source);
    EXPECT_EQ(first->Received, (std::vector<std::string>{"source"}));
    second->SetBindingSource(source);
    source->ToBindingObjects();
    EXPECT_EQ(first->Received.size(), 3u) << "joining of the second passed the data to both";
    EXPECT_EQ(second->Received.size(), 2u);

    first->Free();
    EXPECT_EQ(source->BindingObjects(), (std::vector<TsxControl*>{second}));
    second->SetBindingSource(nullptr);
    EXPECT_TRUE(source->BindingObjects().empty());
}

// Freeing the source clears the follower's BindingSource.
TEST_F(ControlBinding, AFreedSourceLeavesNoDanglingReference) {
    auto* source = MakeControl<TsxProbeButton>("source");
    auto* follower = MakeControl<TsxProbeFollower>("follower");
    follower->SetBindingSource(source);
    source->Free();
    EXPECT_EQ(follower->BindingSource(), nullptr);
}

// Setting a's source to nullptr removes a from b's followers, but b still follows a. Freeing a
// must clear b's source, leaving b with neither a source nor followers.
TEST_F(ControlBinding, TwoControlsBoundBothWaysStillHearOfEachOther) {
    auto* a = MakeControl<TsxProbeFollower>("a");
    auto* b = MakeControl<TsxProbeFollower>("b");
    a->SetBindingSource(b);
    b->SetBindingSource(a);
    a->SetBindingSource(nullptr);
    // b still follows a, and must hear when a goes.
    a->Free();
    EXPECT_EQ(b->BindingSource(), nullptr);
    EXPECT_TRUE(b->BindingObjects().empty());
}

}  // namespace
