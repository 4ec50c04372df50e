// Inside the codec: the headers of a BMP file read as the toolkit's reader
// reads them, for its "bmp" reader (files with the 14-byte file header) and
// its "dib" one (files without it): what picture it decodes into, and where
// it takes the palette and the pixels from. That reader takes information
// headers of 40, 64, 108 and 124 bytes in the Windows form and every other
// size as the 12-byte core form, with 16-bit sides: so it misreads the
// Windows headers of 52 and 56 bytes (the 40-byte one and its masks).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/codec/bytes_at.h"

enum TBmpCoding : std::int32_t { bmpUncoded = 0, bmpRle8 = 1, bmpRle4 = 2, bmpBitFields = 3 };
// What the reader decodes into: one bit an index; a byte an index (4 and 8
// bits, run-length coded or not); 32 bits a pixel, with alpha when masks give it.
enum TBmpPicture { bmpOneBit, bmpIndexed, bmpRgb, bmpArgb };

struct TBmpHeader {
    std::int32_t Width = 0;
    std::int32_t Height = 0;  // rows, stored top first or bottom first
    int Bits = 0;
    TBmpCoding Coding = bmpUncoded;
    TBmpPicture Picture = bmpRgb;
    // Where the reader takes the pixels from: after the bit masks and the
    // palette, or later where the headers tell. May lie past the file's end.
    std::uint64_t PixelsAt = 0;
    // Bytes the reader is to be given at RewriteAt instead of the file's;
    // none when it reads the file as it is. A 16-byte header with 32-bit
    // sides (a form of the older OS/2 header) is given its sides in 16 bits,
    // as the reader reads every 16-byte header.
    std::uint64_t RewriteAt = 0;
    std::vector<std::uint8_t> Rewrite;
};

enum TBmpHeaderRead {
    bhRead,
    // The file ends inside the headers, or the reader refuses them.
    bhRefused,
    // A header the reader misreads, in a form not read here: a 16-byte
    // header with 32-bit sides that do not fit in 16 bits, or a Windows
    // header of 52 or 56 bytes.
    bhUnreadForm,
};

// The headers of File into Header, a new one; Dib when it has no file header.
TBmpHeaderRead ReadBmpHeader(const TBytesAt& File, bool Dib, TBmpHeader& Header);
