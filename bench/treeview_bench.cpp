// A tree view of 10,000 items (100 top-level items of 100 items each) in a
// scene host: expanding every item inside one update, which lays the tree out
// once, and painting the window after it, which draws only the rows that meet
// the viewport.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_units.h"
#include "controls/sx_treeview.h"
#include "platform/rtl/utf.h"
#include "platform/ui/forms.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_ani_thread.h"

namespace {

constexpr int Branches = 100;
constexpr int Leaves = 100;

// A 400 x 600 window whose scene holds a 300 x 500 tree of styled items.
class TTreeWindow {
public:
    TTreeWindow() : FForm(new TForm(nullptr)) {
        // The animations run on a clock of the benchmark's own.
        sxSetAniClockSource([] { return Now; });
        FForm->SetBounds(0, 0, 400, 600);
        FScene = new TsxScene(FForm.get());
        FScene->SetParent(FForm.get());
        FScene->SetAlign(alClient);
        auto* root = new TsxLayout(FForm.get());
        FScene->AddObject(root);
        root->SetBounds(0, 0, 400, 600);
        Tree = new TsxTreeView(FForm.get());
        root->AddObject(Tree);
        Tree->SetBounds(10, 10, 300, 500);
        Tree->BeginUpdate();
        for (int b = 0; b < Branches; ++b) {
            TsxTreeViewItem* branch = Item(*Tree, "Branch " + std::to_string(b));
            for (int l = 0; l < Leaves; ++l) Item(*branch, "Leaf " + std::to_string(l));
        }
        Tree->EndUpdate();
        // Every item styled, as a tree that was scrolled through is.
        Tree->ApplyResource();
    }

    void Expand(bool Value) {
        Tree->BeginUpdate();
        for (int b = 0; b < Tree->ItemCount(); ++b) Tree->Items(b)->SetIsExpanded(Value);
        Tree->EndUpdate();
    }
    void Paint() { RenderControl(*FScene, {{0, 0, 400, 600}}); }
    // The expander buttons' turns run to their end, as they do between two
    // clicks of a user.
    static void SettleAnimations() {
        Now += 10;
        if (TsxAniThread* clock = AniThread()) clock->DoSyncTimer();
    }

    TsxTreeView* Tree = nullptr;

private:
    TsxTreeViewItem* Item(TsxObject& Parent, const std::string& Text) {
        auto* item = new TsxTreeViewItem(nullptr);
        item->SetText(UTF8ToUTF16(Text));
        Parent.AddObject(item);
        return item;
    }

    static inline double Now = 0;
    TOwned<TForm> FForm;
    TsxScene* FScene = nullptr;
};

void BM_ExpandAllInOneUpdate(benchmark::State& State) {
    TTreeWindow window;
    for (auto _ : State) {
        State.PauseTiming();
        window.Expand(false);
        TTreeWindow::SettleAnimations();
        State.ResumeTiming();
        window.Expand(true);
    }
    if (window.Tree->GlobalCount() != Branches * (Leaves + 1)) State.SkipWithError("not every item shows");
}
BENCHMARK(BM_ExpandAllInOneUpdate)->Unit(benchmark::kMillisecond);

void BM_PaintExpandedTree(benchmark::State& State) {
    TTreeWindow window;
    window.Expand(true);
    TTreeWindow::SettleAnimations();
    window.Paint();
    for (auto _ : State) window.Paint();
}
BENCHMARK(BM_PaintExpandedTree)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
