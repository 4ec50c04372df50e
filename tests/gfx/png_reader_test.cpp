// The codec's PNG reader: the pictures it makes, pixel for pixel as the
// toolkit's reader makes them but where it differs on purpose; files cut
// short; chunks that claim more than they hold.
#include "platform/gfx/png_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "platform/gfx/decode_damage.h"
#include "tests/gfx/png_fixtures.h"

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
TEST(PngReader, ReadsEveryKindOfPictureAsTheToolkitsReaderDoes) {
    const TComparedCase cases[] = {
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
    // libpng's warnings about indexes past a palette, from both readers.
    TDamageWatch quiet;
    quiet.KeepQuiet();
    for (const TComparedCase& c : cases) {
        SCOPED_TRACE(c.What);
        TPngHeader header = c.Header;
        const std::vector<std::uint16_t> samples = SteppedSamples(header, c.Levels);
        if (c.TransparentPixel >= 0) header.Transparency = ColourOfPixel(header, samples, c.TransparentPixel);
        const TBytes file = MakePng(header, samples);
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

}  // namespace png_reader_test
