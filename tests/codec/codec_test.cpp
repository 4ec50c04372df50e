#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

#include <QBuffer>
#include <QImageWriter>

#include "platform/codec/codec.h"
#include "platform/codec/decode_damage.h"
#include "platform/codec/jp2_codec.h"
#include "platform/gfx/image_transform.h"
#include "platform/gfx/qt_bridge.h"
#include "tests/codec/oriented_pictures.h"
#include "tests/codec/picture_fixtures.h"
#include "tests/codec/uniform_pictures.h"
#include "tests/gfx/pixels_test_support.h"
#include "tests/support/captured_stderr.h"
#include "tests/support/file_modes_bind.h"

namespace {

namespace fs = std::filesystem;

const TRgba Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255};

class TTempDir {
public:
    TTempDir() : FPath(fs::temp_directory_path() / ("gfx_codec_test_" + std::to_string(getpid()))) {
        fs::remove_all(FPath);
        fs::create_directories(FPath);
    }
    ~TTempDir() { fs::remove_all(FPath); }
    std::string operator/(const std::string& Name) const { return (FPath / Name).string(); }
    std::size_t Count() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(FPath), {})); }

private:
    fs::path FPath;
};

TBytes Encode(const TGfxImage& Image, TImageType Type, std::optional<float> Quality = std::nullopt) {
    TBytes bytes;
    EXPECT_TRUE(EncodeImage(Image, Type, Quality, bytes)) << Type;
    return bytes;
}

// Colours of the quarters of a Width x Height picture, a little inside its
// corners: top left, top right, bottom left, bottom right.
void ExpectCorners(const TGfxImage& Image, int Width, int Height, const std::array<TRgba, 4>& Corners,
                   int Tolerance, const std::string& What) {
    ASSERT_FALSE(Image.IsNull()) << What;
    ASSERT_EQ(Image.Width(), Width) << What;
    ASSERT_EQ(Image.Height(), Height) << What;
    const int left = Width * 3 / 16, right = Width - 1 - left, top = Height * 3 / 16, bottom = Height - 1 - top;
    const std::pair<int, int> at[] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    for (std::size_t i = 0; i < Corners.size(); ++i)
        EXPECT_TRUE(Near(ImagePixel(Image, at[i].first, at[i].second), Corners[i], Tolerance))
            << What << " at " << at[i].first << "," << at[i].second;
}

// Quarters of a 16 x 16 picture: red, green / blue, white.
void ExpectQuarters(const TGfxImage& Image, int Tolerance, const std::string& What) {
    ExpectCorners(Image, 16, 16, {Red, Green, Blue, White}, Tolerance, What);
}

struct TWritable {
    TImageType Type;
    const char* Extension;
    int Tolerance;  // per component, 0 for lossless
    bool KeepsAlpha;
};

const TWritable Writable[] = {
    {itJpeg, "jpg", 40, false}, {itJpeg2000, "jp2", 0, true}, {itBmp, "bmp", 0, false},
    {itPng, "png", 0, true},    {itTiff, "tif", 0, true},     {itGif, "gif", 0, true},
};

TEST(Codec, EveryWritableFormatReadsBackFromBytesAndFiles) {
    const TTempDir dir;
    const TGfxImage image = QuarterImage(16, 16);
    for (const TWritable& k : Writable) {
        const TBytes bytes = Encode(image, k.Type);
        ExpectQuarters(TImageSource::FromData(bytes).CreateImage(), k.Tolerance, k.Extension);
        const std::string file = dir / (std::string("picture.") + k.Extension);
        ASSERT_TRUE(WriteImageFile(file, image, k.Type, std::nullopt)) << k.Extension;
        ExpectQuarters(TImageSource::FromFile(file).CreateImage(), k.Tolerance, file);
        int w = 0, h = 0;
        EXPECT_TRUE(TImageSource::FromFile(file).GetImageSize(w, h)) << file;
        EXPECT_EQ(w, 16);
        EXPECT_EQ(h, 16);
    }
}

TEST(Codec, FormatsWithAlphaKeepTransparency) {
    TPixels p(4, 2);
    p.Bytes = {255, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0, 0,
               0, 0, 0, 0,     0, 0, 255, 255, 0, 0, 0, 0, 255, 255, 255, 255};
    std::vector<std::pair<std::string, TBytes>> files = {{"tga", MakeTga(p.Image(), true)},
                                                         {"psd", MakePsd(p.Image(), true, true)}};
    for (const TWritable& k : Writable)
        if (k.KeepsAlpha) files.emplace_back(k.Extension, Encode(p.Image(), k.Type));
    for (const auto& [name, bytes] : files) {
        const TGfxImage back = TImageSource::FromData(bytes).CreateImage();
        ASSERT_FALSE(back.IsNull()) << name;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) EXPECT_EQ(ImagePixel(back, x, y), p.At(x, y)) << name << x << y;
    }
}

TEST(Codec, TranslucentPixelsStayPremultipliedThroughLosslessFormats) {
    TPixels p(1, 1);
    p.Bytes = {64, 32, 0, 128};
    for (TImageType type : {itPng, itTiff, itJpeg2000}) {
        const TGfxImage back = TImageSource::FromData(Encode(p.Image(), type)).CreateImage();
        ASSERT_FALSE(back.IsNull()) << type;
        EXPECT_TRUE(Near(ImagePixel(back, 0, 0), p.At(0, 0), 1)) << type;
    }
}

TEST(Codec, GifWithManyColoursIsReducedToAPalette) {
    TPixels p(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* q = &p.Bytes[(y * 64 + x) * 4];
            q[0] = static_cast<std::uint8_t>(x * 4);
            q[1] = static_cast<std::uint8_t>(y * 4);
            q[2] = 128;
            q[3] = 255;
        }
    const TGfxImage back = TImageSource::FromData(Encode(p.Image(), itGif)).CreateImage();
    ASSERT_FALSE(back.IsNull());
    EXPECT_TRUE(Near(ImagePixel(back, 10, 50), p.At(10, 50), 24));
    EXPECT_EQ(ImagePixel(back, 10, 50)[3], 255);
}

TEST(Codec, ReadOnlyFormatsFromHandWrittenFiles) {
    const TTempDir dir;
    const TGfxImage image = QuarterImage(16, 16);
    struct TCase {
        std::string Name;
        TBytes Bytes;
    } cases[] = {
        {"raw.tga", MakeTga(image, false)},
        {"packed.tga", MakeTga(image, true)},
        {"bottom-up.tga", MakeTga(image, false, 24, false)},
        {"raw.psd", MakePsd(image, false, false)},
        {"packed.psd", MakePsd(image, false, true)},
        {"icon.icns", MakeIcns(Encode(image, itPng), "icp4")},
    };
    for (const TCase& k : cases) {
        ExpectQuarters(TImageSource::FromData(k.Bytes).CreateImage(), 0, k.Name + " as bytes");
        const std::string file = dir / k.Name;
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(k.Bytes.data()),
                                                    static_cast<std::streamsize>(k.Bytes.size()));
        ExpectQuarters(TImageSource::FromFile(file).CreateImage(), 0, k.Name);
        int w = 0, h = 0;
        EXPECT_TRUE(TImageSource::FromFile(file).GetImageSize(w, h)) << k.Name;
        EXPECT_EQ(w, 16) << k.Name;
    }
}

// A picture is read as its orientation tag shows it: its pixels, its size
// and its thumbnails; a tag out of range leaves it as stored.
TEST(Codec, PicturesLoadAsTheirOrientationTagShowsThem) {
    const TTempDir dir;
    const TGfxImage stored = QuarterImage(64, 32);
    const TBytes jpeg = Encode(stored, itJpeg);
    for (const TOrientationCase& c : OrientationCases) {
        const std::array<TRgba, 4> corners = ShownCorners(c, std::array<TRgba, 4>{Red, Green, Blue, White});
        const int w = c.ShownWidth(64, 32), h = c.ShownHeight(64, 32);
        for (const TTaggedPicture& k : TaggedPictures(c, jpeg, stored)) {
            SCOPED_TRACE(k.Name);
            const int tolerance = k.Lossy ? 40 : 0;
            ExpectCorners(TImageSource::FromData(k.File).CreateImage(), w, h, corners, tolerance, "from bytes");
            const std::string file = dir / k.Name;
            std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(k.File.data()),
                                                        static_cast<std::streamsize>(k.File.size()));
            // One opening: the size told by the reader that then makes the thumbnail.
            TOpenedImage opened = TImageSource::FromFile(file).Open();
            int width = 0, height = 0;
            EXPECT_TRUE(opened.GetImageSize(width, height));
            EXPECT_EQ(width, w);
            EXPECT_EQ(height, h);
            ExpectCorners(opened.CreateThumbnail(32), w / 2, h / 2, corners, tolerance, "thumbnail");
            ExpectCorners(opened.CreateImage(), w, h, corners, tolerance, "from a file");
        }
    }
}

// The size of a picture that shows turned comes from its header: a JPEG cut
// short where its coded data begins tells it, though it does not decode.
TEST(Codec, ATurnedPicturesSizeIsToldWithoutDecodingIt) {
    TBytes jpeg = WithExifOrientation(Encode(QuarterImage(64, 32), itJpeg), 6);
    const std::array<std::uint8_t, 2> startOfScan = {0xFF, 0xDA};
    const auto scan = std::search(jpeg.begin(), jpeg.end(), startOfScan.begin(), startOfScan.end());
    ASSERT_NE(scan, jpeg.end());
    jpeg.erase(scan + 16, jpeg.end());
    const TImageSource source = TImageSource::FromData(jpeg);
    int width = 0, height = 0;
    ASSERT_TRUE(source.GetImageSize(width, height));
    EXPECT_EQ(width, 32);
    EXPECT_EQ(height, 64);
    EXPECT_TRUE(source.CreateImage().IsNull());
}

// A source opened once answers every call, each as often as asked, through
// every reader: the toolkit's over bytes and over a file, and our own.
TEST(Codec, OneOpeningGivesItsSizePictureAndThumbnailsAsOftenAsAsked) {
    const TTempDir dir;
    const TGfxImage image = QuarterImage(24, 16);
    struct TCase {
        std::string Name;
        TBytes Bytes;
    } cases[] = {
        {"picture.png", Encode(image, itPng)},
        {"picture.jpg", Encode(image, itJpeg)},
        {"picture.jp2", Encode(image, itJpeg2000)},
        {"picture.psd", MakePsd(image, false, true)},
        {"picture.tga", MakeTga(image, true)},
        // The TGA reader, which the name picks, declines it: the toolkit's reads it.
        {"png-named.tga", Encode(image, itPng)},
        {"picture.ico", MakeIcoFile({{16, Encode(QuarterImage(8, 6), itPng)}, {24, Encode(image, itPng)}})},
    };
    for (const TCase& c : cases) {
        const std::string file = dir / c.Name;
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(c.Bytes.data()),
                                                    static_cast<std::streamsize>(c.Bytes.size()));
        for (const bool fromFile : {false, true}) {
            const std::string what = c.Name + (fromFile ? " from a file" : " from bytes");
            // Each source made for its opening alone, which outlives it.
            TOpenedImage opened =
                fromFile ? TImageSource::FromFile(file).Open() : TImageSource::FromData(c.Bytes).Open();
            for (int round = 0; round < 2; ++round) {
                int w = 0, h = 0;
                EXPECT_TRUE(opened.GetImageSize(w, h)) << what;
                EXPECT_EQ(w, 24) << what;
                EXPECT_EQ(h, 16) << what;
                const TGfxImage thumb = opened.CreateThumbnail(12);
                ASSERT_FALSE(thumb.IsNull()) << what << ", round " << round;
                EXPECT_EQ(thumb.Width(), 12) << what;
                EXPECT_EQ(thumb.Height(), 8) << what;
                const TGfxImage whole = opened.CreateImage();
                ASSERT_FALSE(whole.IsNull()) << what << ", round " << round;
                ASSERT_EQ(whole.Width(), 24) << what;
                ASSERT_EQ(whole.Height(), 16) << what;
                EXPECT_TRUE(Near(ImagePixel(whole, 20, 2), Green, 40)) << what;
                EXPECT_TRUE(Near(ImagePixel(whole, 2, 13), Blue, 40)) << what;
            }
        }
    }
}

TEST(Codec, TgaColourMapsGreysAndSixteenBitColours) {
    // One row each, top row first (descriptor 0x20; 0x21 gives one alpha bit, 0x28 eight).
    struct TCase {
        const char* Name;
        TBytes Bytes;
        std::vector<TRgba> Row;
    } cases[] = {
        {"mapped", {0, 1, 1, 1, 0, 2, 0, 24, 0, 0, 0, 0, 2, 0, 1, 0, 8, 0x20, 0, 0, 255, 255, 0, 0, 2, 1}, {Blue, Red}},
        {"grey", {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 8, 0x20, 0, 255}, {{0, 0, 0, 255}, White}},
        // Grey then alpha in each 16-bit pixel: (200, 128) premultiplies to 100.
        {"grey with alpha",
         {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 1, 0, 16, 0x28, 200, 128, 10, 255, 255, 0},
         {{100, 100, 100, 128}, {10, 10, 10, 255}, {0, 0, 0, 0}}},
        {"sixteen bits",
         {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 16, 0x21, 0x00, 0xFC, 0x1F, 0x00},
         {Red, {0, 0, 0, 0}}},
        // Straight (3, 101, 255, 128) premultiplies to rounded values, not truncated ones.
        {"straight alpha",
         {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 32, 0x28, 255, 101, 3, 128},
         {{2, 51, 128, 128}}},
    };
    for (const TCase& k : cases) {
        const TGfxImage image = TImageSource::FromData(k.Bytes).CreateImage();
        ASSERT_FALSE(image.IsNull()) << k.Name;
        ASSERT_EQ(image.Width(), static_cast<int>(k.Row.size())) << k.Name;
        for (size_t x = 0; x < k.Row.size(); ++x)
            EXPECT_EQ(ImagePixel(image, static_cast<int>(x), 0), k.Row[x]) << k.Name << " " << x;
    }
}

TEST(Codec, PsdTransparencyIsUnmattedFromWhite) {
    TPixels p(2, 1);
    p.Bytes = {255, 0, 0, 255, 0, 0, 64, 128};  // opaque red; half-transparent blue
    for (bool runLength : {false, true}) {
        const TGfxImage back = TImageSource::FromData(MakePsd(p.Image(), true, runLength)).CreateImage();
        ASSERT_FALSE(back.IsNull());
        EXPECT_EQ(ImagePixel(back, 0, 0), Red);
        EXPECT_EQ(ImagePixel(back, 1, 0), (TRgba{0, 0, 64, 128}));
    }
}

// An opaque picture of noise, whose coded data outweighs the headers.
TGfxImage NoiseImage(int Size) {
    TPixels p(Size, Size);
    std::uint32_t seed = 1;
    for (std::size_t i = 0; i < p.Bytes.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        p.Bytes[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(seed >> 24);
    }
    return p.Image();
}

TEST(Codec, DamagedFilesAreRefused) {
    const TGfxImage image = QuarterImage(16, 16);
    TBytes shortPsd = MakePsd(image, false, true);
    shortPsd.resize(shortPsd.size() - 10);
    TBytes psdLyingRun = MakePsd(image, false, true);
    psdLyingRun[psdLyingRun.size() - 2] = 0x7F;  // the last row: a literal of 128 bytes where one is left
    // Sizes announced over the pixel limit, and within it but past the data.
    TBytes hugePsd = MakePsd(image, false, false);
    hugePsd[16] = hugePsd[20] = 0x75;
    hugePsd[17] = hugePsd[21] = 0x00;
    TBytes longPsd = MakePsd(image, false, false);
    longPsd[16] = longPsd[20] = 0x0F;
    longPsd[17] = longPsd[21] = 0xA0;
    TBytes shortTga = MakeTga(image, true);
    shortTga.resize(shortTga.size() - 1);
    TBytes shortJp2 = Encode(image, itJpeg2000);
    shortJp2.resize(shortJp2.size() / 2);
    // Its reader would make up the missing lower part in grey.
    TBytes shortJpeg = Encode(NoiseImage(64), itJpeg);
    shortJpeg.resize(shortJpeg.size() * 3 / 4);
    const TBytes cases[] = {shortPsd, psdLyingRun, hugePsd, longPsd, shortTga, shortJp2, shortJpeg,
                            {'8', 'B', 'P', 'S'}, {1, 2, 3}, {}};
    int index = 0;
    for (const TBytes& bytes : cases) {
        const TImageSource source = TImageSource::FromData(bytes);
        EXPECT_TRUE(source.CreateImage().IsNull()) << index;
        EXPECT_TRUE(source.CreateThumbnail(8).IsNull()) << index;
        ++index;
    }
}

TEST(Codec, AJpegWithStrayBytesBeforeItsEndStillReads) {
    // Its reader warns about them, but every pixel is there.
    TBytes jpeg = Encode(NoiseImage(64), itJpeg);
    ASSERT_GE(jpeg.size(), 2u);
    jpeg.insert(jpeg.end() - 2, {0x12, 0x34});
    const TGfxImage read = TImageSource::FromData(jpeg).CreateImage();
    ASSERT_FALSE(read.IsNull());
    EXPECT_EQ(read.Width(), 64);
}

// 54 bytes: a BMP of 24 bits, 0 pixels wide and 7 high (no pixels at all),
// its pixels at 54, after its 40-byte header.
TBytes NoPixelsWideBmp() {
    TBytes b = {'B', 'M'};
    for (const std::uint32_t field : {54u, 0u, 54u, 40u, 0u, 7u}) PutLE(b, field, 4);
    PutLE(b, 1, 2);
    PutLE(b, 24, 2);
    b.resize(54, 0);
    return b;
}

// Image as a JPEG of progressive scans.
TBytes ProgressiveJpeg(const TGfxImage& Image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    EXPECT_TRUE(writer.write(GfxQtImage(Image)));
    return TBytes(bytes.begin(), bytes.end());
}

// Why a file gives no picture, told from one opening, and never a line on
// the terminal for it: the decoder's words go into the reason. What a decoder
// says about a picture that loads still reaches the terminal.
TEST(Codec, AFileThatGivesNoPictureSaysWhyAndKeepsTheTerminalQuiet) {
    const TTempDir dir;
    const TBytes png = Encode(QuarterImage(16, 16), itPng);
    const TBytes noiseJpeg = Encode(NoiseImage(64), itJpeg);
    // Bytes between its first two markers, which its decoder warns about.
    TBytes strayJpeg = noiseJpeg;
    strayJpeg.insert(strayJpeg.begin() + 2, {0x12, 0x34});
    TBytes strayCutBetweenScans = ProgressiveJpeg(NoiseImage(64));
    strayCutBetweenScans.insert(strayCutBetweenScans.begin() + 2, {0x12, 0x34});
    const std::uint8_t startOfScan[] = {0xFF, 0xDA};
    strayCutBetweenScans.erase(std::find_end(strayCutBetweenScans.begin(), strayCutBetweenScans.end(),
                                             std::begin(startOfScan), std::end(startOfScan)),
                               strayCutBetweenScans.end());
    const std::string damaged = "it is cut short or damaged";
    const std::string NotAPicture = "it is not a picture of any kind the program reads";
    struct TCase {
        std::string Name;
        TBytes Bytes;
        std::string Reason;    // empty: the picture loads
        std::string Terminal = {};  // what reaches the terminal, in part; empty: nothing
        bool Locked = false;   // a mode of 000: the file may not be read
    };
    const TCase cases[] = {
        {"notes.png", {'j', 'u', 's', 't', ' ', 't', 'e', 'x', 't'}, NotAPicture},
        {"empty.png", {}, "it is empty"},
        {"one byte.jpg", {0xFF}, NotAPicture},
        {"signature only.png", Cut(png, 8), damaged + " (the data ends early)"},
        {"cut after 100 bytes.png", Cut(png, 100), damaged + " (the data ends early)"},
        {"cut in its image data's checksum.png", Cut(png, png.size() - 13), damaged + " (the data ends early)"},
        // Every pixel is there.
        {"cut before its end chunk.png", Cut(png, png.size() - 12), ""},
        {"its end chunk's checksum a byte short.png", Cut(png, png.size() - 1), ""},
        {"its end chunk's checksum four bytes short.png", Cut(png, png.size() - 4), ""},
        {"broken stream.png", MakePngWithBrokenStream(40, 30, 8, 2, {1, 2, 3}),
         damaged + " (IDAT: incorrect header check)"},
        {"bad checksum.png", MakeDamagedPng(40, 30, 8, 0, {9}), damaged + " (IDAT: CRC error)"},
        {"cut.jpg", Cut(noiseJpeg, noiseJpeg.size() * 3 / 4), damaged + " (Corrupt JPEG data: premature end of data segment)"},
        {"cut.gif", Cut(Encode(NoiseImage(32), itGif), 200), damaged},
        {"cut.tif", Cut(Encode(NoiseImage(32), itTiff), 1000),
         damaged + " (Can not read TIFF directory count; Failed to read directory at offset 4104)"},
        {"cut.jp2", Cut(Encode(QuarterImage(16, 16), itJpeg2000), 300), damaged},
        {"no pixels wide.bmp", NoPixelsWideBmp(), damaged},
        {"locked.png", png, "it cannot be opened (Permission denied)", "", true},
        {"sound.png", png, ""},
        {"stray bytes.jpg", strayJpeg, "", "extraneous bytes"},
        // Refused before its decoder reads it; its header, read to tell
        // whether the reader tells a size, warns of the stray bytes.
        {"stray bytes, progressive, cut before its last scan.jpg", strayCutBetweenScans, damaged},
        // Its decoder, which warns only once, says nothing of the cut: the
        // reason has no words of it.
        {"stray bytes, cut in its scan.jpg", Cut(strayJpeg, strayJpeg.size() * 3 / 4), damaged},
    };
    bool modesBind = true;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = dir / c.Name;
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(c.Bytes.data()),
                                                    static_cast<std::streamsize>(c.Bytes.size()));
        if (c.Locked) ::chmod(file.c_str(), 0);
        const TFileModesBind modes;
        if (c.Locked && !modes.Binds()) {
            modesBind = false;
            continue;
        }
        TCapturedStderr terminal;
        ASSERT_TRUE(terminal.Capturing());
        TOpenedImage opened = TImageSource::FromFile(file).Open();
        const bool loaded = !opened.CreateImage().IsNull();
        int w = 0, h = 0;
        opened.GetImageSize(w, h);
        const std::string reason = opened.Failure();
        const std::string told = terminal.Stop();
        EXPECT_EQ(loaded, c.Reason.empty());
        EXPECT_EQ(reason, c.Reason);
        if (c.Terminal.empty()) {
            EXPECT_EQ(told, "");
        } else {
            EXPECT_NE(told.find(c.Terminal), std::string::npos) << told;
        }
    }
    if (!modesBind) GTEST_SKIP() << "a file's mode cannot refuse this process: the locked file's row was left out";
}

// What one opening of a source tells: its size, its picture and why it gives none.
struct TOpenedResult {
    bool HasSize = false;
    int Width = 0, Height = 0;
    TGfxImage Picture;
    std::string Failure;
};

TOpenedResult ReadOpened(const TImageSource& Source) {
    TOpenedResult r;
    TOpenedImage opened = Source.Open();
    r.HasSize = opened.GetImageSize(r.Width, r.Height);
    r.Picture = opened.CreateImage();
    r.Failure = opened.Failure();
    return r;
}

// A file and the same bytes in memory tell the same size, give the same
// picture and say the same reason; the size told is the picture's. Formats
// without a signature are where they part: a TGA's first bytes read as a
// cursor's directory, a header of a picture with no rows.
TEST(Codec, AFileAndItsBytesTellTheSameSizePictureAndReason) {
    const TTempDir dir;
    const TBytes png = Encode(QuarterImage(16, 16), itPng);
    // 00 00 02 00 ...: a cursor's directory to the toolkit, one entry of 256 x 256.
    const TBytes tga = MakeTga(QuarterImage(37, 23), false, 24);
    const TBytes ico = MakeIcoFile({{16, png}, {32, Encode(QuarterImage(32, 32), itPng)}});
    // The directory says 256 x 256; the bitmap is 16 x 16.
    TBytes cursor = MakeIcoFile({{0, MakeIcoBitmap(QuarterImage(16, 16))}});
    cursor[2] = 2;
    const std::string damaged = "it is cut short or damaged";
    const std::string notAPicture = "it is not a picture of any kind the program reads";
    struct TCase {
        std::string Name;
        TBytes Bytes;
        std::string Reason;  // empty: the picture loads, at Width x Height
        int Width = 0, Height = 0;
    };
    const TCase cases[] = {
        {"sound.png", png, "", 16, 16},
        {"odd size.tga", tga, "", 37, 23},
        {"odd size", tga, "", 37, 23},
        {"run-length.tga", MakeTga(QuarterImage(37, 23), true, 24), "", 37, 23},
        {"whole.ico", ico, "", 32, 32},
        {"cursor.cur", cursor, "", 16, 16},
        {"cut.png", Cut(png, 100), damaged + " (the data ends early)"},
        {"cut.tga", Cut(tga, tga.size() - 1), damaged},
        // Opens at the entry before the cut.
        {"cut in its largest entry.ico", Cut(ico, ico.size() - 20), "", 16, 16},
        {"cut in its directory.ico", Cut(ico, 20), damaged},
        // A wireless bitmap's header of 3 x 0 pixels, and nothing else.
        {"four bytes.png", {0, 0, 3, 0}, notAPicture},
        {"four bytes", {0, 0, 3, 0}, notAPicture},
        {"four bytes.bmp", {0, 0, 0, 3}, notAPicture},
        // As it would be with the rows of its 3 x 5 pixels missing.
        {"header of 3 x 5 only", {0, 0, 3, 5}, notAPicture},
        {"notes.png", {'j', 'u', 's', 't', ' ', 't', 'e', 'x', 't'}, notAPicture},
        {"empty.png", {}, "it is empty"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = dir / c.Name;
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(c.Bytes.data()),
                                                    static_cast<std::streamsize>(c.Bytes.size()));
        const TOpenedResult fromFile = ReadOpened(TImageSource::FromFile(file));
        const TOpenedResult fromBytes = ReadOpened(TImageSource::FromData(c.Bytes));
        for (const TOpenedResult* r : {&fromFile, &fromBytes}) {
            SCOPED_TRACE(r == &fromFile ? "from the file" : "from its bytes");
            EXPECT_EQ(r->Failure, c.Reason);
            EXPECT_EQ(r->Picture.IsNull(), !c.Reason.empty());
            if (!c.Reason.empty()) continue;
            EXPECT_TRUE(r->HasSize);
            EXPECT_EQ(r->Width, c.Width);
            EXPECT_EQ(r->Height, c.Height);
            ASSERT_EQ(r->Picture.Width(), c.Width);
            ASSERT_EQ(r->Picture.Height(), c.Height);
        }
        if (c.Reason.empty()) {
            // Never enlarged, whatever a header said.
            const TGfxImage thumbnail = TImageSource::FromData(c.Bytes).CreateThumbnail(100);
            EXPECT_EQ(thumbnail.Width(), c.Width);
            EXPECT_EQ(thumbnail.Height(), c.Height);
        }
        // A header may tell the size of a picture that then fails to decode.
        EXPECT_EQ(fromFile.HasSize, fromBytes.HasSize);
        EXPECT_EQ(fromFile.Width, fromBytes.Width);
        EXPECT_EQ(fromFile.Height, fromBytes.Height);
        if (c.Reason.empty() && !fromFile.Picture.IsNull() && !fromBytes.Picture.IsNull()) {
            for (int y = 0; y < c.Height; ++y)
                for (int x = 0; x < c.Width; ++x)
                    ASSERT_EQ(ImagePixel(fromFile.Picture, x, y), ImagePixel(fromBytes.Picture, x, y)) << x << "," << y;
        }
    }
}

// The bytes of a file kept among the tests' fixtures.
TBytes FixtureBytes(const std::string& Name) {
    std::ifstream in(std::string(CODEC_FIXTURES_DIR) + "/" + Name, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A TGA header of a 3 x 5 grey picture whose name field, longer than the
// file, holds a whole X bitmap of 8 x 2 pixels.
TBytes XbmInATgaName() {
    const std::string xbm = "\n#define x_width 8\n#define x_height 2\nstatic char x_bits[] = {\n 0x01, 0x02 };\n";
    TBytes b = {static_cast<std::uint8_t>(xbm.size() + 40), 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 5, 0, 8, 0};
    b.insert(b.end(), xbm.begin(), xbm.end());
    return b;
}

// A GIF of a 37 x 23 frame at the top left of a logical screen of Width x Height.
TBytes GifOnAScreenOf(int Width, int Height) {
    TBytes gif = Encode(QuarterImage(37, 23), itGif);
    for (const auto& [at, side] : {std::pair{6, Width}, {8, Height}}) {
        gif[std::size_t(at)] = static_cast<std::uint8_t>(side);
        gif[std::size_t(at) + 1] = static_cast<std::uint8_t>(side >> 8);
    }
    return gif;
}

// The size a source tells is that of the picture it gives, whichever of its
// readers tells it: a reader that tells a size from a header gives its own
// picture or none, and the TGA reader, tried first for a file named so and
// last for anything else, is tried only where the other tells none. A fuzzed
// file read as an X bitmap of 37 x 23 used to give the TGA reader's 3 x 5.
// The toolkit's GIF reader gives a picture of the file's logical screen,
// which is the size told, though it tells the frame's for a screen side over
// ten times the frame's and over 2000; and the pixel limit goes by that size.
TEST(Codec, TheSizeToldIsThatOfThePictureGivenWhicheverReaderTellsIt) {
    const TTempDir dir;
    const std::string damaged = "it is cut short or damaged";
    struct TTold {
        int Width = 0, Height = 0;  // 0 x 0: no size told
        bool Loads = false;
        std::string Reason;
    };
    struct TCase {
        std::string Name;
        TBytes Bytes;
        TTold FromFile, FromBytes;
    };
    const TTold fuzzed{37, 23, false, damaged}, xbm{8, 2, true, ""};
    const TCase cases[] = {
        // A TGA header of 3 x 5 pixels, then bits of an X bitmap the toolkit
        // reads as 37 x 23 but which is damaged.
        {"fuzzed.bin", FixtureBytes("size_mismatch.bin"), fuzzed, fuzzed},
        {"fuzzed.tga", FixtureBytes("size_mismatch.bin"), {3, 5, true, ""}, fuzzed},
        {"bitmap in a name", XbmInATgaName(), xbm, xbm},
        {"bitmap in a name.tga", XbmInATgaName(), {3, 5, false, damaged}, xbm},
        // Read by the toolkit, as its header is no TGA's.
        {"jpeg.tga", Encode(QuarterImage(16, 16), itJpeg), {16, 16, true, ""}, {16, 16, true, ""}},
        {"screen 2000 wide.gif", GifOnAScreenOf(2000, 23), {2000, 23, true, ""}, {2000, 23, true, ""}},
        {"screen 2010 wide.gif", GifOnAScreenOf(2010, 23), {2010, 23, true, ""}, {2010, 23, true, ""}},
        {"screen 23 wide and 2010 high.gif", GifOnAScreenOf(23, 2010), {23, 2010, true, ""}, {23, 2010, true, ""}},
        // A side of 0 is the frame's.
        {"screen of no width.gif", GifOnAScreenOf(0, 30), {37, 30, true, ""}, {37, 30, true, ""}},
        {"screen over the pixel limit.gif", GifOnAScreenOf(8193, 8192), {8193, 8192, false, ""},
         {8193, 8192, false, ""}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = dir / c.Name;
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(c.Bytes.data()),
                                                    static_cast<std::streamsize>(c.Bytes.size()));
        for (const bool fromFile : {true, false}) {
            SCOPED_TRACE(fromFile ? "from the file" : "from its bytes");
            const TTold& told = fromFile ? c.FromFile : c.FromBytes;
            const TImageSource source = fromFile ? TImageSource::FromFile(file) : TImageSource::FromData(c.Bytes);
            const TOpenedResult r = ReadOpened(source);
            EXPECT_EQ(r.HasSize, told.Width > 0);
            EXPECT_EQ(r.Width, told.Width);
            EXPECT_EQ(r.Height, told.Height);
            EXPECT_EQ(r.Failure, told.Reason);
            EXPECT_EQ(r.Picture.IsNull(), !told.Loads);
            if (told.Loads) {
                EXPECT_EQ(r.Picture.Width(), told.Width);
                EXPECT_EQ(r.Picture.Height(), told.Height);
            }
            // A thumbnail by a fresh opening, its size not asked first.
            const TGfxImage thumbnail = source.CreateThumbnail(100);
            EXPECT_EQ(thumbnail.IsNull(), !told.Loads);
            const int longer = std::max(told.Width, told.Height);
            EXPECT_EQ(std::max(thumbnail.Width(), thumbnail.Height()), told.Loads ? std::min(longer, 100) : 0);
        }
    }
}

// What a named pipe's reader gets: opened with a writer that Feeds it from
// another thread. A reader still waiting on the pipe after Wait is let go
// (its writer opened and closed), and counts as hung.
struct TPipeRead {
    bool Hung = false;
    std::string Failure;
};

TPipeRead ReadFedPipe(const std::string& Pipe, const TBytes& Fed, std::chrono::seconds Wait) {
    std::thread feeder([&] {
        // A reader that leaves early makes a write fail, not end the process.
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
        const int fd = ::open(Pipe.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) return;
        for (std::size_t done = 0; done < Fed.size();) {
            const ssize_t n = ::write(fd, Fed.data() + done, Fed.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::close(fd);
    });
    TPipeRead read;
    auto reading = std::async(std::launch::async, [&Pipe] {
        TOpenedImage opened = TImageSource::FromFile(Pipe).Open();
        opened.CreateImage();
        int w = 0, h = 0;
        opened.GetImageSize(w, h);
        return opened.Failure();
    });
    if (reading.wait_for(Wait) != std::future_status::ready) {
        read.Hung = true;
        while (reading.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
            const int writer = ::open(Pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) ::close(writer);
        }
    }
    read.Failure = reading.get();
    // A feeder still waiting for a reader gets one.
    const int reader = ::open(Pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    feeder.join();
    if (reader >= 0) ::close(reader);
    return read;
}

// A named pipe has no size to tell: what it is fed is not taken for an empty
// file, and its reader waits for nothing once its writer is done.
TEST(Codec, ANamedPipeIsNotCalledEmptyAndItsReaderEnds) {
    const TTempDir dir;
    struct TCase {
        const char* What;
        TBytes Fed;
    } cases[] = {
        {"a PNG", Encode(QuarterImage(16, 16), itPng)},
        {"a JPEG 2000 file", Encode(QuarterImage(16, 16), itJpeg2000)},
        {"an icon file", MakeIcoFile({{16, Encode(QuarterImage(16, 16), itPng)}})},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string pipe = dir / "pipe.png";
        fs::remove(pipe);
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        const TPipeRead read = ReadFedPipe(pipe, c.Fed, std::chrono::seconds(10));
        EXPECT_FALSE(read.Hung);
        EXPECT_NE(read.Failure, "it is empty");
    }
}

// A watch holds what is logged on its own thread while it lives; everything
// else reaches the handler that was there before the first watch (the
// terminal): what is logged outside any watch, and by other threads while one
// watches.
TEST(Codec, OnlyWhatALivingWatchHearsOnItsThreadIsKeptFromTheTerminal) {
    // The first watch puts the handler in place.
    TDamageWatch().KeepQuiet();
    struct TCase {
        const char* What;
        bool Watched, OtherThread, Reaches;
    } cases[] = {
        {"outside any watch", false, false, true},
        {"on another thread while this one watches", true, true, true},
        {"by another thread, no watch anywhere", false, true, true},
        {"inside a watch that keeps quiet", true, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string words = std::string("logged ") + c.What;
        TCapturedStderr terminal;
        ASSERT_TRUE(terminal.Capturing());
        {
            std::optional<TDamageWatch> watch;
            if (c.Watched) watch.emplace();
            const auto log = [&words] { qWarning("%s", words.c_str()); };
            if (c.OtherThread)
                std::thread(log).join();
            else
                log();
            if (watch) watch->KeepQuiet();
        }
        const std::string told = terminal.Stop();
        EXPECT_EQ(told.find(words) != std::string::npos, c.Reaches) << told;
    }
}

// The largest resident size the process has had so far, in MiB.
long PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

TEST(Codec, APsdWhoseRowsAreMissingIsRefusedBeforeItsPlanesAreMade) {
    // 17,928 bytes announcing 30000 x 2236 pixels in four run-length coded
    // channels, every row's coded length 0 and no rows at all.
    TBytes psd = {'8', 'B', 'P', 'S'};
    PutBE(psd, 1, 2);
    psd.insert(psd.end(), 6, 0);
    PutBE(psd, 4, 2);      // channels
    PutBE(psd, 2236, 4);   // height
    PutBE(psd, 30000, 4);  // width
    PutBE(psd, 8, 2);
    PutBE(psd, 3, 2);  // RGB
    for (int section = 0; section < 3; ++section) PutBE(psd, 0, 4);
    PutBE(psd, 1, 2);  // run-length coded
    psd.resize(psd.size() + 2236 * 4 * 2, 0);
    ASSERT_EQ(psd.size(), 17928u);
    const long before = PeakResidentMiB();
    EXPECT_TRUE(TImageSource::FromData(psd).CreateImage().IsNull());
    EXPECT_LT(PeakResidentMiB() - before, 64);
}

struct TLimitCase {
    const char* What;
    int Width, Height;
    TBytes File;
    TRgba Pixel;  // all 0: refused
};

// Each case read from a file, as the program reads pictures: its size is
// told whether it loads or not (a refusal's reason tells it), and it loads
// with every pixel when it should.
void ExpectLoadsWithinTheLimit(const std::vector<TLimitCase>& Cases) {
    const TTempDir dir;
    for (const TLimitCase& c : Cases) {
        const std::string file = dir / "picture";
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(c.File.data()),
                                                    static_cast<std::streamsize>(c.File.size()));
        const TImageSource source = TImageSource::FromFile(file);
        int w = 0, h = 0;
        EXPECT_TRUE(source.GetImageSize(w, h)) << c.What;
        EXPECT_EQ(w, c.Width) << c.What;
        EXPECT_EQ(h, c.Height) << c.What;
        const TGfxImage image = source.CreateImage();
        if (c.Pixel == TRgba{}) {
            EXPECT_TRUE(image.IsNull()) << c.What;
            continue;
        }
        ASSERT_FALSE(image.IsNull()) << c.What;
        ASSERT_EQ(image.Width(), c.Width) << c.What;
        ASSERT_EQ(image.Height(), c.Height) << c.What;
        EXPECT_TRUE(Near(ImagePixel(image, c.Width - 1, c.Height - 1), c.Pixel, 1)) << c.What;
    }
}

// Up to 8192 x 8192 pixels (or as many in another shape) a picture loads
// whatever the depth it decodes at; one pixel more is refused, also where
// its decoded pixels would take little memory (a grey picture).
TEST(Codec, PngUpToThePixelLimitLoadsWhateverItsDepth) {
    ExpectLoadsWithinTheLimit({
        {"8-bit RGB at the limit", 8192, 8192, MakeUniformPng(8192, 8192, 8, 2, {10, 200, 30}), {10, 200, 30, 255}},
        {"a column over", 8193, 8192, MakeUniformPng(8193, 8192, 8, 0, {10}), {}},
        {"a row over", 8192, 8193, MakeUniformPng(8192, 8193, 8, 0, {10}), {}},
        {"16-bit RGB", 6000, 6000, MakeUniformPng(6000, 6000, 16, 2, {0x0A, 0x0A, 0xC8, 0xC8, 0x1E, 0x1E}),
         {10, 200, 30, 255}},
        // Sides longer than libpng takes unless told.
        {"a row of 2,000,000", 2000000, 1, MakeUniformPng(2000000, 1, 8, 0, {10}), {10, 10, 10, 255}},
        {"a column of 2,000,000", 1, 2000000, MakeUniformPng(1, 2000000, 8, 0, {10}), {10, 10, 10, 255}},
        {"a row as long as the format allows", 0x7FFFFFFF, 1,
         WithPngSize(MakeUniformPng(1, 1, 8, 0, {10}), 0x7FFFFFFF, 1), {}},
        // An icon file opens at its largest entry within the limit.
        {"ICO entry at the limit", 8192, 8192,
         MakeIcoFile({{16, MakeUniformPng(16, 16, 8, 2, {200, 20, 40})}, {256, MakeUniformPng(8192, 8192, 8, 0, {10})}}),
         {10, 10, 10, 255}},
        {"ICO entry a column over", 16, 16,
         MakeIcoFile({{16, MakeUniformPng(16, 16, 8, 2, {200, 20, 40})}, {256, MakeUniformPng(8193, 8192, 8, 0, {10})}}),
         {200, 20, 40, 255}},
    });
}

// Four components take four 32-bit samples a pixel while decoding.
TEST(Codec, Jpeg2000OfFourComponentsLoadsUpToThePixelLimit) {
    ExpectLoadsWithinTheLimit({
        // Middle grey, the last component straight alpha.
        {"more than half the limit", 6000, 6000, MakeBlankJ2k(6000, 6000, 4), {64, 64, 64, 128}},
        {"a column over", 8193, 8192, MakeBlankJ2k(8193, 8192, 4), {}},
    });
}

// A box of the JP2 file format: its length, its type, its content; with
// Extended, the length 1 and the real one in the eight bytes after the type.
TBytes Jp2Box(const char* Type, std::size_t ContentSize, bool Extended = false) {
    TBytes b;
    PutBE(b, Extended ? 1 : static_cast<std::uint32_t>(8 + ContentSize), 4);
    b.insert(b.end(), Type, Type + 4);
    if (Extended) {
        PutBE(b, 0, 4);
        PutBE(b, static_cast<std::uint32_t>(16 + ContentSize), 4);
    }
    b.insert(b.end(), ContentSize, 0x5A);
    return b;
}

// The header alone tells the size of a JPEG 2000 picture, and whether the
// decoder would refuse it (a CMYK file, which the library names only once it
// has decoded, too many components or bits, too many pixels), whatever boxes
// stand before the header.
TEST(Codec, Jpeg2000HeaderTellsTheSizeAndWhatTheDecoderRefuses) {
    struct TCase {
        std::string What;
        TBytes File;
        int Width, Height;
        bool Decodable;
    };
    std::vector<TCase> cases;
    const std::pair<const char*, TBytes> boxesBefore[] = {
        {"no box", {}},
        {"an extended-length free box", Jp2Box("free", 20, true)},
        {"an empty extended-length free box", Jp2Box("free", 0, true)},
        {"an empty free box", Jp2Box("free", 0)},
    };
    for (const auto& [what, boxes] : boxesBefore) {
        cases.push_back({std::string("sRGB after ") + what,
                         Jp2File(MakeBlankJ2k(24, 16, 4), 24, 16, 4, Jp2Srgb, boxes), 24, 16, true});
        cases.push_back({std::string("CMYK after ") + what,
                         Jp2File(MakeBlankJ2k(24, 16, 4), 24, 16, 4, Jp2Cmyk, boxes), 24, 16, false});
    }
    cases.push_back({"16 bits", MakeBlankJ2k(24, 16, 3, 16), 24, 16, true});
    cases.push_back({"17 bits", MakeBlankJ2k(24, 16, 3, 17), 24, 16, false});
    cases.push_back({"5 components", MakeBlankJ2k(24, 16, 5), 24, 16, false});
    cases.push_back({"at the pixel limit", MakeBlankJ2k(16384, 4096, 1), 16384, 4096, true});
    cases.push_back({"a row over the pixel limit", MakeBlankJ2k(16384, 4097, 1), 16384, 4097, false});
    for (const TCase& c : cases) {
        const std::uint8_t* data = c.File.data();
        int w = 0, h = 0;
        EXPECT_TRUE(ReadJp2Size(data, c.File.size(), w, h)) << c.What;
        EXPECT_EQ(w, c.Width) << c.What;
        EXPECT_EQ(h, c.Height) << c.What;
        w = h = 0;
        EXPECT_EQ(ReadDecodableJp2Size(data, c.File.size(), w, h), c.Decodable) << c.What;
        if (c.Decodable) {
            EXPECT_EQ(w, c.Width) << c.What;
            EXPECT_EQ(h, c.Height) << c.What;
        }
    }
}

TEST(Codec, Jpeg2000ThumbnailOfASingleLevelFileIsScaledFromFullSize) {
    // 64 x 1 pixels leave room for one resolution level only, which a
    // thumbnail of half the size cannot take off.
    TPixels p(64, 1);
    for (int x = 0; x < 64; ++x) {
        p.Bytes[x * 4] = 255;
        p.Bytes[x * 4 + 3] = 255;
    }
    const TGfxImage thumb = TImageSource::FromData(Encode(p.Image(), itJpeg2000)).CreateThumbnail(32);
    ASSERT_FALSE(thumb.IsNull());
    EXPECT_EQ(thumb.Width(), 32);
    EXPECT_EQ(thumb.Height(), 1);
    EXPECT_EQ(ImagePixel(thumb, 16, 0), Red);
}

TEST(Codec, MissingOrUnnamedFilesGiveNothing) {
    for (const std::string& name : {std::string("/nonexistent/picture.png"), std::string()}) {
        const TImageSource source = TImageSource::FromFile(name);
        int w = -1, h = -1;
        EXPECT_FALSE(source.GetImageSize(w, h));
        EXPECT_EQ(w, -1);
        EXPECT_TRUE(source.CreateImage().IsNull());
        EXPECT_TRUE(source.CreateThumbnail(64).IsNull());
    }
}

TEST(Codec, ThumbnailFitsTheLongerSide) {
    const TGfxImage large = QuarterImage(1000, 500);
    for (TImageType type : {itJpeg, itPng, itJpeg2000}) {
        const TImageSource source = TImageSource::FromData(Encode(large, type));
        const TGfxImage thumb = source.CreateThumbnail(64);
        ASSERT_FALSE(thumb.IsNull()) << type;
        EXPECT_EQ(thumb.Width(), 64) << type;
        EXPECT_EQ(thumb.Height(), 32) << type;
        EXPECT_TRUE(Near(ImagePixel(thumb, 5, 5), Red, 40)) << type;
        const TGfxImage same = source.CreateThumbnail(2000);  // never enlarged
        EXPECT_EQ(same.Width(), 1000) << type;
        EXPECT_TRUE(source.CreateThumbnail(0).IsNull());
    }
}

TEST(Codec, WritingTellsTheTypeByName) {
    struct TCase {
        const char* Name;
        TImageType Type;
    } cases[] = {{"jpg", itJpeg}, {"JPEG", itJpeg}, {"jp2", itJpeg2000}, {"Bmp", itBmp},  {"PNG", itPng},
                 {"tif", itTiff}, {"TIFF", itTiff}, {"gif", itGif},      {"tga", itUnknown}, {"", itUnknown},
                 {".png", itUnknown}};
    for (const TCase& k : cases) EXPECT_EQ(ImageTypeForName(k.Name), k.Type) << k.Name;
}

TEST(Codec, FailedWritesLeaveNoFileBehind) {
    const TTempDir dir;
    const TGfxImage image = QuarterImage(16, 16);
    EXPECT_FALSE(WriteImageFile(dir / "picture.xyz", image, itUnknown, std::nullopt));
    EXPECT_FALSE(WriteImageFile(dir / "missing/picture.png", image, itPng, std::nullopt));
    EXPECT_FALSE(WriteImageFile(dir / "empty.png", TGfxImage(), itPng, std::nullopt));
    EXPECT_FALSE(WriteImageFile("", image, itPng, std::nullopt));
    EXPECT_EQ(dir.Count(), 0u);
    // A failed write keeps the old file as it was.
    const std::string file = dir / "kept.png";
    ASSERT_TRUE(WriteImageFile(file, image, itPng, std::nullopt));
    const auto size = fs::file_size(file);
    EXPECT_FALSE(WriteImageFile(file, TGfxImage(), itPng, std::nullopt));
    EXPECT_EQ(fs::file_size(file), size);
    EXPECT_EQ(dir.Count(), 1u);
}

TEST(Codec, QualitySetsTheLossOfJpegAndJpeg2000) {
    TPixels p(64, 64);
    for (std::size_t i = 0; i < p.Bytes.size(); ++i) p.Bytes[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(i * 37 % 251);
    for (TImageType type : {itJpeg, itJpeg2000}) {
        const auto low = Encode(p.Image(), type, 0.1f).size();
        const auto high = Encode(p.Image(), type, 1.0f).size();
        EXPECT_LT(low, high) << type;
        EXPECT_EQ(Encode(p.Image(), type, 5.0f).size(), high) << type;  // clamped
        EXPECT_EQ(Encode(p.Image(), type, NAN), Encode(p.Image(), type)) << type;
    }
    // Without a quality, and at 1, JPEG 2000 is lossless.
    const TGfxImage back = TImageSource::FromData(Encode(p.Image(), itJpeg2000, 1.0f)).CreateImage();
    ASSERT_FALSE(back.IsNull());
    EXPECT_EQ(ImagePixel(back, 17, 33), p.At(17, 33));
}

TEST(Codec, WorkerThreadsDecodeAtTheSameTime) {
    const TGfxImage image = QuarterImage(16, 16);
    const TBytes files[] = {Encode(image, itJpeg), Encode(image, itPng), Encode(image, itJpeg2000),
                            Encode(image, itGif), MakePsd(image, false, true), MakeTga(image, false)};
    std::atomic<int> decoded = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            for (int round = 0; round < 5; ++round)
                for (const TBytes& bytes : files) {
                    const TGfxImage back = TImageSource::FromData(bytes).CreateImage();
                    const TGfxImage turned = RotateImage(back, 30);
                    if (back.Width() == 16 && !turned.IsNull()) ++decoded;
                }
        });
    for (std::thread& w : workers) w.join();
    EXPECT_EQ(decoded, 4 * 5 * 6);
}

// Another program reads what we write.
TEST(Codec, WrittenFilesAreRecognisedByImageMagick) {
    if (std::system("command -v identify >/dev/null 2>&1") != 0) GTEST_SKIP() << "identify is not installed";
    const TTempDir dir;
    const TGfxImage image = QuarterImage(16, 16);
    const std::tuple<TImageType, std::string, std::string> cases[] = {
        {itJpeg, "jpg", "JPEG"}, {itJpeg2000, "jp2", "JP2"}, {itBmp, "bmp", "BMP3"},
        {itPng, "png", "PNG"},   {itTiff, "tif", "TIFF"},    {itGif, "gif", "GIF"}};
    for (const auto& [type, extension, magick] : cases) {
        const std::string file = dir / ("picture." + extension);
        ASSERT_TRUE(WriteImageFile(file, image, type, std::nullopt));
        FILE* pipe = popen(("identify -format '%m %w %h' '" + file + "' 2>/dev/null").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char line[128] = {};
        const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
        pclose(pipe);
        ASSERT_TRUE(read) << magick;
        EXPECT_EQ(std::string(line), magick + " 16 16");
    }
}

}  // namespace
