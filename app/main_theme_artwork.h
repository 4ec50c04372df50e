// The main window's artwork, drawn by our own code: the seamless tile of the
// window background, the pictures of the Load, Save and "All Sizes" images,
// and the path glyphs of the flip and turn buttons.
//
// Pictures are vector drawings scaled into whatever size the bitmap is given,
// so a form can ask for them at the size it shows them:
//   TsxBitmap glyph(22, 22);
//   DrawLoadGlyph(glyph);
// Path glyphs are SVG-like path text with the rectangle each shape takes in
// its holder (a layout of the glyph's size), ready for TsxPath objects with
// the default stretch wrap.
#pragma once

#include <array>

class TsxBitmap;

// Tile size of the window background.
inline constexpr int BackgroundTileSize = 64;

// Fills Tile, resized to BackgroundTileSize square, with a light brushed
// grey whose edges meet when it is tiled.
void DrawBackgroundTile(TsxBitmap& Tile);
// An open blue folder holding a picture; square art centred in the bitmap.
void DrawLoadGlyph(TsxBitmap& Glyph);
// A blue arrow going down into a grey tray; square art centred in the bitmap.
void DrawSaveGlyph(TsxBitmap& Glyph);
// Three framed pictures of growing size on a common base line, for the
// "All Sizes" entry; 50 x 27 art centred in the bitmap.
void DrawAllSizesGlyph(TsxBitmap& Glyph);

// One shape of a path glyph: its path, the rectangle it is stretched into
// inside the glyph's holder, and its paint ("" for none).
struct TGlyphShape {
    const char* Path;
    float X, Y, Width, Height;
    const char* Fill;
    const char* Stroke;
};

// The mirror glyph, in a 15 x 15 holder: two triangles back to back, the
// left one outlined only, the right one filled. Turned 90 degrees it shows
// the flip about the other axis.
inline constexpr float FlipGlyphSize = 15;
inline constexpr std::array<TGlyphShape, 2> FlipGlyph{{
    {"M 6,0 L 6,13 L 0,13 Z", 0.5f, 1, 6, 13, "", "#FF3A3A3A"},
    {"M 0,0 L 6,13 L 0,13 Z", 8.5f, 1, 6, 13, "#FF79A0F4", "#FF3A3A3A"},
}};

// The turn glyphs, 14 x 9: a bent arrow rising from the bottom corner and
// pointing across, to the left or to the right.
inline constexpr float TurnGlyphWidth = 14;
inline constexpr float TurnGlyphHeight = 9;
inline constexpr TGlyphShape TurnLeftGlyph{
    "M 14,9 L 14,7.5 C 14,4.7 11.8,2.5 9,2.5 L 5,2.5 L 5,0 L 0,3.5 L 5,7 L 5,4.5 L 9,4.5 "
    "C 10.7,4.5 12,5.8 12,7.5 L 12,9 Z",
    0, 0, 14, 9, "#FF202020", ""};
inline constexpr TGlyphShape TurnRightGlyph{
    "M 0,9 L 0,7.5 C 0,4.7 2.2,2.5 5,2.5 L 9,2.5 L 9,0 L 14,3.5 L 9,7 L 9,4.5 L 5,4.5 "
    "C 3.3,4.5 2,5.8 2,7.5 L 2,9 Z",
    0, 0, 14, 9, "#FF202020", ""};
