#include "platform/gfx/whole_picture.h"

#include "platform/gfx/bmp_extent.h"
#include "platform/gfx/gif_first_image.h"
#include "platform/gfx/jpeg_scans.h"
#include "platform/gfx/xbm_extent.h"

namespace {

struct TWholenessCheck {
    const char* Format;
    bool (*Whole)(const std::uint8_t* Data, std::size_t Size);
};

constexpr TWholenessCheck WholenessChecks[] = {
    {"bmp", &BmpPixelsComplete},
    {"gif", &GifFirstImageWhole},
    {"jpeg", &JpegScansComplete},
    {"xbm", &XbmBitsComplete},
};

const TWholenessCheck* WholenessCheckFor(const QByteArray& Format) {
    for (const TWholenessCheck& check : WholenessChecks)
        if (Format == check.Format) return &check;
    return nullptr;
}

}  // namespace

bool ChecksWholeness(const QByteArray& Format) { return WholenessCheckFor(Format) != nullptr; }

bool HoldsEveryPixel(const QByteArray& Format, const std::uint8_t* Data, std::size_t Size) {
    const TWholenessCheck* check = WholenessCheckFor(Format);
    return !check || check->Whole(Data, Size);
}

QImage PictureToDecodeInto(const QByteArray& Format, const std::uint8_t* Data, std::size_t Size) {
    int width = 0, height = 0;
    if (Format != "bmp" || !ReadBmpRunLengthSize(Data, Size, width, height)) return {};
    // The format and size the reader decodes 4- and 8-bit codes at, so that it
    // keeps this picture rather than making one of its own.
    QImage picture(width, height, QImage::Format_Indexed8);
    if (!picture.isNull()) picture.fill(0);
    return picture;
}
