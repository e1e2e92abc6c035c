// The welcome programme's two reward actions through the real dispatcher and the development server:
// the packaged event and player data, a reached mission taken once, the completion bonus, and the
// restart each refusal makes.
#include <gtest/gtest.h>

#include <string>

#include "Event/EventMgr.h"
#include "WelcomeMission/WelcomeMissionMgr.h"
#include "devserver/ScriptedReply.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CommFixture.h"

namespace comm_test {
namespace {

constexpr long kNow = 1700000000;  // the login's server time

class WelcomeMissionRewardServerThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        packagedContent();
        logInAsDeveloper();
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        EnvMgr::instance()->setCurrentTime(kNow);
        Json::Value events;
        SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/event_info.json"), events);
        EventMgr::instance()->initInfo(events);
        // The packaged player data: a new player whose town level mission (8001) is reached, not taken.
        const int handled = loggedCount("processTbUserEventAllGet : ");
        Comm::instance()->tbUserEventAllGet();
        ASSERT_TRUE(handleUntil([handled] { return loggedCount("processTbUserEventAllGet : ") > handled; }));
        ASSERT_NE(EventMgr::instance()->getValidWelcomeMissionEvent(), nullptr);
    }
    static WelcomeMission* mission(int id) { return EventMgr::instance()->getValidWelcomeMissionEvent()->getMission(id); }
    // Sends the action and waits for its answer to be handled.
    void sendAndHandle(const std::string& handler, const std::function<bool()>& send) {
        const int handled = loggedCount(handler + " : ");
        ASSERT_TRUE(send());
        ASSERT_TRUE(handleUntil([&] { return loggedCount(handler + " : ") > handled; }));
    }
};

TEST_F(WelcomeMissionRewardServerThread, AReachedMissionIsTakenOnceAndTheBonusNamesTheEvent) {
    const int restarts = loggedCount("ERRMSG CLIENT:");
    sendAndHandle("processWelcomeMissionReward", [] { return WelcomeMissionMgr::instance()->takeReward(mission(8001)); });
    EXPECT_TRUE(mission(8001)->is_reward);
    // Taken again, and one below its goal: neither is sent; the bonus after them is.
    EXPECT_TRUE(WelcomeMissionMgr::instance()->takeReward(mission(8001)));
    EXPECT_TRUE(WelcomeMissionMgr::instance()->takeReward(mission(8002)));
    sendAndHandle("processWelcomeMissionCompleteReward", [] { return Comm::instance()->welcomeMissionCompleteReward(); });

    const std::vector<Json::Value> rewards = postedActions("welcome_mission_reward");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]["data"], json(R"({"event_id_list": [{"event_id": 9501, "mission_id": 8001}]})"));
    const std::vector<Json::Value> bonus = postedActions("welcome_mission_complete_reward");
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus[0]["data"], json(R"({"event_id_list": [{"event_id": 9501}]})"));
    EXPECT_FALSE(mission(8002)->is_reward);
    EXPECT_EQ(loggedCount("ERRMSG CLIENT:"), restarts) << "accepted answers change nothing";
}

TEST_F(WelcomeMissionRewardServerThread, UserDataAskedBeforeAClaimLeavesItCollectedAndDataAskedAfterItsAnswerDecides) {
    const int restarts = loggedCount("ERRMSG CLIENT:");
    const int userData = loggedCount("processTbUserEventAllGet : ");
    const int claims = loggedCount("processWelcomeMissionReward : ");
    // Asked before the claim, handled after it: the server's data still has the mission waiting.
    ASSERT_TRUE(Comm::instance()->tbUserEventAllGet());
    ASSERT_TRUE(WelcomeMissionMgr::instance()->takeReward(mission(8001)));
    ASSERT_TRUE(handleUntil([claims] { return loggedCount("processWelcomeMissionReward : ") > claims; }));
    EXPECT_EQ(loggedCount("processTbUserEventAllGet : "), userData + 1) << "handled after the claim";
    EXPECT_TRUE(mission(8001)->is_reward) << "the claim stands";
    EXPECT_TRUE(WelcomeMissionMgr::instance()->takeReward(mission(8001)));

    // Asked after the claim's answer, the data says what the server holds; any second claim went before it.
    sendAndHandle("processTbUserEventAllGet", [] { return Comm::instance()->tbUserEventAllGet(); });
    EXPECT_EQ(postedActions("welcome_mission_reward").size(), 1u) << "one claim, paid once";
    EXPECT_FALSE(mission(8001)->is_reward);
    EXPECT_EQ(loggedCount("ERRMSG CLIENT:"), restarts);
}

struct RefusalCase {
    const char* action;
    const char* handler;
    bool (*send)();
};

class WelcomeMissionRefusalThread : public WelcomeMissionRewardServerThread,
                                    public ::testing::WithParamInterface<RefusalCase> {};

// A refusal restarts once, with the server's message; the restart replaces the stage, so one case a test.
TEST_P(WelcomeMissionRefusalThread, ARefusalRestartsWithTheServersMessage) {
    const RefusalCase& c = GetParam();
    server.scriptAction(c.action, devserver::ScriptedReply::refusal(std::string("NO ") + c.action));
    const int restarts = loggedCount("ERRMSG CLIENT:");
    ASSERT_TRUE(c.send());
    ASSERT_TRUE(handleUntil([restarts] { return loggedCount("ERRMSG CLIENT:") > restarts; }));
    tick(3);
    EXPECT_EQ(loggedCount("ERRMSG CLIENT:"), restarts + 1) << "one restart";
    EXPECT_TRUE(logged(std::string("ERRMSG CLIENT:") + c.handler + " failure."));
    EXPECT_TRUE(logged(std::string("ERRMSG SERVER:NO ") + c.action));
}

INSTANTIATE_TEST_SUITE_P(
    BothRewards, WelcomeMissionRefusalThread,
    ::testing::Values(RefusalCase{"welcome_mission_reward", "processWelcomeMissionReward",
                                  [] { return Comm::instance()->welcomeMissionReward(8001); }},
                      RefusalCase{"welcome_mission_complete_reward", "processWelcomeMissionCompleteReward",
                                  [] { return Comm::instance()->welcomeMissionCompleteReward(); }}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.handler); });

}  // namespace
}  // namespace comm_test
