#include "platform/gfx/qt_reading.h"

#include <algorithm>

#include <QBuffer>
#include <QByteArray>

#include "platform/gfx/decode_damage.h"
#include "platform/gfx/pixel_limit.h"
#include "platform/rtl/sysutils.h"

QSize FitInto(QSize Size, int MaxPixelSize) {
    const int longest = std::max(Size.width(), Size.height());
    if (longest <= MaxPixelSize) return Size;
    const double scale = static_cast<double>(MaxPixelSize) / longest;
    return QSize(std::max(1, Round32(Size.width() * scale)), std::max(1, Round32(Size.height() * scale)));
}

QImage ScaledToFit(const QImage& Image, int MaxPixelSize) {
    if (Image.isNull() || MaxPixelSize <= 0) return Image;
    const QSize fit = FitInto(Image.size(), MaxPixelSize);
    return fit == Image.size() ? Image : Image.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PrepareReader(QImageReader& Reader) {
    Reader.setAutoTransform(false);
    // The toolkit's own limit counts bytes at the depth decoded, so a picture
    // of 16 bits a channel would be refused at half the pixels of one of 8.
    Reader.setAllocationLimit(DecoderAllocationLimitInMiB);
}

QImage ReadPicture(QImageReader& Reader, int MaxPixelSize) {
    const QSize size = Reader.size();
    if (size.isValid() && !PixelCountAllowed(size.width(), size.height())) return {};
    if (MaxPixelSize > 0 && size.isValid() && FitInto(size, MaxPixelSize) != size)
        Reader.setScaledSize(FitInto(size, MaxPixelSize));
    TDamageWatch watch;
    QImage image = Reader.read();
    // A picture the reader made up in part is refused like an unreadable one.
    if (watch.Damaged()) return {};
    // Readers that cannot tell the size beforehand.
    if (!size.isValid() && !image.isNull() && !PixelCountAllowed(image.width(), image.height())) return {};
    return ScaledToFit(image, MaxPixelSize);
}

QImage ReadPictureFromBytes(const std::uint8_t* Data, std::size_t Size, int Index) {
    QByteArray view = QByteArray::fromRawData(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    QBuffer buffer(&view);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer);
    PrepareReader(reader);
    if (Index > 0 && !reader.jumpToImage(Index)) return {};
    return ReadPicture(reader, 0);
}
