#include "platform/codec/jpeg_scans.h"

#include <algorithm>
#include <vector>

#include "platform/codec/big_endian_reader.h"
#include "platform/codec/sequential_bytes.h"

namespace {

constexpr std::uint8_t EndOfImage = 0xD9, StartOfScan = 0xDA;
constexpr std::uint64_t EveryCoefficient = ~std::uint64_t{0};

// The start-of-frame markers: 0xC0 to 0xCF, but for the tables among them.
bool IsFrame(std::uint8_t Marker) {
    return Marker >= 0xC0 && Marker <= 0xCF && Marker != 0xC4 && Marker != 0xC8 && Marker != 0xCC;
}
// The byte stuffed after 0xFF in coded data, TEM, restarts and the start of
// the image carry no length.
bool StandsAlone(std::uint8_t Marker) { return Marker == 0x00 || Marker == 0x01 || (Marker >= 0xD0 && Marker <= 0xD8); }

// Coefficients First to Last (zig-zag order) as bits.
std::uint64_t Band(unsigned First, unsigned Last) {
    Last = std::min(Last, 63u);
    if (First > Last) return 0;
    const std::uint64_t upToLast = Last == 63 ? EveryCoefficient : (std::uint64_t{1} << (Last + 1)) - 1;
    return upToLast & ~((std::uint64_t{1} << First) - 1);
}

struct TComponent {
    std::uint8_t Id;
    std::uint64_t AtFullPrecision = 0;
};

// Segment: a frame header after its length.
std::vector<TComponent> FrameComponents(TBigEndianReader Segment) {
    std::vector<TComponent> components;
    std::uint8_t count = 0;
    if (!Segment.Skip(5) || !Segment.U8(count)) return components;
    for (std::uint8_t id = 0; count-- > 0 && Segment.U8(id) && Segment.Skip(2);) components.push_back({id});
    return components;
}

// Segment: a scan header after its length. A scan brings the coefficients it
// codes to full precision when its successive approximation's low bit is 0
// (always so in a sequential picture).
void CountScan(TBigEndianReader Segment, std::vector<TComponent>& Components) {
    std::uint8_t count = 0;
    if (!Segment.U8(count)) return;
    std::vector<std::uint8_t> ids;
    for (std::uint8_t id = 0; count-- > 0 && Segment.U8(id) && Segment.Skip(1);) ids.push_back(id);
    std::uint8_t first = 0, last = 0, approximation = 0;
    if (!Segment.U8(first) || !Segment.U8(last) || !Segment.U8(approximation)) return;
    if ((approximation & 0x0F) != 0) return;
    for (TComponent& component : Components)
        if (std::find(ids.begin(), ids.end(), component.Id) != ids.end())
            component.AtFullPrecision |= Band(first, last);
}

// The next marker, as libjpeg finds it: the bytes before it (a scan's coded
// data among them) and its fill bytes passed over. False where the data ends.
bool NextMarker(TSequentialBytes& Bytes, std::uint8_t& Marker) {
    if (!Bytes.SkipTo(0xFF)) return false;
    do {
        if (!Bytes.Next(Marker)) return false;
    } while (Marker == 0xFF);
    return true;
}

}  // namespace

TJpegScansHeld JpegScansHeld(const TBytesAt& File) {
    TSequentialBytes bytes(File);
    std::uint8_t start[2] = {};
    if (bytes.Read(start, 2) < 2 || start[0] != 0xFF || start[1] != 0xD8) return jsWhole;
    std::vector<TComponent> components;
    std::vector<std::uint8_t> segment;
    // Restart markers and stuffed bytes stand inside coded data.
    bool inCodedData = false;
    for (std::uint8_t marker = 0; NextMarker(bytes, marker);) {
        if (marker == EndOfImage) return jsWhole;
        if (StandsAlone(marker)) continue;
        inCodedData = false;
        std::uint8_t length[2] = {};
        if (bytes.Read(length, 2) < 2) break;
        const unsigned segmentLength = unsigned(length[0]) << 8 | length[1];
        if (segmentLength < 2) break;
        if (!IsFrame(marker) && marker != StartOfScan) {
            if (!bytes.Skip(segmentLength - 2)) break;
            continue;
        }
        segment.resize(segmentLength - 2);
        if (bytes.Read(segment.data(), segment.size()) < segment.size()) break;
        const TBigEndianReader reader(segment.data(), segment.size());
        if (IsFrame(marker)) {
            components = FrameComponents(reader);
        } else {
            CountScan(reader, components);
            inCodedData = true;
        }
    }
    const bool everyCoefficient = std::all_of(components.begin(), components.end(), [](const TComponent& C) {
        return C.AtFullPrecision == EveryCoefficient;
    });
    if (!everyCoefficient) return jsCutShort;
    return inCodedData ? jsEndsInCodedData : jsWhole;
}
