#include "platform/codec/psd_reader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/codec/big_endian_reader.h"
#include "platform/codec/pixel_limit.h"

namespace {

enum : std::uint16_t { ModeGrey = 1, ModeRGB = 3, ModeCMYK = 4 };
enum : std::uint16_t { CompressionRaw = 0, CompressionRunLength = 1 };

struct TPsdHeader {
    std::uint16_t Channels = 0;
    std::uint32_t Height = 0;
    std::uint32_t Width = 0;
    std::uint16_t Depth = 0;
    std::uint16_t Mode = 0;
};

bool ReadHeader(TBigEndianReader& In, TPsdHeader& H) {
    std::uint32_t signature = 0;
    std::uint16_t version = 0;
    if (!In.U32(signature) || signature != 0x38425053 || !In.U16(version) || version != 1 || !In.Skip(6)) return false;
    if (!In.U16(H.Channels) || !In.U32(H.Height) || !In.U32(H.Width) || !In.U16(H.Depth) || !In.U16(H.Mode))
        return false;
    return H.Channels >= 1 && H.Channels <= 56 && H.Width >= 1 && H.Width <= 30000 && H.Height >= 1 &&
           H.Height <= 30000;
}

int ColourChannels(std::uint16_t Mode) {
    switch (Mode) {
        case ModeGrey: return 1;
        case ModeRGB: return 3;
        case ModeCMYK: return 4;
        default: return 0;
    }
}

// Unpacks one run-length coded row; false when the row's bytes do not make
// exactly Out.size() bytes.
bool UnpackRow(const std::uint8_t* Src, std::size_t SrcSize, std::uint8_t* Out, std::size_t OutSize) {
    std::size_t in = 0, out = 0;
    while (in < SrcSize && out < OutSize) {
        const int n = static_cast<std::int8_t>(Src[in++]);
        if (n >= 0) {
            const std::size_t count = static_cast<std::size_t>(n) + 1;
            if (count > SrcSize - in || count > OutSize - out) return false;
            std::memcpy(Out + out, Src + in, count);
            in += count;
            out += count;
        } else if (n != -128) {
            const std::size_t count = static_cast<std::size_t>(1 - n);
            if (in >= SrcSize || count > OutSize - out) return false;
            std::memset(Out + out, Src[in++], count);
            out += count;
        }
    }
    return out == OutSize;
}

// The planes of the first Count channels, each Width x Height samples of
// BytesPerSample bytes.
bool ReadPlanes(TBigEndianReader& In, const TPsdHeader& H, int Count, std::vector<std::uint8_t>& Planes) {
    const std::size_t rowBytes = std::size_t(H.Width) * (H.Depth / 8);
    const std::size_t planeBytes = rowBytes * H.Height;
    std::uint16_t compression = 0;
    if (!In.U16(compression)) return false;
    if (compression == CompressionRaw) {
        if (planeBytes * Count > In.Remaining()) return false;
        Planes.assign(In.Here(), In.Here() + planeBytes * Count);
        return true;
    }
    if (compression != CompressionRunLength) return false;
    // A table of the coded length of every row of every channel, then the rows.
    const std::size_t rows = std::size_t(H.Height) * H.Channels;
    if (rows * 2 > In.Remaining()) return false;
    std::vector<std::uint16_t> lengths(rows);
    for (auto& length : lengths) In.U16(length);
    // A coded row is at least its packed form (two bytes make at most 128),
    // and the rows must all be there: checked before the planes are made, so
    // a small file cannot announce a huge picture.
    const std::size_t usedRows = std::size_t(H.Height) * Count;
    const std::size_t shortestRow = 2 * ((rowBytes + 127) / 128);
    std::uint64_t coded = 0;
    for (std::size_t row = 0; row < usedRows; ++row) {
        if (lengths[row] < shortestRow) return false;
        coded += lengths[row];
    }
    if (coded > In.Remaining()) return false;
    Planes.assign(planeBytes * Count, 0);
    for (std::size_t row = 0; row < usedRows; ++row) {
        if (lengths[row] > In.Remaining()) return false;
        if (!UnpackRow(In.Here(), lengths[row], Planes.data() + row * rowBytes, rowBytes)) return false;
        In.Skip(lengths[row]);
    }
    return true;
}

}  // namespace

bool IsPsdData(const std::uint8_t* Data, std::size_t Size) {
    return Size >= 4 && std::memcmp(Data, "8BPS", 4) == 0;
}

bool ReadPsdSize(const std::uint8_t* Data, std::size_t Size, int& Width, int& Height) {
    TBigEndianReader in(Data, Size);
    TPsdHeader h;
    if (!ReadHeader(in, h)) return false;
    Width = static_cast<int>(h.Width);
    Height = static_cast<int>(h.Height);
    return true;
}

QImage DecodePsdImage(const std::uint8_t* Data, std::size_t Size) {
    TBigEndianReader in(Data, Size);
    TPsdHeader h;
    if (!ReadHeader(in, h)) return {};
    const int colours = ColourChannels(h.Mode);
    if (colours == 0 || h.Channels < colours || (h.Depth != 8 && h.Depth != 16)) return {};
    if (!PixelCountAllowed(h.Width, h.Height)) return {};
    // Colour mode data, image resources, layer and mask information.
    if (!in.SkipSection() || !in.SkipSection() || !in.SkipSection()) return {};
    const bool hasAlpha = h.Channels > colours;
    const int used = colours + (hasAlpha ? 1 : 0);
    std::vector<std::uint8_t> planes;
    if (!ReadPlanes(in, h, used, planes)) return {};

    const std::size_t pixels = std::size_t(h.Width) * h.Height;
    const int step = h.Depth / 8;  // 16-bit samples: the high byte
    auto sample = [&](int channel, std::size_t i) { return planes[(channel * pixels + i) * step]; };
    QImage image(static_cast<int>(h.Width), static_cast<int>(h.Height), QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull()) return {};
    for (std::uint32_t y = 0; y < h.Height; ++y) {
        std::uint8_t* out = image.scanLine(static_cast<int>(y));
        for (std::uint32_t x = 0; x < h.Width; ++x, out += 4) {
            const std::size_t i = std::size_t(y) * h.Width + x;
            int rgb[3];
            if (h.Mode == ModeGrey) {
                rgb[0] = rgb[1] = rgb[2] = sample(0, i);
            } else if (h.Mode == ModeRGB) {
                for (int c = 0; c < 3; ++c) rgb[c] = sample(c, i);
            } else {  // CMYK samples are stored as 255 minus the ink
                for (int c = 0; c < 3; ++c) rgb[c] = sample(c, i) * sample(3, i) / 255;
            }
            const int alpha = hasAlpha ? sample(colours, i) : 255;
            // The composite of a transparent picture is matted with white:
            // colour = premultiplied colour + (255 - alpha).
            for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(std::max(0, rgb[c] - (255 - alpha)));
            out[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    return image;
}
