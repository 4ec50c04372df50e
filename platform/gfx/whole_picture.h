// Inside the codec: whether a file that one of the toolkit's readers decodes
// holds every pixel that reader would show. Its GIF and XBM readers show a
// file cut short without a word, filling in what is missing
// (gif_first_image.h, xbm_extent.h), and its JPEG reader one cut after a scan
// (jpeg_scans.h); so does its BMP reader, whose files are read by
// bmp_reading.h. Its other readers refuse such a file, or their decoders say
// what is missing (decode_damage.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <QByteArray>

// Whether UnheldPixelsReason looks at the files of Format, the name of the
// reader's format ("gif", "jpeg", "xbm"): only those need their bytes.
bool ChecksWholeness(const QByteArray& Format);
// Why the reader of Format would show pixels the file in Data does not hold
// (read_failure.h): it is cut short, or it is in a form the reader misreads
// (an X bitmap of 16-bit words). Empty when it holds them all, and for the
// formats it does not look at.
std::string UnheldPixelsReason(const QByteArray& Format, const std::uint8_t* Data, std::size_t Size);
