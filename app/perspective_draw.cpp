#include "app/perspective_draw.h"

#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_u.h>
#include <agg_span_allocator.h>
#include <agg_span_image_filter_rgba.h>
#include <agg_trans_perspective.h>

#include <cmath>
#include <cstdint>

#include "scene/sx_classes_bitmap.h"

namespace {

using TPixelFormat = agg::pixfmt_rgba32_pre;

// Maps every target pixel back into the source exactly. Near the horizon of a
// strong perspective the inverse grows without bound (or divides by zero), so
// coordinates are held to a range that still lies far outside any source,
// where the filter answers transparent, and never overflow an integer.
class TPerspectiveInterpolator {
public:
    enum { subpixel_shift = agg::image_subpixel_shift, subpixel_scale = 1 << subpixel_shift };

    explicit TPerspectiveInterpolator(const agg::trans_perspective& TargetToSource) : FInverse(TargetToSource) {}

    void begin(double X, double Y, unsigned) {
        FX = X;
        FY = Y;
        Map();
    }
    void operator++() {
        FX += 1;
        Map();
    }
    void coordinates(int* X, int* Y) const {
        *X = FSourceX;
        *Y = FSourceY;
    }

private:
    static constexpr double Reach = 1 << 20;

    static int Subpixel(double V) {
        if (!(V > -Reach)) V = -Reach;  // NaN too
        if (V > Reach) V = Reach;
        return agg::iround(V * double(subpixel_scale));
    }
    void Map() {
        double x = FX, y = FY;
        FInverse.transform(&x, &y);
        FSourceX = Subpixel(x);
        FSourceY = Subpixel(y);
    }

    const agg::trans_perspective& FInverse;
    double FX = 0, FY = 0;
    int FSourceX = 0, FSourceY = 0;
};

agg::rendering_buffer BufferOf(const TsxBitmap& Bitmap) {
    // AGG reads the source through the same buffer type it writes the target with.
    auto* bytes = reinterpret_cast<agg::int8u*>(const_cast<std::uint32_t*>(Bitmap.Bits()));
    return agg::rendering_buffer(bytes, static_cast<unsigned>(Bitmap.Width()), static_cast<unsigned>(Bitmap.Height()),
                                 Bitmap.Width() * 4);
}

double Cross(const TPerspectiveQuad& Q, int Corner) {
    const int a = Corner * 2, b = (Corner + 1) % 4 * 2, c = (Corner + 2) % 4 * 2;
    return (Q[b] - Q[a]) * (Q[c + 1] - Q[b + 1]) - (Q[b + 1] - Q[a + 1]) * (Q[c] - Q[b]);
}

}  // namespace

bool IsDrawableQuad(const TPerspectiveQuad& Quad) {
    for (double v : Quad)
        if (!std::isfinite(v)) return false;
    int positive = 0, negative = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const double turn = Cross(Quad, corner);
        if (!std::isfinite(turn)) return false;
        positive += turn > 0;
        negative += turn < 0;
    }
    return positive == 4 || negative == 4;
}

bool DrawPerspective(TsxBitmap& Target, const TsxBitmap& Source, const TPerspectiveQuad& Quad) {
    if (!Target.Bits() || !Source.Bits() || !IsDrawableQuad(Quad)) return false;
    agg::trans_perspective targetToSource;
    if (!targetToSource.quad_to_rect(Quad.data(), 0, 0, Source.Width(), Source.Height())) return false;

    agg::rendering_buffer targetBuffer = BufferOf(Target);
    agg::rendering_buffer sourceBuffer = BufferOf(Source);
    TPixelFormat targetPixels(targetBuffer);
    TPixelFormat sourcePixels(sourceBuffer);
    agg::renderer_base<TPixelFormat> renderer(targetPixels);

    // Clipping in doubles before the rasteriser's integer grid, so corners far
    // outside the target cannot overflow it.
    agg::rasterizer_scanline_aa<agg::rasterizer_sl_clip_dbl> rasterizer;
    rasterizer.clip_box(0, 0, Target.Width(), Target.Height());
    rasterizer.move_to_d(Quad[0], Quad[1]);
    for (int corner = 1; corner < 4; ++corner) rasterizer.line_to_d(Quad[corner * 2], Quad[corner * 2 + 1]);
    rasterizer.close_polygon();

    TPerspectiveInterpolator interpolator(targetToSource);
    agg::span_image_filter_rgba_bilinear_clip<TPixelFormat, TPerspectiveInterpolator> filter(
        sourcePixels, agg::rgba8(0, 0, 0, 0), interpolator);
    agg::span_allocator<agg::rgba8> spans;
    agg::scanline_u8 scanline;
    agg::render_scanlines_aa(rasterizer, scanline, renderer, spans, filter);
    return true;
}
