// Plain geometry of the drawing layer: points, sizes, rectangles given by an
// origin and a size, and affine transformations.
#pragma once

struct TGfxPoint {
    double X = 0;
    double Y = 0;
};

struct TGfxSize {
    double Width = 0;
    double Height = 0;
};

// A rectangle from its origin and size. The size may be negative; the calls
// that fill or clip use the standardized rectangle (GfxStandardizeRect).
struct TGfxRect {
    double X = 0;
    double Y = 0;
    double Width = 0;
    double Height = 0;
};

// The affine map (x, y) -> (A x + C y + TX, B x + D y + TY): row vectors times
// the matrix [A B 0; C D 0; TX TY 1].
struct TAffineTransform {
    double A = 1;
    double B = 0;
    double C = 0;
    double D = 1;
    double TX = 0;
    double TY = 0;

    static TAffineTransform Translation(double TX, double TY) { return {1, 0, 0, 1, TX, TY}; }
    static TAffineTransform Scale(double SX, double SY) { return {SX, 0, 0, SY, 0, 0}; }
    // Turns by Angle radians from the x axis towards the y axis.
    static TAffineTransform Rotation(double Angle);

    bool operator==(const TAffineTransform&) const = default;
};

// First applied, then Second.
TAffineTransform GfxConcat(const TAffineTransform& First, const TAffineTransform& Second);
// The inverse; a transformation that cannot be inverted is returned unchanged.
TAffineTransform GfxInvert(const TAffineTransform& T);
bool GfxIsInvertible(const TAffineTransform& T);
TGfxPoint GfxApply(const TGfxPoint& P, const TAffineTransform& T);

// Non-negative width and height, covering the same area.
TGfxRect GfxStandardizeRect(const TGfxRect& R);
// The smallest rectangle with whole-number edges that holds the standardized R.
TGfxRect GfxIntegralRect(const TGfxRect& R);
// The common part of two standardized rectangles; zero-sized when they do not meet.
TGfxRect GfxIntersectRect(const TGfxRect& A, const TGfxRect& B);
bool GfxIsEmptyRect(const TGfxRect& R);
