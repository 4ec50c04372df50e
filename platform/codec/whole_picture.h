// Inside the codec: whether a file that one of the toolkit's readers decodes
// holds every pixel that reader would show. Its GIF and XBM readers show a
// file cut short without a word, filling in what is missing
// (gif_first_image.h, xbm_extent.h), and its JPEG reader one cut after a scan
// (jpeg_scans.h); so does its BMP reader, whose files are read by
// bmp_reading.h. Its other readers refuse such a file, or their decoders say
// what is missing (decode_damage.h).
#pragma once

#include <string>

#include <QByteArray>

#include "platform/codec/bytes_at.h"

struct TPixelsHeld {
    // Why the reader would show pixels the file does not hold (read_failure.h):
    // it is cut short, or it is in a form the reader misreads (an X bitmap of
    // 16-bit words, or one whose numbers the reader splits). Empty when it
    // holds them all, or when only the decoder can tell.
    std::string UnheldReason;
    // Only the reader's decoder can tell whether the file holds them all: a
    // JPEG that ends inside a scan's coded data without its end-of-image
    // marker (jpeg_scans.h).
    bool ToldByDecoder = false;
};

// What File holds of the pixels the reader of Format, the name of the
// reader's format ("gif", "jpeg", "xbm"), would show. Nothing is unheld for
// the formats it does not look at, whose bytes it does not read. File is
// read in order, a piece at a time, as far as the check needs.
TPixelsHeld PixelsHeld(const QByteArray& Format, const TBytesAt& File);
