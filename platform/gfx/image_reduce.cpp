#include "platform/gfx/image_reduce.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/gfx/codec.h"
#include "platform/gfx/qt_bridge.h"

namespace {

// The four channels of a pixel side by side: every channel takes the same
// steps in the same order as one at a time would, so the sums are the same
// to the last bit, four at once.
using TChannels = float __attribute__((vector_size(16)));
using TWords = std::int32_t __attribute__((vector_size(16)));

TChannels ChannelsAt(const float* P) {
    TChannels c;
    std::memcpy(&c, P, sizeof c);
    return c;
}

// The source pixels one new pixel covers along an axis, with their shares.
struct TSpan {
    int First = 0;
    int Count = 0;
    std::size_t Weights = 0;  // index of the first share in TSpans::Shares
};

struct TSpans {
    std::vector<TSpan> Spans;
    std::vector<float> Shares;
};

// New pixels From .. To - 1 of an axis SourceLength long scaled to ReducedLength.
TSpans SpansOf(int SourceLength, int ReducedLength, int From, int To) {
    TSpans s;
    const double step = double(SourceLength) / ReducedLength;
    for (int i = From; i < To; ++i) {
        const double a = i * step, b = std::min((i + 1) * step, double(SourceLength));
        TSpan span;
        span.First = std::min(static_cast<int>(a), SourceLength - 1);
        const int last = std::max(span.First, std::min(static_cast<int>(std::ceil(b)), SourceLength) - 1);
        span.Count = last - span.First + 1;
        span.Weights = s.Shares.size();
        for (int k = span.First; k <= last; ++k)
            s.Shares.push_back(static_cast<float>((std::min(b, k + 1.0) - std::max(a, double(k))) / step));
        s.Spans.push_back(span);
    }
    return s;
}

// A new pixel from its channel values, already rounded; rounding must not
// leave a colour above its alpha.
void StorePixel(std::uint8_t* Target, int R, int G, int B, int A) {
    const int alpha = std::clamp(A, 0, 255);
    Target[0] = static_cast<std::uint8_t>(std::clamp(R, 0, alpha));
    Target[1] = static_cast<std::uint8_t>(std::clamp(G, 0, alpha));
    Target[2] = static_cast<std::uint8_t>(std::clamp(B, 0, alpha));
    Target[3] = static_cast<std::uint8_t>(alpha);
}

// Each source row reduced across (the shares of a new pixel's columns in
// order), then the rows of a new row added with their shares, in floats.
void AverageByShares(const QImage& Image, const TSpans& Columns, const TSpans& Rows, QImage& Out) {
    const std::size_t width = Columns.Spans.size();
    std::vector<TChannels> columnShares(Columns.Shares.size());
    for (std::size_t n = 0; n < columnShares.size(); ++n) columnShares[n] = TChannels{} + Columns.Shares[n];
    // The bytes of the source columns the part covers, converted once per
    // source row; bytes to floats are exact, so no sum changes.
    const int firstColumn = Columns.Spans.front().First;
    const int lastColumn = Columns.Spans.back().First + Columns.Spans.back().Count;
    std::vector<float> source(static_cast<std::size_t>(lastColumn - firstColumn) * 4);
    std::vector<TChannels> across(width), sum(width);
    // A source row on the border of two new rows is reduced across once for both.
    int acrossRow = -1;
    for (std::size_t j = 0; j < Rows.Spans.size(); ++j) {
        const TSpan& row = Rows.Spans[j];
        std::fill(sum.begin(), sum.end(), TChannels{});
        for (int k = 0; k < row.Count; ++k) {
            if (row.First + k != acrossRow) {
                acrossRow = row.First + k;
                const std::uint8_t* line = Image.constScanLine(acrossRow) + std::size_t(firstColumn) * 4;
                for (std::size_t n = 0; n < source.size(); ++n) source[n] = line[n];
                for (std::size_t i = 0; i < width; ++i) {
                    const TSpan& column = Columns.Spans[i];
                    const float* p = &source[std::size_t(column.First - firstColumn) * 4];
                    const TChannels* share = &columnShares[column.Weights];
                    TChannels c{};
                    for (int n = 0; n < column.Count; ++n) c += ChannelsAt(p + n * 4) * share[n];
                    across[i] = c;
                }
            }
            const float rowShare = Rows.Shares[row.Weights + k];
            for (std::size_t i = 0; i < width; ++i) sum[i] += across[i] * rowShare;
        }
        std::uint8_t* target = Out.scanLine(static_cast<int>(j));
        for (std::size_t i = 0; i < width; ++i) {
            // Rounded half up: truncating after adding the half, as a conversion to int does.
            const TWords rounded = __builtin_convertvector(sum[i] + 0.5f, TWords);
            StorePixel(target + i * 4, rounded[0], rounded[1], rounded[2], rounded[3]);
        }
    }
}

// An axis's shares as whole numbers of 2^-Shift.
struct TWholeShares {
    std::vector<std::uint16_t> Weights;
    int Shift = 0;
    std::uint32_t LargestSum = 0;  // of the weights of one new pixel
};

// The shares as whole multiples of 2^-Shift for the smallest Shift up to 8
// that makes them all whole; none when no such Shift does.
std::optional<TWholeShares> WholeSharesOf(const TSpans& Axis) {
    TWholeShares whole;
    // 2^Shift: multiplying by it is exact, and a share is at most 1, so its
    // multiple fits an int. A call to the library per share would cost as
    // much as a small reduction.
    float scale = 1;
    const auto isWhole = [](float V) { return V == static_cast<float>(static_cast<int>(V)); };
    for (const float share : Axis.Shares)
        while (!isWhole(share * scale)) {
            if (++whole.Shift > 8) return std::nullopt;
            scale *= 2;
        }
    for (const float share : Axis.Shares) whole.Weights.push_back(static_cast<std::uint16_t>(share * scale));
    for (const TSpan& span : Axis.Spans) {
        std::uint32_t sum = 0;
        for (int n = 0; n < span.Count; ++n) sum += whole.Weights[span.Weights + n];
        whole.LargestSum = std::max(whole.LargestSum, sum);
    }
    return whole;
}

// Where every share is a whole multiple of 2^-Shift (2^-ShiftX across,
// 2^-ShiftY down), every product and sum of the float reduction is a whole
// multiple of 2^-(ShiftX + ShiftY), exact in floats while below 2^24: the
// float reduction then gives the weighted integer sum over 2^(ShiftX +
// ShiftY), rounded half up, and summing in integers gives the same pixels to
// the last bit. Blocks of whole pixels (halving, quartering) are such, and so
// are many common sizes (256 to 48 takes sixteenths). Here the sums are kept
// below 2^16 (255 x the largest weight sums of the two axes, plus the
// rounding half), and the shifts to 8 together.
bool SumsFitSixteenBits(const TWholeShares& Columns, const TWholeShares& Rows) {
    const int shift = Columns.Shift + Rows.Shift;
    return shift <= 8 && std::uint64_t{255} * Columns.LargestSum * Rows.LargestSum + (1u << shift) / 2 <= 0xFFFF;
}

// The four channel sums of a pixel.
using TPixelSums = std::uint16_t __attribute__((vector_size(8)));

// The reduction in whole numbers: each new row's source rows added down with
// their weights, byte by byte, then each new pixel's columns across with
// theirs. No product or sum passes 16 bits.
void AverageByWholeShares(const QImage& Image, const TSpans& Columns, const TWholeShares& ColumnWeights,
                          const TSpans& Rows, const TWholeShares& RowWeights, QImage& Out) {
    const int shift = ColumnWeights.Shift + RowWeights.Shift;
    const std::uint16_t half = shift > 0 ? static_cast<std::uint16_t>(1 << (shift - 1)) : 0;
    const int firstColumn = Columns.Spans.front().First;
    const int lastColumn = Columns.Spans.back().First + Columns.Spans.back().Count;
    std::vector<std::uint16_t> down(static_cast<std::size_t>(lastColumn - firstColumn) * 4);
    for (std::size_t j = 0; j < Rows.Spans.size(); ++j) {
        const TSpan& row = Rows.Spans[j];
        std::fill(down.begin(), down.end(), std::uint16_t{0});
        for (int k = 0; k < row.Count; ++k) {
            const std::uint16_t weight = RowWeights.Weights[row.Weights + k];
            const std::uint8_t* line = Image.constScanLine(row.First + k) + std::size_t(firstColumn) * 4;
            for (std::size_t n = 0; n < down.size(); ++n)
                down[n] = static_cast<std::uint16_t>(down[n] + weight * line[n]);
        }
        std::uint8_t* target = Out.scanLine(static_cast<int>(j));
        for (std::size_t i = 0; i < Columns.Spans.size(); ++i) {
            const TSpan& column = Columns.Spans[i];
            const std::uint16_t* pixel = &down[std::size_t(column.First - firstColumn) * 4];
            const std::uint16_t* weight = &ColumnWeights.Weights[column.Weights];
            TPixelSums sum = TPixelSums{} + half;
            for (int n = 0; n < column.Count; ++n, pixel += 4) {
                TPixelSums sums;
                std::memcpy(&sums, pixel, sizeof sums);
                sum += sums * weight[n];
            }
            sum >>= shift;
            StorePixel(target + i * 4, sum[0], sum[1], sum[2], sum[3]);
        }
    }
}

}  // namespace

QImage AreaAveragedPart(const QImage& Image, QSize Size, QRect Part) {
    if (Image.format() != QImage::Format_ARGB32_Premultiplied &&
        Image.format() != QImage::Format_RGBA8888_Premultiplied)
        return {};
    if (Size.isEmpty() || Image.isNull()) return {};
    Part = Part.intersected(QRect(QPoint(0, 0), Size));
    QImage out(Part.size(), Image.format());
    if (Part.isEmpty() || out.isNull()) return {};
    const TSpans columns = SpansOf(Image.width(), Size.width(), Part.left(), Part.right() + 1);
    const TSpans rows = SpansOf(Image.height(), Size.height(), Part.top(), Part.bottom() + 1);
    const std::optional<TWholeShares> columnWeights = WholeSharesOf(columns);
    const std::optional<TWholeShares> rowWeights = columnWeights ? WholeSharesOf(rows) : std::nullopt;
    if (rowWeights && SumsFitSixteenBits(*columnWeights, *rowWeights))
        AverageByWholeShares(Image, columns, *columnWeights, rows, *rowWeights, out);
    else
        AverageByShares(Image, columns, rows, out);
    return out;
}

TGfxImage ScaleImageByArea(const TGfxImage& Image, int Width, int Height) {
    if (Image.IsNull() || Width < 1 || Height < 1) return {};
    return GfxImageFromQt(AreaAveragedPart(GfxQtImage(Image), QSize(Width, Height), QRect(0, 0, Width, Height)));
}
