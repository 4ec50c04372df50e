/*
 * Turns per-format wholeness checks into reasons why a reader would show pixels the file lacks. A
 * table pairs format names with checks, and UnheldPixelsReason runs the first one whose name
 * matches exactly. Formats not in the table get an empty reason.
 */
#include "platform/gfx/whole_picture.h"

#include "platform/gfx/gif_first_image.h"
#include "platform/gfx/jpeg_scans.h"
#include "platform/gfx/read_failure.h"
#include "platform/gfx/xbm_extent.h"

namespace {

using TReason = std::string (*)(const TBytesAt& File);

// Fits a yes/no test to the table: a whole file gives an empty string, otherwise a damage reason
// with no details.
template <bool (*Whole)(const TBytesAt&)>
std::string CutShortUnlessWhole(const TBytesAt& File) {
    return Whole(File) ? std::string() : DamagedReason({});
}

std::string XbmReason(const TBytesAt& File) {
    switch (XbmBitsHeld(File)) {
        case xbCutShort: return DamagedReason({});
        case xbWords:
        case xbSplitNumbers: return NotAPictureReason;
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

}  // namespace

std::string UnheldPixelsReason(const QByteArray& Format, const TBytesAt& File) {
    for (const TWholenessCheck& check : WholenessChecks)
        if (Format == check.Format) return check.Reason(File);
    return {};
}
