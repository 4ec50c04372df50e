/*
 * These tests draw images through the drawing context and check orientation, interpolation, global
 * alpha and block averaging when an image is reduced. Reduction must give the same pixels with or
 * without a clip. Further tests cover cropping with SubImage, snapshots taken with CreateImage,
 * and the checks FromPixels makes on its input. Red, green, blue and white name the quarters that
 * QuarterImage produces, as the first test shows.
 */
#include <gtest/gtest.h>

#include "tests/gfx/pixels_test_support.h"

namespace {

const TRgba Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255};

TEST(DrawContextImage, ImagesStandUprightInUserSpace) {
    const TGfxImage quarters = QuarterImage(2, 2);
    // Device space (y up): the rectangle's top edge gets the image's top row.
    TPixels device(2, 2);
    // In device space the rectangle's top edge is the buffer's row 0, so red and green, the
    // image's top row, land there.
    device.Context()->DrawImage({0, 0, 2, 2}, quarters);
    EXPECT_EQ(device.At(0, 0), Red);
    EXPECT_EQ(device.At(1, 0), Green);
    EXPECT_EQ(device.At(0, 1), Blue);
    EXPECT_EQ(device.At(1, 1), White);
    // A y-down space draws it upside down unless the caller flips back and
    // places it at (x, -bottom).
    TPixels flipped(2, 2);
    auto c = TopLeftContext(flipped);
    c->DrawImage({0, 0, 2, 2}, quarters);
    // In top-left space the image arrives upside down, with its bottom-left blue quarter at row 0.
    EXPECT_EQ(flipped.At(0, 0), Blue);
    c->ScaleCTM(1, -1);
    // After the flip, the rectangle at y -2 with height 2 spans -2..0, which maps back onto rows
    // 0..1, upright.
    c->DrawImage({0, -2, 2, 2}, quarters);
    EXPECT_EQ(flipped.At(0, 0), Red);
    EXPECT_EQ(flipped.At(1, 1), White);
}

TEST(DrawContextImage, InterpolationNoneRepeatsPixels) {
    TPixels source(2, 1);
    // A red pixel and then a blue one, premultiplied and opaque.
    source.Bytes = {255, 0, 0, 255, 0, 0, 255, 255};
    for (TInterpolationQuality quality : {iqNone, iqDefault}) {
        TPixels p(8, 1);
        auto c = p.Context();
        c->SetInterpolationQuality(quality);
        EXPECT_EQ(c->GetInterpolationQuality(), quality);
        c->DrawImage({0, 0, 8, 1}, source.Image());
        EXPECT_EQ(p.At(0, 0), Red);
        EXPECT_EQ(p.At(7, 0), Blue);
        // Stretched from 2 pixels to 8, each source pixel is repeated over 4 target pixels: 0..3
        // red, 4..7 blue.
        if (quality == iqNone) {
            EXPECT_EQ(p.At(3, 0), Red);
            EXPECT_EQ(p.At(4, 0), Blue);
        } else {
            EXPECT_GT(p.At(3, 0)[2], 0);  // blended across the middle
            EXPECT_GT(p.At(4, 0)[0], 0);
        }
    }
}

TEST(DrawContextImage, AlphaAppliesToImages) {
    TPixels p(4, 4);
    auto c = p.Context();
    c->SetAlpha(0.5);
    // Half alpha halves every premultiplied channel of the red quarter, to about 128.
    c->DrawImage({0, 0, 4, 4}, QuarterImage(4, 4));
    EXPECT_TRUE(Near(p.At(0, 0), {128, 0, 0, 128}, 1));
}

TEST(DrawContextImage, ReducedImagesAreAveragedTheSameWhereverTheClipIs) {
    // 48 x 48 of varied translucent pixels reduced by blocks: each target
    // pixel is the mean of its block, also when only part of the target is
    // drawn, through a clip or past the target's bottom edge.
    TPixels source(48, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            std::uint8_t* q = &source.Bytes[(std::size_t(y) * 48 + x) * 4];
            // Alpha runs from 128 to 255, and each colour is taken modulo alpha + 1, so no channel
            // exceeds alpha, as premultiplied pixels require.
            q[3] = static_cast<std::uint8_t>(128 + (x * 7 + y * 3) % 128);
            for (int c = 0; c < 3; ++c) q[c] = static_cast<std::uint8_t>((x * 31 + y * 17 + c * 50) % (q[3] + 1));
        }
    struct TCase {
        const char* Name;
        int Width, Height;  // of the target
        TGfxRect Image, Clip;  // device space, y up
    } cases[] = {
        {"blocks of 8 x 8", 6, 6, {0, 0, 6, 6}, {2, 1, 3, 2}},
        // The lower half of the picture below the target, then the upper half above it.
        {"blocks of 4 x 8, past the bottom", 12, 3, {0, -3, 12, 6}, {5, 0, 4, 2}},
        {"blocks of 4 x 8, past the top", 12, 3, {0, 0, 12, 6}, {5, 1, 4, 2}},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.Name);
        // 48 source pixels over 6 target pixels gives blocks of 8; over 12 it gives 4.
        const int blockWidth = 48 / static_cast<int>(k.Image.Width), blockHeight = 48 / static_cast<int>(k.Image.Height);
        TPixels whole(k.Width, k.Height), clipped(k.Width, k.Height);
        whole.Context()->DrawImage(k.Image, source.Image());
        auto c = clipped.Context();
        c->ClipToRect(k.Clip);
        c->DrawImage(k.Image, source.Image());
        for (int y = 0; y < k.Height; ++y)
            for (int x = 0; x < k.Width; ++x) {
                // Device space: row 0 of the pixels is the top, the image's top row at the rectangle's top.
                const int blockX = x - static_cast<int>(k.Image.X);
                // The image's top lies at device y Image.Y + Image.Height. In the second case that
                // is -3 + 6 = 3, the target's height, so rows 0..2 read blocks 0..2. In the third
                // it is 6, so the rows read blocks 3..5.
                const int blockY = static_cast<int>(k.Image.Y + k.Image.Height) - k.Height + y;
                TRgba mean{};
                for (int sy = 0; sy < blockHeight; ++sy)
                    for (int sx = 0; sx < blockWidth; ++sx)
                        for (int ch = 0; ch < 4; ++ch)
                            mean[ch] += source.At(blockX * blockWidth + sx, blockY * blockHeight + sy)[ch];
                // Adding half the count before dividing rounds to nearest; for an 8 × 8 block that
                // means adding 32 before dividing by 64.
                for (int& m : mean) m = (m + blockWidth * blockHeight / 2) / (blockWidth * blockHeight);
                EXPECT_TRUE(Near(whole.At(x, y), mean, 1)) << x << "," << y;
                // Pixel rows count from the top, but the clip is in y-up device space.
                const int deviceY = k.Height - 1 - y;
                const bool inClip = x >= k.Clip.X && x < k.Clip.X + k.Clip.Width && deviceY >= k.Clip.Y &&
                                    deviceY < k.Clip.Y + k.Clip.Height;
                EXPECT_EQ(clipped.At(x, y), inClip ? whole.At(x, y) : TRgba{}) << x << "," << y;
            }
    }
}

TEST(DrawContextImage, SubImageIsWidenedToWholePixelsAndCutToTheImage) {
    const TGfxImage image = QuarterImage(10, 10);
    struct TCase {
        TGfxRect R;
        int Width, Height;
        TRgba TopLeft;
    } cases[] = {
        {{0, 0, 5, 10}, 5, 10, Red},
        {{5, 0, 5, 5}, 5, 5, Green},
        {{4.5, 4.5, 1, 1}, 2, 2, Red},
        {{-5, -5, 10, 10}, 5, 5, Red},
        {{8, 8, 10, 10}, 2, 2, White},
    };
    for (const TCase& k : cases) {
        const TGfxImage part = image.SubImage(k.R);
        ASSERT_FALSE(part.IsNull()) << k.R.X;
        EXPECT_EQ(part.Width(), k.Width) << k.R.X;
        EXPECT_EQ(part.Height(), k.Height) << k.R.X;
        EXPECT_EQ(ImagePixel(part, 0, 0), k.TopLeft) << k.R.X;
    }
    // A rectangle wholly outside, a zero width, or a null image each give a null result.
    EXPECT_TRUE(image.SubImage({10, 0, 5, 5}).IsNull());
    EXPECT_TRUE(image.SubImage({0, 0, 0, 5}).IsNull());
    EXPECT_TRUE(TGfxImage().SubImage({0, 0, 1, 1}).IsNull());
}

TEST(DrawContextImage, SnapshotIsACopy) {
    TPixels p(4, 2);
    auto c = TopLeftContext(p);
    c->SetRGBFillColor(1, 0, 0, 1);
    c->FillRect({0, 0, 2, 2});
    // The snapshot does not follow later drawing into the buffer.
    const TGfxImage before = c->CreateImage();
    c->SetRGBFillColor(0, 0, 1, 1);
    c->FillRect({0, 0, 2, 2});
    EXPECT_EQ(ImagePixel(before, 0, 0), Red);
    EXPECT_EQ(p.At(0, 0), Blue);
}

TEST(DrawContextImage, FromPixelsCopiesAndChecksItsInput) {
    TPixels p(2, 2);
    p.Bytes[3] = 255;
    // Changing the buffer afterwards leaves the image untouched, so Image copies the bytes.
    const TGfxImage image = p.Image();
    p.Bytes[3] = 0;
    EXPECT_EQ(ImagePixel(image, 0, 0)[3], 255);
    // Each call changes one argument from a usable set: 7 in place of 8, a null pointer, or a zero
    // width.
    EXPECT_TRUE(TGfxImage::FromPixels(p.Bytes.data(), 2, 2, 7).IsNull());
    EXPECT_TRUE(TGfxImage::FromPixels(nullptr, 2, 2, 8).IsNull());
    EXPECT_TRUE(TGfxImage::FromPixels(p.Bytes.data(), 0, 2, 8).IsNull());
}

}  // namespace
