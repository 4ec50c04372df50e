// One step of a pointer stroke dragging the bitmap editor's crop frame over
// a 1024 x 1024 picture, at zoom 1 and at zoom 3 (the argument): the move as
// the scene host routes it, then a paint of the area the frame asks to
// repaint, the place it leaves and the place it enters. The counter "painted
// share" is that area over the window's.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/bench_units.h"
#include "controls/sx_controls_buttons.h"
#include "designers/sx_dsgn_bmp.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_objects_selection.h"
#include "scene/sx_scene.h"

namespace {

constexpr int PictureSize = 1024;
constexpr int Step = 4;

TRect WholePixels(const TsxRect& R) { return {Floor32(R.Left), Floor32(R.Top), Ceil32(R.Right), Ceil32(R.Bottom)}; }

TRect Union(const TRect& A, const TRect& B) {
    return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
            std::max(A.Bottom, B.Bottom)};
}

void BM_DragCropFrame(benchmark::State& State) {
    TOwned<TsxBitmapEditor> editor(CreateForm<TsxBitmapEditor>(nullptr, "sx_dsgn_bmp"));
    TsxBitmap picture(PictureSize, PictureSize);
    for (int y = 0; y < PictureSize; ++y)
        for (int x = 0; x < PictureSize; ++x)
            picture.GetScanline(y)[x] = 0xFF000000u | (static_cast<std::uint32_t>((x * 7) ^ (y * 13)) & 0xFFFFFFu);
    editor->AssignFromBitmap(&picture);
    editor->cropButton->Click();
    editor->SetZoom(static_cast<float>(State.range(0)));
    TsxScene& scene = *editor->sxScene1;
    TsxSelection& frame = *editor->CropFrame();
    const TRect window{0, 0, editor->Width(), editor->Height()};
    RenderControl(scene, {window});

    // Pressed a little inside the frame's top-left corner, clear of its grips.
    const TsxPoint start = frame.LocalToAbsolute({30, 30});
    const int x0 = Round32(start.X), y0 = Round32(start.Y);
    SendMouseDown(scene, mbLeft, {ssLeft}, x0, y0);
    int step = 0;
    double painted = 0;
    for (auto _ : State) {
        const TRect before = WholePixels(frame.GetUpdateRect());
        const int d = (++step % 2) * Step;
        SendMouseMove(scene, {ssLeft}, x0 + d, y0 + d);
        const TRect dirty = Union(before, WholePixels(frame.GetUpdateRect()));
        const TRect clipped{std::max(dirty.Left, 0), std::max(dirty.Top, 0), std::min(dirty.Right, window.Right),
                            std::min(dirty.Bottom, window.Bottom)};
        painted += static_cast<double>(clipped.Right - clipped.Left) * (clipped.Bottom - clipped.Top);
        benchmark::DoNotOptimize(RenderControl(scene, {clipped}).Pixels.data());
    }
    SendMouseUp(scene, mbLeft, {}, x0, y0);
    State.counters["painted share"] =
        painted / static_cast<double>(std::max<std::int64_t>(State.iterations(), 1)) /
        (static_cast<double>(window.Right) * window.Bottom);
}
BENCHMARK(BM_DragCropFrame)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
