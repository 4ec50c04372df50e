// Byte streams: the abstract stream with its checked reads and writes, memory
// streams and file streams.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/rtl/object.h"

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
    SX_CLASS(TStream, TObject)
public:
    // Read and Write move up to Count bytes and return how many moved.
    virtual std::int64_t Read(void* Buffer, std::int64_t Count) = 0;
    virtual std::int64_t Write(const void* Buffer, std::int64_t Count) = 0;
    virtual std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) = 0;

    // All Count bytes or EReadError / EWriteError.
    void ReadBuffer(void* Buffer, std::int64_t Count);
    void WriteBuffer(const void* Buffer, std::int64_t Count);
    // Copies Count bytes from Source (all of it from its start when Count is 0).
    std::int64_t CopyFrom(TStream& Source, std::int64_t Count);

    std::int64_t Position() { return Seek(0, soCurrent); }
    void SetPosition(std::int64_t Pos) { Seek(Pos, soBeginning); }
    virtual std::int64_t Size();
    virtual void SetSize(std::int64_t NewSize);
    // Bytes between the position and the end.
    std::int64_t Remaining() { return Size() - Position(); }

    // Little-endian helpers.
    std::uint8_t ReadByte();
    std::int32_t ReadInt32LE();
    void WriteByte(std::uint8_t v);
    void WriteInt32LE(std::int32_t v);
    void WriteString(const std::string& s) { WriteBuffer(s.data(), static_cast<std::int64_t>(s.size())); }
};

class TMemoryStream : public TStream {
    SX_CLASS(TMemoryStream, TStream)
public:
    TMemoryStream() = default;
    std::int64_t Read(void* Buffer, std::int64_t Count) override;
    std::int64_t Write(const void* Buffer, std::int64_t Count) override;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
    std::int64_t Size() override { return static_cast<std::int64_t>(FData.size()); }
    void SetSize(std::int64_t NewSize) override;

    void Clear();
    std::uint8_t* Memory() { return FData.data(); }

    // For readers that take the bytes where they lie, as Read hands them out
    // (a subclass keeps Read and Seek moving over these same bytes): how many
    // follow the position, the first of them, and a move past Count of them
    // (at most BytesLeft).
    std::int64_t BytesLeft() const {
        const auto size = static_cast<std::int64_t>(FData.size());
        return FPosition < size ? size - FPosition : 0;
    }
    const std::uint8_t* PositionedBytes() const { return FData.data() + FPosition; }
    void Advance(std::int64_t Count) { FPosition += Count; }
    const std::vector<std::uint8_t>& Bytes() const { return FData; }
    std::string DataString() const { return std::string(FData.begin(), FData.end()); }

    void LoadFromStream(TStream& Stream);
    void LoadFromFile(const std::string& FileName);
    void SaveToStream(TStream& Stream);
    void SaveToFile(const std::string& FileName);

private:
    std::vector<std::uint8_t> FData;
    std::int64_t FPosition = 0;
};

// A memory stream that starts with the bytes of a string.
class TStringStream : public TMemoryStream {
    SX_CLASS(TStringStream, TMemoryStream)
public:
    explicit TStringStream(const std::string& Data = {});
};

// Modes of TFileStream.
enum : std::uint16_t {
    fmOpenRead = 0x0000,
    fmOpenWrite = 0x0001,
    fmOpenReadWrite = 0x0002,
    fmCreate = 0xFF00,  // create or truncate, then read and write
};

class TFileStream : public TStream {
    SX_CLASS(TFileStream, TStream)
public:
    // EFOpenError / EFCreateError when the file cannot be opened or made.
    TFileStream(const std::string& FileName, std::uint16_t Mode);
    ~TFileStream() override;
    std::int64_t Read(void* Buffer, std::int64_t Count) override;
    std::int64_t Write(const void* Buffer, std::int64_t Count) override;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
    void SetSize(std::int64_t NewSize) override;
    const std::string& FileName() const { return FFileName; }

private:
    std::string FFileName;
    int FHandle = -1;
};
