// Texture, mask, style underlay and top overlay over a placed crop.
#include "app/icon_layers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_colors.h"
#include "style_test_support.h"

namespace {
using namespace styletest;

const TRgba Teal{40, 160, 140, 255};
// Teal at alpha 128, premultiplied.
const TRgba HalfTeal{20, 80, 70, 128};

// Texel fills the texture; TopLeft then overwrites pixel 0,0. Target pixel 3,3 is sampled, away
// from that corner.
struct TTextureCase {
    const char* Name;
    TComposePass Pass;
    TRgba Texel;      // every texture pixel but the top-left one
    TRgba TopLeft;    // the icon pass's reference
    TRgba Pixel;      // the target pixel before
    TRgba Expected;   // and after
};

// In thumbnail cases only the texel's green matters: 128 keeps, 0 gives black and 255 gives white.
// In icon cases the texel's red is measured against the top-left red: equal keeps, 0 gives black,
// twice gives white, and a reference of 0 changes nothing.
TEST(IconTexture, ChangesLightnessAsTheExamplesSay) {
    const TTextureCase cases[] = {
        {"green 128 keeps", cpThumbnail, {0, 128, 0, 255}, {0, 128, 0, 255}, Teal, Teal},
        {"green 128 keeps translucent", cpThumbnail, {9, 128, 9, 255}, {9, 128, 9, 255}, HalfTeal, HalfTeal},
        {"green 0 is black", cpThumbnail, {255, 0, 255, 255}, {255, 0, 255, 255}, Teal, {0, 0, 0, 255}},
        {"green 0 keeps alpha", cpThumbnail, {0, 0, 0, 255}, {0, 0, 0, 255}, HalfTeal, {0, 0, 0, 128}},
        {"green 255 is white", cpThumbnail, {0, 255, 0, 255}, {0, 255, 0, 255}, Teal, White},
        {"transparent stays clear", cpThumbnail, {0, 255, 0, 255}, {0, 255, 0, 255}, Clear, Clear},
        {"red equal to the reference keeps", cpIcon, {90, 0, 0, 255}, {90, 7, 7, 255}, Teal, Teal},
        {"red 0 is black", cpIcon, {0, 200, 200, 255}, {90, 0, 0, 255}, Teal, {0, 0, 0, 255}},
        {"twice the reference is white", cpIcon, {180, 0, 0, 255}, {90, 0, 0, 255}, HalfTeal, {128, 128, 128, 128}},
        {"no reference: nothing changes", cpIcon, {255, 0, 0, 255}, {0, 0, 0, 255}, Teal, Teal},
    };
    for (const TTextureCase& c : cases) {
        auto texture = SolidBitmap(8, 8, c.Texel);
        SetPixel(*texture, 0, 0, c.TopLeft);
        auto target = SolidBitmap(8, 8, c.Pixel);
        ApplyTexture(*target, *texture, c.Pass);
        EXPECT_TRUE(Near(PixelAt(*target, 3, 3), c.Expected, 1)) << c.Name;
    }
}

TEST(IconTexture, OpaquePixelsChangeAsInTheHueSaturationLightnessModel) {
    const TRgba colours[] = {Teal, Red, White, {0, 0, 0, 255}, {128, 128, 128, 255}, {250, 3, 120, 255},
                             {12, 40, 33, 255}, {200, 220, 255, 255}, {255, 128, 0, 255}};
    for (int green = 0; green < 256; green += 17) {
        auto texture = SolidBitmap(3, 3, {0, green, 0, 255});
        for (const TRgba& c : colours) {
            auto target = SolidBitmap(3, 3, c);
            ApplyTexture(*target, *texture, cpThumbnail);
            // Packs the colour with red in the lowest byte and opaque alpha in the top, the layout
            // the model's result is read back in.
            const std::uint32_t pixel = std::uint32_t(c[0]) | c[1] << 8 | c[2] << 16 | 0xFF000000u;
            const TsxColor model = sxChangeHSL(pixel, 0, 0, (green - 128) / 128.0f);
            const TRgba expected{int(model & 0xFF), int(model >> 8 & 0xFF), int(model >> 16 & 0xFF), 255};
            EXPECT_TRUE(Near(PixelAt(*target, 1, 1), expected, 1)) << green << " " << c[0] << "," << c[1] << "," << c[2];
        }
    }
}

// Green 160 gives lightness (160 - 128) / 128 = 0.25. The translucent result must be the opaque
// result scaled by 128/255 within 2, so premultiplying a second time would show up as a value
// about half as large.
TEST(IconTexture, ColourIsPremultipliedOnce) {
    // Lightness raised by a quarter, translucent: the same colour as opaque,
    // taken to alpha 128 once.
    auto texture = SolidBitmap(4, 4, {0, 160, 0, 255});
    auto opaque = SolidBitmap(4, 4, Teal);
    auto translucent = SolidBitmap(4, 4, HalfTeal);
    ApplyTexture(*opaque, *texture, cpThumbnail);
    ApplyTexture(*translucent, *texture, cpThumbnail);
    const TRgba o = PixelAt(*opaque, 1, 1), t = PixelAt(*translucent, 1, 1);
    EXPECT_EQ(t[3], 128);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(t[i], o[i] * 128 / 255, 2) << i;
}

// The texture is 4 wide and 6 high and the mask 6 wide and 4 high, both over 8 x 8 targets. Pixels
// 3,5 and 5,3 lie inside their layer; one step right or down lies outside and must keep Teal, so
// layers are anchored at the top-left.
TEST(IconLayers, PixelsBeyondASmallerLayerStayAsTheyAre) {
    auto texture = SolidBitmap(4, 6, {0, 0, 0, 255});
    auto mask = SolidBitmap(6, 4, Clear);
    auto textured = SolidBitmap(8, 8, Teal);
    auto masked = SolidBitmap(8, 8, Teal);
    ApplyTexture(*textured, *texture, cpThumbnail);
    ApplyMask(*masked, *mask);
    EXPECT_EQ(PixelAt(*textured, 3, 5), (TRgba{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*textured, 4, 5), Teal);
    EXPECT_EQ(PixelAt(*textured, 3, 6), Teal);
    EXPECT_EQ(PixelAt(*masked, 5, 3), Clear);
    EXPECT_EQ(PixelAt(*masked, 6, 3), Teal);
    EXPECT_EQ(PixelAt(*masked, 5, 4), Teal);
}

// Worked rows: blue 128 over Teal gives 40*128/255 = 20.08, so 20, and alpha 255 becomes 128. Over
// HalfTeal, 20 becomes 10 and alpha 128 becomes 64.25, so 64.
TEST(IconMask, ScalesAllFourBytesByTheBlueByte) {
    const struct {
        int Blue;
        TRgba Pixel, Expected;
    } cases[] = {
        {255, Teal, Teal},       {255, HalfTeal, HalfTeal},       {0, Teal, Clear},
        {0, HalfTeal, Clear},    {128, Teal, {20, 80, 70, 128}},  {128, HalfTeal, {10, 40, 35, 64}},
    };
    for (const auto& c : cases) {
        auto mask = SolidBitmap(4, 4, {255, 255, c.Blue, 255});
        auto target = SolidBitmap(4, 4, c.Pixel);
        ApplyMask(*target, *mask);
        EXPECT_EQ(PixelAt(*target, 2, 2), c.Expected) << c.Blue;
    }
}

// The style layer is larger than the target, so the target grows to 300 x 260 with its pixels at
// the top-left. It is then laid over the style, source over.
TEST(IconUnderlay, TheTargetTakesTheStyleLayersSizeAndLiesOverIt) {
    auto style = SolidBitmap(300, 260, Blue);
    auto target = SolidBitmap(256, 256, Clear);
    SetPixel(*target, 10, 10, Red);
    SetPixel(*target, 20, 20, {64, 0, 0, 128});
    LayOverStyle(*target, *style);
    ASSERT_EQ(target->Width(), 300);
    ASSERT_EQ(target->Height(), 260);
    EXPECT_EQ(PixelAt(*target, 10, 10), Red);
    // Alpha 128 over an opaque style leaves 127/255 of it: a style byte of 255 contributes 127,
    // and alpha becomes 128 + 127 = 255.
    EXPECT_TRUE(Near(PixelAt(*target, 20, 20), {64, 0, 127, 255}, 1));
    EXPECT_EQ(PixelAt(*target, 100, 100), Blue);
    // This point lies beyond the original 256-pixel target, so only the style shows there.
    EXPECT_EQ(PixelAt(*target, 290, 250), Blue);
}

// Cases laid out row after row, once in rows of three pixels and once in rows
// of 37: whole blocks of four or eight and the pixels left over at a row's
// end each meet every case.
constexpr int SweepWidths[] = {3, 37};

// Case N sits at column N % Width and row N / Width; with rows of 37, case 40 is at 3,1.
struct TSweep {
    int Width, Height;
    int X(std::size_t N) const { return static_cast<int>(N) % Width; }
    int Y(std::size_t N) const { return static_cast<int>(N) / Width; }
};

// Rows are rounded up, so the last row may have unused cells. For example, 7 * 256 = 1792 cases in
// rows of 37 need 49 rows, leaving 21 cells spare; these stay clear under a mask whose blue is
// 255.
TSweep SweepOf(int Width, std::size_t Cases) { return {Width, static_cast<int>((Cases + Width - 1) / Width)}; }

TEST(IconMask, EveryMaskValueScalesEveryByteRoundedToTheNearest) {
    // Opaque, clear, translucent and single-unit pixels under every mask value.
    const TRgba pixels[] = {Teal, White, Clear, HalfTeal, {3, 0, 9, 10}, {1, 1, 1, 1}, {200, 100, 0, 250}};
    std::vector<std::pair<TRgba, int>> cases;
    for (const TRgba& p : pixels)
        for (int m = 0; m < 256; ++m) cases.push_back({p, m});
    for (const int width : SweepWidths) {
        const TSweep sweep = SweepOf(width, cases.size());
        auto target = SolidBitmap(sweep.Width, sweep.Height, Clear);
        // Only the mask's byte 2 counts: the others differ from it on purpose.
        auto mask = SolidBitmap(sweep.Width, sweep.Height, {255, 255, 255, 255});
        for (std::size_t n = 0; n < cases.size(); ++n) {
            SetPixel(*target, sweep.X(n), sweep.Y(n), cases[n].first);
            // Red is 255 - m and green is 7, so reading any byte but blue gives a different
            // result.
            SetPixel(*mask, sweep.X(n), sweep.Y(n), {255 - cases[n].second, 7, cases[n].second, 255});
        }
        ApplyMask(*target, *mask);
        ASSERT_EQ(target->Width(), sweep.Width);
        ASSERT_EQ(target->Height(), sweep.Height);
        for (std::size_t n = 0; n < cases.size(); ++n) {
            const auto& [pixel, m] = cases[n];
            TRgba expected;
            // Nearest rounding with halves away from zero: Teal's red 40 at m = 128 gives 20.08,
            // so 20.
            for (int i = 0; i < 4; ++i) expected[i] = static_cast<int>(std::lround(pixel[i] * m / 255.0));
            EXPECT_EQ(PixelAt(*target, sweep.X(n), sweep.Y(n)), expected)
                << "rows of " << width << ", mask " << m << " over " << pixel[0] << "," << pixel[1] << ","
                << pixel[2] << "," << pixel[3];
        }
    }
}

// The reference is the canvas drawing the target over a copy of the style at opacity 1.
// LayOverStyle must match it byte for byte, with no tolerance.
TEST(IconUnderlay, AStyleLayerOfTheTargetsSizeGivesThePixelsOfDrawingTheTargetOverIt) {
    // Targets of every alpha, with colours from none to the alpha, over
    // opaque, clear and translucent style pixels; then runs of four opaque
    // and four clear target pixels, and single ones between them.
    const TRgba unders[] = {Teal, White, Clear, HalfTeal, {3, 0, 9, 10}, {0, 0, 0, 1}, {200, 100, 0, 250}};
    std::vector<std::pair<TRgba, TRgba>> cases;
    for (const TRgba& under : unders)
        for (int a = 0; a < 256; ++a) {
            // Colour bytes never exceed alpha, so every target stays a valid premultiplied pixel.
            cases.push_back({{a, a / 2, 0, a}, under});
            cases.push_back({{0, a, a / 3, a}, under});
        }
    // Twelve entries repeated 8 times over 96 cases give runs of four opaque and four clear pixels
    // at every offset within a row.
    const TRgba runs[] = {Teal, Teal, Teal, Teal, Clear, Clear, Clear, Clear, Teal, HalfTeal, Clear, Teal};
    for (const TRgba& under : unders)
        for (int n = 0; n < 96; ++n) cases.push_back({runs[n % 12], under});
    for (const int width : SweepWidths) {
        const TSweep sweep = SweepOf(width, cases.size());
        auto target = SolidBitmap(sweep.Width, sweep.Height, Clear);
        auto style = SolidBitmap(sweep.Width, sweep.Height, Clear);
        for (std::size_t n = 0; n < cases.size(); ++n) {
            SetPixel(*target, sweep.X(n), sweep.Y(n), cases[n].first);
            SetPixel(*style, sweep.X(n), sweep.Y(n), cases[n].second);
        }
        auto drawn = SolidBitmap(sweep.Width, sweep.Height, Clear);
        // drawn starts with the style's pixels, so drawing the target over it gives the expected
        // composite.
        drawn->Assign(style.get());
        const TsxRect whole{0, 0, static_cast<float>(sweep.Width), static_cast<float>(sweep.Height)};
        drawn->GetCanvas()->DrawBitmap(target.get(), whole, whole, 1, false);
        LayOverStyle(*target, *style);
        ASSERT_EQ(target->Width(), sweep.Width);
        ASSERT_EQ(target->Height(), sweep.Height);
        ASSERT_EQ(drawn->Height(), sweep.Height);
        for (int y = 0; y < sweep.Height; ++y)
            for (int x = 0; x < sweep.Width; ++x)
                EXPECT_EQ(PixelAt(*target, x, y), PixelAt(*drawn, x, y)) << "rows of " << width << ": " << x << "," << y;
    }
}

// The opaque Green pixel replaces Red. The half-alpha blue pixel leaves 127/255 of red's 255,
// which is 127, with alpha 128 + 127 = 255.
TEST(IconOverlay, TheTopLayerIsDrawnOverTheTarget) {
    auto top = SolidBitmap(256, 256, Clear);
    SetPixel(*top, 5, 5, Green);
    SetPixel(*top, 6, 6, {0, 0, 128, 128});
    auto target = SolidBitmap(256, 256, Red);
    LayTopOver(*target, *top);
    EXPECT_EQ(PixelAt(*target, 5, 5), Green);
    EXPECT_TRUE(Near(PixelAt(*target, 6, 6), {127, 0, 128, 255}, 1));
    EXPECT_EQ(PixelAt(*target, 100, 100), Red);
}

}  // namespace
