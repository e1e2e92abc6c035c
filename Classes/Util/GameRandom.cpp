/*
 * Draws come from one Mersenne Twister that is seeded late. The first draw finds the started flag
 * down, takes the environment's seed or the device's, and passes it to the seeding call, which
 * also registers the reseed step with the game reset. That step only lowers the flag, so the next
 * draw repeats this path.
 */
#include "Util/GameRandom.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <random>

#include "Util/GameReset.h"
#include "engine/base/Log.h"

namespace {

struct RandomState {
    bool started = false;
    std::mt19937 generator;
};

RandomState& state() {
    static RandomState random;
    return random;
}

// Taken once, so that every reset of one process starts from the same draws.
std::uint32_t deviceSeed() {
    static const std::uint32_t seed = std::random_device{}();
    return seed;
}

std::uint32_t processSeed() {
    const char* text = std::getenv(kRandomSeedVariable);
    if (!text || !*text) return deviceSeed();
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    // strtoull itself accepts leading blanks and a sign, so the first character must be a digit:
    // "-1", " 7" and "12x" all fall back to the device's seed.
    const bool whole = std::isdigit(static_cast<unsigned char>(*text)) && *end == '\0' && errno == 0;
    if (whole && value <= UINT32_MAX) return static_cast<std::uint32_t>(value);
    engine::log("GameRandom: %s '%s' is not a seed; the device gives one", kRandomSeedVariable, text);
    return deviceSeed();
}

std::mt19937& generator() {
    RandomState& random = state();
    if (!random.started) GameRandom::seed(processSeed());
    return random.generator;
}

}  // namespace

int GameRandom::between(int low, int high) {
    // Returns without using up a draw.
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high)(generator());
}

void GameRandom::seed(std::uint32_t seed) {
    RandomState& random = state();
    if (!random.started) GameReset::atResetEnd(&GameRandom::reseed);
    random.started = true;
    random.generator.seed(seed);
    engine::log("GameRandom seed %u", static_cast<unsigned>(seed));
}

void GameRandom::reseed() { state().started = false; }
