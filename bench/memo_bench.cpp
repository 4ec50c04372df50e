// The memo with a large text: loading 1 MB in 20,000 lines, wrapped and
// unwrapped; a key typed at the end of it through the scene host (the index
// mended in place, only the touched paragraph measured again); one scroll
// frame painted (only the visible lines laid out and drawn); and a key typed
// at the end of one 20,000-character line.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/bench_units.h"
#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_memo.h"
#include "platform/ui/forms.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_default_style.h"

namespace {

constexpr int LineCount = 20000;
constexpr int LineLength = 48;

// 20,000 lines of 48 characters and a CR LF: 1,000,000 characters.
std::u16string LargeText() {
    const std::u16string words = u"Icon sizes from sixteen to two hundred fifty-six pixels, ";
    std::u16string text;
    text.reserve(LineCount * (LineLength + 2));
    for (int i = 0; i < LineCount; ++i) {
        const size_t from = static_cast<size_t>(i % 9);
        text += words.substr(from, LineLength);
        text += u"\r\n";
    }
    return text;
}

struct TMemoWindow {
    TOwned<TForm> Form;
    TsxScene* Scene = nullptr;
    TsxMemo* Memo = nullptr;

    explicit TMemoWindow(bool WordWrap) {
        sxLoadDefaultStyle();
        Form.reset(new TForm(nullptr));
        Form->SetBounds(0, 0, 640, 480);
        Scene = new TsxScene(Form.get());
        Scene->SetParent(Form.get());
        Scene->SetAlign(alClient);
        Memo = new TsxMemo(Form.get());
        Scene->AddObject(Memo);
        // Narrow enough for every line to wrap once.
        Memo->SetBounds(10, 10, WordWrap ? 200 : 300, 460);
        Memo->ApplyResource();
        Memo->SetAnimated(false);
        Memo->SetWordWrap(WordWrap);
    }
};

void Load(benchmark::State& State, bool WordWrap) {
    TMemoWindow window(WordWrap);
    const std::u16string text = LargeText();
    for (auto _ : State) {
        window.Memo->SetText(text);
        State.PauseTiming();
        window.Memo->SetText(u"");
        State.ResumeTiming();
    }
    window.Memo->SetText(text);
    State.counters["lines"] = window.Memo->LineCount();
}

void TypeAtTheEnd(benchmark::State& State, const std::u16string& Text, bool WordWrap) {
    TMemoWindow window(WordWrap);
    window.Memo->SetText(Text);
    window.Memo->SetAutoSelect(false);
    window.Memo->SetFocus();
    window.Memo->SetCaret(window.Memo->LinePosOf(static_cast<int>(Text.size())));
    for (auto _ : State) SendKeyDown(*window.Scene, 0, {}, u"x");
    State.counters["lines"] = window.Memo->LineCount();
}

void BM_LoadUnwrapped(benchmark::State& State) { Load(State, false); }
void BM_LoadWrapped(benchmark::State& State) { Load(State, true); }
void BM_KeyAtTheEndUnwrapped(benchmark::State& State) { TypeAtTheEnd(State, LargeText(), false); }
void BM_KeyAtTheEndWrapped(benchmark::State& State) { TypeAtTheEnd(State, LargeText(), true); }
void BM_KeyIntoOneLongLine(benchmark::State& State) {
    std::u16string line = LargeText();
    std::erase(line, u'\r');
    std::replace(line.begin(), line.end(), u'\n', u' ');
    line.resize(20000);
    TypeAtTheEnd(State, line, false);
}

// One frame of scrolling: the bar moves by a line and the memo's area is painted.
void BM_ScrollFrame(benchmark::State& State) {
    TMemoWindow window(false);
    window.Memo->SetText(LargeText());
    TsxScrollBar* bar = window.Memo->VScrollBar();
    RenderControl(*window.Scene, {{0, 0, 640, 480}});
    float value = 0;
    for (auto _ : State) {
        value = value > 100000 ? 0 : value + window.Memo->LineHeight();
        bar->SetValue(value);
        const TRenderedImage painted = RenderControl(*window.Scene, {{10, 10, 310, 470}});
        benchmark::DoNotOptimize(painted.Pixels.data());
    }
}

BENCHMARK(BM_LoadUnwrapped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWrapped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyAtTheEndUnwrapped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyAtTheEndWrapped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyIntoOneLongLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
