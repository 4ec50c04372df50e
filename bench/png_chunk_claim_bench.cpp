// Opening a PNG file of 44 bytes whose text chunk claims 2 GiB (its length
// 0x7FFFFFFF after a sound header), as the program opens a picture: the time
// it takes to be refused and how far it raised the process's resident memory
// at its peak.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/bench_units.h"
#include "bench/peak_memory.h"
#include "platform/codec/codec.h"

namespace {

void PutBigEndian(std::vector<std::uint8_t>& Bytes, std::uint32_t Value) {
    for (int shift = 24; shift >= 0; shift -= 8) Bytes.push_back(static_cast<std::uint8_t>(Value >> shift));
}

std::vector<std::uint8_t> TextChunkClaiming2GiB() {
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // A header of 16 x 16 pixels, 8-bit RGB, with its checksum.
    PutBigEndian(b, 13);
    b.insert(b.end(), {'I', 'H', 'D', 'R', 0, 0, 0, 16, 0, 0, 0, 16, 8, 2, 0, 0, 0});
    PutBigEndian(b, 0x90916836u);
    PutBigEndian(b, 0x7FFFFFFFu);
    b.insert(b.end(), {'t', 'E', 'X', 't', 'a', 'b', 'c'});
    return b;
}

void BM_OpenAPngWhoseTextChunkClaims2GiB(benchmark::State& State) {
    const std::vector<std::uint8_t> file = TextChunkClaiming2GiB();
    MeasureWithPeakRise(State, [&]() -> std::string {
        if (!TImageSource::FromData(file).CreateImage().IsNull()) return "the file opened";
        return {};
    });
    State.SetLabel("44 bytes");
}
BENCHMARK(BM_OpenAPngWhoseTextChunkClaims2GiB)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
