// The geometry of the design view, shared by the pointer handling that hits
// it and the drawing pass that shows it: the grips of the selection and the
// rounded half sizes by which objects line up at their centres.
#pragma once

#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_geometry.h"

inline constexpr float sxGripHalfSize = 3;
// The rotation handle stands this far above the middle of the top edge.
inline constexpr float sxRotationHandleDistance = 10;

// The square of a grip centred on (X, Y).
inline TsxRect sxGripSquare(float X, float Y) {
    return {X - sxGripHalfSize, Y - sxGripHalfSize, X + sxGripHalfSize, Y + sxGripHalfSize};
}

// Half a size as a whole number, halves to the even one.
inline float sxHalfRounded(float Size) { return static_cast<float>(Round(Size / 2)); }
