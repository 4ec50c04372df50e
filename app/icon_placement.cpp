/*
 * Puts the plain crop into a composition target in one of three ways: a perspective warp into a
 * quadrilateral, a rotate-and-shift matrix, or a plain copy. PlaceCrop picks the way from
 * Placement.Kind and the pass. Both drawing paths resize and clear the target before drawing, so
 * pixels the crop does not reach stay fully transparent.
 */
#include "app/icon_placement.h"

#include <algorithm>
#include <cmath>

#include "app/perspective_draw.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_matrix.h"

namespace {

void WarpIntoQuad(TsxBitmap& Target, TsxBitmap& Crop, const TIconPlacement& Placement) {
    const int n = ComposePassSize(cpIcon);
    Target.SetSize(n, n);
    Target.Clear(0);
    TPerspectiveQuad quad;
    // Quad holds fractions of the icon size: 0.5 becomes 128 pixels on the 256 target.
    for (int i = 0; i < 8; ++i) quad[i] = static_cast<double>(Placement.Quad[i]) * n;
    DrawPerspective(Target, Crop, quad);
}

// True when the crop, carried by M, overlaps the N x N target at all.
bool LandsInside(const TsxMatrix& M, float N) {
    // The bounds start at N for left and top and at 0 for right and bottom, so a box wholly past
    // one edge fails. Example: N 48 with ShiftX 2 and no turn puts every x in 96..144; left stays
    // 48, and the test below is false.
    float left = N, top = N, right = 0, bottom = 0;
    for (const TsxPoint corner : {TsxPoint{0, 0}, TsxPoint{N, 0}, TsxPoint{N, N}, TsxPoint{0, N}}) {
        const TsxVector v = sxVectorTransform(sxVectorFromPoint(corner, 1), M);
        left = std::min(left, v.X);
        top = std::min(top, v.Y);
        right = std::max(right, v.X);
        bottom = std::max(bottom, v.Y);
    }
    return left < N && top < N && right > 0 && bottom > 0;
}

void TurnAndShift(TsxBitmap& Target, TsxBitmap& Crop, const TIconPlacement& Placement, int N) {
    Target.SetSize(N, N);
    Target.Clear(0);
    // The target is already cleared to N x N, so a non-finite angle or shift leaves it
    // transparent.
    if (!std::isfinite(Placement.Angle) || !std::isfinite(Placement.ShiftX) || !std::isfinite(Placement.ShiftY))
        return;
    const float n = static_cast<float>(N);
    // Shifts are scaled to pixels: ShiftX 0.25 in the 48-pixel thumbnail pass moves the crop 12
    // pixels.
    const TsxMatrix m = sxMatrixMultiply(sxCreateRotationMatrix(sxDegToRad(Placement.Angle)),
                                         sxCreateTranslationMatrix(n * Placement.ShiftX, n * Placement.ShiftY));
    // A shift far past the edge would only hand huge numbers to the drawing layer.
    if (!LandsInside(m, n)) return;
    TsxCanvas* canvas = Target.GetCanvas();
    if (!canvas) return;
    canvas->SetMatrix(m);
    canvas->DrawBitmap(&Crop, {0, 0, n, n}, {0, 0, n, n}, 1, false);
    // The canvas matrix is reset so later drawing on this target is not turned or shifted.
    canvas->SetMatrix(IdentityMatrix);
}

}  // namespace

void PlaceCrop(TsxBitmap& Target, TsxBitmap& Crop, const TIconPlacement& Placement, TComposePass Pass) {
    switch (Placement.Kind) {
        case 1:
            if (Pass == cpIcon) return WarpIntoQuad(Target, Crop, Placement);
            // Kind 1 in the thumbnail pass falls through to the plain copy below.
            break;
        case 2:
            return TurnAndShift(Target, Crop, Placement, ComposePassSize(Pass));
        default:
            break;
    }
    Target.Assign(&Crop);
}
