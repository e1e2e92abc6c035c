#pragma once
// The small value types the crane block game's board, blocks, capsules, effects and game screen share.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

class BGBlock;

namespace BlockGame {

// The board is always 5 by 5; row 0 is the bottom row, row 4 the crane row under the sliding crane.
constexpr int TM_ROWS = 5;
constexpr int TM_COLS = 5;
constexpr int kCraneRow = TM_ROWS - 1;
constexpr float kCellWidth = 56.f;
constexpr float kCellHeight = 46.f;

// The two reports of the board, sent synchronously through the engine's event dispatcher.
constexpr const char* kEventBoardHaveMatches = "event.custom.board_have_matches";
constexpr const char* kEventBoardIsReady = "event.custom.board_is_ready";

// A board cell; valid rows and columns are 0 to 4.
struct BlockPos {
    int row = 0;
    int col = 0;

    bool operator==(const BlockPos& other) const { return row == other.row && col == other.col; }
    bool operator!=(const BlockPos& other) const { return !(*this == other); }
};

enum BlockType : int {
    BLOCK_NONE = -1,
    BLOCK_PLAIN_1 = 0,
    BLOCK_PLAIN_2 = 1,
    BLOCK_PLAIN_3 = 2,
    BLOCK_PLAIN_4 = 3,
    BLOCK_CORNDOG = 4,      // plain; its removals bring the next firecracker
    BLOCK_FIRECRACKER = 5,  // special, never in a group; its removals bring the next bomb
    BLOCK_BOMB = 6,         // special, never in a group
};
// Random kinds are drawn from the plain ones only.
constexpr int kPlainBlockKinds = 5;
constexpr int kBlockKinds = 7;
inline bool isSpecialBlock(BlockType kind) { return kind == BLOCK_FIRECRACKER || kind == BLOCK_BOMB; }

// What a removed block shows: a chain explosion, or the sweep of a special block that took it.
enum BuffExplodeType : int {
    BUFF_EXPLODE_NONE = -1,
    BUFF_EXPLODE_FIREWORK_X = 0,
    BUFF_EXPLODE_FIREWORK_Y = 1,
    BUFF_EXPLODE_BOMB = 2,
    BUFF_EXPLODE_MEGABOMB = 3,
};

enum CapsuleType : int {
    CAPSULE_NONE = -1,
    CAPSULE_BLOCK = 0,   // holds a plain block kind: every block of that kind is cleared as a bonus
    CAPSULE_REWARD = 1,  // gives a reward block of a support toy's colour
};

// The special block the crane took.
enum BuffType : int {
    BUFF_FIRECRACKER = 0,
    BUFF_BOMB = 1,
};

// The combined effect when a special block's sweep catches others.
enum BuffSynergyType : int {
    BUFF_SYNERGY_NONE = -1,
    BUFF_SYNERGY_FIRECRACKER_FIRECRACKER = 0,
    BUFF_SYNERGY_FIRECRACKER_BOMB = 1,
    BUFF_SYNERGY_BOMB_FIRECRACKER = 2,
    BUFF_SYNERGY_MEGABOMB = 3,
};

enum CraneAnim : int {
    CRANE_ANIM_IDLE = 0,
    CRANE_ANIM_SUCCESS = 1,
};

// Row hash exclusive-or column hash: at most 25 entries, so the collisions cost nothing.
struct pair_hash {
    template <class A, class B>
    std::size_t operator()(const std::pair<A, B>& pair) const {
        return std::hash<A>()(pair.first) ^ std::hash<B>()(pair.second);
    }
};

// The match report; its pointer is valid only during the dispatch, so a listener copies what it keeps.
struct EventMatchesData {
    // Summed over the examined blocks, the size of the group each one belongs to (0 for none).
    int matchCount = 0;
    // The matched cells that carry a capsule, each once, in the order found.
    std::vector<BlockPos> capsulePositions;
    // Every matched block once, in the order found; not owned.
    std::vector<BGBlock*> matchedBlocks;
};

}  // namespace BlockGame
