// Start-up of the main window to its first painted frame: the window read
// from its stored form, the start-up picture decoded and laid out
// (FormCreate), the window shown, and the event loop run until the scene has
// painted the whole window once. The shipped start-up picture is used, as the
// build writes it next to the program.
#include <benchmark/benchmark.h>

#include "app/main_form.h"
#include "bench/bench_units.h"
#include "platform/ui/custom_control.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_visual.h"

namespace {

struct TPaintProbe : TObject {
    bool Painted = false;
    void Paint(TObject* Sender, const TPaintInfo& Info) { Painted = true; }
};

void BM_StartupToFirstPaint(benchmark::State& State) {
    TfrmMain::SetStylesFolder(GLYPHARY_STYLES_DIR);
    for (auto _ : State) {
        TPaintProbe probe;
        TOwned<TfrmMain> form(CreateForm<TfrmMain>(nullptr, "frmmain"));
        form->sxScene1->OnPaint = Method<&TPaintProbe::Paint>(&probe);
        form->Show();
        while (!probe.Painted) Application()->ProcessMessages();
        State.PauseTiming();
        form.reset();
        Application()->ProcessMessages();
        State.ResumeTiming();
    }
    TfrmMain::SetStylesFolder({});
}
BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
