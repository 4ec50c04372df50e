// One move of the selection in the real main window with "All Sizes"
// current: the recompute composes the eight shipped styles' thumbnails, the
// 256-pixel icon of the current style (the first argument) and redraws the
// six previews; with the second argument 1 the shown window then paints what
// the move changed, as a user sees it. The shipped start-up picture is
// loaded, as the build writes it next to the program.
#include <benchmark/benchmark.h>

#include "app/main_form.h"
#include "bench/bench_units.h"
#include "controls/sx_listbox_variants.h"
#include "platform/ui/custom_control.h"
#include "scene/sx_objects_selection.h"
#include "scene/sx_scene.h"

namespace {

struct TPaintProbe : TObject {
    bool Painted = false;
    void Paint(TObject* Sender, const TPaintInfo& Info) { Painted = true; }
};

// Runs the event loop until the scene has painted once; false when it does
// not within a generous number of rounds.
bool WaitForPaint(TPaintProbe& Probe) {
    Probe.Painted = false;
    for (int round = 0; round < 100000 && !Probe.Painted; ++round) Application()->ProcessMessages();
    return Probe.Painted;
}

void BM_SelectionMoveInWindow(benchmark::State& State) {
    TfrmMain::SetStylesFolder(GLYPHARY_STYLES_DIR);
    TOwned<TfrmMain> form(CreateForm<TfrmMain>(nullptr, "frmmain"));
    TfrmMain& f = *form;
    if (f.listStyle->GetCount() != 8) State.SkipWithError("the eight shipped styles were not found");
    f.listStyle->SetItemIndex(static_cast<int>(State.range(0)));
    const bool repaint = State.range(1) == 1;
    TPaintProbe probe;
    if (repaint) {
        f.sxScene1->OnPaint = Method<&TPaintProbe::Paint>(&probe);
        f.Show();
        if (!WaitForPaint(probe)) State.SkipWithError("the window never painted");
    }
    TsxSelection& selection = *f.selectionSource;
    const float x = selection.Position()->X(), y = selection.Position()->Y();
    const float w = selection.Width(), h = selection.Height();
    int step = 0;
    for (auto _ : State) {
        // Back and forth by a few units, as a drag releases.
        const float d = static_cast<float>(++step % 2) * 7;
        selection.SetBounds(x + d, y + d, w, h);
        f.selectionSourceChange(&selection);
        if (repaint && !WaitForPaint(probe)) {
            State.SkipWithError("the move was never painted");
            break;
        }
    }
    f.sxScene1->OnPaint = {};
    form.reset();
    TfrmMain::SetStylesFolder({});
}
BENCHMARK(BM_SelectionMoveInWindow)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {0, 1}})
    ->ArgNames({"style", "repaint"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
