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

}  // namespace

bool IsBmpFormat(const QByteArray& Format) { return Format == "bmp" || Format == "dib"; }

QByteArray DibFileFormat(const QByteArray& Head) { return Head.startsWith("BM") ? "bmp" : "dib"; }

QSize BmpPictureSize(const TBytesAt& File, const QByteArray& Format) {
    TBmpHeader header;
    return ReadHeaderFor(File, Format, header) ? QSize(header.Width, header.Height) : QSize();
}

QImage ReadBmpPicture(QImageReader& Reader, const TBytesAt& File, int MaxPixelSize, std::string& Failure) {
    TBmpHeader header;
    // Headers the reader refuses, as read here: it is not asked to read
    // them, as it would make a picture of its own if it took them.
    const bool known = ReadHeaderFor(File, Reader.format(), header);
    if (known && !PixelCountAllowed(header.Width, header.Height)) return {};
    if (!known || !BmpPixelsComplete(File, header)) {
        Failure = DamagedReason({});
        return {};
    }
    // Pixels the reader does not write show the first colour, or black.
    return ReadPictureInto(Reader, QSize(header.Width, header.Height), QtFormat(header.Picture), MaxPixelSize,
                           Failure);
}
