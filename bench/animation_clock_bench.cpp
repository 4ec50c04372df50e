// One tick of the animation clock advancing N running float animations, each
// writing the opacity of its own visual object: the cost the 33 ms clock
// pays per tick as animations pile up.
#include <benchmark/benchmark.h>

#include <vector>

#include "scene/sx_ani_float.h"
#include "scene/sx_scene_ani_thread.h"
#include "scene/sx_scene_visual.h"
#include "tests/scene/null_scene.h"

namespace {

void BM_ClockTick(benchmark::State& State) {
    double now = 0;
    sxSetAniClockSource([&now] { return now; });
    TNullScene scene;
    std::vector<TOwned<TsxVisualObject>> objects;
    for (int i = 0; i < State.range(0); ++i) {
        objects.emplace_back(new TsxVisualObject(nullptr));
        TsxVisualObject* obj = objects.back().get();
        scene.AddObject(obj);
        auto* fade = new TsxFloatAnimation(obj);
        fade->SetParent(obj);
        fade->SetPropertyName("Opacity");
        fade->SetStartValue(1);
        fade->SetStopValue(0);
        fade->SetDuration(1);
        fade->SetLoop(true);
        fade->SetAutoReverse(true);
        fade->Start();
    }
    TsxAniThread* clock = AniThread();
    for (auto _ : State) {
        now += 0.033;
        clock->DoSyncTimer();
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
    objects.clear();
    sxFreeAniThread();
    sxSetAniClockSource(nullptr);
}

BENCHMARK(BM_ClockTick)->ArgName("animations")->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
