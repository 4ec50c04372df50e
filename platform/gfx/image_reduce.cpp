#include "platform/gfx/image_reduce.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/gfx/image_transform.h"
#include "platform/gfx/qt_bridge.h"

// Named, as the state of a TAreaReduction holds them.
namespace image_reduce_detail {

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

// The sums of the new row being made, from the source rows it covers. The
// two ways of summing give the same pixels wherever both apply.
class TRowSums {
public:
    virtual ~TRowSums() = default;
    // Adds a source row (from the part's first column) with the share at
    // Share of the rows' shares; Again: the row added last, once more.
    virtual void Add(const std::uint8_t* Line, std::size_t Share, bool Again) = 0;
    // Stores the new row's pixels and starts the next one.
    virtual void Store(std::uint8_t* Target) = 0;
};

}  // namespace image_reduce_detail

using namespace image_reduce_detail;

namespace {

// The four channels of a pixel side by side: every channel takes the same
// steps in the same order as one at a time would, so the sums are the same
// to the last bit, four at once.
using TChannels = float __attribute__((vector_size(16)));
using TWords = std::int32_t __attribute__((vector_size(16)));

using TPixelBytes = std::uint8_t __attribute__((vector_size(4)));

// Bytes to floats are exact, so no sum changes.
TChannels ChannelsAt(const std::uint8_t* P) {
    TPixelBytes bytes;
    std::memcpy(&bytes, P, sizeof bytes);
    return __builtin_convertvector(bytes, TChannels);
}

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
class TFloatSums : public TRowSums {
public:
    TFloatSums(const TSpans& Columns, const TSpans& Rows)
        : FColumns(Columns), FRowShares(Rows.Shares), FColumnShares(Columns.Shares.size()),
          FFirstColumn(Columns.Spans.front().First), FAcross(Columns.Spans.size()), FSum(Columns.Spans.size()) {
        for (std::size_t n = 0; n < FColumnShares.size(); ++n) FColumnShares[n] = TChannels{} + Columns.Shares[n];
    }
    void Add(const std::uint8_t* Line, std::size_t Share, bool Again) override {
        // A source row on the border of two new rows is reduced across once for both.
        if (!Again) {
            for (std::size_t i = 0; i < FAcross.size(); ++i) {
                const TSpan& column = FColumns.Spans[i];
                const std::uint8_t* p = Line + std::size_t(column.First - FFirstColumn) * 4;
                const TChannels* share = &FColumnShares[column.Weights];
                TChannels c{};
                for (int n = 0; n < column.Count; ++n) c += ChannelsAt(p + n * 4) * share[n];
                FAcross[i] = c;
            }
        }
        const float rowShare = FRowShares[Share];
        for (std::size_t i = 0; i < FSum.size(); ++i) FSum[i] += FAcross[i] * rowShare;
    }
    void Store(std::uint8_t* Target) override {
        for (std::size_t i = 0; i < FSum.size(); ++i) {
            // Rounded half up: truncating after adding the half, as a conversion to int does.
            const TWords rounded = __builtin_convertvector(FSum[i] + 0.5f, TWords);
            StorePixel(Target + i * 4, rounded[0], rounded[1], rounded[2], rounded[3]);
        }
        std::fill(FSum.begin(), FSum.end(), TChannels{});
    }

private:
    const TSpans& FColumns;
    const std::vector<float>& FRowShares;
    std::vector<TChannels> FColumnShares;
    const int FFirstColumn;
    std::vector<TChannels> FAcross, FSum;
};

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
class TWholeSums : public TRowSums {
public:
    TWholeSums(const TSpans& Columns, TWholeShares ColumnWeights, TWholeShares RowWeights)
        : FColumns(Columns), FColumnWeights(std::move(ColumnWeights)), FRowWeights(std::move(RowWeights)),
          FShift(FColumnWeights.Shift + FRowWeights.Shift),
          FHalf(FShift > 0 ? static_cast<std::uint16_t>(1 << (FShift - 1)) : 0),
          FFirstColumn(Columns.Spans.front().First),
          FDown(static_cast<std::size_t>(Columns.Spans.back().First + Columns.Spans.back().Count - FFirstColumn) * 4) {}
    void Add(const std::uint8_t* Line, std::size_t Share, bool) override {
        const std::uint16_t weight = FRowWeights.Weights[Share];
        for (std::size_t n = 0; n < FDown.size(); ++n)
            FDown[n] = static_cast<std::uint16_t>(FDown[n] + weight * Line[n]);
    }
    void Store(std::uint8_t* Target) override {
        for (std::size_t i = 0; i < FColumns.Spans.size(); ++i) {
            const TSpan& column = FColumns.Spans[i];
            const std::uint16_t* pixel = &FDown[std::size_t(column.First - FFirstColumn) * 4];
            const std::uint16_t* weight = &FColumnWeights.Weights[column.Weights];
            TPixelSums sum = TPixelSums{} + FHalf;
            for (int n = 0; n < column.Count; ++n, pixel += 4) {
                TPixelSums sums;
                std::memcpy(&sums, pixel, sizeof sums);
                sum += sums * weight[n];
            }
            sum >>= FShift;
            StorePixel(Target + i * 4, sum[0], sum[1], sum[2], sum[3]);
        }
        std::fill(FDown.begin(), FDown.end(), std::uint16_t{0});
    }

private:
    const TSpans& FColumns;
    const TWholeShares FColumnWeights, FRowWeights;
    const int FShift;
    const std::uint16_t FHalf;
    const int FFirstColumn;
    std::vector<std::uint16_t> FDown;  // the new row's sums down, of the columns the part covers
};

}  // namespace

struct TAreaReduction::TState {
    TSpans Columns, Rows;
    std::unique_ptr<TRowSums> Sums;
    QImage Out;
    int SourceRow = 0;      // the next row to come
    std::size_t NewRow = 0;  // the new row being summed
};

TAreaReduction::TAreaReduction(QSize SourceSize, QSize Size, QRect Part, QImage::Format Format)
    : FState(std::make_unique<TState>()) {
    if (Format != QImage::Format_ARGB32_Premultiplied && Format != QImage::Format_RGBA8888_Premultiplied) return;
    if (Size.isEmpty() || SourceSize.isEmpty()) return;
    Part = Part.intersected(QRect(QPoint(0, 0), Size));
    TState& s = *FState;
    s.Out = QImage(Part.size(), Format);
    if (Part.isEmpty() || s.Out.isNull()) {
        s.Out = QImage();
        return;
    }
    s.Columns = SpansOf(SourceSize.width(), Size.width(), Part.left(), Part.right() + 1);
    s.Rows = SpansOf(SourceSize.height(), Size.height(), Part.top(), Part.bottom() + 1);
    std::optional<TWholeShares> columnWeights = WholeSharesOf(s.Columns);
    std::optional<TWholeShares> rowWeights = columnWeights ? WholeSharesOf(s.Rows) : std::nullopt;
    if (rowWeights && SumsFitSixteenBits(*columnWeights, *rowWeights))
        s.Sums = std::make_unique<TWholeSums>(s.Columns, std::move(*columnWeights), std::move(*rowWeights));
    else
        s.Sums = std::make_unique<TFloatSums>(s.Columns, s.Rows);
}

TAreaReduction::~TAreaReduction() = default;

void TAreaReduction::AddRow(const uchar* Pixels) {
    TState& s = *FState;
    const int y = s.SourceRow++;
    if (!s.Sums) return;
    const std::uint8_t* line = Pixels + std::size_t(s.Columns.Spans.front().First) * 4;
    // A source row adds to every new row it covers a part of.
    bool again = false;
    while (s.NewRow < s.Rows.Spans.size()) {
        const TSpan& row = s.Rows.Spans[s.NewRow];
        if (y < row.First) return;
        const int k = y - row.First;
        s.Sums->Add(line, row.Weights + std::size_t(k), again);
        again = true;
        if (k + 1 < row.Count) return;
        s.Sums->Store(s.Out.scanLine(static_cast<int>(s.NewRow++)));
    }
}

bool TAreaReduction::Complete() const { return !FState->Sums || FState->NewRow == FState->Rows.Spans.size(); }

QImage TAreaReduction::Result() const { return FState->Sums && Complete() ? FState->Out : QImage(); }

QImage AreaAveragedPart(const QImage& Image, QSize Size, QRect Part) {
    if (Image.isNull()) return {};
    TAreaReduction reduction(Image.size(), Size, Part, Image.format());
    for (int y = 0; y < Image.height() && !reduction.Complete(); ++y) reduction.AddRow(Image.constScanLine(y));
    return reduction.Result();
}

TGfxImage ScaleImageByArea(const TGfxImage& Image, int Width, int Height) {
    if (Image.IsNull() || Width < 1 || Height < 1) return {};
    return GfxImageFromQt(AreaAveragedPart(GfxQtImage(Image), QSize(Width, Height), QRect(0, 0, Width, Height)));
}
