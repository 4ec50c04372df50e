// Triggers passed down to animations and effects, animations started by
// name, and the float animations made through the installed factory.
#include <chrono>

#include "scene/sx_classes_timer.h"
#include "tests/scene/scene_object_fakes.h"

using namespace scenefx;

namespace {

// Each test starts without a float animation factory and leaves the one the
// units installed in place.
class ObjectTriggersTest : public SceneObjectTest {
protected:
    // Saves the installed factory and clears it, so each test sees none until it installs its own;
    // TearDown puts the saved one back.
    void SetUp() override {
        SceneObjectTest::SetUp();
        FInstalled = sxFloatAnimationFactory();
        sxSetFloatAnimationFactory(nullptr);
    }
    void TearDown() override {
        sxSetFloatAnimationFactory(FInstalled);
        SceneObjectTest::TearDown();
    }

private:
    // The factory found at SetUp and restored at TearDown.
    TsxFloatAnimationFactory FInstalled = nullptr;
};

// A branch of a control's style: a visual object with one animation and one
// effect below it.
TFakeVisual* Branch(TsxObject* Parent, const std::string& Name, bool Locked, bool HitTest) {
    // A part that is Locked without HitTest is one a trigger passes into, as the tests below show.
    auto* part = Make<TFakeVisual>(nullptr, Name, Parent);
    part->Locked = Locked;
    part->HitTest = HitTest;
    Make<TFakeAnimation>(nullptr, Name + "Ani", part);
    Make<TFakeEffect>(nullptr, Name + "Fx", part);
    return part;
}

TEST_F(ObjectTriggersTest, TriggersPassOnlyIntoLockedPartsThatTakeNoHits) {
    TOwned<TFakeControl> control(Make<TFakeControl>(nullptr, "control"));
    Make<TFakeAnimation>(nullptr, "ownAni", control.get());
    Make<TFakeEffect>(nullptr, "ownFx", control.get());
    // Only "passing" is both locked and without hit testing, so only its animation and effect are
    // reached; the control's own children come first in each call.
    Branch(control.get(), "passing", true, false);
    Branch(control.get(), "hitTesting", true, true);
    Branch(control.get(), "unlocked", false, false);

    Log.clear();
    control->StartTriggerAnimation(control.get(), "IsMouseOver");
    control->ApplyTriggerEffect(control.get(), "IsMouseOver");

    EXPECT_EQ(Log, (std::vector<std::string>{
                       "StartTrigger ownAni control IsMouseOver",
                       "StartTrigger passingAni control IsMouseOver",
                       "ApplyTrigger ownFx control IsMouseOver",
                       "ApplyTrigger passingFx control IsMouseOver",
                   }));
}

TEST_F(ObjectTriggersTest, TriggerReachesTwoLevelsDownOnlyThroughPassingPartsAllTheWay) {
    struct Case {
        bool UpperPasses;
        bool LowerPasses;
        bool Reached;
    };
    // Each case says whether upper and lower pass; lower's animation is reached only when both do.
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        TOwned<TFakeControl> control(Make<TFakeControl>(nullptr, "control"));
        auto* upper = Make<TFakeVisual>(nullptr, "upper", control.get());
        upper->Locked = true;
        upper->HitTest = !c.UpperPasses;
        // lower is always locked; its HitTest is the inverse of LowerPasses.
        Branch(upper, "lower", true, !c.LowerPasses);
        Log.clear();
        control->StartTriggerAnimation(control.get(), "IsPressed");
        bool reached = std::find(Log.begin(), Log.end(), "StartTrigger lowerAni control IsPressed") != Log.end();
        EXPECT_EQ(reached, c.Reached) << c.UpperPasses << c.LowerPasses;
    }
}

TEST_F(ObjectTriggersTest, NewTriggerFirstStopsTheTriggeredAnimations) {
    TOwned<TFakeControl> control(Make<TFakeControl>(nullptr, "control"));
    auto* triggered = Make<TFakeAnimation>(nullptr, "triggered", control.get());
    triggered->TriggerText = "IsFocused=true";
    Make<TFakeAnimation>(nullptr, "plain", control.get());
    auto* part = Make<TFakeVisual>(nullptr, "part", control.get());
    part->Locked = true;
    part->HitTest = false;
    // inner has a trigger text and sits in a part a trigger passes into.
    Make<TFakeAnimation>(nullptr, "inner", part)->TriggerText = "IsFocused=false";

    Log.clear();
    // First every animation with a trigger text is stopped, at each depth reached (triggered,
    // inner); then the control's own children start in order; in the part, inner is stopped again
    // before it starts. plain, without trigger text, is never stopped.
    control->StartTriggerAnimation(control.get(), "IsFocused");

    EXPECT_EQ(Log, (std::vector<std::string>{
                       "Stop triggered",
                       "Stop inner",
                       "StartTrigger triggered control IsFocused",
                       "StartTrigger plain control IsFocused",
                       "Stop inner",
                       "StartTrigger inner control IsFocused",
                   }));
}

TEST_F(ObjectTriggersTest, AnimationsAreStartedAndStoppedByNameAmongDirectChildrenOnly) {
    TOwned<TFakeVisual> obj(Make<TFakeVisual>(nullptr, "obj"));
    Make<TFakeAnimation>(nullptr, "Fade", obj.get());
    Make<TFakeVisual>(nullptr, "fade", obj.get());
    auto* part = Make<TFakeVisual>(nullptr, "part", obj.get());
    Make<TFakeAnimation>(nullptr, "grow", part);

    Log.clear();
    // "FADE" starts Fade, so the name match ignores case, but grow under part never starts because
    // only direct children are searched.
    obj->StartAnimation(u"FADE");
    obj->StartAnimation(u"grow");
    obj->StopAnimation(u"fade");
    EXPECT_EQ(Log, (std::vector<std::string>{"Start Fade", "Stop Fade"}));
}

// The factory of the tests: a fake animation that runs until a timer or the
// test stops it, recording the request it was made from.
TsxFloatAnimationRequest LastRequest;

// Records the request in LastRequest and returns a fake animation owned by Target, added as its
// child and named floatAni.
TsxObject* MakeFakeFloatAnimation(TsxObject* Target, const TsxFloatAnimationRequest& Request) {
    LastRequest = Request;
    auto* animation = new TFakeAnimation(Target);
    animation->SetName("floatAni");
    Target->AddObject(animation);
    return animation;
}

TEST_F(ObjectTriggersTest, AnimateFloatDoesNothingUntilAFactoryIsInstalled) {
    TOwned<TFakeVisual> obj(Make<TFakeVisual>(nullptr, "obj"));
    // Without a factory, neither call adds a child or an owned component.
    obj->AnimateFloat("Opacity", 0.5f);
    obj->AnimateFloatWait("Opacity", 0.5f);
    EXPECT_EQ(obj->GetChildrenCount(), 0);
    EXPECT_EQ(obj->ComponentCount(), 0);

    sxSetFloatAnimationFactory(&MakeFakeFloatAnimation);
    Log.clear();
    // With the factory, the request carries property, value, duration, type and interpolation, the
    // animation is started, and FreeOnFinish is set.
    obj->AnimateFloat("Position.X", 10, 0.5f, sxAnimationOut, sxInterpolationBounce);

    EXPECT_EQ(Log, std::vector<std::string>{"Start floatAni"});
    EXPECT_EQ(ChildNames(obj.get()), std::vector<std::string>{"floatAni"});
    EXPECT_EQ(LastRequest.PropertyName, "Position.X");
    EXPECT_EQ(LastRequest.NewValue, 10);
    EXPECT_EQ(LastRequest.Duration, 0.5f);
    EXPECT_EQ(LastRequest.AnimationType, sxAnimationOut);
    EXPECT_EQ(LastRequest.Interpolation, sxInterpolationBounce);
    EXPECT_TRUE(LastRequest.FreeOnFinish);
}

// Runs Action from an event-loop timer 5 ms from now, once.
class TOneShot : public TObject {
    SX_CLASS(TOneShot, TObject)
public:
    // FTimer owns a timer with a 5 ms interval whose tick calls Fire.
    explicit TOneShot(std::function<void()> Action) : FAction(std::move(Action)) {
        FTimer.reset(new TsxTimer(nullptr));
        FTimer->SetInterval(5);
        FTimer->SetOnTimer(Method<&TOneShot::Fire>(this));
    }
    // The timer is disabled before the action, so the action runs once even if it takes longer
    // than another interval.
    void Fire(TObject*) {
        FTimer->SetEnabled(false);
        FAction();
    }

private:
    std::function<void()> FAction;
    TOwned<TsxTimer> FTimer;
};

TEST_F(ObjectTriggersTest, AnimateFloatWaitReturnsWhenTheAnimationEndsAndFreesIt) {
    sxSetFloatAnimationFactory(&MakeFakeFloatAnimation);
    TOwned<TFakeVisual> obj(Make<TFakeVisual>(nullptr, "obj"));
    // finish marks the float animation stopped after 5 ms; AnimateFloatWait must block until then.
    TOneShot finish([&obj] { static_cast<TFakeAnimation*>(obj->GetChild(0))->FRunning = false; });

    // On return the animation is gone from both children and components, and the request asked for
    // no free on finish.
    obj->AnimateFloatWait("Opacity", 0);

    EXPECT_FALSE(LastRequest.FreeOnFinish);
    EXPECT_EQ(obj->GetChildrenCount(), 0);
    EXPECT_EQ(obj->ComponentCount(), 0);
}

TEST_F(ObjectTriggersTest, AnimateFloatWaitSurvivesItsObjectBeingFreedDuringTheWait) {
    sxSetFloatAnimationFactory(&MakeFakeFloatAnimation);
    TFakeVisual* obj = Make<TFakeVisual>(nullptr, "obj");
    // FreeAndNil clears the captured variable, so obj reads nullptr afterwards; the wait must
    // return without touching the freed object.
    TOneShot freeObject([&obj] { FreeAndNil(obj); });

    obj->AnimateFloatWait("Opacity", 0);

    EXPECT_EQ(obj, nullptr);
}

TEST_F(ObjectTriggersTest, TriggerWaitEndsItsWalkWhenItsObjectIsFreedDuringTheWait) {
    TFakeControl* control = Make<TFakeControl>(nullptr, "control");
    auto* running = Make<TFakeAnimation>(nullptr, "running", control);
    // running keeps the wait on it, and the control is freed during that wait, so "after" is never
    // started; the log holds only running's start, with the nil source.
    running->FRunning = true;
    Make<TFakeAnimation>(nullptr, "after", control);
    TOneShot freeControl([&control] { FreeAndNil(control); });

    Log.clear();
    control->StartTriggerAnimationWait(nullptr, "IsOpen");

    EXPECT_EQ(control, nullptr);
    EXPECT_EQ(Log, std::vector<std::string>{"StartTrigger running nil IsOpen"});
}

}  // namespace
