/*
 * Splits tokens off the front of a text, in two styles. GetToken works on a narrow std::string
 * that it shortens in place, and trims characters below 33 with TrimControls. GetTokenW leaves a
 * UTF-16 view untouched and moves a 1-based cursor through it instead, with no trimming. In both,
 * a stop character ends a token without being passed over, so the caller has to deal with it
 * before asking for the next token.
 */
#include "scene/sx_utils_tokens.h"

#include <cstddef>

namespace {
// The cast to unsigned char keeps bytes of 128 and above, which are negative as a plain signed
// char, from counting as blanks.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) < 33; }

std::string TrimControls(std::string_view s) {
    std::size_t first = 0;
    std::size_t last = s.size();
    while (first < last && IsBlankOrControl(s[first])) ++first;
    while (last > first && IsBlankOrControl(s[last - 1])) --last;
    return std::string(s.substr(first, last - first));
}
}  // namespace

// Stop is tested before Separators, so a character in both acts as a stop. Example: S "13,35)",
// Separators ",", Stop ")" gives "13" and leaves "35)"; the next call gives "35" and leaves ")". A
// further call then returns an empty token and leaves ")" in S.
std::string GetToken(std::string& S, std::string_view Separators, std::string_view Stop) {
    std::size_t end = 0;     // first character not in the token
    std::size_t consumed = 0;
    while (end < S.size()) {
        const char c = S[end];
        if (Stop.find(c) != std::string_view::npos) {
            consumed = end;
            break;
        }
        if (Separators.find(c) != std::string_view::npos) {
            consumed = end + 1;
            break;
        }
        ++end;
        // If no separator or stop turns up, consumed reaches S.size() and S ends up empty.
        consumed = end;
    }
    std::string token = TrimControls(std::string_view(S).substr(0, end));
    // The token is copied out first, because this assignment replaces the text it was cut from.
    S = TrimControls(std::string_view(S).substr(consumed));
    return token;
}

std::u16string GetTokenW(int& Pos, std::u16string_view S, std::u16string_view Separators, std::u16string_view Stop) {
    const int length = static_cast<int>(S.size());
    if (Pos < 1 || Pos > length) return {};
    auto at = [&](int index) { return S[static_cast<std::size_t>(index - 1)]; };
    auto in = [](std::u16string_view set, char16_t c) { return set.find(c) != std::u16string_view::npos; };
    const int start = Pos;
    while (Pos <= length && !in(Stop, at(Pos)) && !in(Separators, at(Pos))) ++Pos;
    std::u16string token(S.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(Pos - start)));
    while (Pos <= length && in(Separators, at(Pos))) ++Pos;
    return token;
}
