// The object inspector showing a component of 60 published properties in a
// scene host: the rows and their value labels built inside one tree update,
// the first row selected and its editor placed.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_units.h"
#include "designers/sx_inspector.h"
#include "platform/rtl/strings.h"
#include "platform/ui/forms.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene.h"

namespace {

// 60 published properties: integers, floats, strings and Booleans in turn.
class TSixtyProperties : public TComponent {
    SX_CLASS(TSixtyProperties, TComponent)
public:
    explicit TSixtyProperties(TComponent* AOwner) : TComponent(AOwner) {}

    static void DeclareProperties(TPropertyList& p) {
        using T = TSixtyProperties;
        static const std::vector<std::string> names = [] {
            std::vector<std::string> n;
            for (int i = 0; i < 15; ++i)
                for (const char* kind : {"Count", "Ratio", "Title", "Flag"}) n.push_back(kind + std::to_string(i));
            return n;
        }();
        for (int i = 0; i < 15; ++i) {
            p.Integer(names[4 * i].c_str(), &T::Count, &T::Count);
            p.Float(names[4 * i + 1].c_str(), &T::Ratio, &T::Ratio);
            p.String(names[4 * i + 2].c_str(), &T::Title, &T::Title);
            p.Bool(names[4 * i + 3].c_str(), &T::Flag, &T::Flag);
        }
    }

    int Count = 12;
    double Ratio = 0.25;
    std::string Title = "sixty";
    bool Flag = true;
};

// A window of an inspector on the component.
class TInspectorWindow {
public:
    TInspectorWindow() : FForm(new TForm(nullptr)) {
        FForm->SetBounds(0, 0, 400, 600);
        FScene = new TsxScene(FForm.get());
        FScene->SetParent(FForm.get());
        FScene->SetAlign(alClient);
        auto* root = new TsxLayout(FForm.get());
        FScene->AddObject(root);
        root->SetBounds(0, 0, 400, 600);
        Inspector = new TsxInspector(FForm.get());
        root->AddObject(Inspector);
        Inspector->SetBounds(10, 10, 300, 560);
        Inspector->ApplyResource();
        // Name and Tag come from the component class itself.
        Inspector->DisabledProperties()->Add("Name");
        Inspector->DisabledProperties()->Add("Tag");
    }
    void Show() {
        Inspector->SetSelectedObject(Subject.get());
        Inspector->SetSelected(Inspector->Items(0));
    }
    void Paint() { RenderControl(*FScene, {{0, 0, 400, 600}}); }

    TsxInspector* Inspector = nullptr;
    TOwned<TSixtyProperties> Subject{new TSixtyProperties(nullptr)};

private:
    TOwned<TForm> FForm;
    TsxScene* FScene = nullptr;
};

void BM_ShowSixtyProperties(benchmark::State& State) {
    TInspectorWindow window;
    for (auto _ : State) {
        window.Show();
        State.PauseTiming();
        window.Inspector->SetSelectedObject(nullptr);
        State.ResumeTiming();
    }
    window.Show();
    if (window.Inspector->ItemCount() != 60) State.SkipWithError("not every property has a row");
}
BENCHMARK(BM_ShowSixtyProperties)->Unit(benchmark::kMillisecond);

// The same, and the first frame after it: the rows in sight styled and drawn.
void BM_ShowAndPaintSixtyProperties(benchmark::State& State) {
    TInspectorWindow window;
    for (auto _ : State) {
        window.Show();
        window.Paint();
        State.PauseTiming();
        window.Inspector->SetSelectedObject(nullptr);
        State.ResumeTiming();
    }
}
BENCHMARK(BM_ShowAndPaintSixtyProperties)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
