#include "scene/sx_effects_blur.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "scene/sx_classes_bitmap.h"

namespace {
constexpr int ChannelCount = 4;
constexpr int AlphaChannel = 3;

using TChannelSums = std::array<std::uint64_t, ChannelCount>;

// Exact floor(N / D) through a reciprocal: one multiplication and at most one
// correction instead of a division or a table that grows with D.
class TDivider {
public:
    explicit TDivider(std::uint64_t D) : FDivisor(D), FReciprocal(1.0 / static_cast<double>(D)) {}
    std::uint32_t operator()(std::uint64_t N) const {
        std::uint64_t q = static_cast<std::uint64_t>(static_cast<double>(N) * FReciprocal);
        if (q * FDivisor > N)
            --q;
        else if ((q + 1) * FDivisor <= N)
            ++q;
        return static_cast<std::uint32_t>(q);
    }

private:
    std::uint64_t FDivisor;
    double FReciprocal;
};

void AddPixel(TChannelSums& Sums, std::uint32_t Pixel, std::uint64_t Weight) {
    for (int c = 0; c < ChannelCount; ++c) Sums[c] += ((Pixel >> (8 * c)) & 0xFF) * Weight;
}

void SubtractPixel(TChannelSums& Sums, std::uint32_t Pixel) {
    for (int c = 0; c < ChannelCount; ++c) Sums[c] -= (Pixel >> (8 * c)) & 0xFF;
}

// Sum of the whole numbers 1 .. N.
std::uint64_t Triangle(std::int64_t N) { return N <= 0 ? 0 : static_cast<std::uint64_t>(N) * (N + 1) / 2; }

// Blurs one row or column of Count pixels, Stride pixels apart, in place.
// Line is a scratch buffer of at least Count pixels.
class TLineBlur {
public:
    TLineBlur(int Radius, bool BlurAlpha)
        : FRadius(Radius), FDivide(static_cast<std::uint64_t>(Radius + 1) * (Radius + 1)), FBlurAlpha(BlurAlpha) {}

    void Run(std::uint32_t* Pixels, int Count, std::ptrdiff_t Stride, std::vector<std::uint32_t>& Line) const {
        for (int i = 0; i < Count; ++i) Line[i] = Pixels[i * Stride];
        const std::int64_t last = Count - 1;
        auto at = [&](std::int64_t i) { return Line[static_cast<std::size_t>(std::clamp<std::int64_t>(i, 0, last))]; };
        const std::int64_t r = FRadius;

        // Window sum at x = 0, the trailing half (offsets -r .. 0, all the
        // first pixel) and the leading half (offsets 1 .. r + 1). Offsets at or
        // past the last pixel repeat it, so they are added in one step.
        TChannelSums sum{}, sumOut{}, sumIn{};
        AddPixel(sum, Line[0], Triangle(r + 1));
        AddPixel(sumOut, Line[0], r + 1);
        const std::int64_t inside = std::min<std::int64_t>(r + 1, last - 1);
        for (std::int64_t o = 1; o <= inside; ++o) {
            if (o <= r) AddPixel(sum, Line[o], r + 1 - o);
            AddPixel(sumIn, Line[o], 1);
        }
        const std::int64_t tailStart = std::max<std::int64_t>(1, inside + 1);
        AddPixel(sum, Line[last], Triangle(r + 1 - tailStart));
        AddPixel(sumIn, Line[last], r + 2 - tailStart);

        for (std::int64_t x = 0; x <= last; ++x) {
            Pixels[x * Stride] = Pack(sum, Line[x]);
            for (int c = 0; c < ChannelCount; ++c) sum[c] = sum[c] - sumOut[c] + sumIn[c];
            SubtractPixel(sumOut, at(x - r));
            AddPixel(sumOut, at(x + 1), 1);
            SubtractPixel(sumIn, at(x + 1));
            AddPixel(sumIn, at(x + r + 2), 1);
        }
    }

private:
    std::uint32_t Pack(const TChannelSums& Sums, std::uint32_t Original) const {
        std::uint32_t pixel = 0;
        for (int c = 0; c < ChannelCount; ++c) {
            const std::uint32_t value =
                c == AlphaChannel && !FBlurAlpha ? (Original >> (8 * c)) & 0xFF : FDivide(Sums[c]);
            pixel |= value << (8 * c);
        }
        return pixel;
    }

    int FRadius;
    TDivider FDivide;
    bool FBlurAlpha;
};
}  // namespace

void sxStackBlur(TsxBitmap* Bitmap, int Radius, bool BlurAlpha) {
    if (!Bitmap || Radius < 1 || !Bitmap->Bits()) return;
    const int w = Bitmap->Width();
    const int h = Bitmap->Height();
    const TLineBlur blur(std::min(Radius, std::max(w, h)), BlurAlpha);
    std::vector<std::uint32_t> line(static_cast<std::size_t>(std::max(w, h)));
    std::uint32_t* bits = Bitmap->Bits();
    for (int y = 0; y < h; ++y) blur.Run(bits + static_cast<std::ptrdiff_t>(y) * w, w, 1, line);
    for (int x = 0; x < w; ++x) blur.Run(bits + x, h, w, line);
}
