// The contrast ratio of two colours by their relative luminance (sRGB
// channels made linear, weighted 0.2126 red, 0.7152 green, 0.0722 blue), from
// 1 (the same) to 21 (black on white), and the straight-alpha "over" that
// gives the colour a translucent paint shows on what lies under it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace contrastfx {

struct TRgb {
    double R = 0, G = 0, B = 0;
};

// The colour of an $AARRGGBB paint.
inline TRgb RgbOf(std::uint32_t Color) {
    return {static_cast<double>((Color >> 16) & 0xFF), static_cast<double>((Color >> 8) & 0xFF),
            static_cast<double>(Color & 0xFF)};
}

inline double AlphaOf(std::uint32_t Color) { return static_cast<double>(Color >> 24) / 255; }

// The $AARRGGBB paint Top over the opaque colour Under.
inline TRgb Over(std::uint32_t Top, const TRgb& Under) {
    const double a = AlphaOf(Top);
    const TRgb top = RgbOf(Top);
    return {a * top.R + (1 - a) * Under.R, a * top.G + (1 - a) * Under.G, a * top.B + (1 - a) * Under.B};
}

inline double RelativeLuminance(const TRgb& C) {
    auto linear = [](double Channel) {
        const double c = Channel / 255;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(C.R) + 0.7152 * linear(C.G) + 0.0722 * linear(C.B);
}

inline double ContrastRatio(const TRgb& A, const TRgb& B) {
    const double a = RelativeLuminance(A);
    const double b = RelativeLuminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The least ratio that keeps text readable.
constexpr double ReadableContrast = 4.5;

}  // namespace contrastfx
