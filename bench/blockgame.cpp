// The crane game's frames: the idle game (the crane sliding, the clock running) beside the frames of a
// cascade (a drop, three chained resolutions and the capsule the third one places, until the board has
// settled), as wall time per frame (mean and worst) and as instructions per frame; the frames in which the
// board changes (a removal, a refill, a report) are counted apart, as the heaviest of the cascade, and each
// of them alone, so that the heaviest, the game's worst frame, has its own count (bench/frame-budgets.txt).
// Instructions per step: scripts/bench-instructions blockgame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <json/value.h>

#include "BenchEngine.h"
#include "CollectedInstructions.h"
#include "GameRecords.h"
#include "StepTimes.h"
#include "BlockGame/BlockGameBoard.h"
#include "BlockGame/BlockGameMgr.h"
#include "BlockGame/BlockGameUI.h"
#include "Frame/SafeJson.h"
#include "Toy/ToyMgr.h"
#include "Util/GameRandom.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr int kColumn = 2;
constexpr int kFramesBound = 60 * 30;
constexpr std::uint32_t kSeedsTried = 2000;

Json::Value fixture(const char* action) {
    Json::Value answer;
    SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile(std::string("server/actions/") + action + ".json"),
                    answer);
    return answer["result_list"][0];
}

// The content's rules and team: the development server's answers.
void loadGame() {
    bench::loadGameRecords();
    const int64_t team[] = {300001, 300002, 300004};
    const int kinds[] = {11, 12, 11};
    for (int slot = 0; slot < 3; ++slot) {
        ToyMgr::instance()->addToy(team[slot], kinds[slot], 0, 3, -1, 0, 0, 0, 0, 0, 0);
        BlockGameMgr::instance()->setLobbySlotToyActionId(slot, team[slot]);
    }
    BlockGameMgr::instance()->setBlockToy(fixture("tb_mini_game_toy_info")["toy_info_list"]);
    BlockGameMgr::instance()->setBlockGameInfo(fixture("tb_crane_game_info"));
}

void frame() { engine::Director::getInstance()->mainLoop(bench::kFrameDt); }

// A started game on the running scene from the town's seed, the crane over the column.
BlockGameUI* startGame(std::uint32_t seed) {
    GameRandom::seed(seed);
    BlockGameUI* screen = BlockGameUI::createByCCB();
    engine::Director::getInstance()->getRunningScene()->addChild(screen);
    screen->open();
    screen->newGame();
    screen->getCraneNode()->setPositionX(BlockGame::kCellWidth * kColumn);
    frame();
    return screen;
}

bool settled(const BlockGameUI* screen) { return !screen->isTouchLocked() && !screen->getGameBoard()->isBusy(); }

// The first seed whose drop in the column chains exactly three resolutions (the third places a capsule).
std::uint32_t cascadeSeed() {
    for (std::uint32_t seed = 1; seed < kSeedsTried; ++seed) {
        BlockGameUI* screen = startGame(seed);
        screen->onTouchBegan(nullptr, nullptr);
        int chain = 0;
        for (int f = 0; f < kFramesBound && !settled(screen); ++f) {
            frame();
            chain = std::max(chain, screen->getComboCount());
        }
        screen->removeFromParent();
        frame();
        if (chain == 3) return seed;
    }
    return 0;
}

// The board's children and the score: they change in the frames that do the cascade's work.
std::size_t boardState(const BlockGameUI* screen) {
    return screen->getGameBoard()->getChildrenCount() * 1000003u + static_cast<std::size_t>(screen->getTotalScore());
}

// Which frames of the seed's cascade change the board: a dry run (the cascade replays frame for frame).
std::vector<bool> boardFrames(std::uint32_t seed) {
    std::vector<bool> changed;
    BlockGameUI* screen = startGame(seed);
    screen->onTouchBegan(nullptr, nullptr);
    for (int f = 0; f < kFramesBound && !settled(screen); ++f) {
        const std::size_t before = boardState(screen);
        frame();
        changed.push_back(boardState(screen) != before);
    }
    screen->removeFromParent();
    frame();
    return changed;
}

void BM_IdleGameFrame(benchmark::State& state) {
    bench::startEngine();
    loadGame();
    BlockGameUI* screen = startGame(1);
    bench::StepTimes times;
    for (auto _ : state) {
        const auto start = bench::StepTimes::Clock::now();
        {
            bench::Collected collected;
            frame();
        }
        times.add(bench::StepTimes::Clock::now() - start);
    }
    times.report(state, "frame");
    state.counters["drops"] = 12 - screen->getLeftCount();
    engine::resetEngine();
}
// 10 s of play: the clock forces no drop.
BENCHMARK(BM_IdleGameFrame)->Iterations(600);

// One step is one cascade: all its frames (0), or only those that change the board (1); instructions
// per step divided by "collected_frames" give the instructions per frame.
void BM_CascadeFrames(benchmark::State& state) {
    const bool boardFramesOnly = state.range(0) != 0;
    bench::startEngine();
    loadGame();
    const std::uint32_t seed = cascadeSeed();
    const std::vector<bool> changing = boardFrames(seed);
    bench::StepTimes times;
    long frames = 0;
    long collected = 0;
    int capsules = 0;
    int chain = 0;
    int opened = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BlockGameUI* screen = startGame(seed);
        state.ResumeTiming();
        {
            bench::Collected drop;
            screen->onTouchBegan(nullptr, nullptr);
        }
        for (std::size_t f = 0; f < changing.size() && !settled(screen); ++f) {
            const bool collect = !boardFramesOnly || changing[f];
            const auto start = bench::StepTimes::Clock::now();
            if (collect) {
                bench::Collected counted;
                frame();
            } else {
                frame();
            }
            if (collect) times.add(bench::StepTimes::Clock::now() - start);
            ++frames;
            collected += collect ? 1 : 0;
            chain = std::max(chain, screen->getComboCount());
        }
        state.PauseTiming();
        opened = screen->getCapsuleCount();
        for (int row = 0; row < BlockGame::TM_ROWS; ++row) {
            for (int col = 0; col < BlockGame::TM_COLS; ++col) capsules += screen->getGameBoard()->isExistCapsuleBlock({row, col});
        }
        screen->removeFromParent();
        frame();
        state.ResumeTiming();
    }
    times.report(state, "frame");
    state.counters["seed"] = seed;
    state.counters["chain"] = chain;
    state.counters["capsules_opened"] = opened;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["collected_frames"] = static_cast<double>(collected) / static_cast<double>(state.iterations());
    state.counters["capsules"] = static_cast<double>(capsules) / static_cast<double>(state.iterations());
    engine::resetEngine();
}
BENCHMARK(BM_CascadeFrames)->ArgName("board_frames_apart")->Arg(0)->Arg(1)->Iterations(20);

// The drop's frame (the tap and the frame it comes in) and the frames of the cascade that change the board.
constexpr int kBoardFrames = 8;

// The frames counted as the cascade's board frames: the first one, which the tap comes in, and every one
// that changes the board.
std::vector<std::size_t> boardFrameIndices(const std::vector<bool>& changing) {
    std::vector<std::size_t> indices{0};
    for (std::size_t f = 1; f < changing.size(); ++f) {
        if (changing[f]) indices.push_back(f);
    }
    return indices;
}

// One step is one of the cascade's board frames (0: the tap with the frame it comes in), alone: its
// instructions per step are that frame's, and the heaviest of them is the game's worst frame.
void BM_CascadeBoardFrame(benchmark::State& state) {
    const auto which = static_cast<std::size_t>(state.range(0));
    bench::startEngine();
    loadGame();
    const std::uint32_t seed = cascadeSeed();
    const std::vector<std::size_t> frames = boardFrameIndices(boardFrames(seed));
    if (frames.size() != kBoardFrames) {
        state.SkipWithError(("the cascade has " + std::to_string(frames.size()) + " board frames").c_str());
        engine::resetEngine();
        return;
    }
    const std::size_t measured = frames[which];
    bench::StepTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        BlockGameUI* screen = startGame(seed);
        state.ResumeTiming();
        for (std::size_t f = 0; f <= measured; ++f) {
            if (f != measured) {
                if (f == 0) screen->onTouchBegan(nullptr, nullptr);
                frame();
                continue;
            }
            const auto start = bench::StepTimes::Clock::now();
            {
                bench::Collected counted;
                if (f == 0) screen->onTouchBegan(nullptr, nullptr);
                frame();
            }
            times.add(bench::StepTimes::Clock::now() - start);
        }
        state.PauseTiming();
        screen->removeFromParent();
        frame();
        state.ResumeTiming();
    }
    times.report(state, "frame");
    state.counters["seed"] = seed;
    state.counters["cascade_frame"] = static_cast<double>(measured);
    engine::resetEngine();
}
BENCHMARK(BM_CascadeBoardFrame)->ArgName("board_frame")->DenseRange(0, kBoardFrames - 1)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
