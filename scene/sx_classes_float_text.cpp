/*
 * Converts floats to and from stored text by widening to double and narrowing back with the
 * platform's conversion routines.
 */
#include "scene/sx_classes_float_text.h"

#include <cmath>

#include "platform/rtl/sysutils.h"

std::string sxFloatToStr(float Value) {
    const double v = Value;
    return FloatToStrF(v, std::trunc(v) == v ? 0 : 3);
}

float sxStrToFloat(std::string_view Text) { return DoubleToSingle(StrToFloat(Text)); }
