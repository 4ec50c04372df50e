/*
 * Matches a reader's format name against a table of checks and turns each check's verdict into a
 * TPixelsHeld. A name without a check gets an empty result, and the file is not read for it.
 */
#include "platform/codec/whole_picture.h"

#include "platform/codec/gif_first_image.h"
#include "platform/codec/jpeg_scans.h"
#include "platform/codec/read_failure.h"
#include "platform/codec/xbm_extent.h"

namespace {

using TCheck = TPixelsHeld (*)(const TBytesAt& File);

TPixelsHeld GifHeld(const TBytesAt& File) {
    // A GIF whose first image is not whole is reported as damaged.
    return {GifFirstImageWhole(File) ? std::string() : DamagedReason({})};
}

TPixelsHeld JpegHeld(const TBytesAt& File) {
    switch (JpegScansHeld(File)) {
        case jsCutShort: return {DamagedReason({})};
        // No reason is given, only the flag that the decoder must decide.
        case jsEndsInCodedData: return {{}, true};
        default: return {};
    }
}

TPixelsHeld XbmHeld(const TBytesAt& File) {
    switch (XbmBitsHeld(File)) {
        case xbCutShort: return {DamagedReason({})};
        case xbWords:
        // Both misread forms count as not a picture, whether or not the file is whole.
        case xbSplitNumbers: return {NotAPictureReason};
        default: return {};
    }
}

struct TWholenessCheck {
    const char* Format;
    TCheck Check;
};

constexpr TWholenessCheck WholenessChecks[] = {
    {"gif", &GifHeld},
    {"jpeg", &JpegHeld},
    {"xbm", &XbmHeld},
};

}  // namespace

TPixelsHeld PixelsHeld(const QByteArray& Format, const TBytesAt& File) {
    // Names are compared exactly, so the case of Format matters.
    for (const TWholenessCheck& check : WholenessChecks)
        if (Format == check.Format) return check.Check(File);
    return {};
}
