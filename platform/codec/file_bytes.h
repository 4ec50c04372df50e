// Inside the codec: the bytes of an open file, read where they are asked for.
#pragma once

#include <QFile>

#include "platform/codec/bytes_at.h"

// Reading moves File's position. Nothing for a file that cannot seek (a pipe).
class TFileBytes : public TBytesAt {
public:
    explicit TFileBytes(QFile& File) : FFile(File) {}
    std::uint64_t Size() const override;
    std::vector<std::uint8_t> Read(std::uint64_t Offset, std::size_t Count) const override;

private:
    QFile& FFile;
};
