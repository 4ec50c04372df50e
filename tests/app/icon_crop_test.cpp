// Cutting the selection out of the picture into the plain crop.
#include "app/icon_crop.h"

#include <gtest/gtest.h>

#include <limits>

#include "style_test_support.h"

namespace {
using namespace styletest;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

TEST(IconCrop, ASquareSelectionFillsTheCrop) {
    auto picture = QuartersPicture(512);
    TsxBitmap crop(48, 48);
    // The view shows the picture at half size, so this selection is the
    // top-left 256 x 256 picture pixels: the red quarter.
    CutSelection(crop, {picture.get(), 256, {0, 0, 128, 128}});
    EXPECT_EQ(PixelAt(crop, 0, 0), Red);
    EXPECT_EQ(PixelAt(crop, 47, 47), Red);
    // A view at full size: the whole picture.
    CutSelection(crop, {picture.get(), 512, {0, 0, 512, 512}});
    ExpectQuarters(crop);
}

TEST(IconCrop, ASelectionSmallerThanTheCropIsEnlarged) {
    auto picture = QuartersPicture(64);
    TsxBitmap crop(256, 256);
    CutSelection(crop, {picture.get(), 64, {16, 16, 48, 48}});
    ExpectQuarters(crop, 10);
}

TEST(IconCrop, AnOblongSelectionInsideThePictureCoversTheWholeCrop) {
    auto picture = QuartersPicture(256);
    // Wide and tall halves of the picture's middle: the crop shows their
    // middle square, the picture from (64, 64) to (192, 192).
    const TsxRect selections[] = {{0, 64, 256, 192}, {64, 0, 192, 256}};
    for (const TsxRect& selection : selections) {
        TsxBitmap crop(64, 64);
        CutSelection(crop, {picture.get(), 256, selection});
        ASSERT_EQ(crop.Width(), 64);
        ASSERT_EQ(crop.Height(), 64);
        int clear = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) clear += PixelAt(crop, x, y)[3] != 255;
        EXPECT_EQ(clear, 0) << selection.Right - selection.Left << " x " << selection.Bottom - selection.Top;
        ExpectQuarters(crop);
    }
}

TEST(IconCrop, WhatHangsOutsideThePictureStaysTransparent) {
    auto picture = QuartersPicture(256);
    TsxBitmap crop(256, 256);
    // Half of the selection lies left of the picture.
    CutSelection(crop, {picture.get(), 256, {-64, 0, 64, 128}});
    for (int y : {0, 100, 255}) {
        EXPECT_EQ(PixelAt(crop, 0, y), Clear) << y;
        EXPECT_EQ(PixelAt(crop, 126, y), Clear) << y;
        EXPECT_EQ(PixelAt(crop, 129, y), Red) << y;
        EXPECT_EQ(PixelAt(crop, 255, y), Red) << y;
    }
    // Past the bottom-right corner.
    CutSelection(crop, {picture.get(), 256, {192, 192, 320, 320}});
    EXPECT_EQ(PixelAt(crop, 10, 10), White);
    EXPECT_EQ(PixelAt(crop, 200, 10), Clear);
    EXPECT_EQ(PixelAt(crop, 10, 200), Clear);
}

TEST(IconCrop, NothingToCutLeavesTheCropTransparent) {
    auto picture = QuartersPicture(64);
    const TIconSource sources[] = {
        {nullptr, 64, {0, 0, 64, 64}},
        {picture.get(), 0, {0, 0, 64, 64}},
        {picture.get(), -64, {0, 0, 64, 64}},
        {picture.get(), NaN, {0, 0, 64, 64}},
        {picture.get(), 64, {10, 10, 10, 40}},
        {picture.get(), 64, {10, 10, 40, 10}},
        {picture.get(), 64, {40, 10, 10, 40}},
        {picture.get(), 64, {0, 0, NaN, 64}},
        {picture.get(), 64, {0, 0, 1e6f, 1e-3f}},
        {picture.get(), 64, {100, 100, 164, 164}},
    };
    for (const TIconSource& source : sources) {
        auto crop = SolidBitmap(48, 48, Red);
        CutSelection(*crop, source);
        EXPECT_EQ(PixelAt(*crop, 24, 24), Clear);
        EXPECT_EQ(PixelAt(*crop, 0, 0), Clear);
    }
}

}  // namespace
