// A key typed into a text box of 1,000 characters, through the scene host as
// the keyboard delivers it, then the area the box asks to repaint painted:
// with the caret at the end, and in the middle of the scrolled text; and the
// key alone (the one layout of the new text and the scrolling). The text is
// put back between runs, outside the timing. The window is just large enough
// for the box: the picture the paint event draws into is the window's size,
// and clearing and copying a larger one would be counted too.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_units.h"
#include "controls/sx_textbox.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/forms.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_default_style.h"

namespace {

constexpr int TextLength = 1000;

std::u16string LongText() {
    std::u16string text;
    const std::u16string words = u"Icon sizes from sixteen to two hundred fifty-six pixels. ";
    while (text.size() < TextLength) text += words;
    text.resize(TextLength);
    return text;
}

// The scene area a key makes the box repaint (its text area), in whole pixels.
TRect DirtyArea(TsxTextBox& Box) {
    const TsxRect r = Box.LocalToAbsoluteRect(Box.ContentRect());
    return {Trunc32(r.Left), Trunc32(r.Top), Ceil32(r.Right), Ceil32(r.Bottom)};
}

void TypeIntoLongBox(benchmark::State& State, int Caret, bool Paint) {
    sxLoadDefaultStyle();
    TOwned<TForm> form(new TForm(nullptr));
    form->SetBounds(0, 0, 340, 61);
    auto* scene = new TsxScene(form.get());
    scene->SetParent(form.get());
    scene->SetAlign(alClient);
    auto* box = new TsxTextBox(form.get());
    scene->AddObject(box);
    box->SetBounds(20, 20, 300, 21);
    box->ApplyResource();
    const std::u16string text = LongText();
    box->SetText(text);
    box->SetFocus();
    box->SetSelStart(Caret);
    RenderControl(*scene, {{0, 0, 340, 61}});
    for (auto _ : State) {
        SendKeyDown(*scene, 0, {}, u"x");
        if (Paint) {
            const TRenderedImage painted = RenderControl(*scene, {DirtyArea(*box)});
            benchmark::DoNotOptimize(painted.Pixels.data());
        }
        State.PauseTiming();
        box->SetText(text);
        box->SetSelStart(Caret);
        State.ResumeTiming();
    }
    State.counters["first shown"] = box->LeftmostChar();
}

void BM_KeyAndPaintAtTheEnd(benchmark::State& State) { TypeIntoLongBox(State, TextLength, true); }
void BM_KeyAndPaintInTheMiddleScrolled(benchmark::State& State) { TypeIntoLongBox(State, TextLength / 2, true); }
void BM_KeyAloneAtTheEnd(benchmark::State& State) { TypeIntoLongBox(State, TextLength, false); }
BENCHMARK(BM_KeyAndPaintAtTheEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyAndPaintInTheMiddleScrolled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyAloneAtTheEnd)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
