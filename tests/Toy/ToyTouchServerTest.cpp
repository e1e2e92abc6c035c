// Taps on a town hall toy through the real dispatcher with the development server behind the client: the
// hour's coins and the exact coin action, the count-down on the next tap, a refused coin action ending at
// the title, and a friend's toys that show no balloon and send nothing.
#include <gtest/gtest.h>

#include <string>

#include "Data/CurrencyType.h"
#include "Data/InventoryMgr.h"
#include "Title/Start.h"
#include "Toy/ToyAutogenProgress.h"
#include "devserver/ScriptedReply.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CommFixture.h"
#include "tests/Toy/ToyTestFixture.h"
#include "tests/support/TouchInjector.h"

namespace {

using toy_test::bodyOf;

// These tests tap a toy and follow the result to the development server and back. SetUp logs in,
// then places a hall and a toy whose hour has passed. A tap changes the client at once and queues
// an action, flush sends it, and tickUntil waits until the reply shows in the log. Order matters:
// what was posted can be judged only after the flush and the wait.
constexpr long kNow = 1700000000;
constexpr int64_t kToyId = 300001;
constexpr const char* kCoinAction = "tb_toy_town_hall_coin_autogen";

// Built on the server fixture and not on ToyFixture, so the toy tables are loaded by hand and the
// stage is the one that the login makes.
class ToyTouchServerThread : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        // Has to be set before the toy is made below, since making it loads a skeleton.
        engine::FileUtils::getInstance()->addSearchPath("ccbi");  // layouts and the toys' skeletons
        toy_test::loadToyTables();
        TutorialMgr::instance()->setOpeningCompleted(true);
        stage = logInAsDeveloper();
        // At home: the town shown is the player's.
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        // The balloon and the coins belong to the player's own town, so the tests mean nothing
        // unless this holds.
        ASSERT_TRUE(EnvMgr::instance()->amIHome());
        EnvMgr::instance()->setCurrentTime(kNow);
        TownMapLayer* map = stage->getTownMapLayer();
        ASSERT_NE(map, nullptr);
        hall = testkit::makeKind<TownHall>(DataMgr::instance()->getTbObject(toy_test::kHallObject));
        hall->setClientActionId(toy_test::kHallId);
        testkit::putOnMap(map, hall);
        hall->setTilePos(16, 70);
        // The last argument is the start of the toy's hour: 3700 s ago is 100 s past the 3600 of
        // an hour, so coins are due.
        toy = ToyMgr::instance()->addToy(kToyId, toy_test::kBear, 0, 3, -1, 0, -1, -1, 0, 0, kNow - 3700);
        ASSERT_NE(toy, nullptr);
        // The hall's id, 700, is what the coin action names as town_hall_client_action_id.
        toy->setBuilding(hall);
        toy->setWaitHello(false);
        map->getMapNode()->addChild(toy);
        toy->setPositionWithTile(24, 80);
    }
    void TearDown() override {
        // The count-down is static and would outlive the test. It goes before the base takes the
        // rest down.
        Toy::releaseProgress();
        CommFixture::TearDown();
    }

    bool balloonShown() const { return toy->getCoinBalloon() && toy->getCoinBalloon()->isVisible(); }
    // Whatever the taps sent has reached the server: a later action has.
    void sentAll() {
        Comm::instance()->getUserPush();
        Comm::instance()->flush();
        // In a helper ASSERT leaves only the helper. It gives the "sends nothing" checks a point
        // in time: without the wait, an empty list could merely mean not yet.
        ASSERT_TRUE(tickUntil([this] { return !postedActions("user_push_get").empty(); }));
    }
    static long coins() { return InventoryMgr::instance()->getCurrency(CURRENCY_COIN); }

    comm_test::CountingStage* stage = nullptr;
    TownHall* hall = nullptr;
    Toy* toy = nullptr;
};

TEST_F(ToyTouchServerThread, ATapPastTheHourSendsTheCoinsTheNextOpensTheCountDown) {
    tick();
    ASSERT_TRUE(balloonShown());
    const long before = coins();
    // The fraction is dropped here, and the same whole number is expected in the balance and in
    // the posted action.
    const int hour = static_cast<int>(toy->calcAutogenCoinPerHour());
    ASSERT_GT(hour, 0);

    testkit::tapAt(bodyOf(toy));
    // The balance rises before anything is flushed, so it does not wait for the server.
    EXPECT_EQ(coins(), before + hour);
    Comm::instance()->flush();
    ASSERT_TRUE(tickUntil([this] { return logged("processTbToyTownHallCoinAutogen : "); }));
    ASSERT_EQ(postedActions(kCoinAction).size(), 1u);
    EXPECT_EQ(postedActions(kCoinAction)[0]["data"],
              json((R"({"map_object_toy_list": [{"toy_client_action_id": 300001, "town_hall_client_action_id": 700,
                      "autogen_coin_per_hour": )" + std::to_string(hour) + R"(, "get_coin_time": 1700000000}]})").c_str()));
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));

    // A tap opens the count-down only once the balloon is gone, so the second tap has to wait for
    // that.
    ASSERT_TRUE(tickUntil([this] { return !balloonShown(); }));
    testkit::tapAt(bodyOf(toy));
    ASSERT_NE(Toy::ms_progress, nullptr);
    EXPECT_EQ(Toy::ms_progress->getToy(), toy);
    EXPECT_TRUE(tickUntil([] { return Toy::ms_progress->isOpen(); })) << "the count-down over the toy";
    sentAll();
    EXPECT_EQ(postedActions(kCoinAction).size(), 1u) << "the second tap sends nothing";
    EXPECT_EQ(coins(), before + hour);
}

TEST_F(ToyTouchServerThread, ARefusedCoinActionEndsAtTheTitle) {
    // The refusal must be scripted before the tap whose action it answers.
    server.scriptAction(kCoinAction, devserver::ScriptedReply::refusal("NO_COIN"));
    // A count-down the town made, over a toy whose hour runs: the restart must forget it with the town.
    Toy* fresh = ToyMgr::instance()->addToy(kToyId + 1, toy_test::kBear, 0, 1, -1, 0, -1, -1, 0, 0, kNow);
    ASSERT_NE(fresh, nullptr);
    fresh->setWaitHello(false);
    stage->getTownMapLayer()->getMapNode()->addChild(fresh);
    fresh->setPositionWithTile(14, 86);
    testkit::tapAt(bodyOf(fresh));
    ASSERT_NE(Toy::ms_progress, nullptr);
    tick();
    ASSERT_TRUE(balloonShown());
    testkit::tapAt(bodyOf(toy));
    Comm::instance()->flush();
    ASSERT_TRUE(tickUntil([this] { return logged("ERRMSG CLIENT:processTbToyTownHallCoinAutogen failure."); }));
    EXPECT_TRUE(logged("ERRMSG SERVER:NO_COIN"));
    // Waits for both halves of the change, the title being there and the town being gone, before
    // the static pointer is read.
    ASSERT_TRUE(tickUntil([] { return Start::g_start != nullptr && StageTown::instance() == nullptr; }));
    EXPECT_EQ(Toy::ms_progress, nullptr);
}

TEST_F(ToyTouchServerThread, AFriendsToysShowNoBalloonAndSendNothing) {
    // The toy's hour is still past, so only the visited town can keep the balloon away.
    EnvMgr::instance()->setUserId(2002);
    tick(10);
    EXPECT_FALSE(balloonShown());
    const long before = coins();
    testkit::tapAt(bodyOf(toy));
    EXPECT_EQ(Toy::ms_progress, nullptr) << "no count-down either";
    sentAll();
    EXPECT_TRUE(postedActions(kCoinAction).empty());
    EXPECT_EQ(coins(), before);
    // An unmoved start time shows that no hour was collected, not even on the client alone.
    EXPECT_EQ(toy->getAutogenStartTime(), kNow - 3700);
}

}  // namespace
