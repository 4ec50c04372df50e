// File modes that refuse the calling thread even when the tests run as root
// (as they do in CI): while a TFileModesBind lives, the thread works without
// the capabilities that let root read and write past a file's mode, so a
// file of mode 000 or a folder of mode 555 refuses it for real. Other
// threads keep theirs, and the thread gets them back afterwards.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class TFileModesBind {
public:
    TFileModesBind() {
        if (::geteuid() != 0) {
            FBinds = true;
            return;
        }
        if (::syscall(SYS_capget, &FHeader, FSaved) != 0) return;
        __user_cap_data_struct without[2] = {FSaved[0], FSaved[1]};
        for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            without[capability / 32].effective &= ~(1u << (capability % 32));
        FDropped = ::syscall(SYS_capset, &FHeader, without) == 0;
        FBinds = FDropped;
    }
    ~TFileModesBind() {
        if (FDropped) ::syscall(SYS_capset, &FHeader, FSaved);
    }
    TFileModesBind(const TFileModesBind&) = delete;
    TFileModesBind& operator=(const TFileModesBind&) = delete;

    // Whether a mode now refuses this thread; when false, a test of a refusal
    // cannot be made here.
    bool Binds() const { return FBinds; }

private:
    // Pid 0: the calling thread.
    __user_cap_header_struct FHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct FSaved[2]{};
    bool FDropped = false;
    bool FBinds = false;
};
