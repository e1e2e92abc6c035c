#pragma once
// A town stage with its HUDs and a welcome programme for a new player: missions written as rows of the
// static event data, the player's progress as the server sends it, and the welcome window opened on it
// with its rows, buttons and messages at hand.
#include <string>
#include <vector>

#include <json/value.h>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Event/EventMgr.h"
#include "Event/WelcomeMissionEvent.h"
#include "Frame/EnvMgr.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "WelcomeMission/WelcomeMissionCell.h"
#include "WelcomeMission/WelcomeMissionTableView.h"
#include "WelcomeMission/WelcomeMissionUI.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/menu/MenuItem.h"
#include "tests/Town/HudLayouts.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace welcome_test {

constexpr int64_t kNow = 1710504000;  // 2024-03-15 12:00 UTC
constexpr int kEventId = 9501;
constexpr int64_t kProgrammeEnd = kNow + 3 * 86400;

// One mission of the static data, its rewards a JSON array of {"product_type", "product_id", "product_value"}.
inline std::string mission(int id, const std::string& type, int goal, int order, const std::string& rewards = "[]",
                           const std::string& condition = "0") {
    return "{\"mission_id\": " + std::to_string(id) + ", \"mission_target_type\": \"NEW\", \"mission_type\": \"" + type +
           "\", \"mission_condition\": {\"type\": \"COUNT\", \"value\": \"" + condition +
           "\"}, \"mission_count\": " + std::to_string(goal) + ", \"order_seq\": " + std::to_string(order) +
           ", \"reward_list\": " + rewards + "}";
}

inline std::string reward(const std::string& type, int id, int value) {
    return "{\"product_type\": \"" + type + "\", \"product_id\": " + std::to_string(id) +
           ", \"product_value\": " + std::to_string(value) + "}";
}

class WelcomeScreenFixture : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        EnvMgr::instance()->setCurrentTime(kNow);
        DataMgr::instance()->loadFactor(testkit::json(R"({"USER_MAX_CURRENCY": 1000000, "USER_MAX_LEVEL": 50})"));
        InventoryMgr::instance()->setLevel(3);
        town_test::addHudLayouts();
        stage = townStage(true);
    }

    // The programme with those missions (comma-separated `mission` rows) and its completion bonus; the
    // player a new one with `progress` ({"id": value}) and `rewarded` ({"id": true}).
    void install(const std::string& missions, const std::string& progress = "{}", const std::string& rewarded = "{}",
                 const std::string& bonus = reward("CURRENCY", 2, 100), bool bonusTaken = false,
                 int64_t end = kProgrammeEnd, const std::string& laterProgramme = "") {
        std::string entries = programme(kEventId, 1700000000, end, missions, bonus);
        if (!laterProgramme.empty()) entries += ", " + laterProgramme;
        EventMgr::instance()->initInfo(testkit::json("{\"eventinfo\": {\"WELCOME_MISSION\": [" + entries + "]}}"));
        auto* event = dynamic_cast<WelcomeMissionEvent*>(EventMgr::instance()->getEventById(kEventId));
        ASSERT_NE(event, nullptr);
        event->setData(testkit::json("{\"target_type\": \"NEW\", \"mission\": " + progress + ", \"mission_reward\": " +
                                     rewarded + ", \"complete_reward\": " + (bonusTaken ? "true" : "false") + "}"));
    }
    // One entry of the static data's welcome programmes.
    static std::string programme(int id, int64_t start, int64_t end, const std::string& missions,
                                 const std::string& bonus) {
        return "{\"event_id\": " + std::to_string(id) +
               ", \"event_type\": \"WELCOME_MISSION\", \"device_type\": [\"android\"], \"start_time\": " +
               std::to_string(start) + ", \"end_time\": " + std::to_string(end) +
               ", \"event_detail\": [{\"condition\": {\"level\": 1, \"limit_day\": 14, \"mission_list\": [" + missions +
               "]}, \"reward\": {\"event_reward_list\": [" + bonus + "]}}]}";
    }
    static WelcomeMissionEvent* event() { return EventMgr::instance()->getValidWelcomeMissionEvent(); }
    static WelcomeMission* missionOf(int id) { return event() ? event()->getMission(id) : nullptr; }

    // Opened through the stage, its opening and the rows' entrances played.
    WelcomeMissionUI* openScreen() {
        stage->openWelcomeMissionUI();
        stepSeconds(0.6);
        return screen();
    }
    WelcomeMissionUI* screen() const {
        return dynamic_cast<WelcomeMissionUI*>(stage->getChildByTag(StageTag::kWelcomeMission));
    }
    // The rows in view, in the table's order.
    std::vector<WelcomeMissionCell*> rows() const {
        std::vector<WelcomeMissionCell*> found;
        WelcomeMissionUI* shown = screen();
        if (!shown || !shown->getTableView()) return found;
        for (engine::TableViewCell* cell : shown->getTableView()->getUsedCell()) {
            if (auto* row = dynamic_cast<WelcomeMissionCell*>(cell->getChildByTag(WelcomeMissionUI::kRowTag)))
                found.push_back(row);
        }
        return found;
    }
    WelcomeMissionCell* row(int missionId) const {
        for (WelcomeMissionCell* shown : rows()) {
            if (shown->getMissionId() == missionId) return shown;
        }
        return nullptr;
    }
    static engine::MenuItem* button(engine::Node* root, const char* name) {
        return CommonUtil::getChildByName<engine::MenuItem>(root, name);
    }
    // A tap on the row's button, through the dispatcher; false when the button is not shown.
    bool tapButton(engine::Node* root, const char* name) {
        engine::MenuItem* item = button(root, name);
        if (!item || !item->isVisible()) return false;
        testkit::tap(item);
        // A button acts on the frame after the tap.
        step(1);
        return true;
    }
    template <class T>
    static T* member(engine::Node* root, const char* name) {
        return CommonUtil::getChildByName<T>(root, name);
    }
    static std::string text(engine::Node* root, const char* name) {
        auto* label = member<engine::Label>(root, name);
        return label ? label->getString() : "<none>";
    }
    static std::string timelineOf(WelcomeMissionCell* row) {
        engine::AnimationManager* manager = row ? row->getAnimationManager() : nullptr;
        if (!manager) return "<none>";
        const char* running = manager->getRunningSequenceName();
        return running ? running : manager->getLastCompletedSequenceName();
    }
    // The open message boxes on the stage showing that text.
    std::vector<MsgBox*> messages(const std::string& message) const {
        std::vector<MsgBox*> found;
        for (MsgBox* box : testkit::childrenOf<MsgBox>(stage)) {
            if (box->isOpen() && box->getMessage() == message) found.push_back(box);
        }
        return found;
    }

    StageTown* stage = nullptr;
};

}  // namespace welcome_test
