// An image list box on a folder of 500 JPEG pictures of 3000 x 2000: the time
// from adding the folder's files to the first screen of thumbnails shown, the
// time until every thumbnail was decoded (the list painted once screen by
// screen), how many cores the decodes kept busy meanwhile, and the peak
// resident memory of the whole run. The folder is written once into the
// temporary folder and kept for later runs. The first screen also pair by
// pair with ImageMagick's convert -thumbnail on the same pictures.
//
// An image list box growing to 1,000 .. 10,000 file items: the files added one
// by one (as the image list designer's Add... does) or inside one update, one
// paint of the list, and clearing it.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_units.h"
#include "bench/paired_times.h"
#include "bench/peak_memory.h"
#include "bench/run_program.h"
#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_extctrls_imagelist.h"
#include "platform/rtl/worker_pool.h"
#include "platform/ui/forms.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_default_style.h"

namespace fs = std::filesystem;

namespace {

constexpr int PictureCount = 500;
constexpr int PictureWidth = 3000;
constexpr int PictureHeight = 2000;
constexpr int SceneWidth = 820;
constexpr int SceneHeight = 780;

// One detailed picture (gradients under noise, so that it does not compress
// to nothing), written under 500 names.
std::vector<std::string> PictureFolder() {
    const fs::path folder = fs::temp_directory_path() / "glyphary_bench_pictures_3000x2000";
    fs::create_directories(folder);
    std::vector<std::string> files;
    for (int i = 0; i < PictureCount; ++i)
        files.push_back((folder / ("picture " + std::to_string(i + 1) + ".jpg")).string());
    if (fs::exists(files.back())) return files;
    TsxBitmap picture(PictureWidth, PictureHeight);
    std::mt19937 noise(7);
    for (int y = 0; y < PictureHeight; ++y) {
        std::uint32_t* row = picture.Bits() + static_cast<std::size_t>(y) * PictureWidth;
        for (int x = 0; x < PictureWidth; ++x) {
            const auto grain = static_cast<std::uint32_t>(noise() % 48);
            const std::uint32_t r = (x * 200 / PictureWidth + grain) & 0xFF;
            const std::uint32_t g = (y * 180 / PictureHeight + grain) & 0xFF;
            const std::uint32_t b = ((x + y) * 120 / (PictureWidth + PictureHeight) + 60 + grain) & 0xFF;
            row[x] = 0xFF000000u | b << 16 | g << 8 | r;
        }
    }
    picture.SaveToFile(files.front(), "quality=90");
    for (std::size_t i = 1; i < files.size(); ++i)
        fs::copy_file(files.front(), files[i], fs::copy_options::overwrite_existing);
    return files;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool AllLoaded(TsxImageListBox& List, int From, int To) {
    for (int i = From; i < To && i < List.GetCount(); ++i)
        if (TsxImage* image = List.ItemImage(i); !image || image->Bitmap()->Width() <= 1) return false;
    return true;
}

// Handles events until the pool has nothing left to run or hand over; each
// finished decode wakes the event loop.
void DeliverEverything() {
    TWorkerPool& pool = WorkerPool();
    while (pool.WaitingCount() + pool.RunningCount() + pool.ResultCount() > 0) Application()->HandleMessage();
}

// A window whose scene is an image list box of its size, styled.
class TListWindow {
public:
    TListWindow(int Width, int Height) : FForm(new TForm(nullptr)), FWidth(Width), FHeight(Height) {
        FForm->SetBounds(0, 0, Width, Height);
        FScene = new TsxScene(FForm.get());
        FScene->SetParent(FForm.get());
        FScene->SetAlign(alClient);
        List = new TsxImageListBox(FForm.get());
        FScene->AddObject(List);
        List->SetBounds(0, 0, static_cast<float>(Width), static_cast<float>(Height));
        List->SetAnimated(false);
        List->ApplyResource();
    }
    void Paint() { RenderControl(*FScene, {{0, 0, FWidth, FHeight}}); }

    TsxImageListBox* List = nullptr;

private:
    TOwned<TForm> FForm;
    TsxScene* FScene = nullptr;
    int FWidth;
    int FHeight;
};

// The folder's window: the pictures in rows of five, each item 130 high
// with its file name.
class TFolderWindow : public TListWindow {
public:
    TFolderWindow() : TListWindow(SceneWidth, SceneHeight) {
        List->SetShowFileName(true);
        List->SetColumns(5);
        List->SetItemHeight(130);
        Application()->ProcessMessages();
    }
    // The items the viewport shows, the last row in part.
    int OnScreen() const { return 5 * static_cast<int>(std::ceil(List->ContentPart()->Height() / 130)); }

    // The files added inside one update and painted, then painted again once
    // the thumbnails of the first screen came in: the milliseconds to the
    // first paint and to the second.
    void ShowFirstScreen(const std::vector<std::string>& Files, double& Added, double& Shown) {
        const auto start = std::chrono::steady_clock::now();
        List->BeginUpdate();
        for (const std::string& file : Files) List->AddFile(file);
        List->EndUpdate();
        Paint();
        const auto painted = std::chrono::steady_clock::now();
        while (!AllLoaded(*List, 0, OnScreen())) Application()->HandleMessage();
        Paint();
        const auto shown = std::chrono::steady_clock::now();
        Added = std::chrono::duration<double, std::milli>(painted - start).count();
        Shown = std::chrono::duration<double, std::milli>(shown - start).count();
    }
};

void BM_FolderOf500LargeJpegs(benchmark::State& State) {
    const std::vector<std::string> files = PictureFolder();
    sxLoadDefaultStyle();
    double added = 0, firstScreen = 0, all = 0, cpu = 0, coresBusy = 0, peak = 0;
    for (auto _ : State) {
        TFolderWindow window;
        TsxImageListBox* list = window.List;
        ResetPeakResident();

        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = CpuSeconds();
        window.ShowFirstScreen(files, added, firstScreen);

        TsxScrollBar* bar = list->VScrollBar();
        for (float at = 0; bar && at < bar->Max(); at += static_cast<float>(SceneHeight)) {
            bar->SetValue(at);
            window.Paint();
            Application()->ProcessMessages();
        }
        DeliverEverything();
        const auto done = std::chrono::steady_clock::now();

        all = std::chrono::duration<double, std::milli>(done - start).count();
        cpu = (CpuSeconds() - cpuStart) * 1000;
        coresBusy = cpu / all;
        peak = PeakResidentMiB();
        if (!AllLoaded(*list, 0, list->GetCount())) State.SkipWithError("a thumbnail was not loaded");
    }
    // Adding the files and the first paint, before any thumbnail came in.
    State.counters["added_ms"] = added;
    State.counters["first_screen_ms"] = firstScreen;
    State.counters["all_ms"] = all;
    // The work of all threads; on a machine that others keep busy the
    // loaders, at idle priority, get fewer cores than it has.
    State.counters["cpu_ms"] = cpu;
    State.counters["cores_busy"] = coresBusy;
    State.counters["cores"] = ProcessorCount();
    State.counters["peak_rss_MiB"] = peak;
}
BENCHMARK(BM_FolderOf500LargeJpegs)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The first screen of the folder, pair by pair with ImageMagick's convert
// making the thumbnails of the same pictures, one run of it per picture (all
// of them in one run exceed its memory limits).
void BM_FirstScreenBesideConvert(benchmark::State& State) {
    const std::vector<std::string> files = PictureFolder();
    sxLoadDefaultStyle();
    const fs::path out = fs::temp_directory_path() / "glyphary_bench_convert_thumbnails";
    fs::create_directories(out);
    TPairedTimes times;
    for (auto _ : State) {
        TFolderWindow window;
        double added = 0, shown = 0;
        window.ShowFirstScreen(files, added, shown);
        const int onScreen = window.OnScreen();
        TsxImage* image = window.List->ItemImage(0);
        if (!image) {
            State.SkipWithError("no first item");
            break;
        }
        // The size the list fits its thumbnails into.
        const std::string fit = std::to_string(static_cast<int>(image->Width())) + "x" +
                                std::to_string(static_cast<int>(image->Height()));
        bool converted = true;
        const double theirs = TimeOf<std::milli>([&] {
            for (int i = 0; i < onScreen && converted; ++i)
                converted = RunProgram({"convert", files[static_cast<std::size_t>(i)], "-thumbnail", fit,
                                 (out / ("thumbnail " + std::to_string(i) + ".png")).string()});
        });
        if (!converted) {
            State.SkipWithError("convert failed or is missing");
            break;
        }
        times.Add(State, shown, theirs, 1000);
        State.counters["thumbnails"] = onScreen;
    }
    times.Report(State, "first_screen_ms", "convert_ms");
    std::error_code ignored;
    fs::remove_all(out, ignored);
}
BENCHMARK(BM_FirstScreenBesideConvert)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Names of files that need not exist: the items' pictures are not loaded
// before a paint, and a loader of a missing file ends at once.
std::vector<std::string> FileNames(int Count) {
    std::vector<std::string> names;
    for (int i = 0; i < Count; ++i) names.push_back("/no/such/folder/picture " + std::to_string(i + 1) + ".jpg");
    return names;
}

// Adding the files (one by one, or inside one update when the benchmark's
// second argument is 1), one paint, and Clear.
void BM_ImageListBoxOfFiles(benchmark::State& State) {
    sxLoadDefaultStyle();
    const std::vector<std::string> files = FileNames(static_cast<int>(State.range(0)));
    const bool oneUpdate = State.range(1) != 0;
    double added = 0, painted = 0, cleared = 0;
    for (auto _ : State) {
        TListWindow window(300, 500);
        TsxImageListBox& list = *window.List;
        added = TimeOf<std::milli>([&] {
            if (oneUpdate) list.BeginUpdate();
            for (const std::string& file : files) list.AddFile(file);
            if (oneUpdate) list.EndUpdate();
        });
        painted = TimeOf<std::milli>([&] { window.Paint(); });
        cleared = TimeOf<std::milli>([&] { list.Clear(); });
        if (list.GetCount() != 0) State.SkipWithError("the list was not cleared");
    }
    State.counters["add_ms"] = added;
    State.counters["paint_ms"] = painted;
    State.counters["clear_ms"] = cleared;
}
BENCHMARK(BM_ImageListBoxOfFiles)
    ->ArgNames({"files", "one_update"})
    ->Args({1000, 0})
    ->Args({4000, 0})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
