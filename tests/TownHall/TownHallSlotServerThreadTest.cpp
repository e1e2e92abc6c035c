// The town hall's slot purchase with the development server behind the client: the slot bought with exactly
// its 100 gems reaches the server as slot 5 and is confirmed; 99 gems send nothing; a refused purchase
// restarts the game at the title.
#include <gtest/gtest.h>

#include "Data/CurrencyType.h"
#include "Data/InventoryMgr.h"
#include "Title/Start.h"
#include "TownHall/TownHallSlotExpandPopup.h"
#include "UI/LayersAndTags.h"
#include "Util/CommonUtil.h"
#include "devserver/ScriptedReply.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CommFixture.h"
#include "tests/TownHall/TownHallFixture.h"
#include "tests/support/TouchInjector.h"

namespace town_hall_test {
namespace {

// The action name under which posted requests are searched and scripted replies are registered, so
// both sides of a test mean the same request.
constexpr const char* kSlotAction = "tb_object_slot_extend";

class TownHallSlotServerThread : public comm_test::CommFixture {
protected:
    // The base fixture comes first. Tables, texts and prices are loaded before the login, and the
    // hall is made only afterwards because it needs the stage's map layer.
    void SetUp() override {
        CommFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        toy_test::loadToyTables();
        loadTexts();
        DataMgr::instance()->setTbObjectSlotPrice(slotPrices(5, 6));
        TutorialMgr::instance()->setOpeningCompleted(true);
        stage = logInAsDeveloper();
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        hall = testkit::makeKind<TownHall>(DataMgr::instance()->getTbObject(toy_test::kHallObject));
        hall->setClientActionId(toy_test::kHallId);
        // Four slots are open, so the purchase under test asks for number 5.
        hall->setSlotCount(4);
        testkit::putOnMap(stage->getTownMapLayer(), hall);
        hall->setTilePos(16, 70);
    }

    // The popup opened over the stage, then its OK tapped.
    void buy(int gemsHeld) {
        InventoryMgr* inventory = InventoryMgr::instance();
        // The call adds a difference, so the balance ends at gemsHeld whatever the login gave.
        // With 30 held and 100 wanted it adds 70, and with 130 held it adds -30.
        inventory->addCurrency(CURRENCY_GEM, gemsHeld - inventory->getCurrency(CURRENCY_GEM), 0);
        TownHallSlotExpandPopup* popup = TownHallSlotExpandPopup::createByCCB();
        ASSERT_NE(popup, nullptr);
        stage->addChild(popup, ZLayer::kPopup);
        popup->setTownHall(hall);
        ASSERT_TRUE(popup->open());
        tick();
        engine::Node* ok = CommonUtil::getChildByName<engine::Node>(popup, "btn_ok");
        ASSERT_NE(ok, nullptr);
        testkit::tap(ok);
        // Pushes out what the tap queued, so that the caller only has to tick until the server has
        // answered.
        Comm::instance()->flush();
    }
    // Whatever the tap sent has reached the server: a later action has.
    void sentAll() {
        // This harmless request works as a marker. Without it, an empty list of slot requests
        // could just mean that nothing had arrived yet.
        Comm::instance()->getUserPush();
        Comm::instance()->flush();
        ASSERT_TRUE(tickUntil([this] { return !postedActions("user_push_get").empty(); }));
    }

    comm_test::CountingStage* stage = nullptr;
    TownHall* hall = nullptr;
};

TEST_F(TownHallSlotServerThread, ASlotBoughtWithExactlyItsGemsReachesTheServerAsSlotFive) {
    buy(100);
    // The posted request is read only once the server has logged its handling, since the reply
    // comes from another thread.
    ASSERT_TRUE(tickUntil([this] { return logged("processTbObjectSlotExtend : "); }));
    const std::vector<Json::Value> posted = postedActions(kSlotAction);
    ASSERT_EQ(posted.size(), 1u);
    const Json::Value& record = posted[0]["data"]["object_list"][0];
    EXPECT_EQ(record["slot_number"].asInt(), 5);
    EXPECT_EQ(record["client_action_id"].asInt64(), toy_test::kHallId);
    EXPECT_EQ(record["object_id"].asInt(), toy_test::kHallObject);
    // 100 held less the price of 100 leaves 0, the lowest balance that can still pay.
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 0);
    EXPECT_EQ(hall->getSlotCount(), 5);
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));
}

TEST_F(TownHallSlotServerThread, NinetyNineGemsSendNothing) {
    buy(99);
    // Has to come before the checks below, which prove that something did not happen.
    sentAll();
    EXPECT_TRUE(postedActions(kSlotAction).empty());
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 99);
    EXPECT_EQ(hall->getSlotCount(), 4);
}

TEST_F(TownHallSlotServerThread, ARefusedPurchaseRestartsAtTheTitle) {
    // The refusal is scripted before the tap so that it is in place when the request arrives.
    server.scriptAction(kSlotAction, devserver::ScriptedReply::refusal("NO_SLOT"));
    buy(100);
    ASSERT_TRUE(tickUntil([this] { return logged("ERRMSG CLIENT:TbObjectSlotExtend failure."); }));
    EXPECT_TRUE(logged("ERRMSG SERVER:NO_SLOT"));
    // The restart takes several ticks, so both conditions are polled together. The town stage is
    // gone afterwards, and stage and hall must not be used any more.
    EXPECT_TRUE(tickUntil([] { return Start::g_start != nullptr && StageTown::instance() == nullptr; }));
}

}  // namespace
}  // namespace town_hall_test
