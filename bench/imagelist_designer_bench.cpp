// The image list designer's Add... of 200 picture files chosen at once, timed
// from the dialog's answer to the last item added: icons of 48 x 48 (PNG) and
// photographs of 1024 x 768 (JPEG), the argument. The folders are written
// once into the temporary folder and kept for later runs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_units.h"
#include "controls/sx_actions.h"
#include "controls/sx_extctrls_imagelist.h"
#include "designers/sx_dsgn_imglist.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_box.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_scene_default_style.h"

namespace fs = std::filesystem;

namespace {

// The number of files in each folder, and the count the designer's list must reach after one
// Add...; a different count skips the run.
constexpr int FileCount = 200;

// Gradients under noise, so that the files do not compress to nothing.
std::vector<std::string> PictureFolder(int Width, int Height, const char* Extension) {
    // Width, height and extension are in the folder's name, so each kind of picture gets its own
    // folder, kept for later runs.
    const fs::path folder = fs::temp_directory_path() / ("glyphary_bench_added_" + std::to_string(Width) + "x" +
                                                         std::to_string(Height) + "_" + Extension);
    fs::create_directories(folder);
    std::vector<std::string> files;
    for (int i = 0; i < FileCount; ++i)
        files.push_back((folder / ("picture " + std::to_string(i + 1) + "." + Extension)).string());
    // When the last name exists, the folder is taken as already written and no picture is made.
    if (fs::exists(files.back())) return files;
    TsxBitmap picture(Width, Height);
    // The fixed seed gives the same noise, and so the same file bytes, on every run.
    std::mt19937 noise(11);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const auto grain = static_cast<std::uint32_t>(noise() % 48);
            // Red and green stay below 256 before the mask: at x = 512 of 1024 with grain 10, r =
            // 100 + 10 = 110, and at most 199 + 47 = 246.
            const std::uint32_t r = (x * 200 / Width + grain) & 0xFF, g = (y * 180 / Height + grain) & 0xFF;
            picture.Bits()[static_cast<std::size_t>(y) * Width + x] = 0xFF000000u | 0x60u << 16 | g << 8 | r;
        }
    picture.BitmapChanged();
    picture.SaveToFile(files.front(), "quality=90");
    // The other 199 names are copies of the one encoded file, so the folder costs a single encode.
    for (std::size_t i = 1; i < files.size(); ++i)
        fs::copy_file(files.front(), files[i], fs::copy_options::overwrite_existing);
    return files;
}

void BM_AddFiles(benchmark::State& State) {
    const bool photos = State.range(0) != 0;
    const std::vector<std::string> files = photos ? PictureFolder(1024, 768, "jpg") : PictureFolder(48, 48, "png");
    sxLoadDefaultStyle();
    // Every open dialog is answered with all 200 files at once, so Add... runs without a user.
    SetFileDialogChooser([&](const TOpenDialog&) { return TFileDialogAnswer{true, files, 0}; });
    int told = 0;
    // Each message box is answered OK and counted; any count means a file was refused.
    SetMessageBoxAnswerer([&](const TMessageBoxRequest&) {
        ++told;
        return mrOk;
    });
    TOwned<TsxImageList> list(new TsxImageList(nullptr));
    for (auto _ : State) {
        // Making and freeing the window are left out of the time, so only btnAddFilesClick is
        // measured.
        State.PauseTiming();
        TOwned<TfrmDsgnImageList> window(CreateForm<TfrmDsgnImageList>(nullptr, "frmdsgnimagelist"));
        window->ShowPictures(*list);
        State.ResumeTiming();
        window->btnAddFilesClick(nullptr);
        State.PauseTiming();
        if (window->ImageList->GetCount() != FileCount) State.SkipWithError("not every file was added");
        window.reset();
        State.ResumeTiming();
    }
    if (told > 0) State.SkipWithError("a file was refused");
    SetFileDialogChooser({});
    SetMessageBoxAnswerer({});
    State.SetLabel(photos ? "200 JPEG of 1024 x 768" : "200 PNG of 48 x 48");
}
// Argument 0 gives the 48 x 48 PNG icons and 1 the 1024 x 768 JPEG photographs.
BENCHMARK(BM_AddFiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
