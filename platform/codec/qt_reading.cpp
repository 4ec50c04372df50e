#include "platform/codec/qt_reading.h"

#include <algorithm>
#include <cstdint>

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>

#include "platform/codec/decode_damage.h"
#include "platform/codec/pixel_limit.h"
#include "platform/codec/png_header.h"
#include "platform/codec/png_reader.h"
#include "platform/codec/read_failure.h"
#include "platform/rtl/sysutils.h"

QSize FitInto(QSize Size, int MaxPixelSize) {
    const int longest = std::max(Size.width(), Size.height());
    if (longest <= MaxPixelSize) return Size;
    const double scale = static_cast<double>(MaxPixelSize) / longest;
    return QSize(std::max(1, Round32(Size.width() * scale)), std::max(1, Round32(Size.height() * scale)));
}

namespace {
// The toolkit averages pictures of these formats as they are. Any other it
// gives back in its own format, so the blended colours of an indexed one
// fall back onto its palette, and those of one bit a pixel onto black and
// white dots; at 16 bits a channel it averages alpha wrong.
bool AveragedAsTheyAre(QImage::Format Format) {
    return Format == QImage::Format_RGB32 || Format == QImage::Format_ARGB32_Premultiplied ||
           Format == QImage::Format_RGBX8888 || Format == QImage::Format_RGBA8888_Premultiplied;
}
}  // namespace

QImage ScaledToFit(const QImage& Image, int MaxPixelSize) {
    if (Image.isNull() || MaxPixelSize <= 0) return Image;
    const QSize fit = FitInto(Image.size(), MaxPixelSize);
    if (fit == Image.size()) return Image;
    const QImage averaged =
        AveragedAsTheyAre(Image.format()) ? Image : Image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    return averaged.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PrepareReader(QImageReader& Reader) {
    Reader.setAutoTransform(true);
    // The toolkit's own limit counts bytes at the depth decoded, so a picture
    // of 16 bits a channel would be refused at half the pixels of one of 8.
    Reader.setAllocationLimit(DecoderAllocationLimitInMiB);
}

namespace {
// The toolkit's GIF reader decodes a picture of the file's logical screen (a
// side of 0 taken from the first frame's reach), the size it tells, but for
// a screen side whose tenth is over both the frame's side and 200: it tells
// the frame's reach for that side. Told: the size it tells, before the
// reader has read the picture (its device is then at the file's start).
QSize GifPictureSize(QImageReader& Reader, QSize Told) {
    QIODevice* device = Reader.device();
    if (!Told.isValid() || !device || device->pos() != 0) return Told;
    const QByteArray head = device->peek(10);
    if (head.size() < 10) return Told;
    const auto side = [&head](int At) { return std::uint8_t(head[At]) | std::uint8_t(head[At + 1]) << 8; };
    return QSize(side(6) ? side(6) : Told.width(), side(8) ? side(8) : Told.height());
}

// The size of the picture a prepared reader decodes, as stored, from its
// header; invalid when it cannot tell. The toolkit's icon and cursor reader
// tells the size its directory gives, which the bitmap it decodes need not
// have (and a TGA's first bytes read as a cursor's directory): its picture's
// size is known once decoded.
QSize StoredSize(QImageReader& Reader) {
    const QByteArray format = Reader.format();
    if (format == "ico" || format == "cur") return {};
    return format == "gif" ? GifPictureSize(Reader, Reader.size()) : Reader.size();
}
}  // namespace

QSize ShownSize(QImageReader& Reader) {
    // A reader reads its header once: damage it reports now, a decode by the
    // same reader would not hear again.
    const TDamageWatch watch;
    QSize size = StoredSize(Reader);
    if (watch.Damaged()) return {};
    if (Reader.transformation() & QImageIOHandler::TransformationRotate90) size.transpose();
    return size;
}

namespace {
// Why Reader gave no picture.
std::string ReaderFailure(const QImageReader& Reader, const TDamageWatch& Watch) {
    if (Watch.Damaged()) return DamagedReason(Watch.Words());
    switch (Reader.error()) {
        case QImageReader::UnsupportedFormatError: return NotAPictureReason;
        case QImageReader::DeviceError: return CannotReadReason(Reader.errorString().toStdString());
        default: return DamagedReason(Watch.Words());
    }
}
}  // namespace

QImage ReadPicture(QImageReader& Reader, int MaxPixelSize, std::string* Failure, bool EndToldByDecoder) {
    TDamageWatch watch;
    // As stored: a reader reduces a picture before it turns it as tagged.
    const QSize size = StoredSize(Reader);
    // A header of no pixels (the toolkit's wireless bitmap reader takes four
    // bytes 00 00 03 00 as one of 3 x 0) holds no picture, like any bytes no
    // reader knows; it is not a picture over the pixel limit, which is told
    // by its size, not here.
    if (size.isValid() && !PixelCountAllowed(size.width(), size.height())) {
        watch.KeepQuiet();
        if (Failure && size.isEmpty()) *Failure = NotAPictureReason;
        return {};
    }
    // Only a reader that reduces as it decodes is given the size: for the
    // others the toolkit reduces the picture in its own format, which
    // ScaledToFit does not.
    if (MaxPixelSize > 0 && size.isValid() && FitInto(size, MaxPixelSize) != size &&
        Reader.supportsOption(QImageIOHandler::ScaledSize))
        Reader.setScaledSize(FitInto(size, MaxPixelSize));
    QImage image = Reader.read();
    const bool endUntold = EndToldByDecoder && watch.Silenced();
    // A picture the reader made up in part is refused like an unreadable one.
    if (!image.isNull() && !watch.Damaged() && !endUntold) {
        // Readers that cannot tell the size beforehand.
        if (!size.isValid() && !PixelCountAllowed(image.width(), image.height())) return {};
        return ScaledToFit(image, MaxPixelSize);
    }
    // What the decoder said is the reason the user is told, not a line on the terminal.
    watch.KeepQuiet();
    if (Failure) *Failure = image.isNull() || watch.Damaged() ? ReaderFailure(Reader, watch) : DamagedReason({});
    return {};
}

QImage ReadPictureInto(QImageReader& Reader, QSize Size, QImage::Format Format, int MaxPixelSize,
                       std::string& Failure) {
    TDamageWatch watch;
    QImage image(Size, Format);
    const uchar* ours = image.constBits();
    image.fill(0);
    // Not reduced by the reader, which would make a new picture to hold it;
    // not asked to read when memory is short for ours, as it would make one.
    const bool read = ours && Reader.read(&image) && !watch.Damaged();
    if (read && image.constBits() == ours) return ScaledToFit(image, MaxPixelSize);
    watch.KeepQuiet();
    Failure = read ? DamagedReason({}) : ReaderFailure(Reader, watch);
    return {};
}

QImage ReadPictureFromBytes(const std::uint8_t* Data, std::size_t Size, int Index) {
    if (Index == 0 && IsPngData(Data, Size)) {
        std::string failure;
        return DecodePngImage(Data, Size, failure);
    }
    QByteArray view = QByteArray::fromRawData(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    QBuffer buffer(&view);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer);
    PrepareReader(reader);
    if (Index > 0 && !reader.jumpToImage(Index)) return {};
    return ReadPicture(reader, 0);
}
