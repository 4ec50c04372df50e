// Writing ".wisp" style files, byte for byte in the layout the program reads:
// the signature string, four header values, a counted table of 12-byte
// entries, then eight records of five layers and the placement values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TStyleFileLayer {
    std::string Name;
    std::vector<std::uint8_t> Picture;  // an encoded picture (PNG)
};

struct TStyleFileRecord {
    std::int32_t Unused = 0;
    // texture, mask, style, top, shadow; an empty slot is written as absent.
    std::array<std::optional<TStyleFileLayer>, 5> Layers;
    std::uint32_t Kind = 0;
    std::array<float, 8> Quad{0, 0, 1, 0, 1, 1, 0, 1};
    float ShiftX = 0;
    float ShiftY = 0;
    float Angle = 0;
};

struct TStyleFileContent {
    std::string Signature = "WI_STYLE_FILE_4";
    std::array<std::int32_t, 4> Header{};
    std::int32_t EntryCount = 0;  // entries of 12 zero bytes
    std::array<TStyleFileRecord, 8> Records;  // the seventh is the style
};

// Where the fields of a written file lie: the offset of every count or
// length (a 32-bit value whose bytes follow it), and the end of every field.
struct TStyleFileLayout {
    std::vector<std::size_t> Counts;
    std::vector<std::size_t> FieldEnds;
};

std::vector<std::uint8_t> WriteStyleFile(const TStyleFileContent& Content, TStyleFileLayout* Layout = nullptr);

// One faulty variant of a valid file, named after what is wrong with it.
struct TFaultyStyleFile {
    std::string Name;
    std::vector<std::uint8_t> Bytes;
};

// Variants of Content's file that must add no style: the file cut short at
// the end of every field, every count or length forged to one unit beyond
// the bytes left, to -1 and to 2^31 - 1, and the signature's last character
// lowered by one ("..._3").
std::vector<TFaultyStyleFile> FaultyStyleFiles(const TStyleFileContent& Content);
