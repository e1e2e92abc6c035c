// The friend-invitation popup through the real dispatcher and the development server: the steps, marks
// and gauge at an invited count, a claim by a tap, a refused claim, the checked count format and the end of
// the event while the popup is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Adjust/AdjustCaller.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Event/EventMgr.h"
#include "Hud/HudEventPopup.h"
#include "Mail/MailMgr.h"
#include "InviteFriendEvent/InviteFriendEventRewardItem.h"
#include "InviteFriendEvent/InviteFriendEventUI.h"
#include "InviteFriendEvent/InviteFriendMark.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "devserver/ScriptedReply.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprites/Scale9Sprite.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/support/CommFixture.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace comm_test {
namespace {

constexpr int kEventId = 9101;  // event_info.json: steps at 1, 3, 5, 7 and 10 friends
// Inside the event's period, so the event is valid from login on.
constexpr long kNow = 1700000000;

// Logs in to a stage with the event running and opens the popup against scripted server answers.
// The log tells when an answer has been handled, which is later than when the request was posted.
class InviteFriendEventThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        stage = logInToEvents(kNow);
    }

    // Scripts the answer to the request the popup sends as it opens, so call it before opening.
    // Both numbers are counts of friends and not slots: a reward_count of 1 means that the step at
    // 1 friend, slot 0, has been received.
    void answerUserData(int count, int rewardCount) {
        Json::Value element = json(R"({"result": true, "event_id": 9101})");
        element["event_value"]["count"] = count;
        element["event_value"]["reward_count"] = rewardCount;
        Json::Value answer;
        answer["result_list"].append(element);
        server.scriptAction("tb_user_event_get", devserver::ScriptedReply::answer(answer));
    }

    // Opened as the HUD's event box opens it, its user data answered.
    InviteFriendEventUI* openPopup() {
        // Taken before the opening, because the log keeps the entries of earlier openings. Waiting
        // for more than this number waits for the answer to this one.
        const int answers = loggedCount("processTbUserEventGet : ");
        openEventPopupOnStage<InviteFriendEventUI>(StageTag::kInviteFriendEvent);
        handleUntil([answers] { return loggedCount("processTbUserEventGet : ") > answers; });
        step(30);  // the open timeline
        // Looked up again on the stage, so a popup that closed itself meanwhile gives null and not
        // a dangling pointer.
        return popup();
    }
    InviteFriendEventUI* popup() const {
        return dynamic_cast<InviteFriendEventUI*>(stage->getChildByTag(StageTag::kInviteFriendEvent));
    }
    static InviteFriendEvent* event() { return EventMgr::instance()->getValidInviteFriendEvent(); }

    template <class Node>
    static Node* slotNode(InviteFriendEventUI* shown, const char* prefix, int slot) {
        // Slots count from 0 and the layout's names from 1: slot 2 with the prefix "reward" is
        // "reward3".
        return CommonUtil::getChildByName<Node>(shown, prefix + std::to_string(slot + 1));
    }
    // The state timeline running or, once run, the last one completed.
    static std::string itemTimeline(InviteFriendEventUI* shown, int slot) {
        auto* item = slotNode<InviteFriendEventRewardItem>(shown, "reward", slot);
        engine::AnimationManager* manager = item ? item->getAnimationManager() : nullptr;
        if (!manager) return "<none>";
        // A state timeline may have ended by the time it is read, and then only the last completed
        // name tells the state.
        const char* running = manager->getRunningSequenceName();
        return running ? running : manager->getLastCompletedSequenceName();
    }
    static float gaugeWidth(InviteFriendEventUI* shown) {
        auto* gauge = CommonUtil::getChildByName<engine::Scale9Sprite>(shown, "gauge");
        // No expected width is negative, so a missing gauge can't pass for an empty one.
        return gauge ? gauge->getPreferredSize().width : -1.f;
    }
    static std::size_t gameEvents(int type) {
        return platform::attributionRecorder().eventsWithToken(AdjustCaller::instance()->gameEventToken(type)).size();
    }
    // The ASSERT ends only this helper and not the test calling it. The test goes on, with the
    // failure recorded.
    void tapReward(InviteFriendEventUI* shown, int slot) {
        auto* item = slotNode<InviteFriendEventRewardItem>(shown, "reward", slot);
        ASSERT_NE(item, nullptr);
        testkit::tap(CommonUtil::getChildByName<engine::Node>(item, "btn_reward"));
        step(2);  // a button acts on the frame after its release
    }

    CountingStage* stage = nullptr;
};

TEST_F(InviteFriendEventThread, StepsMarksAndTheGaugeFollowTheInvitedCount) {
    struct Case {
        int count;
        std::vector<bool> marks;
        std::vector<std::string> timelines;
        float gauge;  // marks at x 150, 230, ..., 470; the gauge starts at x 70
    };
    // The gauge runs evenly between neighbouring marks. Four friends lie halfway between the step
    // at 3 (x 230) and the one at 5 (x 310), so it ends at x 270 and is 270 - 70 = 200 wide.
    // Twelve is past the last step and stops at its mark, 470 - 70 = 400.
    const Case cases[] = {
        {0, {false, false, false, false, false},
         {"item_currency_default", "item_currency_default", "item_default", "item_default", "default"}, 0.f},
        {4, {true, true, false, false, false},
         {"item_currency_get", "item_currency_get", "item_default", "item_default", "default"}, 200.f},
        {12, {true, true, true, true, true}, {"item_currency_get", "item_currency_get", "item_get", "item_get", "get"}, 400.f},
        // A count below zero from the server leaves the gauge empty, never of a negative width.
        {-3, {false, false, false, false, false},
         {"item_currency_default", "item_currency_default", "item_default", "item_default", "default"}, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Nothing received yet, so a reached step shows a "get" timeline and not a "complete" one.
        answerUserData(c.count, 0);
        InviteFriendEventUI* shown = openPopup();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(testkit::labelText(shown, "lbl_count"), std::to_string(c.count));
        // Each row of the table needs an entry for every slot, as the vectors are indexed without
        // a bounds check.
        for (int slot = 0; slot < InviteFriendEventUI::kSlots; ++slot) {
            SCOPED_TRACE(slot);
            auto* mark = slotNode<InviteFriendMark>(shown, "mark", slot);
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->isVisible(), c.marks[slot]);
            EXPECT_EQ(itemTimeline(shown, slot), c.timelines[slot]);
        }
        EXPECT_FLOAT_EQ(gaugeWidth(shown), c.gauge);
        EXPECT_EQ(testkit::labelText(shown, "lbl_num3"), "5 friends");
        // Closed so that the next case opens a popup of its own and asks for that case's count.
        shown->close();
    }
}

TEST_F(InviteFriendEventThread, ATapClaimsEveryReachedStepOnceAndTheAnswerRaisesTheMailMark) {
    answerUserData(5, 1);  // received up to step 1, reached step 3
    InviteFriendEventUI* shown = openPopup();
    ASSERT_NE(shown, nullptr);
    // Slot 0 has been received and slot 3 needs 7 friends where 5 are invited. Neither tap may
    // post a claim.
    for (int untouched : {0, 3}) {
        SCOPED_TRACE(untouched);
        tapReward(shown, untouched);
        EXPECT_TRUE(postedActions("tb_user_event_reward_check_by_id").empty());
    }
    const int coins = InventoryMgr::instance()->getCurrency(CURRENCY_COIN);
    // Makes sure the mark is off beforehand, so the one seen later comes from the claim.
    ASSERT_FALSE(MailMgr::instance()->isMailNew());
    // A tap on the step at 3 friends also takes the one at 5, which has been reached too. That is
    // why the index goes from 0 straight to 2 and both items turn complete.
    tapReward(shown, 1);
    EXPECT_EQ(event()->rewarded_index, 2) << "received before the server answers";
    EXPECT_EQ(itemTimeline(shown, 1), "item_currency_complete");
    EXPECT_EQ(itemTimeline(shown, 2), "item_complete");
    EXPECT_EQ(itemTimeline(shown, 3), "item_default");
    // One event for each step this tap claims, 24 and 25, while 23 stays at zero.
    EXPECT_EQ(gameEvents(24), 1u);
    EXPECT_EQ(gameEvents(25), 1u);
    EXPECT_EQ(gameEvents(23), 0u);
    const auto rewards = platform::analyticsRecorder().eventsNamed("te_activity_attend");
    ASSERT_EQ(rewards.size(), 1u);
    // Three of the five steps are received now: 3 * 100 / 5 = 60. Two steps in one tap still make
    // a single analytics event.
    EXPECT_EQ(rewards[0]["properties"]["complete_rate"].asInt(), 60);
    step(90);  // both fly-ins, the second a second after the first
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), coins) << "the rewards come as mail";

    // The mail mark depends on the server's answer, so this has to be handled before the checks
    // below.
    ASSERT_TRUE(handleUntil([this] { return logged("processTbUserEventRewardCheckById : "); }));
    const std::vector<Json::Value> claims = postedActions("tb_user_event_reward_check_by_id");
    ASSERT_EQ(claims.size(), 1u);
    // One claim naming the event once, although it covers two steps.
    EXPECT_EQ(claims[0]["data"]["event_id_list"], json("[9101]"));
    EXPECT_TRUE(MailMgr::instance()->isMailNew()) << "the rewards arrive as mail";
    tapReward(shown, 2);
    EXPECT_EQ(postedActions("tb_user_event_reward_check_by_id").size(), 1u) << "a received step claims nothing";
}

// The popup asks for fresh user data as it opens; a step tapped before that answer is handled stays
// received, and a second tap sends no second claim nor its attribution and analytics events.
TEST_F(InviteFriendEventThread, AStepTappedBeforeTheOpeningsDataIsHandledStaysReceived) {
    answerUserData(5, 1);
    InviteFriendEventUI* shown = openPopup();
    ASSERT_NE(shown, nullptr);
    shown->close();
    // Gives the closing popup its frames, so the lookup by tag below finds the new one.
    step(30);
    const int answers = loggedCount("processTbUserEventGet : ");
    // Opened directly, because openPopup would wait for the very answer that must still be
    // outstanding here.
    openEventPopupOnStage<InviteFriendEventUI>(StageTag::kInviteFriendEvent);
    shown = popup();
    ASSERT_NE(shown, nullptr);
    // Without this precondition the test would prove nothing: the tap has to come before the
    // answer.
    ASSERT_EQ(loggedCount("processTbUserEventGet : "), answers) << "the opening's data not yet handled";
    tapReward(shown, 1);
    ASSERT_EQ(event()->rewarded_index, 2);
    ASSERT_TRUE(handleUntil([this] { return logged("processTbUserEventRewardCheckById : "); }));
    // The opening's answer still says that only slot 0 was received. It arrives while the claim is
    // under way and must not lower the index from 2 to 0, or both steps could be claimed again.
    EXPECT_GT(loggedCount("processTbUserEventGet : "), answers) << "handled before the claim's answer";
    EXPECT_EQ(event()->rewarded_index, 2) << "the claim stands";
    step(30);
    // Both steps of the claim are tapped again, on the popup now on the stage. The counts below
    // must stay at one.
    tapReward(popup(), 1);
    tapReward(popup(), 2);
    step(90);
    EXPECT_EQ(postedActions("tb_user_event_reward_check_by_id").size(), 1u);
    EXPECT_EQ(gameEvents(24), 1u);
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("te_activity_attend").size(), 1u);
}

// The popup marks the step received before the server agrees, so a refusal has to undo that. It
// does so by asking for the user data and taking over the counts in the answer, not by restoring a
// saved state.
TEST_F(InviteFriendEventThread, ARefusedClaimAsksForTheUserDataAgain) {
    answerUserData(4, 1);
    InviteFriendEventUI* shown = openPopup();
    ASSERT_NE(shown, nullptr);
    // Scripted before the tap, since the tap posts the claim.
    server.scriptAction("tb_user_event_reward_check_by_id", devserver::ScriptedReply::refusal("no reward"));
    ASSERT_FALSE(MailMgr::instance()->isMailNew());
    tapReward(shown, 1);
    EXPECT_EQ(itemTimeline(shown, 1), "item_currency_complete");
    ASSERT_TRUE(handleUntil([this] { return logged("Assert failed: UserEventRewardCheckById failed"); }));
    // The first answer belongs to the opening, the second to the request that follows the refusal.
    ASSERT_TRUE(handleUntil([] { return loggedCount("processTbUserEventGet : ") == 2; }));
    EXPECT_EQ(postedActions("tb_user_event_get").size(), 2u);
    // Here the server's lower count does win, unlike an answer that arrives while a claim is still
    // pending.
    EXPECT_EQ(event()->rewarded_index, 0) << "the server's counts again";
    // Back to claimable, so the player can tap the step again.
    EXPECT_EQ(itemTimeline(shown, 1), "item_currency_get");
    EXPECT_FALSE(MailMgr::instance()->isMailNew());
}

TEST_F(InviteFriendEventThread, TheStepCountTextGoesThroughTheCheckedFormat) {
    // Set before the opening, when the labels get their texts. In printf a %n writes through a
    // pointer argument, so such a text must not be formatted. The label shows it as it stands,
    // with even the %d left in place.
    STR::setLangInfo(json(R"({"langinfo": [{"id": "FRIENDS_COUNT", "name": "%d%n friends", "type": "UI"}]})"));
    InviteFriendEventUI* shown = openPopup();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(testkit::labelText(shown, "lbl_num1"), "%d%n friends");
}

TEST_F(InviteFriendEventThread, AnEventThatEndsWhileOpenSaysSoAndCloses) {
    InviteFriendEventUI* shown = openPopup();
    ASSERT_NE(shown, nullptr);
    // Exactly the end time, which shows that the end is exclusive: at that second the event is
    // over already.
    EnvMgr::instance()->setCurrentTime(event()->end_time);
    // Enough frames for the popup to notice the end and run its closing.
    step(70);
    EXPECT_EQ(popup(), nullptr);
    bool told = false;
    // The message hangs on the stage and not on the popup, so it outlives it. Other boxes may be
    // open too, hence the search through all of them.
    for (MsgBox* box : testkit::childrenOf<MsgBox>(stage)) {
        told = told || testkit::labelText(box, "text") == "The event has ended.";
    }
    EXPECT_TRUE(told);
}

TEST_F(InviteFriendEventThread, AnEventOfFewerThanFiveStepsHidesTheEmptySlotsAndClaimsNothing) {
    // Replaces the event's five steps with three, two of them at the same count of 1. This has to
    // happen before the popup opens and builds its slots.
    EventMgr::instance()->initInfo(json(R"({"eventinfo": {"FRIEND_INVITE": [{"event_id": 9101,
        "event_type": "FRIEND_INVITE", "device_type": ["android"], "start_time": 1690000000, "end_time": 2000000000,
        "event_detail": [{"condition": {"count": 1}, "reward": {"type": "CURRENCY", "id": 1, "value": 10}},
                         {"condition": {"count": 1}, "reward": {"type": "CURRENCY", "id": 2, "value": 5}},
                         {"condition": {"count": 3}, "reward": {"type": "CURRENCY", "id": 2, "value": 50}}]}]}})"));
    // Four friends reach all three steps, so the empty gauge and the missing claim below come from
    // the number of steps and not from the count.
    answerUserData(4, 0);
    InviteFriendEventUI* shown = openPopup();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(slotNode<InviteFriendEventRewardItem>(shown, "reward", 3)->isVisible());
    EXPECT_FLOAT_EQ(gaugeWidth(shown), 0.f) << "the layout's width: no gauge without five steps";
    tapReward(shown, 0);
    EXPECT_TRUE(postedActions("tb_user_event_reward_check_by_id").empty());
}

TEST_F(InviteFriendEventThread, ACopiedLinkGoesToThePasteBoardAndIsConfirmed) {
    InviteFriendEventUI* shown = openPopup();
    ASSERT_NE(shown, nullptr);
    testkit::tap(CommonUtil::getChildByName<engine::Node>(shown, "btn_copy_url"));
    // The button acts a frame after its release, so the call is recorded only once these frames
    // have run.
    step(2);
    const auto copies = activity->calls().callsNamed("sendToPastBoard");
    // Exactly one call for one tap. The check also guards the access to the first element below.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].arguments.at(0), EnvMgr::instance()->getInviteFriendURL());
}

}  // namespace
}  // namespace comm_test
