#include "platform/gfx/image_reduce.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/gfx/codec.h"
#include "platform/gfx/qt_bridge.h"

namespace {

// The four channels of a pixel side by side: every channel takes the same
// steps in the same order as one at a time would, so the sums are the same
// to the last bit, four at once.
using TChannels = float __attribute__((vector_size(16)));

using TBytes = std::uint8_t __attribute__((vector_size(4)));

// Bytes to floats are exact, so converting all four at once changes no sum.
TChannels ChannelsOf(const std::uint8_t* P) {
    TBytes bytes;
    std::memcpy(&bytes, P, sizeof bytes);
    return __builtin_convertvector(bytes, TChannels);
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
    const std::size_t width = static_cast<std::size_t>(Part.width());
    std::vector<TChannels> across(width), sum(width);
    for (std::size_t j = 0; j < rows.Spans.size(); ++j) {
        const TSpan& row = rows.Spans[j];
        std::fill(sum.begin(), sum.end(), TChannels{});
        for (int k = 0; k < row.Count; ++k) {
            // One source row reduced across, then added with its share.
            const std::uint8_t* source = Image.constScanLine(row.First + k);
            for (std::size_t i = 0; i < width; ++i) {
                const TSpan& column = columns.Spans[i];
                const std::uint8_t* p = source + std::size_t(column.First) * 4;
                const float* share = &columns.Shares[column.Weights];
                TChannels c{};
                for (int n = 0; n < column.Count; ++n, p += 4) c += ChannelsOf(p) * share[n];
                across[i] = c;
            }
            const float rowShare = rows.Shares[row.Weights + k];
            for (std::size_t i = 0; i < width; ++i) sum[i] += across[i] * rowShare;
        }
        std::uint8_t* target = out.scanLine(static_cast<int>(j));
        for (std::size_t i = 0; i < width; ++i) {
            const TChannels& c = sum[i];
            const int alpha = std::clamp(static_cast<int>(c[3] + 0.5f), 0, 255);
            // Rounding must not leave a colour above its alpha.
            for (int ch = 0; ch < 3; ++ch)
                target[i * 4 + ch] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(c[ch] + 0.5f), 0, alpha));
            target[i * 4 + 3] = static_cast<std::uint8_t>(alpha);
        }
    }
    return out;
}

TGfxImage ScaleImageByArea(const TGfxImage& Image, int Width, int Height) {
    if (Image.IsNull() || Width < 1 || Height < 1) return {};
    return GfxImageFromQt(AreaAveragedPart(GfxQtImage(Image), QSize(Width, Height), QRect(0, 0, Width, Height)));
}
