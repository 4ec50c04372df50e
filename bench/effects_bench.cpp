// Each effect turning a rendered 256 x 256 object into its picture, as the
// painting pass asks it to at scale 1: a rounded rectangle with a translucent
// shine, drawn into a bitmap of the effect's area at the effect's offset.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/bench_units.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_effects.h"

namespace {

// Side in pixels of the square object, drawn at scale 1.
constexpr float ObjectSize = 256;

// The bitmap takes the effect's area for a 256-pixel object, which can be larger than the object,
// and the object is drawn at the effect's offset so it sits where the effect places it inside that
// area; fractional sizes are truncated.
TOwned<TsxBitmap> RenderedObject(TsxEffect& Effect) {
    const TsxRect area = Effect.GetRect({0, 0, ObjectSize, ObjectSize});
    TOwned<TsxBitmap> bitmap(new TsxBitmap(Trunc32(area.Right - area.Left), Trunc32(area.Bottom - area.Top)));
    TsxCanvas& canvas = *bitmap->GetCanvas();
    const TsxPoint o = Effect.GetOffset();
    canvas.BeginScene();
    canvas.Fill()->SetSolidColor(0xFF3366CC);
    canvas.FillRect({o.X, o.Y, o.X + ObjectSize, o.Y + ObjectSize}, 32, 32, AllCorners, 1, sxCornerRound);
    canvas.Fill()->SetSolidColor(0x80FFFFFF);
    canvas.FillEllipse({o.X + 40, o.Y + 20, o.X + ObjectSize - 40, o.Y + 120}, 1);
    canvas.EndScene();
    return bitmap;
}

// ProcessEffect changes visual in place, so every iteration first restores the rendered object
// with the timer paused; without that, each run would process the previous result.
template <class TEffect>
void BM_Effect(benchmark::State& State) {
    TOwned<TEffect> effect(new TEffect(nullptr));
    const TOwned<TsxBitmap> object = RenderedObject(*effect);
    const std::size_t pixels = static_cast<std::size_t>(object->Width()) * object->Height();
    TsxBitmap visual(object->Width(), object->Height());
    for (auto _ : State) {
        State.PauseTiming();
        std::copy_n(object->Bits(), pixels, visual.Bits());
        State.ResumeTiming();
        effect->ProcessEffect(visual.GetCanvas(), &visual, 1);
        benchmark::DoNotOptimize(visual.Bits());
    }
    State.SetLabel(std::to_string(visual.Width()) + " x " + std::to_string(visual.Height()));
}

}  // namespace

// One registration per effect class, each with its own area and offset.
BENCHMARK_TEMPLATE(BM_Effect, TsxShadowEffect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Effect, TsxBlurEffect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Effect, TsxGlowEffect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Effect, TsxInnerGlowEffect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Effect, TsxBevelEffect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Effect, TsxReflectionEffect)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
