/*
 * Turns premultiplied R,G,B,A pixels into straight alpha and checks that an icon image has the
 * size a writer needs. StraightAlphaPixels sizes a zeroed output from the view and passes every
 * pixel to StraightAlphaRow as one run. StraightAlphaRow divides each colour byte by alpha through
 * a table of reciprocals, which costs one multiply and one shift per channel.
 */
#include "app/icon_pixels.h"

#include <algorithm>
#include <array>

#include "platform/rtl/sysutils.h"

namespace {
// 2^32 / alpha rounded up: (n x that) >> 32 is n / alpha, rounded down, for
// every n below 2^16 (the error stays below 2^-16, less than the smallest
// fraction 1 / alpha can leave), which covers colour x 255 + alpha / 2.
constexpr std::array<std::uint64_t, 256> Reciprocals = [] {
    std::array<std::uint64_t, 256> r{};
    // Entry 0 stays 0; it is never read, because alpha 0 takes its own branch in StraightAlphaRow.
    for (std::uint64_t a = 1; a < r.size(); ++a) r[a] = ((std::uint64_t{1} << 32) + a - 1) / a;
    return r;
}();

std::uint8_t StraightChannel(unsigned Colour, unsigned Alpha) {
    // Example: colour 100, alpha 200 gives (25500 + 100) x 2^32/200 >> 32 = 128. The largest
    // numerator, 255 x 255 + 127 = 65152, stays below 2^16, where the table is exact.
    const std::uint64_t straight = ((Colour * 255u + Alpha / 2) * Reciprocals[Alpha]) >> 32;
    // A colour byte above its alpha (colour 200, alpha 100 gives 510) is clamped to 255.
    return static_cast<std::uint8_t>(std::min<std::uint64_t>(straight, 255));
}
}  // namespace

bool CheckIconSize(const TIconPixels& Image, int Size, std::string& Error) {
    if (Image.Width == Size && Image.Height == Size && Image.Data) return true;
    // Example: Size 32 with a 16 x 16 view without Data gives "The 32-pixel icon image is 16 x 16
    // without pixels, not 32 x 32."; Error is written only on failure.
    Error = "The " + IntToStr(Size) + "-pixel icon image is " + IntToStr(Image.Width) + " x " +
            IntToStr(Image.Height) + (Image.Data ? "" : " without pixels") + ", not " + IntToStr(Size) + " x " +
            IntToStr(Size) + ".";
    return false;
}

void StraightAlphaRow(const std::uint8_t* Row, std::size_t Count, std::uint8_t* Out, bool SwapRedBlue) {
    // red is 0 or 2 and blue is the other, so with SwapRedBlue, Row[0] lands in Out[2] and the
    // output is B,G,R,A.
    const int red = SwapRedBlue ? 2 : 0, blue = 2 - red;
    for (std::size_t i = 0; i < Count; ++i, Row += 4, Out += 4) {
        const unsigned alpha = Row[3];
        if (alpha == 255) {
            Out[red] = Row[0];
            Out[1] = Row[1];
            Out[blue] = Row[2];
        } else if (alpha == 0) {
            Out[0] = Out[1] = Out[2] = 0;
        } else {
            Out[red] = StraightChannel(Row[0], alpha);
            Out[1] = StraightChannel(Row[1], alpha);
            Out[blue] = StraightChannel(Row[2], alpha);
        }
        Out[3] = static_cast<std::uint8_t>(alpha);
    }
}

std::vector<std::uint8_t> StraightAlphaPixels(const TIconPixels& Image) {
    // A negative width or height counts as 0 and gives an empty vector; a null Data with a
    // positive size returns all zeros.
    const std::size_t count = static_cast<std::size_t>(std::max(Image.Width, 0)) *
                              static_cast<std::size_t>(std::max(Image.Height, 0));
    std::vector<std::uint8_t> out(count * 4, 0);
    if (Image.Data) StraightAlphaRow(Image.Data, count, out.data(), false);
    return out;
}
