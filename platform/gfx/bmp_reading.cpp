#include "platform/gfx/bmp_reading.h"

#include "platform/gfx/bmp_extent.h"
#include "platform/gfx/bmp_header.h"
#include "platform/gfx/pixel_limit.h"
#include "platform/gfx/qt_reading.h"
#include "platform/gfx/read_failure.h"

namespace {

bool ReadHeaderFor(const TBytesAt& File, const QByteArray& Format, TBmpHeader& Header) {
    return ReadBmpHeader(File, Format == "dib", Header);
}

QImage::Format QtFormat(TBmpPicture Picture) {
    switch (Picture) {
        case bmpOneBit: return QImage::Format_Mono;
        case bmpIndexed: return QImage::Format_Indexed8;
        case bmpArgb: return QImage::Format_ARGB32;
        default: return QImage::Format_RGB32;
    }
}

// Every pixel the first colour, or zero; null when memory runs short.
QImage FilledPicture(const TBmpHeader& Header) {
    QImage picture(Header.Width, Header.Height, QtFormat(Header.Picture));
    if (!picture.isNull()) picture.fill(0);
    return picture;
}

}  // namespace

bool IsBmpFormat(const QByteArray& Format) { return Format == "bmp" || Format == "dib"; }

QSize BmpPictureSize(const TBytesAt& File, const QByteArray& Format) {
    TBmpHeader header;
    return ReadHeaderFor(File, Format, header) ? QSize(header.Width, header.Height) : QSize();
}

QImage ReadBmpPicture(QImageReader& Reader, const TBytesAt& File, int MaxPixelSize, std::string& Failure) {
    TBmpHeader header;
    // Headers the reader refuses: it tells why, and anything it gives is refused.
    if (!ReadHeaderFor(File, Reader.format(), header)) return ReadPictureInto(Reader, QImage(), MaxPixelSize, Failure);
    if (!PixelCountAllowed(header.Width, header.Height)) return {};
    if (!BmpPixelsComplete(File, header)) {
        Failure = DamagedReason({});
        return {};
    }
    return ReadPictureInto(Reader, FilledPicture(header), MaxPixelSize, Failure);
}
