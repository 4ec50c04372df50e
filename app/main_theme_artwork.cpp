#include "app/main_theme_artwork.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_gradient.h"
#include "scene/sx_path_data.h"

namespace {

// Background tile -------------------------------------------------------------------------

// A repeatable pseudo-random value in 0..1 for a pixel of the tile.
double Hash(std::uint32_t X, std::uint32_t Y, std::uint32_t Seed) {
    std::uint32_t h = X * 374761393u + Y * 668265263u + Seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0x1000000);
}

// Grey level of a tile pixel: a base tone, a tone per row and grain smeared
// along the row, all taken modulo the tile so that its edges meet.
double BrushedLevel(int X, int Y) {
    constexpr int n = BackgroundTileSize;
    constexpr int streak = 12;
    const double row = (Hash(0, static_cast<std::uint32_t>(Y), 1) - 0.5) * 3.0;
    double grain = 0;
    for (int i = 0; i < streak; ++i)
        grain += Hash(static_cast<std::uint32_t>((X + i) % n), static_cast<std::uint32_t>(Y), 2);
    grain = (grain / streak - 0.5) * 16.0;
    const double speck = (Hash(static_cast<std::uint32_t>(X), static_cast<std::uint32_t>(Y), 3) - 0.5) * 2.0;
    return 229.0 + row + grain + speck;
}

std::uint8_t Level(double V) { return static_cast<std::uint8_t>(std::clamp(std::lround(V), 0L, 255L)); }

// Vector art --------------------------------------------------------------------------------

struct TStop {
    const char* Color;
    float Offset;
};

void PaintSolid(TsxBrush& Brush, const char* Color) {
    Brush.SetStyle(sxBrushSolid);
    Brush.SetColor(Color);
}

// Top to bottom over the painted shape's bounds.
void PaintGradient(TsxBrush& Brush, std::initializer_list<TStop> Stops) {
    Brush.SetStyle(sxBrushGradient);
    TsxGradientPoints* points = Brush.Gradient()->Points();
    points->Clear();
    for (const TStop& stop : Stops) {
        auto* point = static_cast<TsxGradientPoint*>(points->Add());
        point->SetColor(stop.Color);
        point->SetOffset(stop.Offset);
    }
}

// Draws art laid out in an ArtWidth x ArtHeight box, scaled to fit the
// bitmap and centred in it, over a cleared bitmap.
class TArtCanvas {
public:
    TArtCanvas(TsxBitmap& Bitmap, float ArtWidth, float ArtHeight) : FBitmap(Bitmap) {
        Bitmap.Clear(0);
        FCanvas = Bitmap.GetCanvas();
        if (!FCanvas) return;
        const float scale = std::min(Bitmap.Width() / ArtWidth, Bitmap.Height() / ArtHeight);
        const float dx = (Bitmap.Width() - ArtWidth * scale) / 2;
        const float dy = (Bitmap.Height() - ArtHeight * scale) / 2;
        FCanvas->SetMatrix({scale, 0, 0, 0, scale, 0, dx, dy, 1});
    }
    ~TArtCanvas() {
        if (FCanvas) FCanvas->SetMatrix(IdentityMatrix);
        FBitmap.BitmapChanged();
    }
    TArtCanvas(const TArtCanvas&) = delete;
    TArtCanvas& operator=(const TArtCanvas&) = delete;

    // Fills the path with the canvas fill set up by Paint.
    template <class TPaint>
    void FillPath(const char* Path, TPaint Paint, float Opacity = 1) {
        if (!FCanvas) return;
        TsxPathData data;
        data.SetData(Path);
        Paint(*FCanvas->Fill());
        FCanvas->FillPath(data, Bounds(data), Opacity);
    }
    void StrokePath(const char* Path, const char* Color, float Thickness, float Opacity = 1) {
        if (!FCanvas) return;
        TsxPathData data;
        data.SetData(Path);
        PaintSolid(*FCanvas->Stroke(), Color);
        FCanvas->SetStrokeThickness(Thickness);
        FCanvas->SetStrokeJoin(sxJoinRound);
        FCanvas->DrawPath(data, Bounds(data), Opacity);
    }
    void FillSolid(const char* Path, const char* Color, float Opacity = 1) {
        FillPath(Path, [Color](TsxBrush& b) { PaintSolid(b, Color); }, Opacity);
    }

private:
    static TsxRect Bounds(const TsxPathData& Data) {
        TsxRect bounds;
        Data.GetBounds(bounds);
        return bounds;
    }

    TsxBitmap& FBitmap;
    TsxCanvas* FCanvas = nullptr;
};

// Blues and greys shared by the pictures.
constexpr const char* BlueLine = "#FF2F5597";
constexpr const char* GreyLine = "#FF525252";

void FillBlue(TsxBrush& Brush) { PaintGradient(Brush, {{"#FF9CBFF6", 0}, {"#FF5E89D8", 1}}); }

}  // namespace

void DrawBackgroundTile(TsxBitmap& Tile) {
    Tile.SetSize(BackgroundTileSize, BackgroundTileSize);
    for (int y = 0; y < BackgroundTileSize; ++y) {
        auto* row = reinterpret_cast<std::uint8_t*>(Tile.GetScanline(y));
        for (int x = 0; x < BackgroundTileSize; ++x) {
            const double level = BrushedLevel(x, y);
            std::uint8_t* pixel = row + 4 * x;
            pixel[0] = Level(level);
            pixel[1] = Level(level);
            // A breath of blue keeps the grey from looking warm next to the controls.
            pixel[2] = Level(level + 1.5);
            pixel[3] = 255;
        }
    }
    Tile.SetPixelsChanged(true);
    Tile.BitmapChanged();
}

void DrawLoadGlyph(TsxBitmap& Glyph) {
    TArtCanvas art(Glyph, 32, 32);
    // The folder's back with its tab.
    constexpr const char* back =
        "M 2,7 C 2,5.9 2.9,5 4,5 L 11,5 L 14,8 L 28,8 C 29.1,8 30,8.9 30,10 L 30,26 C 30,27.1 29.1,28 28,28 "
        "L 4,28 C 2.9,28 2,27.1 2,26 Z";
    art.FillPath(back, [](TsxBrush& b) { PaintGradient(b, {{"#FF7EA5E9", 0}, {"#FF4670BE", 1}}); });
    art.StrokePath(back, BlueLine, 1);
    // A picture standing in the folder: sky, hills and a sun on a white card.
    constexpr const char* card = "M 7,10 L 25,10 L 25,24 L 7,24 Z";
    art.FillSolid(card, "#FFFFFFFF");
    art.StrokePath(card, "#FF9A9A9A", 0.8f);
    art.FillPath("M 8.5,11.5 L 23.5,11.5 L 23.5,22.5 L 8.5,22.5 Z",
                 [](TsxBrush& b) { PaintGradient(b, {{"#FF9FCAF5", 0}, {"#FFE8F2FC", 1}}); });
    art.FillSolid("M 8.5,22.5 L 8.5,19 C 11,16 14,16.5 17,19 C 19,17.4 21.5,16.8 23.5,18.2 L 23.5,22.5 Z",
                  "#FF5DAE4C");
    art.FillSolid("M 18.6,14.5 C 18.6,13.6 19.3,12.9 20.2,12.9 C 21.1,12.9 21.8,13.6 21.8,14.5 "
                  "C 21.8,15.4 21.1,16.1 20.2,16.1 C 19.3,16.1 18.6,15.4 18.6,14.5 Z",
                  "#FFF6C944");
    // The front flap, leaning open.
    constexpr const char* flap =
        "M 5.4,16 L 30.2,16 C 31,16 31.5,16.7 31.3,17.4 L 28.6,26.8 C 28.4,27.5 27.8,28 27.1,28 L 3,28 "
        "C 2.2,28 1.7,27.3 1.9,26.6 L 4.4,16.8 C 4.5,16.3 4.9,16 5.4,16 Z";
    art.FillPath(flap, [](TsxBrush& b) { PaintGradient(b, {{"#FFB4CEF8", 0}, {"#FF6F97DD", 1}}); }, 0.95f);
    art.StrokePath(flap, BlueLine, 1);
    art.StrokePath("M 5.6,17.4 L 29.6,17.4", "#A0FFFFFF", 0.8f);
}

void DrawSaveGlyph(TsxBitmap& Glyph) {
    TArtCanvas art(Glyph, 32, 32);
    // The tray, in the grey of the buttons.
    constexpr const char* tray =
        "M 3,19 L 8.5,19 L 8.5,23.5 L 23.5,23.5 L 23.5,19 L 29,19 L 29,27 C 29,28.1 28.1,29 27,29 L 5,29 "
        "C 3.9,29 3,28.1 3,27 Z";
    art.FillPath(tray, [](TsxBrush& b) { PaintGradient(b, {{"#FFFCFCFC", 0}, {"#FFB0B0B0", 1}}); });
    art.StrokePath(tray, GreyLine, 1);
    art.StrokePath("M 4.2,27.4 L 27.8,27.4", "#60FFFFFF", 0.8f);
    // The arrow going down into it.
    constexpr const char* arrow = "M 13,2.5 L 19,2.5 L 19,11.5 L 24.5,11.5 L 16,21 L 7.5,11.5 L 13,11.5 Z";
    art.FillPath(arrow, FillBlue);
    art.StrokePath(arrow, BlueLine, 1);
    art.StrokePath("M 14.2,3.8 L 14.2,12.6", "#90FFFFFF", 1);
}

void DrawAllSizesGlyph(TsxBitmap& Glyph) {
    TArtCanvas art(Glyph, 50, 27);
    // Small, middle and large pictures standing on one base line.
    const struct {
        const char* Frame;
        const char* Picture;
        const char* Hill;
    } sizes[] = {
        {"M 1,18 L 9,18 L 9,26 L 1,26 Z", "M 2,19 L 8,19 L 8,25 L 2,25 Z",
         "M 2,25 L 2,23.4 C 4,22 5.5,22.4 8,23.8 L 8,25 Z"},
        {"M 12,13 L 25,13 L 25,26 L 12,26 Z", "M 13.3,14.3 L 23.7,14.3 L 23.7,24.7 L 13.3,24.7 Z",
         "M 13.3,24.7 L 13.3,21.6 C 16.5,19.4 19,20.2 23.7,22.2 L 23.7,24.7 Z"},
        {"M 27.5,4 L 49.5,4 L 49.5,26 L 27.5,26 Z", "M 29,5.5 L 48,5.5 L 48,24.5 L 29,24.5 Z",
         "M 29,24.5 L 29,19 C 34,15 38.5,16.2 48,20.5 L 48,24.5 Z"},
    };
    for (const auto& s : sizes) {
        art.FillSolid(s.Frame, "#FFFFFFFF");
        art.StrokePath(s.Frame, "#FF7A7A7A", 0.8f);
        art.FillPath(s.Picture, [](TsxBrush& b) { PaintGradient(b, {{"#FF9FCAF5", 0}, {"#FFE8F2FC", 1}}); });
        art.FillSolid(s.Hill, "#FF5DAE4C");
    }
}
