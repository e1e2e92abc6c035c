// The user-event answers through the real dispatcher and the development server: each entry applied to
// its event by type, an unknown event logged, refusals only reported, and the invitation's reward check.
#include <gtest/gtest.h>

#include <string>

#include "Event/EventMgr.h"
#include "Frame/FileMgr.h"
#include "Mail/MailMgr.h"
#include "devserver/ScriptedReply.h"
#include "tests/support/CommFixture.h"

namespace comm_test {
namespace {

// Lies between the start 1690000000 and the end 2000000000 that SetUp gives both events, so both
// are running.
constexpr long kNow = 1700000000;

// Starts each test with two known events: the invitation 9101, with steps at 1, 3, 5, 7 and 10
// friends, and the event 9301, which has no steps. The id 4242 used in the answers belongs to
// neither and stands for an unknown event.
class CommUserEventThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        packagedContent();
        stage = logInAsDeveloper();
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        stage->initUI();  // the HUD, whose mail mark the reward check raises
        // Lets this answer be handled before the clock and the events are set below, so the tests
        // begin with that exchange finished.
        ASSERT_TRUE(handleUntil([this] { return logged("processToyCompositeEventGet : "); }));
        EnvMgr::instance()->setCurrentTime(kNow);
        EventMgr::instance()->initInfo(json(R"({"eventinfo": {
            "FRIEND_INVITE": [{"event_id": 9101, "event_type": "FRIEND_INVITE", "device_type": ["android"],
                "start_time": 1690000000, "end_time": 2000000000,
                "event_detail": [{"condition": {"count": 1}}, {"condition": {"count": 3}}, {"condition": {"count": 5}},
                                 {"condition": {"count": 7}}, {"condition": {"count": 10}}]}],
            "TOY_PLACED": [{"event_id": 9301, "event_type": "TOY_PLACED", "device_type": ["android"],
                "start_time": 1690000000, "end_time": 2000000000, "event_detail": []}]}})"));
    }

    // The list is pasted into the body as text, so it has to be valid JSON by itself.
    void answer(const char* action, const char* resultList) {
        server.scriptAction(action, devserver::ScriptedReply::answer(json(std::string("{\"result_list\": ") + resultList + "}")));
    }
    template <class Send>
    void sendAndHandle(Send send, const std::string& handler) {
        // Counted before sending: the wait ends only with a new line of the handler and not with
        // one from an earlier case in the same test.
        const int handled = loggedCount(handler + " : ");
        send(Comm::instance());
        ASSERT_TRUE(handleUntil([&] { return loggedCount(handler + " : ") > handled; }));
    }
    // Asks the manager on every call, so an expectation sees the event as it stands after the
    // answer.
    static InviteFriendEvent* invite() { return EventMgr::instance()->getValidInviteFriendEvent(); }

    CountingStage* stage = nullptr;
};

// Neither the refusal in front, the unknown event nor the list that is a mere string keeps the
// other entries from being applied.
TEST_F(CommUserEventThread, EveryEntryReachesItsEventAndAnUnknownOneIsOnlyLogged) {
    answer("tb_user_event_all_get", R"([
        {"result": false, "message": "busy"},
        {"result": true, "user_event_list": [
            {"event_id": 4242, "event_value": {"count": 9}},
            {"event_id": 9301, "event_value": {"count": 6, "reward_count": 2}},
            {"event_id": 9101, "event_value": {"count": 4, "reward_count": 1}}]},
        {"result": true, "user_event_list": "none"}])");
    sendAndHandle([](Comm* c) { c->tbUserEventAllGet(); }, "processTbUserEventAllGet");
    EXPECT_TRUE(logged("Assert failed: UserEventAllGet failed"));
    EXPECT_TRUE(logged("UserEventInfo is null (4242)"));
    // The cast is unchecked and rests on 9301 having been set up with the type TOY_PLACED.
    EXPECT_EQ(static_cast<SettlementEvent*>(EventMgr::instance()->getEventById(9301))->count, 6);
    EXPECT_EQ(invite()->count, 4);
    // The indexes count from 0 and name the last step whose count is covered. A count of 4 covers
    // the steps 1 and 3 but not 5, which gives index 1; the reward_count of 1 covers only the
    // first step, which gives index 0.
    EXPECT_EQ(invite()->reached_index, 1);
    EXPECT_EQ(invite()->rewarded_index, 0);
    EXPECT_EQ(loggedCount("ERRMSG CLIENT:"), 0) << "never a restart";
}

TEST_F(CommUserEventThread, OneEventsAnswerAppliesItsElementsAndOnlyReportsARefusal) {
    answer("tb_user_event_get", R"([{"result": false}, {"result": true, "event_id": 9101,
                                     "event_value": {"count": 12, "reward_count": 3}}])");
    sendAndHandle([](Comm* c) { c->tbUserEventGet(9101); }, "processTbUserEventGet");
    EXPECT_TRUE(logged("Assert failed: UserEventGet failed"));
    // A count of 12 is past the highest step, 10, so the index stays at the last one, 4. The
    // reward_count of 3 is measured against the same steps: it covers 1 and 3, hence index 1 below
    // and not 2.
    EXPECT_EQ(invite()->reached_index, 4);
    EXPECT_EQ(invite()->rewarded_index, 1);
    EXPECT_EQ(loggedCount("ERRMSG CLIENT:"), 0) << "never a restart";
}

TEST_F(CommUserEventThread, AnInvitationsRewardCheckRemovesTheMarkerAndRaisesTheMailMark) {
    // The marker has to exist beforehand, or its absence at the end would prove nothing.
    FileMgr::saveFile("UserEventRewardCheckInvite", "1", 1);
    // The event in front is known but is no invitation. The walk passes over it and still reaches
    // 9101.
    answer("tb_user_event_reward_check_by_id", R"([{"result": true, "event_id": 9301}, {"result": true, "event_id": 9101}])");
    sendAndHandle([](Comm* c) { c->tbUserEventRewardCheckById(9101); }, "processTbUserEventRewardCheckById");
    EXPECT_FALSE(FileMgr::isExist("", "UserEventRewardCheckInvite", false));
    EXPECT_TRUE(MailMgr::instance()->isMailNew());
    EXPECT_TRUE(postedActions("tb_user_event_get").empty()) << "nothing was refused";
}

// By type the walk needs no event record: an invitation's type raises the mail mark; a refusal is only reported.
TEST_F(CommUserEventThread, ARewardCheckByTypeRaisesTheMailMarkForAnInvitationsType) {
    const struct {
        const char* name;
        const char* resultList;
        bool mailMark;
    } cases[] = {
        {"another type", R"([{"result": true, "event_type": "TOY_SET"}])", false},
        {"no type", R"([{"result": true, "event_type": 7}])", false},
        // Last: the mark stays up once raised.
        {"an invitation after a refusal", R"([{"result": false, "message": "busy"}, {"result": true, "event_type": "FRIEND_INVITE"}])", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, because an invitation's answer removes it.
        FileMgr::saveFile("UserEventRewardCheckInvite", "1", 1);
        answer("tb_user_event_reward_check_by_type", c.resultList);
        // The request names FRIEND_INVITE each time; what decides the outcome is the type in the
        // answer. A type that is a number counts as no invitation.
        sendAndHandle([](Comm* comm) { comm->tbUserEventRewardCheckByType({"FRIEND_INVITE"}); },
                      "processTbUserEventRewardCheckByType");
        EXPECT_EQ(MailMgr::instance()->isMailNew(), c.mailMark);
        // Marker and mail mark change together: the file is gone exactly when the mark is up.
        EXPECT_EQ(FileMgr::isExist("", "UserEventRewardCheckInvite", false), !c.mailMark);
    }
    // Counted after all three cases, of which only the last holds a refusal.
    EXPECT_EQ(loggedCount("Assert failed: UserEventRewardCheckByType failed"), 1);
    EXPECT_EQ(loggedCount("ERRMSG CLIENT:"), 0) << "never a restart";
}

// Here an unknown event stops the walk, while the answer with all events merely logs it and goes
// on. The invitation stands last in the list, so the marker and the mail mark stay untouched.
TEST_F(CommUserEventThread, TheRewardCheckWalkEndsAtTheFirstUnknownEvent) {
    FileMgr::saveFile("UserEventRewardCheckInvite", "1", 1);
    answer("tb_user_event_reward_check_by_id",
           R"([{"result": true, "event_id": 4242}, {"result": false}, {"result": true, "event_id": 9101}])");
    sendAndHandle([](Comm* c) { c->tbUserEventRewardCheckById(9101); }, "processTbUserEventRewardCheckById");
    EXPECT_TRUE(FileMgr::isExist("", "UserEventRewardCheckInvite", false));
    EXPECT_FALSE(MailMgr::instance()->isMailNew());
    EXPECT_FALSE(logged("UserEventRewardCheckById failed")) << "the elements after it are not looked at";
    EXPECT_EQ(loggedCount("ERRMSG CLIENT:"), 0) << "never a restart";
}

}  // namespace
}  // namespace comm_test
