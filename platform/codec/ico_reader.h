// Inside the codec: icon files (ICO), which hold one picture at several sizes,
// each entry a PNG file or a device-independent bitmap. Entries are ranked by
// their pixels (the first of equals first), each entry's size taken from its
// own header, as the directory cannot tell sizes above 256. Every offset and
// length is checked against the file's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <QImage>

bool IsIcoData(const std::uint8_t* Data, std::size_t Size);

struct TIcoEntry {
    int Index = -1;  // in the directory
    const std::uint8_t* Data = nullptr;
    std::size_t Size = 0;
    bool Png = false;  // else a bitmap
    std::uint64_t Pixels = 0;  // as its own header tells
};

// The entries, most pixels first. An entry that does not fit the file, or
// whose size cannot be read from its header, is left out: it is damaged.
// False when the directory does not fit the file.
bool RankIcoEntries(const std::uint8_t* Data, std::size_t Size, std::vector<TIcoEntry>& Entries);

// Whether the entry is a bitmap of a kind DecodeIcoBitmap reads, told from
// its header alone: such an entry is ours to decode, damaged or not, and
// is never handed to the toolkit's reader.
bool IsPlainIcoBitmap(const TIcoEntry& Entry);

// A bitmap entry of 1, 4, 8, 24 or 32 bits a pixel without compression, of
// any size within the pixel limit, the size its header gives: colour rows
// bottom first, then the mask of one bit a pixel that makes pixels
// transparent (32-bit entries carry their own alpha and use the mask only
// when every alpha is 0; an entry too short for its mask rows is unmasked).
// Null for anything else, or when the colour rows do not fit the entry.
QImage DecodeIcoBitmap(const TIcoEntry& Entry);
