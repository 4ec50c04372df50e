// The path data designer opened on a long path, as the object inspector
// opens it: the path's text (one line, as the path writes it) set into the
// memo and drawn in the preview, then the window's first paint (which fills
// the preview's path: its cost follows the path's shape). The
// argument is the path's command count. Beside it, a QPlainTextEdit of the
// same size taking the same text and painting it, for scale.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <cmath>
#include <string>

#include "bench/bench_units.h"
#include "bench/paired_times.h"
#include "controls/sx_memo.h"
#include "designers/sx_dsgn_path.h"
#include "platform/rtl/utf.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_path_data.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_default_style.h"

namespace {

// Commands of lines and curves in short steps round a spiral of 40 turns
// (an outline traced in detail), written back by a path.
std::string PathText(int Commands) {
    TsxPathData path;
    auto at = [Commands](int I) {
        const double t = 40 * 2 * 3.14159265358979 * I / Commands;
        const double r = 20 + 200.0 * I / Commands;
        return TsxPoint{static_cast<float>(250 + r * std::cos(t)), static_cast<float>(250 + r * std::sin(t))};
    };
    path.MoveTo(at(0));
    for (int i = 1; i < Commands; ++i) {
        if (i % 3 == 0)
            path.CurveTo(at(i - 1), at(i), at(i));
        else
            path.LineTo(at(i));
    }
    return path.GetData();
}

void BM_SetAndFirstPaint(benchmark::State& State) {
    sxLoadDefaultStyle();
    const std::u16string text = UTF8ToUTF16(PathText(static_cast<int>(State.range(0))));
    TPairedTimes times;
    double set = 0;
    double painted = 0;
    for (auto _ : State) {
        TOwned<TsxPathDataDesigner> window(CreateForm<TsxPathDataDesigner>(nullptr, "sx_dsgn_path"));
        // What the inspector's editor does before the window shows.
        const double setMs = TimeOf<std::milli>([&] {
            window->PathData->SetWordWrap(false);
            window->PathData->SetText(text);
            window->UpdatePreview();
        });
        const double paintMs = TimeOf<std::milli>([&] {
            const TRenderedImage image = RenderControl(*window->sxScene1, {{0, 0, window->Width(), window->Height()}});
            benchmark::DoNotOptimize(image.Pixels.data());
        });
        QPlainTextEdit peer;
        peer.setGeometry(0, 0, 481, 426);
        peer.setLineWrapMode(QPlainTextEdit::NoWrap);
        const double peerMs = TimeOf<std::milli>([&] {
            peer.setPlainText(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
            QImage image(peer.size(), QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&image);
            peer.render(&painter);
        });
        set += setMs;
        painted += paintMs;
        times.Add(State, setMs + paintMs, peerMs, 1e3);
    }
    times.Report(State, "designer_ms", "qplaintextedit_ms");
    State.counters["set_ms"] = set / static_cast<double>(State.iterations());
    State.counters["paint_ms"] = painted / static_cast<double>(State.iterations());
    State.counters["characters"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SetAndFirstPaint)->Arg(10'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
