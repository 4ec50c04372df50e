// The style designer: opening it on the default style (the window read from
// its stored form, the resources' text read into the design scene, the object
// tree rebuilt, "buttonstyle" chosen and shown; freeing the window left out),
// and a style of 5,000 objects (100 top-level objects of 49 each): loading its
// text, painting the object tree's first frame, inserting one object into the
// chosen one from the design scene, and closing the window; the same for the
// default style's objects five times over.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/bench_units.h"
#include "bench/paired_times.h"
#include "controls/sx_treeview.h"
#include "designers/sx_dsgn_styles.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/strings.h"
#include "platform/ui/application.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_scene.h"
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

constexpr int TopLevel = 100;
constexpr int PartsEach = 49;

// The text of a style of TopLevel * (PartsEach + 1) objects.
std::string LargeStyleText() {
    std::string text = "object TsxBackground\n  Width = 300.0\n  Height = 200.0\n";
    for (int t = 0; t < TopLevel; ++t) {
        text += "  object TsxLayout\n    ResourceName = 'style" + std::to_string(t) +
                "'\n    Width = 120.0\n    Height = 80.0\n";
        for (int p = 0; p < PartsEach; ++p)
            text += "    object TsxRectangle\n      ResourceName = 'part" + std::to_string(p) +
                    "'\n      Width = 20.0\n      Height = 10.0\n    end\n";
        text += "  end\n";
    }
    return text + "end\n";
}

// The default style's objects five times over (4,835 objects, controls among
// them, which style themselves in the design scene).
std::string FiveDefaultStylesText() {
    TMemoryStream stream;
    sxLoadDefaultStyle()->SaveToTextStream(stream);
    const std::string text(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
    const size_t first = text.find("\n  object ") + 1;
    const size_t last = text.rfind("end");
    std::string result = text.substr(0, first);
    for (int i = 0; i < 5; ++i) result += text.substr(first, last - first);
    return result + "end\n";
}

// An open style designer on empty resources, with a large style's lines.
class TLargeStyle {
public:
    explicit TLargeStyle(const std::string& Text) : FResources(new TsxResources(nullptr)) {
        Lines.SetText(Text);
        Session = std::make_unique<TStyleDesignerSession>(FResources.get(), "");
        Form().Show();
    }
    TsxStyleDesigner& Form() { return *Session->Form(); }
    bool Load() {
        std::string error;
        return Form().LoadStyleText(Lines, error);
    }
    void PaintTree() {
        TsxScene& scene = *Form().sxScene1;
        RenderControl(scene, {{0, 0, scene.Width(), scene.Height()}});
    }
    int Items() const {
        int count = 0;
        std::vector<TsxObject*> all;
        if (TsxObject* content = Session->Form()->ObjectsTree->Content()) content->AddObjectsToList(all);
        for (TsxObject* obj : all) count += dynamic_cast<TsxTreeViewItem*>(obj) ? 1 : 0;
        return count;
    }

    TStringList Lines;
    std::unique_ptr<TStyleDesignerSession> Session;

private:
    TOwned<TsxResources> FResources;
};

void CloseWindow(std::unique_ptr<TStyleDesignerSession>& Session) {
    Session.reset();
    Application()->ProcessMessages();
}

// Counters in ms: the load, the first frame of the tree, one insertion and
// the closing, each the median of the runs.
void TimeLargeStyle(benchmark::State& State, const std::string& Text) {
    std::vector<double> loads, paints, inserts, closes;
    int items = 0;
    for (auto _ : State) {
        TLargeStyle style(Text);
        loads.push_back(TimeOf<std::milli>([&] { style.Load(); }));
        paints.push_back(TimeOf<std::milli>([&] { style.PaintTree(); }));
        // Chosen in the tree, as a click on its item would.
        TsxObject* chosen = style.Form().DesignScene->GetRoot()->GetChild(TopLevel / 2);
        style.Form().ObjectsTree->SetSelected(TsxStyleDesigner::ItemOf(chosen));
        inserts.push_back(TimeOf<std::milli>([&] { style.Form().DesignScene->InsertObject("TsxEllipse"); }));
        items = style.Items();
        closes.push_back(TimeOf<std::milli>([&] { CloseWindow(style.Session); }));
        State.SetIterationTime((loads.back() + paints.back() + inserts.back() + closes.back()) / 1000);
    }
    State.counters["load_ms"] = Median(loads);
    State.counters["paint_ms"] = Median(paints);
    State.counters["insert_ms"] = Median(inserts);
    State.counters["close_ms"] = Median(closes);
    State.counters["items"] = items;
}

void BM_FiveThousandObjects(benchmark::State& State) { TimeLargeStyle(State, LargeStyleText()); }
BENCHMARK(BM_FiveThousandObjects)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FiveDefaultStyles(benchmark::State& State) { TimeLargeStyle(State, FiveDefaultStylesText()); }
BENCHMARK(BM_FiveDefaultStyles)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
