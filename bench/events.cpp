// The timed events: a user-event answer of 200 entries (settlements, toy sets, invitations, login stamps and
// welcome programmes of 40 missions, in turn) parsed and applied through its handler, beside parsing it alone;
// and the event queries of one HUD refresh (refreshInfo, the icon list, every row's new mark and the HUD's)
// over 50 events of the first three kinds, two of them ended settlements whose ranking season runs.
// Instructions per step: scripts/bench-instructions events.
#include <benchmark/benchmark.h>

#include <string>

#include <json/value.h>

#include "CollectedInstructions.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "engine/base/Log.h"
#include "engine/core/EngineReset.h"
#include "platform/android/log.h"

namespace {

constexpr int64_t kNow = 1700000000;
constexpr int kAnswerEntries = 200;
constexpr int kWelcomeMissions = 40;
constexpr int kHudEvents = 50;
const char* const kKinds[] = {"TOY_PLACED", "TOY_SET", "FRIEND_INVITE", "USER_CURRENCY_LOGIN", "WELCOME_MISSION"};

void quietLogs() {
    engine::engineLog().setEcho(false);
    platform::androidLog().setEcho(false);
}

Json::Value productReward(int id) {
    Json::Value reward(Json::objectValue);
    reward["id"] = id;
    reward["product_type"] = "CURRENCY";
    reward["product_id"] = 2;
    reward["product_value"] = 100;
    return reward;
}

// One event of the kind, running around kNow (or ended an hour ago), with five tiers, toys, days or missions.
Json::Value eventEntry(int id, int kind, bool ended) {
    Json::Value entry(Json::objectValue);
    entry["event_id"] = id;
    entry["event_type"] = kKinds[kind];
    entry["device_type"].append("android");
    entry["start_time"] = static_cast<Json::Int64>(kNow - 86400);
    entry["end_time"] = static_cast<Json::Int64>(ended ? kNow - 3600 : kNow + 86400);
    Json::Value detail(Json::objectValue);
    Json::Value& condition = detail["condition"];
    Json::Value& rewards = detail["reward"]["event_reward_list"];
    switch (kind) {
        case 0:
            condition["ranking_factor"] = 3;
            for (int tier = 1; tier <= 5; ++tier) rewards.append(productReward(tier * 10));
            break;
        case 1:
            for (int slot = 1; slot <= 5; ++slot) condition["toy_id_" + std::to_string(slot)] = 10 + slot;
            rewards.append(productReward(0));
            break;
        case 2:
            condition["count"] = 5;
            detail["reward"] = Json::Value(Json::objectValue);
            break;
        case 3:
            for (int day = 1; day <= 7; ++day) rewards.append(productReward(day));
            break;
        default: {
            condition["limit_day"] = 14;
            Json::Value& missions = condition["mission_list"];
            for (int m = 0; m < kWelcomeMissions; ++m) {
                Json::Value mission(Json::objectValue);
                mission["mission_id"] = 1000 + m;
                mission["mission_target_type"] = m % 2 ? "COME_BACK" : "NEW";
                mission["mission_type"] = "FEED_TOY_COUNT";
                mission["mission_count"] = 10;
                mission["order_seq"] = m;
                mission["reward_list"].append(productReward(0));
                missions.append(mission);
            }
            rewards.append(productReward(0));
        }
    }
    entry["event_detail"].append(detail);
    return entry;
}

// Events id 1.. of the kinds in turn (only the kinds below `kinds`); every tenth ended when asked.
Json::Value eventDocument(int count, int kinds, bool someEnded) {
    Json::Value doc(Json::objectValue);
    for (int i = 0; i < count; ++i) {
        const int kind = i % kinds;
        doc["eventinfo"][kKinds[kind]].append(eventEntry(i + 1, kind, someEnded && i % 10 == 0));
    }
    return doc;
}

// The player's data of event `id` of the kind.
Json::Value userData(int id, int kind) {
    Json::Value entry(Json::objectValue);
    entry["event_id"] = id;
    Json::Value& value = entry["event_value"];
    switch (kind) {
        case 0:
        case 2:
            value["count"] = 12;
            value["reward_count"] = 5;
            break;
        case 1:
            value["is_received_reward"] = false;
            for (int slot = 1; slot <= 5; ++slot) {
                Json::Value toy(Json::objectValue);
                toy["toy_id"] = 10 + slot;
                toy["is_get"] = slot % 2 == 0;
                value["toy_get_info"].append(toy);
            }
            break;
        case 3:
            for (int day = 1; day <= 7; ++day) {
                value["currency_login"][std::to_string(day)]["is_reward"] = day <= 3;
                value["currency_login"][std::to_string(day)]["is_get"] = day <= 2;
            }
            entry["reset_value"]["today_date"] = "23-11-14";
            entry["reset_value"]["next_reset_date"] = "23-11-15";
            break;
        default:
            value["target_type"] = "NEW";
            value["target_start_time"] = static_cast<Json::Int64>(kNow - 3600);
            for (int m = 0; m < kWelcomeMissions; ++m) {
                value["mission"][std::to_string(1000 + m)] = m % 12;
                value["mission_reward"][std::to_string(1000 + m)] = m % 12 == 11;
            }
    }
    return entry;
}

std::string userEventAnswerText() {
    Json::Value element(Json::objectValue);
    element["result"] = true;
    for (int i = 0; i < kAnswerEntries; ++i) element["user_event_list"].append(userData(i + 1, i % 5));
    Json::Value answer(Json::objectValue);
    answer["result_list"].append(element);
    return answer.toStyledString();
}

void startEvents(const Json::Value& doc) {
    quietLogs();
    EnvMgr::instance()->setCurrentTime(kNow);
    EventMgr::instance()->initInfo(doc);
}

// The client first: the game reset at the engine's reset ends the managers it reads.
void endEvents() {
    Comm::destroyInstance();
    engine::resetEngine();
}

// --- the user-event answer ------------------------------------------------------------------------------------

void BM_UserEventAnswerParsed(benchmark::State& state) {
    startEvents(eventDocument(kAnswerEntries, 5, false));
    const std::string text = userEventAnswerText();
    for (auto _ : state) {
        Json::Value data;
        {
            bench::Collected collected;
            SafeJson::parse(text, data);
        }
        benchmark::DoNotOptimize(data);
    }
    endEvents();
}
BENCHMARK(BM_UserEventAnswerParsed)->Iterations(50)->Unit(benchmark::kMicrosecond);

void BM_UserEventAnswerApplied(benchmark::State& state) {
    startEvents(eventDocument(kAnswerEntries, 5, false));
    const std::string text = userEventAnswerText();
    Comm* client = Comm::instance();
    for (auto _ : state) {
        {
            bench::Collected collected;
            Json::Value data;
            SafeJson::parse(text, data);
            client->processTbUserEventAllGet(data);
        }
        engine::engineLog().clear();
    }
    endEvents();
}
BENCHMARK(BM_UserEventAnswerApplied)->Iterations(50)->Unit(benchmark::kMicrosecond);

// --- one HUD refresh's event queries ---------------------------------------------------------------------------

// The settlement board's running seasons, linked to every settlement event.
void settlementSeasons(int events) {
    Json::Value board(Json::objectValue);
    board["leaderboard_id"] = "settle";
    board["ranking_factor"] = 3;
    for (int id = 1; id <= events; ++id) {
        Json::Value season(Json::objectValue);
        season["leaderboard_id"] = "settle_" + std::to_string(id);
        season["link_id"] = std::to_string(id);
        season["status"] = "PROGRESS";
        season["end_time"] = static_cast<Json::Int64>(kNow + 86400);
        board["season_list"].append(season);
    }
    Json::Value map(Json::objectValue);
    map["settle"] = board;
    DataMgr::instance()->setTbLeaderboard(map);
}

void BM_HudRefreshEventQueries(benchmark::State& state) {
    // Settlements, toy sets and invitations in turn, every tenth ended; half of them entered.
    startEvents(eventDocument(kHudEvents, 3, true));
    settlementSeasons(kHudEvents);
    EventMgr* events = EventMgr::instance();
    for (int id = 2; id <= kHudEvents; id += 2) events->enterEvent(id);
    int marks = 0;
    for (auto _ : state) {
        bench::Collected collected;
        events->refreshInfo();
        for (int i = 0; i < events->getHudEventTypeCount(); ++i) {
            switch (events->getHudEventTypeByIdx(i)) {
                case EventMgr::INVITE_FRIEND: marks += events->isNewMarkInviteFriendEvent(); break;
                case EventMgr::SETTLEMENT: marks += events->isNewMarkSettlementEvent(); break;
                case EventMgr::TOY_SET: marks += events->isNewMarkToySetEvent(); break;
                default: break;
            }
        }
        marks += events->isNewMarkHudEvent();
    }
    benchmark::DoNotOptimize(marks);
    endEvents();
}
BENCHMARK(BM_HudRefreshEventQueries)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
