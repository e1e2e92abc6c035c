// A gacha draw: its answer read to the checked prizes and their best rank, next to jsoncpp's bare parse of
// the same text (the ratio is the cost of the checks); and the reward screen's reveal frames over the full
// town, next to the town's frame without it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <json/json.h>

#include "CollectedInstructions.h"
#include "FullTown.h"
#include "Data/DataMgr.h"
#include "Frame/SafeJson.h"
#include "Gacha/GachaPrizes.h"
#include "Gacha/GachaRewardUI.h"
#include "UI/LayersAndTags.h"
#include "engine/core/EngineReset.h"

namespace {

constexpr int kParses = 2000;
constexpr int kRevealFrames = GachaRewardUI::kFramesPerCard * (GachaRewardUI::kCardCount + 1);

// The development server's answer to a draw of one machine: three prizes.
const char* const kDrawAnswer = R"({"result_list": [{"result": true, "gacha_id": 101, "reward_list": [
    {"type": "ITEM", "id": 503, "value": 1, "rank": "S"},
    {"type": "CURRENCY", "id": 2, "value": 100, "rank": "B"},
    {"type": "OBJECT", "id": 3001, "value": 1, "rank": "C"}]}],
    "attachment": [{"gacha_id": 101}]})";

std::vector<Reward> drawPrizes() {
    std::vector<Reward> rewards;
    Json::Value answer;
    SafeJson::parse(kDrawAnswer, answer);
    GachaPrizes::read(SafeJson::member(answer, "result_list")[0], rewards);
    return rewards;
}

void BM_DrawAnswerToCheckedPrizesAndBestRank(benchmark::State& state) {
    bench::startEngine();
    bench::loadGameRecords();
    const std::string text = kDrawAnswer;
    std::size_t prizes = 0;
    for (auto _ : state) {
        bench::Collected collected;
        Json::Value answer;
        SafeJson::parse(text, answer);
        for (const Json::Value& element : SafeJson::member(answer, "result_list")) {
            std::vector<Reward> rewards;
            GachaPrizes::read(element, rewards);
            benchmark::DoNotOptimize(GachaPrizes::bestRank(rewards));
            prizes = rewards.size();
        }
    }
    state.counters["prizes"] = static_cast<double>(prizes);
    engine::resetEngine();
}
BENCHMARK(BM_DrawAnswerToCheckedPrizesAndBestRank)->Iterations(kParses);

void BM_BareParseOfTheDrawAnswer(benchmark::State& state) {
    const std::string text = kDrawAnswer;
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    for (auto _ : state) {
        bench::Collected collected;
        Json::Value answer;
        benchmark::DoNotOptimize(reader->parse(text.data(), text.data() + text.size(), &answer, nullptr));
    }
}
BENCHMARK(BM_BareParseOfTheDrawAnswer)->Iterations(kParses);

// Every frame of the reveal over the full town, each round shown anew off the clock; with show 0 the same
// town's frames without the reward screen.
void BM_TownFrameWithTheRewardReveal(benchmark::State& state) {
    const bool reveal = state.range(0) != 0;
    StageTown* stage = bench::fullTown();
    GachaRewardUI* screen = nullptr;
    if (reveal) {
        Json::Value baseInfo;
        SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/base_info.json"), baseInfo);
        DataMgr::instance()->setGachaList(baseInfo["gacha_list"]);
        screen = GachaRewardUI::createByCCB(drawPrizes());
        screen->setGachaId(101);
        stage->addScreen(screen, ZLayer::kShopScreen, StageTag::kGachaReward);
        screen->open();
    }
    bench::StepTimes times;
    int frame = 0;
    for (auto _ : state) {
        times.add(bench::collectedFrame());
        if (!reveal || ++frame < kRevealFrames) continue;
        state.PauseTiming();
        screen->refreshItem();
        frame = 0;
        state.ResumeTiming();
    }
    times.report(state, "frame");
    engine::resetEngine();
}
BENCHMARK(BM_TownFrameWithTheRewardReveal)->ArgName("reveal")->Arg(0)->Arg(1)->Iterations(kRevealFrames * 15);

}  // namespace

BENCHMARK_MAIN();
