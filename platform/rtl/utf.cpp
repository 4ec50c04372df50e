/*
 * Converts between UTF-8 and UTF-16 by decoding each sequence to a code point and encoding it
 * again. Malformed or out-of-range input becomes one U+FFFD per bad sequence or stray byte.
 * Byte-order helpers turn UTF-16 units into byte pairs and back, and ASCII helpers widen and test
 * plain text.
 */
#include "platform/rtl/utf.h"

#include <cstdint>

namespace {
constexpr char32_t Replacement = 0xFFFD;

// A code point above 0xFFFF becomes a surrogate pair. For U+1F600, 0x1F600 - 0x10000 = 0xF600, so
// the high unit is 0xD800 + 0x3D = 0xD83D and the low unit is 0xDC00 + 0x200 = 0xDE00.
void AppendUTF16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

// Callers pass at most 0x10FFFF. For U+00E9, 0xC0|(0xE9>>6) = 0xC3 and 0x80|(0xE9&0x3F) = 0xA9.
void AppendUTF8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
}  // namespace

std::u16string UTF8ToUTF16(std::string_view text) {
    std::u16string out;
    // The output never has more units than the input has bytes: one byte gives one unit, and four
    // bytes give two units.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int extra;
        char32_t cp;
        char32_t min;
        if (c < 0x80) {
            out += static_cast<char16_t>(c);
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, cp = c & 0x1F, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, cp = c & 0x0F, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, cp = c & 0x07, min = 0x10000;
        } else {
            out += static_cast<char16_t>(Replacement);
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
        }
        // C0 80 decodes to 0, which is below min 0x80, and ED A0 80 decodes to the surrogate
        // 0xD800; both become U+FFFD.
        if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += static_cast<char16_t>(Replacement);
            // A complete but invalid sequence is skipped whole. A truncated one skips only its
            // lead byte, so E2 41 gives U+FFFD and then 'A'.
            i = ok ? j : i + 1;
            continue;
        }
        AppendUTF16(out, cp);
        i = j;
    }
    return out;
}

std::string UTF16ToUTF8(std::u16string_view text) {
    std::string out;
    // Only a lower bound; non-ASCII units grow the string as they are appended.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // A high unit followed by a low unit is combined and both are consumed. A lone high
            // unit becomes U+FFFD, and the unit after it is read in its own turn.
            if (i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
                ++i;
            } else {
                cp = Replacement;
            }
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            cp = Replacement;
        }
        AppendUTF8(out, cp);
    }
    return out;
}

std::string EncodeUTF16LE(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

std::u16string DecodeUTF16(std::string_view bytes, bool BigEndian) {
    // Integer division drops an odd trailing byte.
    std::u16string text(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i) {
        const auto first = static_cast<std::uint8_t>(bytes[2 * i]);
        const auto second = static_cast<std::uint8_t>(bytes[2 * i + 1]);
        text[i] = BigEndian ? static_cast<char16_t>(first << 8 | second) : static_cast<char16_t>(second << 8 | first);
    }
    return text;
}

// Each byte becomes one unit without any decoding, so the input is expected to be ASCII.
std::u16string ASCIIToUTF16(std::string_view text) { return std::u16string(text.begin(), text.end()); }

bool IsASCII(std::u16string_view text) {
    for (char16_t c : text)
        if (c >= 0x80) return false;
    return true;
}
