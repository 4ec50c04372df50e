// The main window's artwork: the background tile repeats without a seam, the
// pictures fill their bitmaps at any size, and the path glyphs parse into
// shapes of the proportions their holders give them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/main_theme_artwork.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_geometry.h"
#include "scene/sx_path_data.h"

namespace {

// Reads byte C of pixel (X, Y) at 4 bytes a pixel; the tests use channel 3 as alpha and channel 1
// as the grey level.
std::uint8_t Channel(TsxBitmap& Bitmap, int X, int Y, int C) {
    return reinterpret_cast<const std::uint8_t*>(Bitmap.GetScanline(Y))[4 * X + C];
}

// The largest step in grey between horizontally or vertically adjacent
// pixels, the tile's wrap-around included when Wrap is set.
int LargestStep(TsxBitmap& Tile, bool WrapOnly) {
    const int n = Tile.Width();
    int largest = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Only the last row and column have neighbours that the modulo wraps to the first row
            // or column.
            const bool edgeX = x == n - 1, edgeY = y == n - 1;
            // WrapOnly keeps only pixels on the last row or column; otherwise only interior pixels
            // are measured, so the two sets do not overlap.
            if (WrapOnly && !edgeX && !edgeY) continue;
            if (!WrapOnly && (edgeX || edgeY)) continue;
            // Channel 1 stands for the grey, since the tile is grey.
            const int here = Channel(Tile, x, y, 1);
            largest = std::max(largest, std::abs(here - Channel(Tile, (x + 1) % n, y, 1)));
            largest = std::max(largest, std::abs(here - Channel(Tile, x, (y + 1) % n, 1)));
        }
    return largest;
}

TEST(MainThemeArtworkTest, TheBackgroundTileIsALightOpaqueGreyWithoutASeam) {
    // Starts at 1 x 1 to check that DrawBackgroundTile sets the tile's size itself.
    TsxBitmap tile(1, 1);
    DrawBackgroundTile(tile);
    ASSERT_EQ(tile.Width(), BackgroundTileSize);
    ASSERT_EQ(tile.Height(), BackgroundTileSize);
    for (int y = 0; y < BackgroundTileSize; ++y)
        for (int x = 0; x < BackgroundTileSize; ++x) {
            ASSERT_EQ(Channel(tile, x, y, 3), 255);
            ASSERT_GE(Channel(tile, x, y, 1), 0xD8);
            ASSERT_LE(Channel(tile, x, y, 1), 0xF0);
        }
    // Across the edges where copies meet, the grain changes no more than it
    // does anywhere inside the tile.
    EXPECT_LE(LargestStep(tile, true), LargestStep(tile, false));
}

TEST(MainThemeArtworkTest, ThePicturesFillTheirBitmapsAtAnySizeLeavingTheCornersClear) {
    const struct {
        const char* Name;
        void (*Draw)(TsxBitmap&);
        int Width, Height;
    } cases[] = {
        {"load", &DrawLoadGlyph, 21, 21},      {"load", &DrawLoadGlyph, 64, 64},
        {"save", &DrawSaveGlyph, 33, 33},      {"save", &DrawSaveGlyph, 16, 16},
        {"all sizes", &DrawAllSizesGlyph, 50, 27}, {"all sizes", &DrawAllSizesGlyph, 100, 54},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(c.Width));
        TsxBitmap glyph(c.Width, c.Height);
        c.Draw(glyph);
        ASSERT_EQ(glyph.Width(), c.Width);
        int opaque = 0;
        for (int y = 0; y < c.Height; ++y)
            for (int x = 0; x < c.Width; ++x)
                if (Channel(glyph, x, y, 3) == 255) ++opaque;
        // More than a fifth of the pixels must be opaque, e.g. more than 88 of the 441 pixels of a
        // 21 x 21 glyph.
        EXPECT_GT(opaque, c.Width * c.Height / 5) << "the art covers the bitmap";
        EXPECT_EQ(Channel(glyph, 0, 0, 3), 0) << "a clear corner";
        EXPECT_EQ(Channel(glyph, c.Width - 1, 0, 3), 0) << "a clear corner";
    }
}

// Parts of the pictures in their own colours, read at points of the art
// (laid out in an art box, scaled to fit the bitmap and centred) well inside
// each part.
TEST(MainThemeArtworkTest, ThePicturesPaintTheirPartsInTheirColours) {
    const struct {
        const char* Name;
        void (*Draw)(TsxBitmap&);
        int Width, Height;
        float ArtWidth, ArtHeight;
        float ArtX, ArtY;
        std::uint8_t Rgba[4];
    } cases[] = {
        {"load: the sun", &DrawLoadGlyph, 64, 64, 32, 32, 20.2f, 14.5f, {0xF6, 0xC9, 0x44, 255}},
        {"load: the card's white edge", &DrawLoadGlyph, 128, 128, 32, 32, 8, 13, {255, 255, 255, 255}},
        {"all sizes: the large hill", &DrawAllSizesGlyph, 100, 54, 50, 27, 40, 23, {0x5D, 0xAE, 0x4C, 255}},
        {"all sizes: the large card's white edge", &DrawAllSizesGlyph, 200, 108, 50, 27, 38, 4.8f,
         {255, 255, 255, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxBitmap glyph(c.Width, c.Height);
        c.Draw(glyph);
        ASSERT_EQ(glyph.Width(), c.Width);
        ASSERT_EQ(glyph.Height(), c.Height);
        // The art box is fitted by the smaller ratio and centred; e.g. 200 x 108 with a 50 x 27
        // box gives scale 4, and the point (38, 4.8) maps to (152, 19).
        const float scale = std::min(c.Width / c.ArtWidth, c.Height / c.ArtHeight);
        const int x = static_cast<int>((c.Width - c.ArtWidth * scale) / 2 + c.ArtX * scale);
        const int y = static_cast<int>((c.Height - c.ArtHeight * scale) / 2 + c.ArtY * scale);
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(Channel(glyph, x, y, channel), c.Rgba[channel], 2) << "channel " << channel;
    }
}

TEST(MainThemeArtworkTest, ThePathGlyphsParseToTheProportionsOfTheirPlaces) {
    const struct {
        const char* Name;
        TGlyphShape Shape;
        float HolderWidth, HolderHeight;
    } cases[] = {
        {"flip outline", FlipGlyph[0], FlipGlyphSize, FlipGlyphSize},
        {"flip filled", FlipGlyph[1], FlipGlyphSize, FlipGlyphSize},
        {"turn left", TurnLeftGlyph, TurnGlyphWidth, TurnGlyphHeight},
        {"turn right", TurnRightGlyph, TurnGlyphWidth, TurnGlyphHeight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxPathData path;
        path.SetData(c.Shape.Path);
        ASSERT_FALSE(path.IsEmpty());
        TsxRect bounds;
        path.GetBounds(bounds);
        // The parsed path's bounds must equal the width and height declared for the shape.
        EXPECT_FLOAT_EQ(sxRectWidth(bounds), c.Shape.Width);
        EXPECT_FLOAT_EQ(sxRectHeight(bounds), c.Shape.Height);
        // The shape, placed at its offset, must fit inside the holder it is drawn in.
        EXPECT_LE(c.Shape.X + c.Shape.Width, c.HolderWidth);
        EXPECT_LE(c.Shape.Y + c.Shape.Height, c.HolderHeight);
        // Each shape needs a fill colour or a stroke colour, or it would not be drawn.
        EXPECT_TRUE(*c.Shape.Fill || *c.Shape.Stroke) << "drawn somehow";
    }
    EXPECT_STREQ(FlipGlyph[0].Fill, "") << "the left triangle is outlined only";
    EXPECT_STREQ(FlipGlyph[1].Fill, "#FF79A0F4");
}

}  // namespace
