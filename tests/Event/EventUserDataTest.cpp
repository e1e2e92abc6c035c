// The player's event data through the real dispatcher and the development server: the packaged answer
// fills the welcome programme and the toy set, and each entry reaches the reader of its record's kind.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Event/EventMgr.h"
#include "devserver/ScriptedReply.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CommFixture.h"

namespace comm_test {
namespace {

// Lies inside the settlement's start and end times below, and 10000 seconds after the
// target_start_time sent for the welcome programme.
constexpr long kNow = 1700000000;  // the login's server time

// Runs each test as a logged-in player with the packaged events loaded. Tests send a request
// through Comm, wait for its handler's log line, then read the records held by EventMgr.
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
        // Added to the parsed packaged events before initInfo, so the settlement is loaded the
        // same way as the rest. Its tiers need 5 and 10.
        events["eventinfo"]["TOY_PLACED"].append(json(R"({"event_id": 9301, "event_type": "TOY_PLACED",
            "device_type": ["android"], "start_time": 1690000000, "end_time": 2000000000,
            "event_detail": [{"reward": {"event_reward_list": [{"id": 5}, {"id": 10}]}}]})"));
        EventMgr::instance()->initInfo(events);
    }

    // Sends a request and waits until its handler has logged once more. The count is taken before
    // sending, so a line left by an earlier answer cannot end the wait. ASSERT_TRUE needs a
    // function returning void, so the result is not handed back.
    void handle(const std::string& handler, const std::function<void(Comm*)>& send) {
        const int handled = loggedCount(handler + " : ");
        send(Comm::instance());
        ASSERT_TRUE(handleUntil([&] { return loggedCount(handler + " : ") > handled; }));
    }
    // The casts here and below are unchecked: each id must belong to a loaded record of exactly
    // that type.
    static WelcomeMissionEvent* welcome() { return static_cast<WelcomeMissionEvent*>(EventMgr::instance()->getEventById(9501)); }
    static ToySetEvent* toySet() { return static_cast<ToySetEvent*>(EventMgr::instance()->getEventById(9401)); }
    static SettlementEvent* settlement() { return static_cast<SettlementEvent*>(EventMgr::instance()->getEventById(9301)); }
    // What the three records hold of the player's data, in one line.
    static std::string progress() {
        // In "welcome 1 2! 1 0 6 3 2 0; set 1/3; settlement 0/0" the first 1 is the target type
        // and the next seven numbers are mission values, with "!" for notified and "r" for
        // rewarded. The set shows toys got out of toys listed, the settlement its count and
        // reward_count.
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
    // Called after progress() was compared, because that text follows the order of the list which
    // this call changes.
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
    // The cases build on each other, so each expected text includes what the earlier ones set. In
    // the 9501 entry, 8002 is sent as 9 but reads 5, and the missions it does not list keep their
    // values. The last four entries must leave the text as it was.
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
    // Makes sure the first case really changes something; otherwise an ignored answer would pass
    // too.
    EXPECT_NE(before, cases[0].progress);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        Json::Value answer;
        // Skipping the element's opening brace joins the two texts into one object: {"result":
        // true, "event_id": 9301, ...}.
        answer["result_list"].append(json(std::string(R"({"result": true, )") + (c.element + 1)));
        server.scriptAction("tb_user_event_get", devserver::ScriptedReply::answer(answer));
        // The request names 9501 in every case, while the entry in the answer may carry another
        // id. The record is therefore found by the answer's event_id, not by the one asked for.
        handle("processTbUserEventGet", [](Comm* c) { c->tbUserEventGet(9501); });
        EXPECT_EQ(progress(), c.progress);
    }
    EXPECT_TRUE(logged("UserEventInfo is null (4242)"));
    EXPECT_EQ(EventMgr::instance()->getValidWelcomeMissionEvent(), welcome());
    EXPECT_EQ(loggedCount("ERRMSG CLIENT:"), 0) << "never a restart";
}

// A claim made on the device stands through user data asked before its answer, whatever that data says;
// data asked after the claim's answer decides (here the server never had it).
TEST_F(EventUserDataThread, AClaimStandsThroughUserDataAskedBeforeItsAnswerAndLaterDataDecides) {
    // claim changes the record as the device would, and claimed tells whether that change still
    // holds. Both are plain function pointers, so the lambdas given for them cannot capture
    // anything.
    struct Case {
        int eventId;
        const char* serverValue;  // what the server held before the claim
        void (*claim)(EventInfo& event);
        bool (*claimed)(const EventInfo& event);
    };
    // Each serverValue must leave a reward unclaimed. For 9301, a count of 7 with nothing paid
    // leaves tier 5 waiting; the claim sets reward_count to 5, and tier 10 is still out of reach,
    // so nothing waits. For 9101, a count of 5 must reach index 2, the value claimed looks for.
    const Case cases[] = {
        {9101, R"({"count": 5, "reward_count": 1})",
         [](EventInfo& e) {
             auto& invite = static_cast<InviteFriendEvent&>(e);
             invite.rewarded_index = invite.reached_index;
         },
         [](const EventInfo& e) { return static_cast<const InviteFriendEvent&>(e).rewarded_index == 2; }},
        {9301, R"({"count": 7, "reward_count": 0})",
         [](EventInfo& e) { static_cast<SettlementEvent&>(e).reward_count = 5; },
         [](const EventInfo& e) { return !static_cast<const SettlementEvent&>(e).isYetReward(); }},
        {9401, R"({"is_received_reward": false, "toy_get_info": [{"toy_id": 11, "is_get": true},
            {"toy_id": 12, "is_get": true}, {"toy_id": 29, "is_get": true}]})",
         [](EventInfo& e) { static_cast<ToySetEvent&>(e).is_received_reward = true; },
         [](const EventInfo& e) { return !static_cast<const ToySetEvent&>(e).isYetReward(); }},
        {5001, R"({"currency_login": {"1": {"is_reward": true, "is_get": false}}})",
         [](EventInfo& e) {
             auto& stamp = static_cast<LoginStampEvent&>(e);
             stamp.rewards[0].is_get = true;
             stamp.claimable = false;
         },
         [](const EventInfo& e) {
             const auto& stamp = static_cast<const LoginStampEvent&>(e);
             return stamp.rewards[0].is_get && !stamp.claimable;
         }},
    };
    // Taken before the loop, so the check at the end covers just the lines logged by these cases.
    const int restarts = loggedCount("ERRMSG CLIENT:");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eventId);
        Json::Value answer;
        Json::Value element = json(R"({"result": true})");
        element["event_id"] = c.eventId;
        element["event_value"] = json(c.serverValue);
        answer["result_list"].append(element);
        server.scriptAction("tb_user_event_get", devserver::ScriptedReply::answer(answer));
        const auto askUserData = [&c](Comm* comm) { comm->tbUserEventGet(c.eventId); };
        // Brings the record to the server's unclaimed state first; without that, the later checks
        // could pass on a claim that was already there.
        handle("processTbUserEventGet", askUserData);
        // The pointer is kept through the later answers, which relies on user data being written
        // into the same record.
        EventInfo* event = EventMgr::instance()->getEventById(c.eventId);
        ASSERT_NE(event, nullptr);
        ASSERT_FALSE(c.claimed(*event));

        // Asked before the claim, answered after the device took it.
        const int claims = loggedCount("processTbUserEventRewardCheckById : ");
        // The order matters: the data request goes out first, then the record changes, then the
        // claim is sent. No handleUntil runs in between, and the wait afterwards is for the
        // claim's handler.
        ASSERT_TRUE(Comm::instance()->tbUserEventGet(c.eventId));
        c.claim(*event);
        ASSERT_TRUE(Comm::instance()->tbUserEventRewardCheckById(c.eventId));
        ASSERT_TRUE(handleUntil([claims] { return loggedCount("processTbUserEventRewardCheckById : ") > claims; }));
        // The data asked for earlier still described the reward as unclaimed, for example
        // reward_count 0 for 9301, and must not undo the claim.
        EXPECT_TRUE(c.claimed(*event)) << "the claim stands";

        // With the claim answered, nothing holds the server's value back any more: for 9301,
        // reward_count goes from 5 back to 0 and tier 5 waits again.
        handle("processTbUserEventGet", askUserData);
        EXPECT_FALSE(c.claimed(*event)) << "data asked after the answer decides";
    }
    EXPECT_EQ(loggedCount("ERRMSG CLIENT:"), restarts);
}

}  // namespace
}  // namespace comm_test
