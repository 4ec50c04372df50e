// Inside the codec: BMP files through the toolkit's "bmp" and "dib" readers.
// Those decode a file cut short without a word and leave every pixel they do
// not write (rows missing, pixels run-length codes pass over) as memory held
// it. So they decode only into a picture made and filled here, in the size
// and form they decode at (bmp_header.h); a picture they make of their own,
// where the headers were not read as they read them, is refused.
#pragma once

#include <string>

#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSize>

#include "platform/codec/bytes_at.h"

// Whether Format, the name of a toolkit's reader, is one of those two.
bool IsBmpFormat(const QByteArray& Format);
// The reader of a file named ".dib" whose first bytes are Head: "bmp" when it
// starts with the file header of a BMP file (most programs keep it in a
// ".dib" file), else "dib", the reader of a bare DIB.
QByteArray DibFileFormat(const QByteArray& Head);
// The size of the picture File holds, for the reader of Format; invalid when
// that reader refuses its headers.
QSize BmpPictureSize(const TBytesAt& File, const QByteArray& Format);
// The picture Reader (a prepared one of either reader) reads from File,
// reduced as ScaledToFit does; the reader is given its headers in the form
// it reads (bmp_header.h). Null with Failure set when it cannot be read or
// is cut short (bmp_extent.h), or its header is in a form the reader
// misreads and that is not read (a 16-byte header's picture of sides too long
// for the core form, a Windows header of 52 or 56 bytes), and with Failure
// untouched when it has more pixels than the limit (its size tells that).
QImage ReadBmpPicture(QImageReader& Reader, const TBytesAt& File, int MaxPixelSize, std::string& Failure);
