/*
 * Converts the case of UTF-16 text one code point at a time with Qt's single-character mapping, so
 * the result always has as many code units as the input.
 */
#include "platform/ui/edit_types.h"

#include <QChar>

#include "platform/rtl/utf.h"

namespace {
char32_t CaseOf(char32_t C, TEditCharCase Case) {
    return Case == ecUpperCase ? QChar::toUpper(C) : QChar::toLower(C);
}
}  // namespace

std::u16string ConvertCharCase(const std::u16string& Text, TEditCharCase Case) {
    if (Case == ecNormal) return Text;
    std::u16string result = Text;
    for (size_t i = 0; i < result.size(); ++i) {
        const char16_t unit = result[i];
        // A high surrogate followed by a low one is converted as a single code point; a lone
        // surrogate is handled by the single-unit branch below.
        if (IsHighSurrogate(unit) && i + 1 < result.size() && IsLowSurrogate(result[i + 1])) {
            const char32_t c = QChar::surrogateToUcs4(unit, result[i + 1]);
            const char32_t converted = CaseOf(c, Case);
            // Only a pair for a pair.
            if (QChar::requiresSurrogates(converted)) {
                result[i] = QChar::highSurrogate(converted);
                result[i + 1] = QChar::lowSurrogate(converted);
            }
            // Skips the low half, which was handled together with its high half.
            ++i;
            continue;
        }
        const char32_t converted = CaseOf(unit, Case);
        // A character from a single unit whose mapping would need a pair is left unchanged, so the
        // text never grows.
        if (!QChar::requiresSurrogates(converted)) result[i] = static_cast<char16_t>(converted);
    }
    return result;
}
