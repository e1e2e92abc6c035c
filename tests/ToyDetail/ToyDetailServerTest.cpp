// The toy detail popup through the real dispatcher and the development server: the feed batch as posted,
// the sale with the representative toy asked for again, the lock and its answer, and each refusal's restart.
#include <gtest/gtest.h>

#include <string>

#include "Showcase/Showcase.h"
#include "Social/SocialMgr.h"
#include "Toy/ToyMgr.h"
#include "ToyAdmin/ToyAdminDataManager.h"
#include "ToyBuilding/ToyBuildingSalePopup.h"
#include "UI/MsgBox.h"
#include "devserver/ScriptedReply.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CommFixture.h"
#include "tests/ToyDetail/ToyDetailFixture.h"
#include "tests/support/MapObjects.h"
#include "tests/support/NodeReads.h"

namespace toy_detail_test {
namespace {

// The three ids must stay distinct, because requests, answers and lookups tell the building and
// the two toys apart by them. They recur as plain numbers in the JSON texts below, 4102 in the
// expected lock request and 4103 in the scripted representative answer, so a change here must be
// made there too.
constexpr long kShowcaseAction = 4101;
constexpr long kToyAction = 4102;
constexpr long kOtherToyAction = 4103;

// SetUp leaves a logged-in stage with one Showcase on its map and one toy inside it. The tests
// open the popup for that toy, press its buttons and then wait on the log for the handler's line,
// since an answer arrives some ticks after the request.
class ToyDetailServerThread : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        TutorialMgr::instance()->setOpeningCompleted(true);
        // The stage has to exist before the building, which is put on its town map layer further
        // down. The object table likewise comes before makeKind, which takes row 11 from it.
        stage = logInAsDeveloper();
        DataMgr::instance()->setTbObject(json(R"([{"object_id": 11, "object_type": "SHOWCASE", "object_resource_code": "test_showcase"}])"));
        loadDetailTables();
        setCandy(1000);
        // Paired with the destruct in TearDown, which runs before the base fixture is torn down.
        Singleton<ToyAdminDataManager>::construct<ToyAdminDataManager>();
        building = testkit::makeKind<Showcase>(DataMgr::instance()->getTbObject(11));
        ASSERT_NE(building, nullptr);
        building->setSlotCount(5);
        building->setClientActionId(kShowcaseAction);
        testkit::putOnMap(stage->getTownMapLayer(), building);
        building->setTilePos(22, 72);
        // Level 3 with 200 exp is the starting point for the sums in the feed test.
        shown = heldToy(kToyAction, 3, 200);
        ASSERT_NE(shown, nullptr);
    }
    void TearDown() override {
        Singleton<ToyAdminDataManager>::destruct();
        CommFixture::TearDown();
    }
    // The toy is registered with ToyMgr first and only then handed to the building. A null from
    // ToyMgr is passed on, so the caller has to assert on it.
    Toy* heldToy(long clientActionId, int level, int exp) {
        Toy* toy = ToyMgr::instance()->addToy(clientActionId, kSellable, 0, level, -1, exp, 0, 0, 0, 0, 0);
        if (toy) building->addToy(toy, false);
        return toy;
    }
    // Reads `shown` at the moment of the call, so a test picks another toy by assigning `shown`
    // before opening.
    ToyBuildingToyPopup* open() { return openDetail(stage, building, shown); }
    // The sale as the player confirms it.
    void sell(ToyBuildingToyPopup* popup) {
        testkit::tap(button(popup, "btn_sell"));
        step(3);
        // The confirmation is a child of the stage, not of the detail popup, and is looked up
        // after a few frames have run.
        ToyBuildingSalePopup* sale = testkit::lastChildOf<ToyBuildingSalePopup>(stage);
        // A fatal assertion leaves only this helper, not the test that called it, and it needs the
        // void return type.
        ASSERT_NE(sale, nullptr);
        testkit::tap(sale->getHeldMember("buy_btn"));
        step(3);
    }
    // Writes the representative straight into SocialMgr without a request, so it adds nothing to
    // the posted actions that the tests count.
    void representToy(long clientActionId) {
        Json::Value record(Json::objectValue);
        record["client_action_id"] = static_cast<Json::Int64>(clientActionId);
        record["toy_id"] = kSellable;
        record["toy_level"] = 3;
        record["is_represent"] = true;
        SocialMgr::instance()->setRepresentToy(record);
    }

    comm_test::CountingStage* stage = nullptr;
    Showcase* building = nullptr;
    Toy* shown = nullptr;
};

TEST_F(ToyDetailServerThread, TenFeedsInASecondLeaveAsOneBatchOfTen) {
    ToyBuildingToyPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    // Each press costs 10 candy and gives 10 exp: ten of them take 1000 candy down to 900 and 200
    // exp up to 300. Both figures change at once on the client, before anything is posted.
    for (int press = 0; press < 10; ++press) {
        testkit::tap(button(popup, "btn_candy"));
        tick();
    }
    EXPECT_EQ(candy(), 900);
    EXPECT_EQ(shown->getExp(), 300);
    EXPECT_TRUE(postedActions("tb_toy_feed_batch").empty()) << "nothing leaves while the presses go on";
    // queued once the presses pause, it leaves with the client's next wake-up
    ASSERT_TRUE(tickUntil([popup] { return popup->getFeedCount() == 0; }));
    // The popup's count returns to zero when the feeds are queued, which is earlier than the
    // answer. Waiting for the handler's line ensures that the batch has been posted before it is
    // read.
    ASSERT_TRUE(tickUntil([this] { return logged("processTbToyFeed : "); }));
    ASSERT_EQ(postedActions("tb_toy_feed_batch").size(), 1u);
    const Json::Value record = postedActions("tb_toy_feed_batch")[0]["data"]["toy_client_action_id_list"][0];
    EXPECT_EQ(record["toy_client_action_id"].asInt64(), kToyAction);
    EXPECT_EQ(record["toy_id"].asInt(), kSellable);
    EXPECT_EQ(record["feed_count"].asInt(), 10);
    // The time depends on the clock of the run, so only its type is checked.
    EXPECT_TRUE(record["request_time"].isIntegral());
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));
}

TEST_F(ToyDetailServerThread, SellingTheRepresentativeToyAsksForTheRepresentativeAgainAndTakesTheAnswer) {
    Toy* other = heldToy(kOtherToyAction, 2, 0);
    ASSERT_NE(other, nullptr);
    // The answer names the other toy, 4103, so the last check can tell a stored answer from the
    // 4102 set by hand.
    server.scriptAction("tb_toy_represent_get", devserver::ScriptedReply::answer(json(R"({"result_list": [
        {"result": true, "client_action_id": 4103, "toy_id": 31, "toy_level": 2, "is_represent": true}]})")));
    struct Case {
        const char* name;
        long sold;
        bool asksAgain;
    };
    representToy(kToyAction);
    // The order matters: the other toy goes first while 4102 is still the representative, then
    // 4102 itself is sold. Toy 4103 has left ToyMgr by the time the answer names it, and the final
    // check reads only the id kept in SocialMgr.
    for (const Case& c : {Case{"another toy", kOtherToyAction, false}, Case{"the representative", kToyAction, true}}) {
        SCOPED_TRACE(c.name);
        // Both passes wait for the same handler line, so one left from the first pass would end
        // the second wait before its answer came.
        engine::engineLog().clear();
        // Posted actions add up over the passes, hence a count taken before the sale: it must be
        // unchanged after the first pass and one higher after the second.
        const std::size_t asked = postedActions("tb_toy_represent_get").size();
        shown = ToyMgr::instance()->getToyFromClientActionId(c.sold);
        ToyBuildingToyPopup* popup = open();
        ASSERT_NE(popup, nullptr);
        sell(popup);
        ASSERT_TRUE(tickUntil([this] { return logged("processTbToyMapObjectSell : "); }));
        const Json::Value record = postedActions("tb_toy_map_object_sell").back()["data"]["map_object_toy_list"][0];
        EXPECT_EQ(record["toy_client_action_id"].asInt64(), c.sold);
        EXPECT_EQ(record["map_object_client_action_id"].asInt64(), kShowcaseAction);
        EXPECT_EQ(ToyMgr::instance()->getToyFromClientActionId(c.sold), nullptr);
        if (c.asksAgain) {
            ASSERT_TRUE(tickUntil([this] { return logged("processToyRepresentGet : "); }));
        }
        EXPECT_EQ(postedActions("tb_toy_represent_get").size(), asked + (c.asksAgain ? 1 : 0));
        EXPECT_FALSE(logged("ERRMSG CLIENT:"));
    }
    ASSERT_NE(SocialMgr::instance()->getRepresentToy(), nullptr);
    EXPECT_EQ(SocialMgr::instance()->getRepresentToy()->client_action_id, kOtherToyAction);
}

TEST_F(ToyDetailServerThread, TheLockLeavesTheButtonsUntilTheAnswerWhichShowsTheLockMessage) {
    ToyBuildingToyPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    testkit::tap(button(popup, "btn_toy_unlock"));
    step(2);
    // The unlock button is the one shown while the toy is unlocked, and tapping it asks for
    // is_locked true. Neither the toy nor the buttons may change on the tap alone.
    EXPECT_TRUE(testkit::shown(popup, "btn_toy_unlock"));
    EXPECT_FALSE(shown->isLock());
    ASSERT_TRUE(tickUntil([this] { return logged("processTbToyLock : "); }));
    EXPECT_EQ(postedActions("tb_toy_lock").at(0)["data"],
              json(R"({"toy_client_action_id_list": [{"toy_client_action_id": 4102, "toy_id": 31, "is_locked": true}]})"));
    EXPECT_TRUE(shown->isLock());
    EXPECT_TRUE(testkit::shown(popup, "btn_toy_lock"));
    EXPECT_FALSE(testkit::shown(popup, "btn_toy_unlock"));
    // The stage may hold several message boxes, so it is enough that one of them is open with the
    // lock title.
    bool message = false;
    for (MsgBox* box : testkit::childrenOf<MsgBox>(stage)) {
        message = message || (box->isOpen() && box->getTitle() == STR::getUIText("TOY_LOCK_POPUP_TITLE"));
    }
    EXPECT_TRUE(message);
}

// One row of the refusal table: the action the server refuses, the text the client must log for
// it, and the player's step that sends that action.
struct Refusal {
    enum class Trigger { FeedThenClose, Sell, SellTheRepresentative };
    const char* action;
    const char* reason;
    Trigger trigger;
};

class ToyDetailRefusalThread : public ToyDetailServerThread, public testing::WithParamInterface<Refusal> {};

TEST_P(ToyDetailRefusalThread, ARefusedAnswerRestartsWithItsReasonAndTheServersMessage) {
    const Refusal& c = GetParam();
    // Scripted before the trigger, so the refusal is already waiting when the request arrives.
    server.scriptAction(c.action, devserver::ScriptedReply::refusal("NOT_NOW"));
    ToyBuildingToyPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    engine::engineLog().clear();
    switch (c.trigger) {
        case Refusal::Trigger::FeedThenClose:
            // A single feed, with no pause to wait for: the popup is closed and the queue flushed
            // so that the batch leaves now.
            popup->doAddCandy();
            popup->close();
            Comm::instance()->flush();
            break;
        case Refusal::Trigger::SellTheRepresentative:
            // The representative must be set before the sale, otherwise no tb_toy_represent_get
            // follows. Only that follow-up is scripted to be refused, not the sale.
            representToy(kToyAction);
            sell(popup);
            break;
        case Refusal::Trigger::Sell: sell(popup); break;
    }
    const std::string reason = std::string("ERRMSG CLIENT:") + c.reason;
    ASSERT_TRUE(tickUntil([&reason, this] { return logged(reason); }));
    EXPECT_TRUE(logged("ERRMSG SERVER:NOT_NOW"));
    // One refusal must log its reason once; a second line would mean that the failure was handled
    // twice.
    EXPECT_EQ(loggedCount(reason), 1);
}

// The reasons follow no single pattern: the feed's drops "_batch" from the action name and the
// sale's uses the handler's name. They are therefore written out rather than built from the
// action.
INSTANTIATE_TEST_SUITE_P(EachAction, ToyDetailRefusalThread,
                         testing::Values(Refusal{"tb_toy_feed_batch", "tb_toy_feed failure.", Refusal::Trigger::FeedThenClose},
                                         Refusal{"tb_toy_map_object_sell", "processTbToyMapObjectSell failure.", Refusal::Trigger::Sell},
                                         Refusal{"tb_toy_represent_get", "tb_toy_represent_get failure.",
                                                 Refusal::Trigger::SellTheRepresentative}));

}  // namespace
}  // namespace toy_detail_test
