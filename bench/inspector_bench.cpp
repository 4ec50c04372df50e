// The object inspector showing a component of 60 published properties in a
// scene host: the rows and their value labels built inside one tree update,
// the first row selected and its editor placed.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_units.h"
#include "designers/sx_inspector.h"
#include "platform/rtl/strings.h"
#include "platform/ui/forms.h"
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

void BM_ShowSixtyProperties(benchmark::State& State) {
    TOwned<TForm> form(new TForm(nullptr));
    form->SetBounds(0, 0, 400, 600);
    auto* scene = new TsxScene(form.get());
    scene->SetParent(form.get());
    scene->SetAlign(alClient);
    auto* root = new TsxLayout(form.get());
    scene->AddObject(root);
    root->SetBounds(0, 0, 400, 600);
    auto* inspector = new TsxInspector(form.get());
    root->AddObject(inspector);
    inspector->SetBounds(10, 10, 300, 560);
    inspector->ApplyResource();
    // Name and Tag come from the component class itself.
    inspector->DisabledProperties()->Add("Name");
    inspector->DisabledProperties()->Add("Tag");
    TOwned<TSixtyProperties> subject(new TSixtyProperties(nullptr));
    for (auto _ : State) {
        inspector->SetSelectedObject(subject.get());
        inspector->SetSelected(inspector->Items(0));
        State.PauseTiming();
        inspector->SetSelectedObject(nullptr);
        State.ResumeTiming();
    }
    inspector->SetSelectedObject(subject.get());
    if (inspector->ItemCount() != 60) State.SkipWithError("not every property has a row");
}
BENCHMARK(BM_ShowSixtyProperties)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
