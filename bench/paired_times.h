// Two programs or paths timed pair by pair in one run, so that the load of
// the machine weighs on both alike: the counters are the median of each and
// the median of their ratios.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

inline double Median(std::vector<double> Values) {
    std::sort(Values.begin(), Values.end());
    const std::size_t n = Values.size();
    return n == 0 ? 0 : n % 2 ? Values[n / 2] : (Values[n / 2 - 1] + Values[n / 2]) / 2;
}

// The wall-clock time Work takes, in Unit (std::milli, std::micro).
template <class Unit, class F>
double TimeOf(F&& Work) {
    const auto start = std::chrono::steady_clock::now();
    Work();
    return std::chrono::duration<double, Unit>(std::chrono::steady_clock::now() - start).count();
}

class TPairedTimes {
public:
    // One pair: ours is the benchmark's iteration time, in seconds / Scale.
    void Add(benchmark::State& State, double Ours, double Theirs, double Scale) {
        State.SetIterationTime(Ours / Scale);
        FOurs.push_back(Ours);
        FTheirs.push_back(Theirs);
        FRatios.push_back(Ours / Theirs);
    }
    void Report(benchmark::State& State, const std::string& OursName, const std::string& TheirsName) const {
        State.counters[OursName] = Median(FOurs);
        State.counters[TheirsName] = Median(FTheirs);
        State.counters["ratio"] = Median(FRatios);
    }

private:
    std::vector<double> FOurs, FTheirs, FRatios;
};
