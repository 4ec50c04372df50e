/*
 * Works out how far a stroke reaches past its outline, in outline units and in device pixels.
 */
#include "scene/sx_classes_stroke_reach.h"

namespace {
constexpr float HairlineWidth = 1;
constexpr float SmoothedEdge = 1;
}  // namespace

TsxStrokeReach sxStrokeReach(float Thickness, TsxStrokeJoin Join, bool SharpCorners) {
    // The negated test also sends NaN to the hairline: 0 units and 1.5 pixels.
    if (!(Thickness > 0)) return {0, HairlineWidth / 2 + SmoothedEdge};
    const float half = Thickness / 2;
    return {Join == sxJoinMiter && SharpCorners ? half * sxMiterLimit : half, SmoothedEdge};
}
