#pragma once
// The live engine objects a benchmark's cycles leave behind: read before the cycles, then set as counters
// after them (those living before, the growth in all, and each class that grew or shrank).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <map>
#include <string>

#include "engine/base/Ref.h"

namespace bench {

inline void countLiveGrowth(benchmark::State& state, const std::map<std::string, std::size_t>& before) {
    std::map<std::string, double> grown;
    double live = 0.0;
    for (const auto& [name, count] : engine::debug::liveRefsByClass()) grown[name] += static_cast<double>(count);
    for (const auto& [name, count] : before) {
        grown[name] -= static_cast<double>(count);
        live += static_cast<double>(count);
    }
    double growth = 0.0;
    for (const auto& [name, grew] : grown) {
        if (grew != 0.0) state.counters["grew:" + name] = grew;
        growth += grew;
    }
    state.counters["live_before"] = live;
    state.counters["live_growth"] = growth;
}

}  // namespace bench
