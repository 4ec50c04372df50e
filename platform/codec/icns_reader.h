// Inside the codec: icon family files (ICNS), which hold one picture at
// several sizes as a list of typed elements, each type standing for one size.
// Its elements of the kinds read here are ranked by the pixels their type
// stands for (the first of equals first):
// - PNG or JPEG 2000 files (icp4 .. icp6, ic07 .. ic14), decoded by the
//   codec's readers of those formats;
// - colour planes packed with the format's run-length scheme (is32, il32,
//   ih32, it32), with straight alpha from their 8-bit mask element (s8mk,
//   l8mk, h8mk, t8mk), opaque without one.
// Every length is checked against the bytes that remain.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <QImage>

bool IsIcnsData(const std::uint8_t* Data, std::size_t Size);

struct TIcnsElement {
    enum TKind { ekEmbedded, ekPackedPlanes };
    TKind Kind = ekEmbedded;
    // The element's content: a whole PNG or JPEG 2000 file, or the packed
    // planes (red, then green, then blue).
    const std::uint8_t* Data = nullptr;
    std::size_t Size = 0;
    // Packed planes: the picture's side, and the mask element's content (null
    // when the file has none).
    int Side = 0;
    const std::uint8_t* Mask = nullptr;
    std::size_t MaskSize = 0;
};

// The elements of the kinds read here that lie whole in the file, most pixels
// first. A file cut short (an interrupted copy) gives the elements before the
// cut; packed planes without a whole mask are left out, as the cut may have
// taken it. False when an element is shorter than its own header; true with
// no elements when none is of a kind read here.
bool RankIcnsElements(const std::uint8_t* Data, std::size_t Size, std::vector<TIcnsElement>& Elements);

// The picture of an ekPackedPlanes element. Null when the planes do not unpack
// to Side x Side bytes each, or the mask is shorter than a plane.
QImage DecodeIcnsPlanes(const TIcnsElement& Element);
