// Loading a picture at the codec's pixel limit that decodes at 16 bits a
// channel: an 8192 x 8192 PNG of 16-bit RGBA, through the codec into a
// bitmap as the program loads a picture. Reports the time and how far the
// load raised the process's resident memory at its peak (the bitmap that
// holds the picture, 256 MiB, counted in). The file is written once into the
// temporary folder and kept for later runs.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>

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

void BM_LoadDeepPngAtThePixelLimit(benchmark::State& State) {
    const std::string file = DeepPng();
    if (file.empty()) {
        State.SkipWithError("the picture could not be written");
        return;
    }
    MeasureWithPeakRise(State, [&]() -> std::string {
        TsxBitmap bitmap(1, 1);
        const bool loaded = bitmap.LoadFromFile(file);
        if (!loaded || bitmap.Width() != Side || bitmap.Height() != Side) return "the picture did not load";
        return {};
    });
    State.SetLabel("8192 x 8192, 16-bit RGBA PNG");
}
BENCHMARK(BM_LoadDeepPngAtThePixelLimit)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
