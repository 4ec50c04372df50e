// The image codec through TsxBitmap: format choice, parameters, every format
// written and read back, rotation, thumbnails and failures.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <thread>

#include "canvas_quartz/sx_filter_macos.h"
#include "platform/codec/codec.h"
#include "platform/rtl/streams.h"
#include "tests/canvas_quartz/canvas_test_support.h"
#include "tests/codec/bmp_fixtures.h"
#include "tests/codec/oriented_pictures.h"
#include "tests/codec/picture_fixtures.h"
#include "tests/codec/uniform_pictures.h"
#include "tests/support/oversized_picture.h"

namespace {

// The type of an encoded picture from its first bytes.
std::string Signature(const std::vector<std::uint8_t>& B) {
    // True only when B holds at least as many bytes as Magic and they match it from the start, so
    // a shorter vector never matches.
    auto starts = [&](std::initializer_list<int> Magic) {
        if (B.size() < Magic.size()) return false;
        std::size_t i = 0;
        for (int m : Magic)
            if (B[i++] != m) return false;
        return true;
    };
    if (starts({0x89, 'P', 'N', 'G'})) return "png";
    if (starts({0xFF, 0xD8, 0xFF})) return "jpeg";
    if (starts({0, 0, 0, 0x0C, 'j', 'P'})) return "jp2";
    if (starts({'B', 'M'})) return "bmp";
    if (starts({'I', 'I', 42, 0}) || starts({'M', 'M', 0, 42})) return "tiff";
    if (starts({'G', 'I', 'F', '8'})) return "gif";
    // An empty vector gives "", the type the cases expect wherever no file may be written.
    return B.empty() ? "" : "other";
}

// PaintQuarters fills the quarters red (top left), green (top right), blue (bottom left) and white
// (bottom right), as the checks below read them back.
TOwned<TsxBitmap> Quarters(int W, int H) {
    TOwned<TsxBitmap> b(new TsxBitmap(W, H));
    PaintQuarters(*b);
    return b;
}

TEST(Filter, SaveToFileChoosesTheTypeByExtensionInAnyCase) {
    TTempDir dir;
    const TOwned<TsxBitmap> picture = Quarters(8, 8);
    const std::pair<const char*, const char*> cases[] = {
        {"a.PNG", "png"}, {"b.JpEg", "jpeg"}, {"c.jpg", "jpeg"}, {"d.Jp2", "jp2"}, {"e.bmp", "bmp"},
        {"f.TIF", "tiff"}, {"g.tiff", "tiff"}, {"h.gif", "gif"}, {"i.tga", ""}, {"noextension", ""},
        {"dotted.folder/j", ""},
    };
    // The folder has to exist so that "dotted.folder/j" is refused for having no extension of its
    // own, not for a missing folder.
    std::filesystem::create_directory(dir.File("dotted.folder"));
    for (auto [name, type] : cases) {
        // A save must succeed exactly when a type is expected, and *type != 0 is false only for
        // the empty type.
        EXPECT_EQ(picture->SaveToFile(dir.File(name)), *type != 0) << name;
        EXPECT_EQ(Signature(ReadFileBytes(dir.File(name))), type) << name;
    }
}

TEST(Filter, SaveToStreamChoosesTheTypeByNameAndFallsBackToPng) {
    const TOwned<TsxBitmap> picture = Quarters(8, 8);
    const std::pair<const char*, const char*> cases[] = {
        {"JPEG", "jpeg"}, {"jpg", "jpeg"}, {"jp2", "jp2"}, {"Bmp", "bmp"}, {"tif", "tiff"},
        {"GIF", "gif"},   {"png", "png"},  {"", "png"},    {"webp", "png"},
    };
    for (auto [format, type] : cases) {
        TMemoryStream stream;
        // Four bytes go in first, so the signature is read from offset 4. Finding it there shows
        // the codec wrote at the stream's position and did not start over from the beginning.
        stream.WriteString("head");
        TsxFilterQuartz codec;
        EXPECT_TRUE(codec.SaveToStream(stream, *picture, format, "")) << format;
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stream.Size() - 4));
        stream.SetPosition(4);
        stream.ReadBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
        EXPECT_EQ(Signature(bytes), type) << format;
    }
}

// The cases pin down these rules. The name matches in any case, and the value is a percentage
// divided by 100 (12.5 gives 0.125). The last of repeated settings wins and other words are
// ignored. A value that is missing, not a number, or set off by spaces makes the whole string
// invalid.
TEST(Filter, QualityParameter) {
    struct TCase {
        const char* Params;
        bool Valid;
        std::optional<float> Quality;
    } cases[] = {
        {"", true, std::nullopt},
        {"quality=80", true, 0.8f},
        {"quality=100 quality=50", true, 0.5f},
        {"QuAlItY=25", true, 0.25f},
        {"size=3 quality=70 other", true, 0.7f},
        {"  quality=12.5  ", true, 0.125f},
        {"quality=high", false, std::nullopt},
        {"quality=", false, std::nullopt},
        {"quality = 80", false, std::nullopt},
    };
    for (const TCase& c : cases) {
        std::optional<float> quality;
        EXPECT_EQ(ParseSaveQuality(c.Params, quality), c.Valid) << c.Params;
        // The quality is compared only for valid strings, since nothing is expected of it after a
        // failed parse.
        if (c.Valid) {
            EXPECT_EQ(quality, c.Quality) << c.Params;
        }
    }
}

TEST(Filter, QualityDecidesTheJpegSize) {
    TTempDir dir;
    TOwned<TsxBitmap> noise(new TsxBitmap(64, 64));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Each channel varies with x and y in its own way, so the picture has no smooth areas
            // that a low quality could keep cheaply.
            SetPixel(*noise, x, y, {(x * 37 + y * 91) % 256, (x * y) % 256, (x ^ y) * 4 % 256, 255});
        }
    ASSERT_TRUE(noise->SaveToFile(dir.File("low.jpg"), "quality=10"));
    ASSERT_TRUE(noise->SaveToFile(dir.File("high.jpg"), "quality=100"));
    // At quality 10 the file must be less than half the size of the one at quality 100.
    EXPECT_LT(ReadFileBytes(dir.File("low.jpg")).size() * 2, ReadFileBytes(dir.File("high.jpg")).size());
}

TEST(Filter, FailedSavesWriteNothingAndKeepAnOldFile) {
    TTempDir dir;
    const TOwned<TsxBitmap> picture = Quarters(8, 8);
    WriteFileBytes(dir.File("old.jpg"), {1, 2, 3});
    // A quality that is not a number fails before anything is written, so old.jpg keeps its three
    // bytes. A missing folder and an extension with no writer (psd) also fail, and neither leaves
    // a file behind.
    EXPECT_FALSE(picture->SaveToFile(dir.File("old.jpg"), "quality=best"));
    EXPECT_EQ(ReadFileBytes(dir.File("old.jpg")), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_FALSE(picture->SaveToFile(dir.File("missing/folder/x.png")));
    EXPECT_FALSE(picture->SaveToFile(dir.File("x.psd")));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"old.jpg"});

    TMemoryStream stream;
    TsxFilterQuartz codec;
    // A failed stream save leaves the stream empty.
    EXPECT_FALSE(codec.SaveToStream(stream, *picture, "jpeg", "quality=x"));
    EXPECT_EQ(stream.Size(), 0);
}

TEST(Filter, EveryWritableFormatReadsBack) {
    TTempDir dir;
    const TOwned<TsxBitmap> picture = Quarters(64, 48);
    // jpg and jpeg, and tif and tiff, name the same types. Each round trip must keep the 64 x 48
    // size.
    for (const char* name : {"p.jpg", "p.jpeg", "p.jp2", "p.bmp", "p.png", "p.tif", "p.tiff", "p.gif"}) {
        ASSERT_TRUE(picture->SaveToFile(dir.File(name), "quality=100")) << name;
        TsxBitmap loaded(1, 1);
        ASSERT_TRUE(loaded.LoadFromFile(dir.File(name))) << name;
        ASSERT_EQ(loaded.Width(), 64) << name;
        ASSERT_EQ(loaded.Height(), 48) << name;
        // The points are the centres of the four quarters of 64 x 48. A tolerance of 24 per
        // component allows for JPEG and palette loss.
        for (auto [x, y, colour] : {std::tuple{16, 12, Red}, {48, 12, Green}, {16, 36, Blue}, {48, 36, White}})
            EXPECT_TRUE(Near(PixelAt(loaded, x, y), colour, 24)) << name << " " << x << "," << y;
    }
}

TEST(Filter, ReadOnlyFormatsRead) {
    TTempDir dir;
    const TOwned<TsxBitmap> picture = Quarters(16, 16);
    // The same pixels as the PNG, four bytes a pixel and 64 bytes a row, handed to the fixture
    // writers.
    const TGfxImage image = TGfxImage::FromPixels(picture->Bits(), 16, 16, 16 * 4);
    ASSERT_TRUE(picture->SaveToFile(dir.File("element.png")));
    WriteFileBytes(dir.File("p.tga"), MakeTga(image, true));
    WriteFileBytes(dir.File("p.psd"), MakePsd(image, true, true));
    WriteFileBytes(dir.File("p.icns"), MakeIcns(ReadFileBytes(dir.File("element.png")), "icp4"));
    for (const char* name : {"p.tga", "p.psd", "p.icns"}) {
        TsxBitmap loaded(1, 1);
        ASSERT_TRUE(loaded.LoadFromFile(dir.File(name))) << name;
        EXPECT_EQ(loaded.Width(), 16) << name;
        // (14, 10) lies in the white lower-right quarter of 16 x 16, and (1, 1) in the red
        // upper-left one.
        EXPECT_EQ(PixelAt(loaded, 14, 10), White) << name;
        EXPECT_EQ(PixelAt(loaded, 1, 1), Red) << name;
    }
    TsxFilterQuartz codec;
    EXPECT_EQ(codec.GetImageSize(dir.File("p.psd")), (TsxPoint{16, 16}));
    // A file that does not exist reports 0 x 0.
    EXPECT_EQ(codec.GetImageSize(dir.File("none.png")), (TsxPoint{0, 0}));
}

TEST(Filter, RotationTurnsClockwiseIntoATruncatedSize) {
    TTempDir dir;
    ASSERT_TRUE(Quarters(200, 100)->SaveToFile(dir.File("p.png")));
    TsxBitmap loaded(1, 1);
    ASSERT_TRUE(loaded.LoadFromFile(dir.File("p.png"), 0));
    EXPECT_EQ(loaded.Width(), 200);
    EXPECT_EQ(PixelAt(loaded, 0, 0), Red);

    // A 90-degree turn is clockwise: 200 x 100 becomes 100 x 200, blue moves from the bottom left
    // to the top left, and green moves from the top right to the bottom right.
    ASSERT_TRUE(loaded.LoadFromFile(dir.File("p.png"), 90));
    EXPECT_EQ(loaded.Width(), 100);
    EXPECT_EQ(loaded.Height(), 200);
    EXPECT_EQ(PixelAt(loaded, 99, 0), Red);  // the top-left quarter turns to the top right
    EXPECT_EQ(PixelAt(loaded, 0, 0), Blue);
    EXPECT_EQ(PixelAt(loaded, 99, 199), Green);

    // At 45 degrees each side is the turned picture's bounds, (200 + 100) x cos 45 = 212.13,
    // truncated to 212. The centre is covered by the picture.
    ASSERT_TRUE(loaded.LoadFromFile(dir.File("p.png"), 45));
    EXPECT_EQ(loaded.Width(), 212);
    EXPECT_EQ(loaded.Height(), 212);
    EXPECT_EQ(AlphaAt(loaded, 106, 106), 255);
    // Loaded again at the same size over opaque pixels: the corners are still clear.
    loaded.Clear(0xFF00FF00);
    ASSERT_TRUE(loaded.LoadFromFile(dir.File("p.png"), 45));
    // A load at an unchanged size replaces every pixel instead of drawing over them, so the
    // corners outside the turned picture are clear again.
    for (auto [x, y] : {std::pair{0, 0}, {211, 0}, {0, 211}, {211, 211}}) EXPECT_EQ(AlphaAt(loaded, x, y), 0);

    // A NaN angle fails and leaves the bitmap at its last size.
    EXPECT_FALSE(loaded.LoadFromFile(dir.File("p.png"), NAN));
    EXPECT_EQ(loaded.Width(), 212);
}

// Corners of the quarters of a Width x Height bitmap, a little inside.
void ExpectCorners(const TsxBitmap& Bitmap, int Width, int Height, const std::array<TRgba, 4>& Corners,
                   int Tolerance, const std::string& What) {
    ASSERT_EQ(Bitmap.Width(), Width) << What;
    ASSERT_EQ(Bitmap.Height(), Height) << What;
    // The points sit one eighth in from each side, so for 64 x 32 they are x 8 and 55, y 4 and 27.
    // They are checked in the order top left, top right, bottom left, bottom right, the order of
    // Corners.
    const int left = Width / 8, right = Width - 1 - left, top = Height / 8, bottom = Height - 1 - top;
    const std::pair<int, int> at[] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Near(PixelAt(Bitmap, at[i].first, at[i].second), Corners[i], Tolerance))
            << What << " at " << at[i].first << "," << at[i].second;
}

// The turn asked for turns the picture as its orientation tag shows it.
TEST(Filter, APictureIsTurnedFromHowItsOrientationTagShowsIt) {
    TTempDir dir;
    const TOwned<TsxBitmap> picture = Quarters(64, 32);
    ASSERT_TRUE(picture->SaveToFile(dir.File("upright.jpg"), "quality=100"));
    const TBytes jpeg = ReadFileBytes(dir.File("upright.jpg"));
    const TGfxImage image = TGfxImage::FromPixels(picture->Bits(), 64, 32, 64 * 4);
    for (const TOrientationCase& c : OrientationCases) {
        // Red, green, blue and white as stored, moved to where this case's tag shows them.
        const std::array<TRgba, 4> shown = ShownCorners(c, std::array<TRgba, 4>{Red, Green, Blue, White});
        // A quarter turn clockwise: the left side goes to the top.
        const std::array<TRgba, 4> turned = {shown[2], shown[0], shown[3], shown[1]};
        const int w = c.ShownWidth(64, 32), h = c.ShownHeight(64, 32);
        for (const TTaggedPicture& k : TaggedPictures(c, jpeg, image)) {
            SCOPED_TRACE(k.Name);
            // Only lossy files get a tolerance, and all the others must match exactly.
            const int tolerance = k.Lossy ? 24 : 0;
            const std::string file = dir.File(k.Name);
            WriteFileBytes(file, k.File);
            TsxFilterQuartz codec;
            // The reported size is the size as shown, not as stored.
            EXPECT_EQ(codec.GetImageSize(file), (TsxPoint{float(w), float(h)}));
            TsxBitmap loaded(1, 1);
            ASSERT_TRUE(loaded.LoadFromFile(file, 0));
            ExpectCorners(loaded, w, h, shown, tolerance, "shown");
            ASSERT_TRUE(loaded.LoadFromFile(file, 90));
            ExpectCorners(loaded, h, w, turned, tolerance, "at 90");
            // With these arguments the thumbnail comes out at half the shown size (a shown 64 x 32
            // gives 32 x 16) and keeps the shown corners.
            ASSERT_TRUE(loaded.LoadThumbnailFromFile(file, 32, 8, false));
            ExpectCorners(loaded, w / 2, h / 2, shown, tolerance, "thumbnail");
        }
    }
}

TEST(Filter, ALoadReplacesThePixelsOfABitmapOfTheSameSize) {
    TTempDir dir;
    TOwned<TsxBitmap> translucent(new TsxBitmap(4, 4));
    translucent->Clear(0x800000FF);  // half-transparent red
    ASSERT_TRUE(translucent->SaveToFile(dir.File("t.png")));
    TsxBitmap target(4, 4);
    target.Clear(0xFFFF0000);  // opaque blue
    ASSERT_TRUE(target.LoadFromFile(dir.File("t.png")));
    // The pixel is the file's, not a blend over the blue: blue stays 0 and alpha is the file's
    // 128.
    EXPECT_TRUE(Near(PixelAt(target, 2, 2), {128, 0, 0, 128}, 1));
}

// A picture tagged to show turned a quarter fits by its sides as shown.
TEST(Filter, ThumbnailFitsTheLongerSide) {
    TTempDir dir;
    const TOwned<TsxBitmap> big = Quarters(1000, 500);
    ASSERT_TRUE(big->SaveToFile(dir.File("big.png")));
    ASSERT_TRUE(big->SaveToFile(dir.File("big.jpg")));
    // EXIF orientation 6 shows the 1000 x 500 picture as 500 x 1000, with its blue bottom-left
    // quarter at the top left.
    WriteFileBytes(dir.File("upright.jpg"), WithExifOrientation(ReadFileBytes(dir.File("big.jpg")), 6));
    const struct {
        const char* Name;
        int Width, Height;
        TRgba TopLeft;
    } cases[] = {
        {"big.png", 64, 32, Red},
        {"big.jpg", 64, 32, Red},
        {"upright.jpg", 32, 64, Blue},
    };
    for (const auto& c : cases) {
        TsxBitmap thumbnail(1, 1);
        // The longer side fits the 64 bound and the other side follows. 1000 x 500 gives 64 x 32
        // within 64 x 48, and a shown 500 x 1000 gives 32 x 64.
        ASSERT_TRUE(thumbnail.LoadThumbnailFromFile(dir.File(c.Name), 64, 48, true)) << c.Name;
        ASSERT_EQ(thumbnail.Width(), c.Width) << c.Name;
        ASSERT_EQ(thumbnail.Height(), c.Height) << c.Name;
        EXPECT_TRUE(Near(PixelAt(thumbnail, 2, 2), c.TopLeft, 8)) << c.Name;
    }
    TsxBitmap thumbnail(1, 1);
    ASSERT_TRUE(thumbnail.LoadThumbnailFromFile(dir.File("big.png"), 64, 48, true));
    // The failed load leaves the 64-wide thumbnail from the line before.
    EXPECT_FALSE(thumbnail.LoadThumbnailFromFile(dir.File("missing.png"), 64, 48, false));
    EXPECT_EQ(thumbnail.Width(), 64);
}

TEST(Filter, UnreadableInputLeavesTheBitmapAlone) {
    TTempDir dir;
    // Only the four bytes that open a PNG signature, then three more.
    WriteFileBytes(dir.File("junk.png"), {0x89, 'P', 'N', 'G', 1, 2, 3});
    TsxBitmap bitmap(3, 3);
    bitmap.Clear(0xFF0000FF);
    EXPECT_FALSE(bitmap.LoadFromFile(dir.File("junk.png")));
    TMemoryStream empty;
    EXPECT_FALSE(bitmap.LoadFromStream(empty));
    EXPECT_EQ(bitmap.Width(), 3);
    // Neither failure touches the red 3 x 3 bitmap.
    EXPECT_EQ(PixelAt(bitmap, 1, 1), Red);
}

// Jpeg with the size in its frame header replaced by Width x Height: its
// coded data no longer fits, but a load refused by its size never gets to it.
TBytes WithJpegFrameSize(TBytes Jpeg, int Width, int Height) {
    // Scans for the FF C0 marker of a baseline frame header. The bound i + 9 <= size keeps the
    // four size bytes at i + 5 .. i + 8 in range.
    for (std::size_t i = 2; i + 9 <= Jpeg.size(); ++i)
        if (Jpeg[i] == 0xFF && Jpeg[i + 1] == 0xC0) {
            // After the marker come a two-byte length and a precision byte, then the height and
            // width, each big-endian. For example, 8193 is written as 0x20, 0x01.
            Jpeg[i + 5] = static_cast<std::uint8_t>(Height >> 8);
            Jpeg[i + 6] = static_cast<std::uint8_t>(Height);
            Jpeg[i + 7] = static_cast<std::uint8_t>(Width >> 8);
            Jpeg[i + 8] = static_cast<std::uint8_t>(Width);
            return Jpeg;
        }
    // A JPEG without a baseline frame header fails the test and comes back unchanged.
    ADD_FAILURE() << "no baseline frame header";
    return Jpeg;
}

// The toolkit's readers would show these pictures, the BMP ones with rows of
// whatever was in memory, the GIF ones with the rest black.
TEST(Filter, APictureCutShortLeavesTheBitmapAsItWasAndSaysWhy) {
    TTempDir dir;
    // With 54 header bytes and 2560 bytes a row, 3000 bytes hold one row and part of the next, and
    // 600000 bytes hold about 234 of the 480 rows.
    const TBytes bmp = MakeBmp(ColourPicture(640, 480, 16), {.Bits = 32});
    ASSERT_TRUE(Quarters(64, 48)->SaveToFile(dir.File("whole.gif")));
    const TBytes gif = ReadFileBytes(dir.File("whole.gif"));
    ASSERT_GT(gif.size(), 100u);
    const struct {
        const char* Name;
        TBytes Bytes;
    } cases[] = {
        {"cut in its first rows.bmp", TBytes(bmp.begin(), bmp.begin() + 3000)},
        {"cut in its upper half.bmp", TBytes(bmp.begin(), bmp.begin() + 600000)},
        {"one byte short.bmp", TBytes(bmp.begin(), bmp.end() - 1)},
        {"cut in half.gif", TBytes(gif.begin(), gif.begin() + static_cast<std::ptrdiff_t>(gif.size() / 2))},
        {"three bytes short.gif", TBytes(gif.begin(), gif.end() - 3)},
    };
    for (const auto& c : cases) {
        const std::string file = dir.File(c.Name);
        WriteFileBytes(file, c.Bytes);
        TsxBitmap bitmap(3, 3);
        bitmap.Clear(0xFF0000FF);
        // The whole-picture load, the thumbnail load and the stream load all fail and leave the
        // red 3 x 3 bitmap. The failure recorded for the file is damage, not size or type.
        EXPECT_FALSE(bitmap.LoadFromFile(file)) << c.Name;
        EXPECT_FALSE(bitmap.LoadThumbnailFromFile(file, 32, 32, false)) << c.Name;
        TMemoryStream stream;
        stream.WriteBuffer(c.Bytes.data(), static_cast<std::int64_t>(c.Bytes.size()));
        stream.SetPosition(0);
        EXPECT_FALSE(bitmap.LoadFromStream(stream)) << c.Name;
        EXPECT_EQ(bitmap.Width(), 3) << c.Name;
        EXPECT_EQ(PixelAt(bitmap, 1, 1), Red) << c.Name;
        EXPECT_EQ(TsxBitmap::LoadFailure(file), "it is cut short or damaged") << c.Name;
    }
}

TEST(Filter, APictureTooLargeToLoadIsToldByItsSizeAndTheLargestRead) {
    const std::string tooLarge = "it is 20000 x 20000 pixels, and the program reads pictures of at most "
                                 "8192 x 8192 pixels (or as many in another shape)";
    // The limit is on the pixel count, 8192 x 8192 = 67108864. 16384 x 4096 has exactly as many
    // and passes, 8193 x 8192 has 8192 more and is refused, and 0 x 0 is over no limit. An
    // accepted size gives an empty refusal.
    struct TCase {
        TsxPoint Size;
        std::string Refusal;
    } cases[] = {
        {{20000, 20000}, tooLarge},
        {{8193, 8192},
         "it is 8193 x 8192 pixels, and the program reads pictures of at most 8192 x 8192 pixels (or as many in another shape)"},
        {{8192, 8192}, ""},
        {{16384, 4096}, ""},
        {{0, 0}, ""},
    };
    TsxFilterQuartz codec;
    for (const TCase& c : cases) EXPECT_EQ(codec.GetSizeRefusal(c.Size), c.Refusal) << c.Size.X << " x " << c.Size.Y;

    TTempDir dir;
    ASSERT_TRUE(WriteOversizedPng(dir.File("large.png")));
    WriteFileBytes(dir.File("junk.png"), {0x89, 'P', 'N', 'G', 1, 2, 3});
    TsxBitmap bitmap(1, 1);
    EXPECT_FALSE(bitmap.LoadFromFile(dir.File("large.png")));
    // The oversized PNG is refused by its stated 20000 x 20000.
    EXPECT_EQ(TsxBitmap::LoadFailure(dir.File("large.png")), tooLarge);
    EXPECT_EQ(TsxBitmap::LoadFailure(dir.File("junk.png")), "it is not a picture of any kind the program reads")
        << "seven bytes: short of a PNG file's signature";
    // Its size, 3 x 0 to the toolkit's wireless bitmap reader, is over no limit.
    WriteFileBytes(dir.File("no pixels.png"), {0, 0, 3, 0});
    EXPECT_EQ(TsxBitmap::LoadFailure(dir.File("no pixels.png")), "it is not a picture of any kind the program reads");
    // A file that does not exist has no recorded reason.
    EXPECT_EQ(TsxBitmap::LoadFailure(dir.File("missing.png")), "");

    ASSERT_TRUE(Quarters(16, 8)->SaveToFile(dir.File("small.jpg")));
    const TBytes smallJpeg = ReadFileBytes(dir.File("small.jpg"));
    // One pixel over the limit, in a picture whose decoding would take little
    // memory (grey) and in one that takes the most (four JPEG 2000 components).
    const std::string overBy = " pixels, and the program reads pictures of at most 8192 x 8192 pixels (or as many in another shape)";
    // Each case is one pixel over in a single direction. A half-turn tag keeps the patched 8193 x
    // 8192, and a quarter-turn tag reports it as shown, 8192 x 8193.
    const struct {
        const char* Name;
        TBytes File;
        std::string Refusal;
    } over[] = {
        {"wide.png", MakeUniformPng(8193, 8192, 8, 0, {10}), "it is 8193 x 8192" + overBy},
        {"tall.png", MakeUniformPng(8192, 8193, 8, 0, {10}), "it is 8192 x 8193" + overBy},
        {"wide.jp2", MakeBlankJ2k(8193, 8192, 4), "it is 8193 x 8192" + overBy},
        // Sizes as the picture shows.
        {"wide, tagged a half turn.jpg", WithExifOrientation(WithJpegFrameSize(smallJpeg, 8193, 8192), 3),
         "it is 8193 x 8192" + overBy},
        {"wide, tagged a quarter turn.jpg", WithExifOrientation(WithJpegFrameSize(smallJpeg, 8193, 8192), 6),
         "it is 8192 x 8193" + overBy},
    };
    for (const auto& c : over) {
        WriteFileBytes(dir.File(c.Name), c.File);
        EXPECT_FALSE(bitmap.LoadFromFile(dir.File(c.Name))) << c.Name;
        EXPECT_EQ(TsxBitmap::LoadFailure(dir.File(c.Name)), c.Refusal) << c.Name;
    }
}

// An icon file is decoded element by element: the decodes it took tell how
// often it was read. Its large damaged element fails each time.
TEST(Filter, ACodecObjectReadsAFileOnceForAllItIsAskedAboutIt) {
    TTempDir dir;
    const TBytes damaged = MakeDamagedPng(512, 300, 8, 0, {9});
    // opens.ico holds a damaged 512 x 300 PNG element and a sound 16 x 16 one, and fails.ico holds
    // two damaged elements.
    WriteFileBytes(dir.File("opens.ico"), MakeIcoFile({{0, damaged}, {16, MakeUniformPng(16, 16, 8, 2, {0, 255, 0})}}));
    WriteFileBytes(dir.File("fails.ico"), MakeIcoFile({{0, damaged}, {0, MakeDamagedPng(400, 200, 8, 0, {9})}}));

    // IconElementDecodes counts decodes across calls, so only its increase is compared.
    std::uint64_t before = IconElementDecodes();
    TsxFilterQuartz codec;
    TsxBitmap loaded(1, 1), thumb(1, 1);
    EXPECT_TRUE(codec.LoadFromFile(dir.File("opens.ico"), 0, loaded));
    EXPECT_EQ(loaded.Width(), 16);
    EXPECT_EQ(codec.GetImageSize(dir.File("opens.ico")), (TsxPoint{16, 16}));
    EXPECT_TRUE(codec.LoadThumbnailFromFile(dir.File("opens.ico"), 8, 8, false, thumb));
    EXPECT_EQ(thumb.Width(), 8);
    // The load, the size query and the thumbnail on one codec object decode each element once, 2
    // decodes in all.
    EXPECT_EQ(IconElementDecodes() - before, 2u) << "the damaged element and the sound one, once";

    // A failed load and its reason.
    before = IconElementDecodes();
    // Starting from "stale" shows that the failed load overwrites the reason.
    std::string why = "stale";
    EXPECT_FALSE(loaded.LoadFromFile(dir.File("fails.ico"), 0, why));
    EXPECT_EQ(why, "it is cut short or damaged") << "no element decodes";
    // This load goes through the bitmap, not the codec object, and still decodes each damaged
    // element only once.
    EXPECT_EQ(IconElementDecodes() - before, 2u) << "each damaged element once";
    ASSERT_TRUE(WriteOversizedPng(dir.File("large.png")));
    EXPECT_FALSE(loaded.LoadFromFile(dir.File("large.png"), 0, why));
    EXPECT_EQ(why, "it is 20000 x 20000 pixels, and the program reads pictures of at most 8192 x 8192 pixels (or as "
                   "many in another shape)");
    // After both failures the bitmap still holds the 16 x 16 icon, and the next successful load
    // sets the reason to "".
    EXPECT_EQ(loaded.Width(), 16) << "a failed load leaves the bitmap";
    EXPECT_TRUE(loaded.LoadFromFile(dir.File("opens.ico"), 0, why));
    EXPECT_EQ(why, "");

    // What the object writes itself replaces what it read.
    ASSERT_TRUE(Quarters(6, 4)->SaveToFile(dir.File("p.jp2")));
    EXPECT_TRUE(codec.LoadFromFile(dir.File("p.jp2"), 0, loaded));
    EXPECT_TRUE(codec.SaveToFile(dir.File("p.jp2"), *Quarters(10, 3), ""));
    EXPECT_TRUE(codec.LoadFromFile(dir.File("p.jp2"), 0, loaded));
    EXPECT_EQ(loaded.Width(), 10);
    EXPECT_EQ(codec.GetImageSize(dir.File("p.jp2")), (TsxPoint{10, 3}));
}

TEST(Filter, StreamsRoundTripFromTheirPosition) {
    const TOwned<TsxBitmap> picture = Quarters(6, 4);
    TMemoryStream stream;
    stream.WriteString("prefix");
    ASSERT_TRUE(picture->SaveToStream(stream));
    // "prefix" takes six bytes, so the picture starts at position 6, where the load begins.
    stream.SetPosition(6);
    TsxBitmap loaded(1, 1);
    ASSERT_TRUE(loaded.LoadFromStream(stream));
    EXPECT_EQ(loaded.Width(), 6);
    // (5, 3) lies in the white bottom-right quarter of 6 x 4.
    EXPECT_TRUE(Near(PixelAt(loaded, 5, 3), White, 32));
}

TEST(Filter, WorkerThreadsLoadIntoBitmapsOfTheirOwn) {
    TTempDir dir;
    ASSERT_TRUE(Quarters(300, 200)->SaveToFile(dir.File("p.jpg")));
    std::vector<int> widths(4, 0);
    std::vector<std::thread> workers;
    for (std::size_t i = 0; i < widths.size(); ++i)
        workers.emplace_back([&, i] {
            TOwned<TsxBitmap> bitmap(new TsxBitmap(1, 1));
            if (i % 2 ? bitmap->LoadThumbnailFromFile(dir.File("p.jpg"), 30, 30, false)
                      : bitmap->LoadFromFile(dir.File("p.jpg"), 90))
                widths[i] = bitmap->Width();
        });
    for (std::thread& t : workers) t.join();
    EXPECT_EQ(widths, (std::vector<int>{200, 30, 200, 30}));
}

}  // namespace
