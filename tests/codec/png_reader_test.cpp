// The codec's PNG reader: the pictures it makes, pixel for pixel as the
// toolkit's reader makes them but where it differs on purpose; files cut
// short; chunks that claim more than they hold.
#include "platform/codec/png_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "platform/codec/decode_damage.h"
#include "platform/codec/qt_reading.h"
#include "platform/gfx/image_reduce.h"
#include "tests/codec/png_fixtures.h"
#include "tests/codec/uniform_pictures.h"
#include "tests/support/memory_limit.h"

namespace png_reader_test {

QImage ToolkitReads(const TBytes& File) {
    QByteArray bytes(reinterpret_cast<const char*>(File.data()), static_cast<qsizetype>(File.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    return reader.read();
}

QImage Decoded(const TBytes& File) {
    std::string failure;
    return DecodePngImage(File.data(), File.size(), failure);
}

// Every sample of every pixel, stepping through all Levels values (a prime
// step: every level comes within Levels samples).
std::vector<std::uint16_t> SteppedSamples(const TPngHeader& Header, unsigned Levels) {
    std::vector<std::uint16_t> samples(std::size_t(Header.Width) * Header.Height * SamplesPerPixel(Header.ColourType));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::uint16_t>(i * 7919 % Levels);
    return samples;
}

// The transparency chunk naming the colour of the pixel at Index.
TBytes ColourOfPixel(const TPngHeader& Header, const std::vector<std::uint16_t>& Samples, int Index) {
    TBytes chunk;
    const int channels = SamplesPerPixel(Header.ColourType);
    for (int c = 0; c < channels; ++c) PutBE(chunk, Samples[std::size_t(Index) * channels + c], 2);
    return chunk;
}

// Entries colours that all differ.
TBytes Palette(int Entries) {
    TBytes palette;
    for (int i = 0; i < Entries; ++i)
        palette.insert(palette.end(), {static_cast<std::uint8_t>(i * 53 % 256), static_cast<std::uint8_t>(i * 101 % 256),
                                       static_cast<std::uint8_t>(255 - i * 7 % 256)});
    return palette;
}

// Entries alphas, the first transparent, the others stepping up.
TBytes Alphas(int Entries) {
    TBytes alphas;
    for (int i = 0; i < Entries; ++i) alphas.push_back(static_cast<std::uint8_t>(i * 37 % 256));
    return alphas;
}

using TRgba16 = std::array<int, 4>;

// Straight, 16 bits a channel; a transparent pixel's colour, which the
// codec's premultiplied pixels lose, as 0.
std::vector<TRgba16> PixelsOf(const QImage& Image) {
    const QImage deep = Image.convertToFormat(QImage::Format_RGBA64);
    std::vector<TRgba16> pixels;
    for (int y = 0; y < deep.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgba64*>(deep.constScanLine(y));
        for (int x = 0; x < deep.width(); ++x) {
            const QRgba64 p = row[x];
            pixels.push_back(p.alpha() ? TRgba16{p.red(), p.green(), p.blue(), p.alpha()} : TRgba16{});
        }
    }
    return pixels;
}

struct TComparedCase {
    std::string What;
    TPngHeader Header;
    unsigned Levels;  // of every sample
    // Grey and RGB: the pixel whose colour the transparency chunk names; -1:
    // the header's chunk stands.
    int TransparentPixel = -1;
    // Empty: as the toolkit's reader reads it.
    std::vector<TRgba16> Expected = {};
};

// Every colour type at every bit depth, with and without a transparency
// chunk, palettes full and short, interlaced or not.
const std::vector<TComparedCase>& EveryKindOfPicture() {
    static const std::vector<TComparedCase> cases = {
        {"grey, 1 bit", {7, 3, 1, pngGrey}, 2},
        {"grey, 1 bit, white transparent", {7, 3, 1, pngGrey}, 2, 1},
        {"grey, 2 bits", {5, 2, 2, pngGrey}, 4},
        {"grey, 2 bits, a level transparent", {5, 2, 2, pngGrey}, 4, 2},
        {"grey, 2 bits, the top level transparent", {5, 2, 2, pngGrey, false, {}, {0, 3}}, 4},
        {"grey, 2 bits, a transparent level past the depth", {5, 2, 2, pngGrey, false, {}, {0, 4}}, 4},
        {"grey, 4 bits", {17, 2, 4, pngGrey}, 16},
        {"grey, 4 bits, a level transparent", {17, 2, 4, pngGrey}, 16, 3},
        {"grey, 8 bits", {16, 17, 8, pngGrey}, 256},
        {"grey, 8 bits, black transparent", {16, 17, 8, pngGrey}, 256, 0},
        {"grey, 16 bits", {6, 5, 16, pngGrey}, 65536},
        {"grey, 16 bits, a level transparent", {6, 5, 16, pngGrey}, 65536, 4},
        {"RGB, 8 bits", {9, 4, 8, pngRgb}, 256},
        {"RGB, 8 bits, a colour transparent", {9, 4, 8, pngRgb}, 256, 5},
        {"RGB, 16 bits", {4, 3, 16, pngRgb}, 65536},
        {"palette of 1 bit, full", {9, 2, 1, pngPalette, false, Palette(2)}, 2},
        {"palette of 1 bit, one colour, indexes past it", {9, 2, 1, pngPalette, false, Palette(1)}, 2},
        {"palette of 2 bits, full, fewer alphas than colours", {5, 3, 2, pngPalette, false, Palette(4), Alphas(2)}, 4},
        {"palette of 4 bits, short, indexes past it", {7, 5, 4, pngPalette, false, Palette(5)}, 16},
        {"palette of 8 bits, full, an alpha for each", {32, 9, 8, pngPalette, false, Palette(256), Alphas(256)}, 256},
        {"palette of 8 bits, short, one alpha", {6, 4, 8, pngPalette, false, Palette(3), Alphas(1)}, 3},
        {"palette of 8 bits, short, indexes past it", {6, 4, 8, pngPalette, false, Palette(3)}, 256},
        {"grey and alpha, 8 bits", {11, 3, 8, pngGreyAlpha}, 256},
        {"grey and alpha, 16 bits", {5, 4, 16, pngGreyAlpha}, 65536},
        {"RGBA, 8 bits", {8, 7, 8, pngRgba}, 256},
        {"RGBA, 16 bits", {3, 5, 16, pngRgba}, 65536},
        {"interlaced RGBA, 8 bits", {9, 10, 8, pngRgba, true}, 256},
        {"interlaced grey, 2 bits, a level transparent", {13, 9, 2, pngGrey, true}, 4, 7},
        {"interlaced palette of 4 bits, short", {10, 11, 4, pngPalette, true, Palette(9)}, 16},
        {"interlaced RGB, 16 bits", {8, 8, 16, pngRgb, true}, 65536},
        {"interlaced grey, 8 bits, one pixel", {1, 1, 8, pngGrey, true}, 256},
        // The toolkit's reader leaves a 16-bit colour picture opaque.
        {"RGB, 16 bits, a colour transparent",
         {3, 1, 16, pngRgb},
         65536,
         1,
         {{0, 7919, 15838, 65535}, {0, 0, 0, 0}, {47514, 55433, 63352, 65535}}},
    };
    return cases;
}

// The case's picture, of its own size or of Width x Height.
TBytes PictureOf(const TComparedCase& Case, int Width = 0, int Height = 0) {
    TPngHeader header = Case.Header;
    if (Width > 0) {
        header.Width = Width;
        header.Height = Height;
    }
    const std::vector<std::uint16_t> samples = SteppedSamples(header, Case.Levels);
    if (Case.TransparentPixel >= 0) header.Transparency = ColourOfPixel(header, samples, Case.TransparentPixel);
    return MakePng(header, samples);
}

TEST(PngReader, ReadsEveryKindOfPictureAsTheToolkitsReaderDoes) {
    // libpng's warnings about indexes past a palette, from both readers.
    TDamageWatch quiet;
    quiet.KeepQuiet();
    for (const TComparedCase& c : EveryKindOfPicture()) {
        SCOPED_TRACE(c.What);
        const TPngHeader& header = c.Header;
        const TBytes file = PictureOf(c);
        const QImage ours = Decoded(file);
        ASSERT_FALSE(ours.isNull());
        ASSERT_EQ(ours.width(), header.Width);
        ASSERT_EQ(ours.height(), header.Height);
        if (!c.Expected.empty()) {
            EXPECT_EQ(PixelsOf(ours), c.Expected);
            continue;
        }
        const QImage toolkits = ToolkitReads(file);
        ASSERT_FALSE(toolkits.isNull());
        // Indexed, grey and deep pictures stay so.
        EXPECT_EQ(ours.depth(), toolkits.depth());
        EXPECT_EQ(ours.isGrayscale(), toolkits.isGrayscale());
        EXPECT_EQ(PixelsOf(ours), PixelsOf(toolkits));
    }
}

// The whole picture as the codec shows it, reduced by area to FitInto(MaxPixelSize).
QImage ReducedByArea(const QImage& Picture, int MaxPixelSize) {
    const QSize fit = FitInto(Picture.size(), MaxPixelSize);
    return AreaAveragedPart(Picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied), fit,
                            QRect(QPoint(0, 0), fit));
}

QImage Thumbnail(const TBytes& File, int MaxPixelSize) {
    std::string failure;
    const QImage thumbnail = DecodePngThumbnail(File.data(), File.size(), MaxPixelSize, failure);
    EXPECT_EQ(failure, "");
    return thumbnail;
}

// A thumbnail decoded row by row (or, interlaced, whole) has the pixels of
// the whole picture reduced, to the last bit: every kind of picture, in its
// own size and in strips of one row and one column, at its own size, a
// pixel smaller, at a share that is no whole fraction, and at one pixel.
TEST(PngReader, AThumbnailIsTheWholePictureReducedByArea) {
    const struct {
        const char* What;
        int Width, Height;  // 0: the case's own
    } shapes[] = {{"own size", 0, 0}, {"one row", 37, 1}, {"one column", 1, 29}, {"53 x 31", 53, 31}};
    TDamageWatch quiet;
    quiet.KeepQuiet();
    for (const TComparedCase& c : EveryKindOfPicture())
        for (const auto& shape : shapes) {
            const TBytes file = PictureOf(c, shape.Width, shape.Height);
            const QImage whole = Decoded(file);
            ASSERT_FALSE(whole.isNull()) << c.What << ", " << shape.What;
            const int longest = std::max(whole.width(), whole.height());
            for (const int maxPixelSize : {longest, longest - 1, longest * 2 / 3, 1}) {
                if (maxPixelSize < 1) continue;
                SCOPED_TRACE(c.What + ", " + shape.What + ", at " + std::to_string(maxPixelSize));
                const QImage thumbnail = Thumbnail(file, maxPixelSize);
                ASSERT_EQ(thumbnail.size(), FitInto(whole.size(), maxPixelSize));
                EXPECT_EQ(thumbnail, ReducedByArea(whole, maxPixelSize));
            }
        }
}

// A thumbnail of more pixels than the codec's limit is refused before any
// row is decoded, with no words (its size tells why); one within it is
// decoded, here to find its header's size a lie. The file holds one row.
TEST(PngReader, AThumbnailOverThePixelLimitIsRefusedUntold) {
    const struct {
        const char* What;
        std::uint32_t Width, Height;
        bool Decoded;
    } cases[] = {
        {"at the limit", 8192, 8192, true},
        {"a column over", 8193, 8192, false},
        {"a strip a pixel over", 16384 * 4096 + 1, 1, false},
        {"a row as long as the format allows", 0x7FFFFFFF, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const TBytes file = WithPngSize(MakeUniformPng(1, 1, 8, pngRgb, {10, 20, 30}), c.Width, c.Height);
        std::string failure;
        EXPECT_TRUE(DecodePngThumbnail(file.data(), file.size(), 100, failure).isNull());
        EXPECT_EQ(failure.empty(), !c.Decoded) << failure;
    }
}

// A picture of stepped 8-bit RGB samples: its compressed rows take every
// byte of its image data.
TBytes SteppedRgb(int Width, int Height) {
    const TPngHeader header(Width, Height, 8, pngRgb);
    return MakePng(header, SteppedSamples(header, 256));
}

std::uint32_t BigEndianAt(const TBytes& Bytes, std::size_t At) {
    return std::uint32_t(Bytes[At]) << 24 | Bytes[At + 1] << 16 | Bytes[At + 2] << 8 | Bytes[At + 3];
}

// Where the first chunk of Type starts in a PNG file.
std::size_t ChunkAt(const TBytes& File, const char* Type) {
    std::size_t at = 8;
    while (at + 8 <= File.size() && std::memcmp(&File[at + 4], Type, 4) != 0) at += 12 + BigEndianAt(File, at);
    return at;
}

std::size_t ChunkEnd(const TBytes& File, const char* Type) {
    const std::size_t at = ChunkAt(File, Type);
    return at + 12 + BigEndianAt(File, at);
}

TBytes Chunk(const char* Type, const TBytes& Content) {
    TBytes chunk;
    PutPngChunk(chunk, Type, Content);
    return chunk;
}

// The file with Inserted put in at At.
TBytes WithBytesAt(TBytes File, std::size_t At, const TBytes& Inserted) {
    File.insert(File.begin() + static_cast<std::ptrdiff_t>(At), Inserted.begin(), Inserted.end());
    return File;
}

TBytes FirstBytes(const TBytes& File, std::size_t Count) { return TBytes(File.begin(), File.begin() + Count); }

// A chunk's header claiming Length bytes, and none of them.
TBytes ChunkClaiming(const char* Type, std::uint32_t Length) {
    TBytes header;
    PutBE(header, Length, 4);
    header.insert(header.end(), Type, Type + 4);
    return header;
}

// The file with its single image data chunk split in two, the first
// holding all of its compressed data but the last Rest bytes.
TBytes WithImageDataInTwo(const TBytes& File, std::size_t Rest) {
    const std::size_t at = ChunkAt(File, "IDAT"), length = BigEndianAt(File, at);
    const TBytes data(File.begin() + at + 8, File.begin() + at + 8 + length);
    const auto split = data.begin() + static_cast<std::ptrdiff_t>(length - Rest);
    const TBytes first(data.begin(), split), second(split, data.end());
    TBytes file = FirstBytes(File, at);
    for (const TBytes& part : {Chunk("IDAT", first), Chunk("IDAT", second), Chunk("IEND", {})})
        file.insert(file.end(), part.begin(), part.end());
    return file;
}

struct TReadCase {
    std::string What;
    TBytes File;
    std::string Failure;  // libpng's words, or that the data ends early; empty: the picture opens
};

// Each case's file through Read (DecodePngImage's signature): refused for
// its failure, or opened with Expected's pixels.
template <class TRead>
void ExpectReadAsTold(const std::vector<TReadCase>& Cases, const QImage& Expected, TRead Read) {
    ASSERT_FALSE(Expected.isNull());
    for (const TReadCase& c : Cases) {
        SCOPED_TRACE(c.What);
        std::string failure;
        const QImage image = Read(c.File, failure);
        EXPECT_EQ(failure, c.Failure);
        EXPECT_EQ(image.isNull(), !c.Failure.empty());
        if (!image.isNull()) {
            EXPECT_EQ(PixelsOf(image), PixelsOf(Expected));
        }
    }
}

const std::string EndedEarly = "the data ends early";

// Only what follows the image data may be missing: the pixels of a picture
// cut short there are whole. A cut before the end of the image data's
// checksum leaves pixels that cannot be trusted.
TEST(PngReader, OpensWhenOnlyWhatFollowsItsImageDataIsMissing) {
    const TBytes whole = SteppedRgb(12, 7);
    const std::size_t imageDataEnd = ChunkEnd(whole, "IDAT");
    ASSERT_EQ(imageDataEnd, whole.size() - 12);
    const TBytes textAfter = WithBytesAt(whole, imageDataEnd, Chunk("tEXt", {'k', 0, 'a', 'b', 'c', 'd', 'e'}));
    TBytes badChecksum = whole;
    badChecksum[imageDataEnd - 1] ^= 0xFF;
    const TBytes inTwo = WithImageDataInTwo(whole, BigEndianAt(whole, ChunkAt(whole, "IDAT")) / 2);
    const TBytes emptySecond = WithImageDataInTwo(whole, 0);
    const std::vector<TReadCase> cases = {
        {"whole", whole, ""},
        {"its end chunk's checksum a byte short", FirstBytes(whole, whole.size() - 1), ""},
        {"its end chunk's checksum four bytes short", FirstBytes(whole, whole.size() - 4), ""},
        {"half its end chunk's header", FirstBytes(whole, whole.size() - 8), ""},
        {"no end chunk", FirstBytes(whole, imageDataEnd), ""},
        {"cut inside a text chunk after the image data", FirstBytes(textAfter, imageDataEnd + 10), ""},
        {"a chunk after the image data claiming more than the file holds",
         WithBytesAt(FirstBytes(whole, imageDataEnd), imageDataEnd, ChunkClaiming("tEXt", 0x7FFFFFFF)), ""},
        {"image data in two chunks, no end chunk", FirstBytes(inTwo, inTwo.size() - 12), ""},
        {"the image data's checksum a byte short", FirstBytes(whole, imageDataEnd - 1), EndedEarly},
        {"the image data's checksum missing", FirstBytes(whole, imageDataEnd - 4), EndedEarly},
        {"cut in the compressed data's own check value", FirstBytes(whole, imageDataEnd - 6), EndedEarly},
        {"cut in the middle of the image data", FirstBytes(whole, (ChunkAt(whole, "IDAT") + imageDataEnd) / 2),
         EndedEarly},
        {"image data in two chunks, cut after the first", FirstBytes(inTwo, ChunkEnd(inTwo, "IDAT")), EndedEarly},
        {"an empty image data chunk after the rest, cut before its checksum",
         FirstBytes(emptySecond, ChunkEnd(emptySecond, "IDAT") + 8), EndedEarly},
        {"the image data's checksum wrong, no end chunk", FirstBytes(badChecksum, imageDataEnd), "IDAT: CRC error"},
    };
    ExpectReadAsTold(cases, Decoded(whole), [](const TBytes& File, std::string& Failure) {
        return DecodePngImage(File.data(), File.size(), Failure);
    });
    // A thumbnail, its rows reduced as they come, is refused alike.
    ExpectReadAsTold(cases, ReducedByArea(Decoded(whole), 5), [](const TBytes& File, std::string& Failure) {
        return DecodePngThumbnail(File.data(), File.size(), 5, Failure);
    });
}

// A chunk the pixels do not need costs no memory, whatever length it claims:
// with little memory left, a claim of 2 GiB in a file of a few bytes is
// refused at the file's end, and a whole picture opens around a chunk far
// larger than what is left.
TEST(PngReader, PassesOverTheChunksItDoesNotUseWhateverTheyClaim) {
    const TBytes whole = SteppedRgb(9, 5);
    const std::size_t header = ChunkEnd(whole, "IHDR"), imageData = ChunkAt(whole, "IDAT");
    // The header, then a chunk claiming 2 GiB and three bytes of it.
    auto claiming = [&](const char* Type) {
        TBytes file = WithBytesAt(FirstBytes(whole, header), header, ChunkClaiming(Type, 0x7FFFFFFF));
        file.insert(file.end(), {'a', 'b', 'c'});
        return file;
    };
    ASSERT_EQ(claiming("tEXt").size(), 44u);
    // Larger than the largest allocation the C library may take from free
    // memory it holds: it must ask the system, which refuses.
    TBytes text(40u << 20, 'x');
    text[1] = 0;
    const TBytes largeText = Chunk("tEXt", text), largePrivate = Chunk("prVt", text);
    const std::vector<TReadCase> cases = {
        {"a text chunk claiming 2 GiB after the header, 44 bytes in all", claiming("tEXt"), EndedEarly},
        {"a compressed text chunk claiming 2 GiB", claiming("zTXt"), EndedEarly},
        {"an international text chunk claiming 2 GiB", claiming("iTXt"), EndedEarly},
        {"a suggested palette claiming 2 GiB", claiming("sPLT"), EndedEarly},
        {"a physical scale claiming 2 GiB", claiming("sCAL"), EndedEarly},
        {"a pixel calibration claiming 2 GiB", claiming("pCAL"), EndedEarly},
        {"an Exif chunk claiming 2 GiB", claiming("eXIf"), EndedEarly},
        {"a colour profile claiming 2 GiB", claiming("iCCP"), EndedEarly},
        {"a private chunk claiming 2 GiB", claiming("prVt"), EndedEarly},
        {"a 40 MiB text chunk before the image data", WithBytesAt(whole, imageData, largeText), ""},
        {"a 40 MiB text chunk after the image data", WithBytesAt(whole, ChunkEnd(whole, "IDAT"), largeText), ""},
        {"a 40 MiB private chunk before the image data", WithBytesAt(whole, imageData, largePrivate), ""},
    };
    // libpng's warning about each chunk larger than it would keep.
    TDamageWatch quiet;
    quiet.KeepQuiet();
    ExpectReadAsTold(cases, Decoded(whole), [](const TBytes& File, std::string& Failure) {
        const TMemoryLimit limit(16u << 20);
        EXPECT_TRUE(limit.Set());
        return DecodePngImage(File.data(), File.size(), Failure);
    });
    ExpectReadAsTold(cases, ReducedByArea(Decoded(whole), 4), [](const TBytes& File, std::string& Failure) {
        const TMemoryLimit limit(16u << 20);
        EXPECT_TRUE(limit.Set());
        return DecodePngThumbnail(File.data(), File.size(), 4, Failure);
    });
}

// A PNG file holds one picture; other files hold several, each read by its
// index.
TEST(PngReader, APngFileGivesItsPictureAtTheFirstIndexOnly) {
    const TBytes png = SteppedRgb(24, 16);
    const struct {
        int Index;
        bool Opens;
    } cases[] = {{0, true}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Index);
        const QImage image = ReadPictureFromBytes(png.data(), png.size(), c.Index);
        EXPECT_EQ(image.isNull(), !c.Opens);
        if (c.Opens) {
            EXPECT_EQ(image.size(), QSize(24, 16));
        }
    }
}

}  // namespace png_reader_test
