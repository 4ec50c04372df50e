// Colours: $AARRGGBB values, straight unless a function says otherwise.
// Bitmap pixels hold red, green, blue, alpha in memory, hence sxSwapRedBlue.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using TsxColor = std::uint32_t;

struct TsxColorIdent {
    std::string_view Name;   // "Aliceblue" .. "Yellowgreen"
    std::string_view Value;  // "#FF" and six upper-case hexadecimal digits
};
// The colour keywords of SVG 1.1, in alphabetical order; read by sxStrToColor only.
extern const std::array<TsxColorIdent, 147> sxColorIdents;

TsxColor sxMakeColor(std::uint8_t R, std::uint8_t G, std::uint8_t B, std::uint8_t A);
TsxColor sxSwapRedBlue(TsxColor Color);
TsxColor sxPremultiplyAlpha(TsxColor Color);
TsxColor sxUnpremultiplyAlpha(TsxColor Color);
// Alpha scaled by Opacity when Opacity < 1; red, green and blue untouched.
TsxColor sxColorWithOpacity(TsxColor Color, float Opacity);

// Hue, saturation and lightness in 0..1; alpha ignored.
void sxRGBtoHSL(TsxColor Color, float& H, float& S, float& L);
// An opaque colour.
TsxColor sxHSLtoRGB(float H, float S, float L);
// Adds the deltas in HSL space, each sum clamped to 0..1 (NaN to 0); keeps alpha.
TsxColor sxChangeHSL(TsxColor Color, float dH, float dS, float dL);

// "#" and eight upper-case hexadecimal digits, alpha first.
std::string sxColorToStr(TsxColor Color);
// "#" or "$" and hexadecimal digits, decimal, or a colour keyword in any
// case; 0 for text it cannot read.
TsxColor sxStrToColor(std::string_view Text);
// The same reading; false, and Color left as it is, for text it cannot read.
bool sxTryStrToColor(std::string_view Text, TsxColor& Color);
