#include "platform/codec/gif_first_image.h"

#include <gif_lib.h>

#include <memory>
#include <vector>

#include "platform/codec/pixel_limit.h"
#include "platform/codec/sequential_bytes.h"

namespace {

int ReadGifInput(GifFileType* Gif, GifByteType* Buffer, int Count) {
    auto& in = *static_cast<TSequentialBytes*>(Gif->UserData);
    return static_cast<int>(in.Read(Buffer, static_cast<std::size_t>(Count)));
}

struct TGifDecoderCloser {
    void operator()(GifFileType* Gif) const {
        int error = 0;
        DGifCloseFile(Gif, &error);
    }
};

bool SkipGifExtension(GifFileType* Gif) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(Gif, &code, &block) == GIF_ERROR) return false;
    while (block)
        if (DGifGetExtensionNext(Gif, &block) == GIF_ERROR) return false;
    return true;
}

// Decodes every row of the image whose descriptor was just read. The
// toolkit's reader shows the part of an image that lies on the picture: one
// of more pixels than the codec decodes is not decoded, and counts as damaged
// unless the picture itself has too many pixels, which is refused as such.
bool DecodeGifImageRows(GifFileType* Gif) {
    const int width = Gif->Image.Width, height = Gif->Image.Height;
    if (!PixelCountAllowed(width, height)) return !PixelCountAllowed(Gif->SWidth, Gif->SHeight);
    std::vector<GifPixelType> row(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y)
        if (DGifGetLine(Gif, row.data(), width) == GIF_ERROR) return false;
    return true;
}

}  // namespace

bool GifFirstImageWhole(const TBytesAt& File) {
    TSequentialBytes input(File);
    int error = 0;
    const std::unique_ptr<GifFileType, TGifDecoderCloser> gif(DGifOpen(&input, &ReadGifInput, &error));
    if (!gif) return false;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) return false;
        if (record == IMAGE_DESC_RECORD_TYPE)
            return DGifGetImageDesc(gif.get()) != GIF_ERROR && DecodeGifImageRows(gif.get());
        // giflib tells no other records but the trailer, which ends a file without an image.
        if (record != EXTENSION_RECORD_TYPE) return true;
        if (!SkipGifExtension(gif.get())) return false;
    }
}
