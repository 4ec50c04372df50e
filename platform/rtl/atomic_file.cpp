#include "platform/rtl/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/rtl/sysutils.h"

namespace {

constexpr int TemporaryNameAttempts = 16;
// As many links as the system itself follows before it gives up.
constexpr int MostLinksFollowed = 40;

// Where a save to FileName lands: FileName, or the end of its chain of
// symbolic links (which need not exist yet). False, with errno set, for a
// chain that is too long or cannot be read.
bool ResolveLinks(const std::string& FileName, std::string& Target) {
    Target = FileName;
    for (int i = 0; i < MostLinksFollowed; ++i) {
        struct stat info;
        if (::lstat(Target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
        std::error_code ec;
        const std::filesystem::path link = std::filesystem::read_symlink(Target, ec);
        if (ec || link.empty()) {
            errno = ec ? ec.value() : ENOENT;
            return false;
        }
        Target = link.is_absolute() ? link.string() : ExtractFilePath(Target) + link.string();
    }
    errno = ELOOP;
    return false;
}

// Hidden and short whatever the target's name, which may itself be as long
// as a name can be; only the folder is taken from the target.
std::string TemporaryNameIn(const std::string& Folder, std::mt19937_64& random) {
    return Folder + ".tmp-" + IntToHex(random(), 16);
}

int CreateTemporaryFile(const std::string& Target, std::string& TempName) {
    std::mt19937_64 random{std::random_device{}()};
    const std::string folder = ExtractFilePath(Target);
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        TempName = TemporaryNameIn(folder, random);
        const int fd = ::open(TempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The permission bits of an existing target go to the new file. Where the
// file system keeps none (a failing fchmod) the save goes on.
void KeepPermissions(int fd, const std::string& Target) {
    struct stat info;
    if (::stat(Target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::fchmod(fd, info.st_mode & 07777);
}

// The system's words for Error, as errno stood right after the call that
// failed, as a sentence; Otherwise where the system gave no reason (a write
// that took nothing without one).
std::string SystemReason(int Error, const std::string& Otherwise) {
    return (Error == 0 ? Otherwise : std::generic_category().message(Error)) + ".";
}

// The first part of Folder's path that is there and is no folder; empty when
// none is (any longer).
std::string PartThatIsAFile(const std::string& Folder) {
    std::filesystem::path part;
    for (const std::filesystem::path& name : std::filesystem::path(Folder)) {
        part /= name;
        struct stat info;
        if (::stat(part.c_str(), &info) != 0) return {};
        if (!S_ISDIR(info.st_mode)) return part.string();
    }
    return {};
}

// Why Target could not be made, Error as errno stood right after the call
// that failed. The system says "Not a directory" without telling which part
// of the path is not one.
std::string CreateFailure(const std::string& Target, int Error) {
    if (Error == ENOTDIR) {
        const std::string file = PartThatIsAFile(ExtractFilePath(Target));
        if (!file.empty()) return "\"" + file + "\" is a file, not a folder.";
    }
    return SystemReason(Error, "The file could not be made");
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& Bytes) {
    std::size_t done = 0;
    while (done < Bytes.size()) {
        const ssize_t n = ::write(fd, Bytes.data() + done, Bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& FileName, const std::vector<std::uint8_t>& Bytes, std::string& Error) {
    // No name at all is no file the system finds.
    if (FileName.empty()) {
        Error = SystemReason(ENOENT, {});
        return false;
    }
    std::string target, tempName;
    // Both set errno whenever they fail.
    const int fd = ResolveLinks(FileName, target) ? CreateTemporaryFile(target, tempName) : -1;
    if (fd < 0) {
        Error = CreateFailure(target, errno);
        return false;
    }
    KeepPermissions(fd, target);
    errno = 0;
    const bool written = WriteAll(fd, Bytes) && ::fsync(fd) == 0;
    const int writeError = written ? 0 : errno;
    const bool closed = ::close(fd) == 0;
    const int closeError = closed ? 0 : errno;
    if (!written || !closed) {
        ::unlink(tempName.c_str());
        Error = SystemReason(written ? closeError : writeError, rtlmsg::WriteError);
        return false;
    }
    if (std::rename(tempName.c_str(), target.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(tempName.c_str());
        Error = CreateFailure(target, renameError);
        return false;
    }
    return true;
}
