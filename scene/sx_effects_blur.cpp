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
// SSE2 widens and narrows the bytes, where the compiler's own vector code for
// it is poor.
class TNarrowSums {
public:
    using TLanes = TLanes32;
    static constexpr int MaxRadius = 2900;
    static_assert(255LL * (MaxRadius + 1) * (MaxRadius + 1) <= INT32_MAX);

    explicit TNarrowSums(int Radius)
        : FReciprocal((1.0 + 0x1p-40) / (static_cast<double>(Radius + 1) * (Radius + 1))) {}

    static TLanes Times(const TLanes& Lanes, std::uint64_t Weight) {
        return Lanes * static_cast<std::uint32_t>(Weight);
    }

#if defined(__SSE2__)
    static TLanes Load(std::uint32_t Pixel) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i bytes = _mm_cvtsi32_si128(static_cast<int>(Pixel));
        return std::bit_cast<TLanes>(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
    }
    // Four neighbouring pixels.
    static void Load4(const std::uint32_t* Pixels, TLanes* Lanes) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Pixels));
        const __m128i low = _mm_unpacklo_epi8(bytes, zero);
        const __m128i high = _mm_unpackhi_epi8(bytes, zero);
        Lanes[0] = std::bit_cast<TLanes>(_mm_unpacklo_epi16(low, zero));
        Lanes[1] = std::bit_cast<TLanes>(_mm_unpackhi_epi16(low, zero));
        Lanes[2] = std::bit_cast<TLanes>(_mm_unpacklo_epi16(high, zero));
        Lanes[3] = std::bit_cast<TLanes>(_mm_unpackhi_epi16(high, zero));
    }
    std::uint32_t Divide(const TLanes& Sum) const {
        const __m128i words = _mm_packs_epi32(Quotient(Sum), Quotient(Sum));
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    }
    // Four neighbouring pixels.
    void Divide4(const TLanes* Sums, std::uint32_t* Pixels) const {
        const __m128i low = _mm_packs_epi32(Quotient(Sums[0]), Quotient(Sums[1]));
        const __m128i high = _mm_packs_epi32(Quotient(Sums[2]), Quotient(Sums[3]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(Pixels), _mm_packus_epi16(low, high));
    }

private:
    __m128i Quotient(const TLanes& Sum) const {
        const __m128i sum = std::bit_cast<__m128i>(Sum);
        const __m128d reciprocal = _mm_set1_pd(FReciprocal);
        const __m128i low = _mm_cvttpd_epi32(_mm_mul_pd(_mm_cvtepi32_pd(sum), reciprocal));
        const __m128i high = _mm_cvttpd_epi32(_mm_mul_pd(_mm_cvtepi32_pd(_mm_unpackhi_epi64(sum, sum)), reciprocal));
        return _mm_unpacklo_epi64(low, high);
    }
#else
    static TLanes Load(std::uint32_t Pixel) { return __builtin_convertvector(BytesOf(Pixel), TLanes); }
    static void Load4(const std::uint32_t* Pixels, TLanes* Lanes) {
        for (int i = 0; i < 4; ++i) Lanes[i] = Load(Pixels[i]);
    }
    std::uint32_t Divide(const TLanes& Sum) const {
        const TDoubleLanes quotient =
            __builtin_convertvector(std::bit_cast<TSignedLanes32>(Sum), TDoubleLanes) * FReciprocal;
        return PixelOf(__builtin_convertvector(__builtin_convertvector(quotient, TSignedLanes32), TPixelBytes));
    }
    void Divide4(const TLanes* Sums, std::uint32_t* Pixels) const {
        for (int i = 0; i < 4; ++i) Pixels[i] = Divide(Sums[i]);
    }
#endif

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

    static TLanes Times(const TLanes& Lanes, std::uint64_t Weight) { return Lanes * Weight; }
    static TLanes Load(std::uint32_t Pixel) { return __builtin_convertvector(BytesOf(Pixel), TLanes); }
    static void Load4(const std::uint32_t* Pixels, TLanes* Lanes) {
        for (int i = 0; i < 4; ++i) Lanes[i] = Load(Pixels[i]);
    }
    std::uint32_t Divide(const TLanes& Sum) const {
        TPixelBytes bytes;
        for (int c = 0; c < 4; ++c) bytes[c] = static_cast<std::uint8_t>(Quotient(Sum[c]));
        return PixelOf(bytes);
    }
    void Divide4(const TLanes* Sums, std::uint32_t* Pixels) const {
        for (int i = 0; i < 4; ++i) Pixels[i] = Divide(Sums[i]);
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

// The blur of lines of Length pixels with the window sums of the stack blur:
// the weighted sum around a pixel, the sum of its trailing half (offsets
// -Radius .. 0) and of its leading half (offsets 1 .. Radius + 1), each moved
// on by one pixel with the pixel leaving the trailing half, the one passing
// from the leading half to the trailing one, and the one entering ahead.
constexpr int PixelsPerCacheLine = 16;
// How many rows ahead of the blur window the column pass fetches.
constexpr std::int64_t PrefetchRows = 8;

template <class TSums>
class TLineBlur {
    using TLanes = typename TSums::TLanes;

public:
    struct TState {
        TLanes Sum, Out, In;
    };

    TLineBlur(int Radius, std::int64_t Length) : FRadius(Radius), FSums(Radius), FLength(Length) {}

    // A row of neighbouring pixels. It is copied into Scratch with enough
    // repeats of its end pixels on either side that the window moves without
    // bounds checks, its sums kept in registers.
    void Row(const std::uint32_t* Source, std::uint32_t* Target, std::vector<std::uint32_t>& Scratch) const {
        // A copy the pixel stores cannot alias, so nothing is read again.
        const TLineBlur blur = *this;
        const std::int64_t length = blur.FLength;
        const std::int64_t before = std::min<std::int64_t>(blur.FRadius, length);
        const std::int64_t after = std::min<std::int64_t>(blur.FRadius + 2, length);
        Scratch.resize(static_cast<std::size_t>(before + length + after));
        const auto padded = Scratch.begin();
        std::fill(padded, padded + before, Source[0]);
        std::copy(Source, Source + length, padded + before);
        std::fill(padded + before + length, Scratch.end(), Source[length - 1]);

        const std::uint32_t* line = Scratch.data() + before;
        TState state = blur.Start(line, 1);
        for (std::int64_t i = 0; i < length; ++i)
            Target[i] = blur.Advance(state, line[i - before], line[i + 1], line[i + after]);
    }

    // Count neighbouring columns, their pixels Step apart, a row at a time so
    // that memory is read row by row; the results go to Target, whose rows lie
    // TargetStep apart.
    void Columns(const std::uint32_t* Source, std::ptrdiff_t Step, std::uint32_t* Target, std::ptrdiff_t TargetStep,
                 int Count, std::vector<TState>& State) const {
        const TLineBlur blur = *this;
        const std::int64_t last = blur.FLength - 1;
        State.resize(static_cast<std::size_t>(Count));
        for (int k = 0; k < Count; ++k) State[static_cast<std::size_t>(k)] = blur.Start(Source + k, Step);
        for (std::int64_t i = 0; i <= last; ++i) {
            const std::uint32_t* leaving = Source + std::max<std::int64_t>(i - blur.FRadius, 0) * Step;
            const std::uint32_t* entering = Source + std::min(i + 1, last) * Step;
            const std::uint32_t* ahead = Source + std::min(i + blur.FRadius + 2, last) * Step;
            std::uint32_t* target = Target + i * TargetStep;
            // Rows lie in different pages, where the hardware does not guess
            // the next one: ask for the row entering a few steps from now.
            const std::uint32_t* later = Source + std::min(i + blur.FRadius + 2 + PrefetchRows, last) * Step;
            for (int k = 0; k < Count; k += PixelsPerCacheLine) __builtin_prefetch(later + k);
            int k = 0;
            for (; k + 4 <= Count; k += 4)
                blur.Advance4(&State[static_cast<std::size_t>(k)], leaving + k, entering + k, ahead + k, target + k);
            for (; k < Count; ++k)
                target[k] = blur.Advance(State[static_cast<std::size_t>(k)], leaving[k], entering[k], ahead[k]);
        }
    }

private:
    // The sums at the first pixel of a line whose pixels lie Step apart: its
    // trailing half all repeats that pixel, and offsets at or past the last
    // pixel repeat that one, so they are added in one step.
    TState Start(const std::uint32_t* Line, std::ptrdiff_t Step) const {
        const std::int64_t r = FRadius;
        const std::int64_t last = FLength - 1;
        const TLanes first = TSums::Load(Line[0]);
        TState s{TSums::Times(first, Triangle(r + 1)), TSums::Times(first, r + 1), TLanes{}};
        const std::int64_t inside = std::min(r + 1, last - 1);
        for (std::int64_t o = 1; o <= inside; ++o) {
            const TLanes pixel = TSums::Load(Line[o * Step]);
            if (o <= r) s.Sum += TSums::Times(pixel, r + 1 - o);
            s.In += pixel;
        }
        const std::int64_t tail = std::max<std::int64_t>(1, inside + 1);
        const TLanes end = TSums::Load(Line[last * Step]);
        s.Sum += TSums::Times(end, Triangle(r + 1 - tail));
        s.In += TSums::Times(end, r + 2 - tail);
        return s;
    }

    // The result at the window's place; then the sums move on by one pixel.
    std::uint32_t Advance(TState& S, std::uint32_t Leaving, std::uint32_t Entering, std::uint32_t Ahead) const {
        const std::uint32_t result = FSums.Divide(S.Sum);
        const TLanes entering = TSums::Load(Entering);
        S.Sum += S.In - S.Out;
        S.Out += entering - TSums::Load(Leaving);
        S.In += TSums::Load(Ahead) - entering;
        return result;
    }

    // The same for four neighbouring lines, loading and storing their pixels together.
    void Advance4(TState* S, const std::uint32_t* Leaving, const std::uint32_t* Entering, const std::uint32_t* Ahead,
                  std::uint32_t* Target) const {
        TLanes sums[4], leaving[4], entering[4], ahead[4];
        for (int j = 0; j < 4; ++j) sums[j] = S[j].Sum;
        FSums.Divide4(sums, Target);
        TSums::Load4(Leaving, leaving);
        TSums::Load4(Entering, entering);
        TSums::Load4(Ahead, ahead);
        for (int j = 0; j < 4; ++j) {
            S[j].Sum += S[j].In - S[j].Out;
            S[j].Out += entering[j] - leaving[j];
            S[j].In += ahead[j] - entering[j];
        }
    }

    int FRadius;
    TSums FSums;
    std::int64_t FLength;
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
    std::ptrdiff_t lines = (W + PixelsPerCacheLine - 1) / PixelsPerCacheLine;
    if (lines % 2 == 0) ++lines;
    return lines * PixelsPerCacheLine;
}

// Memory for the intermediate picture. The calling thread keeps it for its
// next blur: memory fresh from the system faults on the first touch of every
// page, which costs more than blurring the pixels in it. Pictures above
// KeptPixels get memory of their own, let go at the end.
class TIntermediate {
public:
    static constexpr std::size_t KeptPixels = std::size_t{4} << 20;

    explicit TIntermediate(std::size_t Pixels) {
        if (Pixels > KeptPixels) {
            FOwn = std::make_unique_for_overwrite<std::uint32_t[]>(Pixels);
            FPixels = FOwn.get();
            return;
        }
        thread_local std::unique_ptr<std::uint32_t[]> kept;
        thread_local std::size_t keptPixels = 0;
        if (keptPixels < Pixels) {
            kept.reset();
            kept = std::make_unique_for_overwrite<std::uint32_t[]>(Pixels);
            keptPixels = Pixels;
        }
        FPixels = kept.get();
    }
    std::uint32_t* Pixels() const { return FPixels; }

private:
    std::unique_ptr<std::uint32_t[]> FOwn;
    std::uint32_t* FPixels;
};

template <class TSums>
void Blur(std::uint32_t* Bits, int W, int H, int Radius) {
    const std::ptrdiff_t stride = W;
    const std::ptrdiff_t rowsStride = PaddedStride(W);
    const TIntermediate intermediate(static_cast<std::size_t>(rowsStride) * H);
    std::uint32_t* const rows = intermediate.Pixels();
    const int threads = sxParallelThreads(static_cast<long long>(W) * H, PixelsPerThread);

    const TLineBlur<TSums> rowBlur(Radius, W);
    sxParallelFor((H + RowsPerGroup - 1) / RowsPerGroup, threads, [&](int Group) {
        std::vector<std::uint32_t> scratch;
        for (int y = Group * RowsPerGroup; y < std::min((Group + 1) * RowsPerGroup, H); ++y)
            rowBlur.Row(Bits + y * stride, rows + y * rowsStride, scratch);
    });

    const TLineBlur<TSums> columnBlur(Radius, H);
    sxParallelFor((W + ColumnsPerBand - 1) / ColumnsPerBand, threads, [&](int Band) {
        std::vector<typename TLineBlur<TSums>::TState> state;
        const int x = Band * ColumnsPerBand;
        columnBlur.Columns(rows + x, rowsStride, Bits + x, stride, std::min(ColumnsPerBand, W - x), state);
    });
}
}  // namespace

void sxStackBlur(TsxBitmap* Bitmap, int Radius, bool BlurAlpha) {
    if (!Bitmap || Radius < 1 || !Bitmap->Bits()) return;
    Radius = std::min(Radius, sxMaxStackBlurRadius);
    const std::vector<std::uint8_t> alphas = BlurAlpha ? std::vector<std::uint8_t>() : Bitmap->CreateMask();
    if (Radius <= TNarrowSums::MaxRadius)
        Blur<TNarrowSums>(Bitmap->Bits(), Bitmap->Width(), Bitmap->Height(), Radius);
    else
        Blur<TWideSums>(Bitmap->Bits(), Bitmap->Width(), Bitmap->Height(), Radius);
    if (BlurAlpha) return;
    std::uint32_t* pixel = Bitmap->Bits();
    for (const std::uint8_t alpha : alphas) {
        *pixel = (*pixel & 0x00FFFFFFu) | static_cast<std::uint32_t>(alpha) << 24;
        ++pixel;
    }
}
