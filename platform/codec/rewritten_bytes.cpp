/*
 * Serves the bytes of a TBytesAt through QIODevice and lays Replacement over them at offset At.
 * Any read that covers those offsets returns the changed bytes, while the source itself is left
 * unchanged.
 */
#include "platform/codec/rewritten_bytes.h"

#include <algorithm>
#include <cstring>

TRewrittenBytes::TRewrittenBytes(const TBytesAt& Bytes, std::uint64_t At, std::vector<std::uint8_t> Replacement)
    : FBytes(Bytes), FAt(At), FReplacement(std::move(Replacement)) {}

bool TRewrittenBytes::open(OpenMode Mode) {
    return QIODevice::open(Mode | QIODevice::Unbuffered);
}

qint64 TRewrittenBytes::size() const { return static_cast<qint64>(FBytes.Size()); }

qint64 TRewrittenBytes::readData(char* Data, qint64 MaxSize) {
    const std::uint64_t from = static_cast<std::uint64_t>(pos());
    const std::vector<std::uint8_t> bytes = FBytes.Read(from, static_cast<std::size_t>(MaxSize));
    std::memcpy(Data, bytes.data(), bytes.size());
    const std::uint64_t to = from + bytes.size();
    // This is the overlap of the read range [from, to) with [FAt, FAt + size). For example, a read
    // from 10 of 8 bytes with FAt 14 and 2 replacement bytes sets Data[4] and Data[5]. When the
    // ranges do not meet, start is not below end and nothing is replaced.
    const std::uint64_t start = std::max(from, FAt), end = std::min(to, FAt + FReplacement.size());
    for (std::uint64_t at = start; at < end; ++at) Data[at - from] = static_cast<char>(FReplacement[at - FAt]);
    return static_cast<qint64>(bytes.size());
}
