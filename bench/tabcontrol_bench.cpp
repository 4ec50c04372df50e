// A tab control of ten tabs whose pages hold 50 controls each: switching to
// another tab, which hides one page, shows another and raises the tabs'
// selected looks.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_units.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_tabcontrol.h"
#include "platform/rtl/utf.h"
#include "platform/ui/forms.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene.h"

namespace {

constexpr int TabCount = 10;
constexpr int ControlsPerPage = 50;

void BM_SwitchTabs(benchmark::State& State) {
    TOwned<TForm> form(new TForm(nullptr));
    form->SetBounds(0, 0, 800, 600);
    auto* scene = new TsxScene(form.get());
    scene->SetParent(form.get());
    scene->SetAlign(alClient);
    auto* tabs = new TsxTabControl(form.get());
    scene->AddObject(tabs);
    tabs->SetBounds(0, 0, 800, 600);
    for (int t = 0; t < TabCount; ++t) {
        auto* tab = new TsxTabItem(form.get());
        tab->SetText(UTF8ToUTF16("Tab " + std::to_string(t)));
        tabs->AddObject(tab);
        auto* page = new TsxLayout(form.get());
        tabs->AddObject(page);
        tab->SetLayout(page);
        for (int c = 0; c < ControlsPerPage; ++c) {
            TsxTextControl* control = c % 2 ? static_cast<TsxTextControl*>(new TsxButton(form.get()))
                                            : static_cast<TsxTextControl*>(new TsxCheckBox(form.get()));
            page->AddObject(control);
            control->SetBounds(10 + 150 * static_cast<float>(c % 5), 10 + 40 * static_cast<float>(c / 5), 120, 24);
            control->SetText(u"Option");
        }
    }
    // Every page styled, as pages shown once are.
    tabs->ApplyResource();
    int next = 0;
    for (auto _ : State) {
        next = (next + 1) % TabCount;
        tabs->SetItemIndex(next);
    }
}
BENCHMARK(BM_SwitchTabs)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
