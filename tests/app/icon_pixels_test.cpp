/*
 * Checks turning premultiplied pixels back into straight colour, and the size check on icon pixel
 * views. StraightAlphaPixels is checked on one-pixel views with named cases, and StraightAlphaRow
 * on every colour under every alpha against a plain formula, in both channel orders. CheckIconSize
 * must accept the exact size and refuse another size or a null pixel pointer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/icon_pixels.h"

namespace {

using Pixel = std::array<std::uint8_t, 4>;

struct StraightCase {
    std::string Name;
    Pixel Premultiplied;
    Pixel Straight;
};

class StraightAlphaTest : public ::testing::TestWithParam<StraightCase> {};

TEST_P(StraightAlphaTest, UndoesThePremultiplication) {
    const StraightCase& c = GetParam();
    // The view points at the case's array without owning it; the array outlives the call.
    const TIconPixels view{1, 1, c.Premultiplied.data()};
    const auto out = StraightAlphaPixels(view);
    EXPECT_EQ(Pixel({out[0], out[1], out[2], out[3]}), c.Straight);
}

// Halves round up: 64 * 255 / 128 = 127.5 gives 128.
INSTANTIATE_TEST_SUITE_P(Cases, StraightAlphaTest,
                         ::testing::Values(StraightCase{"HalfRoundsUp", {64, 0, 0, 128}, {128, 0, 0, 128}},
                                           StraightCase{"OpaqueUnchanged", {10, 200, 255, 255}, {10, 200, 255, 255}},
                                           StraightCase{"TransparentIsZero", {0, 0, 0, 0}, {0, 0, 0, 0}},
                                           StraightCase{"FaintPixel", {1, 0, 1, 3}, {85, 0, 85, 3}},
                                           StraightCase{"ColourAboveAlphaIsCapped", {200, 50, 0, 100}, {255, 128, 0, 100}}),
                         [](const auto& info) { return info.param.Name; });

// Every colour byte under every alpha, against the quotient worked out plainly,
// with red and blue in both orders.
TEST(StraightAlphaRow, EveryColourUnderEveryAlphaIsTheRoundedQuotient) {
    // 256 alphas times 256 colours make 65536 pixels; green is fixed at 7 and blue at 0.
    std::vector<std::uint8_t> row;
    for (unsigned alpha = 0; alpha < 256; ++alpha)
        for (unsigned colour = 0; colour < 256; ++colour)
            row.insert(row.end(), {std::uint8_t(colour), 7, 0, std::uint8_t(alpha)});
    const std::size_t count = row.size() / 4;
    std::vector<std::uint8_t> rgba(row.size()), bgra(row.size());
    StraightAlphaRow(row.data(), count, rgba.data(), false);
    // With the flag set, red and blue change places in the output, so red is read from byte 2
    // below.
    StraightAlphaRow(row.data(), count, bgra.data(), true);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned colour = row[i * 4], alpha = row[i * 4 + 3];
        const auto expected = [&](unsigned c) {
            // Adding alpha / 2 before dividing rounds halves up: 64 under 128 gives (16320 + 64) /
            // 128 = 128. Alpha 0 gives 0 for every colour.
            return alpha == 0 ? 0u : std::min((c * 255 + alpha / 2) / alpha, 255u);
        };
        const Pixel want{std::uint8_t(expected(colour)), std::uint8_t(expected(7)), 0, std::uint8_t(alpha)};
        ASSERT_EQ(Pixel({rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2], rgba[i * 4 + 3]}), want)
            << colour << "/" << alpha;
        ASSERT_EQ(Pixel({bgra[i * 4 + 2], bgra[i * 4 + 1], bgra[i * 4], bgra[i * 4 + 3]}), want)
            << colour << "/" << alpha;
    }
}

TEST(CheckIconSize, RefusesAnotherSizeOrMissingPixels) {
    const std::uint8_t pixel[4] = {};
    std::string error;
    EXPECT_TRUE(CheckIconSize({1, 1, pixel}, 1, error));
    EXPECT_FALSE(CheckIconSize({1, 1, pixel}, 16, error));
    EXPECT_NE(error.find("16-pixel"), std::string::npos) << error;
    // A null pixel pointer fails even when the size matches.
    EXPECT_FALSE(CheckIconSize({16, 16, nullptr}, 16, error));
}

}  // namespace
