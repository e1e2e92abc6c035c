// The toy lab through the real client and the development server: the skip at the price shown, the
// receive into a factory or the storage, the refusals that send nothing, and the answers that set a cross.
#include <gtest/gtest.h>

#include <string>

#include "Toy/Toy.h"
#include "ToyLab/ToyLabCrossGauge.h"
#include "ToyLab/ToyLabCrossSkipConfirmPopup.h"
#include "ToyLab/ToyLabMgr.h"
#include "Town/ObjectBalloon.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "devserver/ScriptedReply.h"
#include "engine/label/Label.h"
#include "tests/ToyLab/ToyLabFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace toylab_test {
namespace {

class ToyLabServerThread : public ToyLabFixture {
protected:
    // Searches the stage's own children, where the lab puts the popup when no crossing screen is
    // open. Null means that it has closed.
    ToyLabCrossSkipConfirmPopup* skipPopup() const { return testkit::firstChildOf<ToyLabCrossSkipConfirmPopup>(stage); }
    // The buy button tapped once the popup stands, and its press played out.
    void tapBuy(ToyLabCrossSkipConfirmPopup* popup) {
        // A third of a second lets the popup finish opening before the tap, and the half second
        // after it lets the button's press play, since the purchase follows the press.
        step(20, 1.f / 60);
        testkit::tap(CommonUtil::findNodeByNameRecursive(popup, "btn_buy"));
        step(30, 1.f / 60);
    }
    // The balloon's tap on a crossing lab opens the popup; its buy button is tapped.
    void buyFromThePopup() {
        lab->onIconTouch();
        ToyLabCrossSkipConfirmPopup* popup = skipPopup();
        ASSERT_NE(popup, nullptr);
        tapBuy(popup);
        // The popup closes whether the purchase went through or the gems fell short, so both
        // outcomes are judged afterwards on the lab, the wallet and the message.
        EXPECT_EQ(skipPopup(), nullptr);
    }
};

TEST_F(ToyLabServerThread, TheSkipPaysExactlyThePriceShownAndOneGemShortOffersTheShortfall) {
    struct Case {
        int gems;
        bool finishes;
        int gemsAfter;
        const char* message;
    };
    // At a price of 5, four gems are one short, so the lab goes on crossing and the message names
    // 1. Five gems are just enough and leave 0.
    for (const Case& c : {Case{4, false, 4, "You need 1 more gems. Buy gems?"}, Case{5, true, 0, ""}}) {
        SCOPED_TRACE(c.gems);
        cross(300, 600);  // half way: 5 of the 10 gems
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, c.gems, 0);
        buyFromThePopup();
        EXPECT_EQ(lab->getState(), c.finishes ? TOYLAB_STATE_FINISHED : TOYLAB_STATE_CROSSING);
        EXPECT_EQ(gems(), c.gemsAfter);
        EXPECT_EQ(messageShown(), c.message);
        // messageShown reads the newest box on the stage, so the shortfall offer has to go before
        // the next case expects none.
        closeMessages();
    }
    // Counted over both cases: a single action means that the attempt one gem short sent nothing.
    const std::vector<Json::Value> skips = sent("toy_composite_complete_cost");
    ASSERT_EQ(skips.size(), 1u);
    EXPECT_EQ(SafeJson::getInt64(skips[0], "client_action_id"), kLabId);
    EXPECT_EQ(SafeJson::getInt(skips[0], "complete_gem"), 5);
    // A lower bound, because the server time may move on from kNow while the frames are stepped.
    EXPECT_GE(SafeJson::getInt64(skips[0], "complete_time"), kNow);
    EXPECT_TRUE(tickUntil([this] { return logged("processToyCompositeCompleteCost : "); }));
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));
    EXPECT_FALSE(stage->isPacketLoadingVisible());
}

// The skip's gems and the lucky-cross ball's price are taken after their action is queued: the server
// takes them with it, so a price the wallet refuses then restarts to the server's figures.
TEST_F(ToyLabServerThread, APriceTakenAfterItsActionIsQueuedRestartsWhenTheWalletRefusesIt) {
    struct Case {
        const char* label;
        CURRENCY_TYPE currency;
        int price;
        bool taken;
    };
    // The result tells whether the price was taken, and a price of 0 counts as taken. The refused
    // case has to come last: the log is kept through the test, so its message would also be found
    // by a case after it.
    const Case cases[] = {
        {"gems held", CURRENCY_GEM, 5, true},
        {"nothing to take", CURRENCY_GEM, 0, true},
        {"a currency the wallet takes none of", CURRENCY_GEM_CAPSULE, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 15, 0);
        EXPECT_EQ(ToyLabMgr::takeQueuedPrice(c.currency, c.price, "the test's action"), c.taken);
        // From 15 gems the first case leaves 10 and the second 15. The third asks another
        // currency, so the gems stay at 15 as well.
        EXPECT_EQ(gems(), c.currency == CURRENCY_GEM ? 15 - c.price : 15);
        EXPECT_EQ(logged("ERRMSG CLIENT:the test's action: the wallet refused 5 of currency 7 after the action was queued."),
                  !c.taken);
    }
}

TEST_F(ToyLabServerThread, TheSkipPopupShowsThePriceInOneToTheBaseAndClosesWhenTheCrossEnds) {
    struct Case {
        int64_t elapsed;
        const char* price;
    };
    // The price is the base of 10 scaled by the time left and never below one: 600 of 600 seconds
    // give 10, 300 give 5, and the last 2 seconds, worth about 0.03, still cost 1.
    for (const Case& c : {Case{0, "10"}, Case{300, "5"}, Case{598, "1"}}) {
        SCOPED_TRACE(c.elapsed);
        cross(c.elapsed, 600);
        lab->showCrossSkipConfirmPopup();
        ToyLabCrossSkipConfirmPopup* popup = skipPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(CommonUtil::getChildByName<engine::Label>(popup, "lbl_skipCost")->getString(), c.price);
        // Closed and stepped away, so that skipPopup finds the next case's popup and not this one.
        popup->onClose(nullptr);
        step(2, 0.1f);
    }
    // One second is left, so moving the clock on by two puts it past the end while the popup is
    // open.
    cross(599, 600);
    lab->showCrossSkipConfirmPopup();
    ASSERT_NE(skipPopup(), nullptr);
    EnvMgr::instance()->setCurrentTime(kNow + 2);
    // 1.2 seconds of frames are enough to include the popup's next tick, on which it notices the
    // end.
    step(12, 0.1f);
    EXPECT_EQ(skipPopup(), nullptr) << "closed on the tick past the end";
    // A cross that ends by itself costs nothing, even with the skip popup open.
    EXPECT_EQ(gems(), 15);
}

TEST_F(ToyLabServerThread, ASkipWithoutAKnownPriceOrWithoutItsActionQueuedTakesNothing) {
    struct Case {
        const char* label;
        int ball;
        int64_t loginId;
        int64_t userId;
    };
    // Ball 999 has no row to take a price from. The other two have a known price, but their action
    // cannot be queued, which must be found out before the gems are taken.
    const Case cases[] = {
        {"the ball has no item row", 999, 1001, 1001},
        {"not logged in", kBearBall, 0, 0},
        {"visiting another town", kBearBall, 1001, 2002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EnvMgr::instance()->setLoginId(c.loginId);
        EnvMgr::instance()->setUserId(c.userId);
        cross(300, 600, c.ball);
        // Called directly with the right price for half way, so the refusal has to come from the
        // lab itself and not from the popup.
        lab->confirmCrossSkip(5);
        EXPECT_EQ(lab->getState(), TOYLAB_STATE_CROSSING);
        EXPECT_EQ(gems(), 15);
        // Checked before any tick, so an action that was queued and then sent could not slip past.
        EXPECT_EQ(Comm::getRequestQueueSize(), 0u);
    }
    EnvMgr::instance()->setLoginId(1001);
    EnvMgr::instance()->setUserId(1001);
    EXPECT_TRUE(sent("toy_composite_complete_cost").empty());
}

TEST_F(ToyLabServerThread, APopupOutlivingItsLabReadsOnlyItsOwnCopy) {
    cross(300, 600);
    lab->showCrossSkipConfirmPopup();
    ToyLabCrossSkipConfirmPopup* popup = skipPopup();
    ASSERT_NE(popup, nullptr);
    // The popup stays on the stage after its lab has left the map. The member is cleared at once
    // so that the rest of the test cannot reach the old lab.
    lab->removeFromMap();
    lab = nullptr;
    step(12, 0.1f);  // the popup ticks on its copy
    // The button still works, but there is no lab left to finish, so neither gems nor an action
    // may go out.
    tapBuy(popup);
    EXPECT_EQ(gems(), 15);
    EXPECT_TRUE(sent("toy_composite_complete_cost").empty());
}

TEST_F(ToyLabServerThread, AFinishedLabSendsItsBallToAFreeFactoryWhichMakesTheToy) {
    ASSERT_NE(placeFactory(), nullptr);
    finished();
    lab->onTouched(nullptr);
    EXPECT_TRUE(stage->isPacketLoadingVisible()) << "the ball moves out behind the wait layer";
    // One second of frames carries the move to its "done_move" moment. The receive is sent and the
    // lab emptied there, not at the tap.
    step(60, 1.f / 60);  // "done_move"
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    EXPECT_EQ(lab->getState(), TOYLAB_STATE_NONE);
    const std::vector<Json::Value> receives = sent("toy_composite_receive_locate");
    ASSERT_EQ(receives.size(), 1u);
    EXPECT_EQ(SafeJson::getInt64(receives[0], "client_action_id"), kLabId);
    EXPECT_EQ(SafeJson::getInt64(receives[0], "target_client_action_id"), kFactoryId);
    // The receive names the factory, and this second action starts the toy in it. Both must carry
    // the same factory id, or client and server would disagree on where the ball went.
    ASSERT_EQ(postedActions("tb_map_toy_make").size(), 1u);
    EXPECT_EQ(postedActions("tb_map_toy_make")[0]["data"]["map_toy_list"][0]["map_object_client_action_id"].asInt64(),
              kFactoryId);
    EXPECT_TRUE(tickUntil([this] { return logged("processToyCompositeReceive : "); }));
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));
}

TEST_F(ToyLabServerThread, ABallAboveThePlayersLevelGoesToTheStorageWithTargetZero) {
    // A factory with free slots is present on purpose, so the player's level 3 against the ball's
    // 5 is the sole reason for the storage.
    ASSERT_NE(placeFactory(), nullptr);
    finished(kHighBall);
    // The stock is compared with a reading taken before, so the test does not depend on what the
    // player holds from the login.
    const int held = InventoryMgr::instance()->getItemCount(kHighBall);
    lab->onTouched(nullptr);
    step(60, 1.f / 60);
    EXPECT_EQ(lab->getState(), TOYLAB_STATE_NONE);
    EXPECT_EQ(InventoryMgr::instance()->getItemCount(kHighBall), held + 1);
    EXPECT_EQ(messageShown(), STR::getUIText("TOYBALL_STORE_POPUP_TEXT_UNLOCK_LEVEL"));
    const std::vector<Json::Value> receives = sent("toy_composite_receive_locate");
    ASSERT_EQ(receives.size(), 1u);
    // A target of 0 tells the server that the ball went to the storage and to no factory.
    EXPECT_EQ(SafeJson::getInt64(receives[0], "target_client_action_id"), 0);
    EXPECT_TRUE(postedActions("tb_map_toy_make").empty());
}

TEST_F(ToyLabServerThread, AFactoryThatWentOrFilledUpDuringTheMoveSendsTheBallToTheStorageAndTellsTheServerSo) {
    struct Case {
        const char* label;
        void (*spoil)(ToyFactory* factory);
        std::size_t makes;  // "tb_map_toy_make" of the spoiling
    };
    // placeFactory opens two slots, so filling the factory posts two makes, while removing it
    // posts none.
    const Case cases[] = {
        {"the factory went", [](ToyFactory* factory) { factory->removeFromMap(); }, 0},
        {"the factory filled up",
         [](ToyFactory* factory) {
             // The item table hands out const rows and makeToy wants a plain pointer, hence the
             // cast. The loop stops at the first full check, whatever the number of slots.
             TbItem* ball = const_cast<TbItem*>(DataMgr::instance()->getTbItem(kBearBall));
             while (!factory->isFull()) ASSERT_TRUE(factory->makeToy(ball, false));
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        closeMessages();
        ToyFactory* factory = placeFactory();
        ASSERT_NE(factory, nullptr);
        finished();
        const int held = InventoryMgr::instance()->getItemCount(kBearBall);
        // Both readings are starting points, because the posted actions of the first case are
        // still listed in the second. The call to sent comes first since it empties the queue, so
        // the makes counted next are complete.
        const std::size_t receives = sent("toy_composite_receive_locate").size();
        const std::size_t makes = postedActions("tb_map_toy_make").size();
        lab->onTouched(nullptr);
        // The factory must be chosen and the ball on its way before the factory is spoiled.
        // Otherwise the case would test the choice at the tap instead of the second look at the
        // end of the move.
        ASSERT_TRUE(stage->isPacketLoadingVisible()) << "the move started";
        c.spoil(factory);
        step(60, 1.f / 60);  // "done_move"
        EXPECT_EQ(lab->getState(), TOYLAB_STATE_NONE);
        EXPECT_EQ(InventoryMgr::instance()->getItemCount(kBearBall), held + 1);
        EXPECT_EQ(messageShown(), STR::getUIText("TOYBALL_STORE_POPUP_TEXT_NO_SLOT"));
        const std::vector<Json::Value> sentNow = sent("toy_composite_receive_locate");
        ASSERT_EQ(sentNow.size(), receives + 1);
        EXPECT_EQ(SafeJson::getInt64(sentNow.back(), "target_client_action_id"), 0);
        // The makes come from the spoiling alone: a ball sent to the storage starts no toy.
        EXPECT_EQ(postedActions("tb_map_toy_make").size(), makes + c.makes);
        EXPECT_FALSE(logged("ERRMSG CLIENT:"));
        // The first case has removed its factory already, so finding none is normal. A full one
        // left standing would get in the way of another with the same id.
        if (ToyFactory* left = stage->toyFactoryOnMap(kFactoryId)) left->removeFromMap();
    }
}

// Before the receive is sent another factory with a free slot takes the place of the chosen one, and the
// server is told that one; the storage only when none is free.
TEST_F(ToyLabServerThread, AChosenFactoryThatWentOrFilledUpDuringTheMoveGivesWayToAnotherWithAFreeSlot) {
    // This gives 200103, apart from the other ids used here, so the target in the receive shows
    // clearly which factory was told.
    constexpr int64_t kOtherFactoryId = kFactoryId + 100;
    struct Case {
        const char* label;
        void (*spoil)(ToyFactory* factory);
    };
    const Case cases[] = {
        {"the factory went", [](ToyFactory* factory) { factory->removeFromMap(); }},
        {"the factory filled up",
         [](ToyFactory* factory) {
             TbItem* ball = const_cast<TbItem*>(DataMgr::instance()->getTbItem(kBearBall));
             while (!factory->isFull()) ASSERT_TRUE(factory->makeToy(ball, false));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        closeMessages();
        ToyFactory* chosen = placeFactory();
        ASSERT_NE(chosen, nullptr);
        auto* other = dynamic_cast<ToyFactory*>(place(kFactoryObject, kOtherFactoryId, 30, 50));
        ASSERT_NE(other, nullptr);
        other->setSlotCount(2);
        finished();
        // The case makes sense just when the factory about to be spoiled is the one the lab would
        // pick. Were the other chosen, spoiling this one would change nothing.
        ASSERT_EQ(stage->getValidToyFactory(), chosen);
        const int held = InventoryMgr::instance()->getItemCount(kBearBall);
        const std::size_t receives = sent("toy_composite_receive_locate").size();
        lab->onTouched(nullptr);
        c.spoil(chosen);
        step(60, 1.f / 60);  // "done_move"
        EXPECT_EQ(lab->getState(), TOYLAB_STATE_NONE);
        EXPECT_EQ(InventoryMgr::instance()->getItemCount(kBearBall), held) << "nothing to the storage";
        EXPECT_NE(messageShown(), STR::getUIText("TOYBALL_STORE_POPUP_TEXT_NO_SLOT"));
        const std::vector<Json::Value> sentNow = sent("toy_composite_receive_locate");
        ASSERT_EQ(sentNow.size(), receives + 1);
        EXPECT_EQ(SafeJson::getInt64(sentNow.back(), "target_client_action_id"), kOtherFactoryId);
        // The other factory began empty and the spoiling fills the chosen one, so the single toy
        // being made here must come from the lab's ball.
        EXPECT_EQ(other->getMakingCount(), 1) << "made in the factory the server was told";
        EXPECT_FALSE(logged("ERRMSG CLIENT:"));
        // Both places and ids are used again by the next case, so whichever factories are still
        // standing are cleared.
        for (int64_t id : {kFactoryId, kOtherFactoryId}) {
            if (ToyFactory* left = stage->toyFactoryOnMap(id)) left->removeFromMap();
        }
    }
}

TEST_F(ToyLabServerThread, ABallTheChosenFactoryCannotMakeRestartsSinceTheServerHasItThere) {
    // setTbItem is given the full list, so the new ball is appended to the packaged rows instead
    // of replacing them. It has a row and an unlock level the player meets, so it passes the
    // earlier checks and fails at the making.
    Json::Value items = packagedContent()["tb_base_item"];
    items.append(json(R"({"item_id": 777, "item_code": "toyball_nobody", "type": "TOY_BALL", "make_time": 300,
        "unlock_user_level": 1})"));
    DataMgr::instance()->setTbItem(items);
    ASSERT_NE(placeFactory(), nullptr);
    finished(777);
    lab->onTouched(nullptr);
    step(60, 1.f / 60);
    // By now the receive has named factory 200003, so putting the ball into the storage would
    // contradict what the server was told. The client restarts instead.
    EXPECT_TRUE(logged("ERRMSG CLIENT:ToyLab 200030: toy ball 777 could not be made in factory 200003."));
    EXPECT_EQ(InventoryMgr::instance()->getItemCount(777), 0) << "the server's figures come with the next home";
}

TEST_F(ToyLabServerThread, AReceiveWithNoFactoryNoItemRowOrOnAVisitSendsNothingAndTheLabStaysFinished) {
    struct Case {
        const char* label;
        bool factory;
        int ball;
        int64_t userId;
        bool alert;
    };
    // The order matters: the first case needs a map without a factory, and the one placed for the
    // second case stays for the third.
    const Case cases[] = {
        {"every factory full", false, kBearBall, 1001, true},
        {"the ball has no item row", true, 999, 1001, false},
        {"visiting another town", true, kBearBall, 2002, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.factory && !stage->getValidToyFactory()) {
            ASSERT_NE(placeFactory(), nullptr);
        }
        EnvMgr::instance()->setUserId(c.userId);
        finished(c.ball);
        lab->onTouched(nullptr);
        step(60, 1.f / 60);
        // The ball is still in the lab after each refusal, so the player can try again once the
        // obstacle is gone.
        EXPECT_EQ(lab->getState(), TOYLAB_STATE_FINISHED);
        EXPECT_FALSE(stage->isPacketLoadingVisible());
        EXPECT_EQ(messageShown().empty() && !c.alert, !c.alert);
        closeMessages();
        EnvMgr::instance()->setUserId(1001);
    }
    EXPECT_TRUE(sent("toy_composite_receive_locate").empty());
}

TEST_F(ToyLabServerThread, ALabWithoutItsTimelinesFinishesAndReceivesAtOnce) {
    // Registers a lab layout that lacks the timelines the packaged one plays, so there is no
    // "done_change" or "done_move" to drive the next step.
    testkit::addMapObjectLayout("bare_toy_lab", "toy_lab", 3, 3);
    lab->removeFromMap();
    // This table takes the place of the packaged objects, so the factory needs a row as well, or
    // placeFactory could not put one on the map. The old lab is removed first because the new one
    // takes over its id.
    DataMgr::instance()->setTbObject(json(R"([{"object_id": 9202, "object_type": "TOY_LABORATORY",
        "object_resource_code": "bare_toy_lab"}, {"object_id": 2001, "object_type": "TOY_FACTORY",
        "object_resource_code": "factory_wood"}])"));
    lab = dynamic_cast<ToyLab*>(place(9202, kLabId, 14, 30));
    ASSERT_NE(lab, nullptr);
    ASSERT_NE(placeFactory(), nullptr);
    cross(300, 600);
    lab->confirmCrossSkip(5);
    // Checked without stepping a frame: a lab that has no timeline to wait for must change state
    // within the call.
    EXPECT_EQ(lab->getState(), TOYLAB_STATE_FINISHED);
    lab->onTouched(nullptr);
    EXPECT_EQ(lab->getState(), TOYLAB_STATE_NONE) << "no \"done_move\" to wait for";
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    EXPECT_EQ(sent("toy_composite_receive_locate").size(), 1u);
}

TEST_F(ToyLabServerThread, TheGaugeCountsDownHiddenAndFinishesTheLabOnTime) {
    // Two seconds are left, which is what the gauge's label must read although the gauge is
    // hidden.
    cross(598, 600);
    ToyLabCrossGauge* gauge = lab->getCrossGauge();
    ASSERT_NE(gauge, nullptr);
    EXPECT_FALSE(gauge->isVisible()) << "the edit bar is closed";
    EXPECT_EQ(gauge->getTimeLabel()->getString(), TimeUtil::toString(2));
    // No frame is stepped between this and the check, so the state follows the server time itself
    // and does not wait for the gauge's next tick.
    EnvMgr::instance()->setCurrentTime(kNow + 2);
    EXPECT_EQ(lab->getState(), TOYLAB_STATE_FINISHED) << "taps receive from that second on";
    EnvMgr::instance()->setCurrentTime(kNow + 3);
    // 2.5 seconds of frames cover both waits: the gauge's tick that finds the cross over, and the
    // change to the finished look that removes the gauge and shows the icon.
    step(25, 0.1f);  // the next tick, then "done_change"
    EXPECT_EQ(lab->getCrossGauge(), nullptr);
    EXPECT_EQ(lab->getState(), TOYLAB_STATE_FINISHED);
    ASSERT_NE(lab->getIcon(), nullptr);
    EXPECT_TRUE(lab->getIcon()->isVisible());
}

// --- answers ---------------------------------------------------------------------------------------------

TEST_F(ToyLabServerThread, TheCrossAnswerSetsTheLabCrossingTheEchoedToysForTwentySeconds) {
    // Goes straight to the client without a crossing screen, so what the lab shows afterwards
    // comes from the answer alone.
    ASSERT_TRUE(Comm::instance()->toyComposite(kLabId, kLabObject, kLeftBear, kRightBear));
    ASSERT_TRUE(tickUntil([this] { return logged("processtoyComposite : "); }));
    EXPECT_EQ(lab->getState(), TOYLAB_STATE_CROSSING);
    const ToyCrossInfo& info = lab->getCrossInfo();
    EXPECT_EQ(info.toyClientActionId1, kLeftBear);
    EXPECT_EQ(info.toyClientActionId2, kRightBear);
    EXPECT_EQ(info.toyId1, kBear);
    EXPECT_EQ(info.completeTime - info.startTime, 20);
    EXPECT_EQ(info.skipGemBase, 10);
    // The gauge is made by a refresh, so this answer refreshes the lab, unlike the status answer
    // in the last test.
    EXPECT_NE(lab->getCrossGauge(), nullptr);
    // The fixture's bears are registered with ToyMgr but stand in no building, so a bear without
    // one is accepted here as well as one marked as in the lab.
    EXPECT_TRUE(ToyMgr::instance()->getToyFromClientActionId(kLeftBear)->isInToyLab() ||
                !ToyMgr::instance()->getToyFromClientActionId(kLeftBear)->getBuilding());
}

// One answer to one action. The entry is raw JSON text that becomes the single element of the
// result list, and failure is the log message that the client must write for it.
struct TruthCase {
    const char* label;
    const char* action;
    const char* entry;
    const char* failure;  // null: accepted
};

// An empty object, 0 and null all count as false and fail for the three actions. A skip passes
// with any content, unless it carries a result of false, which fails it in spite of its other
// fields.
const TruthCase kTruthCases[] = {
    {"SkipEmptyObject", "toy_composite_complete_cost", "{}", "ToyCompositeCompleteCost failure."},
    {"SkipZero", "toy_composite_complete_cost", "0", "ToyCompositeCompleteCost failure."},
    {"SkipNull", "toy_composite_complete_cost", "null", "ToyCompositeCompleteCost failure."},
    {"SkipAnyObject", "toy_composite_complete_cost", R"({"complete_time": 1})", nullptr},
    {"SkipRefused", "toy_composite_complete_cost", R"({"result": false, "complete_time": 1})",
     "ToyCompositeCompleteCost failure."},
    {"ReceiveEmptyObject", "toy_composite_receive_locate", "{}", "ToyCompositeReceive failure."},
    {"ReceiveZero", "toy_composite_receive_locate", "0", "ToyCompositeReceive failure."},
    {"ReceiveNull", "toy_composite_receive_locate", "null", "ToyCompositeReceive failure."},
    {"EventsEmptyObject", "toy_composite_event_get", "{}", "toy_composite_event_get failure."},
    {"EventsZero", "toy_composite_event_get", "0", "toy_composite_event_get failure."},
    {"EventsNull", "toy_composite_event_get", "null", "toy_composite_event_get failure."},
};

// Adds the parameter to the existing fixture, so these cases run on the same logged-in lab without
// touching the plain tests.
class ToyLabTruthThread : public ToyLabServerThread, public ::testing::WithParamInterface<TruthCase> {};

TEST_P(ToyLabTruthThread, AnAnswerTestedByItsOwnTruthRestartsOnEmptyZeroOrNull) {
    const TruthCase& c = GetParam();
    server.scriptAction(c.action, devserver::ScriptedReply::answer(
                                      json((std::string(R"({"result_list": [)") + c.entry + "]}").c_str())));
    const std::string name = c.action;
    Comm* client = Comm::instance();
    // One of these three calls matches the scripted action, so a new action in the table needs its
    // own line here or nothing would be sent.
    if (name == "toy_composite_complete_cost") client->toyCompositeCompleteCost(kLabId, kNow, 1);
    if (name == "toy_composite_receive_locate") client->toyCompositeReceive(kLabId, 0, kNow);
    if (name == "toy_composite_event_get") client->toyCompositeEventGet();
    client->flush();
    // Waits until an answer has been logged and the queue is empty, so the judgement below is not
    // made before the reply is handled.
    ASSERT_TRUE(tickUntil([this] { return logged(" : {") && Comm::getRequestQueueSize() == 0; }));
    // An accepted case has no message to wait for and passes at once. The three ticks below then
    // give a late error the time to appear before its absence is checked.
    ASSERT_TRUE(tickUntil([&] { return c.failure ? logged(std::string("ERRMSG CLIENT:") + c.failure) : true; }));
    if (!c.failure) {
        tick(3);
        EXPECT_FALSE(logged("ERRMSG CLIENT:"));
    }
}

// The label becomes part of the test's name, so labels must be unique and made of letters, digits
// and underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(EveryTruthCase, ToyLabTruthThread, ::testing::ValuesIn(kTruthCases),
                         [](const ::testing::TestParamInfo<TruthCase>& info) { return std::string(info.param.label); });

TEST_F(ToyLabServerThread, AnyNonEmptyEventElementIsTheEventListWhateverItsResult) {
    // The colour event comes first in the answer but starts later, at 5 against 1, so the order of
    // the list below cannot be the order of arrival. The false result must not matter here, unlike
    // for the skip.
    server.scriptAction("toy_composite_event_get", devserver::ScriptedReply::answer(json(R"({"result_list": [
        {"result": false, "color": [{"event_id": 31, "event_toy_id": 21, "start_date": 5, "color_list": ["RED"]}],
         "toy": [{"event_id": 32, "event_toy_id": 22, "start_date": 1, "toy_id1": 11, "toy_id2": 12}]}]})")));
    Comm::instance()->toyCompositeEventGet();
    ASSERT_TRUE(tickUntil([this] { return logged("processToyCompositeEventGet : "); }));
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));
    ToyLabMgr* labs = ToyLabMgr::instance();
    // The colour and toy events end up in one list sorted by start date, which puts 32 before 31.
    ASSERT_EQ(labs->getCrossEventCnt(), 2);
    EXPECT_EQ(labs->getCrossEventInfoAtIndex(0)->eventId, 32);
    // The event names the pair as 11 and 12, and asking with 12 and 11 shows that the order of the
    // two toys plays no part.
    EXPECT_TRUE(labs->isCrossEventMaterialToys(12, 11));
}

TEST_F(ToyLabServerThread, TheCombinationAnswerListsItsResultsInOrderAndARefusedOneRestarts) {
    ToyLabMgr* labs = ToyLabMgr::instance();
    // A leftover result from an earlier pair. It has to be cleared by the new request, or the list
    // would hold seven entries with 99 among them.
    labs->insertPossibleCrossToyInfo(99, false, 1.f);
    ASSERT_TRUE(Comm::instance()->toyCompositeCombination(kBear, kBear));
    ASSERT_TRUE(tickUntil([this] { return logged("processToyCompositeCombination : "); }));
    ASSERT_EQ(labs->getPossibleCrossToyInfosSize(), 6);
    EXPECT_EQ(labs->getPossibleCrossToyInfoAtIndex(0)->toyId, 11);
    EXPECT_FLOAT_EQ(labs->getPossibleCrossToyInfoAtIndex(0)->probability, 40.f);
    EXPECT_EQ(labs->getPossibleCrossToyInfoAtIndex(5)->toyId, 21);
    EXPECT_TRUE(labs->getPossibleCrossToyInfoAtIndex(5)->isEvent);
    // With six results the last index is 5, and one past it gives null instead of reading beyond
    // the list.
    EXPECT_EQ(labs->getPossibleCrossToyInfoAtIndex(6), nullptr);
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));

    // The six results of the accepted answer are still held at this point, so the final 0 shows
    // that asking again clears them even when the server refuses.
    server.scriptAction("toy_composite_combination_get", devserver::ScriptedReply::refusal("NO_PAIR"));
    ASSERT_TRUE(Comm::instance()->toyCompositeCombination(kBear, kBear));
    EXPECT_TRUE(tickUntil([this] { return logged("ERRMSG CLIENT:toy_composite_combination_get failure."); }));
    EXPECT_TRUE(logged("ERRMSG SERVER:NO_PAIR"));
    EXPECT_EQ(labs->getPossibleCrossToyInfosSize(), 0);
}

// The crossing state follows from the cross record alone, so it is there at once, while the gauge
// needs a refresh. Code that uses this answer must refresh the lab before it relies on the gauge.
TEST_F(ToyLabServerThread, TheStatusAnswerGivesTheLabItsCrossWithoutARefresh) {
    ASSERT_TRUE(Comm::instance()->toyCompositeStatus(kLabId));
    ASSERT_TRUE(tickUntil([this] { return logged("processtoyCompositeStatus : "); }));
    EXPECT_EQ(lab->getState(), TOYLAB_STATE_CROSSING);
    EXPECT_EQ(lab->getCrossInfo().toyClientActionId2, kRightBear);
    EXPECT_EQ(lab->getCrossGauge(), nullptr) << "the stage refreshes the labs once the toys are in";
}

}  // namespace
}  // namespace toylab_test
