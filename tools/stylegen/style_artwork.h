// Drawing the style artwork: colours, shapes as signed distances, soft
// shadows, gradients, a perspective map of the unit square, value noise, and
// rendering a shading function into a bitmap with sub-sampled edges.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/rtl/object.h"

class TsxBitmap;

namespace artwork {

// Premultiplied colour, each part 0..1.
struct TColor {
    double R = 0, G = 0, B = 0, A = 0;
};

// From straight parts; Alpha scales the whole colour.
TColor Rgba(double R, double G, double B, double Alpha = 1);
TColor Grey(double Value, double Alpha = 1);
TColor Mix(const TColor& A, const TColor& B, double T);
// The colour with its opacity scaled by Amount (clamped to 0..1).
TColor Fade(const TColor& C, double Amount);
// Top drawn over Under.
TColor Over(const TColor& Top, const TColor& Under);
// Lightness scaled: 1 keeps the colour, above 1 brightens towards white.
TColor Shade(const TColor& C, double Factor);

struct TPoint {
    double X = 0, Y = 0;
};

double Clamp01(double V);
double SmoothStep(double Edge0, double Edge1, double V);

// Signed distances: negative inside, in pixels.
double BoxDistance(TPoint P, TPoint Center, double HalfWidth, double HalfHeight, double Radius);
double CircleDistance(TPoint P, TPoint Center, double Radius);
// A convex polygon, corners in either turning direction.
double PolygonDistance(TPoint P, const std::vector<TPoint>& Corners);

// How much of a pixel a shape covers, from its signed distance.
double Inside(double Distance);
// A blurred shape: 1 well inside, 0 Blur pixels outside.
double Soft(double Distance, double Blur);

// P turned by Degrees (clockwise on screen) about Center, and back.
TPoint Turn(TPoint P, TPoint Center, double Degrees);

// The perspective map of the unit square onto a convex quadrilateral: (0, 0)
// goes to Corners[0], (1, 0) to [1], (1, 1) to [2], (0, 1) to [3].
class TSquareToQuad {
public:
    explicit TSquareToQuad(const std::array<TPoint, 4>& Corners);
    TPoint Map(TPoint UV) const;
    // The unit-square point that lands on P.
    TPoint Unmap(TPoint P) const;

private:
    std::array<double, 9> FForward{};
    std::array<double, 9> FInverse{};
};

// Smooth noise in 0..1 with features about one unit apart.
double ValueNoise(double X, double Y, unsigned Seed);

using TShader = std::function<TColor(TPoint)>;

// A Size x Size bitmap of the shader, each pixel the mean of 3 x 3 samples.
TOwned<TsxBitmap> Render(int Size, const TShader& Shader);

// The PNG bytes of a bitmap, through the program's image codec; Exception
// when it cannot be encoded.
std::vector<std::uint8_t> EncodePng(TsxBitmap& Bitmap);

}  // namespace artwork
