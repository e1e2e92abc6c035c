#pragma once
// The game's one source of random numbers: every draw of the game comes from it, so that a run can be
// replayed from its seed. The seed is the process environment's PELLMOOR_RANDOM_SEED when that holds a
// whole number below 2^32 (the desktop host passes its --seed this way), and one the device gives,
// once per process, otherwise; it is logged when the draws start. The game reset starts the draws again
// from that seed, so that every test and every run from the same seed sees the same draws.
// Main thread only.
#include <cstdint>

constexpr const char* kRandomSeedVariable = "PELLMOOR_RANDOM_SEED";

class GameRandom {
public:
    // A whole number from low to high, both included; low when high is below it.
    static int between(int low, int high);

    // The draws start again from this seed until the next reset (a test that wants its own draws).
    static void seed(std::uint32_t seed);
    // The next draw starts again from the process's seed; the game reset calls this.
    static void reseed();
};
