/*
 * Encodes a QImage as a one-frame GIF in memory through giflib. The image is first turned into
 * straight RGBA8888 and checked for any pixel under half opacity. Each pixel then gets a palette
 * index: exact colours when they fit, otherwise giflib's median-cut quantizer. Transparent pixels
 * are then forced to index 255, and the palette becomes the global colour map. Rows are streamed
 * through WriteBytes into a local vector, which replaces Bytes only once the trailer is written.
 */
#include "platform/codec/gif_encoder.h"

#include <gif_lib.h>

#include <memory>
#include <unordered_map>

namespace {

// Held back for transparent pixels, so colours then use indices 0 to 254 only.
constexpr int TransparentIndex = 255;

// giflib's output callback: UserData is the vector given to EGifOpen, and each block is appended
// and reported as fully written.
int WriteBytes(GifFileType* Gif, const GifByteType* Data, int Count) {
    auto& out = *static_cast<std::vector<std::uint8_t>*>(Gif->UserData);
    out.insert(out.end(), Data, Data + Count);
    return Count;
}

struct TGifCloser {
    void operator()(GifFileType* Gif) const {
        int error = 0;
        EGifCloseFile(Gif, &error);
    }
};
struct TMapFreer {
    void operator()(ColorMapObject* Map) const { GifFreeMapObject(Map); }
};

// Pixel points at R, G, B, A bytes; alpha 0 to 127 is transparent, 128 to 255 opaque.
bool IsTransparent(const std::uint8_t* Pixel) { return Pixel[3] < 128; }

// Palette indices of every pixel when the opaque colours fit into Limit
// entries; false otherwise.
bool ExactPalette(const QImage& Image, int Limit, std::vector<GifByteType>& Indices, GifColorType* Colours) {
    // Colours are numbered in order of first appearance. With Limit 255, the 256th distinct colour
    // returns false with the arrays part filled, and the quantizer then writes over the indices.
    // Transparent pixels keep index 0 here.
    std::unordered_map<std::uint32_t, int> index;
    std::size_t i = 0;
    for (int y = 0; y < Image.height(); ++y) {
        const std::uint8_t* p = Image.constScanLine(y);
        for (int x = 0; x < Image.width(); ++x, p += 4, ++i) {
            if (IsTransparent(p)) continue;
            // Packs R, G and B into one key; alpha is left out, so opaque pixels differing only in
            // alpha share an entry.
            const std::uint32_t key = std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
            auto [it, added] = index.try_emplace(key, static_cast<int>(index.size()));
            if (added) {
                if (it->second >= Limit) return false;
                Colours[it->second] = {p[0], p[1], p[2]};
            }
            Indices[i] = static_cast<GifByteType>(it->second);
        }
    }
    return true;
}

// Every pixel goes into the planes, transparent ones included, because giflib takes whole planes;
// those indices are replaced by 255 afterwards.
bool QuantizedPalette(const QImage& Image, int Limit, std::vector<GifByteType>& Indices, GifColorType* Colours) {
    const std::size_t count = Indices.size();
    std::vector<GifByteType> red(count), green(count), blue(count);
    std::size_t i = 0;
    for (int y = 0; y < Image.height(); ++y) {
        const std::uint8_t* p = Image.constScanLine(y);
        for (int x = 0; x < Image.width(); ++x, p += 4, ++i) {
            red[i] = p[0];
            green[i] = p[1];
            blue[i] = p[2];
        }
    }
    int size = Limit;
    return GifQuantizeBuffer(static_cast<unsigned>(Image.width()), static_cast<unsigned>(Image.height()), &size,
                             red.data(), green.data(), blue.data(), Indices.data(), Colours) == GIF_OK;
}

}  // namespace

bool EncodeGifImage(const QImage& Image, std::vector<std::uint8_t>& Bytes) {
    const QImage straight = Image.convertToFormat(QImage::Format_RGBA8888);
    const int w = straight.width(), h = straight.height();
    // Each side must fit GIF's 16-bit fields, and a null input converts to a null image and fails
    // here.
    if (straight.isNull() || w > 0xFFFF || h > 0xFFFF) return false;

    bool transparent = false;
    for (int y = 0; y < h && !transparent; ++y)
        for (int x = 0; x < w && !transparent; ++x) transparent = IsTransparent(straight.constScanLine(y) + x * 4);
    // For example, a single pixel at alpha 50 caps the palette at 255 colours.
    const int limit = transparent ? TransparentIndex : 256;
    std::vector<GifByteType> indices(std::size_t(w) * h, 0);
    GifColorType colours[256] = {};
    if (!ExactPalette(straight, limit, indices, colours) && !QuantizedPalette(straight, limit, indices, colours))
        return false;
    if (transparent) {
        std::size_t i = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x, ++i)
                if (IsTransparent(straight.constScanLine(y) + x * 4)) indices[i] = TransparentIndex;
    }

    // All 256 entries are written, which gives an 8-bit colour table; unused ones are black from
    // the zeroed array.
    std::unique_ptr<ColorMapObject, TMapFreer> map(GifMakeMapObject(256, colours));
    std::vector<std::uint8_t> out;
    int error = 0;
    // The closer ends the encoder on every early return below.
    std::unique_ptr<GifFileType, TGifCloser> gif(EGifOpen(&out, WriteBytes, &error));
    if (!map || !gif) return false;
    // True selects GIF89a, which the graphics control extension needs.
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), w, h, 8, 0, map.get()) != GIF_OK) return false;
    if (transparent) {
        // Sets only the transparent index: no disposal, no user input and no delay.
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, TransparentIndex};
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK)
            return false;
    }
    // One image covering the whole screen at 0,0, not interlaced, using the global colour map.
    if (EGifPutImageDesc(gif.get(), 0, 0, w, h, false, nullptr) != GIF_OK) return false;
    for (int y = 0; y < h; ++y)
        if (EGifPutLine(gif.get(), indices.data() + std::size_t(y) * w, w) != GIF_OK) return false;
    // Closing writes the trailer; it frees the file whatever it returns.
    if (EGifCloseFile(gif.release(), &error) != GIF_OK) return false;
    // Bytes is replaced only here, after success, so a failure leaves it as it was.
    Bytes = std::move(out);
    return true;
}
