// Opening the style designer on the default style: the window read from its
// stored form, the resources' text refreshed and read into the design scene
// (every object of the default style), the object tree rebuilt inside one
// update with the top-level objects hidden and centred, and "buttonstyle"
// chosen and shown. Freeing the window is left out of the time.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_units.h"
#include "designers/sx_dsgn_styles.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/strings.h"
#include "platform/ui/application.h"
#include "scene/sx_scene_default_style.h"
#include "scene/sx_scene_object.h"
#include "scene/sx_scene_resources.h"

namespace {

void BM_OpenOnDefaultStyle(benchmark::State& State) {
    TsxObject* style = sxLoadDefaultStyle();
    if (!style) {
        State.SkipWithError("no default style");
        return;
    }
    TOwned<TsxResources> resources(new TsxResources(nullptr));
    TMemoryStream text;
    style->SaveToTextStream(text);
    text.SetPosition(0);
    resources->Resource()->LoadFromStream(text);
    for (auto _ : State) {
        auto session = std::make_unique<TStyleDesignerSession>(resources.get(), "buttonstyle");
        benchmark::DoNotOptimize(session->Form());
        State.PauseTiming();
        session.reset();
        Application()->ProcessMessages();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_OpenOnDefaultStyle)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
