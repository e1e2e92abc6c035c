#pragma once
// A town stage with its map, one welcome-mission event of the test's own and the player's data for it,
// as the server would give them: the welcome programme's manager and character work on these.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "Event/EventMgr.h"
#include "Event/WelcomeMissionEvent.h"
#include "Frame/EnvMgr.h"
#include "Town/MapObjectLoader.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "WelcomeMission/WelcomeMissionMgr.h"
#include "WelcomeMission/WelcomeMissionNPC.h"
#include "WelcomeMission/WelcomeMissionNotice.h"
#include "engine/layout/AnimationManager.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/NodeReads.h"

namespace welcome_test {

constexpr int64_t kNow = testkit::kStartWallMicros / 1000000;
constexpr int kEventId = 77;

class WelcomeProgrammeTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        EnvMgr::instance()->setCurrentTime(kNow);
        // A layout that will not load is not waited for.
        MapObjectLoadWait::setSleeper([](std::chrono::milliseconds) {});
    }

    // The event for new players, running until `secondsLeft` from now: a removal goal of 2, an object
    // bought (condition " 2001", read as C reads numbers), a grade and a colour collection, a level.
    static void startEvent(int64_t secondsLeft = 3600) {
        const std::string doc = R"({"eventinfo": {"WELCOME_MISSION": [{"event_id": 77, "event_type": "WELCOME_MISSION",
            "device_type": ["android"], "start_time": )" + std::to_string(kNow - 3600) + R"(, "end_time": )" +
            std::to_string(kNow + secondsLeft) + R"(, "event_detail": [{"condition": {"level": 1, "limit_day": 14,
            "mission_list": [
            {"mission_id": 701, "mission_target_type": "NEW", "mission_type": "REMOVE_OBSTACLE_COUNT", "mission_condition": {"value": "0"}, "mission_count": 2, "order_seq": 1},
            {"mission_id": 702, "mission_target_type": "NEW", "mission_type": "BUY_SHOP_OBJECT_ID", "mission_condition": {"value": " 2001"}, "mission_count": 1, "order_seq": 2},
            {"mission_id": 703, "mission_target_type": "NEW", "mission_type": "COLLECT_TOY_GRADE_COUNT", "mission_condition": {"value": "B"}, "mission_count": 2, "order_seq": 3},
            {"mission_id": 704, "mission_target_type": "NEW", "mission_type": "COLLECT_TOY_COLOR_COUNT", "mission_condition": {"value": "RED"}, "mission_count": 2, "order_seq": 4},
            {"mission_id": 705, "mission_target_type": "NEW", "mission_type": "COLLECT_TOY_LEVEL_COUNT", "mission_condition": {"value": "3"}, "mission_count": 1, "order_seq": 5}]},
            "reward": {"event_reward_list": [{"product_type": "ITEM", "product_id": 501, "product_value": 1}]}}]}]}})";
        EventMgr::instance()->initInfo(testkit::json(doc));
    }
    static WelcomeMissionEvent* event() {
        return static_cast<WelcomeMissionEvent*>(EventMgr::instance()->getEventById(kEventId));
    }
    // The player's data as the server sends it: progress and collected flags by mission id.
    static void playerData(const char* progress, const char* collected = "{}", bool bonusTaken = false) {
        const std::string value = R"({"target_type": "NEW", "target_start_time": )" + std::to_string(kNow - 60) +
                                  R"(, "mission": )" + progress + R"(, "mission_reward": )" + collected +
                                  R"(, "complete_reward": )" + (bonusTaken ? "true" : "false") + "}";
        event()->setData(testkit::json(value));
    }
    // Every mission reached and collected.
    static void everythingCollected(bool bonusTaken) {
        playerData(R"({"701": 2, "702": 1, "703": 2, "704": 2, "705": 1})",
                   R"({"701": true, "702": true, "703": true, "704": true, "705": true})", bonusTaken);
    }
    static WelcomeMissionMgr* manager() { return WelcomeMissionMgr::instance(); }
    static WelcomeMissionNPC* npc() { return manager()->getWelcomeMissionNPC(); }
    static WelcomeMission* mission(int id) { return event()->getMission(id); }

    // The timeline running, else the last one that ran to its end; empty without a character.
    static std::string timelineOf(const WelcomeMissionNPC* character) {
        engine::AnimationManager* animations = character ? character->getAnimationManager() : nullptr;
        if (!animations) return "";
        const char* running = animations->getRunningSequenceName();
        return running ? std::string(running) : animations->getLastCompletedSequenceName();
    }
    // The characters standing on the stage's map.
    static std::vector<WelcomeMissionNPC*> charactersOn(const StageTown* stage) {
        std::vector<WelcomeMissionNPC*> found;
        for (MapObject* object : stage->getTownMapLayer()->getMapObjects())
            if (auto* character = dynamic_cast<WelcomeMissionNPC*>(object)) found.push_back(character);
        return found;
    }
    // The welcome toasts on the stage, by mission id, in the order raised.
    static std::vector<int> toastsOn(const StageTown* stage) {
        std::vector<int> ids;
        for (WelcomeMissionNotice* toast : testkit::childrenOf<WelcomeMissionNotice>(stage))
            ids.push_back(toast->getMissionId());
        return ids;
    }
};

}  // namespace welcome_test
