// Rules the text editors share: which typed characters they insert, how a
// character beyond 16 bits typed as its two halves goes in as one, and the
// word moves of Ctrl+Left and Ctrl+Right.
#pragma once

#include <string>
#include <string_view>

// A character typing inserts: from a space up, except the one the Delete key types.
bool sxIsTypedChar(char16_t KeyChar);

// Joins typed halves of a pair: the first waits for the second.
class TsxTypedChars {
public:
    // The text KeyChar types: empty while a high half waits, and for a low
    // half with none waiting.
    std::u16string Take(char16_t KeyChar);

private:
    char16_t FPendingHigh = 0;
};

// Only spaces separate words. From P, the start of the next word (past the
// end when there is none); P may lie outside S.
int sxNextWordStart(std::u16string_view S, int P);
// From P, the start of the word before it, 0 at most.
int sxPrevWordStart(std::u16string_view S, int P);
