// The crane game board's step per move on seeded boards: the crane takes a top-row block, the board
// refills it, resolves the chain with its reports, removals, explosions, capsules and boxes until it is
// ready, frame by frame with every delay fired in the next frame. Beside it, the same rules on a plain 5 x 5
// grid of integers with a recursive flood fill and the same draws: the board's cost as a ratio to that.
// Counted: moves per second (items), allocations and chained resolutions per move.
// Instructions per step: scripts/bench-instructions board.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include <json/value.h>

#include "BenchEngine.h"
#include "CollectedInstructions.h"
#include "BlockGame/BlockGameBoard.h"
#include "BlockGame/BlockGameMgr.h"
#include "BlockGame/BlockGameRandom.h"
#include "BlockGame/BlockGameTypes.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

// --- allocations: every operator new of the program is counted ------------------------------------------------

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// malloc and free behind both, so the checker's idea of a mismatch does not apply
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
// Nodes are aligned to cache lines, so they come through these.
void* operator new(std::size_t size, std::align_val_t alignment) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc takes a whole number of alignments, and at least one
    if (void* memory = std::aligned_alloc(align, size ? (size + align - 1) / align * align : align)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

constexpr int kRows = BlockGame::TM_ROWS;
constexpr int kCols = BlockGame::TM_COLS;
constexpr int kMoves = 2000;
constexpr std::uint32_t kSeed = 20240101;
// The development server's rules: a firecracker after 3 corndogs, a bomb after 2 firecrackers.
constexpr int kCorndogsForFirecracker = 3;
constexpr int kFirecrackersForBomb = 2;
constexpr int kBoxPeriod = 4;
// One frame fires every pending delay of the board (0.25, 0.6 and 0.8 s) and ends every effect's timeline.
constexpr float kFrame = 1.f;
constexpr int kFramesBound = 200;

void useRules() {
    Json::Value rules;
    rules["special_item"]["firecracker"]["condition"]["corndog"] = kCorndogsForFirecracker;
    rules["special_item"]["bomb"]["condition"]["firecracker"] = kFirecrackersForBomb;
    BlockGameMgr::instance()->setBlockGameInfo(rules);
}

void BM_BoardStepPerMove(benchmark::State& state) {
    engine::Scene* scene = bench::startEngine();
    useRules();
    BlockGameRandom::startGame(kSeed);
    BGBoard* board = BGBoard::createBoard(kRows, kCols);
    scene->addChild(board);
    board->setBoxBlockPer(kBoxPeriod);
    board->generateBlocks();
    long ready = 0;
    long chains = 0;
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    auto* onReady = events->addCustomEventListener(BlockGame::kEventBoardIsReady, [&ready](engine::EventCustom*) { ++ready; });
    auto* onMatches = events->addCustomEventListener(BlockGame::kEventBoardHaveMatches, [&chains](engine::EventCustom*) { ++chains; });
    int column = 0;
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        const long readyBefore = ready;
        const long allocationsBefore = g_allocations.load();
        {
            bench::Collected collected;
            board->removeBlockAt({BlockGame::kCraneRow, column});
            board->fillBlanks(BGBoard::kRefillDelaySeconds);
            for (int frame = 0; frame < kFramesBound && ready == readyBefore; ++frame) {
                engine::Director::getInstance()->mainLoop(kFrame);
                ++frames;
            }
        }
        allocations += g_allocations.load() - allocationsBefore;
        column = (column + 2) % kCols;
    }
    state.SetItemsProcessed(state.iterations());
    const double moves = static_cast<double>(state.iterations());
    state.counters["allocations_per_move"] = static_cast<double>(allocations) / moves;
    state.counters["chains_per_move"] = static_cast<double>(chains) / moves;
    state.counters["frames_per_move"] = static_cast<double>(frames) / moves;
    state.counters["effects_left"] = static_cast<double>(board->getExplodeLayer()->getChildrenCount());
    events->removeEventListener(onReady);
    events->removeEventListener(onMatches);
    engine::resetEngine();
}
BENCHMARK(BM_BoardStepPerMove)->Iterations(kMoves)->Unit(benchmark::kMicrosecond);

// --- the same rules on a plain grid of integers ----------------------------------------------------------------

class PlainGrid {
public:
    static constexpr int kEmpty = -1;

    explicit PlainGrid(std::uint32_t seed) : _random(seed) {
        for (int row = 0; row < kRows; ++row) {
            for (int col = 0; col < kCols; ++col) {
                do {
                    _cells[row][col] = plain();
                } while (opensWithAGroup(row, col));
            }
        }
    }

    // The crane's block goes; rise, refill and resolve until no group is left. The resolutions that found one.
    int move(int col) {
        remove(kRows - 1, col);
        int chains = 0;
        std::vector<std::array<int, 2>> touched = refill();
        while (resolve(touched)) {
            ++chains;
            touched = refill();
        }
        return chains;
    }

private:
    int plain() { return std::uniform_int_distribution<int>(0, BlockGame::kPlainBlockKinds - 1)(_random); }
    static bool inside(int row, int col) { return row >= 0 && row < kRows && col >= 0 && col < kCols; }

    bool opensWithAGroup(int row, int col) const {
        const int kind = _cells[row][col];
        if (row > 0 && _cells[row - 1][col] == kind) return true;
        return col > 1 && _cells[row][col - 1] == kind && _cells[row][col - 2] == kind;
    }

    int nextKind() {
        if (_removed[BlockGame::BLOCK_CORNDOG] >= kCorndogsForFirecracker) {
            _removed[BlockGame::BLOCK_CORNDOG] = 0;
            return BlockGame::BLOCK_FIRECRACKER;
        }
        if (_removed[BlockGame::BLOCK_FIRECRACKER] >= kFirecrackersForBomb) {
            _removed[BlockGame::BLOCK_FIRECRACKER] = 0;
            return BlockGame::BLOCK_BOMB;
        }
        return plain();
    }

    void remove(int row, int col) {
        const int kind = _cells[row][col];
        if (kind == kEmpty) return;
        ++_removed[kind];
        _cells[row][col] = kEmpty;
    }

    std::vector<std::array<int, 2>> refill() {
        std::vector<std::array<int, 2>> touched;
        for (int col = 0; col < kCols; ++col) {
            int blanks = 0;
            for (int row = kRows - 1; row >= 0; --row) {
                if (_cells[row][col] == kEmpty) {
                    ++blanks;
                } else if (blanks > 0) {
                    _cells[row + blanks][col] = _cells[row][col];
                    _cells[row][col] = kEmpty;
                    touched.push_back({row + blanks, col});
                }
            }
            for (int row = blanks - 1; row >= 0; --row) {
                _cells[row][col] = nextKind();
                touched.push_back({row, col});
            }
        }
        return touched;
    }

    void fill(int row, int col, int kind, bool (&seen)[kRows][kCols], std::vector<std::array<int, 2>>& group) const {
        if (!inside(row, col) || seen[row][col] || _cells[row][col] != kind) return;
        seen[row][col] = true;
        group.push_back({row, col});
        fill(row - 1, col, kind, seen, group);
        fill(row + 1, col, kind, seen, group);
        fill(row, col - 1, kind, seen, group);
        fill(row, col + 1, kind, seen, group);
    }

    bool resolve(const std::vector<std::array<int, 2>>& touched) {
        bool matched[kRows][kCols] = {};
        bool any = false;
        for (const auto& cell : touched) {
            const int kind = _cells[cell[0]][cell[1]];
            if (kind == kEmpty || kind >= BlockGame::BLOCK_FIRECRACKER || matched[cell[0]][cell[1]]) continue;
            bool seen[kRows][kCols] = {};
            std::vector<std::array<int, 2>> group;
            fill(cell[0], cell[1], kind, seen, group);
            if (group.size() < 3) continue;
            for (const auto& member : group) matched[member[0]][member[1]] = true;
            any = true;
        }
        for (int row = 0; row < kRows; ++row) {
            for (int col = 0; col < kCols; ++col) {
                if (matched[row][col]) remove(row, col);
            }
        }
        return any;
    }

    std::mt19937 _random;
    int _cells[kRows][kCols] = {};
    std::array<int, BlockGame::kBlockKinds> _removed{};
};

void BM_PlainGridStepPerMove(benchmark::State& state) {
    PlainGrid grid(kSeed);
    int column = 0;
    long chains = 0;
    long allocations = 0;
    for (auto _ : state) {
        const long allocationsBefore = g_allocations.load();
        {
            bench::Collected collected;
            chains += grid.move(column);
        }
        allocations += g_allocations.load() - allocationsBefore;
        column = (column + 2) % kCols;
    }
    state.SetItemsProcessed(state.iterations());
    const double moves = static_cast<double>(state.iterations());
    state.counters["allocations_per_move"] = static_cast<double>(allocations) / moves;
    state.counters["chains_per_move"] = static_cast<double>(chains) / moves;
}
BENCHMARK(BM_PlainGridStepPerMove)->Iterations(kMoves)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
