// Thumbnails keep their pictures' colours whatever the format and depth a
// decoder gives them in: one bit a pixel, indexed, grey, 16 bits a channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QRgba64>

#include "platform/codec/codec.h"
#include "platform/codec/qt_reading.h"
#include "platform/gfx/image_transform.h"
#include "platform/gfx/qt_bridge.h"
#include "tests/codec/picture_fixtures.h"
#include "tests/codec/png_fixtures.h"

namespace thumbnail_colours_test {

using TColour = std::array<std::uint8_t, 3>;  // R, G, B

// Every picture: Colours colours in diagonal bands of blocks 5 wide and 3
// high, so that a reduction blends them.
int IndexAt(int X, int Y, int Colours) { return (X / 5 + Y / 3) % Colours; }

// Colours far from black, white and one another.
TColour ColourOf(int Index) {
    return {static_cast<std::uint8_t>((Index * 97 + 60) % 256), static_cast<std::uint8_t>((Index * 59 + 150) % 256),
            static_cast<std::uint8_t>((Index * 31 + 20) % 256)};
}

// Translucent for every colour but the first.
std::uint16_t AlphaOf(int Index) { return static_cast<std::uint16_t>(65535 - Index * 9000); }

TBytes PaletteOf(int Colours) {
    TBytes palette;
    for (int i = 0; i < Colours; ++i) {
        const TColour c = ColourOf(i);
        palette.insert(palette.end(), c.begin(), c.end());
    }
    return palette;
}

// The samples of a PNG of the colour type: palette indexes, grey levels
// spread over the bit depth, or the colours (and alpha) at 16 bits.
std::vector<std::uint16_t> PngSamples(const TPngHeader& Header, int Colours) {
    const int channels = SamplesPerPixel(Header.ColourType), top = (1 << Header.BitDepth) - 1;
    std::vector<std::uint16_t> ofColour;
    for (int i = 0; i < Colours; ++i) {
        const TColour c = ColourOf(i);
        switch (Header.ColourType) {
            case pngPalette: ofColour.push_back(static_cast<std::uint16_t>(i)); break;
            case pngGrey: ofColour.push_back(static_cast<std::uint16_t>(i * top / (Colours - 1))); break;
            case pngGreyAlpha:
                ofColour.insert(ofColour.end(), {static_cast<std::uint16_t>(c[1] * 257), AlphaOf(i)});
                break;
            default:
                for (const std::uint8_t channel : c) ofColour.push_back(static_cast<std::uint16_t>(channel * 257));
                if (Header.ColourType == pngRgba) ofColour.push_back(AlphaOf(i));
        }
    }
    const std::size_t rowSize = std::size_t(Header.Width) * channels;
    std::vector<std::uint16_t> samples(rowSize * Header.Height);
    // The rows repeat after Colours bands of three: those are made, the
    // others copied.
    const std::size_t period = std::min(rowSize * 3 * Colours, samples.size());
    for (std::size_t at = 0; at < period; at += channels) {
        const int x = static_cast<int>(at % rowSize) / channels, y = static_cast<int>(at / rowSize);
        std::copy_n(&ofColour[std::size_t(IndexAt(x, y, Colours)) * channels], channels, &samples[at]);
    }
    for (std::size_t at = period; at < samples.size(); at += period)
        std::copy_n(samples.begin(), std::min(period, samples.size() - at), samples.begin() + std::ptrdiff_t(at));
    return samples;
}

using TMake = std::function<TBytes(int Width, int Height)>;

TMake Png(int BitDepth, int ColourType, int Colours, TBytes Transparency = {}) {
    return [=](int Width, int Height) {
        TPngHeader header(Width, Height, BitDepth, ColourType, false,
                          ColourType == pngPalette ? PaletteOf(Colours) : TBytes{}, Transparency);
        return MakePng(header, PngSamples(header, Colours));
    };
}

using TPicture = std::function<QImage(int Width, int Height)>;

// Of one bit a pixel or indexed, of Colours colours, or black and white for
// the formats that have no others.
TPicture Indexed(QImage::Format Depth, int Colours, bool BlackAndWhite = false) {
    return [=](int Width, int Height) {
        QImage picture(Width, Height, Depth);
        QList<QRgb> table;
        for (int i = 0; i < Colours; ++i) {
            const TColour c = ColourOf(i);
            table.append(BlackAndWhite ? (i ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) : qRgb(c[0], c[1], c[2]));
        }
        picture.setColorTable(table);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) picture.setPixel(x, y, static_cast<uint>(IndexAt(x, y, Colours)));
        return picture;
    };
}

// Six colours and their alphas at 16 bits a channel, in Depth.
TPicture Deep(QImage::Format Depth) {
    return [=](int Width, int Height) {
        QImage picture(Width, Height, QImage::Format_RGBA64);
        for (int y = 0; y < Height; ++y) {
            auto* row = reinterpret_cast<QRgba64*>(picture.scanLine(y));
            for (int x = 0; x < Width; ++x) {
                const int index = IndexAt(x, y, 6);
                const TColour c = ColourOf(index);
                row[x] = QRgba64::fromRgba64(c[0] * 257, c[1] * 257, c[2] * 257, AlphaOf(index));
            }
        }
        return picture.convertToFormat(Depth);
    };
}

// Picture written by the toolkit's own writer of Format.
TMake Written(const char* Format, TPicture Picture) {
    return [=](int Width, int Height) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(QImageWriter(&buffer, Format).write(Picture(Width, Height))) << Format;
        return TBytes(bytes.begin(), bytes.end());
    };
}

// Through the codec's GIF writer, which keeps every colour of a picture of
// up to 255.
TMake Gif(int Colours) {
    return [=](int Width, int Height) {
        TBytes bytes;
        EXPECT_TRUE(EncodeImage(GfxImageFromQt(Indexed(QImage::Format_Indexed8, Colours)(Width, Height)), itGif,
                                std::nullopt, bytes));
        return bytes;
    };
}

struct TFormatCase {
    std::string What;
    TMake Make;
    QImage::Format Decoded;  // as the decoder gives the full picture: the row's reason
    // Reduced by area as it is decoded, whatever its size: a PNG file.
    bool ReducedAsDecoded = false;
};

struct TSizeCase {
    std::string What;
    int Width, Height, MaxPixelSize;
    // Only a path of the toolkit's scaling tells this size from the others.
    bool ForTheToolkitsScaling = false;
};

// Of any channel, between two pictures of one size.
struct TDifference {
    double Mean = 0;
    int Largest = 0;
};

TDifference DifferenceOf(const TGfxImage& A, const TGfxImage& B) {
    TDifference d;
    for (int y = 0; y < A.Height(); ++y) {
        const std::uint8_t* a = PixelOf(A, 0, y);
        const std::uint8_t* b = PixelOf(B, 0, y);
        for (int n = 0; n < A.Width() * 4; ++n) {
            const int step = std::abs(a[n] - b[n]);
            d.Mean += step;
            d.Largest = std::max(d.Largest, step);
        }
    }
    d.Mean /= 4.0 * A.Width() * A.Height();
    return d;
}

// Each format's thumbnail at each size is its full picture reduced by area,
// within what the toolkit's smooth reduction differs by (it rounds down).
// The sizes take every path the toolkit's scaling takes with a picture of a
// format it does not average as it is: to exactly half or more, under 2^20
// pixels, it is painted in colour; to less than half, or from 2^20 pixels
// up, it is averaged and given back in its own format (16 bits a channel:
// averaged with the alpha wrong).
TEST(ThumbnailColours, EveryFormatAndDepthKeepsItsColours) {
    const TFormatCase formats[] = {
        {"PNG palette of 1 bit", Png(1, pngPalette, 2), QImage::Format_Mono, true},
        {"PNG palette of 1 bit, translucent", Png(1, pngPalette, 2, {90, 255}), QImage::Format_Mono, true},
        {"PNG palette of 2 bits", Png(2, pngPalette, 4), QImage::Format_Indexed8, true},
        {"PNG palette of 4 bits", Png(4, pngPalette, 16), QImage::Format_Indexed8, true},
        {"PNG palette of 8 bits, 200 colours", Png(8, pngPalette, 200), QImage::Format_Indexed8, true},
        {"PNG grey of 1 bit", Png(1, pngGrey, 2), QImage::Format_Mono, true},
        {"PNG grey of 2 bits", Png(2, pngGrey, 4), QImage::Format_Indexed8, true},
        {"PNG grey of 4 bits", Png(4, pngGrey, 16), QImage::Format_Indexed8, true},
        {"PNG grey of 8 bits, a level transparent", Png(8, pngGrey, 7, {0, 85}), QImage::Format_Indexed8, true},
        {"PNG grey of 16 bits", Png(16, pngGrey, 9), QImage::Format_Grayscale16, true},
        {"PNG grey and alpha of 16 bits", Png(16, pngGreyAlpha, 6), QImage::Format_RGBA64, true},
        {"PNG RGB of 16 bits", Png(16, pngRgb, 6), QImage::Format_RGBX64, true},
        {"PNG RGB of 16 bits, a colour transparent", Png(16, pngRgb, 6, {0x3C, 0x3C, 0x96, 0x96, 0x14, 0x14}),
         QImage::Format_RGBA64, true},
        {"PNG RGBA of 16 bits", Png(16, pngRgba, 6), QImage::Format_RGBA64, true},
        {"BMP of 1 bit", Written("bmp", Indexed(QImage::Format_Mono, 2)), QImage::Format_Mono},
        // The toolkit's writer takes 4 bits for up to 16 colours.
        {"BMP of 4 bits", Written("bmp", Indexed(QImage::Format_Indexed8, 12)), QImage::Format_Indexed8},
        {"BMP of 8 bits", Written("bmp", Indexed(QImage::Format_Indexed8, 40)), QImage::Format_Indexed8},
        {"GIF", Gif(40), QImage::Format_RGB32},
        {"TIFF palette", Written("tiff", Indexed(QImage::Format_Indexed8, 12)), QImage::Format_Indexed8},
        {"TIFF of 1 bit", Written("tiff", Indexed(QImage::Format_Mono, 2, true)), QImage::Format_Mono},
        {"TIFF RGBA of 16 bits", Written("tiff", Deep(QImage::Format_RGBA64)), QImage::Format_RGBA64},
        {"TIFF grey of 16 bits", Written("tiff", Deep(QImage::Format_Grayscale16)), QImage::Format_Grayscale16},
        {"XBM", Written("xbm", Indexed(QImage::Format_Mono, 2, true)), QImage::Format_MonoLSB},
        {"PBM", Written("pbm", Indexed(QImage::Format_Mono, 2, true)), QImage::Format_Mono},
        {"ICO holding a PNG palette of 1 bit",
         [](int Width, int Height) { return MakeIcoFile({{256, Png(1, pngPalette, 2)(Width, Height)}}); },
         QImage::Format_Mono},
    };
    const TSizeCase sizes[] = {
        {"to exactly half, painted", 500, 300, 250},
        {"to a pixel under half, averaged", 500, 300, 249},
        {"a pixel under 2^20 to two thirds, painted", 1023, 1025, 683, true},
        {"2^20 pixels to two thirds, averaged", 1024, 1024, 683, true},
        {"a strip of three rows to a tenth", 400, 3, 40},
    };
    for (const TFormatCase& format : formats)
        for (const TSizeCase& size : sizes) {
            if (format.ReducedAsDecoded && size.ForTheToolkitsScaling) continue;
            SCOPED_TRACE(format.What + ", " + size.What);
            const TBytes file = format.Make(size.Width, size.Height);
            ASSERT_EQ(ReadPictureFromBytes(file.data(), file.size()).format(), format.Decoded);
            TOpenedImage opened = TImageSource::FromData(file).Open();
            const TGfxImage thumbnail = opened.CreateThumbnail(size.MaxPixelSize);
            const TGfxImage full = opened.CreateImage();
            ASSERT_FALSE(full.IsNull());
            const double scale = double(size.MaxPixelSize) / std::max(size.Width, size.Height);
            ASSERT_EQ(thumbnail.Width(), std::max(1, static_cast<int>(std::lround(size.Width * scale))));
            ASSERT_EQ(thumbnail.Height(), std::max(1, static_cast<int>(std::lround(size.Height * scale))));
            const TGfxImage reduced = ScaleImageByArea(full, thumbnail.Width(), thumbnail.Height());
            const TDifference d = DifferenceOf(thumbnail, reduced);
            EXPECT_LE(d.Mean, 1.0);
            EXPECT_LE(d.Largest, 4);
        }
}

}  // namespace thumbnail_colours_test
