// Loading a picture at the codec's pixel limit that decodes at 16 bits a
// channel: an 8192 x 8192 PNG of 16-bit RGBA, through the codec into a
// bitmap as the program loads a picture, and into a thumbnail of 100 pixels
// as the image list box loads one. Reports the time and how far each raised
// the process's resident memory at its peak (the bitmap that holds the
// picture, 256 MiB, counted in). The file is written once into the
// temporary folder and kept for later runs.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <string>

#include "bench/bench_units.h"
#include "bench/peak_memory.h"
#include "scene/sx_classes_bitmap.h"

namespace fs = std::filesystem;

namespace {

constexpr int Side = 8192;

// Channels that change across the picture, so that every 16-bit sample
// counts, written by the toolkit's own PNG writer.
std::string DeepPng() {
    const std::string file = (fs::temp_directory_path() / "glyphary_bench_8192_rgba16.png").string();
    if (fs::exists(file)) return file;
    QImage picture(Side, Side, QImage::Format_RGBA64);
    for (int y = 0; y < Side; ++y) {
        auto* row = reinterpret_cast<quint16*>(picture.scanLine(y));
        for (int x = 0; x < Side; ++x) {
            row[x * 4] = static_cast<quint16>(x * 8);
            row[x * 4 + 1] = static_cast<quint16>(y * 8);
            row[x * 4 + 2] = static_cast<quint16>((x + y) * 4);
            row[x * 4 + 3] = static_cast<quint16>(0x8000 + x * 4);
        }
    }
    const std::string partial = file + ".part";
    if (!picture.save(QString::fromStdString(partial), "PNG")) return {};
    fs::rename(partial, file);
    return file;
}

// Times Load (of the picture's file, into a bitmap; false when it fails) as
// MeasureWithPeakRise does.
template <class TLoad>
void MeasureDeepPngLoad(benchmark::State& State, TLoad Load) {
    const std::string file = DeepPng();
    if (file.empty()) {
        State.SkipWithError("the picture could not be written");
        return;
    }
    MeasureWithPeakRise(State, [&]() -> std::string {
        TsxBitmap bitmap(1, 1);
        if (!Load(file, bitmap)) return "the picture did not load";
        return {};
    });
}

void BM_LoadDeepPngAtThePixelLimit(benchmark::State& State) {
    MeasureDeepPngLoad(State, [](const std::string& File, TsxBitmap& Bitmap) {
        return Bitmap.LoadFromFile(File) && Bitmap.Width() == Side && Bitmap.Height() == Side;
    });
    State.SetLabel("8192 x 8192, 16-bit RGBA PNG");
}
BENCHMARK(BM_LoadDeepPngAtThePixelLimit)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

constexpr int ThumbnailSide = 100;

void BM_ThumbnailOfDeepPngAtThePixelLimit(benchmark::State& State) {
    MeasureDeepPngLoad(State, [](const std::string& File, TsxBitmap& Bitmap) {
        return Bitmap.LoadThumbnailFromFile(File, ThumbnailSide, ThumbnailSide, true) &&
               std::max(Bitmap.Width(), Bitmap.Height()) == ThumbnailSide;
    });
    State.SetLabel("100-pixel thumbnail of an 8192 x 8192, 16-bit RGBA PNG");
}
BENCHMARK(BM_ThumbnailOfDeepPngAtThePixelLimit)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
