// Tokenizers for property and trigger texts such as "(13,35,13,13)" and
// "IsMouseOver=true;IsPressed=false".
#pragma once

#include <string>
#include <string_view>

// Takes the next token from the front of S. A character of Separators ends
// the token and is consumed; a character of Stop ends it and stays in S. The
// token and the rest of S are trimmed of characters below 33.
std::string GetToken(std::string& S, std::string_view Separators, std::string_view Stop = {});

// The token of S that starts at the 1-based index Pos, up to the first
// character of Stop or Separators. Pos then points past the token and past the
// separators that follow it (S.size() + 1 at the end). Nothing is trimmed; a
// stop character is not skipped. Pos outside 1 .. S.size() gives an empty
// token and leaves Pos as it is.
std::u16string GetTokenW(int& Pos, std::u16string_view S, std::u16string_view Separators,
                         std::u16string_view Stop = {});
