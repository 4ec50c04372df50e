/*
 * Writes rectangles and points as parenthesised, comma-separated number lists and reads them back
 * through a shared tokenizer. ValuesToString and ReadValues do the work for both types, and
 * reading is all or nothing.
 */
#include "scene/sx_classes_geometry_text.h"

#include <initializer_list>
#include <span>

#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_float_text.h"
#include "scene/sx_utils_tokens.h"

namespace {
constexpr std::string_view ValueSeparators = ",()";

std::string ValuesToString(std::initializer_list<float> values) {
    std::string text = "(";
    for (float v : values) {
        // The text starts as "(" alone, so a comma goes before every value but the first: (1,2).
        if (text.size() > 1) text += ',';
        text += sxFloatToStr(v);
    }
    return text + ")";
}

// Fills values from the tokens after the text's first; false when one fails.
bool ReadValues(std::string_view Text, std::span<float> values) {
    std::string rest(Text);
    // Drops the first token, which holds whatever precedes the first separator.
    GetToken(rest, ValueSeparators);
    try {
        for (float& v : values) v = sxStrToFloat(GetToken(rest, ValueSeparators));
    } catch (const EConvertError&) {
        return false;
    }
    return true;
}
}  // namespace

std::string sxRectToString(const TsxRect& R) { return ValuesToString({R.Left, R.Top, R.Right, R.Bottom}); }

TsxRect sxStringToRect(std::string_view Text) {
    float v[4];
    // One bad value discards the others: the result is all zeros, never a partly filled rectangle.
    if (!ReadValues(Text, v)) return {};
    return {v[0], v[1], v[2], v[3]};
}

std::string sxPointToString(const TsxPoint& P) { return ValuesToString({P.X, P.Y}); }

TsxPoint sxStringToPoint(std::string_view Text) {
    float v[2];
    if (!ReadValues(Text, v)) return {};
    return {v[0], v[1]};
}
