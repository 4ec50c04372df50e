// Opening an X bitmap whose numbers all stand on one line of 2 or 16 MiB, as
// the program opens a picture (from its file): the time the codec takes to
// tell whether the toolkit's reader would show it whole, and to answer. Next
// to it, the toolkit's reader on its own reading the same file. Each file is
// written once into the temporary folder and kept for later runs.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QImageReader>
#include <QString>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_units.h"
#include "platform/codec/codec.h"

namespace fs = std::filesystem;

namespace {

constexpr int Width = 4096;
constexpr int RowBytes = Width / 8;
// "0x5a, ": a number and what parts it from the next.
constexpr std::size_t NumberLength = 6;

// A header on lines of their own, then as many numbers as fill about
// MiB mebibytes, the picture as tall as they fill whole rows, on one line.
std::string OneLineXbm(int MiB) {
    const std::string file =
        (fs::temp_directory_path() / ("glyphary_bench_one_line_" + std::to_string(MiB) + "_MiB.xbm")).string();
    if (fs::exists(file)) return file;
    const std::size_t rows = (std::size_t(MiB) << 20) / NumberLength / RowBytes;
    std::string text = "#define line_width " + std::to_string(Width) + "\n#define line_height " +
                       std::to_string(rows) + "\nstatic unsigned char line_bits[] = {\n";
    const char hex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < rows * RowBytes; ++i) {
        const unsigned value = (i * 37) & 0xFF;
        text += {'0', 'x', hex[value >> 4], hex[value & 15], ',', ' '};
    }
    text += "};\n";
    const std::string partial = file + ".part";
    std::ofstream(partial, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    fs::rename(partial, file);
    return file;
}

void BM_OpenAnXbmOfOneLongLine(benchmark::State& State) {
    const std::string file = OneLineXbm(static_cast<int>(State.range(0)));
    std::string failure;
    for (auto _ : State) {
        TOpenedImage opened = TImageSource::FromFile(file).Open();
        benchmark::DoNotOptimize(opened.CreateImage());
        failure = opened.Failure();
    }
    State.SetLabel(std::to_string(State.range(0)) + " MiB on one line; " +
                   (failure.empty() ? "opens" : "refused: " + failure));
}
BENCHMARK(BM_OpenAnXbmOfOneLongLine)->Arg(2)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_ToolkitReaderOfTheSameXbm(benchmark::State& State) {
    const std::string file = OneLineXbm(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        QImageReader reader(QString::fromStdString(file));
        benchmark::DoNotOptimize(reader.read());
    }
    State.SetLabel(std::to_string(State.range(0)) + " MiB on one line");
}
BENCHMARK(BM_ToolkitReaderOfTheSameXbm)->Arg(2)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
