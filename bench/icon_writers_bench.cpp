// Writing .icns and .ico files from a 256 x 256 source whose smaller sizes are
// made by area averaging in the set-up, next to png2icns writing the same five
// sizes from PNG files, apart and pair by pair. The program's .ico save from
// its six previews, warm (buffers reused from the run before) and cold (memory
// handed back to the system before each save, a new file each time), is timed
// pair by pair with ImageMagick's convert writing an .ico from the same six
// pictures as PNG files, so the load of the machine weighs on both alike.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/icns_writer.h"
#include "app/icon_bitmaps.h"
#include "app/ico_writer.h"
#include "bench/bench_units.h"
#include "bench/paired_times.h"
#include "bench/run_program.h"
#include "scene/sx_classes_bitmap.h"

namespace {

using Pixels = std::vector<std::uint8_t>;
constexpr int SourceSize = 256;

// A premultiplied picture with smooth areas, detail and soft transparent edges.
Pixels MakeSource() {
    Pixels p(SourceSize * SourceSize * 4);
    for (int y = 0; y < SourceSize; ++y) {
        for (int x = 0; x < SourceSize; ++x) {
            const int dx = x - 128, dy = y - 128;
            const int d2 = dx * dx + dy * dy;
            const unsigned a = d2 < 100 * 100 ? 255 : d2 < 128 * 128 ? 255 - (d2 - 10000) * 255 / 6384 : 0;
            const unsigned straight[3] = {static_cast<unsigned>(x), static_cast<unsigned>(y),
                                          static_cast<unsigned>((x * y / 64 + (x ^ y)) & 255)};
            std::uint8_t* q = &p[(static_cast<std::size_t>(y) * SourceSize + x) * 4];
            for (int c = 0; c < 3; ++c) q[c] = static_cast<std::uint8_t>((straight[c] * a + 127) / 255);
            q[3] = static_cast<std::uint8_t>(a);
        }
    }
    return p;
}

// Each target pixel is the mean of the source pixels its area covers.
Pixels Downscale(const Pixels& src, int n) {
    Pixels out(static_cast<std::size_t>(n) * n * 4);
    for (int y = 0; y < n; ++y) {
        const int y0 = y * SourceSize / n, y1 = (y + 1) * SourceSize / n;
        for (int x = 0; x < n; ++x) {
            const int x0 = x * SourceSize / n, x1 = (x + 1) * SourceSize / n;
            std::array<unsigned, 4> sum{};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c) sum[c] += src[(static_cast<std::size_t>(sy) * SourceSize + sx) * 4 + c];
            const unsigned count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            for (int c = 0; c < 4; ++c)
                out[(static_cast<std::size_t>(y) * n + x) * 4 + c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
        }
    }
    return out;
}

struct Fixture {
    std::map<int, Pixels> Images;
    std::string Dir;

    Fixture() {
        const Pixels source = MakeSource();
        for (int n : {16, 32, 48, 64, 128}) Images[n] = Downscale(source, n);
        Images[SourceSize] = source;
        std::string pattern = (std::filesystem::temp_directory_path() / "glyphary-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) Dir = pattern;
    }
    ~Fixture() {
        std::error_code ec;
        if (!Dir.empty()) std::filesystem::remove_all(Dir, ec);
    }
    TIconPixels View(int n) const { return {n, n, Images.at(n).data()}; }
};

Fixture& Shared() {
    static Fixture f;
    return f;
}

// Times Write(FileName, Error) and reports the size of the file it wrote.
template <class WriteFn>
void TimeFileWriter(benchmark::State& state, const std::string& FileName, WriteFn Write) {
    for (auto _ : state) {
        std::string error;
        if (!Write(FileName, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(FileName));
}

void BM_WriteIcnsFile(benchmark::State& state) {
    const Fixture& f = Shared();
    TimeFileWriter(state, f.Dir + "/bench.icns", [&](const std::string& file, std::string& error) {
        return WriteIcnsFile(f.View(16), f.View(32), f.View(48), f.View(128), f.View(256), file, error);
    });
}
BENCHMARK(BM_WriteIcnsFile)->Unit(benchmark::kMillisecond);

void BM_WriteIcoFile(benchmark::State& state) {
    const Fixture& f = Shared();
    TimeFileWriter(state, f.Dir + "/bench.ico", [&](const std::string& file, std::string& error) {
        return WriteIcoFile(f.View(16), f.View(32), f.View(48), f.View(64), f.View(128), f.View(256), file, error);
    });
}
BENCHMARK(BM_WriteIcoFile)->Unit(benchmark::kMillisecond);

// The .ico file's bytes alone, without the disk.
void BM_MakeIco(benchmark::State& state) {
    const Fixture& f = Shared();
    for (auto _ : state) {
        TMemoryStream stream;
        std::string error;
        MakeIco(f.View(16), f.View(32), f.View(48), f.View(64), f.View(128), f.View(256), stream, error);
        benchmark::DoNotOptimize(stream.Memory());
    }
}
BENCHMARK(BM_MakeIco)->Unit(benchmark::kMillisecond);

// The JPEG 2000 element alone, the largest part of the .icns time.
void BM_EncodeJpeg2000(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        TMemoryStream stream;
        std::string error;
        if (!EncodeJpeg2000(f.View(256), stream, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(stream.Memory());
    }
}
BENCHMARK(BM_EncodeJpeg2000)->Unit(benchmark::kMillisecond);

// The pictures of the given sizes as PNG files with straight alpha, made
// with ImageMagick in Dir; empty when convert fails.
std::vector<std::string> PngFiles(const Fixture& f, std::initializer_list<int> Sizes) {
    std::vector<std::string> files;
    for (int n : Sizes) {
        const std::string raw = f.Dir + "/" + std::to_string(n) + ".rgba";
        const std::string png = f.Dir + "/" + std::to_string(n) + ".png";
        const std::vector<std::uint8_t> straight = StraightAlphaPixels(f.View(n));
        FILE* out = std::fopen(raw.c_str(), "wb");
        if (!out) return {};
        std::fwrite(straight.data(), 1, straight.size(), out);
        std::fclose(out);
        const std::string dims = std::to_string(n) + "x" + std::to_string(n);
        if (!RunProgram({"convert", "-size", dims, "-depth", "8", "rgba:" + raw, "png32:" + png})) return {};
        files.push_back(png);
    }
    return files;
}

// png2icns writing tool.icns from the five sizes as PNG files; empty (and the
// benchmark skipped) when the PNG files could not be made.
std::vector<std::string> Png2icnsCommand(Fixture& F, benchmark::State& State) {
    const std::vector<std::string> pngs = PngFiles(F, {16, 32, 48, 128, 256});
    if (pngs.empty()) {
        State.SkipWithError("ImageMagick's convert could not make the PNG files");
        return {};
    }
    std::vector<std::string> command = {"png2icns", F.Dir + "/tool.icns"};
    command.insert(command.end(), pngs.begin(), pngs.end());
    return command;
}

// png2icns (icnsutils) from PNG files of the same five sizes; the time
// includes starting the program.
void BM_Png2icns(benchmark::State& state) {
    Fixture& f = Shared();
    const std::vector<std::string> command = Png2icnsCommand(f, state);
    if (command.empty()) return;
    for (auto _ : state) {
        if (!RunProgram(command)) {
            state.SkipWithError("png2icns failed or is missing");
            break;
        }
    }
}
BENCHMARK(BM_Png2icns)->Unit(benchmark::kMillisecond);

// The .icns file pair by pair with png2icns writing one from the same five
// sizes as PNG files, so the load of the machine weighs on both alike.
void BM_WriteIcnsNextToPng2icns(benchmark::State& state) {
    Fixture& f = Shared();
    const std::vector<std::string> command = Png2icnsCommand(f, state);
    if (command.empty()) return;
    const std::string file = f.Dir + "/paired.icns";
    TPairedTimes times;
    for (auto _ : state) {
        std::string error;
        bool written = false;
        const double s = TimeOf<std::milli>([&] {
            written = WriteIcnsFile(f.View(16), f.View(32), f.View(48), f.View(128), f.View(256), file, error);
        });
        bool packed = false;
        const double t = TimeOf<std::milli>([&] { packed = RunProgram(command); });
        if (!written || !packed) {
            state.SkipWithError(written ? "png2icns failed or is missing" : error.c_str());
            return;
        }
        times.Add(state, s, t, 1000);
    }
    times.Report(state, "icns_ms", "png2icns_ms");
}
BENCHMARK(BM_WriteIcnsNextToPng2icns)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

// The program's SaveIco from six previews of their own sizes, next to convert
// writing an .ico from the same pictures. Argument: 0 warm, 1 cold.
void BM_SaveIcoNextToConvert(benchmark::State& state) {
    Fixture& f = Shared();
    const bool cold = state.range(0) == 1;
    std::map<int, TOwned<TsxBitmap>> previews;
    for (const auto& [n, pixels] : f.Images) {
        previews[n].reset(new TsxBitmap(n, n));
        std::copy(pixels.begin(), pixels.end(), reinterpret_cast<std::uint8_t*>(previews[n]->Bits()));
    }
    std::vector<std::string> command = {"convert"};
    const std::vector<std::string> pngs = PngFiles(f, {16, 32, 48, 64, 128, 256});
    if (pngs.empty()) {
        state.SkipWithError("ImageMagick's convert could not make the PNG files");
        return;
    }
    command.insert(command.end(), pngs.begin(), pngs.end());
    command.push_back(f.Dir + "/tool.ico");
    const std::string file = f.Dir + "/save.ico";
    TPairedTimes times;
    for (auto _ : state) {
        if (cold) {
            std::remove(file.c_str());
            malloc_trim(0);
        }
        const double s = TimeOf<std::milli>([&] {
            SaveIco(previews[16].get(), previews[32].get(), previews[48].get(), previews[64].get(),
                    previews[128].get(), previews[256].get(), file);
        });
        bool converted = false;
        const double t = TimeOf<std::milli>([&] { converted = RunProgram(command); });
        if (!converted) {
            state.SkipWithError("convert failed");
            return;
        }
        times.Add(state, s, t, 1000);
    }
    times.Report(state, "save_ms", "convert_ms");
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_SaveIcoNextToConvert)->Arg(0)->Arg(1)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
