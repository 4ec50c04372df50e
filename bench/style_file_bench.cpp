// Reading a style file whose style layer is Arg pixels on a side: the icon's
// own 256, larger ones that are scaled to it, and one beyond the largest side
// allowed, which is refused before it is decoded. Then the icon composed from
// the loaded style, which costs the same whatever size the file held.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

#include "app/icon_composer.h"
#include "app/style_file.h"
#include "bench/bench_units.h"
#include "platform/rtl/streams.h"
#include "sample_picture.h"
#include "scene/sx_classes_bitmap.h"
#include "style_artwork.h"
#include "style_file_writer.h"

namespace {

// A style file with one style layer of Side x Side pixels: a soft pattern,
// which PNG packs into a few hundred kilobytes even at 8192.
std::vector<std::uint8_t> StyleFileWithLayer(int Side) {
    TOwned<TsxBitmap> layer(new TsxBitmap(Side, Side));
    for (int y = 0; y < Side; ++y) {
        std::uint32_t* row = layer->GetScanline(y);
        for (int x = 0; x < Side; ++x) row[x] = 0xFF000000u | (((x ^ y) >> 6) & 0xFF) * 0x010101u;
    }
    TStyleFileContent content;
    content.Records[6].Layers[2] = TStyleFileLayer{"style", artwork::EncodePng(*layer)};
    return WriteStyleFile(content);
}

// Made on first use, freed before the units finalise.
std::unique_ptr<std::map<int, std::vector<std::uint8_t>>> GFiles;

const std::vector<std::uint8_t>& FileWithLayer(int Side) {
    if (!GFiles) GFiles = std::make_unique<std::map<int, std::vector<std::uint8_t>>>();
    auto& file = (*GFiles)[Side];
    if (file.empty()) file = StyleFileWithLayer(Side);
    return file;
}

std::unique_ptr<TIconStyle> Load(const std::vector<std::uint8_t>& File) {
    TMemoryStream stream;
    stream.WriteBuffer(File.data(), static_cast<std::int64_t>(File.size()));
    stream.SetPosition(0);
    return LoadStyleFile(stream);
}

void BM_LoadStyleFile(benchmark::State& S) {
    const std::vector<std::uint8_t>& file = FileWithLayer(static_cast<int>(S.range(0)));
    bool loaded = false;
    for (auto _ : S) loaded = Load(file) != nullptr;
    S.counters["file_KiB"] = static_cast<double>(file.size()) / 1024;
    S.counters["loaded"] = loaded;
}

// The 256-pixel icon of the loaded style, its crop cut again as at every recompute.
void BM_IconOfLoadedStyle(benchmark::State& S) {
    auto style = Load(FileWithLayer(static_cast<int>(S.range(0))));
    if (!style) {
        S.SkipWithError("the style was refused");
        return;
    }
    TOwned<TsxBitmap> picture = SamplePicture(1024);
    TIconComposer composer;
    TsxBitmap icon(256, 256);
    for (auto _ : S) {
        composer.SetSourceDirty();
        composer.ComposeIcon(icon, style->Placement, style->LayersFor(cpIcon), cpIcon,
                             {picture.get(), 600, {150, 100, 450, 400}});
    }
}

}  // namespace

BENCHMARK(BM_LoadStyleFile)->Arg(256)->Arg(1024)->Arg(8192)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IconOfLoadedStyle)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarksWithUnits(argc, argv, [] { GFiles.reset(); });
}
