// A showcase's coin gathering in a logged-in town against the development server: a tap on the balloon
// posts the toys' action, stored coins alone post the capacity action, the answers go through the
// dispatcher, and a refusal of either ends at the title.
#include <gtest/gtest.h>

#include <string>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "Showcase/Showcase.h"
#include "Title/Start.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "Town/MapObjectLoader.h"
#include "Town/ObjectBalloon.h"
#include "Town/TownMapLayer.h"
#include "Tutorial/TutorialMgr.h"
#include "devserver/ScriptedReply.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CommFixture.h"
#include "tests/Showcase/ShowcaseFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/MapObjects.h"

namespace {

using showcase_test::kNow;
// The tests compare posted records with these ids, and the toy's also stands written out as
// "[7201]" in an expected list, which has to change with it.
constexpr int64_t kShowcase = 7101;
constexpr int64_t kToy = 7201;

// Logs in to a real town, fixes the clock at kNow and puts the showcase layout and records in
// place before a test builds its showcase. Requests travel to the server and back, so the tests
// wait with tickUntil instead of counting frames.
class ShowcaseServerThread : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        TutorialMgr::instance()->setOpeningCompleted(false);
        stage = logInAsDeveloper();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // stage without checking it.
        ASSERT_NE(stage, nullptr);
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        // Set after the login, so the earning times in the tests count from kNow.
        EnvMgr::instance()->setCurrentTime(kNow);
        testkit::addLayoutFile("test_showcase.ccbi", showcase_test::showcaseLayout());
        showcase_test::addShowcaseRecords();
        InventoryMgr::instance()->setLevel(10);
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 0, 0);
    }

    // Opened with its stored coins, holding one toy earning 0.9 a second from kNow.
    Showcase* showcase(int storedCoins, bool toyInLab) {
        Showcase* object = showcase_test::openShowcase(stage->getTownMapLayer(), kShowcase, storedCoins, showcase_test::kShowcaseId, 4, 60, 60);
        if (!object) return nullptr;
        Toy* toy = ToyMgr::instance()->addToy(kToy, showcase_test::kRedFox, 0, 1, -1, 0, 0, 0, 0, 0, kNow);
        // Any failed step gives null, which the test's own ASSERT_NE reports.
        if (!toy || !object->addToy(toy, true)) return nullptr;
        // In the lab the toy earns nothing. That leaves only the stored coins and so selects the
        // capacity action.
        if (toyInLab) object->setToyCross(toy, true, kNow);
        return object;
    }
    // Sends what is queued and ticks until the action has been recorded. Tests must assert this
    // before they read the first element of postedActions.
    bool posted(const char* name) {
        Comm::instance()->flush();
        return tickUntil([this, name] { return !postedActions(name).empty(); });
    }

    // A plain pointer that holds nothing alive. After a refusal the town is gone, so it must not
    // be used past that point.
    comm_test::CountingStage* stage = nullptr;
};

TEST_F(ShowcaseServerThread, ATapOnTheBalloonPostsTheToysCoinsAndTheAnswerIsAccepted) {
    Showcase* building = showcase(40, false);
    ASSERT_NE(building, nullptr);
    EnvMgr::instance()->setCurrentTime(kNow + 300);  // 40 + 270: over half the capacity
    // Stepped by hand so that the balloon is up at once; the 40 coins at loading were too few for
    // it.
    building->update(1.f);
    ASSERT_TRUE(building->getCoinBalloon() && building->getCoinBalloon()->isVisible());
    building->onTouched(nullptr);
    ASSERT_TRUE(posted("tb_toy_map_object_coin_autogen"));
    const Json::Value record = postedActions("tb_toy_map_object_coin_autogen")[0]["data"]["map_object_toy_list"][0];
    EXPECT_EQ(SafeJson::getInt64(record, "map_object_client_action_id"), kShowcase);
    // Stored and earned coins go out as one total: 40 + 300 * 0.9 = 310.
    EXPECT_EQ(SafeJson::getInt(record, "total_autogen_coin"), 310);
    EXPECT_EQ(SafeJson::getInt64(record, "get_coin_time"), kNow + 300);
    EXPECT_EQ(record["toy_client_action_id_list"], json("[7201]"));
    // The toy's start from before the gathering, kNow written out. The restart must not overwrite
    // it before the record is built.
    EXPECT_EQ(record["log_toy_autogen_start_time_list"], json("[1700000000]"));
    EXPECT_TRUE(tickUntil([this] { return logged("processTbToyMapObjectCoinAutogen : "); }));
    EXPECT_TRUE(postedActions("tb_map_object_get_coin_capacity").empty());
    // The count restarts at the moment of the gathering, so that same moment yields nothing a
    // second time.
    EXPECT_EQ(building->getAutogenCoin(static_cast<long>(kNow + 300), false), 0);
    // The town is still the running stage, so the answer was not taken as a failure.
    EXPECT_EQ(StageTown::instance(), stage);
}

TEST_F(ShowcaseServerThread, StoredCoinsAlonePostTheCapacityActionAndTheAnswerIsAccepted) {
    // 300 coins are over half of the 500 capacity, so the balloon is up without any step.
    Showcase* building = showcase(300, true);
    ASSERT_NE(building, nullptr);
    ASSERT_TRUE(building->getCoinBalloon() && building->getCoinBalloon()->isVisible()) << "shown at loading";
    building->onTouched(nullptr);
    ASSERT_TRUE(posted("tb_map_object_get_coin_capacity"));
    const Json::Value record = postedActions("tb_map_object_get_coin_capacity")[0]["data"]["object_list"][0];
    EXPECT_EQ(SafeJson::getInt64(record, "client_action_id"), kShowcase);
    EXPECT_EQ(SafeJson::getInt(record, "get_coin_capacity"), 300);
    // Only a lower bound is checked for the time.
    EXPECT_GE(SafeJson::getInt64(record, "get_time"), kNow);
    EXPECT_TRUE(tickUntil([this] { return logged("processTbMapObjectCoinAutogen : "); }));
    EXPECT_TRUE(postedActions("tb_toy_map_object_coin_autogen").empty());
    EXPECT_EQ(StageTown::instance(), stage);
}

// toyInLab has to match the action: true leaves only stored coins and so leads to the capacity
// action, false leads to the toys' action.
struct Refusal {
    const char* action;
    const char* failure;
    bool toyInLab;
};

class ShowcaseRefusalThread : public ShowcaseServerThread, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ShowcaseRefusalThread, EndsAtTheTitle) {
    const Refusal& refusal = GetParam();
    // Scripted before anything is sent, so the first post of this action is already refused.
    server.scriptAction(refusal.action, devserver::ScriptedReply::refusal("REFUSED"));
    Showcase* building = showcase(300, refusal.toyInLab);
    ASSERT_NE(building, nullptr);
    // Gathers directly instead of through a tap. A toy that has only just started still selects
    // the toys' action, with the 300 stored coins to send.
    ASSERT_TRUE(building->gatherAutogenCoin());
    Comm::instance()->flush();
    ASSERT_TRUE(tickUntil([this, &refusal] { return logged(std::string("ERRMSG CLIENT:") + refusal.failure); }));
    EXPECT_TRUE(logged("ERRMSG SERVER:REFUSED"));
    // Both halves are needed: the title is up and the town is gone.
    ASSERT_TRUE(tickUntil([] { return Start::g_start != nullptr && StageTown::instance() == nullptr; }));
}

// Tests are named by index, since the failure texts hold spaces and dots that a test name may not
// have.
INSTANTIATE_TEST_SUITE_P(
    EachAction, ShowcaseRefusalThread,
    ::testing::Values(Refusal{"tb_toy_map_object_coin_autogen", "processTbToyMapObjectCoinAutogen failure.", false},
                      Refusal{"tb_map_object_get_coin_capacity", "processTbMapObjectCoinAutogen failure.", true}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::to_string(info.index); });

}  // namespace
