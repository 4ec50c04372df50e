// The binary "Path" block: Int32 record count, then 12-byte records (Int32
// kind, float X, float Y). Older files hold 9-byte records with a one-byte
// kind; the block size tells them apart.
#include <bit>
#include <cstdint>

#include "platform/rtl/streams.h"
#include "scene/sx_path_data.h"

namespace {
constexpr std::int64_t CountSize = 4;
constexpr std::int64_t RecordSize = 12;
constexpr std::int64_t OlderRecordSize = 9;

float ReadFloat(TStream& Stream) { return std::bit_cast<float>(Stream.ReadInt32LE()); }

void WriteFloat(TStream& Stream, float Value) { Stream.WriteInt32LE(std::bit_cast<std::int32_t>(Value)); }
}  // namespace

void TsxPathData::ReadPath(TStream& Stream) {
    // A count the block cannot hold, or a record of no known kind, leaves the
    // path empty rather than sizing the list from it or drawing a guess.
    FPathPoints.clear();
    const std::int64_t available = Stream.Remaining();
    if (available < CountSize) return;
    const std::int32_t count = Stream.ReadInt32LE();
    const std::int64_t body = available - CountSize;
    if (count <= 0) return;
    const bool older = body / count == OlderRecordSize;
    if (count > body / (older ? OlderRecordSize : RecordSize)) return;

    std::vector<TsxPathPoint> records(static_cast<size_t>(count));
    for (TsxPathPoint& record : records) {
        const std::int32_t kind = older ? Stream.ReadByte() : Stream.ReadInt32LE();
        if (kind < sxPathPointMoveTo || kind > sxPathPointClose) return;
        record.Kind = static_cast<TsxPathPointKind>(kind);
        record.Point.X = ReadFloat(Stream);
        record.Point.Y = ReadFloat(Stream);
    }
    FPathPoints = std::move(records);
}

void TsxPathData::WritePath(TStream& Stream) const {
    if (FPathPoints.empty()) return;
    Stream.WriteInt32LE(Count());
    for (const TsxPathPoint& record : FPathPoints) {
        Stream.WriteInt32LE(record.Kind);
        WriteFloat(Stream, record.Point.X);
        WriteFloat(Stream, record.Point.Y);
    }
}
