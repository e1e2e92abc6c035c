#pragma once
// The draws of one crane block game: the opening board, refill kinds, capsules, boxes, and the mission
// and reward colours. A game's start seeds it with one draw of GameRandom and logs "block game seed: N",
// so that the seed and the player's taps replay a game whatever the town drew before it. Draws made
// before any start seed it the same way first. The game reset forgets the seed. Main thread only.
#include <cstdint>

class BlockGameRandom {
public:
    // A new game: the seed is one GameRandom draw.
    static void startGame();
    // A new game from a known seed (a replay, a test).
    static void startGame(std::uint32_t seed);
    // The seed of the running game's draws.
    static std::uint32_t getSeed();

    // A whole number from 0 to count - 1; 0 when count is below 1.
    static int below(int count);
    // Whether the next draw comes out odd (one in two).
    static bool odd() { return below(2) == 1; }
};
