// The animation clock and the timing of the animation base: jumps, delays,
// loops, stops, triggers and a clock that survives what handlers do.
#include <cmath>
#include <functional>

#include "scene/sx_scene.h"
#include "scene/sx_scene_registry.h"
#include "tests/scene/animation_fixture.h"

using namespace anifx;
using visualfx::MakeVisual;

namespace {

class AnimationBaseTest : public AnimationTest {};

// Each of these durations ends in one frame at 1 and one finish, with the animation disabled. The
// duration is kept as set, and no clock is created.
TEST_F(AnimationBaseTest, ShortDurationsJumpToTheEndAndKeepTheirDuration) {
    for (float duration : {0.0f, 0.0005f, 0.00001f}) {
        auto* animation = Animation(Root(), duration);
        animation->Start();
        EXPECT_EQ(animation->Frames, std::vector<float>{1}) << duration;
        EXPECT_EQ(animation->Finished, 1);
        EXPECT_FALSE(animation->Running());
        EXPECT_FALSE(animation->Enabled());
        EXPECT_EQ(animation->Duration(), duration);
        EXPECT_EQ(AniThread(), nullptr) << "a jump never joins the clock";
    }
}

// Outside a scene Start ends at once; inverse shows 0, the start value. Once in a scene the same
// Start joins the clock, and 0.1 s of a 0.2 s run gives a frame of 0.5.
TEST_F(AnimationBaseTest, OutsideASceneAStartJumpsAndALaterStartInsideOneRunsOverTime) {
    TsxVisualObject* obj = Detached();
    auto* animation = Animation(obj, 0.2f);
    animation->SetInverse(true);
    animation->Start();
    EXPECT_EQ(animation->Frames, std::vector<float>{0}) << "an inverse jump shows the start value";
    EXPECT_EQ(animation->Duration(), 0.2f);

    Scene().AddObject(obj);
    obj->SetSceneRecursive(&Scene());
    animation->Frames.clear();
    animation->Start();
    ASSERT_TRUE(animation->Running());
    ASSERT_NE(AniThread(), nullptr);
    EXPECT_TRUE(AniThread()->Contains(animation));
    Tick(0.1);
    EXPECT_NEAR(animation->Frames.back(), 0.5f, 1e-5);
    Scene().RemoveObject(obj);
}

// Unlike a tiny positive duration, a negative one does start running. Its first tick ends it, so
// both the start frame and the end frame are 0.
TEST_F(AnimationBaseTest, ANegativeDurationEndsOnTheFirstTickShowingTheStartValue) {
    auto* animation = Animation(Root(), -1);
    animation->Start();
    EXPECT_TRUE(animation->Running());
    Tick(0.033);
    EXPECT_FALSE(animation->Running());
    EXPECT_EQ(animation->Frames, (std::vector<float>{0, 0}));
    EXPECT_EQ(animation->Finished, 1);
}

// Two ticks of 0.25 use up the 0.5 delay and add no frames. The third tick runs backwards from the
// end: 1 - 0.25 = 0.75.
TEST_F(AnimationBaseTest, ADelayedInverseRunShowsTheStartValueThenRunsFromTheEnd) {
    auto* animation = Animation(Root(), 1);
    animation->SetDelay(0.5f);
    animation->SetInverse(true);
    animation->Start();
    EXPECT_EQ(animation->Frames, std::vector<float>{0});
    Tick(0.25);
    Tick(0.25);
    EXPECT_EQ(animation->Frames.size(), 1u) << "no frame while the delay counts down";
    Tick(0.25);
    ASSERT_EQ(animation->Frames.size(), 2u);
    EXPECT_NEAR(animation->Frames.back(), 0.75f, 1e-5);
    EXPECT_NEAR(animation->CurrentTime(), 0.75f, 1e-5);
}

TEST_F(AnimationBaseTest, LoopsRestartOrReverseAtEachEnd) {
    struct Case {
        bool Loop, AutoReverse;
        std::vector<float> Times;  // CurrentTime after each tick of 0.6 s
        std::vector<bool> Inverse;
        bool RunningAtEnd;
    };
    const Case cases[] = {
        {true, true, {0.6f, 1, 0.4f, 0, 0.6f}, {false, true, true, false, false}, true},
        {true, false, {0.6f, 0, 0.6f, 0, 0.6f}, {false, false, false, false, false}, true},
        {false, true, {0.6f, 1}, {false, false}, false},
    };
    for (const Case& c : cases) {
        auto* animation = Animation(Root(), 1);
        animation->SetLoop(c.Loop);
        animation->SetAutoReverse(c.AutoReverse);
        animation->Start();
        for (size_t i = 0; i < c.Times.size(); ++i) {
            Tick(0.6);
            EXPECT_NEAR(animation->CurrentTime(), c.Times[i], 1e-5) << c.Loop << c.AutoReverse << " tick " << i;
            EXPECT_EQ(animation->Inverse(), c.Inverse[i]) << c.Loop << c.AutoReverse << " tick " << i;
        }
        EXPECT_EQ(animation->Running(), c.RunningAtEnd);
        animation->Free();
    }
}

TEST_F(AnimationBaseTest, StopShowsTheEndValueAndStopAtCurrentKeepsTheLastFrame) {
    struct Case {
        bool AtCurrent;
        float LastFrame;
    };
    // Stop jumps to the end value, 1, while StopAtCurrent keeps the 0.25 reached after one tick.
    // Both finish once and leave the clock, and later stops change nothing.
    for (const Case& c : {Case{false, 1}, Case{true, 0.25f}}) {
        auto* animation = Animation(Root(), 1);
        animation->Start();
        Tick(0.25);
        c.AtCurrent ? animation->StopAtCurrent() : animation->Stop();
        EXPECT_NEAR(animation->Frames.back(), c.LastFrame, 1e-5);
        EXPECT_EQ(animation->Finished, 1);
        EXPECT_FALSE(animation->Enabled());
        EXPECT_FALSE(AniThread()->Contains(animation));
        const size_t frames = animation->Frames.size();
        animation->Stop();
        animation->StopAtCurrent();
        EXPECT_EQ(animation->Frames.size(), frames) << "a stopped animation ignores stops";
        EXPECT_EQ(animation->Finished, 1);
    }
}

// A visual object with the Boolean states a trigger text names.
class TStates : public TsxVisualObject {
    SX_CLASS(TStates, TsxVisualObject)
public:
    using TsxVisualObject::TsxVisualObject;
    // The trigger text refers to these published names, so the states must be declared as
    // properties to be read.
    static void DeclareProperties(TPropertyList& p) {
        p.Bool("IsMouseOver", &TStates::MouseOver).Default(false);
        p.Bool("IsPressed", &TStates::Pressed).Default(false);
    }
    bool MouseOver = false;
    bool Pressed = false;

protected:
    ~TStates() override = default;
};

// The offered name matches without regard to case, and a fragment such as "Over" is enough. Spaces
// and upper-case values are accepted, but only true and false count as values. Unknown states are
// skipped, yet a trigger of only unknown states never starts. An empty entry ends the list, so
// nothing after ";;" is checked and a leading ";" leaves no condition.
TEST_F(AnimationBaseTest, TriggersStartOnlyWhenEveryNamedStateHolds) {
    struct Case {
        const char* Trigger;
        const char* Offered;
        bool MouseOver, Pressed;
        bool Starts;
    };
    const Case cases[] = {
        {"IsMouseOver=true;IsPressed=false", "IsPressed", true, false, true},
        {"IsMouseOver=true;IsPressed=false", "ispressed", true, false, true},
        {"IsMouseOver=true;IsPressed=false", "IsPressed", true, true, false},
        {"IsMouseOver=true;IsPressed=false", "IsFocused", true, false, false},
        {"IsMouseOver = TRUE ; IsUnknown=true", "Over", true, false, true},
        {"IsMouseOver=yes", "IsMouseOver", true, false, false},
        {"IsMouseOver=no", "IsMouseOver", false, false, false},
        {"IsUnknown=true", "IsUnknown", true, true, false},
        {"IsMouseOver=true;;IsPressed=true", "IsMouseOver", true, false, true},
        {";IsMouseOver=true", "IsMouseOver", true, false, false},
        {"", "", true, true, false},
    };
    for (const Case& c : cases) {
        auto* states = MakeVisual<TStates>(nullptr, "states", 0, 0, 10, 10, &Scene());
        states->MouseOver = c.MouseOver;
        states->Pressed = c.Pressed;
        auto* animation = Animation(states, 1);
        animation->SetTrigger(c.Trigger);
        animation->StartTrigger(states, c.Offered);
        EXPECT_EQ(animation->Running(), c.Starts) << c.Trigger << " offered " << c.Offered;
        animation->StartTrigger(nullptr, c.Offered);
        states->Free();
    }
}

// A second firing while running must not list the animation again. With one listing it advances
// 0.1 once per tick, and stopping or freeing it empties the clock.
TEST_F(AnimationBaseTest, ATriggerFiredTwiceRunsOneAnimationListedOnce) {
    struct Case {
        const char* Name;
        std::function<void(TRecordingAnimation&)> Remove;
    };
    const Case cases[] = {{"stopped", [](TRecordingAnimation& A) { A.Stop(); }},
                          {"freed", [](TRecordingAnimation& A) { A.Free(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* states = MakeVisual<TStates>(nullptr, "states", 0, 0, 10, 10, &Scene());
        states->MouseOver = true;
        auto* animation = Animation(states, 1);
        animation->SetTrigger("IsMouseOver=true");
        animation->StartTrigger(states, "IsMouseOver");
        animation->StartTrigger(states, "IsMouseOver");
        ASSERT_TRUE(animation->Running());
        ASSERT_NE(AniThread(), nullptr);
        EXPECT_EQ(AniThread()->Count(), 1);
        Tick(0.1);
        EXPECT_NEAR(animation->CurrentTime(), 0.1f, 1e-5) << "advanced once";
        EXPECT_EQ(AniThread()->Count(), 1);
        c.Remove(*animation);
        EXPECT_EQ(AniThread()->Count(), 0);
        states->Free();
    }
}

// After six ticks of 0.1 the plain run is at 0.6. The caret has advanced only on ticks 3 and 6,
// each time by a single 0.1, so it is at 0.2 with its start frame plus two more.
TEST_F(AnimationBaseTest, ACaretBlinkAdvancesOnEveryThirdTickByOneTicksDelta) {
    TsxVisualObject* root = Root();
    auto* caret = Animation(root, 10);
    caret->SetBindingName("CARET");
    auto* plain = Animation(root, 10);
    caret->Start();
    plain->Start();
    for (int i = 0; i < 6; ++i) Tick(0.1);
    EXPECT_NEAR(plain->CurrentTime(), 0.6f, 1e-5);
    EXPECT_NEAR(caret->CurrentTime(), 0.2f, 1e-5);
    EXPECT_EQ(caret->Frames.size(), 3u);
}

// After the start frame and one real tick, a tick of zero and a clock set back both leave the
// delta and the frames unchanged.
TEST_F(AnimationBaseTest, ATickWithoutNewTimeDoesNothing) {
    auto* animation = Animation(Root(), 1);
    animation->Start();
    Tick(0.05);
    const float delta = AniThread()->DeltaTime();
    Tick(0);
    SetNow(900);  // a source set back
    AniThread()->DoSyncTimer();
    EXPECT_EQ(AniThread()->DeltaTime(), delta);
    EXPECT_EQ(animation->Frames.size(), 2u);
}

// Near 3e9 seconds, adjacent single-precision values are 256 apart, so a 33 ms step survives only
// if the time differences are not taken in single precision.
TEST_F(AnimationBaseTest, TimeStaysPreciseAfterALongUptime) {
    SetNow(3.0e9);  // about 95 years of seconds
    auto* animation = Animation(Root(), 1);
    animation->Start();
    for (int i = 0; i < 3; ++i) {
        Tick(0.033);
        EXPECT_NEAR(AniThread()->DeltaTime(), 0.033f, 1e-6);
    }
    EXPECT_NEAR(animation->CurrentTime(), 0.099f, 1e-5);
}

// Outside a scene the run still advances, and at its end it stops. It is neither finished nor
// removed from the clock. Freeing the owner frees it too and so empties the list.
TEST_F(AnimationBaseTest, ARunThatEndsOutsideASceneStaysListedWithoutFinishing) {
    TsxVisualObject* obj = Root();
    auto* animation = Animation(obj, 0.5f);
    animation->Start();
    Scene().RemoveObject(obj);
    obj->SetSceneRecursive(nullptr);
    Tick(0.25);
    EXPECT_EQ(animation->Frames.size(), 2u) << "still advanced outside the scene";
    Tick(0.5);
    EXPECT_FALSE(animation->Running());
    EXPECT_TRUE(AniThread()->Contains(animation));
    EXPECT_EQ(animation->Finished, 0);
    obj->Free();
    EXPECT_EQ(AniThread()->Count(), 0) << "freed animations leave the list";
}

// A start under a hidden parent does nothing. Hiding the parent mid-run stops it on the next tick
// with a normal end: the end value 1 and one finish.
TEST_F(AnimationBaseTest, AHiddenParentPreventsAStartAndStopsARun) {
    TsxVisualObject* obj = Root();
    auto* animation = Animation(obj, 1);
    obj->SetVisible(false);
    animation->Start();
    EXPECT_FALSE(animation->Running());
    EXPECT_TRUE(animation->Frames.empty());

    obj->SetVisible(true);
    animation->Start();
    obj->SetVisible(false);
    Tick(0.25);
    EXPECT_FALSE(animation->Running());
    EXPECT_EQ(animation->Frames.back(), 1) << "stopped at its end value";
    EXPECT_EQ(animation->Finished, 1);
}

// At design time enabling does not run it, and a start ends at once. That counts as a second
// finish, hence 2.
TEST_F(AnimationBaseTest, EnabledStartsAndStopsExceptWhileLoadingOrAtDesignTime) {
    TsxVisualObject* obj = Root();
    auto* animation = Animation(obj, 1);
    animation->SetEnabled(true);
    EXPECT_TRUE(animation->Running());
    animation->SetEnabled(false);
    EXPECT_FALSE(animation->Running());
    EXPECT_EQ(animation->Finished, 1);

    Scene().DesignTime = true;
    animation->SetEnabled(true);
    EXPECT_FALSE(animation->Running());
    animation->Start();
    EXPECT_FALSE(animation->Running()) << "at design time a start jumps";
    EXPECT_EQ(animation->Finished, 2);
    Scene().DesignTime = false;
}

// Walking last to first, freedAbove is ticked before ending's handler frees it, while freedBelow
// is freed before its turn. The tick has to cope with both, with a stopped early, and with the
// current item freeing itself. Only early is left as a child of the root.
TEST_F(AnimationBaseTest, HandlersMayFreeOrStopOtherAnimationsDuringATick) {
    TsxVisualObject* root = Root();
    // Listed in this order; the walk goes last to first.
    auto* early = Animation(root, 10);
    auto* freedBelow = Animation(root, 10);
    auto* ending = Animation(root, 0.1f);
    auto* freedAbove = Animation(root, 10);
    for (TRecordingAnimation* a : {early, freedBelow, ending, freedAbove}) a->Start();
    ending->FinishAction = [&] {
        freedBelow->Free();
        freedAbove->Free();
        early->Stop();
        ending->Free();
    };
    Tick(0.2);
    ASSERT_EQ(AniThread()->Count(), 0);
    EXPECT_EQ(root->GetChildrenCount(), 1);
    EXPECT_EQ(early->Finished, 1);
}

TEST_F(AnimationBaseTest, TheClockMayBeFreedFromInsideItsOwnTick) {
    TsxVisualObject* root = Root();
    auto* first = Animation(root, 10);
    auto* ending = Animation(root, 0.1f);
    first->Start();
    ending->Start();
    // The walk reaches ending before first, so freeing the clock here means first is never ticked.
    ending->FinishAction = [] { sxFreeAniThread(); };
    Tick(0.2);
    EXPECT_EQ(AniThread(), nullptr);
    EXPECT_EQ(first->Frames.size(), 1u) << "the walk ended with the clock";
    first->Start();
    ASSERT_NE(AniThread(), nullptr);
    EXPECT_TRUE(AniThread()->Contains(first));
}

// No host scenes may exist first, so the count reflects only these two. The clock stays while any
// host lives and is freed with the last one.
TEST_F(AnimationBaseTest, TheClockRunsOnA33MsEventLoopTimerUntilTheLastSceneHostGoes) {
    ASSERT_EQ(sxSceneCount(), 0);
    TOwned<TsxScene> first(new TsxScene(nullptr));
    TOwned<TsxScene> second(new TsxScene(nullptr));
    Animation(Root(), 1)->Start();
    ASSERT_NE(AniThread(), nullptr);
    EXPECT_EQ(AniThread()->Interval(), 33u);
    EXPECT_NE(AniThread()->Handle(), -1);

    first.reset();
    EXPECT_NE(AniThread(), nullptr) << "another host is alive";
    second.reset();
    EXPECT_EQ(AniThread(), nullptr);
}

// Stopping first lets the enabled flag be set again while loading. That setting must not start the
// run; only Loaded does.
TEST_F(AnimationBaseTest, LoadingStartsAnEnabledAnimation) {
    TsxVisualObject* root = Root();
    auto* animation = Animation(root, 1);
    animation->SetEnabled(true);
    animation->Stop();
    // As a stream reader does: Enabled arrives while loading, Loaded starts.
    animation->SetComponentStateFlag(csLoading, true);
    animation->SetEnabled(true);
    EXPECT_FALSE(animation->Running());
    animation->Loaded();
    EXPECT_TRUE(animation->Running());
}

}  // namespace
