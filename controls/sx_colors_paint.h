// What the colour controls draw alike: the checkerboard that shows through a
// translucent colour, and the ringed disc that marks a chosen colour.
#pragma once

#include "scene/sx_classes_colors.h"
#include "scene/sx_classes_geometry.h"

class TsxCanvas;
class TsxBitmap;

// Fills Area white, then lays light grey 10-unit squares over it where the
// column i and row j, counted from the local origin, have an odd sum; clipped
// to Area. Only what lies within the canvas's clip is drawn, so the cost
// follows what shows, not Area's size. Leaves the stroke off and the fill solid.
void sxPaintCheckerboard(TsxCanvas& Canvas, const TsxRect& Area, float Opacity);

// A black ring of 10 x 10 around Centre, a white ring of 8 x 8 inside it and
// a disc of 6 x 6 in Color.
void sxPaintColorMarker(TsxCanvas& Canvas, const TsxPoint& Centre, TsxColor Color, float Opacity);

// Draws the whole of Picture stretched over Target, smoothly.
void sxPaintStretched(TsxCanvas& Canvas, TsxBitmap& Picture, const TsxRect& Target, float Opacity);
