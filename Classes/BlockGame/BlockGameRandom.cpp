/*
 * Keeps one seeded generator for the whole game, started on demand by the first draw and marked
 * unstarted by the game reset.
 */
#include "BlockGame/BlockGameRandom.h"

#include <limits>
#include <random>

#include "Frame/GameLog.h"
#include "Util/GameRandom.h"
#include "Util/GameReset.h"

namespace {

struct GameDraws {
    bool started = false;
    std::uint32_t seed = 0;
    std::mt19937 generator;
};

GameDraws& draws() {
    static GameDraws state;
    return state;
}

void forget() { draws().started = false; }

std::mt19937& generator() {
    if (!draws().started) BlockGameRandom::startGame();
    return draws().generator;
}

}  // namespace

void BlockGameRandom::startGame() {
    startGame(static_cast<std::uint32_t>(GameRandom::between(0, std::numeric_limits<int>::max() - 1)));
}

void BlockGameRandom::startGame(std::uint32_t seed) {
    GameDraws& state = draws();
    // Registered only when going from unstarted to started, so a second game without a reset adds
    // no second callback.
    if (!state.started) GameReset::atReset(&forget);
    state.started = true;
    state.seed = seed;
    state.generator.seed(seed);
    GameLog::info("block game seed: %u", static_cast<unsigned>(seed));
}

std::uint32_t BlockGameRandom::getSeed() { return draws().seed; }

int BlockGameRandom::below(int count) {
    // Returns without drawing, so the sequence does not move on.
    if (count < 1) return 0;
    return std::uniform_int_distribution<int>(0, count - 1)(generator());
}
