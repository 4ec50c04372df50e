// The main window's theme at start-up: reading each style tree into its
// resources component, and styling a control from the theme (found by its
// class name, cloned and bound), which every control of the window does once.
#include <benchmark/benchmark.h>

#include "app/main_theme.h"
#include "bench/bench_units.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_controls_scrollbar.h"
#include "platform/ui/forms.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_resources.h"

namespace {

void BM_LoadMainTheme(benchmark::State& State) {
    TsxResources resources(nullptr);
    for (auto _ : State) LoadMainTheme(resources);
}
BENCHMARK(BM_LoadMainTheme)->Unit(benchmark::kMillisecond);

void BM_LoadMainPanels(benchmark::State& State) {
    TsxResources resources(nullptr);
    for (auto _ : State) LoadMainPanels(resources);
}
BENCHMARK(BM_LoadMainPanels)->Unit(benchmark::kMicrosecond);

// A speed button, a check box and a scroll bar styled in a scene whose style
// is the theme (the scroll bar's own parts are styled later, when painted).
void BM_StyleControlsFromTheTheme(benchmark::State& State) {
    TOwned<TForm> form(new TForm(nullptr));
    auto* scene = new TsxScene(form.get());
    auto* theme = new TsxResources(form.get());
    LoadMainTheme(*theme);
    scene->SetStyle(theme);
    for (auto _ : State) {
        auto* button = new TsxSpeedButton(nullptr);
        auto* check = new TsxCheckBox(nullptr);
        auto* bar = new TsxScrollBar(nullptr);
        for (TsxControl* control : {static_cast<TsxControl*>(button), static_cast<TsxControl*>(check),
                                    static_cast<TsxControl*>(bar)}) {
            scene->AddObject(control);
            control->ApplyResource();
        }
        button->Free();
        check->Free();
        bar->Free();
    }
}
BENCHMARK(BM_StyleControlsFromTheTheme)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
