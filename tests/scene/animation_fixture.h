// The animation clock under a test's control: time comes from a counter the
// test moves, and Tick advances the clock by hand. Objects live in a small
// scene host; a recording animation logs every frame it is asked for.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scene/sx_scene_ani_thread.h"
#include "scene/sx_scene_animation.h"
#include "tests/scene/visual_scene_fixture.h"

namespace anifx {

// Logs the progress of each frame and each OnFinish.
class TRecordingAnimation : public TsxAnimation {
    SX_CLASS(TRecordingAnimation, TsxAnimation)
public:
    explicit TRecordingAnimation(TComponent* AOwner) : TsxAnimation(AOwner) {
        OnFinish = Method<&TRecordingAnimation::Finish>(this);
    }
    void ProcessAnimation() override { Frames.push_back(NormalizedTime()); }
    void Finish(TObject*) {
        ++Finished;
        if (FinishAction) FinishAction();
    }

    std::vector<float> Frames;
    int Finished = 0;
    std::function<void()> FinishAction;

protected:
    ~TRecordingAnimation() override = default;
};

class AnimationTest : public visualfx::VisualTest {
protected:
    void SetUp() override {
        VisualTest::SetUp();
        sxFreeAniThread();
        sxSetAniClockSource([this] { return FNow; });
        FNow = 1000;
    }
    void TearDown() override {
        FDetached.clear();
        sxFreeAniThread();
        sxSetAniClockSource(nullptr);
        VisualTest::TearDown();
    }

    // Moves the time source on by Seconds and lets the clock tick once.
    void Tick(double Seconds) {
        FNow += Seconds;
        if (TsxAniThread* clock = AniThread()) clock->DoSyncTimer();
    }
    void SetNow(double Seconds) { FNow = Seconds; }

    // A visual root of the scene, or one outside any scene.
    TsxVisualObject* Root(const std::string& Name = "root") {
        return visualfx::MakeVisual(nullptr, Name, 0, 0, 100, 100, &Scene());
    }
    TsxVisualObject* Detached(const std::string& Name = "detached") {
        FDetached.emplace_back(visualfx::MakeVisual(nullptr, Name, 0, 0, 100, 100));
        return FDetached.back().get();
    }

    template <class T = TRecordingAnimation>
    T* Animation(TsxObject* Parent, float Duration = 1) {
        auto* animation = new T(Parent);
        animation->SetParent(Parent);
        animation->SetDuration(Duration);
        return animation;
    }

private:
    double FNow = 0;
    std::vector<TOwned<TsxVisualObject>> FDetached;
};

}  // namespace anifx
