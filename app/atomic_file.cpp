/*
 * Writes a whole file through a temporary sibling. CreateTemporaryFile opens a fresh hidden name
 * exclusively, WriteAll pushes the bytes through short and interrupted writes, fsync flushes them,
 * and rename puts the file in place. Each failure after the temporary file exists unlinks it
 * before returning.
 */
#include "app/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "platform/rtl/sysutils.h"

namespace {

// Bounds the retries after name collisions; any other open error ends the loop at once.
constexpr int TemporaryNameAttempts = 16;

// Hidden, unique name next to the target, so the rename stays on one file system.
std::string TemporaryNameFor(const std::string& FileName, std::mt19937_64& random) {
    return ExtractFilePath(FileName) + "." + ExtractFileName(FileName) + ".tmp-" + IntToStr(getpid()) + "-" +
           IntToHex(random(), 16);
}

int CreateTemporaryFile(const std::string& FileName, std::string& TempName) {
    std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        TempName = TemporaryNameFor(FileName, random);
        const int fd = ::open(TempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // O_EXCL makes an existing name fail with EEXIST instead of reusing that file, so only
        // that error draws a new random name.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& Bytes) {
    std::size_t done = 0;
    while (done < Bytes.size()) {
        const ssize_t n = ::write(fd, Bytes.data() + done, Bytes.size() - done);
        // An interrupted write is retried, and a zero-byte write counts as failure so the loop
        // cannot spin.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& FileName, const std::vector<std::uint8_t>& Bytes, std::string& Error) {
    std::string tempName;
    const int fd = CreateTemporaryFile(FileName, tempName);
    if (fd < 0) {
        Error = FormatMsg(rtlmsg::FCreateError, {FileName});
        return false;
    }
    // The bytes are flushed before the rename, so the name never points at unflushed contents.
    const bool written = WriteAll(fd, Bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(tempName.c_str());
        Error = rtlmsg::WriteError;
        return false;
    }
    if (std::rename(tempName.c_str(), FileName.c_str()) != 0) {
        ::unlink(tempName.c_str());
        Error = FormatMsg(rtlmsg::FCreateError, {FileName});
        return false;
    }
    return true;
}
