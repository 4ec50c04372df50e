/*
 * Packs and unpacks $AARRGGBB colours, with alpha in the top byte, and converts them to and from
 * premultiplied form, HSL and text. Each channel operation reads bytes with the shift helpers, and
 * MapRGB applies a function to red, green and blue while keeping alpha. sxChangeHSL round-trips
 * through sxRGBtoHSL and sxHSLtoRGB and then restores the original alpha. Text parsing turns "#"
 * and keyword forms into a "$" hex string, so one integer reader, TryReadInt32, handles every
 * case.
 */
#include "scene/sx_classes_colors.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/sysutils.h"

namespace {
std::uint32_t AlphaOf(TsxColor c) { return c >> 24; }
std::uint32_t RedOf(TsxColor c) { return (c >> 16) & 0xFF; }
std::uint32_t GreenOf(TsxColor c) { return (c >> 8) & 0xFF; }
std::uint32_t BlueOf(TsxColor c) { return c & 0xFF; }

// Clamps before narrowing, so 300 becomes 255 and -4 becomes 0 instead of wrapping.
std::uint8_t ClampByte(std::int64_t v) { return static_cast<std::uint8_t>(std::clamp<std::int64_t>(v, 0, 255)); }

template <class Channel>
TsxColor MapRGB(TsxColor c, Channel f) {
    return sxMakeColor(f(RedOf(c)), f(GreenOf(c)), f(BlueOf(c)), static_cast<std::uint8_t>(AlphaOf(c)));
}

// One channel of the HSL model for a hue shifted into place.
std::uint8_t HueToChannel(float M1, float M2, float h) {
    // Wraps the hue into 0..1: the red offset 0.9 + 1/3 becomes about 0.233, and the blue offset
    // 0.1 - 1/3 becomes about 0.767.
    h = h - std::floor(h);
    float v;
    // The branches are a rising ramp up to 1/6, M2 up to 1/2, a falling ramp up to 2/3, and M1
    // after that; with M1 0, M2 1 and h 0.1, v is 0.6 and the channel is 153.
    if (h * 6.0 < 1)
        v = static_cast<float>(M1 + (static_cast<double>(M2) - M1) * h * 6.0);
    else if (h * 2.0 < 1)
        v = M2;
    else if (h * 3.0 < 2)
        v = static_cast<float>(M1 + (static_cast<double>(M2) - M1) * (2.0 / 3.0 - h) * 6.0);
    else
        v = M1;
    return ClampByte(Round(v * 255.0));
}

float Clamp01(float v) {
    // A NaN fails the test v > 0 and so maps to 0.
    if (!(v > 0)) return 0;  // NaN too
    return v > 1 ? 1 : v;
}

// Reads a 32-bit integer: blanks and tabs, a sign, then decimal digits, or
// hexadecimal after "$", "0x", "x" or "X", binary after "%", octal after "&".
// Other bases may use all 32 bits; decimal stays in the signed range.
bool TryReadInt32(std::string_view t, std::uint32_t& value) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    struct TBasePrefix {
        std::string_view Text;
        int Base;
    };
    static constexpr TBasePrefix Prefixes[] = {{"$", 16}, {"0x", 16}, {"0X", 16}, {"x", 16},
                                               {"X", 16}, {"%", 2},   {"&", 8}};
    int base = 10;
    for (const TBasePrefix& prefix : Prefixes) {
        if (t.starts_with(prefix.Text)) {
            base = prefix.Base;
            t.remove_prefix(prefix.Text.size());
            break;
        }
    }
    // Nothing left after the sign and prefix fails, so "", "-" and "$" cannot be read.
    if (t.empty()) return false;
    // Decimal allows 2147483648 only when negative, so "-2147483648" reads; checking after each
    // digit keeps the 64-bit magnitude far below overflow.
    const std::uint64_t limit = base == 10 ? (negative ? 0x80000000u : 0x7FFFFFFFu) : 0xFFFFFFFFu;
    std::uint64_t magnitude = 0;
    for (char c : t) {
        const int digit = HexDigitValue(c);
        if (digit < 0 || digit >= base) return false;
        magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (magnitude > limit) return false;
    }
    const auto bits = static_cast<std::uint32_t>(magnitude);
    // Negation wraps in unsigned arithmetic, so "-1" gives $FFFFFFFF.
    value = negative ? 0u - bits : bits;
    return true;
}
}  // namespace

TsxColor sxMakeColor(std::uint8_t R, std::uint8_t G, std::uint8_t B, std::uint8_t A) {
    return (TsxColor{A} << 24) | (TsxColor{R} << 16) | (TsxColor{G} << 8) | TsxColor{B};
}

TsxColor sxSwapRedBlue(TsxColor Color) {
    // Alpha and green stay in place while red and blue trade bytes, so $FF112233 becomes
    // $FF332211.
    return (Color & 0xFF00FF00u) | (RedOf(Color)) | (BlueOf(Color) << 16);
}

TsxColor sxPremultiplyAlpha(TsxColor Color) {
    const std::uint32_t a = AlphaOf(Color);
    // Fully transparent colours become 0 in every channel; a channel of 255 at alpha 128 becomes
    // 128.
    if (a == 0) return 0;
    if (a == 255) return Color;
    return MapRGB(Color, [a](std::uint32_t ch) { return static_cast<std::uint8_t>(a * ch / 255); });
}

TsxColor sxUnpremultiplyAlpha(TsxColor Color) {
    const std::uint32_t a = AlphaOf(Color);
    if (a == 0) return 0;
    if (a == 255) return Color;
    // At alpha 128 the factor is about 0.502, so a channel of 64 becomes 127 after truncation.
    const double factor = a / 255.0;
    // A channel above its alpha is not a premultiplied colour; it saturates.
    return MapRGB(Color, [factor](std::uint32_t ch) { return ClampByte(Trunc(ch / factor)); });
}

TsxColor sxColorWithOpacity(TsxColor Color, float Opacity) {
    // This test is true for any opacity of 1 or more and for NaN, which leave the colour as it is;
    // alpha 200 at opacity 0.5 becomes 100, and a negative opacity clamps alpha to 0.
    if (!(Opacity < 1)) return Color;
    const std::uint8_t alpha = ClampByte(Trunc(AlphaOf(Color) * static_cast<double>(Opacity)));
    return (Color & 0x00FFFFFFu) | (TsxColor{alpha} << 24);
}

void sxRGBtoHSL(TsxColor Color, float& H, float& S, float& L) {
    const float r = static_cast<float>(RedOf(Color) / 255.0);
    const float g = static_cast<float>(GreenOf(Color) / 255.0);
    const float b = static_cast<float>(BlueOf(Color) / 255.0);
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    L = static_cast<float>((static_cast<double>(max) + min) / 2);
    // Grey has no hue, so H and S are both 0.
    if (max == min) {
        H = 0;
        S = 0;
        return;
    }
    const double d = static_cast<double>(max) - min;
    S = static_cast<float>(L < 0.5 ? d / (static_cast<double>(max) + min) : d / (2.0 - max - min));
    double h;
    // Chooses the hue sector from the largest channel: pure green gives h 2, so H is 1/3.
    if (max == r)
        h = (static_cast<double>(g) - b) / d;
    else if (max == g)
        h = 2 + (static_cast<double>(b) - r) / d;
    else
        h = 4 + (static_cast<double>(r) - g) / d;
    H = static_cast<float>(h / 6);
    // Magenta gives h -1, so H is -1/6 before it wraps to 5/6.
    if (H < 0) H = static_cast<float>(H + 1.0);
}

TsxColor sxHSLtoRGB(float H, float S, float L) {
    if (S == 0) {
        const std::uint8_t grey = ClampByte(Round(L * 255.0));
        return sxMakeColor(grey, grey, grey, 255);
    }
    // M2 and M1 bound the channel values; red, green and blue sample the hue at +1/3, 0 and -1/3.
    const float M2 = static_cast<float>(L <= 0.5 ? L * (1.0 + S) : static_cast<double>(L) + S - static_cast<double>(L) * S);
    const float M1 = static_cast<float>(2.0 * L - M2);
    return sxMakeColor(HueToChannel(M1, M2, static_cast<float>(H + 1.0 / 3.0)), HueToChannel(M1, M2, H),
                       HueToChannel(M1, M2, static_cast<float>(H - 1.0 / 3.0)), 255);
}

TsxColor sxChangeHSL(TsxColor Color, float dH, float dS, float dL) {
    float h, s, l;
    sxRGBtoHSL(Color, h, s, l);
    // The hue is clamped rather than wrapped, so 0.9 + 0.3 gives 1, which HueToChannel reads as
    // hue 0.
    const TsxColor rgb = sxHSLtoRGB(Clamp01(h + dH), Clamp01(s + dS), Clamp01(l + dL));
    return (rgb & 0x00FFFFFFu) | (Color & 0xFF000000u);
}

std::string sxColorToStr(TsxColor Color) { return "#" + IntToHex(Color, 8); }

bool sxTryStrToColor(std::string_view Text, TsxColor& Color) {
    std::string digits;
    // Replacing "#" with "$" sends the digits to TryReadInt32 as hexadecimal; "#" on its own
    // leaves an empty number and fails.
    if (!Text.empty() && Text.front() == '#') {
        digits = "$" + std::string(Text.substr(1));
    } else {
        digits = Text;
        // A keyword match, in any case, replaces the text with its value after the "#"; text that
        // matches no keyword is read as a number just as given.
        for (const TsxColorIdent& ident : sxColorIdents) {
            if (SameText(ident.Name, Text)) {
                digits = "$" + std::string(ident.Value.substr(1));
                break;
            }
        }
    }
    std::uint32_t value;
    if (!TryReadInt32(digits, value)) return false;
    // Color is written only on success, which sxStrToColor relies on to return its preset 0.
    Color = value;
    return true;
}

TsxColor sxStrToColor(std::string_view Text) {
    TsxColor color = 0;
    sxTryStrToColor(Text, color);
    return color;
}
