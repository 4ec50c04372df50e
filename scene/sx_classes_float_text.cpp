#include "scene/sx_classes_float_text.h"

#include <cmath>
#include <limits>

#include "platform/rtl/sysutils.h"

std::string sxFloatToStr(float Value) {
    const double v = Value;
    return FloatToStrF(v, std::trunc(v) == v ? 0 : 3);
}

float sxStrToFloat(std::string_view Text) {
    const double v = StrToFloat(Text);
    // Converting an out-of-range double to float is undefined in C++.
    if (std::fabs(v) > std::numeric_limits<float>::max())
        return v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}
