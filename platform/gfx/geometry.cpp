/*
 * Carries out the point, rectangle and affine arithmetic of geometry.h on plain doubles, with
 * matrices in the row-vector form given there.
 */
#include "platform/gfx/geometry.h"

#include <algorithm>
#include <cmath>

TAffineTransform TAffineTransform::Rotation(double Angle) {
    const double c = std::cos(Angle);
    const double s = std::sin(Angle);
    return {c, s, -s, c, 0, 0};
}

TAffineTransform GfxConcat(const TAffineTransform& First, const TAffineTransform& Second) {
    const TAffineTransform& m = First;
    const TAffineTransform& n = Second;
    // Row-vector product First × Second. For example, Translation(10, 0) followed by Scale(2, 2)
    // gives TX = 10 × 2 = 20, which moves (0, 0) to (20, 0).
    return {m.A * n.A + m.B * n.C,         m.A * n.B + m.B * n.D,         m.C * n.A + m.D * n.C,
            m.C * n.B + m.D * n.D,         m.TX * n.A + m.TY * n.C + n.TX, m.TX * n.B + m.TY * n.D + n.TY};
}

bool GfxIsInvertible(const TAffineTransform& T) {
    const double det = T.A * T.D - T.B * T.C;
    // A NaN or infinite determinant counts as singular, just as zero does.
    return std::isfinite(det) && det != 0;
}

TAffineTransform GfxInvert(const TAffineTransform& T) {
    // Because a singular T comes back unchanged, callers must test GfxIsInvertible to tell failure
    // from success.
    if (!GfxIsInvertible(T)) return T;
    const double det = T.A * T.D - T.B * T.C;
    TAffineTransform r;
    r.A = T.D / det;
    r.B = -T.B / det;
    r.C = -T.C / det;
    r.D = T.A / det;
    // The inverse translation is minus (TX, TY) times the inverse linear part: for Translation(5,
    // 7), det is 1 and TX = (0·7 − 1·5)/1 = −5.
    r.TX = (T.C * T.TY - T.D * T.TX) / det;
    r.TY = (T.B * T.TX - T.A * T.TY) / det;
    return r;
}

TGfxPoint GfxApply(const TGfxPoint& P, const TAffineTransform& T) {
    return {T.A * P.X + T.C * P.Y + T.TX, T.B * P.X + T.D * P.Y + T.TY};
}

TGfxRect GfxStandardizeRect(const TGfxRect& R) {
    TGfxRect s = R;
    // A negative width means X is the right edge: X = 10, Width = −4 becomes X = 6, Width = 4.
    if (s.Width < 0) {
        s.X += s.Width;
        s.Width = -s.Width;
    }
    if (s.Height < 0) {
        s.Y += s.Height;
        s.Height = -s.Height;
    }
    return s;
}

TGfxRect GfxIntegralRect(const TGfxRect& R) {
    const TGfxRect s = GfxStandardizeRect(R);
    // Rounds outward: X 1.5 with width 2, which ends at 3.5, becomes X 1 with width 3.
    const double left = std::floor(s.X);
    const double top = std::floor(s.Y);
    return {left, top, std::ceil(s.X + s.Width) - left, std::ceil(s.Y + s.Height) - top};
}

TGfxRect GfxIntersectRect(const TGfxRect& A, const TGfxRect& B) {
    const TGfxRect a = GfxStandardizeRect(A);
    const TGfxRect b = GfxStandardizeRect(B);
    const double left = std::max(a.X, b.X);
    const double top = std::max(a.Y, b.Y);
    const double right = std::min(a.X + a.Width, b.X + b.Width);
    const double bottom = std::min(a.Y + a.Height, b.Y + b.Height);
    // Rectangles that do not meet keep the computed corner with a zero size.
    if (right <= left || bottom <= top) return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

// Empty only when a side is exactly zero; a negative size counts as not empty here.
bool GfxIsEmptyRect(const TGfxRect& R) { return !(R.Width != 0 && R.Height != 0); }
