// The mission lists' answers through the real dispatcher and the development server: the lists and the
// HUD's badge, the screen after the daily reset's answer, and refused elements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hud/StageTownHud.h"
#include "Mission/MissionUI.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "devserver/ScriptedReply.h"
#include "tests/Mission/MissionTownFixture.h"
#include "tests/support/NodeReads.h"

namespace mission_test {
namespace {

// Sends mission requests to the scripted development server and follows each answer into
// MissionMgr, the HUD badge, the mission screen and the message boxes. An answer counts as handled
// once its processing line appears in the log, so the tests wait on log counts and not on a fixed
// number of frames. Screens and boxes are then given some frames to open or go before the stage is
// inspected.
class MissionAnswersTest : public MissionTownFixture {
protected:
    void SetUp() override {
        MissionTownFixture::SetUp();
        // Defines the missions that the scripted answers refer to: daily 1 and 2, and achievement
        // 11. An id changed here has to be changed in the answers too.
        DataMgr::instance()->setMissionInfo(MissionInfo::DAILY, json(R"([{"mission_id": 1, "mission_type": "FEED_TOY_COUNT"},
            {"mission_id": 2, "mission_type": "FEED_TOY_COUNT"}])"));
        DataMgr::instance()->setMissionInfo(MissionInfo::ACHIEVE, json(R"([{"mission_id": 11, "mission_type": "ACHIEVE_TOWN_LEVEL"}])"));
    }
    void answerDaily(const char* answer) {
        server.scriptAction("tb_daily_mission_get", devserver::ScriptedReply::answer(json(answer)));
        // Counted before the request goes out, so the wait ends with this answer and not an
        // earlier one: with 1 already logged, it waits for 2.
        const int handled = loggedCount("processTbDailyMissionGet : ");
        ASSERT_TRUE(Comm::instance()->tbDailyMissionGet());
        ASSERT_TRUE(handleUntil([handled] { return loggedCount("processTbDailyMissionGet : ") == handled + 1; }));
    }
    // Collects the text of every message box on the stage, so comparing the whole list also
    // catches a surplus box.
    std::vector<std::string> boxes() const {
        std::vector<std::string> texts;
        for (MsgBox* box : testkit::childrenOf<MsgBox>(stage)) texts.push_back(box->getMessage());
        return texts;
    }
    bool screenOpen() const { return stage->getChildByTag(StageTag::kMission) != nullptr; }
};

// Mission 1 has reached its goal (1 of 1), while mission 2 has a goal of 3 and carries no value.
constexpr char kReadyDaily[] = R"({"result_list": [{"result": true, "server_action_id": 5, "next_reset_time": 0,
    "mission_list": [{"mission_id": 1, "slot": 1, "goal": 1, "value": 1}, {"mission_id": 2, "slot": 2, "goal": 3}]}]})";

TEST_F(MissionAnswersTest, TheListAnswersFillTheListsAndTheBadgeAndARefusedElementIsAFailedCheck) {
    // Hidden first, so that the badge seen below must have been switched on by the answer.
    stage->getHud()->setVisibleMissionNew(false);
    answerDaily(kReadyDaily);
    EXPECT_EQ(order(MissionInfo::DAILY), (std::vector<int>{1, 2}));
    EXPECT_EQ(MissionMgr::instance()->getServerActionId(MissionInfo::DAILY), 5u);
    EXPECT_TRUE(testkit::shown(stage->getHud(), "quest_new"));

    // The refused element comes first on purpose: the value 3 for mission 11 shows that processing
    // went on to the accepted element after the failed check.
    server.scriptAction("tb_achieve_mission_get", devserver::ScriptedReply::answer(json(R"({"result_list": [
        {"result": false, "message": "no"},
        {"result": true, "server_action_id": 6, "mission_list": [{"mission_id": 11, "slot": 1, "goal": 10, "value": 3}]}]})")));
    ASSERT_TRUE(Comm::instance()->tbAchieveGet());
    ASSERT_TRUE(handleUntil([this] { return logged("processTbAchieveGet : "); }));
    EXPECT_TRUE(logged("Assert failed: processTbAchieveGet failed"));
    EXPECT_EQ(MissionMgr::instance()->getMissionData(MissionInfo::ACHIEVE, 11)->value, 3);
    EXPECT_FALSE(logged("ERRMSG CLIENT:")) << "never a restart";
}

TEST_F(MissionAnswersTest, OnlyTheResetsAnswerClosesTheOpenScreenWithAWord) {
    struct Case {
        const char* name;
        bool screen, reset, waitLayer;
        bool closedWithWord;
    };
    // The second row separates the two possible triggers: a wait layer is visible over the open
    // screen, yet an ordinary answer must not close it. The third has the reset but no screen, so
    // no box may appear.
    const Case cases[] = {
        {"the reset's answer over the screen", true, true, true, true},
        {"an ordinary answer while another wait shows", true, false, true, false},
        {"the reset's answer without the screen", false, true, false, false},
        {"an ordinary answer, nothing waiting", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.screen) stage->openMissionUI();
        step(5);
        if (c.reset) {
            // The answer is scripted before onResetTime because that call sends the request
            // itself; answerDaily would send one of its own.
            server.scriptAction("tb_daily_mission_get", devserver::ScriptedReply::answer(json(kReadyDaily)));
            const int handled = loggedCount("processTbDailyMissionGet : ");
            MissionMgr::instance()->onResetTime();
            EXPECT_EQ(stage->isPacketLoadingVisible(), c.waitLayer) << "the wait shows over the screen only";
            ASSERT_TRUE(handleUntil([handled] { return loggedCount("processTbDailyMissionGet : ") == handled + 1; }));
        } else {
            // Stands for a wait raised by something else; the daily answer takes it down as well.
            if (c.waitLayer) stage->showPacketLoading(false, true);
            answerDaily(kReadyDaily);
        }
        EXPECT_FALSE(stage->isPacketLoadingVisible());
        // Leaves time for the screen to finish closing and for the box to appear before both are
        // checked.
        step(20);
        EXPECT_EQ(boxes(), c.closedWithWord ? std::vector<std::string>{"DailyMission updated."} : std::vector<std::string>{});
        EXPECT_EQ(screenOpen(), c.screen && !c.closedWithWord);
        // Boxes and screen are cleared after each row, since the next one compares the complete
        // list of boxes and opens its own screen.
        for (MsgBox* box : testkit::childrenOf<MsgBox>(stage)) box->removeFromParentAndCleanup(true);
        stage->closeMissionUI();
        step(20);
    }
}

}  // namespace
}  // namespace mission_test
