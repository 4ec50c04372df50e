// Saving bitmaps: the type by extension or format name, and the parameters.
#include <vector>

#include "canvas_quartz/sx_filter_macos.h"
#include "platform/codec/codec.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_utils_tokens.h"

namespace {
// The bitmap's pixels as they are now; null without pixels.
TGfxImage SnapshotOf(const TsxBitmap& Bitmap) {
    return TGfxImage::FromPixels(Bitmap.Bits(), Bitmap.Width(), Bitmap.Height(), Bitmap.Width() * 4);
}
}  // namespace

// Quality is emptied first, so Params with no "quality" pair leave it empty whatever the caller
// passed in.
bool ParseSaveQuality(const std::string& Params, std::optional<float>& Quality) {
    Quality.reset();
    std::string rest = Params;
    while (!rest.empty()) {
        const std::string pair = GetToken(rest, " ");
        // For a pair with no '=', equals is npos and substr(0, npos) takes the whole pair as the
        // name.
        const std::size_t equals = pair.find('=');
        const std::string name = Trim(pair.substr(0, equals));
        if (!SameText(name, "quality")) continue;
        double value;
        // A bare "quality" with no '=' is checked as an empty value rather than skipped.
        if (!TryStrToFloat(equals == std::string::npos ? std::string() : Trim(pair.substr(equals + 1)), value))
            return false;
        // Example: "quality=80" stores 0.8. A later "quality" pair overwrites it, so the last one
        // counts.
        Quality = static_cast<float>(value / 100);
    }
    return true;
}

bool TsxFilterQuartz::SaveToFile(const std::string& FileName, TsxBitmap& Bitmap, const std::string& Params) {
    // What this object kept of a file it read may be what is written now.
    FOpened.reset();
    const std::string extension = ExtractFileExt(FileName);
    // substr(1) drops the extension's leading dot: "photo.PNG" asks for "PNG". A name without an
    // extension is unknown.
    const TImageType type = extension.empty() ? itUnknown : ImageTypeForName(extension.substr(1));
    std::optional<float> quality;
    // An unknown type or a bad quality returns before the snapshot is taken, so nothing is
    // written.
    if (type == itUnknown || !ParseSaveQuality(Params, quality)) return false;
    const TGfxImage image = SnapshotOf(Bitmap);
    return !image.IsNull() && WriteImageFile(FileName, image, type, quality);
}

bool TsxFilterQuartz::SaveToStream(TStream& Stream, TsxBitmap& Bitmap, const std::string& Format,
                                   const std::string& Params) {
    const TImageType named = ImageTypeForName(Format);
    std::optional<float> quality;
    if (!ParseSaveQuality(Params, quality)) return false;
    std::vector<std::uint8_t> bytes;
    // Unlike SaveToFile, an unrecognised format name falls back to PNG instead of failing.
    if (!EncodeImage(SnapshotOf(Bitmap), named == itUnknown ? itPng : named, quality, bytes)) return false;
    // Bytes reach the stream only after EncodeImage succeeded, so a failed encode writes nothing
    // to it.
    Stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    return true;
}
