// Opening an icon file whose directory lists one damaged 8192 x 8192 PNG
// (it fails only once every row is inflated) 4096 times, pair by pair with a
// file that lists it once, so that the load of the machine weighs on both
// alike. Both also hold a sound 16-pixel entry, at which they open. An open
// is what the program asks of a file: its size, its picture and a thumbnail,
// from one opening. The ratio shows what the repeated entries cost.
//
// Then the work the floor lets failures of one size do: 4096 damaged entries
// of one side, each its own bytes and none sound, against one of them. The
// times of the sides alike show that a try's setup is charged fairly.
//
// Last, the most the floor lets through: each size below a setup's charge is
// a class of its own, so 4096 damaged entries spread over them all (one
// pixel high, 1 to 2048 wide) are tried up to the floor in every class.
#include <benchmark/benchmark.h>

#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "bench/bench_units.h"
#include "bench/paired_times.h"
#include "platform/codec/codec.h"
#include "tests/codec/picture_fixtures.h"
#include "tests/codec/uniform_pictures.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int DamagedSide = 8192;

void WriteBytes(const std::string& FileName, const TBytes& Bytes) {
    std::ofstream(FileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
}

// Whether the file opened at its sound entry.
bool OpenAsTheProgramDoes(const std::string& FileName) {
    TOpenedImage opened = TImageSource::FromFile(FileName).Open();
    int width = 0, height = 0;
    const bool sized = opened.GetImageSize(width, height);
    const TGfxImage image = opened.CreateImage();
    const TGfxImage thumbnail = opened.CreateThumbnail(8);
    return sized && width == 16 && !image.IsNull() && !thumbnail.IsNull();
}

void BM_OpenManyEntriesSharingADamagedPngNextToOne(benchmark::State& state) {
    const TTempDir dir;
    const TBytes damaged = MakeDamagedPng(DamagedSide, DamagedSide, 8, 0, {200});
    const TBytes sound = MakeUniformPng(16, 16, 8, 2, {0, 200, 0});
    std::vector<std::size_t> many(4096, 0), once{0};
    many.push_back(1);
    once.push_back(1);
    const std::string manyFile = dir.File("many.ico"), onceFile = dir.File("once.ico");
    WriteBytes(manyFile, MakeIcoSharing({damaged, sound}, many));
    WriteBytes(onceFile, MakeIcoSharing({damaged, sound}, once));
    TPairedTimes times;
    for (auto _ : state) {
        bool opened = false, openedOnce = false;
        const double m = TimeOf<std::milli>([&] { opened = OpenAsTheProgramDoes(manyFile); });
        const double o = TimeOf<std::milli>([&] { openedOnce = OpenAsTheProgramDoes(onceFile); });
        if (!opened || !openedOnce) {
            state.SkipWithError("a file did not open at its sound entry");
            return;
        }
        times.Add(state, m, o, 1000);
    }
    times.Report(state, "many_ms", "once_ms");
}
BENCHMARK(BM_OpenManyEntriesSharingADamagedPngNextToOne)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// Whether the file opened, asked as the program asks first: its size.
bool TellsASize(const std::string& FileName) {
    int width = 0, height = 0;
    return TImageSource::FromFile(FileName).Open().GetImageSize(width, height);
}

// Opens a file listing each of Damaged once, none sound, pair by pair with a
// file listing the first of them alone.
void TimeDamagedEntriesAgainstOne(benchmark::State& state, const std::vector<TBytes>& Damaged) {
    const TTempDir dir;
    std::vector<std::size_t> each(Damaged.size());
    std::iota(each.begin(), each.end(), std::size_t(0));
    const std::string manyFile = dir.File("many.ico"), onceFile = dir.File("once.ico");
    WriteBytes(manyFile, MakeIcoSharing(Damaged, each));
    WriteBytes(onceFile, MakeIcoSharing({Damaged.front()}, {0}));
    TPairedTimes times;
    for (auto _ : state) {
        bool opened = true, openedOnce = true;
        const double m = TimeOf<std::milli>([&] { opened = TellsASize(manyFile); });
        const double o = TimeOf<std::milli>([&] { openedOnce = TellsASize(onceFile); });
        if (opened || openedOnce) {
            state.SkipWithError("a file of damaged entries opened");
            return;
        }
        times.Add(state, m, o, 1000);
    }
    times.Report(state, "many_ms", "once_ms");
}

void BM_OpenManyDistinctDamagedEntriesOfOneSide(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    TimeDamagedEntriesAgainstOne(state, std::vector<TBytes>(4096, MakeDamagedPng(side, side, 8, 2, {0, 0, 200})));
}
BENCHMARK(BM_OpenManyDistinctDamagedEntriesOfOneSide)
    ->Arg(16)
    ->Arg(64)
    ->Arg(256)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_OpenManyDamagedEntriesOfEverySmallSize(benchmark::State& state) {
    constexpr int SmallClasses = 12;
    std::vector<TBytes> damaged;
    for (int i = 0; i < 4096; ++i) damaged.push_back(MakeDamagedPng(1 << (i % SmallClasses), 1, 8, 2, {0, 0, 200}));
    TimeDamagedEntriesAgainstOne(state, damaged);
}
BENCHMARK(BM_OpenManyDamagedEntriesOfEverySmallSize)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
