// The crossing screen's two toy lists over 1,000 toys held in the town hall: one fill is the ready state's
// candidates sorted, both lists built and reloaded, then a colour filter on each list with its reload; the
// candidates' sort alone; and std::sort of the same toys by precomputed keys, the floor a sort of 1,000 toys
// costs.
// Instructions per fill: scripts/bench-instructions toylabcross; read as a ratio of the two.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "BenchEngine.h"
#include "CollectedInstructions.h"
#include "PlayerAtHome.h"
#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyLab/ToyLab.h"
#include "ToyLab/ToyLabCrossUI.h"
#include "TownHall/TownHall.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EngineReset.h"

namespace {

constexpr int kToys = 1000;
constexpr int kTownHallObject = 6001;
constexpr int kLabObject = 9201;

enum FillCase { kCrossTables, kCandidateSort, kPlainSort };

// What the candidates' order compares, as plain values: crossable, grade and level descending, then toy id
// and client action id.
using PlainKey = std::tuple<int, int, int, int, int64_t>;

PlainKey plainKey(const Toy* toy) {
    const TbToy* record = DataMgr::instance()->getTbToy(toy->getId());
    return {toy->isCrossAvailable() ? 0 : 1, record ? -static_cast<int>(record->getGrade()) : 1, -toy->getLevel(),
            toy->getId(), toy->getClientActionId()};
}

void BM_CrossTablesFill(benchmark::State& state) {
    bench::startTown();
    engine::RefPtr<TownHall> hall(TownHall::create());
    hall->setObject(DataMgr::instance()->getTbObject(kTownHallObject));
    const std::vector<int>& kinds = bench::contentToyKinds();
    for (int i = 0; i < kToys; ++i) {
        Toy* toy = ToyMgr::instance()->addToy(800000 + (i * 389) % kToys, kinds[static_cast<std::size_t>(i * 7) % kinds.size()],
                                              0, 1 + (i * 13) % 30, -1, 0, 0, 0, 0, 0, 0);
        if (toy) toy->setBuilding(hall.get());
    }
    engine::RefPtr<ToyLab> lab(ToyLab::create());
    lab->setObject(DataMgr::instance()->getTbObject(kLabObject));
    engine::RefPtr<ToyLabCrossUI> screen(ToyLabCrossUI::createByCCB());
    screen->setMapObject(lab.get());

    std::vector<std::pair<PlainKey, Toy*>> keyed;
    for (Toy* toy : ToyMgr::instance()->getToys()) keyed.emplace_back(plainKey(toy), toy);
    const auto fill = static_cast<FillCase>(state.range(0));
    for (auto _ : state) {
        if (fill == kPlainSort) {
            auto keys = keyed;
            bench::Collected collected;
            std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            benchmark::DoNotOptimize(keys.data());
        } else if (fill == kCandidateSort) {
            bench::Collected collected;
            benchmark::DoNotOptimize(ToyLabCrossUI::collectCandidates().data());
        } else {
            bench::Collected collected;
            screen->refresh();
            screen->sortAttributeLeft(COLOR_RED);
            screen->sortAttributeRight(COLOR_BLUE);
            benchmark::DoNotOptimize(screen->getToyCount());
        }
        engine::AutoreleasePool::getInstance()->clear();
    }
    if (fill == kCrossTables) state.counters["candidates"] = static_cast<double>(screen->getToyCount());
    state.SetItemsProcessed(state.iterations() * kToys);
    screen.reset();
    lab.reset();
    hall.reset();
    engine::resetEngine();
}
BENCHMARK(BM_CrossTablesFill)->ArgName("fill")->DenseRange(kCrossTables, kPlainSort)->Iterations(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
