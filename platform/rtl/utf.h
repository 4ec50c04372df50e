// UTF-8 (8-bit text) and UTF-16 (wide text) conversion. Invalid input becomes
// U+FFFD; nothing is dropped silently.
#pragma once

#include <string>
#include <string_view>

std::u16string UTF8ToUTF16(std::string_view text);
std::string UTF16ToUTF8(std::u16string_view text);

// The halves of a UTF-16 surrogate pair (a character beyond 16 bits).
constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// UTF-16 code units as bytes, two a unit, the low byte first.
std::string EncodeUTF16LE(std::u16string_view text);
// Bytes two a unit, the low byte first or (BigEndian) the high one; an odd
// last byte is dropped.
std::u16string DecodeUTF16(std::string_view bytes, bool BigEndian = false);

// Wide text of plain ASCII characters, and the reverse check.
std::u16string ASCIIToUTF16(std::string_view text);
bool IsASCII(std::u16string_view text);
