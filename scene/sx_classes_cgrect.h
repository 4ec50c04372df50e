// A rectangle by origin and size, the form the drawing context takes.
#pragma once

#include "scene/sx_classes_geometry.h"

struct TsxCGRect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
    bool operator==(const TsxCGRect&) const = default;
};

// Origin (Left, Top), size (Right - Left, Bottom - Top); not normalised, nothing checked.
inline TsxCGRect CGRectFromRect(const TsxRect& R) { return {R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top}; }
