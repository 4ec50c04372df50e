/*
 * Passes BMP and DIB files to the toolkit's readers only after their headers are read here, the
 * way that reader reads them. Those headers decide whether the reader is asked at all, and at what
 * size and pixel form the target picture is made. They also decide whether the reader reads the
 * file as stored or with some header bytes replaced. Header forms the reader would misread are
 * turned away before it sees them.
 */
#include "platform/codec/bmp_reading.h"

#include "platform/codec/bmp_extent.h"
#include "platform/codec/bmp_header.h"
#include "platform/codec/pixel_limit.h"
#include "platform/codec/qt_reading.h"
#include "platform/codec/read_failure.h"
#include "platform/codec/rewritten_bytes.h"

namespace {

TBmpHeaderRead ReadHeaderFor(const TBytesAt& File, const QByteArray& Format, TBmpHeader& Header) {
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
    // Every result other than bhRead gives the invalid size, bhUnreadForm included.
    return ReadHeaderFor(File, Format, header) == bhRead ? QSize(header.Width, header.Height) : QSize();
}

QImage ReadBmpPicture(QImageReader& Reader, const TBytesAt& File, int MaxPixelSize, std::string& Failure) {
    TBmpHeader header;
    // Headers the reader refuses, as read here: it is not asked to read
    // them, as it would make a picture of its own if it took them.
    const TBmpHeaderRead read = ReadHeaderFor(File, Reader.format(), header);
    if (read == bhUnreadForm) {
        Failure = NotAPictureReason;
        return {};
    }
    const bool known = read == bhRead;
    // The size check comes before the extent check, so an oversized picture is reported by its
    // size even when the file is also cut short.
    if (known && !PixelCountAllowed(header.Width, header.Height)) return {};
    if (!known || !BmpPixelsComplete(File, header)) {
        Failure = DamagedReason({});
        return {};
    }
    // Pixels the reader does not write show the first colour, or black.
    const QSize size(header.Width, header.Height);
    // The picture's size and form come from the headers read here, not from the reader.
    if (header.Rewrite.empty()) return ReadPictureInto(Reader, size, QtFormat(header.Picture), MaxPixelSize, Failure);
    // Only Rewrite is moved out of header; Picture is still read below.
    TRewrittenBytes rewritten(File, header.RewriteAt, std::move(header.Rewrite));
    // A second reader of the same format name, over bytes whose headers are replaced at RewriteAt;
    // on this path the caller's Reader reads nothing.
    QImageReader reader(&rewritten, Reader.format());
    PrepareReader(reader);
    return ReadPictureInto(reader, size, QtFormat(header.Picture), MaxPixelSize, Failure);
}
