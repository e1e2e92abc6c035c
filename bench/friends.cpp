// The friend lookups by user id that the friends popup's entries make on every redraw: over the social
// store's five lists of 100 users each (friends, recommended, search results, requests, visitors), for
// every listed user and for 100 unlisted ones, beside the same lookups in a map keyed by user id built
// over those lists once.
// Instructions per step: scripts/bench-instructions friends.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <json/value.h>

#include "CollectedInstructions.h"
#include "Social/FriendInfo.h"
#include "Social/SocialMgr.h"
#include "Util/GameReset.h"

namespace {

constexpr int kListSize = 100;
constexpr int kLists = 5;
constexpr int64_t kFirstUser = 10000;

// One answer element of kListSize users, numbered on from the first.
Json::Value listElement(int64_t first) {
    Json::Value element(Json::objectValue);
    element["result"] = true;
    Json::Value& list = element["list"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < kListSize; ++i) {
        Json::Value user(Json::objectValue);
        user["user_id"] = static_cast<Json::Int64>(first + i);
        user["nickname"] = "user" + std::to_string(first + i);
        user["status"] = "FRIEND";
        list.append(user);
    }
    return element;
}

SocialMgr* filledStore() {
    GameReset::run();
    SocialMgr* social = SocialMgr::instance();
    social->setFriendList(listElement(kFirstUser));
    social->setRecommendFriendList(listElement(kFirstUser + kListSize));
    social->setRecommendFriendSearchList(listElement(kFirstUser + 2 * kListSize));
    social->setSuggestedFriendList(listElement(kFirstUser + 3 * kListSize));
    social->setVisitorList(listElement(kFirstUser + 4 * kListSize));
    return social;
}

// Every listed user, then as many that no list holds.
std::vector<int64_t> askedIds() {
    std::vector<int64_t> ids;
    for (int64_t id = kFirstUser; id < kFirstUser + (kLists + 1) * kListSize; ++id) ids.push_back(id);
    return ids;
}

void BM_FriendLookupOverTheFiveLists(benchmark::State& state) {
    const SocialMgr* social = filledStore();
    const std::vector<int64_t> ids = askedIds();
    for (auto _ : state) {
        bench::Collected collected;
        for (const int64_t id : ids) benchmark::DoNotOptimize(social->getFriendInfoAtUserId(id));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ids.size()));
    GameReset::run();
}
BENCHMARK(BM_FriendLookupOverTheFiveLists)->Iterations(200);

void BM_FriendLookupInAKeyedMap(benchmark::State& state) {
    const SocialMgr* social = filledStore();
    // The first entry per user, in the store's order, as the lists' lookup finds it.
    std::unordered_map<int64_t, const FriendInfo*> byUser;
    for (const std::vector<FriendInfo>* list :
         {&social->getFriendList(), &social->getRecommendFriendList(), &social->getRecommendFriendSearchList(),
          &social->getSuggestedFriendList(), &social->getVisitorList()}) {
        for (const FriendInfo& info : *list) byUser.emplace(info.userId, &info);
    }
    const std::vector<int64_t> ids = askedIds();
    for (auto _ : state) {
        bench::Collected collected;
        for (const int64_t id : ids) {
            const auto found = byUser.find(id);
            benchmark::DoNotOptimize(found == byUser.end() ? nullptr : found->second);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ids.size()));
    GameReset::run();
}
BENCHMARK(BM_FriendLookupInAKeyedMap)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
