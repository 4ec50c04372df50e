// Tree views of many items in a scene host, each next to a QTreeWidget of the
// same items in the same run: building a tree of branches of 100 items each
// and painting its first frame (1,000, 10,000 and 100,000 items, with the
// heap the tree holds afterwards; 10,000 also with the tree's style applied
// before the frame), and expanding every branch inside one update with the
// frame after it. Two further cases time the expansion alone
// and the frame of an expanded tree whose every item was styled, as a tree
// that was scrolled through end to end is.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <QImage>
#include <QString>
#include <QTreeWidget>

#include <string>

#include "bench/bench_units.h"
#include "bench/paired_times.h"
#include "controls/sx_treeview.h"
#include "platform/rtl/utf.h"
#include "platform/ui/forms.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_ani_thread.h"

namespace {

constexpr int Leaves = 100;
constexpr int TreeWidth = 300;
constexpr int TreeHeight = 500;

std::string BranchText(int B) { return "Branch " + std::to_string(B); }
std::string LeafText(int L) { return "Leaf " + std::to_string(L); }

// Bytes the heap hands out at the moment.
double HeapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

double PeakResidentMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// A 400 x 600 window whose scene holds a 300 x 500 tree.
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
        Tree->SetBounds(10, 10, TreeWidth, TreeHeight);
        Tree->ApplyResource();
    }

    // Branches of 100 items each, added inside one update.
    void Build(int Branches) {
        Tree->BeginUpdate();
        for (int b = 0; b < Branches; ++b) {
            TsxTreeViewItem* branch = Item(*Tree, BranchText(b));
            for (int l = 0; l < Leaves; ++l) Item(*branch, LeafText(l));
        }
        Tree->EndUpdate();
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
    static TsxTreeViewItem* Item(TsxObject& Parent, const std::string& Text) {
        auto* item = new TsxTreeViewItem(nullptr);
        item->SetText(UTF8ToUTF16(Text));
        Parent.AddObject(item);
        return item;
    }

    static inline double Now = 0;
    TOwned<TForm> FForm;
    TsxScene* FScene = nullptr;
};

// The same tree in a QTreeWidget of the same size.
class TQtTree {
public:
    TQtTree() : FImage(TreeWidth, TreeHeight, QImage::Format_ARGB32_Premultiplied) {
        Tree.setHeaderHidden(true);
        Tree.resize(TreeWidth, TreeHeight);
    }
    void Build(int Branches) {
        QList<QTreeWidgetItem*> tops;
        for (int b = 0; b < Branches; ++b) {
            auto* branch = new QTreeWidgetItem(QStringList(QString::fromStdString(BranchText(b))));
            for (int l = 0; l < Leaves; ++l) new QTreeWidgetItem(branch, QStringList(QString::fromStdString(LeafText(l))));
            tops.append(branch);
        }
        Tree.addTopLevelItems(tops);
    }
    void Paint() { Tree.render(&FImage); }

    QTreeWidget Tree;

private:
    QImage FImage;
};

// Branches of 100 items built and painted; counters: both medians in ms, their
// ratio, the items, and the heap each tree holds once painted.
void BM_BuildAndFirstPaint(benchmark::State& State) {
    const int branches = static_cast<int>(State.range(0));
    TTreeWindow window;
    TQtTree qt;
    TPairedTimes times;
    double heap = 0, qtHeap = 0;
    for (auto _ : State) {
        const double before = HeapBytes();
        const double ours = TimeOf<std::milli>([&] {
            window.Build(branches);
            window.Paint();
        });
        heap = HeapBytes() - before;
        const double qtBefore = HeapBytes();
        const double theirs = TimeOf<std::milli>([&] {
            qt.Build(branches);
            qt.Paint();
        });
        qtHeap = HeapBytes() - qtBefore;
        times.Add(State, ours, theirs, 1000);
        window.Tree->Clear();
        qt.Tree.clear();
    }
    times.Report(State, "ours_ms", "QTreeWidget_ms");
    const double items = branches * (Leaves + 1);
    State.counters["items"] = items;
    State.counters["heap_MB"] = heap / 1e6;
    State.counters["bytes_per_item"] = heap / items;
    State.counters["QTreeWidget_heap_MB"] = qtHeap / 1e6;
    State.counters["peak_RSS_MB"] = PeakResidentMB();
    State.SetComplexityN(static_cast<benchmark::IterationCount>(items));
}
BENCHMARK(BM_BuildAndFirstPaint)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(3)
    ->UseManualTime()
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// 10,000 items built, the tree's style applied (ApplyResource, as a window
// that styles its controls before it shows), and the first frame painted.
void BM_BuildStyleAndFirstPaint(benchmark::State& State) {
    TTreeWindow window;
    TQtTree qt;
    TPairedTimes times;
    for (auto _ : State) {
        const double ours = TimeOf<std::milli>([&] {
            window.Build(100);
            window.Tree->ApplyResource();
            window.Paint();
        });
        const double theirs = TimeOf<std::milli>([&] {
            qt.Build(100);
            qt.Paint();
        });
        times.Add(State, ours, theirs, 1000);
        window.Tree->Clear();
        qt.Tree.clear();
    }
    times.Report(State, "ours_ms", "QTreeWidget_ms");
}
BENCHMARK(BM_BuildStyleAndFirstPaint)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// 10,000 items built and painted once; every branch expanded inside one update
// and the frame after it painted, next to QTreeWidget's expandAll and frame.
void BM_ExpandAllAndPaint(benchmark::State& State) {
    TTreeWindow window;
    window.Build(100);
    window.Paint();
    TQtTree qt;
    qt.Build(100);
    qt.Paint();
    TPairedTimes times;
    for (auto _ : State) {
        const double ours = TimeOf<std::milli>([&] {
            window.Expand(true);
            window.Paint();
        });
        const double theirs = TimeOf<std::milli>([&] {
            qt.Tree.expandAll();
            qt.Paint();
        });
        times.Add(State, ours, theirs, 1000);
        window.Expand(false);
        TTreeWindow::SettleAnimations();
        window.Paint();
        qt.Tree.collapseAll();
        qt.Paint();
    }
    times.Report(State, "ours_ms", "QTreeWidget_ms");
    if (window.Tree->GlobalCount() != 100) State.SkipWithError("the tree did not collapse");
}
BENCHMARK(BM_ExpandAllAndPaint)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// 10,000 items, every one styled, collapsed.
class TStyledTree : public TTreeWindow {
public:
    TStyledTree() {
        Build(100);
        // Every item styled, as a tree that was scrolled through is.
        for (int b = 0; b < Tree->ItemCount(); ++b) {
            TsxTreeViewItem* branch = Tree->Items(b);
            for (int l = 0; l < branch->Count(); ++l) branch->Items(l)->ApplyResource();
            branch->ApplyResource();
        }
    }
};

// Every branch expanded inside one update.
void BM_ExpandAllInOneUpdate(benchmark::State& State) {
    TStyledTree window;
    for (auto _ : State) {
        State.PauseTiming();
        window.Expand(false);
        TTreeWindow::SettleAnimations();
        State.ResumeTiming();
        window.Expand(true);
    }
    if (window.Tree->GlobalCount() != 100 * (Leaves + 1)) State.SkipWithError("not every item shows");
}
BENCHMARK(BM_ExpandAllInOneUpdate)->Unit(benchmark::kMillisecond);

void BM_PaintExpandedTree(benchmark::State& State) {
    TStyledTree window;
    window.Expand(true);
    TTreeWindow::SettleAnimations();
    window.Paint();
    for (auto _ : State) window.Paint();
}
BENCHMARK(BM_PaintExpandedTree)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
