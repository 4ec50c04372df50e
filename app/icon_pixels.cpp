#include "app/icon_pixels.h"

#include <algorithm>

#include "platform/rtl/sysutils.h"

bool CheckIconSize(const TIconPixels& Image, int Size, std::string& Error) {
    if (Image.Width == Size && Image.Height == Size && Image.Data) return true;
    Error = "The " + IntToStr(Size) + "-pixel icon image is " + IntToStr(Image.Width) + " x " +
            IntToStr(Image.Height) + (Image.Data ? "" : " without pixels") + ", not " + IntToStr(Size) + " x " +
            IntToStr(Size) + ".";
    return false;
}

std::vector<std::uint8_t> StraightAlphaPixels(const TIconPixels& Image) {
    const std::size_t count = static_cast<std::size_t>(std::max(Image.Width, 0)) *
                              static_cast<std::size_t>(std::max(Image.Height, 0));
    std::vector<std::uint8_t> out(count * 4, 0);
    if (!Image.Data) return out;
    for (std::size_t i = 0; i < count * 4; i += 4) {
        const unsigned alpha = Image.Data[i + 3];
        if (alpha == 0) continue;
        for (std::size_t c = 0; c < 3; ++c) {
            const unsigned straight = (Image.Data[i + c] * 255u + alpha / 2) / alpha;
            out[i + c] = static_cast<std::uint8_t>(std::min(straight, 255u));
        }
        out[i + 3] = static_cast<std::uint8_t>(alpha);
    }
    return out;
}
