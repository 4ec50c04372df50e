/*
 * Builds two test pictures for composing icons. The first is a landscape shaded point by point
 * through Render and the artwork helpers. The second is a flat four-colour square written straight
 * into the bitmap's pixel words.
 */
#include "sample_picture.h"

#include <cmath>
#include <cstdint>

#include "scene/sx_classes_bitmap.h"
#include "style_artwork.h"

using namespace artwork;

TOwned<TsxBitmap> SamplePicture(int Size) {
    // The scene is designed on a 256-unit grid. At Size 768, s is 3, so pixel 384 maps to design
    // point 128. Distances are multiplied back by s so that every edge stays about one pixel soft.
    const double s = Size / 256.0;
    return Render(Size, [s](TPoint q) {
        const TPoint p{q.X / s, q.Y / s};
        // Layers are painted back to front: sky gradient, sun, far hills, near hills, then lake.
        // Each layer goes Over the result so far.
        TColor out = Mix(Rgba(0.16, 0.42, 0.86), Rgba(0.98, 0.72, 0.45), SmoothStep(0, 150, p.Y));
        out = Over(Fade(Rgba(1, 0.93, 0.55), Inside((CircleDistance(p, {178, 92}, 30)) * s)), out);
        const double far = 150 + 18 * std::sin(p.X * 0.035) + 8 * std::sin(p.X * 0.11 + 1);
        out = Over(Fade(Rgba(0.30, 0.45, 0.55), Inside((far - p.Y) * s)), out);
        const double near = 175 + 22 * std::sin(p.X * 0.022 + 2.2);
        out = Over(Fade(Mix(Rgba(0.25, 0.55, 0.22), Rgba(0.12, 0.32, 0.12), SmoothStep(near, 256, p.Y)),
                        Inside((near - p.Y) * s)),
                   out);
        const double lake = (std::hypot((p.X - 70) / 60, (p.Y - 222) / 16) - 1) * 16;
        return Over(Fade(Mix(Rgba(0.35, 0.62, 0.92), Rgba(0.15, 0.35, 0.65), SmoothStep(206, 238, p.Y)),
                         Inside(lake * s)),
                    out);
    });
}

TOwned<TsxBitmap> QuartersPicture(int Size) {
    TOwned<TsxBitmap> picture(new TsxBitmap(Size, Size));
    const int half = Size / 2;
    // R, G, B, A in memory.
    const std::uint32_t red = 0xFF0000FFu, green = 0xFF00FF00u, blue = 0xFFFF0000u, white = 0xFFFFFFFFu;
    for (int y = 0; y < Size; ++y) {
        std::uint32_t* row = picture->Bits() + static_cast<std::size_t>(y) * Size;
        // Rows are Size words apart. With an odd Size such as 5, half is 2, so the extra row and
        // column fall to the lower and right quarters.
        for (int x = 0; x < Size; ++x) row[x] = y < half ? (x < half ? red : green) : (x < half ? blue : white);
    }
    picture->BitmapChanged();
    return picture;
}
