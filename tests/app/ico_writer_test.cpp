/*
 * Checks the ICO writer. It verifies the six-entry directory and the 40-byte bitmap headers, the
 * bottom-up BGRA rows with straight alpha, and the zero AND mask. It also checks writing into a
 * stream that already holds bytes, and that ImageMagick's identify reads back the written sizes.
 * The directory lists 32, 48, 64, 128 and 256, with 16 last, and each image follows the one before
 * it in the file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/ico_writer.h"
#include "icon_test_support.h"

namespace {

using namespace icontest;
using Bytes = std::vector<std::uint8_t>;

struct IcoIcons {
    TTestIcon I16 = PatternIcon(16), I32 = PatternIcon(32), I48 = PatternIcon(48), I64 = PatternIcon(64),
              I128 = PatternIcon(128), I256 = PatternIcon(256);
};

Bytes MakeFile(const IcoIcons& icons) {
    TMemoryStream stream;
    std::string error;
    EXPECT_TRUE(MakeIco(icons.I16.View(), icons.I32.View(), icons.I48.View(), icons.I64.View(), icons.I128.View(),
                        icons.I256.View(), stream, error))
        << error;
    return stream.Bytes();
}

struct Entry {
    int Size;
    std::uint32_t ImageSize;  // header, pixels and AND mask
    std::uint32_t Offset;
};

// Directory order; each image is 40 + N*N*4 + N * (mask row of N bits padded to 32).
const std::vector<Entry> ExpectedEntries = {
    {32, 40 + 4096 + 128, 102},         {48, 40 + 9216 + 384, 4366},       {64, 40 + 16384 + 512, 14006},
    {128, 40 + 65536 + 2048, 30942},    {256, 40 + 262144 + 8192, 98566},  {16, 40 + 1024 + 64, 368942}};
constexpr std::size_t ExpectedFileSize = 370070;

TEST(IcoWriter, DirectoryAndBitmapHeadersDescribeSixImagesWithMasks) {
    const Bytes file = MakeFile(IcoIcons{});
    ASSERT_EQ(file.size(), ExpectedFileSize);
    // Reserved 0, type 1 and an image count of 6.
    EXPECT_EQ(ReadLE16(file, 0), 0);
    EXPECT_EQ(ReadLE16(file, 2), 1);
    EXPECT_EQ(ReadLE16(file, 4), 6);
    for (std::size_t i = 0; i < ExpectedEntries.size(); ++i) {
        const Entry& e = ExpectedEntries[i];
        const std::size_t at = 6 + 16 * i;
        SCOPED_TRACE("size " + std::to_string(e.Size));
        EXPECT_EQ(file[at], e.Size % 256);  // 0 stands for 256
        EXPECT_EQ(file[at + 1], e.Size % 256);
        EXPECT_EQ(ReadLE16(file, at + 4), 1);   // planes
        EXPECT_EQ(ReadLE16(file, at + 6), 32);  // bits per pixel
        EXPECT_EQ(ReadLE32(file, at + 8), e.ImageSize);
        EXPECT_EQ(ReadLE32(file, at + 12), e.Offset);
        EXPECT_EQ(IcoImageSize(e.Size), e.ImageSize);

        EXPECT_EQ(ReadLE32(file, e.Offset), 40u);
        EXPECT_EQ(ReadLE32(file, e.Offset + 4), static_cast<std::uint32_t>(e.Size));
        // The height field covers the colour rows and the mask rows together, so it is twice the
        // size.
        EXPECT_EQ(ReadLE32(file, e.Offset + 8), static_cast<std::uint32_t>(2 * e.Size));
        EXPECT_EQ(ReadLE16(file, e.Offset + 14), 32);
        // Compression 0 means uncompressed. The image-size field that follows counts everything
        // but the 40-byte header.
        EXPECT_EQ(ReadLE32(file, e.Offset + 16), 0u);
        EXPECT_EQ(ReadLE32(file, e.Offset + 20), e.ImageSize - 40);
    }
}

// The 16-pixel image is last, so its pixels start 40 bytes after its offset. Rows are stored
// bottom-up, so row y 15 comes first: blue {0,0,255,255} becomes BGRA 255,0,0,255. Row 0 comes
// last: red becomes 0,0,255,255, and half-transparent {64,0,32,128} becomes straight 128,0,64,128,
// stored as 64,0,128,128.
TEST(IcoWriter, RowsGoBottomUpAsBgraWithStraightAlphaThenAZeroMask) {
    IcoIcons icons;
    icons.I16 = FilledIcon(16, 0, 0, 0, 0);
    const auto set = [&](int x, int y, std::array<std::uint8_t, 4> p) {
        std::copy(p.begin(), p.end(), icons.I16.Pixel(x, y));
    };
    set(0, 0, {255, 0, 0, 255});   // opaque red, top left
    set(1, 0, {64, 0, 32, 128});   // half transparent
    set(0, 15, {0, 0, 255, 255});  // opaque blue, bottom left
    const Bytes file = MakeFile(icons);
    const std::size_t pixels = ExpectedEntries.back().Offset + 40;
    const std::size_t lastRow = pixels + 15 * 16 * 4;
    EXPECT_EQ(Bytes(file.begin() + pixels, file.begin() + pixels + 4), Bytes({255, 0, 0, 255}));
    EXPECT_EQ(Bytes(file.begin() + lastRow, file.begin() + lastRow + 8), Bytes({0, 0, 255, 255, 64, 0, 128, 128}));
    const std::size_t mask = pixels + 16 * 16 * 4;
    EXPECT_EQ(file.size() - mask, 64u);
    EXPECT_EQ(Bytes(file.begin() + mask, file.end()), Bytes(64, 0));
}

// A stream that already holds bytes: the file lands at the position, over
// whatever lay there (the zero mask included), and the rest is kept.
TEST(IcoWriter, AStreamHoldingBytesGetsTheFileAtItsPosition) {
    const IcoIcons icons;
    const Bytes fresh = MakeFile(icons);
    ASSERT_EQ(fresh.size(), ExpectedFileSize);
    struct Case {
        const char* Name;
        std::size_t Held;      // 0xAB bytes in the stream before
        std::size_t Position;  // where the file is written
    };
    // Each case checks several things. The position ends just past the file, and the size grows
    // only when the file reaches past the held bytes. The bytes before and after the written file
    // keep their 0xAB fill.
    const Case cases[] = {
        {"longer, from the start", ExpectedFileSize + 10, 0},
        {"shorter, after a prefix", 5, 5},
        {"longer, inside", ExpectedFileSize + 20, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMemoryStream stream;
        const Bytes held(c.Held, 0xAB);
        stream.WriteBuffer(held.data(), static_cast<std::int64_t>(held.size()));
        stream.SetPosition(static_cast<std::int64_t>(c.Position));
        std::string error;
        ASSERT_TRUE(MakeIco(icons.I16.View(), icons.I32.View(), icons.I48.View(), icons.I64.View(),
                            icons.I128.View(), icons.I256.View(), stream, error))
            << error;
        const std::size_t end = c.Position + ExpectedFileSize;
        EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(end));
        const Bytes& all = stream.Bytes();
        ASSERT_EQ(all.size(), std::max(end, c.Held));
        EXPECT_EQ(Bytes(all.begin(), all.begin() + c.Position), Bytes(c.Position, 0xAB));
        EXPECT_TRUE(std::equal(fresh.begin(), fresh.end(), all.begin() + c.Position));
        EXPECT_EQ(Bytes(all.begin() + end, all.end()), Bytes(all.size() - end, 0xAB));
    }
}

TEST(IcoWriter, IdentifyListsSixImagesOfTheirSizes) {
    TTempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    const IcoIcons icons;
    std::string error;
    ASSERT_TRUE(WriteIcoFile(icons.I16.View(), icons.I32.View(), icons.I48.View(), icons.I64.View(),
                             icons.I128.View(), icons.I256.View(), dir.File("out.ico"), error))
        << error;
    // The format prints width and height once per image, in directory order.
    const TToolRun run = RunTool("identify", {"-format", "%w %h\\n", "out.ico"}, dir.Path());
    ASSERT_TRUE(run.Started) << "identify is missing (scripts/install-deps.sh installs imagemagick)";
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output, "32 32\n48 48\n64 64\n128 128\n256 256\n16 16\n");
}

}  // namespace
