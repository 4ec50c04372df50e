// The thumbnail loader at work: painted items of image list boxes load their
// pictures on the program's worker pool, no more at once than the process
// has cores, and hand them back through the event loop; lists cleared or
// freed while loading drop their loaders, and so does the end of the
// program. Also run under ThreadSanitizer (scripts/test.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "controls/sx_extctrls_imagelist.h"
#include "platform/rtl/units.h"
#include "platform/rtl/worker_pool.h"
#include "platform/ui/application.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_filter.h"
#include "scene/sx_objects_image.h"
#include "tests/codec/oriented_pictures.h"
#include "tests/codec/picture_fixtures.h"
#include "tests/codec/png_fixtures.h"
#include "tests/controls/controls_fixture.h"
#include "tests/controls/temp_folder.h"
#include "tests/ui/pump.h"

namespace {

using namespace std::chrono_literals;

// Sanitizers slow the decodes down many times.
constexpr std::chrono::milliseconds Patience = 60s;

// A codec whose thumbnail decodes wait at a gate and count how many wait at
// once; its pictures are 3 x 2 and red. Its state is the namespace's, as the
// bitmap makes a new codec for every load.
namespace gate {
std::mutex Lock;
std::condition_variable Changed;
bool Open = true;
bool Raise = false;
int Decoding = 0;
int Peak = 0;
int Decodes = 0;
std::vector<TsxPoint> Fits;

void Reset() {
    std::lock_guard<std::mutex> hold(Lock);
    Open = true;
    Raise = false;
    Decoding = Peak = Decodes = 0;
    Fits.clear();
}
void SetOpen(bool Value) {
    std::lock_guard<std::mutex> hold(Lock);
    Open = Value;
    Changed.notify_all();
}
// False when fewer than Count decodes wait after a while.
bool WaitDecoding(int Count) {
    std::unique_lock<std::mutex> hold(Lock);
    return Changed.wait_for(hold, Patience, [&] { return Decoding >= Count; });
}
template <class T>
T Read(const T& Value) {
    std::lock_guard<std::mutex> hold(Lock);
    return Value;
}
}  // namespace gate

class TGateCodec : public TsxFilter {
    SX_CLASS(TGateCodec, TsxFilter)
public:
    static std::string GetFileTypes() { return "*.png;*.jpg"; }
    bool LoadThumbnailFromFile(const std::string& FileName, float FitWidth, float FitHeight, bool UseEmbedded,
                               TsxBitmap& Bitmap) override {
        bool raise;
        {
            std::unique_lock<std::mutex> hold(gate::Lock);
            ++gate::Decoding;
            gate::Peak = std::max(gate::Peak, gate::Decoding);
            gate::Fits.push_back({FitWidth, FitHeight});
            gate::Changed.notify_all();
            gate::Changed.wait(hold, [] { return gate::Open; });
            --gate::Decoding;
            ++gate::Decodes;
            raise = gate::Raise;
        }
        if (raise) {
            Bitmap.SetSize(2, 2);
            Bitmap.Clear(0xFFFFFFFF);
            throw std::runtime_error("corrupt picture");
        }
        Bitmap.SetSize(3, 2);
        Bitmap.Clear(0xFF0000FF);
        return true;
    }
};

class ThumbnailLoaderTest : public ctrlfx::ControlsTest {
protected:
    void TearDown() override {
        gate::SetOpen(true);
        EXPECT_TRUE(WorkerPool().WaitForIdle(Patience));
        WorkerPool().DeliverResults();
        // No loader runs any more: the codec may change.
        if (FSavedCodec) DefaultFilterClass = *FSavedCodec;
        gate::Reset();
        ctrlfx::ControlsTest::TearDown();
    }

    void UseGateCodec() {
        FSavedCodec = DefaultFilterClass;
        DefaultFilterClass = sxFilterClass<TGateCodec>();
    }
    // A list over the whole scene whose Count items all show at once.
    TsxImageListBox* ListShowingAll(int Count, const std::string& Name = "list") {
        auto* list = Add<TsxImageListBox>(Name, 0, 0, 400, 300);
        const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(Count))));
        list->SetColumns(columns);
        list->SetItemHeight(std::floor(280.0f / static_cast<float>(columns)));
        return list;
    }
    void PaintScene() { RenderControl(*Scene, {{0, 0, 400, 300}}); }
    // Lets the event loop run until every loader finished and was handed over.
    static bool LoadsDelivered() {
        TWorkerPool& pool = WorkerPool();
        return PumpUntil(
            [&] { return pool.WaitingCount() == 0 && pool.RunningCount() == 0 && pool.ResultCount() == 0; },
            Patience);
    }
    static std::vector<TsxImage*> Images(TsxImageListBox& List) {
        std::vector<TsxImage*> images;
        for (int i = 0; i < List.GetCount(); ++i) images.push_back(List.ItemImage(i));
        return images;
    }
    // Marks an image so that a hand-over shows: 5 x 5 white.
    static void Mark(TsxImage& Image) {
        Image.Bitmap()->SetSize(5, 5);
        Image.Bitmap()->Clear(0xFFFFFFFF);
    }
    static bool ShowsTheEmptyPicture(TsxImage& Image) {
        const TsxBitmap& b = *Image.Bitmap();
        return b.Width() == 1 && b.Height() == 1 && b.Bits()[0] == 0;
    }

private:
    std::optional<TsxFilterClass> FSavedCodec;
};

TEST_F(ThumbnailLoaderTest, FortyPicturesMadeByTheTestBecomeThumbnailsFittedIntoTheirItems) {
    struct TSource {
        int W, H;
        std::uint32_t Color;
    };
    tempfx::TTempFolder temp;
    std::vector<TSource> sources;
    TsxImageListBox* list = ListShowingAll(40);
    for (int i = 0; i < 40; ++i) {
        const TSource s{12 + (i * 13) % 90, 12 + (i * 29) % 70,
                        0xFF000000u | static_cast<std::uint32_t>(i * 6) << 16 | static_cast<std::uint32_t>(200 - i * 4)};
        sources.push_back(s);
        ASSERT_NE(list->AddFile(temp.Picture("p" + std::to_string(i) + ".png", s.W, s.H, s.Color)), nullptr);
    }
    PaintScene();
    ASSERT_TRUE(LoadsDelivered());
    const std::vector<TsxImage*> images = Images(*list);
    ASSERT_EQ(images.size(), 40u);
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        TsxImage& image = *images[static_cast<size_t>(i)];
        const TsxBitmap& shown = *image.Bitmap();
        const TSource& s = sources[static_cast<size_t>(i)];
        // The longer side fits the image's longer side (never enlarged), the
        // other in proportion.
        const int fit = static_cast<int>(std::max(image.Width(), image.Height()));
        const int longer = std::max(s.W, s.H);
        const double scale = longer > fit ? static_cast<double>(fit) / longer : 1.0;
        EXPECT_EQ(std::max(shown.Width(), shown.Height()), std::min(longer, fit));
        EXPECT_NEAR(shown.Width(), s.W * scale, 1);
        EXPECT_NEAR(shown.Height(), s.H * scale, 1);
        ASSERT_GT(shown.Width() * shown.Height(), 0);
        EXPECT_EQ(shown.Bits()[(shown.Height() / 2) * shown.Width() + shown.Width() / 2], s.Color);
    }
}

// A camera's picture, stored wide and tagged to show turned a quarter
// clockwise, becomes a thumbnail as it shows: tall, its left side on top.
TEST_F(ThumbnailLoaderTest, ACameraPictureBecomesAThumbnailAsItsOrientationTagShowsIt) {
    // Pixel order R, G, B, A.
    constexpr std::uint32_t Red = 0xFF0000FF, Green = 0xFF00FF00, Blue = 0xFFFF0000, White = 0xFFFFFFFF;
    tempfx::TTempFolder temp;
    TsxBitmap stored(600, 400);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x)
            stored.GetScanline(y)[x] = y < 200 ? (x < 300 ? Red : Green) : (x < 300 ? Blue : White);
    ASSERT_TRUE(stored.SaveToFile(temp.Path("stored.jpg"), "quality=100"));
    std::ifstream in(temp.Path("stored.jpg"), std::ios::binary);
    const TBytes tagged = WithExifOrientation(TBytes(std::istreambuf_iterator<char>(in), {}), 6);
    temp.Bytes("camera.jpg", tagged);

    TsxImageListBox* list = ListShowingAll(1);
    ASSERT_NE(list->AddFile(temp.Path("camera.jpg")), nullptr);
    PaintScene();
    ASSERT_TRUE(LoadsDelivered());
    TsxImage& image = *list->ItemImage(0);
    const TsxBitmap& shown = *image.Bitmap();
    const int fit = static_cast<int>(std::max(image.Width(), image.Height()));
    ASSERT_LT(fit, 600) << "reduced";
    ASSERT_EQ(shown.Height(), fit);
    ASSERT_NEAR(shown.Width(), 400.0 * fit / 600, 1);
    const int w = shown.Width(), h = shown.Height();
    const struct {
        int X, Y;
        std::uint32_t Colour;
    } corners[] = {{w / 8, h / 8, Blue}, {w - w / 8, h / 8, Red}, {w / 8, h - h / 8, White}, {w - w / 8, h - h / 8, Green}};
    for (const auto& c : corners) {
        const std::uint32_t pixel = shown.Bits()[c.Y * w + c.X];
        for (int shift = 0; shift < 32; shift += 8)
            EXPECT_NEAR(static_cast<int>(pixel >> shift & 0xFF), static_cast<int>(c.Colour >> shift & 0xFF), 40)
                << "at " << c.X << "," << c.Y;
    }
}

// A picture of one bit a pixel in two colours becomes a thumbnail of blends
// of those colours (their green lies between theirs), not of black and
// white dots.
TEST_F(ThumbnailLoaderTest, APictureOfOneBitAPixelBecomesAThumbnailInItsColours) {
    constexpr int Width = 1200, Height = 900;
    const TPngHeader header(Width, Height, 1, pngPalette, false, {230, 120, 20, 20, 110, 200});
    std::vector<std::uint16_t> bands;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) bands.push_back(static_cast<std::uint16_t>((x + y) / 7 % 2));
    const TBytes png = MakePng(header, bands);
    tempfx::TTempFolder temp;
    TsxImageListBox* list = ListShowingAll(1);
    ASSERT_NE(list->AddFile(temp.Bytes("bands.png", png)), nullptr);
    PaintScene();
    ASSERT_TRUE(LoadsDelivered());
    const TsxBitmap& shown = *list->ItemImage(0)->Bitmap();
    ASSERT_LT(shown.Width(), Width / 2) << "reduced to less than half";
    ASSERT_GT(shown.Width() * shown.Height(), 0);
    int offColour = 0;
    for (int i = 0; i < shown.Width() * shown.Height(); ++i) {
        const int green = static_cast<int>(shown.Bits()[i] >> 8 & 0xFF);
        if (green < 108 || green > 122) ++offColour;
    }
    EXPECT_EQ(offColour, 0) << "of " << shown.Width() * shown.Height() << " pixels";
}

TEST_F(ThumbnailLoaderTest, AnUnreadableFileShowsTheEmptyPictureAndTheOthersLoad) {
    tempfx::TTempFolder temp;
    TsxImageListBox* list = ListShowingAll(5);
    list->AddFile(temp.Picture("a.png", 30, 20, 0xFF00A000));
    list->AddFile(temp.File("broken.png", "no picture in here"));
    // Cut short: the toolkit's readers would show them, with rows the files never held.
    list->AddFile(temp.CutPicture("cut.bmp", 40, 30, 200));
    list->AddFile(temp.CutPicture("cut.gif", 40, 30, 3));
    list->AddFile(temp.Picture("c.png", 20, 30, 0xFFA00000));
    for (TsxImage* image : Images(*list)) Mark(*image);
    PaintScene();
    ASSERT_TRUE(LoadsDelivered());
    const std::vector<TsxImage*> images = Images(*list);
    ASSERT_EQ(images.size(), 5u);
    for (const std::size_t unreadable : {1u, 2u, 3u}) EXPECT_TRUE(ShowsTheEmptyPicture(*images[unreadable])) << unreadable;
    EXPECT_EQ(images[0]->Bitmap()->Width(), 30);
    EXPECT_EQ(images[4]->Bitmap()->Height(), 30);
}

TEST_F(ThumbnailLoaderTest, AnIconFileShowsItsLargestPictureWhereverItStands) {
    tempfx::TTempFolder temp;
    auto element = [&temp](int Side, std::uint32_t Color) {
        std::ifstream in(temp.Picture("element.png", Side, Side, Color), std::ios::binary);
        return TBytes(std::istreambuf_iterator<char>(in), {});
    };
    const TBytes icns = MakeIcnsFile(
        {{"icp4", element(16, 0xFF0000FF)}, {"ic08", element(256, 0xFF00A000)}, {"icp5", element(32, 0xFF0000FF)}});
    // Items smaller than the largest picture and larger than the first.
    TsxImageListBox* list = ListShowingAll(9);
    ASSERT_NE(list->AddFile(temp.Bytes("icon.icns", icns)), nullptr);
    PaintScene();
    ASSERT_TRUE(LoadsDelivered());
    TsxImage& image = *list->ItemImage(0);
    const TsxBitmap& shown = *image.Bitmap();
    const int fit = static_cast<int>(std::max(image.Width(), image.Height()));
    ASSERT_GT(fit, 32);
    ASSERT_LT(fit, 256);
    EXPECT_EQ(shown.Width(), fit);
    ASSERT_GT(shown.Width() * shown.Height(), 0);
    EXPECT_EQ(shown.Bits()[(shown.Height() / 2) * shown.Width() + shown.Width() / 2], 0xFF00A000u);
}

TEST_F(ThumbnailLoaderTest, ADecodeThatRaisesShowsTheEmptyPicture) {
    UseGateCodec();
    {
        std::lock_guard<std::mutex> hold(gate::Lock);
        gate::Raise = true;
    }
    TsxImageListBox* list = ListShowingAll(1);
    list->AddFile("corrupt.png");
    Mark(*list->ItemImage(0));
    PaintScene();
    ASSERT_TRUE(LoadsDelivered());
    EXPECT_TRUE(ShowsTheEmptyPicture(*list->ItemImage(0)));
}

TEST_F(ThumbnailLoaderTest, NoMoreDecodesRunAtOnceThanTheProcessHasCoresAndTheRestWait) {
    UseGateCodec();
    gate::SetOpen(false);
    const int cores = ProcessorCount();
    const int count = 2 * cores + 1;
    TsxImageListBox* list = ListShowingAll(count);
    for (int i = 0; i < count; ++i) list->AddFile("p" + std::to_string(i) + ".png");
    PaintScene();
    ASSERT_TRUE(gate::WaitDecoding(cores));
    EXPECT_EQ(WorkerPool().RunningCount(), cores);
    EXPECT_EQ(WorkerPool().WaitingCount(), count - cores);
    gate::SetOpen(true);
    ASSERT_TRUE(LoadsDelivered());
    EXPECT_EQ(gate::Read(gate::Peak), cores);
    EXPECT_EQ(gate::Read(gate::Decodes), count);
    for (TsxImage* image : Images(*list)) EXPECT_EQ(image->Bitmap()->Width(), 3);
    // The fit was read from the image on the user-interface thread.
    const TsxImage& first = *list->ItemImage(0);
    for (const TsxPoint& fit : gate::Read(gate::Fits)) {
        EXPECT_EQ(fit.X, first.Width());
        EXPECT_EQ(fit.Y, first.Height());
    }
}

struct DropCase {
    const char* Name;
    bool Free;  // free the list instead of clearing it
};

void PrintTo(const DropCase& Case, std::ostream* Out) { *Out << Case.Name; }

class ThumbnailLoaderDropTest : public ThumbnailLoaderTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(ThumbnailLoaderDropTest, AListClearedOrFreedWhileLoadingDropsItsLoadersAndNoOtherList) {
    UseGateCodec();
    gate::SetOpen(false);
    const int cores = ProcessorCount();
    const int count = 2 * cores;
    TsxImageListBox* list = ListShowingAll(count);
    for (int i = 0; i < count; ++i) list->AddFile("p" + std::to_string(i) + ".png");
    auto* other = Add<TsxImageListBox>("other", 0, 0, 50, 50);
    other->AddFile("o.png");
    Mark(*other->ItemImage(0));
    PaintScene();
    ASSERT_TRUE(gate::WaitDecoding(cores));
    EXPECT_EQ(WorkerPool().WaitingCount(), count + 1 - cores);

    if (GetParam().Free)
        list->Free();
    else
        list->Clear();
    EXPECT_EQ(WorkerPool().WaitingCount(), 1) << "only the other list's loader still waits";
    gate::SetOpen(true);
    ASSERT_TRUE(WorkerPool().WaitForIdle(Patience));
    EXPECT_EQ(WorkerPool().DeliverResults(), 1) << "the running loaders' results were dropped";
    EXPECT_EQ(gate::Read(gate::Decodes), cores + 1);
    EXPECT_EQ(other->ItemImage(0)->Bitmap()->Width(), 3);
}

INSTANTIATE_TEST_SUITE_P(Lists, ThumbnailLoaderDropTest,
                         ::testing::Values(DropCase{"Cleared", false}, DropCase{"Freed", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ThumbnailLoaderTest, ThePoolShutDownWhileLoadingJoinsTheLoadersAndLaterPaintsLoadAgain) {
    UseGateCodec();
    gate::SetOpen(false);
    const int cores = ProcessorCount();
    // Room for one more item, added once the pool is down.
    TsxImageListBox* list = ListShowingAll(cores + 3);
    for (int i = 0; i < cores + 2; ++i) list->AddFile("p" + std::to_string(i) + ".png");
    PaintScene();
    ASSERT_TRUE(gate::WaitDecoding(cores));
    std::thread opener([] {
        std::this_thread::sleep_for(20ms);
        gate::SetOpen(true);
    });
    // What the end of the program does first.
    WorkerPool().Shutdown();
    opener.join();
    EXPECT_EQ(gate::Read(gate::Decoding), 0) << "the running loaders were joined";
    EXPECT_EQ(WorkerPool().ResultCount() + WorkerPool().WaitingCount(), 0);
    EXPECT_EQ(WorkerPool().ThreadCount(), 0);

    list->AddFile("late.png");
    PaintScene();
    ASSERT_TRUE(LoadsDelivered());
    EXPECT_EQ(list->ItemImage(cores + 2)->Bitmap()->Width(), 3);
}

TEST_F(ThumbnailLoaderTest, TheProgramEndingWhileLoadingEndsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            {
                // Removed at the end of this scope, before the process ends.
                tempfx::TTempFolder folder;
                TsxImageListBox* list = ListShowingAll(30);
                for (int i = 0; i < 30; ++i)
                    list->AddFile(folder.Picture("p" + std::to_string(i) + ".png", 300, 200, 0xFF808080));
                PaintScene();
                // As the program ends: the window goes, then the units.
                Form.reset();
                FinalizeUnits();
                DestroyPlatformApplication();
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
