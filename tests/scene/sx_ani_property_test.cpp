// The two-value property animations: resolving dotted names, writing frames
// of each kind, starting from the current value, and targets that go away.
#include "scene/sx_ani_bitmap.h"
#include "scene/sx_ani_color.h"
#include "scene/sx_ani_float.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_bounds.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_gradient.h"
#include "tests/scene/animation_fixture.h"
#include "tests/scene/event_counter.h"

using namespace anifx;
using visualfx::MakeVisual;

namespace {

// A visual object with a property of every kind the animations drive.
class TAnimated : public TsxVisualObject {
    SX_CLASS(TAnimated, TsxVisualObject)
public:
    using TsxVisualObject::TsxVisualObject;
    // Registers the properties that animations look up by name. Object properties get a getter
    // only, because resolution just follows them to the next object. The text, integer and float
    // kinds are given the same field for reading and writing. Nothing always yields null, so a
    // path through it ends without a target.
    static void DeclareProperties(TPropertyList& p) {
        p.Object("Fill", &TAnimated::Fill);
        p.String("ColorText", &TAnimated::ColorText, &TAnimated::ColorText);
        p.Integer("ColorNumber", &TAnimated::ColorNumber, &TAnimated::ColorNumber);
        p.Float("Value", &TAnimated::Value, &TAnimated::Value);
        p.Object("Area", &TAnimated::Area);
        p.Object("Picture", &TAnimated::Picture);
        p.Object("Nothing", &TAnimated::Nothing);
    }
    TsxBrush* Fill() const { return FFill.get(); }
    // The brush is replaced by a new one; the old one is freed.
    void ReplaceFill() { FFill.reset(new TsxBrush(sxBrushSolid, 0xFF000000)); }
    TsxBounds* Area() const { return FArea.get(); }
    TsxBitmap* Picture() const { return FPicture.get(); }
    TsxBounds* Nothing() const { return nullptr; }
    void SetMouseOver(bool Value) { FIsMouseOver = Value; }

    std::string ColorText;
    TsxColor ColorNumber = 0;
    float Value = 0;

protected:
    ~TAnimated() override = default;

private:
    // Each brush starts solid with colour 0xFF000000, which is the black that the colour tests
    // compare against after a write is skipped.
    TOwned<TsxBrush> FFill{new TsxBrush(sxBrushSolid, 0xFF000000)};
    TOwned<TsxBounds> FArea{new TsxBounds()};
    TOwned<TsxBitmap> FPicture{new TsxBitmap(1, 1)};
};

class PropertyAnimationTest : public AnimationTest {
protected:
    // Each call makes a new 40 by 40 visual in the fixture's scene, so every case or loop pass
    // works on its own object.
    TAnimated* Animated() { return MakeVisual<TAnimated>(nullptr, "animated", 0, 0, 40, 40, &Scene()); }

    template <class T>
    T* Animation(TsxObject* Parent, const std::string& PropertyName) {
        // The tests treat this run as one second long: a tick of 0.5 lands exactly on the
        // midpoint, and a tick of 1.5 passes the end.
        T* animation = AnimationTest::Animation<T>(Parent, 1);
        animation->SetPropertyName(PropertyName);
        return animation;
    }

    // Starts the animation and lets half of its second pass.
    void RunToHalf(TsxAnimation* Animation) {
        Animation->Start();
        Tick(0.5);
    }
};

// The name is split at its dots, and spaces around a dot are ignored. Each leading segment is
// followed as an object property, and the last segment becomes TargetName. An unmatched first
// segment falls back to the animated object. A null object ("Nothing") keeps the name but gives no
// target. An empty name gives neither.
TEST_F(PropertyAnimationTest, DottedNamesResolveThroughObjectProperties) {
    struct Case {
        const char* PropertyName;
        const char* TargetClass;  // empty: no target
        const char* TargetName;
    };
    const Case cases[] = {
        {"Fill.Color", "TsxBrush", "Color"},
        {"Opacity", "TAnimated", "Opacity"},
        {"Unknown.Opacity", "TAnimated", "Opacity"},
        {"Fill . Gradient.Points", "TsxGradient", "Points"},
        {"Nothing.Left", "", "Left"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        TAnimated* obj = Animated();
        auto* animation = Animation<TsxFloatAnimation>(obj, c.PropertyName);
        animation->Start();
        TObject* target = animation->TargetObject();
        EXPECT_EQ(target ? target->ClassName() : std::string(), c.TargetClass) << c.PropertyName;
        EXPECT_EQ(animation->TargetName(), c.TargetName) << c.PropertyName;
        // Freed inside the loop so that each case resolves against a fresh object.
        obj->Free();
    }
}

// The first segment names no property, so the name resolves to the object's own Opacity; with a
// start of 1 and a stop of 0, the midpoint is 1 + (0 - 1) * 0.5 = 0.5.
TEST_F(PropertyAnimationTest, AnUnmatchedFirstSegmentAnimatesTheObjectsOwnOpacity) {
    TAnimated* obj = Animated();
    auto* animation = Animation<TsxFloatAnimation>(obj, "Unknown.Opacity");
    animation->SetStartValue(1);
    animation->SetStopValue(0);
    RunToHalf(animation);
    EXPECT_FLOAT_EQ(obj->Opacity(), 0.5f);
}

// The same black-to-white frame goes to three kinds of target: text as "#AARRGGBB", an integer,
// and the brush colour. Each channel's midpoint is 0xFF * 0.5 = 127.5, written as 0x7F, while
// alpha stays at 0xFF.
TEST_F(PropertyAnimationTest, ColourFramesGoIntoTextAndNumberProperties) {
    TAnimated* obj = Animated();
    for (const char* name : {"ColorText", "ColorNumber", "Fill.Color"}) {
        auto* animation = Animation<TsxColorAnimation>(obj, name);
        animation->SetStartValue("#FF000000");
        animation->SetStopValue("#FFFFFFFF");
        animation->Start();
    }
    // One tick moves all three running animations together.
    Tick(0.5);
    EXPECT_EQ(obj->ColorText, "#FF7F7F7F");
    EXPECT_EQ(obj->ColorNumber, 0xFF7F7F7Fu);
    EXPECT_EQ(obj->Fill()->GetColor(), "#FF7F7F7F");
}

// TAnimated has no "Color" property, so no target is found. The run still reaches its end at the
// 1.5 tick and fires OnFinish exactly once, and neither colour field is touched.
TEST_F(PropertyAnimationTest, ANameTheObjectLacksWritesNothingButTheRunStillEnds) {
    TAnimated* obj = Animated();
    auto* animation = Animation<TsxColorAnimation>(obj, "Color");
    TEventCounter finished;
    animation->OnFinish = Method<&TEventCounter::Notify>(&finished);
    animation->SetStopValue("#FF102030");
    animation->Start();
    Tick(1.5);
    EXPECT_EQ(finished.Count, 1);
    EXPECT_EQ(obj->ColorText, "");
    EXPECT_EQ(obj->ColorNumber, 0u);
}

// Start reads the current value 40 and uses it instead of the set start of 0. Halfway this gives
// 40 + (100 - 40) * 0.5 = 70, and StartValue itself is overwritten with 40.
TEST_F(PropertyAnimationTest, StartFromCurrentTakesTheValueAtStart) {
    TAnimated* obj = Animated();
    obj->Value = 40;
    auto* animation = Animation<TsxFloatAnimation>(obj, "Value");
    animation->SetStartFromCurrent(true);
    animation->SetStartValue(0);
    animation->SetStopValue(100);
    RunToHalf(animation);
    EXPECT_FLOAT_EQ(obj->Value, 70);
    EXPECT_FLOAT_EQ(animation->StartValue(), 40);

    // The integer colour is read back as text, so 0xFF204060 becomes the start value "#FF204060".
    obj->ColorNumber = 0xFF204060;
    auto* colour = Animation<TsxColorAnimation>(obj, "ColorNumber");
    colour->SetStartFromCurrent(true);
    colour->Start();
    EXPECT_EQ(colour->GetStartValue(), "#FF204060");
}

// Only indices present in the target (4 points), the start value and the stop value (extended with
// one more point) are animated. Only points 0 and 1 change, black to white giving 0x7F7F7F at the
// midpoint. Points 2 and 3 keep the colour 0xFF0000FF.
TEST_F(PropertyAnimationTest, AGradientAnimatesOnlyTheStopsAllThreeShare) {
    TAnimated* obj = Animated();
    TsxGradientPoints* target = obj->Fill()->Gradient()->Points();
    while (target->Count() < 4) target->Add();
    for (int i = 0; i < 4; ++i) target->GetPoint(i)->SetIntColor(0xFF0000FF);
    auto* animation = Animation<TsxGradientAnimation>(obj, "Fill.Gradient");
    animation->StopValue()->Points()->Add();
    for (int i = 0; i < 3; ++i) animation->StopValue()->Points()->GetPoint(i)->SetIntColor(0xFFFFFFFF);
    animation->StartValue()->Points()->GetPoint(0)->SetIntColor(0xFF000000);
    animation->StartValue()->Points()->GetPoint(1)->SetIntColor(0xFF000000);
    TEventCounter changes;
    // Counts brush changes: one for the frame written at Start and one for the tick, as the
    // message below says.
    obj->Fill()->OnChanged = Method<&TEventCounter::Notify>(&changes);
    RunToHalf(animation);
    EXPECT_EQ(target->GetPoint(0)->IntColor(), 0xFF7F7F7Fu);
    EXPECT_EQ(target->GetPoint(1)->IntColor(), 0xFF7F7F7Fu);
    EXPECT_EQ(target->GetPoint(2)->IntColor(), 0xFF0000FFu);
    EXPECT_EQ(target->GetPoint(3)->IntColor(), 0xFF0000FFu);
    EXPECT_EQ(changes.Count, 2) << "one change for each frame: the start and the tick";
}

// From the default empty rectangle to {10, 20, 30, 40}, each side moves halfway: {5, 10, 15, 20}.
// CurrentValue holds the same frame that was written.
TEST_F(PropertyAnimationTest, ARectangleAnimationWritesEverySide) {
    TAnimated* obj = Animated();
    auto* animation = Animation<TsxRectAnimation>(obj, "Area");
    animation->StopValue()->SetRect({10, 20, 30, 40});
    RunToHalf(animation);
    EXPECT_EQ(obj->Area()->Rect(), (TsxRect{5, 10, 15, 20}));
    EXPECT_EQ(animation->CurrentValue()->Rect(), (TsxRect{5, 10, 15, 20}));
}

// The start is 4x4 black and the stop is 2x2 white. The result keeps the start's 4x4 size. Pixel 5
// is row 1, column 1, and its low byte lies near 128 with full alpha. The dotted PropertyName
// survives while TargetName is only the last segment.
TEST_F(PropertyAnimationTest, ABitmapCrossFadesAndKeepsItsPropertyName) {
    TAnimated* obj = Animated();
    auto* animation = Animation<TsxBitmapAnimation>(obj, "Fill.Bitmap.Bitmap");
    animation->StartValue()->SetSize(4, 4);
    animation->StartValue()->Clear(0xFF000000);
    animation->StopValue()->SetSize(2, 2);
    animation->StopValue()->Clear(0xFFFFFFFF);
    RunToHalf(animation);
    EXPECT_EQ(animation->PropertyName(), "Fill.Bitmap.Bitmap");
    EXPECT_EQ(animation->TargetName(), "Bitmap");
    TsxBitmap* result = obj->Fill()->Bitmap()->Bitmap();
    ASSERT_EQ(result->Width(), 4);
    const std::uint32_t pixel = result->Bits()[5];
    EXPECT_NEAR(static_cast<int>(pixel & 0xFF), 128, 2) << std::hex << pixel;
    EXPECT_EQ(pixel >> 24, 0xFFu);

    // A later frame must not re-resolve the path or overwrite PropertyName.
    Tick(0.25);
    EXPECT_EQ(animation->PropertyName(), "Fill.Bitmap.Bitmap") << "later frames resolve nothing again";
}

// Replacing the fill frees the brush the animation resolved. The animation drops the target at
// once, so the tick writes nothing and the new brush stays black. Only the next Start resolves the
// path again and reaches the new brush.
TEST_F(PropertyAnimationTest, AFreedTargetIsForgottenAndResolvedAgainAtTheNextStart) {
    TAnimated* obj = Animated();
    auto* animation = Animation<TsxColorAnimation>(obj, "Fill.Color");
    animation->SetStopValue("#FFFFFFFF");
    animation->Start();
    obj->ReplaceFill();
    EXPECT_EQ(animation->TargetObject(), nullptr);
    Tick(0.5);
    EXPECT_EQ(obj->Fill()->GetColor(), "#FF000000") << "the new brush was never resolved";
    animation->Start();
    Tick(0.5);
    EXPECT_EQ(animation->TargetObject(), obj->Fill());
    EXPECT_NE(obj->Fill()->GetColor(), "#FF000000");
}

// Triggers are strings of the form "state=value". StartTriggerAnimation starts the animations
// whose trigger matches the object's current state. The first run goes from opacity 1 to 0.5,
// giving 0.75 halfway. Switching state stops it at its end value 0.5, which the second run then
// takes as its start.
TEST_F(PropertyAnimationTest, StateChangesRunTheTriggeredAnimationsOfTheObjectTree) {
    TAnimated* obj = Animated();
    auto* over = Animation<TsxFloatAnimation>(obj, "Opacity");
    over->SetTrigger("IsMouseOver=true");
    over->SetStartFromCurrent(true);
    over->SetStopValue(0.5f);
    auto* out = Animation<TsxFloatAnimation>(obj, "Opacity");
    out->SetTrigger("IsMouseOver=false");
    out->SetStartFromCurrent(true);
    out->SetStopValue(1);

    obj->SetMouseOver(true);
    obj->StartTriggerAnimation(obj, "IsMouseOver");
    EXPECT_TRUE(over->Running());
    EXPECT_FALSE(out->Running());
    Tick(0.5);
    EXPECT_FLOAT_EQ(obj->Opacity(), 0.75f);

    obj->SetMouseOver(false);
    obj->StartTriggerAnimation(obj, "IsMouseOver");
    EXPECT_FALSE(over->Running());
    EXPECT_TRUE(out->Running());
    EXPECT_FLOAT_EQ(out->StartValue(), 0.5f) << "the interrupted run jumped to its end first";
    Tick(1);
    EXPECT_FLOAT_EQ(obj->Opacity(), 1);
}

// AnimateFloat adds one child animation, running from 10 to 20 over 0.5. After 0.25 the value is
// 15. The second 0.25 ends the run at 20, after which the animation is removed as both child and
// component.
TEST_F(PropertyAnimationTest, AnimateFloatRunsToTheValueAndFreesItsAnimation) {
    TAnimated* obj = Animated();
    obj->Value = 10;
    obj->AnimateFloat("Value", 20, 0.5f);
    ASSERT_EQ(obj->GetChildrenCount(), 1);
    Tick(0.25);
    EXPECT_FLOAT_EQ(obj->Value, 15);
    Tick(0.25);
    EXPECT_FLOAT_EQ(obj->Value, 20);
    EXPECT_EQ(obj->GetChildrenCount(), 0) << "freed once the tick was over";
    EXPECT_EQ(obj->ComponentCount(), 0);

    // This object is made outside the fixture's scene and is held by keep. Called with no
    // duration, the value is set at once and no animation remains.
    TAnimated* outside = MakeVisual<TAnimated>(nullptr, "outside", 0, 0, 10, 10);
    TOwned<TAnimated> keep(outside);
    outside->AnimateFloat("Value", 3);
    EXPECT_FLOAT_EQ(outside->Value, 3);
    EXPECT_EQ(outside->ComponentCount(), 0) << "a jump's animation is freed at once";
}

TEST_F(PropertyAnimationTest, AnimateFloatWaitRunsOnTheEventLoopClock) {
    // Each reading of the source moves it on, so the real 33 ms timer
    // finishes the run within a few of its ticks.
    double now = 0;
    // The lambda captures now by reference, so every read adds 0.05. AnimateFloatWait returns only
    // after the run is finished and its animation freed.
    sxSetAniClockSource([&now] { return now += 0.05; });
    TAnimated* obj = Animated();
    obj->AnimateFloatWait("Value", 8, 0.2f);
    EXPECT_FLOAT_EQ(obj->Value, 8);
    EXPECT_EQ(obj->ComponentCount(), 0);
}

}  // namespace
