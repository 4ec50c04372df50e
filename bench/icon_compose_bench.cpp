// One selection move with "All Sizes" current and the shipped styles: every
// style's 48-pixel thumbnail, the 256-pixel icon of the selected style and
// the six size previews scaled from it; then each part alone.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "bench/bench_units.h"
#include "app/icon_composer.h"
#include "app/style_folder.h"
#include "sample_picture.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"

namespace {

constexpr std::array<int, 6> PreviewSizes{256, 128, 64, 48, 32, 16};

struct TWindowState {
    std::vector<std::unique_ptr<TIconStyle>> Styles = LoadStyles(GLYPHARY_STYLES_DIR);
    TOwned<TsxBitmap> Picture = SamplePicture(1024);
    TIconComposer Composer;
    std::vector<TOwned<TsxBitmap>> Thumbnails;
    TsxBitmap Styled256{256, 256};
    std::array<TOwned<TsxBitmap>, 6> Previews;

    TWindowState() {
        for (std::size_t i = 0; i < Styles.size(); ++i) Thumbnails.emplace_back(new TsxBitmap(48, 48));
        for (auto& preview : Previews) preview.reset(new TsxBitmap(1, 1));
    }
    // A 600-unit view of the picture with a 300-unit selection.
    TIconSource Source() const { return {Picture.get(), 600, {150, 100, 450, 400}}; }

    void ComposeThumbnails() {
        for (std::size_t i = 0; i < Styles.size(); ++i)
            Composer.ComposeIcon(*Thumbnails[i], Styles[i]->Placement, Styles[i]->LayersFor(cpThumbnail), cpThumbnail,
                                 Source());
    }
    void ComposeIcon(std::size_t Style) {
        Composer.ComposeIcon(Styled256, Styles[Style]->Placement, Styles[Style]->LayersFor(cpIcon), cpIcon, Source());
    }
    void DrawPreviews() {
        for (std::size_t i = 0; i < PreviewSizes.size(); ++i) {
            TsxBitmap& preview = *Previews[i];
            const float n = static_cast<float>(PreviewSizes[i]);
            preview.SetSize(PreviewSizes[i], PreviewSizes[i]);
            preview.Clear(0);
            preview.GetCanvas()->DrawBitmap(&Styled256, {0, 0, 256, 256}, {0, 0, n, n}, 1, false);
        }
    }
};

// Made on first use, freed before the units finalise.
std::unique_ptr<TWindowState> GState;

TWindowState& State() {
    if (!GState) GState = std::make_unique<TWindowState>();
    return *GState;
}

bool HaveStyles(benchmark::State& S) {
    if (State().Styles.size() >= 8) return true;
    S.SkipWithError("the shipped styles were not found");
    return false;
}

// The whole recompute, with style Arg selected.
void BM_SelectionMoveAllSizes(benchmark::State& S) {
    if (!HaveStyles(S)) return;
    TWindowState& w = State();
    for (auto _ : S) {
        w.Composer.SetSourceDirty();
        w.ComposeThumbnails();
        w.ComposeIcon(static_cast<std::size_t>(S.range(0)));
        w.DrawPreviews();
    }
}

void BM_Thumbnails(benchmark::State& S) {
    if (!HaveStyles(S)) return;
    TWindowState& w = State();
    for (auto _ : S) {
        w.Composer.SetSourceDirty();
        w.ComposeThumbnails();
    }
}

// The 256-pixel icon of style Arg, its crop cut again.
void BM_Icon(benchmark::State& S) {
    if (!HaveStyles(S)) return;
    TWindowState& w = State();
    for (auto _ : S) {
        w.Composer.SetSourceDirty();
        w.ComposeIcon(static_cast<std::size_t>(S.range(0)));
    }
}

// The icon of style Arg from the cached crop: placement and layers alone.
void BM_IconFromCachedCrop(benchmark::State& S) {
    if (!HaveStyles(S)) return;
    TWindowState& w = State();
    for (auto _ : S) w.ComposeIcon(static_cast<std::size_t>(S.range(0)));
}

void BM_Previews(benchmark::State& S) {
    if (!HaveStyles(S)) return;
    TWindowState& w = State();
    w.ComposeIcon(1);
    for (auto _ : S) w.DrawPreviews();
}

}  // namespace

BENCHMARK(BM_SelectionMoveAllSizes)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Thumbnails)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Icon)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IconFromCachedCrop)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Previews)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarksWithUnits(argc, argv, [] { GState.reset(); });
}
