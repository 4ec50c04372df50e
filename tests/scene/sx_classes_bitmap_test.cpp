// Bitmap sizes, the release of its context and canvas, and the pixel operations.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "scene/sx_classes_bitmap.h"
#include "tests/scene/event_counter.h"
#include "tests/scene/recording_canvas.h"

namespace {
// Copies the Width * Height pixels that start at Bits(), row after row, so a test can compare the
// whole block with one vector. The size_t cast makes the product a size_t multiply rather than an
// int one.
std::vector<std::uint32_t> PixelsOf(const TsxBitmap& Bitmap) {
    return {Bitmap.Bits(), Bitmap.Bits() + static_cast<std::size_t>(Bitmap.Width()) * Bitmap.Height()};
}

// Overwrites the block in the same row-major order. The ASSERT stops the copy on a length
// mismatch, but in a void helper it only returns from this function, and the calling test goes on.
void SetPixels(TsxBitmap& Bitmap, const std::vector<std::uint32_t>& Pixels) {
    ASSERT_EQ(Pixels.size(), static_cast<std::size_t>(Bitmap.Width()) * Bitmap.Height());
    std::copy(Pixels.begin(), Pixels.end(), Bitmap.Bits());
}

// Counts the calls of a bitmap's release hook and checks that the pixels are
// still there when it runs.
class THandleOwner : public TObject {
    SX_CLASS(THandleOwner, TObject)
public:
    // The sender is the bitmap whose OnDestroyHandle fired. The hook counts the call and records
    // whether both the pixel block and the handle were still set at that moment.
    void Release(TObject* Sender) {
        auto* bitmap = static_cast<TsxBitmap*>(Sender);
        ++Releases;
        PixelsPresent = bitmap->Bits() != nullptr && bitmap->Handle() != nullptr;
    }
    int Releases = 0;
    bool PixelsPresent = false;
};

// Gives the tests a non-null context pointer to store with SetHandle and compare against later.
TDrawContext* FakeContext() { return reinterpret_cast<TDrawContext*>(0x1000); }

// Requested sizes, and the sizes expected once the bitmap has been created.
struct TSizeCase {
    int Width, Height;
    int ExpectedWidth, ExpectedHeight;
};

class BitmapCreate : public ::testing::TestWithParam<TSizeCase> {};

// Besides the clamped sizes, a new block must hold ExpectedWidth * ExpectedHeight zeros; for
// example, 3 x 2 gives six zero pixels.
TEST_P(BitmapCreate, SizesBelowOneBecomeOneAndPixelsStartTransparent) {
    const TSizeCase& c = GetParam();
    TsxBitmap bitmap(c.Width, c.Height);
    EXPECT_EQ(bitmap.Width(), c.ExpectedWidth);
    EXPECT_EQ(bitmap.Height(), c.ExpectedHeight);
    const std::size_t count = static_cast<std::size_t>(c.ExpectedWidth) * c.ExpectedHeight;
    EXPECT_EQ(PixelsOf(bitmap), std::vector<std::uint32_t>(count, 0));
}

// (0, -5) and (0, 0) both become 1 x 1. (-7, 4) clamps only the width, giving 1 x 4, and (3, 2) is
// kept as given.
INSTANTIATE_TEST_SUITE_P(Cases, BitmapCreate,
                         ::testing::Values(TSizeCase{0, -5, 1, 1}, TSizeCase{0, 0, 1, 1}, TSizeCase{3, 2, 3, 2},
                                           TSizeCase{-7, 4, 1, 4}));

TEST(Bitmap, SetSizeBelowOneReallocatesTheOneByOneBitmap) {
    THandleOwner owner;  // outlives the bitmap, whose destruction calls it
    TsxBitmap bitmap(0, -5);
    // Marks the single pixel so that a new block shows up as 0 after SetSize.
    bitmap.Bits()[0] = 0xFFFFFFFF;
    bitmap.SetHandle(FakeContext());
    // The hook is attached only after the handle is stored, so the one release expected below
    // comes from the reallocation.
    bitmap.OnDestroyHandle = Method<&THandleOwner::Release>(&owner);
    TEventCounter changes;
    bitmap.OnChange = Method<&TEventCounter::Notify>(&changes);

    // The stored sizes are 1, so (0, 0) differs: the block is made again.
    bitmap.SetSize(0, 0);
    // After the reallocation the marked pixel reads 0 again. The hook ran once while pixels and
    // handle still existed, the handle is then cleared, and OnChange stays silent.
    EXPECT_EQ(bitmap.Width(), 1);
    EXPECT_EQ(bitmap.Height(), 1);
    EXPECT_EQ(bitmap.Bits()[0], 0u);
    EXPECT_EQ(owner.Releases, 1);
    EXPECT_TRUE(owner.PixelsPresent);
    EXPECT_EQ(bitmap.Handle(), nullptr);
    EXPECT_EQ(changes.Count, 0);
}

// Asking for the current 2 x 2 leaves everything as it was: the marked pixel stays, the hook is
// not called, and the same handle remains.
TEST(Bitmap, SetSizeToTheSameSizeKeepsPixelsAndContext) {
    THandleOwner owner;
    TsxBitmap bitmap(2, 2);
    bitmap.Bits()[3] = 0x80808080;
    bitmap.SetHandle(FakeContext());
    bitmap.OnDestroyHandle = Method<&THandleOwner::Release>(&owner);
    bitmap.SetSize(2, 2);
    EXPECT_EQ(bitmap.Bits()[3], 0x80808080u);
    EXPECT_EQ(owner.Releases, 0);
    EXPECT_EQ(bitmap.Handle(), FakeContext());
}

// Leaving the inner scope destroys the bitmap. The hook must have run once and seen pixels and
// handle still set, so the context is released before the pixel block goes.
TEST(Bitmap, DestructionReleasesTheContextWhilePixelsExist) {
    THandleOwner owner;
    {
        TsxBitmap bitmap(4, 4);
        bitmap.SetHandle(FakeContext());
        bitmap.OnDestroyHandle = Method<&THandleOwner::Release>(&owner);
    }
    EXPECT_EQ(owner.Releases, 1);
    EXPECT_TRUE(owner.PixelsPresent);
}

// The first GetCanvas makes a TRecordingCanvas, and the second returns the same pointer. That
// canvas is bound to this bitmap at 5 x 3 with an identity matrix, and has recorded only the one
// SetMatrix call.
TEST(Bitmap, CanvasIsMadeOnceThroughTheDefaultClassAndGoesWithTheSize) {
    TRecordingCanvasScope scope;
    TsxBitmap bitmap(5, 3);
    auto* canvas = dynamic_cast<TRecordingCanvas*>(bitmap.GetCanvas());
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(bitmap.GetCanvas(), canvas);
    EXPECT_EQ(canvas->Bitmap(), &bitmap);
    EXPECT_EQ(canvas->Width(), 5);
    EXPECT_EQ(canvas->Height(), 3);
    EXPECT_EQ(canvas->Matrix(), IdentityMatrix);
    EXPECT_EQ(canvas->Names(), std::vector<std::string>{"SetMatrix"});

    // The weak reference empties once the width changes, so the old canvas is destroyed, and the
    // next GetCanvas builds a new one 6 wide.
    TWeakRef<TsxCanvas> weak(canvas);
    bitmap.SetSize(6, 3);
    EXPECT_FALSE(weak);
    EXPECT_EQ(bitmap.GetCanvas()->Width(), 6);
}

TEST(Bitmap, WithoutACanvasClassThereIsNoCanvasAndNoScanline) {
    // With the scope given nullptr there is no canvas class, so both GetCanvas and GetScanline
    // answer nullptr.
    TRecordingCanvasScope scope(nullptr);
    TsxBitmap bitmap(2, 2);
    EXPECT_EQ(bitmap.GetCanvas(), nullptr);
    EXPECT_EQ(bitmap.GetScanline(0), nullptr);
}

// In a 3 x 4 bitmap, row y starts at Bits() + y * 3, so row 3 starts at Bits() + 9. Rows -1 and 4
// lie outside and give nullptr.
TEST(Bitmap, ScanlinesComeFromTheCanvasClass) {
    TRecordingCanvasScope scope;
    TsxBitmap bitmap(3, 4);
    EXPECT_EQ(bitmap.GetScanline(0), bitmap.Bits());
    EXPECT_EQ(bitmap.GetScanline(3), bitmap.Bits() + 9);
    EXPECT_EQ(bitmap.GetScanline(-1), nullptr);
    EXPECT_EQ(bitmap.GetScanline(4), nullptr);
}

// Clear premultiplies by alpha 0x80: 0xFF * 128 / 255 = 0x80, 0x40 gives 0x20, and 0x20 gives
// 0x10, hence 0x80802010. OnChange is not fired.
TEST(BitmapPixels, ClearStoresThePremultipliedValueWithoutEvent) {
    TsxBitmap bitmap(2, 1);
    TEventCounter changes;
    bitmap.OnChange = Method<&TEventCounter::Notify>(&changes);
    bitmap.Clear(0x80FF4020);
    EXPECT_EQ(PixelsOf(bitmap), (std::vector<std::uint32_t>{0x80802010, 0x80802010}));
    EXPECT_EQ(changes.Count, 0);
}

// In the row-major 3 x 2 block, the vertical flip swaps the rows {1,2,3} and {4,5,6}. The
// horizontal flip then reverses each row, giving {6,5,4,3,2,1}.
TEST(BitmapPixels, FlipsMirrorRowsAndColumns) {
    TsxBitmap bitmap(3, 2);
    SetPixels(bitmap, {1, 2, 3, 4, 5, 6});
    bitmap.FlipVertical();
    EXPECT_EQ(PixelsOf(bitmap), (std::vector<std::uint32_t>{4, 5, 6, 1, 2, 3}));
    bitmap.FlipHorizontal();
    EXPECT_EQ(PixelsOf(bitmap), (std::vector<std::uint32_t>{6, 5, 4, 3, 2, 1}));
}

// Each flip runs on an axis only one pixel long, so the pixels cannot move, yet each flip still
// counts one change, two in all.
TEST(BitmapPixels, FlipsOfASingleRowOrColumnChangeNothingButStillFire) {
    TsxBitmap row(3, 1);
    SetPixels(row, {1, 2, 3});
    TsxBitmap column(1, 3);
    SetPixels(column, {1, 2, 3});
    TEventCounter changes;
    row.OnChange = Method<&TEventCounter::Notify>(&changes);
    column.OnChange = Method<&TEventCounter::Notify>(&changes);
    row.FlipVertical();
    column.FlipHorizontal();
    EXPECT_EQ(PixelsOf(row), (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(PixelsOf(column), (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(changes.Count, 2);
}

// The new alpha is 255 - a, and the premultiplied colour scales by new over old alpha, rounding
// down. For 0x80204080: 32 * 127 / 128 = 31.75 gives 0x1F, and 64 * 127 / 128 = 63.5 gives 0x3F.
TEST(BitmapPixels, InvertAlphaSwapsCoverage) {
    TsxBitmap bitmap(3, 1);
    SetPixels(bitmap, {0x00000000, 0xFF2040FF, 0x80204080});
    bitmap.InvertAlpha();
    // Transparent turns opaque black, opaque vanishes, half stays half.
    EXPECT_EQ(PixelsOf(bitmap), (std::vector<std::uint32_t>{0xFF000000, 0x00000000, 0x7F1F3F7F}));
}

// The colour is replaced but each pixel's alpha is kept, with the new colour premultiplied. Blue
// 0xFF at alpha 0x80 becomes 0x80, so the pixel becomes 0x80000080, and alpha 0 stays all zero.
TEST(BitmapPixels, FillColorKeepsCoverage) {
    TsxBitmap bitmap(3, 1);
    SetPixels(bitmap, {0x00000000, 0xFF123456, 0x80101010});
    bitmap.FillColor(0xFF0000FF);
    EXPECT_EQ(PixelsOf(bitmap), (std::vector<std::uint32_t>{0x00000000, 0xFF0000FF, 0x80000080}));
}

// One byte per pixel, in row-major order, holding that pixel's alpha byte.
TEST(BitmapPixels, CreateMaskHoldsEachAlpha) {
    TsxBitmap bitmap(2, 2);
    SetPixels(bitmap, {0xFF000000, 0x00000000, 0x80000000, 0x01010101});
    EXPECT_EQ(bitmap.CreateMask(), (std::vector<std::uint8_t>{255, 0, 128, 1}));
}

// name becomes the suffix of each generated test name through the lambda passed to the
// instantiation.
struct TMaskCase {
    const char* name;
    std::uint8_t Mask;
    std::uint32_t Pixel;
    std::uint32_t Expected;
};

class BitmapApplyMask : public ::testing::TestWithParam<TMaskCase> {};

// Every byte of the pixel becomes byte * (255 - mask) / 255, rounded down. Mask 128 turns 0xFF
// into 127 = 0x7F, and turns 0x80 into 63.75, which gives 0x3F.
TEST_P(BitmapApplyMask, KnocksOpacityOut) {
    TsxBitmap bitmap(1, 1);
    bitmap.Bits()[0] = GetParam().Pixel;
    const std::uint8_t mask[] = {GetParam().Mask};
    bitmap.ApplyMask(mask, 0, 0);
    EXPECT_EQ(bitmap.Bits()[0], GetParam().Expected);
}

// Mask 255 removes the pixel entirely, and mask 0 leaves it untouched.
INSTANTIATE_TEST_SUITE_P(Cases, BitmapApplyMask,
                         ::testing::Values(TMaskCase{"Full", 255, 0xFF3366FF, 0x00000000},
                                           TMaskCase{"None", 0, 0xFF3366FF, 0xFF3366FF},
                                           TMaskCase{"HalfOnOpaque", 128, 0xFFFFFFFF, 0x7F7F7F7F},
                                           TMaskCase{"HalfOnHalf", 128, 0x80808080, 0x3F3F3F3F}),
                         [](const auto& Info) { return std::string(Info.param.name); });

// The mask's rows are as wide as the bitmap, 3 bytes each. At offset (1, 1), mask bytes 0 and 1
// land on pixels (1, 1) and (2, 1), which are indices 4 and 5. The call fires one change.
TEST(BitmapPixels, ApplyMaskIsPlacedAtItsOffset) {
    TsxBitmap bitmap(3, 2);
    SetPixels(bitmap, std::vector<std::uint32_t>(6, 0xFFFFFFFF));
    // The mask's (0, 0) lies over pixel (1, 1); its other bytes fall outside.
    const std::uint8_t mask[] = {255, 255, 255, 255, 255, 255};
    TEventCounter changes;
    bitmap.OnChange = Method<&TEventCounter::Notify>(&changes);
    bitmap.ApplyMask(mask, 1, 1);
    EXPECT_EQ(PixelsOf(bitmap), (std::vector<std::uint32_t>{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0}));
    EXPECT_EQ(changes.Count, 1);

    // Negative offsets reach the mask's later bytes.
    SetPixels(bitmap, std::vector<std::uint32_t>(6, 0xFFFFFFFF));
    const std::uint8_t corner[] = {0, 0, 0, 0, 0, 255};
    // At offset (-2, -1), pixel (0, 0) reads mask byte (0 + 2) + (0 + 1) * 3 = 5, the only 255.
    bitmap.ApplyMask(corner, -2, -1);
    EXPECT_EQ(PixelsOf(bitmap),
              (std::vector<std::uint32_t>{0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}));
}

// The mask holds one byte, so only pixel (0, 0) is knocked out and the other three stay opaque.
TEST(BitmapPixels, AShortMaskLeavesTheRestAlone) {
    TsxBitmap bitmap(2, 2);
    SetPixels(bitmap, std::vector<std::uint32_t>(4, 0xFFFFFFFF));
    const std::uint8_t mask[] = {255};
    bitmap.ApplyMask(mask, 0, 0);
    EXPECT_EQ(PixelsOf(bitmap), (std::vector<std::uint32_t>{0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}));
}
}  // namespace
