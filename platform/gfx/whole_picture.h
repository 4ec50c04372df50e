// Inside the codec: whether a file that one of the toolkit's readers decodes
// holds every pixel that reader would show. Its BMP, GIF and XBM readers show
// a file cut short without a word, filling in what is missing (bmp_extent.h,
// gif_first_image.h, xbm_extent.h), and its JPEG reader one cut after a scan
// (jpeg_scans.h); its other readers refuse such a file, or their decoders say
// what is missing (decode_damage.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QImage>

// Whether HoldsEveryPixel looks at the files of Format, the name of the
// reader's format ("bmp", "gif", "jpeg"): only those need their bytes.
bool ChecksWholeness(const QByteArray& Format);
// True for the formats it does not look at.
bool HoldsEveryPixel(const QByteArray& Format, const std::uint8_t* Data, std::size_t Size);
// The picture Format's reader is to decode the file in Data into, for a
// reader that keeps the pixels its file passes over as it finds them: a
// run-length BMP's, every pixel its first colour. Null for the rest, whose
// readers make their own.
QImage PictureToDecodeInto(const QByteArray& Format, const std::uint8_t* Data, std::size_t Size);
