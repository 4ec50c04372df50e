// Cost of one text measurement as the canvas makes it: a style and a layout
// made, broken and measured line by line, then dropped (nothing is cached).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gfx/font_catalog.h"
#include "platform/gfx/text_layout.h"
#include "platform/gfx/text_style.h"
#include "platform/ui/application.h"

namespace {
// Every iteration builds the style and layout afresh, so each timing includes the font lookup by
// name, the line breaking and one bounds query per line.
void MeasureLines(benchmark::State& State, const std::u16string& Text, TFixed LineWidth) {
    for (auto _ : State) {
        TTextStyle style;
        TFontID font = InvalidFontID;
        // If no font of that name is found, the style keeps its default font and only the size is
        // set.
        if (FindFontFromName("Tahoma", font)) style.SetFont(font);
        style.SetSize(11 * FixedOne);
        TTextLayout layout;
        layout.SetText(Text);
        layout.SetRunStyle(style);
        layout.SetTransientFontMatching(true);
        layout.BatchBreakLines(TextFromBeginning, TextToEnd, LineWidth);
        std::vector<std::uint32_t> ends = layout.GetSoftLineBreaks(TextFromBeginning, TextToEnd);
        // The soft breaks end every line but the last, so the text's length is added as its end:
        // breaks at 40 and 85 in a 120-unit text give lines [0,40), [40,85) and [85,120).
        ends.push_back(static_cast<std::uint32_t>(Text.size()));
        std::uint32_t start = 0;
        for (std::uint32_t end : ends) {
            TFixed before, after, ascent, descent;
            layout.GetUnjustifiedBounds(start, end - start, before, after, ascent, descent);
            benchmark::DoNotOptimize(after);
            start = end;
        }
    }
}

void BM_OneWord(benchmark::State& State) { MeasureLines(State, u"Cancel", 0); }
void BM_Paragraph(benchmark::State& State) {
    std::u16string text;
    for (int i = 0; i < 20; ++i) text += u"The quick brown fox jumps over the lazy dog. ";
    MeasureLines(State, text, 200 * FixedOne);
}
BENCHMARK(BM_OneWord);
BENCHMARK(BM_Paragraph);
}  // namespace

int main(int argc, char** argv) {
    // The final 0 keeps any platform already set in the environment, so offscreen is only the
    // default.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Initialize takes the benchmark flags out of argv before the rest is handed to the
    // application.
    benchmark::Initialize(&argc, argv);
    CreatePlatformApplication(argc, argv);  // the font database
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The application goes only after Shutdown, once no benchmark can look up fonts any more.
    DestroyPlatformApplication();
    return 0;
}
