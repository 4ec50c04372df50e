// While a TMemoryLimit lives, the process may take only a few more bytes of
// data memory than it holds: an allocation beyond fails (malloc gives null),
// as when memory runs out. The limit is restored afterwards.
#pragma once

#include <sys/resource.h>

#include <fstream>
#include <string>

class TMemoryLimit {
public:
    explicit TMemoryLimit(rlim_t MoreBytes) {
        const rlim_t held = DataBytes();
        ::getrlimit(RLIMIT_DATA, &FOld);
        rlimit limit = FOld;
        limit.rlim_cur = held + MoreBytes;
        FSet = held > 0 && limit.rlim_cur <= FOld.rlim_max && ::setrlimit(RLIMIT_DATA, &limit) == 0;
    }
    ~TMemoryLimit() {
        if (FSet) ::setrlimit(RLIMIT_DATA, &FOld);
    }
    TMemoryLimit(const TMemoryLimit&) = delete;
    TMemoryLimit& operator=(const TMemoryLimit&) = delete;
    bool Set() const { return FSet; }

private:
    // What the limit counts now (the process's data segment and private
    // writable mappings); 0 when the system does not tell.
    static rlim_t DataBytes() {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmData:", 0) == 0) return static_cast<rlim_t>(std::stoull(line.substr(7))) * 1024;
        return 0;
    }

    rlimit FOld{};
    bool FSet = false;
};
