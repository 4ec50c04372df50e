// The scene's rectangles and matrices in the drawing context's terms.
#pragma once

#include "platform/gfx/geometry.h"
#include "scene/sx_classes_cgrect.h"
#include "scene/sx_classes_geometry.h"

inline TGfxRect GfxRectFromRect(const TsxRect& R) {
    const TsxCGRect r = CGRectFromRect(R);
    return {r.X, r.Y, r.Width, r.Height};
}

// a = m11, b = m12, c = m21, d = m22, tx = m31, ty = m32: both act on row vectors.
inline TAffineTransform AffineFromMatrix(const TsxMatrix& M) { return {M.m11, M.m12, M.m21, M.m22, M.m31, M.m32}; }
