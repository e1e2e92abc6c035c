#pragma once
// The calling thread's CPU time: a loaded machine must not make a frame look heavy, as wall time would.
#include <ctime>

namespace host {

inline double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace host
