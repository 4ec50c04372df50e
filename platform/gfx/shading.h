// Shadings: colour blends drawn over the whole clip area by
// TDrawContext::DrawShading. An axial shading varies along the line from
// Start (t = 0) to End (t = 1); a radial one between the circle around Start
// with StartRadius (t = 0) and the circle around End with EndRadius (t = 1).
// Extending an end paints the area beyond it in that end's colour; without
// extension that area is left untouched.
#pragma once

#include <functional>
#include <vector>

#include "platform/gfx/geometry.h"

// Colour at t in 0 .. 1: red, green, blue, alpha, each 0 .. 1, alpha not
// premultiplied. Called while the shading is drawn, on the drawing thread.
using TShadingFunction = std::function<void(double T, double Rgba[4])>;

struct TColorStop {
    double Offset = 0;  // 0 .. 1
    double Rgba[4] = {0, 0, 0, 1};
};

// Linear blending between stops sorted by offset; the first and last stops
// hold their colours below and above their offsets. No stops give transparent black.
TShadingFunction ShadingFunctionFromStops(std::vector<TColorStop> Stops);

enum TShadingKind { skAxial, skRadial };

struct TShading {
    TShadingKind Kind = skAxial;
    TGfxPoint Start;
    TGfxPoint End;
    double StartRadius = 0;
    double EndRadius = 0;
    TShadingFunction Function;
    bool ExtendStart = false;
    bool ExtendEnd = false;

    static TShading Axial(TGfxPoint Start, TGfxPoint End, TShadingFunction Function, bool ExtendStart,
                          bool ExtendEnd);
    // Without extension, the area outside both circles is exact only when one
    // circle lies inside the other (the usual case).
    static TShading Radial(TGfxPoint Start, double StartRadius, TGfxPoint End, double EndRadius,
                           TShadingFunction Function, bool ExtendStart, bool ExtendEnd);
};
