/*
 * Checks whether an X bitmap's text holds enough hex byte numbers for its declared size. Width and
 * height are the numbers that end the lines of the first two "#define"s. A file without them, or
 * with such a line not ending in a number, counts as whole.
 */
#include "platform/gfx/xbm_extent.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace {

// The number that ends the line starting at At, which is moved to the line's end.
bool LineEndNumber(std::string_view Text, std::size_t& At, std::uint64_t& Number) {
    const std::size_t end = std::min(Text.find('\n', At), Text.size());
    const std::string_view line = Text.substr(At, end - At);
    At = end;
    const std::size_t last = line.find_last_not_of(" \t\r");
    if (last == std::string_view::npos) return false;
    // With no blank before the number, npos + 1 wraps to 0, the line's start. from_chars must
    // consume everything up to stop, so a trailing "16x" fails.
    const char* first = line.data() + (line.find_last_of(" \t", last) + 1);
    const char* stop = line.data() + last + 1;
    const auto [ptr, error] = std::from_chars(first, stop, Number);
    return error == std::errc() && ptr == stop;
}

bool IsHexDigit(char C) { return std::isxdigit(static_cast<unsigned char>(C)) != 0; }

}  // namespace

bool XbmBitsComplete(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view text(reinterpret_cast<const char*>(Data), Size);
    std::uint64_t width = 0, height = 0;
    std::size_t at = text.find("#define");
    if (at == std::string_view::npos || !LineEndNumber(text, at, width)) return true;
    at = text.find("#define", at);
    if (at == std::string_view::npos || !LineEndNumber(text, at, height)) return true;
    // Rows take whole bytes: width 10, height 3 needs (10 + 7) / 8 * 3 = 6 numbers, counted from
    // the end of the height line.
    const std::uint64_t needed = (width + 7) / 8 * height;
    std::uint64_t found = 0;
    for (std::size_t p = text.find("0x", at); p != std::string_view::npos && found < needed; p = text.find("0x", p + 2))
        if (p + 3 < text.size() && IsHexDigit(text[p + 2]) && IsHexDigit(text[p + 3])) ++found;
    return found >= needed;
}
