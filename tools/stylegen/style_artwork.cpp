/*
 * Provides the drawing toolkit for style artwork. It covers premultiplied colour arithmetic,
 * signed-distance shapes, a perspective map of the unit square, hashed value noise, a 3 x 3
 * supersampling renderer and PNG encoding. Shapes return signed distances in pixels. Inside or
 * Soft turn a distance into coverage, Fade applies that coverage to a colour, and Over stacks the
 * layers. A shader is therefore a chain of these calls, and Render evaluates it at sub-pixel
 * points before packing bytes.
 */
#include "style_artwork.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_filter.h"

namespace artwork {

// Premultiplies the colour. Only Alpha is clamped, so Rgba(1, 0.5, 0, 0.5) gives {0.5, 0.25, 0,
// 0.5}.
TColor Rgba(double R, double G, double B, double Alpha) {
    const double a = Clamp01(Alpha);
    return {R * a, G * a, B * a, a};
}

TColor Grey(double Value, double Alpha) { return Rgba(Value, Value, Value, Alpha); }

// Interpolates all four parts, so opacity blends too. T is clamped, so T = 2 returns B.
TColor Mix(const TColor& A, const TColor& B, double T) {
    const double t = Clamp01(T);
    return {A.R + (B.R - A.R) * t, A.G + (B.G - A.G) * t, A.B + (B.B - A.B) * t, A.A + (B.A - A.A) * t};
}

TColor Fade(const TColor& C, double Amount) {
    const double k = Clamp01(Amount);
    return {C.R * k, C.G * k, C.B * k, C.A * k};
}

// Source-over on premultiplied colours. For example, {0.25, 0, 0, 0.25} over opaque white gives
// {1, 0.75, 0.75, 1}.
TColor Over(const TColor& Top, const TColor& Under) {
    const double k = 1 - Top.A;
    return {Top.R + Under.R * k, Top.G + Under.G * k, Top.B + Under.B * k, Top.A + Under.A * k};
}

// Below 1 the colour parts are scaled and alpha is kept. Above 1 each part moves toward A, which
// is white at the same opacity, and the move is capped at Factor 2. For example, 0.4 at A 1 with
// Factor 1.5 becomes 0.7.
TColor Shade(const TColor& C, double Factor) {
    if (Factor <= 1) return {C.R * Factor, C.G * Factor, C.B * Factor, C.A};
    const double t = std::min(Factor - 1, 1.0);
    return {C.R + (C.A - C.R) * t, C.G + (C.A - C.G) * t, C.B + (C.A - C.B) * t, C.A};
}

double Clamp01(double V) { return V < 0 ? 0 : V > 1 ? 1 : V; }

// Edge0 may be larger than Edge1, giving a falling curve. For example, t = 0.25 returns 0.15625.
double SmoothStep(double Edge0, double Edge1, double V) {
    const double t = Clamp01((V - Edge0) / (Edge1 - Edge0));
    return t * t * (3 - 2 * t);
}

// The corners are shrunk by Radius and grown back. For P 110 pixels right of Center with HalfWidth
// 102 and Radius 44: qx = 52 and qy = -58, so the result is 52 + 0 - 44 = 8 pixels outside.
double BoxDistance(TPoint P, TPoint Center, double HalfWidth, double HalfHeight, double Radius) {
    const double qx = std::abs(P.X - Center.X) - HalfWidth + Radius;
    const double qy = std::abs(P.Y - Center.Y) - HalfHeight + Radius;
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - Radius;
}

double CircleDistance(TPoint P, TPoint Center, double Radius) {
    return std::hypot(P.X - Center.X, P.Y - Center.Y) - Radius;
}

double PolygonDistance(TPoint P, const std::vector<TPoint>& Corners) {
    // Orientation-free: the farthest signed distance to an edge line, made
    // positive outside, is exact inside and near enough outside for edges.
    double area = 0;
    for (std::size_t i = 0; i < Corners.size(); ++i) {
        const TPoint a = Corners[i], b = Corners[(i + 1) % Corners.size()];
        area += a.X * b.Y - b.X * a.Y;
    }
    const double side = area > 0 ? 1 : -1;
    double distance = -1e9;
    for (std::size_t i = 0; i < Corners.size(); ++i) {
        const TPoint a = Corners[i], b = Corners[(i + 1) % Corners.size()];
        const double ex = b.X - a.X, ey = b.Y - a.Y;
        const double length = std::hypot(ex, ey);
        // Repeated corners give zero-length edges, and these are skipped rather than divided by.
        if (length == 0) continue;
        distance = std::max(distance, side * ((P.X - a.X) * ey - (P.Y - a.Y) * ex) / length);
    }
    return distance;
}

// A ramp one pixel wide centred on the edge: distance -0.5 gives 1, 0 gives 0.5, and 0.5 gives 0.
double Inside(double Distance) { return Clamp01(0.5 - Distance); }

// Gives 1 at -Blur, 0.5 on the edge and 0 at +Blur.
double Soft(double Distance, double Blur) { return 1 - SmoothStep(-Blur, Blur, Distance); }

// With y pointing down, positive Degrees turns clockwise on screen. Turning by the negated angle
// undoes the turn.
TPoint Turn(TPoint P, TPoint Center, double Degrees) {
    const double a = Degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
    const double x = P.X - Center.X, y = P.Y - Center.Y;
    return {Center.X + x * c - y * s, Center.Y + x * s + y * c};
}

// Solves the projective coefficients g and h from the corners. FForward is a row-major 3 x 3
// matrix applied to (u, v, 1), so (0, 0) maps to (f[2], f[5]) / f[8], which is Q[0]. For a
// parallelogram, sx and sy are 0, so g and h are 0 and the map is affine.
TSquareToQuad::TSquareToQuad(const std::array<TPoint, 4>& Q) {
    const double sx = Q[0].X - Q[1].X + Q[2].X - Q[3].X;
    const double sy = Q[0].Y - Q[1].Y + Q[2].Y - Q[3].Y;
    const double dx1 = Q[1].X - Q[2].X, dx2 = Q[3].X - Q[2].X;
    const double dy1 = Q[1].Y - Q[2].Y, dy2 = Q[3].Y - Q[2].Y;
    const double det = dx1 * dy2 - dx2 * dy1;
    const double g = (sx * dy2 - dx2 * sy) / det;
    const double h = (dx1 * sy - sx * dy1) / det;
    const auto& f = FForward = {Q[1].X - Q[0].X + g * Q[1].X, Q[3].X - Q[0].X + h * Q[3].X, Q[0].X,
                                Q[1].Y - Q[0].Y + g * Q[1].Y, Q[3].Y - Q[0].Y + h * Q[3].Y, Q[0].Y,
                                g,                            h,                            1};
    // The adjugate serves as the inverse: the scale cancels in the division.
    FInverse = {f[4] * f[8] - f[5] * f[7], f[2] * f[7] - f[1] * f[8], f[1] * f[5] - f[2] * f[4],
                f[5] * f[6] - f[3] * f[8], f[0] * f[8] - f[2] * f[6], f[2] * f[3] - f[0] * f[5],
                f[3] * f[7] - f[4] * f[6], f[1] * f[6] - f[0] * f[7], f[0] * f[4] - f[1] * f[3]};
}

namespace {
// Multiplies by the matrix in homogeneous form, then divides by w.
TPoint Project(const std::array<double, 9>& M, TPoint P) {
    const double w = M[6] * P.X + M[7] * P.Y + M[8];
    return {(M[0] * P.X + M[1] * P.Y + M[2]) / w, (M[3] * P.X + M[4] * P.Y + M[5]) / w};
}

// Unsigned arithmetic wraps, so negative lattice coordinates hash without trouble. The top 24 bits
// are dropped and the rest divided by 0xFFFFFF, giving 0 to 1 inclusive.
double Hash(int X, int Y, unsigned Seed) {
    std::uint32_t h = static_cast<std::uint32_t>(X) * 374761393u + static_cast<std::uint32_t>(Y) * 668265263u +
                      Seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFFFF) / double(0xFFFFFF);
}
}  // namespace

TPoint TSquareToQuad::Map(TPoint UV) const { return Project(FForward, UV); }
TPoint TSquareToQuad::Unmap(TPoint P) const { return Project(FInverse, P); }

// Bilinearly blends the four lattice hashes using smoothstepped fractions. Because of floor, X =
// -0.3 lies in cell -1 with fraction 0.7.
double ValueNoise(double X, double Y, unsigned Seed) {
    const int x0 = static_cast<int>(std::floor(X)), y0 = static_cast<int>(std::floor(Y));
    const double fx = SmoothStep(0, 1, X - x0), fy = SmoothStep(0, 1, Y - y0);
    const double top = Hash(x0, y0, Seed) + (Hash(x0 + 1, y0, Seed) - Hash(x0, y0, Seed)) * fx;
    const double bottom = Hash(x0, y0 + 1, Seed) + (Hash(x0 + 1, y0 + 1, Seed) - Hash(x0, y0 + 1, Seed)) * fx;
    return top + (bottom - top) * fy;
}

// Samples each pixel at offsets 1/6, 1/2 and 5/6 in both directions. The nine premultiplied
// results are summed, averaged, clamped and rounded to bytes. The bytes are packed with R in the
// lowest byte and A in the highest.
TOwned<TsxBitmap> Render(int Size, const TShader& Shader) {
    TOwned<TsxBitmap> bitmap(new TsxBitmap(Size, Size));
    std::uint32_t* pixel = bitmap->Bits();
    constexpr int Samples = 3;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x, ++pixel) {
            TColor sum;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    const TColor c = Shader({x + (sx + 0.5) / Samples, y + (sy + 0.5) / Samples});
                    sum = {sum.R + c.R, sum.G + c.G, sum.B + c.B, sum.A + c.A};
                }
            const auto byte = [](double v) {
                return static_cast<std::uint32_t>(std::lround(Clamp01(v / (Samples * Samples)) * 255));
            };
            const std::uint32_t a = byte(sum.A);
            // Rounding must not leave a colour byte above its alpha.
            *pixel = std::min(byte(sum.R), a) | std::min(byte(sum.G), a) << 8 | std::min(byte(sum.B), a) << 16 |
                     a << 24;
        }
    }
    return bitmap;
}

// Throws when there is no default filter class, when saving fails, or when the stream stays empty.
std::vector<std::uint8_t> EncodePng(TsxBitmap& Bitmap) {
    TMemoryStream stream;
    TOwned<TsxFilter> codec(DefaultFilterClass ? DefaultFilterClass->Create() : nullptr);
    // An empty layer would read as a damaged style: better no style file at all.
    if (!codec || !codec->SaveToStream(stream, Bitmap, "png", "") || stream.Size() == 0)
        throw Exception("a " + std::to_string(Bitmap.Width()) + " x " + std::to_string(Bitmap.Height()) +
                        " layer could not be encoded as PNG");
    return stream.Bytes();
}

}  // namespace artwork
