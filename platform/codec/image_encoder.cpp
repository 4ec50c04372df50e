// Encoding: Qt's writers for JPEG, PNG, BMP and TIFF, OpenJPEG for JPEG 2000,
// giflib for GIF; files are replaced only when complete.
#include <cmath>

#include <QBuffer>
#include <QImageWriter>

#include "platform/codec/codec.h"
#include "platform/codec/gif_encoder.h"
#include "platform/codec/jp2_codec.h"
#include "platform/gfx/qt_bridge.h"
#include "platform/rtl/atomic_file.h"
#include "platform/rtl/sysutils.h"

namespace {

// Formats without alpha take the premultiplied colours as they are, which
// shows a translucent picture over black.
QImage WithoutAlpha(const QImage& Image) {
    // The result reads Image's own bytes without copying them, so it is valid only while Image
    // lives; reading them as RGBX drops the fourth byte of each pixel.
    return QImage(Image.constBits(), Image.width(), Image.height(), Image.bytesPerLine(), QImage::Format_RGBX8888);
}

bool WriteWithQt(const QImage& Image, const char* Format, int Quality, std::vector<std::uint8_t>& Bytes) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, Format);
    writer.setQuality(Quality);
    // Bytes is filled only when the write succeeds, so a failed write leaves it as the caller gave
    // it; a Quality of -1 keeps the writer's default.
    if (!writer.write(Image)) return false;
    Bytes.assign(data.cbegin(), data.cend());
    return true;
}

std::optional<float> UsableQuality(std::optional<float> Quality) {
    // NaN counts as no quality. Any other value is clamped, so 1.5 gives 1 and -0.2 gives 0.
    if (!Quality || std::isnan(*Quality)) return std::nullopt;
    return std::clamp(*Quality, 0.0f, 1.0f);
}

}  // namespace

TImageType ImageTypeForName(std::string_view Name) {
    // Names are matched lower-cased and without a dot: "JPG" gives itJpeg, but ".jpg" gives
    // itUnknown.
    const std::string name = LowerCase(Name);
    if (name == "jpg" || name == "jpeg") return itJpeg;
    if (name == "jp2") return itJpeg2000;
    if (name == "bmp") return itBmp;
    if (name == "png") return itPng;
    if (name == "tif" || name == "tiff") return itTiff;
    if (name == "gif") return itGif;
    return itUnknown;
}

bool EncodeImage(const TGfxImage& Image, TImageType Type, std::optional<float> Quality,
                 std::vector<std::uint8_t>& Bytes) {
    const QImage& image = GfxQtImage(Image);
    if (image.isNull()) return false;
    const std::optional<float> quality = UsableQuality(Quality);
    switch (Type) {
        // A quality of 0.85 becomes 85 on the writer's 0 to 100 scale; with no quality, 75 is
        // used.
        case itJpeg: return WriteWithQt(WithoutAlpha(image), "jpeg", quality ? Round32(*quality * 100) : 75, Bytes);
        case itJpeg2000: return EncodeJp2Image(image, quality, Bytes);
        case itBmp: return WriteWithQt(WithoutAlpha(image), "bmp", -1, Bytes);
        case itPng: return WriteWithQt(image, "png", -1, Bytes);
        case itTiff: return WriteWithQt(image, "tiff", -1, Bytes);
        case itGif: return EncodeGifImage(image, Bytes);
        // itUnknown, and any type not listed above, writes nothing.
        default: return false;
    }
}

bool WriteImageFile(const std::string& FileName, const TGfxImage& Image, TImageType Type,
                    std::optional<float> Quality) {
    std::vector<std::uint8_t> bytes;
    // The whole picture is encoded before the file is touched, so a failed encode leaves any
    // existing file as it was.
    if (FileName.empty() || !EncodeImage(Image, Type, Quality, bytes)) return false;
    std::string error;
    return WriteFileAtomically(FileName, bytes, error);
}
