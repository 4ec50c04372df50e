// The stack blur on 256 x 256 and 1024 x 1024 bitmaps at radius 2, 10 and 50:
// its time should not depend on the radius.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "scene/sx_classes_bitmap.h"
#include "scene/sx_effects_blur.h"

namespace {

void BM_StackBlur(benchmark::State& State) {
    const int size = static_cast<int>(State.range(0));
    const int radius = static_cast<int>(State.range(1));
    TsxBitmap bitmap(size, size);
    std::mt19937 random(1);
    for (int i = 0; i < size * size; ++i) bitmap.Bits()[i] = random();
    for (auto _ : State) {
        sxStackBlur(&bitmap, radius, true);
        benchmark::DoNotOptimize(bitmap.Bits());
    }
    State.SetItemsProcessed(State.iterations() * size * size);
}

BENCHMARK(BM_StackBlur)
    ->ArgNames({"size", "radius"})
    ->ArgsProduct({{256, 1024}, {2, 10, 50}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
