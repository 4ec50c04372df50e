// Inside the codec: whether an X bitmap file (XBM, a piece of C source) holds
// all its bits as the toolkit's reader takes them. That reader shows one cut
// short without a word, the missing rows white.
#pragma once

#include "platform/codec/bytes_at.h"

enum TXbmBits {
    xbWhole,
    xbCutShort,
    // The older form, of 16-bit words (0x1234), of which the reader keeps
    // the first two hex digits and needs twice as many: what it shows is not
    // the picture, whether the file is whole or not.
    xbWords,
    // Numbers on lines longer than the reader's pieces, one of them split
    // between two pieces: the reader loses it and shows every byte after it
    // in the place of the one before, or white where the bytes run out.
    xbSplitNumbers,
};

// Whether the toolkit's reader takes from File as many numbers as its size
// needs, a row taking whole bytes, and takes those the file holds. The file
// is read as that reader reads it: in lines of at most 299 characters, a
// longer line in pieces that lose a number split between them; the width
// from the first line that starts with "#", the height from the next. Such
// a loss before the reader has all it needs is xbSplitNumbers when the file
// holds all it needs, else xbCutShort. Whole for a file whose size or
// numbers that reader refuses.
TXbmBits XbmBitsHeld(const TBytesAt& File);
