#include "platform/gfx/whole_picture.h"

#include "platform/gfx/gif_first_image.h"
#include "platform/gfx/jpeg_scans.h"
#include "platform/gfx/xbm_extent.h"

namespace {

struct TWholenessCheck {
    const char* Format;
    bool (*Whole)(const std::uint8_t* Data, std::size_t Size);
};

constexpr TWholenessCheck WholenessChecks[] = {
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
