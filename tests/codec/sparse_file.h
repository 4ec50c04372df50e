// Sparse files, as a download that reserved its whole size first leaves
// them: a file over 1 GiB takes a few KiB on disk.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

// A file of Size bytes: Head at its start, Tail at its end, zeros between,
// not stored.
inline bool WriteSparse(const std::string& File, const std::vector<std::uint8_t>& Head,
                        const std::vector<std::uint8_t>& Tail, std::uint64_t Size) {
    const int fd = ::open(File.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written = ::ftruncate(fd, static_cast<off_t>(Size)) == 0 &&
                         ::pwrite(fd, Head.data(), Head.size(), 0) == static_cast<ssize_t>(Head.size()) &&
                         ::pwrite(fd, Tail.data(), Tail.size(), static_cast<off_t>(Size - Tail.size())) ==
                             static_cast<ssize_t>(Tail.size());
    return ::close(fd) == 0 && written;
}

// A file of Bytes grown with zeros up to Size.
inline bool WriteGrownWithZeros(const std::string& File, const std::vector<std::uint8_t>& Bytes, std::uint64_t Size) {
    return WriteSparse(File, Bytes, {}, Size);
}
