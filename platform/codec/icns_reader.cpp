#include "platform/codec/icns_reader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/codec/big_endian_reader.h"

namespace {

constexpr std::size_t IcnsHeaderSize = 8;  // four-letter type, then the length with this header

struct TPackedKind {
    char Type[5];
    char MaskType[5];
    int Side;
    std::size_t Prefix;  // it32 has four zero bytes before its planes
};

constexpr TPackedKind PackedKinds[] = {
    {"is32", "s8mk", 16, 0}, {"il32", "l8mk", 32, 0}, {"ih32", "h8mk", 48, 0}, {"it32", "t8mk", 128, 4}};

struct TEmbeddedKind {
    char Type[5];
    int Side;
};

// The "@2x" kinds (ic11 .. ic14) hold twice the pixels of their point size.
constexpr TEmbeddedKind EmbeddedKinds[] = {{"icp4", 16}, {"icp5", 32},  {"icp6", 64},  {"ic07", 128},
                                           {"ic08", 256}, {"ic09", 512}, {"ic10", 1024}, {"ic11", 32},
                                           {"ic12", 64},  {"ic13", 256}, {"ic14", 512}};

struct TIcnsEntry {
    const std::uint8_t* Type;
    const std::uint8_t* Content;
    std::size_t Size;
};

bool HasType(const TIcnsEntry& Entry, const char* Type) { return std::memcmp(Entry.Type, Type, 4) == 0; }

// The elements that lie whole, in file order. A copy cut short keeps its
// header's length: the elements before the cut are read, the one it falls in
// is left out, and CutShort is set. False when an element is shorter than
// its own header.
bool ReadIcnsEntries(const std::uint8_t* Data, std::size_t Size, std::vector<TIcnsEntry>& Entries, bool& CutShort) {
    TBigEndianReader file(Data, Size);
    std::uint32_t length = 0;
    if (!IsIcnsData(Data, Size) || !file.Skip(4) || !file.U32(length) || length < IcnsHeaderSize) return false;
    CutShort = length > Size;
    TBigEndianReader in(file.Here(), std::min<std::size_t>(length, Size) - IcnsHeaderSize);
    while (in.Remaining() > 0) {
        const std::uint8_t* type = in.Here();
        std::uint32_t elementLength = 0;
        if (in.Remaining() < IcnsHeaderSize) {
            CutShort = true;
            break;
        }
        in.Skip(4);
        in.U32(elementLength);
        if (elementLength < IcnsHeaderSize) return false;
        if (elementLength - IcnsHeaderSize > in.Remaining()) {
            CutShort = true;
            break;
        }
        Entries.push_back({type, in.Here(), elementLength - IcnsHeaderSize});
        in.Skip(elementLength - IcnsHeaderSize);
    }
    return true;
}

// The element's kind as a candidate: its side and, for packed planes, its kind.
int CandidateSide(const TIcnsEntry& Entry, const TPackedKind*& Packed) {
    Packed = nullptr;
    for (const TPackedKind& k : PackedKinds)
        if (HasType(Entry, k.Type)) {
            Packed = &k;
            return k.Side;
        }
    for (const TEmbeddedKind& k : EmbeddedKinds)
        if (HasType(Entry, k.Type)) return k.Side;
    return 0;
}

// Unpacks groups of the format's run-length scheme until Out is full: a control
// byte c below 128 is followed by c + 1 literal bytes, one of 128 or more by a
// byte that stands for c - 125 copies of it. False when the data ends first or
// a group passes the end of Out.
bool UnpackIconPlanes(const std::uint8_t* Src, std::size_t SrcSize, std::vector<std::uint8_t>& Out) {
    std::size_t in = 0, out = 0;
    while (out < Out.size()) {
        if (in >= SrcSize) return false;
        const std::uint8_t control = Src[in++];
        if (control < 128) {
            const std::size_t count = std::size_t(control) + 1;
            if (count > SrcSize - in || count > Out.size() - out) return false;
            std::memcpy(Out.data() + out, Src + in, count);
            in += count;
            out += count;
        } else {
            const std::size_t count = std::size_t(control) - 125;
            if (in >= SrcSize || count > Out.size() - out) return false;
            std::memset(Out.data() + out, Src[in++], count);
            out += count;
        }
    }
    return true;
}

}  // namespace

bool IsIcnsData(const std::uint8_t* Data, std::size_t Size) {
    return Size >= IcnsHeaderSize && std::memcmp(Data, "icns", 4) == 0;
}

bool RankIcnsElements(const std::uint8_t* Data, std::size_t Size, std::vector<TIcnsElement>& Elements) {
    std::vector<TIcnsEntry> entries;
    bool cutShort = false;
    if (!ReadIcnsEntries(Data, Size, entries, cutShort)) return false;
    Elements.clear();
    for (const TIcnsEntry& entry : entries) {
        const TPackedKind* packed = nullptr;
        TIcnsElement element;
        element.Side = CandidateSide(entry, packed);
        if (element.Side == 0) continue;
        element.Data = entry.Content;
        element.Size = entry.Size;
        if (packed) {
            element.Kind = TIcnsElement::ekPackedPlanes;
            // Too short for its zero bytes: it stays, as planes that never unpack.
            const std::size_t prefix = std::min(packed->Prefix, element.Size);
            element.Data += prefix;
            element.Size -= prefix;
            for (const TIcnsEntry& mask : entries)
                if (HasType(mask, packed->MaskType)) {
                    element.Mask = mask.Content;
                    element.MaskSize = mask.Size;
                    break;
                }
            // Its mask is not whole: the cut may have taken it, wherever it
            // stood. Not a whole picture.
            if (!element.Mask && cutShort) continue;
        }
        Elements.push_back(element);
    }
    std::stable_sort(Elements.begin(), Elements.end(),
                     [](const TIcnsElement& A, const TIcnsElement& B) { return A.Side > B.Side; });
    return true;
}

QImage DecodeIcnsPlanes(const TIcnsElement& Element) {
    const std::size_t pixels = std::size_t(Element.Side) * Element.Side;
    if (Element.Kind != TIcnsElement::ekPackedPlanes || pixels == 0) return {};
    std::vector<std::uint8_t> planes(pixels * 3);
    if (!UnpackIconPlanes(Element.Data, Element.Size, planes)) return {};
    if (Element.Mask && Element.MaskSize < pixels) return {};
    QImage image(Element.Side, Element.Side, QImage::Format_RGBA8888);
    if (image.isNull()) return {};
    for (int y = 0; y < Element.Side; ++y) {
        std::uint8_t* out = image.scanLine(y);
        for (int x = 0; x < Element.Side; ++x, out += 4) {
            const std::size_t i = std::size_t(y) * Element.Side + x;
            for (int c = 0; c < 3; ++c) out[c] = planes[c * pixels + i];
            out[3] = Element.Mask ? Element.Mask[i] : 255;
        }
    }
    return image;
}
