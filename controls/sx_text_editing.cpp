#include "controls/sx_text_editing.h"

#include <algorithm>

#include "platform/rtl/utf.h"

namespace {
// The text the Delete key types, never inserted.
constexpr char16_t DeleteChar = 0x7F;
}  // namespace

bool sxIsTypedChar(char16_t KeyChar) { return KeyChar >= 32 && KeyChar != DeleteChar; }

std::u16string TsxTypedChars::Take(char16_t KeyChar) {
    if (IsHighSurrogate(KeyChar)) {
        FPendingHigh = KeyChar;
        return {};
    }
    const char16_t high = FPendingHigh;
    FPendingHigh = 0;
    std::u16string typed(1, KeyChar);
    if (IsLowSurrogate(KeyChar)) {
        if (!high) return {};
        typed.insert(typed.begin(), high);
    }
    return typed;
}

int sxNextWordStart(std::u16string_view S, int P) {
    const int length = static_cast<int>(S.size());
    int q = P;
    bool spaceSeen = false;
    bool wordSeen = false;
    while (q >= 0 && q + 2 <= length && (S[q] == u' ' || !spaceSeen || !wordSeen)) {
        if (S[q] == u' ') {
            spaceSeen = true;
        } else {
            wordSeen = true;
            spaceSeen = false;
        }
        ++q;
    }
    if (!spaceSeen) ++q;
    return q;
}

int sxPrevWordStart(std::u16string_view S, int P) {
    int q = std::min(P, static_cast<int>(S.size()));
    bool wordPassed = false;
    while (q > 0 && (S[q - 1] != u' ' || !wordPassed)) {
        if (S[q - 1] != u' ') wordPassed = true;
        --q;
    }
    return q;
}
