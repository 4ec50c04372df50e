// The stack blur against a direct convolution, on uniform bitmaps and at the edges.
#include "scene/sx_effects_blur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "scene/sx_classes_bitmap.h"

namespace {

// Copies the bitmap's pixels, row by row, into a vector for comparison.
std::vector<std::uint32_t> Pixels(TsxBitmap& Bitmap) {
    return {Bitmap.Bits(), Bitmap.Bits() + Bitmap.Width() * Bitmap.Height()};
}

// The blur written out directly: each output sums the whole kernel.
std::vector<std::uint32_t> ReferenceBlur(std::vector<std::uint32_t> P, int W, int H, int R) {
    // One pass along lines: Count pixels per line, Lines lines, and Index mapping a line and a
    // position to an offset. Each channel of each output sums the weights R+1-|o|, which total
    // (R+1) squared, and integer division truncates. With R 1 the weights are 1,2,1 over 4.
    auto pass = [&](int Count, int Lines, auto Index) {
        std::vector<std::uint32_t> out(P.size());
        for (int line = 0; line < Lines; ++line)
            for (int i = 0; i < Count; ++i) {
                std::uint32_t pixel = 0;
                for (int c = 0; c < 4; ++c) {
                    std::uint64_t sum = 0;
                    for (int o = -R; o <= R; ++o) {
                        // Positions past either end reuse the end pixel, so wide kernels keep
                        // weighting the edge.
                        const int j = std::clamp(i + o, 0, Count - 1);
                        sum +=
                            static_cast<std::uint64_t>(R + 1 - std::abs(o)) * ((P[Index(line, j)] >> (8 * c)) & 0xFF);
                    }
                    pixel |= static_cast<std::uint32_t>(sum / (static_cast<std::uint64_t>(R + 1) * (R + 1))) << (8 * c);
                }
                out[Index(line, i)] = pixel;
            }
        // The next pass reads this pass's output.
        P = out;
    };
    // Horizontal first, then vertical.
    pass(W, H, [W](int y, int x) { return static_cast<size_t>(y * W + x); });
    pass(H, W, [W](int x, int y) { return static_cast<size_t>(y * W + x); });
    return P;
}

TEST(StackBlurTest, SingleWhitePixelSpreadsAsTheTriangularKernelSays) {
    TsxBitmap bitmap(5, 5);
    bitmap.Bits()[2 * 5 + 2] = 0xFFFFFFFF;
    sxStackBlur(&bitmap, 1, true);
    const std::uint32_t expected[5][5] = {
        {0, 0, 0, 0, 0}, {0, 15, 31, 15, 0}, {0, 31, 63, 31, 0}, {0, 15, 31, 15, 0}, {0, 0, 0, 0, 0}};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(bitmap.Bits()[y * 5 + x], expected[y][x] * 0x01010101u) << x << ", " << y;
}

TEST(StackBlurTest, MatchesTheDirectConvolutionOnRandomPixels) {
    std::mt19937 random(7);
    // Radii up to 13 reach past the 7-pixel height and the 13-pixel width.
    for (int r : {1, 2, 3, 6, 12, 13}) {
        SCOPED_TRACE(r);
        TsxBitmap bitmap(13, 7);
        for (int i = 0; i < 13 * 7; ++i) bitmap.Bits()[i] = random();
        const std::vector<std::uint32_t> expected = ReferenceBlur(Pixels(bitmap), 13, 7, r);
        sxStackBlur(&bitmap, r, true);
        EXPECT_EQ(Pixels(bitmap), expected);
    }
}

TEST(StackBlurTest, UniformBitmapStaysUnchangedAtEveryRadius) {
    struct Case {
        int W, H;
        std::uint32_t Pixel;
    };
    const Case cases[] = {
        {1, 1, 0xFFFFFFFF}, {2, 1, 0x80402010}, {16, 9, 0x7F7F7F7F}, {64, 64, 0xFF0000FF}, {3, 40, 0x01010101}};
    for (const Case& c : cases)
        for (int r : {1, 2, 5, 40, 255, 1000000}) {
            SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " radius " << r);
            TsxBitmap bitmap(c.W, c.H);
            std::fill_n(bitmap.Bits(), c.W * c.H, c.Pixel);
            sxStackBlur(&bitmap, r, true);
            EXPECT_EQ(Pixels(bitmap), std::vector<std::uint32_t>(c.W * c.H, c.Pixel));
        }
}

TEST(StackBlurTest, RadiusBelowOneChangesNothingAndAlphaCanBeKept) {
    std::mt19937 random(3);
    TsxBitmap bitmap(9, 9);
    for (int i = 0; i < 81; ++i) bitmap.Bits()[i] = random();
    const std::vector<std::uint32_t> before = Pixels(bitmap);
    for (int r : {0, -1, -1000}) {
        // A radius of zero or below leaves the bitmap untouched.
        sxStackBlur(&bitmap, r, true);
        EXPECT_EQ(Pixels(bitmap), before);
    }
    sxStackBlur(&bitmap, 2, false);
    // With the last argument false, only the top byte, alpha, is checked as unchanged; the colour
    // bytes may move.
    for (int i = 0; i < 81; ++i) EXPECT_EQ(bitmap.Bits()[i] >> 24, before[i] >> 24);
}

TEST(StackBlurTest, RadiusBeyondTheBitmapGivesTheExactResult) {
    // Past the bitmap's side the kernel still changes the weights of the edge
    // pixels, so the result keeps changing with the radius.
    std::mt19937 random(11);
    // Radii from just past the side to far beyond it, all compared with the exact convolution.
    for (int r : {7, 14, 100, 2900, 2901, 5000}) {
        SCOPED_TRACE(r);
        TsxBitmap bitmap(6, 4);
        for (int i = 0; i < 24; ++i) bitmap.Bits()[i] = random();
        const std::vector<std::uint32_t> expected = ReferenceBlur(Pixels(bitmap), 6, 4, r);
        sxStackBlur(&bitmap, r, true);
        EXPECT_EQ(Pixels(bitmap), expected);
    }
}

TEST(StackBlurTest, RadiusBeyondTheExactRangeCountsAsTheLargestExactOne) {
    std::mt19937 random(5);
    TsxBitmap huge(5, 3), largest(5, 3);
    for (int i = 0; i < 15; ++i) huge.Bits()[i] = largest.Bits()[i] = random();
    // Any radius over sxMaxStackBlurRadius gives the same pixels as that maximum.
    sxStackBlur(&huge, 2000000000, true);
    sxStackBlur(&largest, sxMaxStackBlurRadius, true);
    EXPECT_EQ(Pixels(huge), Pixels(largest));
}

TEST(StackBlurTest, LargeBitmapSpreadOverTheCoresMatchesTheDirectConvolution) {
    // Sides that leave partial groups of rows and bands of columns; in turn
    // with smaller bitmaps, so memory kept from one blur serves the next.
    struct Case {
        int W, H, R;
    };
    std::mt19937 random(13);
    for (const Case c : {Case{300, 257, 1}, Case{13, 7, 5}, Case{300, 257, 5}, Case{64, 3, 2}}) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " radius " << c.R);
        TsxBitmap bitmap(c.W, c.H);
        for (int i = 0; i < c.W * c.H; ++i) bitmap.Bits()[i] = random();
        const std::vector<std::uint32_t> expected = ReferenceBlur(Pixels(bitmap), c.W, c.H, c.R);
        sxStackBlur(&bitmap, c.R, true);
        EXPECT_EQ(Pixels(bitmap), expected);
    }
}

}  // namespace
