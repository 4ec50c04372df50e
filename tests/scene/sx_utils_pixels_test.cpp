/*
 * Tests the 32-bit pixel helpers: rectangle fills clipped to a small buffer, overlapping moves,
 * counted fills, and how MinFloat and MaxFloat treat NaN. Canvas surrounds a 4 x 3 buffer with
 * zeroed guard words and renders it as text rows, so each rectangle case states its expected image
 * directly. Any write outside the buffer shows up as a changed guard.
 */
#include "scene/sx_utils_pixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "scene/sx_utils_minmax.h"

namespace {
// Fill must differ from the zero background so Picture can tell filled pixels apart.
constexpr std::uint32_t Fill = 0xAABBCCDD;

// A 4 x 3 buffer between guard values, drawn as rows of '#' (filled) and '.'.
struct Canvas {
    static constexpr int Width = 4;
    static constexpr int Height = 3;
    static constexpr int Guard = 8;
    // The layout is 8 guard words, then the 12 pixels, then 8 more guard words; Pixels() points
    // past the leading guards.
    std::vector<std::uint32_t> Memory = std::vector<std::uint32_t>(Guard + Width * Height + Guard, 0);
    std::uint32_t* Pixels() { return Memory.data() + Guard; }
    bool GuardsIntact() const {
        for (int i = 0; i < Guard; ++i)
            if (Memory[i] != 0 || Memory[Memory.size() - 1 - i] != 0) return false;
        return true;
    }
    // Rows are joined by '/'. A fill of x = 1..2 on row 1 reads "..../.##./....".
    std::string Picture() {
        std::string s;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) s += Pixels()[y * Width + x] == Fill ? '#' : '.';
            if (y + 1 < Height) s += '/';
        }
        return s;
    }
};

struct RectCase {
    const char* Name;
    int X1, Y1, X2, Y2;
    const char* Picture;
};

class FillLongwordRectTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(FillLongwordRectTest, FillsOnlyInsideTheBuffer) {
    const RectCase& c = GetParam();
    Canvas canvas;
    FillLongwordRect(canvas.Pixels(), Canvas::Width, Canvas::Height, c.X1, c.Y1, c.X2, c.Y2, Fill);
    EXPECT_EQ(canvas.Picture(), c.Picture);
    EXPECT_TRUE(canvas.GuardsIntact());
}

// The pictures show the end corner is exclusive: Inside (1,1)-(3,2) fills x = 1 and 2 on row 1
// only. Coordinates past the buffer clamp, so (2,1)-(9,9) fills columns 2 and 3 on rows 1 and 2.
INSTANTIATE_TEST_SUITE_P(Cases, FillLongwordRectTest,
                         ::testing::Values(RectCase{"Inside", 1, 1, 3, 2, "..../.##./...."},
                                           RectCase{"RightAndBottomClampToTheBuffer", 2, 1, 9, 9, "..../..##/..##"},
                                           RectCase{"StartPastEndFillsNothing", 3, 0, 1, 3, "..../..../...."},
                                           RectCase{"NegativeStartClampsToZero", -2, -5, 2, 1, "##../..../...."},
                                           RectCase{"WhollyLeftOfTheBuffer", -9, 0, -1, 3, "..../..../...."},
                                           RectCase{"WhollyAboveTheBuffer", 0, -9, 4, -1, "..../..../...."}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Moving four values forward by one over their own range must act as if copied through a
// temporary: {1,2,3,4,5} becomes {1,1,2,3,4}, and the backward move then gives {1,2,3,4,4}.
TEST(MoveLongwords, OverlappingRangesMoveLikeACopy) {
    std::vector<std::uint32_t> v{1, 2, 3, 4, 5};
    MoveLongwords(v.data(), v.data() + 1, 4);
    EXPECT_EQ(v, (std::vector<std::uint32_t>{1, 1, 2, 3, 4}));
    MoveLongwords(v.data() + 1, v.data(), 4);
    EXPECT_EQ(v, (std::vector<std::uint32_t>{1, 2, 3, 4, 4}));
}

TEST(FillLongword, FillsExactlyCountValues) {
    for (int count : {0, 1, 4, 7}) {
        // Nine slots against counts up to 7 show that no word past count is written, and count 0
        // writes nothing.
        std::vector<std::uint32_t> v(9, 0);
        FillLongword(v.data(), count, Fill);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(v[i], i < count ? Fill : 0u) << count << " " << i;
    }
}

// With a NaN operand, MaxFloat returns its second operand and MinFloat its first, so the result
// depends on argument order.
TEST(MinMaxFloat, NaNGivesTheFixedOperand) {
    const float nan = std::nanf("");
    EXPECT_EQ(MaxFloat(nan, 1), 1);
    EXPECT_TRUE(std::isnan(MaxFloat(1, nan)));
    EXPECT_TRUE(std::isnan(MinFloat(nan, 1)));
    EXPECT_EQ(MinFloat(1, nan), 1);
    EXPECT_EQ(MaxFloat(2, 3), 3);
    EXPECT_EQ(MinFloat(2, 3), 2);
}
}  // namespace
