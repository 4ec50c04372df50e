// The effect base: switching by trigger text, and what switching does to its parent.
#include "scene/sx_effects_base.h"

#include <gtest/gtest.h>

#include "scene/sx_scene_visual.h"
#include "visual_scene_fixture.h"

using namespace visualfx;

namespace {

// Effect whose picture spills 10 units past the object on every side, so the repainted area is
// easy to see.
class TGrowingEffect : public TsxEffect {
    SX_CLASS(TGrowingEffect, TsxEffect)
public:
    using TsxEffect::TsxEffect;
    TsxRect GetRect(const TsxRect& R) override { return {R.Left - 10, R.Top - 10, R.Right + 10, R.Bottom + 10}; }

protected:
    ~TGrowingEffect() override = default;
};

using EffectTest = VisualTest;

TEST_F(EffectTest, TriggerTextSwitchesTheEffect) {
    struct Case {
        const char* Trigger;
        const char* Offered;
        bool Focused;
        bool StartEnabled;
        bool Enabled;
    };
    // Each case gives the trigger text, the property name the object offers, its focus state, the
    // enabled state before, and the expected state after. A trigger naming another property leaves
    // the state alone, and so does an empty trigger. Names and values match regardless of case and
    // spaces.
    const Case cases[] = {
        {"IsFocused=true", "IsFocused", true, false, true},
        {"IsFocused=true", "IsFocused", false, true, false},
        {"IsFocused=false", "IsFocused", false, false, true},
        {"isfocused = TRUE", "IsFocused", true, false, true},
        {"IsFocused=true", "IsMouseOver", false, true, true},
        {"", "IsFocused", false, true, true},
        // The last condition naming a Boolean property decides.
        {"IsFocused=true;IsMouseOver=true", "IsFocused", true, true, false},
        {"IsMouseOver=false;IsFocused=true", "IsFocused", true, false, true},
        // None names a Boolean property: switched off.
        {"Width=true", "Width", true, true, false},
        {"IsFocused=yes", "IsFocused", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Trigger << " offered " << c.Offered);
        auto* obj = MakeVisual<TFocusableVisual>(nullptr, "obj", 0, 0, 10, 10, &Scene());
        obj->SetFocusState(true, c.Focused);
        auto* effect = new TsxEffect(nullptr);
        obj->AddObject(effect);
        effect->SetEnabled(c.StartEnabled);
        effect->SetTrigger(c.Trigger);
        obj->ApplyTriggerEffect(obj, c.Offered);
        EXPECT_EQ(effect->Enabled(), c.Enabled);
        Scene().RemoveObject(obj);
        obj->Free();
    }
}

// Disabling adds the effect's old area as one dirty rectangle: the object spans 100..120 by
// 100..110, and growing that by 10 gives 90,90,130,120. The effects rectangle then shrinks back to
// the object's own 20x10 and grows again when the effect is re-enabled.
TEST_F(EffectTest, SwitchingOffRepaintsTheAreaThePictureCovered) {
    TsxVisualObject* obj = MakeVisual(nullptr, "obj", 100, 100, 20, 10, &Scene());
    auto* effect = new TGrowingEffect(nullptr);
    obj->AddObject(effect);
    EXPECT_TRUE(obj->HasEffect());
    obj->SetEffectsStale(false);
    Scene().AddedRects.clear();
    effect->SetEnabled(false);
    EXPECT_TRUE(obj->EffectsStale());
    ASSERT_EQ(Scene().AddedRects.size(), 1u);
    EXPECT_EQ(Scene().AddedRects[0], (TsxRect{90, 90, 130, 120}));
    EXPECT_FALSE(effect->Enabled());
    EXPECT_EQ(obj->GetEffectsRect(), (TsxRect{0, 0, 20, 10}));

    effect->SetEnabled(true);
    EXPECT_EQ(obj->GetEffectsRect(), (TsxRect{-10, -10, 30, 20}));
}

TEST_F(EffectTest, ObjectWithAnEffectAndItsAncestorsWithEffectsGoStale) {
    TsxVisualObject* outer = MakeVisual(nullptr, "outer", 0, 0, 100, 100, &Scene());
    TsxVisualObject* plain = MakeVisual(outer, "plain", 0, 0, 50, 50);
    TsxVisualObject* inner = MakeVisual(plain, "inner", 0, 0, 10, 10);
    outer->AddObject(new TsxEffect(nullptr));
    inner->AddObject(new TsxEffect(nullptr));
    for (TsxVisualObject* obj : {outer, plain, inner}) obj->SetEffectsStale(false);
    // An object without an effect marks nothing. Inner marks itself and outer, its ancestor with
    // an effect, but not plain in between.
    plain->UpdateEffects();
    EXPECT_FALSE(outer->EffectsStale());
    inner->UpdateEffects();
    EXPECT_TRUE(inner->EffectsStale());
    EXPECT_FALSE(plain->EffectsStale());
    EXPECT_TRUE(outer->EffectsStale());
}

}  // namespace
