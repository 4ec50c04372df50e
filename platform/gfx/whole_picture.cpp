#include "platform/gfx/whole_picture.h"

#include "platform/gfx/gif_first_image.h"
#include "platform/gfx/jpeg_scans.h"
#include "platform/gfx/read_failure.h"
#include "platform/gfx/xbm_extent.h"

namespace {

using TReason = std::string (*)(const std::uint8_t* Data, std::size_t Size);

template <bool (*Whole)(const std::uint8_t*, std::size_t)>
std::string CutShortUnlessWhole(const std::uint8_t* Data, std::size_t Size) {
    return Whole(Data, Size) ? std::string() : DamagedReason({});
}

std::string XbmReason(const std::uint8_t* Data, std::size_t Size) {
    switch (XbmBitsHeld(Data, Size)) {
        case xbCutShort: return DamagedReason({});
        case xbWords: return NotAPictureReason;
        default: return {};
    }
}

struct TWholenessCheck {
    const char* Format;
    TReason Reason;
};

constexpr TWholenessCheck WholenessChecks[] = {
    {"gif", &CutShortUnlessWhole<&GifFirstImageWhole>},
    {"jpeg", &CutShortUnlessWhole<&JpegScansComplete>},
    {"xbm", &XbmReason},
};

const TWholenessCheck* WholenessCheckFor(const QByteArray& Format) {
    for (const TWholenessCheck& check : WholenessChecks)
        if (Format == check.Format) return &check;
    return nullptr;
}

}  // namespace

bool ChecksWholeness(const QByteArray& Format) { return WholenessCheckFor(Format) != nullptr; }

std::string UnheldPixelsReason(const QByteArray& Format, const std::uint8_t* Data, std::size_t Size) {
    const TWholenessCheck* check = WholenessCheckFor(Format);
    return check ? check->Reason(Data, Size) : std::string();
}
