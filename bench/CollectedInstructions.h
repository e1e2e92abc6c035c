#pragma once
// What a benchmark measures, marked for callgrind: under scripts/bench-instructions only the code that
// runs while a Collected lives is counted, so the total divided by the iterations is the count per step.
// Outside valgrind the marks cost a few instructions.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define PELLMOOR_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#else
#define PELLMOOR_TOGGLE_COLLECT() \
    do {                          \
    } while (false)
#endif

namespace bench {

struct Collected {
    Collected() { PELLMOOR_TOGGLE_COLLECT(); }
    ~Collected() { PELLMOOR_TOGGLE_COLLECT(); }
    Collected(const Collected&) = delete;
    Collected& operator=(const Collected&) = delete;
};

}  // namespace bench
