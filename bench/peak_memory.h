// The resident memory of the benchmark's process, its peak, and a way to
// start the peak anew before the part measured (Linux's VmHWM, reset through
// clear_refs); a benchmark loop that reports how far its work raised the peak.
#pragma once

#include <benchmark/benchmark.h>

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

// Times Work once an iteration and sets the counter "peak_rise_MiB" to how
// far its last run raised the resident memory at its peak. Work gives what
// went wrong, empty when nothing did.
template <class TWork>
void MeasureWithPeakRise(benchmark::State& State, TWork Work) {
    double raisedBy = 0;
    for (auto _ : State) {
        State.PauseTiming();
        const double before = ResidentMiB();
        ResetPeakResident();
        State.ResumeTiming();
        const std::string wrong = Work();
        State.PauseTiming();
        raisedBy = PeakResidentMiB() - before;
        if (!wrong.empty()) State.SkipWithError(wrong.c_str());
        State.ResumeTiming();
    }
    State.counters["peak_rise_MiB"] = raisedBy;
}
