#pragma once
// Mean and worst of timed steps (frames, openings), in microseconds, reported as a benchmark's counters.
#include <algorithm>
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

namespace bench {

struct StepTimes {
    using Clock = std::chrono::steady_clock;

    double total = 0.0;
    double worst = 0.0;
    long steps = 0;

    void add(Clock::duration step) {
        const double us = std::chrono::duration<double, std::micro>(step).count();
        total += us;
        worst = std::max(worst, us);
        ++steps;
    }
    // "<what>_mean_us" and "<what>_worst_us".
    void report(benchmark::State& state, const std::string& what) const {
        state.counters[what + "_mean_us"] = steps > 0 ? total / static_cast<double>(steps) : 0.0;
        state.counters[what + "_worst_us"] = worst;
    }
};

}  // namespace bench
