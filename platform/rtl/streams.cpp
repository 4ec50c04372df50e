/*
 * Implements checked transfers on the abstract stream, a memory stream backed by a byte vector,
 * and a stream over a POSIX file descriptor. Read and Write may move fewer bytes than asked, and
 * ReadBuffer and WriteBuffer turn any shortfall into an exception. Size is found by seeking for
 * streams that do not override it.
 */
#include "platform/rtl/streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/rtl/sysutils.h"

// A negative count is always an error. A zero count succeeds without calling Read.
void TStream::ReadBuffer(void* Buffer, std::int64_t Count) {
    if (Count < 0 || (Count > 0 && Read(Buffer, Count) != Count)) throw EReadError(rtlmsg::ReadError);
}

void TStream::WriteBuffer(const void* Buffer, std::int64_t Count) {
    if (Count < 0 || (Count > 0 && Write(Buffer, Count) != Count)) throw EWriteError(rtlmsg::WriteError);
}

// A Count of 0 means the whole source from its start. Bytes move in chunks of at most 0xF000; for
// example, 100000 bytes go as 61440 and then 38560.
std::int64_t TStream::CopyFrom(TStream& Source, std::int64_t Count) {
    if (Count == 0) {
        Source.SetPosition(0);
        Count = Source.Size();
    }
    std::int64_t total = Count;
    std::vector<std::uint8_t> buf(static_cast<size_t>(std::min<std::int64_t>(Count, 0xF000)));
    while (Count > 0) {
        std::int64_t n = std::min<std::int64_t>(Count, static_cast<std::int64_t>(buf.size()));
        Source.ReadBuffer(buf.data(), n);
        WriteBuffer(buf.data(), n);
        Count -= n;
    }
    return total;
}

// Seeks to the end and then back, so the position is unchanged afterwards.
std::int64_t TStream::Size() {
    std::int64_t pos = Seek(0, soCurrent);
    std::int64_t size = Seek(0, soEnd);
    Seek(pos, soBeginning);
    return size;
}

// Streams that cannot resize raise an error here.
void TStream::SetSize(std::int64_t) { throw EStreamError(rtlmsg::SeekNotImplemented); }

std::uint8_t TStream::ReadByte() {
    std::uint8_t b;
    ReadBuffer(&b, 1);
    return b;
}

// b[0] is the least significant byte.
std::int32_t TStream::ReadInt32LE() {
    std::uint8_t b[4];
    ReadBuffer(b, 4);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                                     (static_cast<std::uint32_t>(b[2]) << 16) |
                                     (static_cast<std::uint32_t>(b[3]) << 24));
}

void TStream::WriteByte(std::uint8_t v) { WriteBuffer(&v, 1); }

void TStream::WriteInt32LE(std::int32_t v) {
    std::uint32_t u = static_cast<std::uint32_t>(v);
    std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                         static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
    WriteBuffer(b, 4);
}

std::int64_t TMemoryStream::Read(void* Buffer, std::int64_t Count) {
    // A position at or past the end reads nothing. A read near the end moves only the bytes that
    // are left.
    if (Count <= 0 || FPosition >= Size()) return 0;
    std::int64_t n = std::min(Count, Size() - FPosition);
    std::memcpy(Buffer, FData.data() + FPosition, static_cast<size_t>(n));
    FPosition += n;
    return n;
}

std::int64_t TMemoryStream::Write(const void* Buffer, std::int64_t Count) {
    if (Count <= 0) return 0;
    std::int64_t end = FPosition + Count;
    // Writing past the end grows the vector, and any gap left by a seek beyond the end is filled
    // with zeros.
    if (end > Size()) FData.resize(static_cast<size_t>(end));
    std::memcpy(FData.data() + FPosition, Buffer, static_cast<size_t>(Count));
    FPosition = end;
    return Count;
}

std::int64_t TMemoryStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
    switch (Origin) {
        case soBeginning: FPosition = Offset; break;
        case soCurrent: FPosition += Offset; break;
        case soEnd: FPosition = Size() + Offset; break;
    }
    // Only negative positions are clamped, so a position may lie past the end, where Read returns
    // 0.
    if (FPosition < 0) FPosition = 0;
    return FPosition;
}

void TMemoryStream::SetSize(std::int64_t NewSize) {
    if (NewSize < 0) NewSize = 0;
    FData.resize(static_cast<size_t>(NewSize));
    // Shrinking also pulls the position back to the new end.
    if (FPosition > NewSize) FPosition = NewSize;
}

void TMemoryStream::Clear() {
    FData.clear();
    // Releases the memory, not only the contents.
    FData.shrink_to_fit();
    FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& Stream) {
    // Always loads the source's whole contents from its start, whatever its position was.
    Stream.SetPosition(0);
    std::int64_t n = Stream.Size();
    SetSize(n);
    if (n > 0) Stream.ReadBuffer(FData.data(), n);
    FPosition = 0;
}

void TMemoryStream::LoadFromFile(const std::string& FileName) {
    TFileStream f(FileName, fmOpenRead);
    LoadFromStream(f);
}

void TMemoryStream::SaveToStream(TStream& Stream) {
    if (!FData.empty()) Stream.WriteBuffer(FData.data(), Size());
}

void TMemoryStream::SaveToFile(const std::string& FileName) {
    TFileStream f(FileName, fmCreate);
    SaveToStream(f);
}

TStringStream::TStringStream(const std::string& Data) {
    if (!Data.empty()) WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size()));
    // Rewound so that reading starts at the string's first byte.
    SetPosition(0);
}

TFileStream::TFileStream(const std::string& FileName, std::uint16_t Mode) : FFileName(FileName) {
    if (Mode == fmCreate) {
        // fmCreate truncates an existing file; new files get mode 0644, reduced by the process
        // umask.
        FHandle = ::open(FileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (FHandle < 0) throw EFCreateError(FormatMsg(rtlmsg::FCreateError, {FileName}));
    } else {
        // The low two bits of Mode choose the access. A path that opens but is a directory, or
        // that fstat cannot query, is closed and reported as an open error.
        int flags = (Mode & 3) == fmOpenWrite ? O_WRONLY : (Mode & 3) == fmOpenReadWrite ? O_RDWR : O_RDONLY;
        FHandle = ::open(FileName.c_str(), flags | O_CLOEXEC);
        struct stat st {};
        if (FHandle >= 0 && (fstat(FHandle, &st) != 0 || S_ISDIR(st.st_mode))) {
            ::close(FHandle);
            FHandle = -1;
        }
        if (FHandle < 0) throw EFOpenError(FormatMsg(rtlmsg::FOpenError, {FileName}));
    }
}

TFileStream::~TFileStream() {
    if (FHandle >= 0) ::close(FHandle);
}

// Retries after partial reads and EINTR, and stops at end of file or on an error, returning the
// bytes read so far.
std::int64_t TFileStream::Read(void* Buffer, std::int64_t Count) {
    std::int64_t done = 0;
    auto* p = static_cast<std::uint8_t*>(Buffer);
    while (done < Count) {
        ssize_t n = ::read(FHandle, p + done, static_cast<size_t>(Count - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    return done;
}

std::int64_t TFileStream::Write(const void* Buffer, std::int64_t Count) {
    std::int64_t done = 0;
    auto* p = static_cast<const std::uint8_t*>(Buffer);
    while (done < Count) {
        ssize_t n = ::write(FHandle, p + done, static_cast<size_t>(Count - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    return done;
}

std::int64_t TFileStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
    int whence = Origin == soBeginning ? SEEK_SET : Origin == soCurrent ? SEEK_CUR : SEEK_END;
    off_t r = ::lseek(FHandle, static_cast<off_t>(Offset), whence);
    // A failed lseek reports the unchanged current position instead of an error.
    if (r < 0) return ::lseek(FHandle, 0, SEEK_CUR);
    return r;
}

void TFileStream::SetSize(std::int64_t NewSize) {
    if (::ftruncate(FHandle, static_cast<off_t>(NewSize)) != 0) throw EStreamError(rtlmsg::WriteError);
}
