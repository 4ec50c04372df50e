// The writers' entry points over scene bitmaps: previews of any size are drawn
// into N x N images before they are written.
#include "app/icon_bitmaps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "icon_test_support.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_bitmap.h"

namespace {
using namespace icontest;

// memcpy assumes the bitmap's bits have the same 4-byte-per-pixel layout and length as the test
// icon's bytes.
TOwned<TsxBitmap> BitmapOf(const TTestIcon& icon) {
    TOwned<TsxBitmap> b(new TsxBitmap(icon.Size, icon.Size));
    std::memcpy(b->Bits(), icon.Bytes.data(), icon.Bytes.size());
    return b;
}

// A file that cannot be opened reads as an empty vector.
std::vector<std::uint8_t> FileBytes(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

const std::uint8_t* BytesOf(const TsxBitmap& b) { return reinterpret_cast<const std::uint8_t*>(b.Bits()); }

TEST(IconImage, PreviewOfTheSizeIsCopiedExactly) {
    TTestIcon icon = PatternIcon(32);
    auto source = BitmapOf(icon);
    auto image = MakeIconImage(*source, 32);
    ASSERT_EQ(image->Width(), 32);
    EXPECT_EQ(std::memcmp(BytesOf(*image), icon.Bytes.data(), icon.Bytes.size()), 0);
}

// A single pixel scaled up to each size must give the same colour at the first, middle and last
// pixel.
TEST(IconImage, OnePixelPreviewFillsEverySize) {
    auto source = BitmapOf(FilledIcon(1, 255, 0, 0, 255));
    for (int n : {16, 48, 256}) {
        auto image = MakeIconImage(*source, n);
        ASSERT_EQ(image->Height(), n);
        for (int i : {0, n * n / 2, n * n - 1}) {
            const std::uint8_t* p = BytesOf(*image) + i * 4;
            EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{255, 0, 0, 255})) << n << " " << i;
        }
    }
}

TEST(SaveIco, OnePixelPreviewsGiveAConsistentFile) {
    TTempDir dir;
    auto red = BitmapOf(FilledIcon(1, 255, 0, 0, 255));
    const std::string name = dir.File("myicon.ico");
    SaveIco(red.get(), red.get(), red.get(), red.get(), red.get(), red.get(), name);
    auto bytes = FileBytes(name);
    ASSERT_EQ(ReadLE16(bytes, 4), 6);
    // The 16-pixel image is last: its first pixel of the last row comes first, as B,G,R,A.
    const std::uint32_t offset16 = ReadLE32(bytes, 6 + 5 * 16 + 12);
    EXPECT_EQ(offset16 + ReadLE32(bytes, 6 + 5 * 16 + 8), bytes.size());
    EXPECT_EQ((std::vector<int>{bytes.at(offset16 + 40), bytes.at(offset16 + 41), bytes.at(offset16 + 42),
                                bytes.at(offset16 + 43)}),
              (std::vector<int>{0, 0, 255, 255}));
}

TEST(SaveIcns, OnePixelPreviewsGiveEveryElement) {
    TTempDir dir;
    auto half = BitmapOf(FilledIcon(1, 64, 32, 0, 128));
    const std::string name = dir.File("myicon.icns");
    SaveIcns(half.get(), half.get(), half.get(), half.get(), half.get(), name);
    auto bytes = FileBytes(name);
    ASSERT_EQ(FourCC(bytes, 0), "icns");
    EXPECT_EQ(ReadBE32(bytes, 4), bytes.size());
    std::vector<std::string> types;
    // Steps from element to element by each one's length at at + 4.
    for (std::size_t at = 8; at < bytes.size(); at += ReadBE32(bytes, at + 4)) types.push_back(FourCC(bytes, at));
    EXPECT_EQ(types, (std::vector<std::string>{"is32", "s8mk", "il32", "l8mk", "ih32", "h8mk", "it32", "t8mk", "ic08"}));
}

// The directory named in the path does not exist, so both writers throw Exception and the
// temporary directory stays empty.
TEST(SaveIcons, UnwritableDestinationRaisesAndLeavesNoFile) {
    TTempDir dir;
    auto red = BitmapOf(FilledIcon(1, 255, 0, 0, 255));
    const std::string icns = dir.File("missing/myicon.icns");
    const std::string ico = dir.File("missing/myicon.ico");
    EXPECT_THROW(SaveIcns(red.get(), red.get(), red.get(), red.get(), red.get(), icns), Exception);
    EXPECT_THROW(SaveIco(red.get(), red.get(), red.get(), red.get(), red.get(), red.get(), ico), Exception);
    EXPECT_TRUE(dir.Names().empty());
}
}  // namespace
