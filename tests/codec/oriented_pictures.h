// Pictures that carry an orientation tag (1 stands upright, 3 a half turn,
// 6 a quarter turn clockwise, 8 a quarter turn anticlockwise, 2, 4, 5 and 7
// those mirrored): a JPEG given an EXIF segment, and a TIFF written byte by
// byte, as our writers tag neither; and how each tag shows a stored picture.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/codec/picture_fixtures.h"

// A stored picture's corners, as the rows of TOrientationCase name them.
enum TPictureCorner { pcTopLeft, pcTopRight, pcBottomLeft, pcBottomRight };

// How a picture tagged Tag shows: the stored corner seen at the top left,
// top right, bottom left and bottom right of the picture shown, and whether
// its width and height are exchanged.
struct TOrientationCase {
    int Tag;
    std::array<TPictureCorner, 4> Shown;
    bool SidesExchanged;

    // The sides shown of a picture stored Width x Height.
    int ShownWidth(int Width, int Height) const { return SidesExchanged ? Height : Width; }
    int ShownHeight(int Width, int Height) const { return SidesExchanged ? Width : Height; }
};

inline constexpr TOrientationCase OrientationCases[] = {
    {0, {pcTopLeft, pcTopRight, pcBottomLeft, pcBottomRight}, false},  // no such tag: as stored
    {1, {pcTopLeft, pcTopRight, pcBottomLeft, pcBottomRight}, false},
    {2, {pcTopRight, pcTopLeft, pcBottomRight, pcBottomLeft}, false},
    {3, {pcBottomRight, pcBottomLeft, pcTopRight, pcTopLeft}, false},
    {4, {pcBottomLeft, pcBottomRight, pcTopLeft, pcTopRight}, false},
    {5, {pcTopLeft, pcBottomLeft, pcTopRight, pcBottomRight}, true},
    {6, {pcBottomLeft, pcTopLeft, pcBottomRight, pcTopRight}, true},
    {7, {pcBottomRight, pcTopRight, pcBottomLeft, pcTopLeft}, true},
    {8, {pcTopRight, pcBottomRight, pcTopLeft, pcBottomLeft}, true},
    {9, {pcTopLeft, pcTopRight, pcBottomLeft, pcBottomRight}, false},
    {65535, {pcTopLeft, pcTopRight, pcBottomLeft, pcBottomRight}, false},
};

// Colours of the corners a tag shows, from the stored corners' colours in
// TPictureCorner order.
template <class TColour>
std::array<TColour, 4> ShownCorners(const TOrientationCase& Case, const std::array<TColour, 4>& Stored) {
    std::array<TColour, 4> shown{};
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = Stored[Case.Shown[i]];
    return shown;
}

// A TIFF directory entry of one SHORT or LONG value, big-endian.
inline void PutTiffEntry(TBytes& B, std::uint16_t Tag, std::uint16_t Type, std::uint32_t Value) {
    PutBE(B, Tag, 2);
    PutBE(B, Type, 2);
    PutBE(B, 1, 4);
    if (Type == 3) {  // SHORT: the value in the first two of the four bytes
        PutBE(B, Value, 2);
        PutBE(B, 0, 2);
    } else {
        PutBE(B, Value, 4);
    }
}

// Jpeg with an EXIF segment after its start marker whose only tag is Orientation.
inline TBytes WithExifOrientation(const TBytes& Jpeg, int Orientation) {
    TBytes tiff = {'M', 'M', 0, 42};
    PutBE(tiff, 8, 4);  // the directory follows the header
    PutBE(tiff, 1, 2);
    PutTiffEntry(tiff, 0x0112, 3, static_cast<std::uint32_t>(Orientation));
    PutBE(tiff, 0, 4);  // no further directory
    TBytes segment = {0xFF, 0xE1};
    PutBE(segment, static_cast<std::uint32_t>(2 + 6 + tiff.size()), 2);
    segment.insert(segment.end(), {'E', 'x', 'i', 'f', 0, 0});
    segment.insert(segment.end(), tiff.begin(), tiff.end());
    TBytes b(Jpeg.begin(), Jpeg.begin() + 2);
    b.insert(b.end(), segment.begin(), segment.end());
    b.insert(b.end(), Jpeg.begin() + 2, Jpeg.end());
    return b;
}

// An uncompressed 8-bit RGB TIFF of an opaque Image in one strip, tagged Orientation.
inline TBytes MakeOrientedTiff(const TGfxImage& Image, int Orientation) {
    const std::uint32_t w = static_cast<std::uint32_t>(Image.Width()), h = static_cast<std::uint32_t>(Image.Height());
    constexpr std::uint16_t Entries = 10;
    constexpr std::uint32_t DirectoryEnd = 8 + 2 + Entries * 12 + 4;
    constexpr std::uint32_t BitsAt = DirectoryEnd, PixelsAt = BitsAt + 6;
    TBytes b = {'M', 'M', 0, 42};
    PutBE(b, 8, 4);
    PutBE(b, Entries, 2);
    PutTiffEntry(b, 0x0100, 4, w);
    PutTiffEntry(b, 0x0101, 4, h);
    PutBE(b, 0x0102, 2);  // bits a sample: three, stored after the directory
    PutBE(b, 3, 2);
    PutBE(b, 3, 4);
    PutBE(b, BitsAt, 4);
    PutTiffEntry(b, 0x0103, 3, 1);  // no compression
    PutTiffEntry(b, 0x0106, 3, 2);  // RGB
    PutTiffEntry(b, 0x0111, 4, PixelsAt);
    PutTiffEntry(b, 0x0112, 3, static_cast<std::uint32_t>(Orientation));
    PutTiffEntry(b, 0x0115, 3, 3);
    PutTiffEntry(b, 0x0116, 4, h);
    PutTiffEntry(b, 0x0117, 4, w * h * 3);
    PutBE(b, 0, 4);
    for (int i = 0; i < 3; ++i) PutBE(b, 8, 2);
    for (std::uint32_t y = 0; y < h; ++y)
        for (std::uint32_t x = 0; x < w; ++x) {
            const std::uint8_t* p = PixelOf(Image, static_cast<int>(x), static_cast<int>(y));
            b.insert(b.end(), p, p + 3);
        }
    return b;
}

// A picture file that carries an orientation tag.
struct TTaggedPicture {
    std::string Name;  // "tag 6.jpg"
    TBytes File;
    bool Lossy;
};

// An opaque picture tagged as Case says, as a JPEG made of StoredJpeg (the
// picture encoded) and as a TIFF made of Stored.
inline std::vector<TTaggedPicture> TaggedPictures(const TOrientationCase& Case, const TBytes& StoredJpeg,
                                                  const TGfxImage& Stored) {
    const std::string name = "tag " + std::to_string(Case.Tag);
    return {{name + ".jpg", WithExifOrientation(StoredJpeg, Case.Tag), true},
            {name + ".tif", MakeOrientedTiff(Stored, Case.Tag), false}};
}
