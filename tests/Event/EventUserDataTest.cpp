// The player's event data through the real dispatcher and the development server: the packaged answer
// fills the welcome programme and the toy set, and each entry reaches the reader of its record's kind.
#include <gtest/gtest.h>

#include <string>

#include "Event/EventMgr.h"
#include "devserver/ScriptedReply.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CommFixture.h"

namespace comm_test {
namespace {

constexpr long kNow = 1700000000;  // the login's server time

class EventUserDataThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        packagedContent();
        logInAsDeveloper();
        EnvMgr::instance()->setCurrentTime(kNow);
        // The packaged events and a settlement of the test's own.
        Json::Value events;
        SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/event_info.json"), events);
        events["eventinfo"]["TOY_PLACED"].append(json(R"({"event_id": 9301, "event_type": "TOY_PLACED",
            "device_type": ["android"], "start_time": 1690000000, "end_time": 2000000000,
            "event_detail": [{"reward": {"event_reward_list": [{"id": 5}, {"id": 10}]}}]})"));
        EventMgr::instance()->initInfo(events);
    }

    void handle(const std::string& handler, void (*send)(Comm*)) {
        const int handled = loggedCount(handler + " : ");
        send(Comm::instance());
        ASSERT_TRUE(handleUntil([&] { return loggedCount(handler + " : ") > handled; }));
    }
    static WelcomeMissionEvent* welcome() { return static_cast<WelcomeMissionEvent*>(EventMgr::instance()->getEventById(9501)); }
    static ToySetEvent* toySet() { return static_cast<ToySetEvent*>(EventMgr::instance()->getEventById(9401)); }
    static SettlementEvent* settlement() { return static_cast<SettlementEvent*>(EventMgr::instance()->getEventById(9301)); }
    // What the three records hold of the player's data, in one line.
    static std::string progress() {
        std::string text = "welcome " + std::to_string(welcome()->target_type);
        for (const WelcomeMission& mission : welcome()->missions[WelcomeMission::NEW]) {
            text += " " + std::to_string(mission.value) + (mission.notified ? "!" : "") + (mission.is_reward ? "r" : "");
        }
        text += "; set " + std::to_string(EventMgr::instance()->getToyCountFromSetEvent(9401)) + "/" +
                std::to_string(toySet()->toy_get_info.size()) + (toySet()->is_received_reward ? " received" : "");
        return text + "; settlement " + std::to_string(settlement()->count) + "/" + std::to_string(settlement()->reward_count);
    }
};

TEST_F(EventUserDataThread, ThePackagedAnswerStartsTheWelcomeProgrammeAndTheToySet) {
    ASSERT_EQ(EventMgr::instance()->getValidWelcomeMissionEvent(), nullptr) << "no player group before the data";
    handle("processTbUserEventAllGet", [](Comm* c) { c->tbUserEventAllGet(); });
    EXPECT_TRUE(logged("setData WelcomeMissionEvent : "));
    EXPECT_EQ(EventMgr::instance()->getValidWelcomeMissionEvent(), welcome());
    // The town level reached, the rest partway; nothing rewarded.
    EXPECT_EQ(progress(), "welcome 1 2! 1 0 6 3 2 0; set 1/3; settlement 0/0");
    EXPECT_GT(EventMgr::instance()->getWelcomeMissionEventRefreshTime(), 0);
    welcome()->reorderMission();
    EXPECT_EQ(welcome()->missions[WelcomeMission::NEW].front().mission_id, 8001) << "its reward waits: listed first";
    EXPECT_TRUE(EventMgr::instance()->isNewMarkToySetEvent()) << "not entered yet";
    EXPECT_EQ(loggedCount("ERRMSG CLIENT:"), 0);
}

// Each one-event answer goes to the reader of its record's kind; a value of no use changes nothing.
TEST_F(EventUserDataThread, EachEntryReachesItsRecordsReaderAndBadValuesChangeNothing) {
    handle("processTbUserEventAllGet", [](Comm* c) { c->tbUserEventAllGet(); });
    const std::string before = progress();
    struct Case {
        const char* element;
        std::string progress;
    };
    const Case cases[] = {
        {R"({"event_id": 9301, "event_value": {"count": 7, "reward_count": 5}})",
         "welcome 1 2! 1 0 6 3 2 0; set 1/3; settlement 7/5"},
        {R"({"event_id": 9401, "event_value": {"is_received_reward": true, "toy_get_info": [
            {"toy_id": 11, "is_get": true}, {"toy_id": 12, "is_get": true}, {"toy_id": 29, "is_get": true}]}})",
         "welcome 1 2! 1 0 6 3 2 0; set 3/3 received; settlement 7/5"},
        {R"({"event_id": 9501, "event_value": {"target_type": "NEW", "target_start_time": 1699990000,
            "mission": {"8001": 2, "8002": 9, "8007": 10}, "mission_reward": {"8001": true}}})",
         "welcome 1 2!r 5! 0 6 3 2 10!; set 3/3 received; settlement 7/5"},
        {R"({"event_id": 9401, "event_value": {}})", "welcome 1 2!r 5! 0 6 3 2 10!; set 3/3 received; settlement 7/5"},
        {R"({"event_id": 9501, "event_value": "NEW"})", "welcome 1 2!r 5! 0 6 3 2 10!; set 3/3 received; settlement 7/5"},
        {R"({"event_id": 9501})", "welcome 1 2!r 5! 0 6 3 2 10!; set 3/3 received; settlement 7/5"},
        {R"({"event_id": 4242, "event_value": {"count": 1}})",
         "welcome 1 2!r 5! 0 6 3 2 10!; set 3/3 received; settlement 7/5"},
    };
    EXPECT_NE(before, cases[0].progress);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        Json::Value answer;
        answer["result_list"].append(json(std::string(R"({"result": true, )") + (c.element + 1)));
        server.scriptAction("tb_user_event_get", devserver::ScriptedReply::answer(answer));
        handle("processTbUserEventGet", [](Comm* c) { c->tbUserEventGet(9501); });
        EXPECT_EQ(progress(), c.progress);
    }
    EXPECT_TRUE(logged("UserEventInfo is null (4242)"));
    EXPECT_EQ(EventMgr::instance()->getValidWelcomeMissionEvent(), welcome());
    EXPECT_EQ(loggedCount("ERRMSG CLIENT:"), 0) << "never a restart";
}

}  // namespace
}  // namespace comm_test
