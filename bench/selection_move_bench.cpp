// One move of the selection in the real main window with "All Sizes"
// current: the recompute composes the eight shipped styles' thumbnails, the
// 256-pixel icon of the current style (the benchmark's argument) and redraws
// the six previews. The shipped start-up picture is loaded, as the build
// writes it next to the program.
#include <benchmark/benchmark.h>

#include "app/main_form.h"
#include "bench/bench_units.h"
#include "controls/sx_listbox_variants.h"
#include "scene/sx_objects_selection.h"

namespace {

void BM_SelectionMoveInWindow(benchmark::State& State) {
    TfrmMain::SetStylesFolder(GLYPHARY_STYLES_DIR);
    TOwned<TfrmMain> form(CreateForm<TfrmMain>(nullptr, "frmmain"));
    TfrmMain& f = *form;
    if (f.listStyle->GetCount() != 8) State.SkipWithError("the eight shipped styles were not found");
    f.listStyle->SetItemIndex(static_cast<int>(State.range(0)));
    TsxSelection& selection = *f.selectionSource;
    const float x = selection.Position()->X(), y = selection.Position()->Y();
    const float w = selection.Width(), h = selection.Height();
    int step = 0;
    for (auto _ : State) {
        // Back and forth by a few units, as a drag releases.
        const float d = static_cast<float>(++step % 2) * 7;
        selection.SetBounds(x + d, y + d, w, h);
        f.selectionSourceChange(&selection);
    }
    form.reset();
    TfrmMain::SetStylesFolder({});
}
BENCHMARK(BM_SelectionMoveInWindow)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
