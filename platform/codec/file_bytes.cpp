/*
 * Reads pieces of an open QFile by seeking to each offset, so the file's position moves with every
 * read. A sequential file counts as empty.
 */
#include "platform/codec/file_bytes.h"

std::uint64_t TFileBytes::Size() const {
    const qint64 size = FFile.isSequential() ? 0 : FFile.size();
    return size > 0 ? static_cast<std::uint64_t>(size) : 0;
}

std::vector<std::uint8_t> TFileBytes::Read(std::uint64_t Offset, std::size_t Count) const {
    const std::uint64_t size = Size();
    if (Offset >= size || !FFile.seek(static_cast<qint64>(Offset))) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min<std::uint64_t>(Count, size - Offset)));
    const qint64 read = FFile.read(reinterpret_cast<char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    // A short read, or -1 on failure, trims the vector to what arrived, so the caller gets fewer
    // bytes, never filler.
    bytes.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    return bytes;
}
