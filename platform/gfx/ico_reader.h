// Inside the codec: icon files (ICO), which hold one picture at several sizes,
// each entry a PNG file or a device-independent bitmap. The file is read at its
// entry of the most pixels (the first of equals), each entry's size taken from
// its own header, as the directory cannot tell sizes above 256. Every offset
// and length is checked against the file's bytes.
#pragma once

#include <cstddef>
#include <cstdint>

bool IsIcoData(const std::uint8_t* Data, std::size_t Size);

struct TIcoEntry {
    int Index = -1;  // in the directory
    // A PNG entry's file; null for a bitmap entry.
    const std::uint8_t* Png = nullptr;
    std::size_t PngSize = 0;
};

// The entry the file is read at; false when the directory or an entry's
// header does not fit the file, or the file has no entry.
bool FindLargestIcoEntry(const std::uint8_t* Data, std::size_t Size, TIcoEntry& Entry);
