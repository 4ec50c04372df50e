#include <gtest/gtest.h>

#include <vector>

#include <QImage>

#include "platform/gfx/image_reduce.h"
#include "platform/gfx/image_transform.h"
#include "platform/gfx/qt_bridge.h"
#include "tests/gfx/pixels_test_support.h"

TEST(ImageTransform, RotationTurnsClockwiseIntoATruncatedSize) {
    const TRgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    const TGfxImage image = QuarterImage(200, 100);
    EXPECT_EQ(RotateImage(image, 0).Bits(), image.Bits());

    const TGfxImage quarterTurn = RotateImage(image, 90);
    ASSERT_EQ(quarterTurn.Width(), 100);
    ASSERT_EQ(quarterTurn.Height(), 200);
    // The top-left quarter (red) is now at the top right.
    EXPECT_TRUE(Near(ImagePixel(quarterTurn, 75, 50), red, 2));
    EXPECT_TRUE(Near(ImagePixel(quarterTurn, 25, 50), blue, 2));
    EXPECT_TRUE(Near(ImagePixel(quarterTurn, 75, 150), green, 2));
    EXPECT_TRUE(Near(ImagePixel(quarterTurn, 25, 150), white, 2));

    const TGfxImage eighthTurn = RotateImage(image, 45);
    EXPECT_EQ(eighthTurn.Width(), 212);
    EXPECT_EQ(eighthTurn.Height(), 212);
    EXPECT_EQ(ImagePixel(eighthTurn, 0, 0), (TRgba{0, 0, 0, 0}));  // corners stay transparent
    EXPECT_EQ(ImagePixel(eighthTurn, 211, 211), (TRgba{0, 0, 0, 0}));
    EXPECT_EQ(ImagePixel(eighthTurn, 106, 60)[3], 255);
    EXPECT_TRUE(Near(ImagePixel(eighthTurn, 106, 60), red, 2));  // red has come up to the top
}

namespace {
// Premultiplied pixels of many values: colours below their alpha, which
// runs from transparent to opaque.
TPixels VariedPixels(int W, int H) {
    TPixels p(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            std::uint8_t* q = &p.Bytes[(std::size_t(y) * W + x) * 4];
            q[3] = static_cast<std::uint8_t>((x * 53 + y * 97) % 256);
            for (int c = 0; c < 3; ++c) q[c] = static_cast<std::uint8_t>((x * 29 + y * 71 + c * 89) % (q[3] + 1));
        }
    return p;
}
}  // namespace

// The exact pixels the reduction has always given, for whole and fractional
// steps: a faster reduction must not change a picture by a single level.
TEST(ImageTransform, ScalingByAreaGivesTheSamePixelsAsAlways) {
    struct TCase {
        int SourceWidth, SourceHeight, Width, Height;
        std::vector<int> Pixels;  // R, G, B, A, row by row
    } cases[] = {
        {8, 4, 4, 1, {76, 30, 68, 108, 70, 48, 47, 118, 58, 92, 55, 128, 64, 47, 57, 106}},
        {7, 5, 3, 2, {72, 27, 66, 108, 62, 39, 56, 112, 42, 49, 53, 94, 82, 57, 71, 136, 71, 99, 40, 140, 53, 93, 47, 122}},
        {9, 9, 2, 2, {73, 50, 58, 121, 56, 69, 50, 117, 61, 66, 55, 123, 61, 53, 75, 131}},
        {13, 6, 5, 4, {48, 23, 46, 77,   68, 65, 63, 126, 49, 42, 40, 94,  36, 92, 82, 128,  67, 65, 58, 111,
                       115, 29, 92, 167, 52, 32, 55, 98,  39, 62, 43, 106, 41, 37, 56, 113,  47, 52, 74, 110,
                       71, 64, 54, 112,  76, 125, 40, 161, 90, 79, 84, 129, 39, 54, 33, 97,  84, 47, 81, 114,
                       62, 94, 56, 136,  51, 64, 69, 133, 49, 67, 80, 141, 51, 98, 46, 148,  73, 64, 81, 112}},
        // Sixteenths of a pixel, as 256 to 48 takes.
        {16, 16, 3, 3, {68, 60, 58, 125, 51, 64, 60, 117, 64, 47, 57, 114,
                        56, 66, 57, 123, 67, 61, 66, 127, 62, 76, 64, 131,
                        74, 68, 58, 140, 65, 64, 84, 137, 71, 71, 56, 129}},
        {64, 4, 2, 1, {62, 60, 58, 123, 63, 61, 64, 125}},
        // Blocks of 1,024 pixels, whose sums outgrow 16 bits.
        {64, 64, 2, 2, {64, 64, 64, 129, 64, 63, 65, 127, 64, 63, 65, 128, 66, 63, 67, 129}},
    };
    for (const TCase& k : cases) {
        const TPixels source = VariedPixels(k.SourceWidth, k.SourceHeight);
        const TGfxImage scaled = ScaleImageByArea(source.Image(), k.Width, k.Height);
        ASSERT_FALSE(scaled.IsNull());
        ASSERT_EQ(scaled.Width(), k.Width);
        ASSERT_EQ(scaled.Height(), k.Height);
        std::vector<int> pixels;
        for (int y = 0; y < k.Height; ++y)
            for (int x = 0; x < k.Width; ++x)
                for (int channel : ImagePixel(scaled, x, y)) pixels.push_back(channel);
        EXPECT_EQ(pixels, k.Pixels) << k.SourceWidth << " x " << k.SourceHeight << " to " << k.Width << " x " << k.Height;
    }
}

// The drawing layer reduces only the part of a picture it shows: each part
// must hold the pixels it has in the whole reduction, in whole and
// fractional steps alike.
TEST(ImageTransform, APartOfAReductionIsThatPartOfTheWhole) {
    const struct {
        int SourceWidth, SourceHeight, Width, Height;
    } cases[] = {{16, 16, 3, 3}, {64, 4, 2, 1}, {256, 256, 48, 48}, {13, 6, 5, 4}, {64, 64, 2, 2}, {300, 200, 7, 5}};
    for (const auto& k : cases) {
        const TPixels source = VariedPixels(k.SourceWidth, k.SourceHeight);
        const TGfxImage picture = source.Image();
        const QImage& image = GfxQtImage(picture);
        const QSize size(k.Width, k.Height);
        const QImage whole = AreaAveragedPart(image, size, QRect(QPoint(0, 0), size));
        ASSERT_EQ(whole.size(), size);
        const QRect parts[] = {{0, 0, 1, 1},
                               {k.Width - 1, k.Height - 1, 1, 1},
                               {k.Width / 2, 0, k.Width - k.Width / 2, k.Height},
                               {1, k.Height / 2, k.Width - 1, 1}};
        for (const QRect& part : parts) {
            const QImage reduced = AreaAveragedPart(image, size, part);
            ASSERT_EQ(reduced.size(), part.size());
            EXPECT_EQ(reduced, whole.copy(part)) << k.SourceWidth << " x " << k.SourceHeight << " to " << k.Width
                                                 << " x " << k.Height << ", part at " << part.x() << "," << part.y();
        }
    }
}
