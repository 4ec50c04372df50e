// What the process writes to its error output (file descriptor 2, where
// libraries print and the toolkit's messages go) while a TCapturedStderr
// lives, kept from the terminal and handed to the test.
#pragma once

#include <stdio.h>
#include <unistd.h>

#include <string>

class TCapturedStderr {
public:
    TCapturedStderr() {
        std::fflush(stderr);
        FFile = std::tmpfile();
        FSaved = ::dup(2);
        if (FFile && FSaved >= 0) FCapturing = ::dup2(::fileno(FFile), 2) >= 0;
    }
    ~TCapturedStderr() { Stop(); }
    TCapturedStderr(const TCapturedStderr&) = delete;
    TCapturedStderr& operator=(const TCapturedStderr&) = delete;

    bool Capturing() const { return FCapturing; }
    // Ends the capture; what was written meanwhile.
    std::string Stop() {
        if (FCapturing) {
            std::fflush(stderr);
            ::dup2(FSaved, 2);
            FCapturing = false;
            std::rewind(FFile);
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, FFile)) > 0;) FText.append(buffer, n);
        }
        if (FSaved >= 0) ::close(FSaved);
        FSaved = -1;
        if (FFile) std::fclose(FFile);
        FFile = nullptr;
        return FText;
    }

private:
    std::FILE* FFile = nullptr;
    int FSaved = -1;
    bool FCapturing = false;
    std::string FText;
};
