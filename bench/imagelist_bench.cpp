// An image list box on a folder of 500 JPEG pictures of 3000 x 2000: the time
// from adding the folder's files to the first screen of thumbnails shown, the
// time until every thumbnail was decoded (the list painted once screen by
// screen), how many cores the decodes kept busy meanwhile, and the peak
// resident memory of the whole run. The folder is written once into the
// temporary folder and kept for later runs.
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

// Peak resident memory of the process in MiB, and a way to start it anew.
double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}
void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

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

void BM_FolderOf500LargeJpegs(benchmark::State& State) {
    const std::vector<std::string> files = PictureFolder();
    sxLoadDefaultStyle();
    double added = 0, firstScreen = 0, all = 0, cpu = 0, coresBusy = 0, peak = 0;
    for (auto _ : State) {
        TOwned<TForm> form(new TForm(nullptr));
        form->SetBounds(0, 0, SceneWidth, SceneHeight);
        auto* scene = new TsxScene(form.get());
        scene->SetParent(form.get());
        scene->SetAlign(alClient);
        auto* list = new TsxImageListBox(form.get());
        scene->AddObject(list);
        list->SetBounds(0, 0, SceneWidth, SceneHeight);
        list->SetAnimated(false);
        list->SetShowFileName(true);
        list->SetColumns(5);
        list->SetItemHeight(130);
        list->ApplyResource();
        auto paint = [&] { RenderControl(*scene, {{0, 0, SceneWidth, SceneHeight}}); };
        Application()->ProcessMessages();
        ResetPeakResident();

        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = CpuSeconds();
        list->BeginUpdate();
        for (const std::string& file : files) list->AddFile(file);
        list->EndUpdate();
        paint();
        const auto painted = std::chrono::steady_clock::now();
        // The rows the viewport shows, the last one in part.
        const int onScreen = 5 * static_cast<int>(std::ceil(list->ContentPart()->Height() / 130));
        while (!AllLoaded(*list, 0, onScreen)) Application()->HandleMessage();
        paint();
        const auto shown = std::chrono::steady_clock::now();

        TsxScrollBar* bar = list->VScrollBar();
        for (float at = 0; bar && at < bar->Max(); at += static_cast<float>(SceneHeight)) {
            bar->SetValue(at);
            paint();
            Application()->ProcessMessages();
        }
        DeliverEverything();
        const auto done = std::chrono::steady_clock::now();

        added = std::chrono::duration<double, std::milli>(painted - start).count();
        firstScreen = std::chrono::duration<double, std::milli>(shown - start).count();
        all = std::chrono::duration<double, std::milli>(done - start).count();
        cpu = (CpuSeconds() - cpuStart) * 1000;
        coresBusy = cpu / all;
        peak = PeakResidentMiB();
        if (!AllLoaded(*list, 0, list->GetCount())) State.SkipWithError("a thumbnail was not loaded");
        form.reset();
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

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
