// Style clones as the controls make them: every style of the main window's
// theme and of the default style that a control can find by resource name,
// cloned once per iteration and freed again.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/main_theme.h"
#include "bench/bench_units.h"
#include "scene/sx_scene_default_style.h"
#include "scene/sx_scene_object.h"
#include "scene/sx_scene_resources.h"

namespace {

std::vector<TsxObject*> NamedStyles(TsxObject* Root) {
    std::vector<TsxObject*> all, named;
    Root->AddObjectsToList(all);
    for (TsxObject* obj : all)
        if (!obj->ResourceName().empty()) named.push_back(obj);
    return named;
}

void CloneEach(benchmark::State& State, const std::vector<TsxObject*>& Styles) {
    TComponent owner(nullptr);
    for (auto _ : State)
        for (TsxObject* style : Styles) TOwned<TsxObject> clone(style->Clone(&owner));
    State.counters["styles"] = static_cast<double>(Styles.size());
}

void BM_CloneMainThemeStyles(benchmark::State& State) {
    TsxResources theme(nullptr);
    LoadMainTheme(theme);
    CloneEach(State, NamedStyles(theme.StyleRoot()));
}
BENCHMARK(BM_CloneMainThemeStyles)->Unit(benchmark::kMillisecond);

void BM_CloneDefaultStyles(benchmark::State& State) { CloneEach(State, NamedStyles(sxLoadDefaultStyle())); }
BENCHMARK(BM_CloneDefaultStyles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
