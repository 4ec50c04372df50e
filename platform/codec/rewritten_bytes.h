// Inside the codec: a file's or a buffer's bytes as a device for one of the
// toolkit's readers, a few of them replaced, so that the reader is given a
// header in the form it reads.
#pragma once

#include <cstdint>
#include <vector>

#include <QIODevice>

#include "platform/codec/bytes_at.h"

// Opened unbuffered, as a buffer is, as its reads start at pos(); for
// reading. Bytes outlives it.
class TRewrittenBytes : public QIODevice {
public:
    TRewrittenBytes(const TBytesAt& Bytes, std::uint64_t At, std::vector<std::uint8_t> Replacement);
    bool open(OpenMode Mode) override;
    bool isSequential() const override { return false; }
    qint64 size() const override;

protected:
    qint64 readData(char* Data, qint64 MaxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const TBytesAt& FBytes;
    std::uint64_t FAt;
    std::vector<std::uint8_t> FReplacement;
};
