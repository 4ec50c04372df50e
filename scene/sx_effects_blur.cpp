#include "scene/sx_effects_blur.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "scene/sx_classes_bitmap.h"
#include "scene/sx_utils_parallel.h"

// The 32-byte lanes never cross a call boundary outside this file, so how
// they would be passed between differently compiled units does not matter.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace {
// The four channels of a pixel side by side, one lane each, so that every
// step treats them together.
typedef std::uint8_t TPixelBytes __attribute__((vector_size(4)));
typedef std::uint32_t TLanes32 __attribute__((vector_size(16)));
typedef std::int32_t TSignedLanes32 __attribute__((vector_size(16)));
typedef std::uint64_t TLanes64 __attribute__((vector_size(32)));
typedef double TDoubleLanes __attribute__((vector_size(32)));

constexpr std::uint32_t AlphaBits = 0xFF000000u;

TPixelBytes BytesOf(std::uint32_t Pixel) {
    TPixelBytes bytes;
    std::memcpy(&bytes, &Pixel, sizeof bytes);
    return bytes;
}

std::uint32_t PixelOf(TPixelBytes Bytes) {
    std::uint32_t pixel;
    std::memcpy(&pixel, &Bytes, sizeof pixel);
    return pixel;
}

// Sum of the whole numbers 1 .. N.
std::uint64_t Triangle(std::int64_t N) { return N <= 0 ? 0 : static_cast<std::uint64_t>(N) * (N + 1) / 2; }

// Sums in 32-bit lanes, for the radii whose largest sum, 255 * (Radius + 1)^2,
// fits in a signed 32-bit value. The quotient comes from a reciprocal made
// larger by 2^-40 of itself: the product then never falls below the true
// quotient and exceeds it by less than 2^-31, less than any fraction with this
// divisor lacks to the next whole number, so truncating gives the exact floor.
// Where the compiler's own vector code for widening and narrowing bytes is
// poor, SSE2 does them.
class TNarrowSums {
public:
    using TLanes = TLanes32;
    static constexpr int MaxRadius = 2900;
    static_assert(255LL * (MaxRadius + 1) * (MaxRadius + 1) <= INT32_MAX);

    explicit TNarrowSums(int Radius)
        : FReciprocal((1.0 + 0x1p-40) / (static_cast<double>(Radius + 1) * (Radius + 1))) {}

    static TLanes Load(std::uint32_t Pixel) {
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i bytes = _mm_cvtsi32_si128(static_cast<int>(Pixel));
        return std::bit_cast<TLanes>(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
#else
        return __builtin_convertvector(BytesOf(Pixel), TLanes);
#endif
    }
    static TLanes Times(const TLanes& Lanes, std::uint64_t Weight) {
        return Lanes * static_cast<std::uint32_t>(Weight);
    }
    std::uint32_t Divide(const TLanes& Sum) const {
#if defined(__SSE2__)
        const __m128i sum = std::bit_cast<__m128i>(Sum);
        const __m128d reciprocal = _mm_set1_pd(FReciprocal);
        const __m128i low = _mm_cvttpd_epi32(_mm_mul_pd(_mm_cvtepi32_pd(sum), reciprocal));
        const __m128i high = _mm_cvttpd_epi32(_mm_mul_pd(_mm_cvtepi32_pd(_mm_unpackhi_epi64(sum, sum)), reciprocal));
        const __m128i quotient = _mm_unpacklo_epi64(low, high);
        const __m128i words = _mm_packs_epi32(quotient, quotient);
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
#else
        const TDoubleLanes quotient =
            __builtin_convertvector(std::bit_cast<TSignedLanes32>(Sum), TDoubleLanes) * FReciprocal;
        return PixelOf(__builtin_convertvector(__builtin_convertvector(quotient, TSignedLanes32), TPixelBytes));
#endif
    }

private:
    double FReciprocal;
};

// Sums in 64-bit lanes for the larger radii, divided lane by lane: exact
// floor(N / D) through a reciprocal and at most one correction.
class TWideSums {
public:
    using TLanes = TLanes64;

    explicit TWideSums(int Radius)
        : FDivisor(static_cast<std::uint64_t>(Radius + 1) * static_cast<std::uint64_t>(Radius + 1)),
          FReciprocal(1.0 / static_cast<double>(FDivisor)) {}

    static TLanes Load(std::uint32_t Pixel) { return __builtin_convertvector(BytesOf(Pixel), TLanes); }
    static TLanes Times(const TLanes& Lanes, std::uint64_t Weight) { return Lanes * Weight; }
    std::uint32_t Divide(const TLanes& Sum) const {
        TPixelBytes bytes;
        for (int c = 0; c < 4; ++c) bytes[c] = static_cast<std::uint8_t>(Quotient(Sum[c]));
        return PixelOf(bytes);
    }

private:
    std::uint64_t Quotient(std::uint64_t N) const {
        std::uint64_t q = static_cast<std::uint64_t>(static_cast<double>(N) * FReciprocal);
        if (q * FDivisor > N)
            --q;
        else if ((q + 1) * FDivisor <= N)
            ++q;
        return q;
    }

    std::uint64_t FDivisor;
    double FReciprocal;
};

// Where the pixels that move the window on from position I lie along a line,
// as offsets from its first pixel (beyond either end the end pixel repeats),
// and where the result goes along the target line.
struct TWindow {
    std::ptrdiff_t Here, Leaving, Entering, Ahead, Target;

    TWindow(std::int64_t I, std::int64_t Radius, std::int64_t Last, std::ptrdiff_t Step, std::ptrdiff_t TargetStep)
        : Here(I * Step),
          Leaving(std::max<std::int64_t>(I - Radius, 0) * Step),
          Entering(std::min(I + 1, Last) * Step),
          Ahead(std::min(I + Radius + 2, Last) * Step),
          Target(I * TargetStep) {}
};

// Blurs lines of Length pixels, Step pixels apart, from Source into Target
// lines whose pixels lie TargetStep apart.
template <class TSums>
class TLineBlur {
    using TLanes = typename TSums::TLanes;

public:
    // The weighted window sum around a pixel, the sum of its trailing half
    // (offsets -Radius .. 0) and of its leading half (offsets 1 .. Radius + 1).
    struct TState {
        TLanes Sum, Out, In;
    };

    TLineBlur(int Radius, bool BlurAlpha, std::int64_t Length, std::ptrdiff_t Step, std::ptrdiff_t TargetStep)
        : FRadius(Radius),
          FSums(Radius),
          FBlurAlpha(BlurAlpha),
          FLength(Length),
          FStep(Step),
          FTargetStep(TargetStep) {}

    // One line of neighbouring pixels (both steps 1), its sums kept in registers.
    void Line(const std::uint32_t* Source, std::uint32_t* Target) const {
        // A copy the pixel stores cannot alias, so nothing is read again.
        const TLineBlur blur = *this;
        TState state = blur.Start(Source);
        for (std::int64_t i = 0; i < blur.FLength; ++i) blur.Advance(state, Source, Target, blur.Window(i, 1, 1));
    }

    // Count neighbouring lines, one pixel apart, a position at a time, so that
    // lines running down the columns still read memory row by row.
    void Band(const std::uint32_t* Source, std::uint32_t* Target, int Count, std::vector<TState>& State) const {
        const TLineBlur blur = *this;
        State.resize(static_cast<std::size_t>(Count));
        for (int k = 0; k < Count; ++k) State[static_cast<std::size_t>(k)] = blur.Start(Source + k);
        for (std::int64_t i = 0; i < blur.FLength; ++i) {
            const TWindow window = blur.Window(i, blur.FStep, blur.FTargetStep);
            for (int k = 0; k < Count; ++k)
                blur.Advance(State[static_cast<std::size_t>(k)], Source + k, Target + k, window);
        }
    }

private:
    TWindow Window(std::int64_t I, std::ptrdiff_t Step, std::ptrdiff_t TargetStep) const {
        return {I, FRadius, FLength - 1, Step, TargetStep};
    }

    // The sums at the first pixel, whose trailing half all repeats it. Offsets
    // at or past the last pixel repeat that one, so they are added in one step.
    TState Start(const std::uint32_t* Source) const {
        const std::int64_t r = FRadius;
        const std::int64_t last = FLength - 1;
        const TLanes first = TSums::Load(Source[0]);
        TState s{TSums::Times(first, Triangle(r + 1)), TSums::Times(first, r + 1), TLanes{}};
        const std::int64_t inside = std::min(r + 1, last - 1);
        for (std::int64_t o = 1; o <= inside; ++o) {
            const TLanes pixel = TSums::Load(Source[o * FStep]);
            if (o <= r) s.Sum += TSums::Times(pixel, r + 1 - o);
            s.In += pixel;
        }
        const std::int64_t tail = std::max<std::int64_t>(1, inside + 1);
        const TLanes end = TSums::Load(Source[last * FStep]);
        s.Sum += TSums::Times(end, Triangle(r + 1 - tail));
        s.In += TSums::Times(end, r + 2 - tail);
        return s;
    }

    // Writes the result at the window's position and moves the sums on by one.
    void Advance(TState& S, const std::uint32_t* Source, std::uint32_t* Target, const TWindow& W) const {
        std::uint32_t result = FSums.Divide(S.Sum);
        if (!FBlurAlpha) result = (result & ~AlphaBits) | (Source[W.Here] & AlphaBits);
        Target[W.Target] = result;
        const TLanes entering = TSums::Load(Source[W.Entering]);
        S.Sum += S.In - S.Out;
        S.Out += entering - TSums::Load(Source[W.Leaving]);
        S.In += TSums::Load(Source[W.Ahead]) - entering;
    }

    int FRadius;
    TSums FSums;
    bool FBlurAlpha;
    std::int64_t FLength;
    std::ptrdiff_t FStep;
    std::ptrdiff_t FTargetStep;
};

// The threads take groups of rows, then bands of columns, one at a time; the
// column pass goes down its band a row at a time.
constexpr int RowsPerGroup = 8;
constexpr int ColumnsPerBand = 64;
constexpr long long PixelsPerThread = 1 << 16;

// Rows of the intermediate picture lie an odd number of cache lines apart, so
// that the rows the column pass reads at once do not compete for the same
// cache sets, as rows a power of two apart would.
std::ptrdiff_t PaddedStride(int W) {
    constexpr std::ptrdiff_t pixelsPerLine = 16;
    std::ptrdiff_t lines = (W + pixelsPerLine - 1) / pixelsPerLine;
    if (lines % 2 == 0) ++lines;
    return lines * pixelsPerLine;
}

template <class TSums>
void Blur(std::uint32_t* Bits, int W, int H, int Radius, bool BlurAlpha) {
    const std::ptrdiff_t stride = W;
    const std::ptrdiff_t rowsStride = PaddedStride(W);
    const auto rows = std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<std::size_t>(rowsStride) * H);
    const int threads = sxParallelThreads(static_cast<long long>(W) * H, PixelsPerThread);

    const TLineBlur<TSums> rowBlur(Radius, BlurAlpha, W, 1, 1);
    sxParallelFor((H + RowsPerGroup - 1) / RowsPerGroup, threads, [&](int Group) {
        for (int y = Group * RowsPerGroup; y < std::min((Group + 1) * RowsPerGroup, H); ++y)
            rowBlur.Line(Bits + y * stride, rows.get() + y * rowsStride);
    });

    const TLineBlur<TSums> columnBlur(Radius, BlurAlpha, H, rowsStride, stride);
    sxParallelFor((W + ColumnsPerBand - 1) / ColumnsPerBand, threads, [&](int Band) {
        std::vector<typename TLineBlur<TSums>::TState> state;
        const int x = Band * ColumnsPerBand;
        columnBlur.Band(rows.get() + x, Bits + x, std::min(ColumnsPerBand, W - x), state);
    });
}
}  // namespace

void sxStackBlur(TsxBitmap* Bitmap, int Radius, bool BlurAlpha) {
    if (!Bitmap || Radius < 1 || !Bitmap->Bits()) return;
    Radius = std::min(Radius, sxMaxStackBlurRadius);
    if (Radius <= TNarrowSums::MaxRadius)
        Blur<TNarrowSums>(Bitmap->Bits(), Bitmap->Width(), Bitmap->Height(), Radius, BlurAlpha);
    else
        Blur<TWideSums>(Bitmap->Bits(), Bitmap->Width(), Bitmap->Height(), Radius, BlurAlpha);
}
