// The resident memory of the benchmark's process, its peak, and a way to
// start the peak anew before the part measured (Linux's VmHWM, reset through
// clear_refs).
#pragma once

#include <fstream>
#include <string>

// A memory line of /proc/self/status ("VmRSS:", "VmHWM:") in MiB; 0 when missing.
inline double ProcessStatusMiB(const std::string& Field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(Field, 0) == 0) return std::stod(line.substr(Field.size())) / 1024;
    return 0;
}

inline double PeakResidentMiB() { return ProcessStatusMiB("VmHWM:"); }
inline double ResidentMiB() { return ProcessStatusMiB("VmRSS:"); }
inline void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }
