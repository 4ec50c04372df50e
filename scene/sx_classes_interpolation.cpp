/*
 * Interpolates numbers and colour channels linearly, without clamping T.
 */
#include "scene/sx_classes_interpolation.h"

#include "platform/rtl/sysutils.h"

float sxInterpolateSingle(float Start, float Stop, float T) { return Start + (Stop - Start) * T; }

TsxColor sxInterpolateColor(TsxColor Start, TsxColor Stop, float T) {
    TsxColor result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int from = static_cast<int>((Start >> shift) & 0xFF);
        const int to = static_cast<int>((Stop >> shift) & 0xFF);
        // The difference is scaled in double and truncated toward zero, so 0 to 255 at T 0.5 gives
        // 127; the mask wraps results outside 0..255.
        const std::int64_t channel = std::int64_t{from} + Trunc32(static_cast<double>(to - from) * T);
        result |= (static_cast<TsxColor>(channel) & 0xFF) << shift;
    }
    return result;
}
