// Inside the codec: whether a JPEG file holds every scan of its picture. The
// toolkit's reader shows a progressive picture that ends after one of its
// scans without a word, blurred or in the wrong colours: it ends the data with
// a made-up end-of-image marker and libjpeg takes that as the real one.
#pragma once

#include "platform/codec/bytes_at.h"

enum TJpegScansHeld {
    // It ends with its end-of-image marker, or after the coded data of
    // every scan it needs (or it is no JPEG).
    jsWhole,
    // It ends before its end-of-image marker, and the scans it holds leave a
    // coefficient of one of its frame's components short of full precision.
    jsCutShort,
    // It ends inside the coded data of a scan, every scan it needs begun,
    // without its end-of-image marker: whole but for that marker, or cut in
    // that scan. Only libjpeg, decoding it, can tell which (decode_damage.h).
    jsEndsInCodedData,
};

// File read in order, a piece at a time, as far as its end-of-image marker.
TJpegScansHeld JpegScansHeld(const TBytesAt& File);
