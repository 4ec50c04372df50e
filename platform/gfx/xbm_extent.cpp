#include "platform/gfx/xbm_extent.h"

#include <cctype>
#include <string_view>

namespace {

// The number that ends the line starting at At, which is moved to the next line.
bool LineEndNumber(std::string_view Text, std::size_t& At, std::uint64_t& Number) {
    std::size_t end = Text.find('\n', At);
    if (end == std::string_view::npos) end = Text.size();
    std::string_view line = Text.substr(At, end - At);
    At = end;
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.remove_suffix(1);
    std::size_t digits = 0;
    while (digits < line.size() && digits < 9 && std::isdigit(static_cast<unsigned char>(line[line.size() - 1 - digits])))
        ++digits;
    if (digits == 0) return false;
    Number = 0;
    for (const char c : line.substr(line.size() - digits)) Number = Number * 10 + static_cast<std::uint64_t>(c - '0');
    return true;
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
    const std::uint64_t needed = (width + 7) / 8 * height;
    const std::size_t open = text.find('{', at);
    std::uint64_t found = 0;
    for (std::size_t p = text.find("0x", open == std::string_view::npos ? at : open);
         p != std::string_view::npos && found < needed; p = text.find("0x", p + 2))
        if (p + 3 < text.size() && IsHexDigit(text[p + 2]) && IsHexDigit(text[p + 3])) ++found;
    return found >= needed;
}
