// Cutting the selection out of the loaded picture into a plain N x N crop.
#pragma once

#include "scene/sx_classes_geometry.h"

class TsxBitmap;

// Where the crop comes from: the picture (nullptr before one is loaded), the
// width of the view that shows it, and the selection's rectangle in the
// view's units.
struct TIconSource {
    TsxBitmap* Picture = nullptr;
    float ViewWidth = 0;
    TsxRect Selection;
};

// Clears Crop to transparent and draws the selected part of the picture into
// it, scaled so that the selection covers the whole crop (the horizontal view
// scale serves both axes); where the selection hangs over the picture's edges
// the crop stays transparent. A missing picture, a view or selection without
// width or height, or values that are not finite leave it all transparent.
void CutSelection(TsxBitmap& Crop, const TIconSource& Source);
