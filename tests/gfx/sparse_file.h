// A file of Bytes grown with zeros up to a size, as a download that reserved
// its whole size first leaves it: sparse, so that a file over 1 GiB takes a
// few KiB on disk.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

inline bool WriteGrownWithZeros(const std::string& File, const std::vector<std::uint8_t>& Bytes, std::uint64_t Size) {
    const int fd = ::open(File.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written = ::ftruncate(fd, static_cast<off_t>(Size)) == 0 &&
                         ::pwrite(fd, Bytes.data(), Bytes.size(), 0) == static_cast<ssize_t>(Bytes.size());
    return ::close(fd) == 0 && written;
}
