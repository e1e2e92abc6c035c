// The daily mission and achievement lists through the real dispatcher and the development server: the
// lists the mission answers give, progress, the rows and their texts, taking a reward with every currency
// and experience credited, the reward actions and their refusals, and the move button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Hud/StageTownHud.h"
#include "Mission/AchieveCell.h"
#include "Mission/AchieveTable.h"
#include "Mission/DailyMissionCell.h"
#include "Mission/DailyMissionTable.h"
#include "Mission/MissionMgr.h"
#include "Mission/MissionTableView.h"
#include "Mission/MissionUI.h"
#include "Social/SocialListPopupUI.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "UI/NewMarkLabel.h"
#include "UI/NewMarkLabelRepeat.h"
#include "Util/CommonUtil.h"
#include "devserver/ScriptedReply.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprites/Scale9Sprite.h"
#include "tests/support/CommFixture.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace comm_test {
namespace {

// The server action id here is 2^63 + 1, which no signed 64-bit integer holds. Mission 102 reports
// 5 towards a goal of 3, mission 104 is complete and already taken, and the last two entries, one
// without a mission_id and one that is plain text, must not become missions, so six entries give a
// list of four.
constexpr char kDailyAnswer[] = R"({"server_action_id": 9223372036854775809, "mission_list": [
    {"mission_id": 101, "slot": 1, "goal": 2, "value": 0},
    {"mission_id": 102, "slot": 2, "goal": 3, "value": 5},
    {"mission_id": 103, "slot": 3, "goal": 1, "value": 1},
    {"mission_id": 104, "slot": 4, "goal": 2, "value": 2, "is_reward": true},
    {"slot": 9, "goal": 1},
    "not a mission"]})";
// The id comes as a string this time and is 2^64 - 1, the largest unsigned 64-bit value. Of the
// four missions 202 alone is ready: 201 stands at 4 of 10, 203 at 0 of 1, and 204 has a goal of 0
// but is already taken.
constexpr char kAchieveAnswer[] = R"({"server_action_id": "18446744073709551615", "mission_list": [
    {"mission_id": 201, "slot": 1, "goal": 10, "value": 4},
    {"mission_id": 202, "slot": 2, "goal": 1, "value": 1},
    {"mission_id": 203, "slot": 3, "goal": 1, "value": 0},
    {"mission_id": 204, "slot": 4, "goal": 0, "value": 0, "is_reward": true}]})";

// Every test starts from a logged-in home with the packaged definitions and both answers above
// already set. Tests that need other missions replace a list with setMissionData, which leaves the
// other kind's list as it was.
class MissionListServerThread : public CommFixture {
protected:
    // The order matters: an answer's entry is kept only if its mission has a definition, so both
    // definition tables are set before the two answers. The factor is changed after loadFactor has
    // filled it, or the load could overwrite the value.
    void SetUp() override {
        CommFixture::SetUp();
        stage = logInAtHome();
        const Json::Value base = packagedContent();
        DataMgr* data = DataMgr::instance();
        data->loadFactor(base["factor_list"]);
        data->setTbItem(base["tb_base_item"]);
        data->setTbObject(base["tb_object"]);
        data->setMissionInfo(MissionInfo::DAILY, base["tb_daily_mission_list"]);
        data->setMissionInfo(MissionInfo::ACHIEVE, base["tb_achieve_mission_list"]);
        InventoryMgr::instance()->setLevel(10);
        data->getTbFactor()->maxCurrency = 2000000000;
        loadLangInfo();
        MissionMgr::instance()->setMissionData(MissionInfo::DAILY, json(kDailyAnswer));
        MissionMgr::instance()->setMissionData(MissionInfo::ACHIEVE, json(kAchieveAnswer));
    }

    // The server's language data, after the entries given first (the first entry of a key wins).
    static void loadLangInfo(const char* firstEntries = "[]") {
        Json::Value file;
        SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/lang_info_en.json"), file);
        Json::Value lang(Json::objectValue);
        lang["langinfo"] = json(firstEntries);
        for (const Json::Value& entry : file["langinfo"]) lang["langinfo"].append(entry);
        STR::setLangInfo(lang);
    }

    // The mission window opened on a tab, its rows' opening played out.
    MissionUI* openMissions(int tab) {
        // Returns null when the stage has no mission window under its tag, so callers assert on
        // the result before using it. The 30 frames let the staggered rows finish opening; a test
        // that looks at the opening itself has to open the window by hand.
        stage->openMissionUI();
        auto* missions = dynamic_cast<MissionUI*>(stage->getChildByTag(StageTag::kMission));
        if (!missions) return nullptr;
        missions->setTab(tab);
        step(30);
        return missions;
    }
    // Looks through the cells the table view has in use, so a mission without a cell at the moment
    // gives null, as do a missing table and a row of another cell type. Each row sits inside its
    // table cell under kRowTag, which is why it is fetched as a child and not by casting the cell.
    template <class Cell, class Table>
    static Cell* rowOf(Table* table, int missionId) {
        if (!table || !table->getTableView()) return nullptr;
        for (engine::TableViewCell* cell : table->getTableView()->getUsedCell()) {
            auto* row = dynamic_cast<Cell*>(cell->getChildByTag(MissionTable::kRowTag));
            if (row && row->getMissionId() == missionId) return row;
        }
        return nullptr;
    }
    // Reads the ids by index, so the result shows the order the manager currently holds, sorted or
    // not. Every index below getMissionCount has to give a mission, since the result is
    // dereferenced directly.
    static std::vector<int> order(MissionInfo::MISSION_INFO_TYPE kind) {
        std::vector<int> ids;
        for (int i = 0; i < MissionMgr::instance()->getMissionCount(kind); ++i)
            ids.push_back(MissionMgr::instance()->getMissionDataByIndex(kind, i)->mission_id);
        return ids;
    }
    // The timeline running, else the last one that ran to its end.
    static std::string timelineOf(MissionCell* row) {
        // A row that has finished its animation has no running sequence and would give no name,
        // hence the second source. An empty string stands for a row that is null or has no
        // animation manager.
        engine::AnimationManager* manager = row ? row->getAnimationManager() : nullptr;
        if (!manager) return "";
        const char* running = manager->getRunningSequenceName();
        return running ? running : manager->getLastCompletedSequenceName();
    }
    // The reward actions posted so far, as the server read them.
    std::vector<Json::Value> postedRewards(const std::string& name) const {
        // One request body can carry several actions, so this counts actions and not requests. An
        // action sent twice shows up twice, whether in one post or in two.
        std::vector<Json::Value> found;
        for (const Json::Value& body : bodiesTo("/api/actions"))
            for (const Json::Value& posted : body["actions"])
                if (SafeJson::getString(posted, "name") == name) found.push_back(posted);
        return found;
    }
    // Searches the raw text and not the parsed JSON, so that an id must appear with its exact
    // digits and no number conversion can hide a rounded one. The comparison adds 0 or 1, so a
    // body counts once however often it holds the text.
    std::size_t rawPostsHolding(const std::string& text) const {
        std::size_t count = 0;
        for (const auto& request : server.requestsTo("/api/actions")) count += request.body.find(text) != std::string::npos;
        return count;
    }
    // A tap on the row's button; the button acts on the next frame.
    void press(MissionCell* row, const char* button) {
        testkit::tap(CommonUtil::getChildByName<engine::Node>(row, button));
        step(1);
    }
    // The count a tab's mark shows; empty while it is hidden.
    static std::string markText(MissionUI* missions, const char* mark) {
        // A hidden mark gives the empty string, which keeps it apart from a visible mark that
        // shows a number.
        auto* label = CommonUtil::getChildByName<NewMarkLabel>(missions, mark);
        if (!label || !label->isVisible() || !label->getRepeat()) return "";
        return label->getRepeat()->getCountLabel()->getString();
    }
    static int currency(CURRENCY_TYPE type) { return InventoryMgr::instance()->getCurrency(type); }
    MsgBox* newestBox() const { return testkit::lastChildOf<MsgBox>(stage); }

    CountingStage* stage = nullptr;
};

// Covers how an answer is read: which entries become missions, how their values are limited, how
// the list is sorted on request and which forms of the server action id are accepted.
TEST_F(MissionListServerThread, AnswersBecomeListsOrderedByReadinessWithoutTheirMalformedEntries) {
    MissionMgr* missions = MissionMgr::instance();
    EXPECT_EQ(order(MissionInfo::DAILY), (std::vector<int>{101, 102, 103, 104})) << "the answer's order until sorted";
    // The answer's 5 of 3 for mission 102 is cut to 3 of 3, so 102 and 103 are ready, 101 waits at
    // 0 of 2, and 104 goes last because it is taken, although it too stands at its goal.
    missions->reorderMission();
    EXPECT_EQ(order(MissionInfo::DAILY), (std::vector<int>{102, 103, 101, 104})) << "ready first, taken last";
    EXPECT_EQ(missions->getMissionData(MissionInfo::DAILY, 102)->value, 3) << "never past the goal";
    EXPECT_TRUE(missions->getMissionData(MissionInfo::DAILY, 104)->is_reward);
    // The list holds four missions at indexes 0 to 3, so -1 and 4 are the nearest values outside
    // it on either side.
    EXPECT_EQ(missions->getMissionDataByIndex(MissionInfo::DAILY, -1), nullptr);
    EXPECT_EQ(missions->getMissionDataByIndex(MissionInfo::DAILY, 4), nullptr);
    EXPECT_EQ(missions->getMissionData(MissionInfo::ACHIEVE, 102), nullptr) << "another list's mission";
    // A kind that is neither of the two lists. The queries must answer it with 0 or null, as they
    // do for something not found.
    const auto other = static_cast<MissionInfo::MISSION_INFO_TYPE>(2);
    EXPECT_EQ(missions->getMissionCount(other), 0);
    EXPECT_EQ(missions->getMissionData(other, 102), nullptr);
    EXPECT_EQ(missions->getServerActionId(other), 0u);
    EXPECT_EQ(missions->getMissionCount(MissionInfo::DAILY), 4) << "the entries without a definition are dropped";

    struct Case {
        const char* answer;
        uint64_t id;
    };
    // The id is read from a JSON number or from a string of digits. Anything else becomes 0:
    // negative numbers, fractions, text with trailing letters, and 2^64, which is one more than 64
    // bits can hold. The last case has no id at all and gives an object where the list should be,
    // which counts as no missions.
    for (const Case& c : {Case{R"({"server_action_id": 9223372036854775809})", 9223372036854775809ull},
                          Case{R"({"server_action_id": "18446744073709551615"})", 18446744073709551615ull},
                          Case{R"({"server_action_id": 7})", 7},
                          Case{R"({"server_action_id": -5})", 0}, Case{R"({"server_action_id": "-5"})", 0},
                          Case{R"({"server_action_id": "18446744073709551616"})", 0},
                          Case{R"({"server_action_id": "12ab"})", 0}, Case{R"({"server_action_id": 1.5})", 0},
                          Case{R"({"mission_list": {"mission_id": 1}})", 0}}) {
        SCOPED_TRACE(c.answer);
        // The first pass replaces the four achievements from SetUp, so a count of 0 also shows
        // that an answer without a list empties the old one.
        missions->setMissionData(MissionInfo::ACHIEVE, json(c.answer));
        EXPECT_EQ(missions->getServerActionId(MissionInfo::ACHIEVE), c.id);
        EXPECT_EQ(missions->getMissionCount(MissionInfo::ACHIEVE), 0);
    }
    // The loop fed achievement answers only, so the daily id from SetUp must have survived all of
    // them.
    EXPECT_EQ(missions->getServerActionId(MissionInfo::DAILY), 9223372036854775809ull) << "kept per kind";
}

// Sends a series of reports through onUpdateMission and compares three missions after each one, so
// a report that moves the wrong mission is caught as well as one that moves nothing.
TEST_F(MissionListServerThread, ProgressMovesOnlyMatchingMissionsAndStopsAtTheGoal) {
    MissionMgr* missions = MissionMgr::instance();
    // These lists replace those of SetUp because missions 102, 103 and 202 were ready there. Now
    // all three missions are below their goals, and existRewardable starts out false.
    missions->setMissionData(MissionInfo::DAILY, json(R"({"mission_list": [
        {"mission_id": 101, "slot": 1, "goal": 2, "value": 0},
        {"mission_id": 103, "slot": 3, "goal": 3, "value": 0}]})"));
    missions->setMissionData(MissionInfo::ACHIEVE, json(R"({"mission_list": [{"mission_id": 201, "slot": 1, "goal": 10, "value": 4}]})"));
    EXPECT_FALSE(missions->existRewardable());
    ASSERT_NE(stage->getHud(), nullptr);
    // The badge is hidden first, so that seeing it at the end can be put down to the reports and
    // not to an earlier state.
    stage->getHud()->setVisibleMissionNew(false);
    // The last three numbers are the values expected after the report. They build up from row to
    // row, because the lists are not set again in between.
    struct Step {
        MissionInfo::MISSION_TYPE type;
        int value, parameter;
        bool set;
        int stamps, toyBalls, townLevel;
    };
    // A parameter of 502 does not fit the toy ball mission's condition and moves nothing, 501
    // fits, and 0 counts for whatever the condition is. Adding 5 stamps to 1 stops at the goal of
    // 2. With set the value is replaced and not added to: 7 turns 4 into 7, and 60 is cut to the
    // goal of 10.
    for (const Step& s : {Step{MissionInfo::BUY_SHOP_TOYBALL_ID, 1, 502, false, 0, 0, 4},
                          Step{MissionInfo::BUY_SHOP_TOYBALL_ID, 1, 501, false, 0, 1, 4},
                          Step{MissionInfo::BUY_SHOP_TOYBALL_ID, 1, 0, false, 0, 2, 4},
                          Step{MissionInfo::ATTENDANCE_STAMP_COUNT, 1, 0, false, 1, 2, 4},
                          Step{MissionInfo::ATTENDANCE_STAMP_COUNT, 5, 0, false, 2, 2, 4},
                          Step{MissionInfo::ACHIEVE_TOWN_LEVEL, 7, 0, true, 2, 2, 7},
                          Step{MissionInfo::ACHIEVE_TOWN_LEVEL, 60, 0, true, 2, 2, 10}}) {
        SCOPED_TRACE(testing::Message() << s.type << " " << s.value << " " << s.parameter);
        missions->onUpdateMission(s.type, s.value, s.parameter, s.set);
        EXPECT_EQ(missions->getMissionData(MissionInfo::DAILY, 101)->value, s.stamps);
        EXPECT_EQ(missions->getMissionData(MissionInfo::DAILY, 103)->value, s.toyBalls);
        EXPECT_EQ(missions->getMissionData(MissionInfo::ACHIEVE, 201)->value, s.townLevel);
    }
    // By now the stamps stand at 2 of 2 and the town level at 10 of 10, while the toy balls are
    // still at 2 of 3.
    EXPECT_TRUE(missions->existRewardable());
    EXPECT_TRUE(testkit::shown(stage->getHud(), "quest_new")) << "the HUD's badge tells of the ready missions";
}

// Opens the window without openMissions, whose 30 frames would play out the very opening this test
// watches.
TEST_F(MissionListServerThread, TheDailyRowsOpenOneAfterAnotherAndShowTheirState) {
    stage->openMissionUI();
    auto* missions = dynamic_cast<MissionUI*>(stage->getChildByTag(StageTag::kMission));
    ASSERT_NE(missions, nullptr);
    missions->setTab(MissionInfo::DAILY);
    DailyMissionTable* table = missions->getDailyTable();
    // The lists were left in the answer's order by SetUp, so finding 102 above 103 and both ahead
    // of the rest depends on the window having sorted them.
    auto* first = rowOf<DailyMissionCell>(table, 102);
    auto* second = rowOf<DailyMissionCell>(table, 103);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // A row is a child of its table cell, so the cells' positions are compared; a larger y is
    // higher on the screen.
    EXPECT_GT(first->getParent()->getPositionY(), second->getParent()->getPositionY()) << "the first row on top";
    // After 0.03 seconds the first row shows and the second does not; two more such frames, 0.09
    // seconds in all, must be enough for the second. A change to the delay between rows has to
    // stay within these bounds or change the steps too.
    step(1, 0.03f);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    step(2, 0.03f);
    EXPECT_TRUE(second->isVisible());
    step(30);
    // The opening timeline depends on the mission's state: reward_open for a ready one,
    // normal_open for one in progress and complete_open for a taken one.
    EXPECT_EQ(timelineOf(first), "reward_open");
    EXPECT_EQ(timelineOf(rowOf<DailyMissionCell>(table, 101)), "normal_open");
    EXPECT_EQ(timelineOf(rowOf<DailyMissionCell>(table, 104)), "complete_open");
    // The label shows the limited value: the server sent 5 for this mission, and the row reads
    // 3/3.
    EXPECT_EQ(testkit::labelText(first, "lbl_gauge"), "3/3");
    EXPECT_EQ(testkit::labelText(rowOf<DailyMissionCell>(table, 101), "lbl_gauge"), "0/2");
    // Three reward slots: mission 102 has three rewards, 104 one.
    auto* gift = rowOf<DailyMissionCell>(table, 104);
    EXPECT_TRUE(testkit::shown(first, "node_reward3"));
    EXPECT_TRUE(testkit::shown(gift, "node_reward1"));
    EXPECT_FALSE(testkit::shown(gift, "node_reward2"));
    EXPECT_EQ(testkit::labelText(gift, "lbl_reward1"), "30");
    // The bar's width follows the progress: 3 of 3 gives the full 120, and 0 of 2 gives 0.
    auto* full = CommonUtil::getChildByName<engine::Scale9Sprite>(first, "gauge");
    auto* empty = CommonUtil::getChildByName<engine::Scale9Sprite>(rowOf<DailyMissionCell>(table, 101), "gauge");
    ASSERT_NE(full, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_FLOAT_EQ(full->getPreferredSize().width, 120.f);
    EXPECT_FLOAT_EQ(empty->getPreferredSize().width, 0.f);
}

// Titles and descriptions are put together from language entries, the goal and names from the item
// and object tables. Text that happens to contain format signs has to reach the label unchanged.
TEST_F(MissionListServerThread, TextsNameWhatTheMissionAsksAndTakeNoFormatFromOutside) {
    // This entry goes ahead of the file's own for mission 101. If the text were used as a printf
    // format, %n would make it write to memory and %d would read an argument nobody passed, so the
    // row must show both as plain characters. It is loaded before the window opens, so the rows
    // are built with it.
    loadLangInfo(R"([{"id": "101", "name": "Stamp %n times %d", "type": "ACHIEVE_TEXT"}])");
    MissionUI* missions = openMissions(MissionInfo::DAILY);
    ASSERT_NE(missions, nullptr);
    // The names are read from the loaded tables, so the expected titles follow the packaged
    // content when a name there changes.
    const std::string ball = DataMgr::instance()->getTbItem(501)->getName();
    const std::string tower = DataMgr::instance()->getTbObject(9101)->getName();
    struct Case {
        int missionId;
        std::string title;
    };
    // Mission 104 shows a number filled in: its goal of 2 from the answer becomes the 2 in the
    // title.
    for (const Case& c : {Case{101, "Stamp %n times %d"}, Case{103, "Buy a " + ball}, Case{104, "Send 2 gifts to friends"}}) {
        SCOPED_TRACE(c.missionId);
        EXPECT_EQ(testkit::labelText(rowOf<DailyMissionCell>(missions->getDailyTable(), c.missionId), "lbl_title"), c.title);
    }
    missions->setTab(MissionInfo::ACHIEVE);
    step(30);
    struct AchieveCase {
        int missionId;
        const char* title;
        std::string description;
    };
    // Mission 201 gets its goal of 10 into the description, while the text of 204 is expected with
    // its %d still in place.
    for (const AchieveCase& c : {AchieveCase{201, "Town planner", "Raise the town to level 10"},
                                 AchieveCase{202, "Collector", "Complete the set book Bear and cat"},
                                 AchieveCase{203, "Tower builder", "Build a " + tower},
                                 AchieveCase{204, "Curious", "Find %d hidden corners"}}) {
        SCOPED_TRACE(c.missionId);
        AchieveCell* row = rowOf<AchieveCell>(missions->getAchieveTable(), c.missionId);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(testkit::labelText(row, "lbl_title"), c.title);
        EXPECT_EQ(testkit::labelText(row, "lbl_desc"), c.description);
    }
    // Five rewards, four slots; a goal of 0 counts as reached and draws no bar.
    AchieveCell* collector = rowOf<AchieveCell>(missions->getAchieveTable(), 202);
    EXPECT_TRUE(testkit::shown(collector, "node_reward4"));
    AchieveCell* curious = rowOf<AchieveCell>(missions->getAchieveTable(), 204);
    EXPECT_EQ(timelineOf(curious), "complete_open");
    // The width is checked for a goal of 0 because a ratio of value to goal would divide by zero
    // there.
    EXPECT_FLOAT_EQ(CommonUtil::getChildByName<engine::Scale9Sprite>(curious, "gauge")->getPreferredSize().width, 0.f);
}

// Follows one window through two rewards, a repeated tap and a tap on an unfinished mission,
// checking the inventory, the marks and the posts after each.
TEST_F(MissionListServerThread, ATakenRewardCreditsEveryCurrencyAndExperienceAndIsSentOnce) {
    MissionUI* missions = openMissions(MissionInfo::DAILY);
    ASSERT_NE(missions, nullptr);
    // The amounts are noted first and all later checks are sums on top of them, so the test does
    // not depend on what the login put into the inventory.
    const int coins = currency(CURRENCY_COIN), gems = currency(CURRENCY_GEM), candy = currency(CURRENCY_CANDY);
    const int energy = currency(CURRENCY_ENERGY);
    const int64_t exp = InventoryMgr::instance()->getExp();
    // Missions 102 and 103 are ready; 104 is complete but taken and does not count.
    EXPECT_EQ(markText(missions, "icon_new1"), "2");

    // Four rewards in three slots: the fourth flies nowhere but is credited all the same.
    DailyMissionCell* toyBall = rowOf<DailyMissionCell>(missions->getDailyTable(), 103);
    ASSERT_NE(toyBall, nullptr);
    // The checks that follow run one frame after the tap and before any wait for the server, so
    // the credit, the taken flag and the mark must all change without its answer.
    press(toyBall, "btn_reward");
    EXPECT_EQ(currency(CURRENCY_COIN), coins + 50);
    EXPECT_EQ(currency(CURRENCY_GEM), gems + 1);
    EXPECT_EQ(currency(CURRENCY_CANDY), candy + 10);
    EXPECT_EQ(InventoryMgr::instance()->getExp(), exp + 5);
    EXPECT_TRUE(MissionMgr::instance()->getMissionData(MissionInfo::DAILY, 103)->is_reward);
    EXPECT_EQ(timelineOf(toyBall), "complete");
    EXPECT_EQ(markText(missions, "icon_new1"), "1") << "the marks follow at once";
    ASSERT_TRUE(waitForPosts("/api/actions", 1));
    ASSERT_TRUE(tickUntil([this] { return !postedRewards("tb_daily_mission_reward").empty(); }));
    const std::vector<Json::Value> sent = postedRewards("tb_daily_mission_reward");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["data"]["mission_list"][0]["slot"].asInt(), 3);
    // A signed 64-bit integer cannot hold this id, and a double would round it to
    // 9223372036854775808, so the digits are looked for in the raw text.
    EXPECT_EQ(rawPostsHolding("9223372036854775809"), 1u) << "the id above 2^63 goes out whole";

    // Taken: a second tap sends nothing and credits nothing.
    press(toyBall, "btn_reward");
    // Calls the manager directly as well, since a row that merely ignored the tap would hide a
    // second credit further down.
    MissionMgr::instance()->takeReward(MissionMgr::instance()->getMissionData(MissionInfo::DAILY, 103));
    EXPECT_EQ(currency(CURRENCY_COIN), coins + 50);

    // Energy has no fly-in and still reaches the inventory; the item goes by mail and adds nothing here.
    DailyMissionCell* feeding = rowOf<DailyMissionCell>(missions->getDailyTable(), 102);
    ASSERT_NE(feeding, nullptr);
    press(feeding, "btn_reward");
    EXPECT_EQ(currency(CURRENCY_GEM), gems + 1 + 2);
    EXPECT_EQ(currency(CURRENCY_ENERGY), energy + 5);
    ASSERT_TRUE(tickUntil([this] { return postedRewards("tb_daily_mission_reward").size() == 2; }));
    // These frames give the flying rewards time to land. The amounts were complete before that, so
    // a landing that credited again would show up as too many coins or gems.
    step(40);
    EXPECT_EQ(postedRewards("tb_daily_mission_reward").size(), 2u);
    EXPECT_EQ(currency(CURRENCY_COIN), coins + 50) << "a landing fly-in credits nothing twice";
    EXPECT_EQ(currency(CURRENCY_GEM), gems + 3);

    // A row in progress takes nothing; the next full refresh sinks the taken ones.
    press(rowOf<DailyMissionCell>(missions->getDailyTable(), 101), "btn_reward");
    EXPECT_FALSE(MissionMgr::instance()->getMissionData(MissionInfo::DAILY, 101)->is_reward);
    // Both rewards are taken by now, but 102 and 103 keep the places they had when the window
    // sorted the list. After the refresh 101 is the one mission still in progress and moves to the
    // front.
    EXPECT_EQ(order(MissionInfo::DAILY), (std::vector<int>{102, 103, 101, 104})) << "until the window refreshes";
    missions->refresh();
    EXPECT_EQ(order(MissionInfo::DAILY), (std::vector<int>{101, 102, 103, 104}));
}

// The collector's row has one more reward than it has slots, and the inventory must receive all
// five.
TEST_F(MissionListServerThread, AnAchievementRewardFliesFromFourSlotsAndCreditsTheFifth) {
    MissionUI* missions = openMissions(MissionInfo::ACHIEVE);
    ASSERT_NE(missions, nullptr);
    const int coins = currency(CURRENCY_COIN), gems = currency(CURRENCY_GEM), candy = currency(CURRENCY_CANDY);
    const int64_t exp = InventoryMgr::instance()->getExp();
    AchieveCell* collector = rowOf<AchieveCell>(missions->getAchieveTable(), 202);
    ASSERT_NE(collector, nullptr);
    press(collector, "btn_reward");
    EXPECT_EQ(currency(CURRENCY_GEM), gems + 1);
    // Two separate coin rewards, 2 and 5, add up here, so losing either one would show.
    EXPECT_EQ(currency(CURRENCY_COIN), coins + 2 + 5);
    EXPECT_EQ(currency(CURRENCY_CANDY), candy + 3);
    EXPECT_EQ(InventoryMgr::instance()->getExp(), exp + 4);
    ASSERT_TRUE(tickUntil([this] { return !postedRewards("tb_achieve_mission_reward").empty(); }));
    EXPECT_EQ(postedRewards("tb_achieve_mission_reward")[0]["data"]["mission_list"][0]["slot"].asInt(), 2);
    // The answer gave this id as a string of 2^64 - 1, and it must leave again with every digit,
    // in one post.
    EXPECT_EQ(rawPostsHolding("18446744073709551615"), 1u);
}

// The two refusals are handled differently: a refused daily reward is logged and nothing more
// happens, while a refused achievement reward ends in the error path that logs ERRMSG CLIENT.
TEST_F(MissionListServerThread, ARefusedDailyRewardLeavesTheMissionTakenAndARefusedAchievementRestarts) {
    // The development server's own list holds this 30-coin mission ready: a list asked again would offer it anew.
    MissionMgr::instance()->setMissionData(MissionInfo::DAILY, json(R"({"server_action_id": 5, "mission_list": [
        {"mission_id": 104, "slot": 1, "goal": 1, "value": 1}]})"));
    // One answer carries two failed results, and each is logged by itself, which is why the count
    // below is expected to rise by 2.
    server.scriptAction("tb_daily_mission_reward", devserver::ScriptedReply::answer(json(
        R"({"result_list": [{"result": false, "message": "A"}, {"result": false, "message": "B"}]})")));
    MissionUI* missions = openMissions(MissionInfo::DAILY);
    ASSERT_NE(missions, nullptr);
    const int coins = currency(CURRENCY_COIN);
    // Log counts are taken before the taps, and the later checks compare against them, so lines
    // written earlier do not matter.
    const int checks = loggedCount("Assert failed: DailyMissionRewardGet failed");
    const int restarts = loggedCount("ERRMSG CLIENT:");
    // The first pass sends the reward and is refused. The second taps the same mission again, now
    // taken, so it must send nothing; its wait ends at once because the count is already at checks
    // + 2.
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        // The row is looked up anew in each pass, because the refresh at the end of the previous
        // one may have put another cell in its place.
        DailyMissionCell* gift = rowOf<DailyMissionCell>(missions->getDailyTable(), 104);
        ASSERT_NE(gift, nullptr);
        press(gift, "btn_reward");
        ASSERT_TRUE(
            handleUntil([checks] { return loggedCount("Assert failed: DailyMissionRewardGet failed") >= checks + 2; }));
        // Whatever the refusal asked for is posted, and answered, before this later action of the test's.
        const int marks = loggedCount("processTbAchieveGet : ");
        Comm::instance()->tbAchieveGet();
        ASSERT_TRUE(handleUntil([marks] { return loggedCount("processTbAchieveGet : ") > marks; }));
        missions->refresh();
        step(30);
    }
    // The 30 coins from the tap stay in the inventory after the refusal; they are neither taken
    // back nor added again.
    EXPECT_EQ(currency(CURRENCY_COIN), coins + 30) << "one refusal credits nothing twice";
    EXPECT_EQ(postedRewards("tb_daily_mission_reward").size(), 1u);
    EXPECT_TRUE(postedActions("tb_daily_mission_get").empty()) << "nothing else follows a refusal";
    EXPECT_TRUE(MissionMgr::instance()->getMissionData(MissionInfo::DAILY, 104)->is_reward)
        << "the mission stays taken";
    EXPECT_EQ(loggedCount("Assert failed: DailyMissionRewardGet failed"), checks + 2);
    EXPECT_EQ(loggedCount("ERRMSG CLIENT:"), restarts);
    EXPECT_TRUE(logged("processTbDailyMissionRewardGet : "));

    // The first result succeeds and the next two fail. The error is raised once, with the message
    // of the first failure, so SECOND is logged and THIRD is not.
    server.scriptAction("tb_achieve_mission_reward", devserver::ScriptedReply::answer(json(
        R"({"result_list": [{"result": true}, {"result": false, "message": "SECOND"}, {"result": false, "message": "THIRD"}]})")));
    Comm::instance()->tbAchieveRewardGet(1);
    ASSERT_TRUE(handleUntil([restarts] { return loggedCount("ERRMSG CLIENT:") > restarts; }));
    // Some further ticks after the first error, so that a second one for the third result would
    // have time to appear.
    tick(3);
    EXPECT_EQ(loggedCount("ERRMSG CLIENT:"), restarts + 1);
    EXPECT_TRUE(logged("ERRMSG CLIENT:processTbAchieveRewardGet failure."));
    EXPECT_TRUE(logged("ERRMSG SERVER:SECOND"));
    EXPECT_FALSE(logged("ERRMSG SERVER:THIRD"));
}

// Each pass opens the window, taps one row's move button and then checks either for the friend
// list or for a message box.
TEST_F(MissionListServerThread, TheMoveButtonLeadsToTheFriendListOrSaysThereIsNowhereToGo) {
    struct Case {
        int missionId;
        bool friendList;
    };
    // The entries leave out value and none is at its goal of 2, so no row offers its reward in
    // place of the move button.
    MissionMgr::instance()->setMissionData(MissionInfo::DAILY, json(R"({"mission_list": [
        {"mission_id": 101, "slot": 1, "goal": 2}, {"mission_id": 102, "slot": 2, "goal": 2},
        {"mission_id": 104, "slot": 4, "goal": 2}]})"));
    // The gift mission has to come last: nothing in the loop closes the friend list, and one left
    // open would fail the first check of a case that expects none.
    for (const Case& c : {Case{101, false}, Case{102, false}, Case{104, true}}) {
        SCOPED_TRACE(c.missionId);
        MissionUI* missions = openMissions(MissionInfo::DAILY);
        ASSERT_NE(missions, nullptr);
        DailyMissionCell* row = rowOf<DailyMissionCell>(missions->getDailyTable(), c.missionId);
        ASSERT_NE(row, nullptr);
        press(row, "btn_move");
        EXPECT_EQ(stage->getChildByTag(StageTag::kSocialList) != nullptr, c.friendList);
        MsgBox* box = newestBox();
        if (c.friendList) {
            // The window is looked up by its tag, because the pointer from openMissions must not
            // be used once the window has closed.
            EXPECT_EQ(stage->getChildByTag(StageTag::kMission), nullptr) << "the window closed";
        } else {
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->getMessage(), STR::getUIText("NOT_ABLE_TO_MOVE"));
            EXPECT_TRUE(missions->isOpen()) << "the window stays under the message";
            // Both the message and the window are removed, so that the next pass opens a new
            // window and newestBox cannot find the old message.
            box->removeFromParent();
            missions->close();
        }
        step(10);
    }
}

}  // namespace
}  // namespace comm_test
