// A combine on the block combine screen through the real dispatcher and the development server, on the
// packaged base data: three small red blocks for 300 coins, paid, reported and sent once, the answer
// flown to its slot; a cancel or a spend the inventory cannot pay sends, spends and reports nothing.
#include <gtest/gtest.h>

#include <string>

#include "BlockGame/GameCycleLobby.h"
#include "Data/MissionInfo.h"
#include "Exchanger/BlockExchangerConfirmPopup.h"
#include "Exchanger/BlockExchangerProgress.h"
#include "Exchanger/BlockExchangerUI.h"
#include "Exchanger/ExchangerDataManager.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "engine/label/Label.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/support/CommFixture.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"
#include "tests/support/MissionProgress.h"

namespace comm_test {
namespace {

using testkit::labelText;


// Each test starts logged in with the game centre's menu open, nine blocks of 701 from the server
// and 1000 coins. Taps then lead from the menu to the combine screen and its confirm popup, and an
// accepted combine goes on to the server and back. The counts read through held and coins are the
// inventory's own, not the labels on the screen.
class BlockCombineThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        const Json::Value baseInfo = packagedContent();
        DataMgr* data = DataMgr::instance();
        data->loadFactor(json(R"({"USER_MAX_CURRENCY": 1000000})"));
        data->setTbItem(baseInfo["tb_base_item"]);
        data->setTbToy(baseInfo["toy_list"]);
        // The fixture owns this singleton: it is built here for each test and destructed in
        // TearDown.
        Singleton<ExchangerDataManager>::construct<ExchangerDataManager>();
        data->setBlockAssemblyInfo(baseInfo["tb_block_assembly_list"]);
        data->setBlockExchangeInfo(baseInfo["tb_block_exchange_list"]);
        stage = logInAsDeveloper();
        // the centre's menu loads the blocks held
        stage->openGameCycleLobby();
        // The cast gives null if the menu did not open or the tag holds another type, and the
        // assertion then ends the set-up before the pointer is used.
        menu = dynamic_cast<GameCycleLobby*>(stage->getChildByTag(StageTag::kGameCycleLobby));
        ASSERT_NE(menu, nullptr);
        // The held blocks arrive with a server answer some frames later, so the set-up waits for
        // them. Nine of 701 are exactly enough for three combines at three blocks each.
        ASSERT_TRUE(tickUntil([] { return held(701) == 9; }));
        EXPECT_EQ(postedActions("tb_block_inventory_get").size(), 1u);
        // Set after the inventory has arrived, so the tests start from a known 1000 coins and one
        // spend of 300 leaves 700.
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 1000, 0);
        testkit::watchMission(MissionInfo::COMBINE_BLOCK_GAME_CENTER_COUNT);
    }
    void TearDown() override {
        Singleton<ExchangerDataManager>::destruct();
        CommFixture::TearDown();
    }
    // Static, so that the captureless lambda in SetUp can call it.
    static int held(int itemId) { return InventoryMgr::instance()->getItemCount(itemId); }
    static int coins() { return InventoryMgr::instance()->getCurrency(CURRENCY_COIN); }
    // Counts the recorder's events so far. Earlier steps may have logged some, so tests compare
    // the count before and after a tap rather than with a fixed number.
    static std::size_t costEvents() { return platform::analyticsRecorder().eventsNamed("resource_cost").size(); }
    static int combineSteps() {
        return testkit::missionProgress(MissionInfo::COMBINE_BLOCK_GAME_CENTER_COUNT);
    }
    void tapNamed(engine::Node* root, const std::string& name) {
        engine::Node* node = CommonUtil::getChildByName<engine::Node>(root, name);
        // An assertion in a helper returns from the helper only; the calling test goes on after
        // the failure.
        ASSERT_NE(node, nullptr) << name;
        testkit::tap(node);
        step();
    }
    // The menu's combine screen on red with its second slot, its count at the most, its confirm popup open.
    BlockExchangerConfirmPopup* confirmTheMost() {
        tapNamed(menu, "btn_2");
        // Looked up again on each call, because a test may have closed the previous screen and its
        // pointer is then no longer usable.
        screen = dynamic_cast<BlockExchangerUI*>(stage->getChildByTag(StageTag::kBlockExchanger));
        // gtest's ASSERT macros need a function returning void, so failure is passed on as null
        // and the caller asserts on it.
        if (!screen) return nullptr;
        step();
        tapNamed(screen, "btn_max");
        tapNamed(screen, "btn_combine");
        return testkit::firstChildOf<BlockExchangerConfirmPopup>(screen);
    }
    // These point at nodes held in the scene and own nothing; screen stays null until a test opens
    // the combine screen.
    CountingStage* stage = nullptr;
    GameCycleLobby* menu = nullptr;
    BlockExchangerUI* screen = nullptr;
};

TEST_F(BlockCombineThread, ACombineOfThreeAtAHundredCoinsPaysThreeHundredAndFliesToItsSlot) {
    BlockExchangerConfirmPopup* confirm = confirmTheMost();
    ASSERT_NE(confirm, nullptr);
    // Nine blocks at three each allow 3 combines, and 3 times 100 coins gives the 300 on the
    // popup.
    EXPECT_EQ(screen->getCombineCount(), 3);
    EXPECT_EQ(screen->getName(), BlockExchangerUI::NAME);
    EXPECT_EQ(labelText(confirm, "currency_value"), "300");
    EXPECT_EQ(labelText(confirm, "formula"), "x 3");
    // Taken with the popup already open, so the difference below belongs to the OK tap alone.
    const std::size_t costsBefore = costEvents();

    tapNamed(confirm, "btn_ok");
    // The coins are gone right after the tap, before the test waits for the answer.
    EXPECT_EQ(coins(), 700);
    // Kept in a local variable because spent below refers into it.
    const auto costs = platform::analyticsRecorder().eventsNamed("resource_cost");
    ASSERT_EQ(costs.size(), costsBefore + 1);
    const Json::Value& spent = costs.back()["properties"]["resource_info"][0];
    EXPECT_EQ(spent["item_id"].asString(), "COIN");
    EXPECT_EQ(spent["change_num"].asInt(), 300);
    EXPECT_EQ(spent["after_num"].asInt(), 700);
    EXPECT_EQ(combineSteps(), 1);
    EXPECT_EQ(testkit::firstChildOf<BlockExchangerConfirmPopup>(screen), nullptr);

    // The loading cover goes away once the answer is in; the counts and the flight are checked
    // only after that.
    ASSERT_TRUE(tickUntil([this] { return !stage->isPacketLoadingVisible(); }));
    ASSERT_EQ(postedActions("tb_block_combine").size(), 1u);
    EXPECT_EQ(postedActions("tb_block_combine")[0]["data"],
              json(R"({"block_assembly_list": [{"block_id": 702, "combine_count": 3}]})"));
    EXPECT_EQ(held(702), 3);
    // 9 - 3 x 3 = 0, so no further combine is possible and the maximum below is 0 as well.
    EXPECT_EQ(held(701), 0);
    ASSERT_NE(testkit::firstChildOf<BlockExchangerProgress>(screen), nullptr) << "the made block flies";
    // The slot labels are read only after the flight has ended, since that is when the screen is
    // drawn again.
    ASSERT_TRUE(tickUntil([this] { return testkit::firstChildOf<BlockExchangerProgress>(screen) == nullptr; }));
    EXPECT_EQ(labelText(screen, "block_cnt1"), "0");
    EXPECT_EQ(labelText(screen, "block_cnt2"), "3");
    EXPECT_TRUE(testkit::shown(screen, "effect2")) << "the made block's slot flashes";
    EXPECT_EQ(screen->getMaxCount(), 0);
    // Checked a second time, so that the answer neither charges again nor counts another mission
    // step.
    EXPECT_EQ(coins(), 700);
    EXPECT_EQ(combineSteps(), 1);
}

TEST_F(BlockCombineThread, ACancelOrASpendThatCannotBePaidSendsSpendsAndReportsNothing) {
    struct Case {
        const char* what;
        int coinsAtOk;  // the coins held once the popup is open
        const char* button;
    };
    // The case with 250 coins has to come last: the next confirmTheMost would find too few coins
    // for 300 and get no popup. The cancel case leaves 1000 behind, enough to open it again.
    const Case cases[] = {{"cancel", 1000, "btn_cancel"}, {"coins spent elsewhere meanwhile", 250, "btn_ok"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BlockExchangerConfirmPopup* confirm = confirmTheMost();
        ASSERT_NE(confirm, nullptr);
        // Changed only after the popup is open. With 250 coins any earlier, the combine button
        // would not have opened it at all.
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, c.coinsAtOk, 0);
        const std::size_t costsBefore = costEvents();

        tapNamed(confirm, c.button);
        EXPECT_EQ(testkit::firstChildOf<BlockExchangerConfirmPopup>(screen), nullptr);
        EXPECT_EQ(coins(), c.coinsAtOk);
        EXPECT_EQ(costEvents(), costsBefore);
        EXPECT_EQ(combineSteps(), 0);
        // The request queue is checked at once, and the server's record again after the loop, so a
        // request sent late would show too.
        EXPECT_EQ(Comm::getRequestQueueSize(), 0u);
        EXPECT_FALSE(stage->isPacketLoadingVisible());
        EXPECT_EQ(held(701), 9);
        // Closed so that the next case can open the screen again from the menu, which has stayed
        // open underneath.
        screen->close();
        step();
        EXPECT_TRUE(menu->isOpen());
    }
    // A few more ticks give a delayed request time to reach the server before its record is
    // checked.
    tick(3);
    EXPECT_TRUE(postedActions("tb_block_combine").empty());
}

// Coins spent elsewhere after the panel was drawn: the shortfall's top-up box opens, not the confirmation.
TEST_F(BlockCombineThread, ACombineTheCoinsNoLongerPayOpensTheTopUpBoxInstead) {
    tapNamed(menu, "btn_2");
    screen = dynamic_cast<BlockExchangerUI*>(stage->getChildByTag(StageTag::kBlockExchanger));
    ASSERT_NE(screen, nullptr);
    step();
    tapNamed(screen, "btn_max");
    // 120 coins pay for one combine but not for the three chosen. The screen was drawn with 1000
    // coins, so its button can still be tapped and the price has to be checked at the tap.
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 120, 0);
    tapNamed(screen, "btn_combine");
    EXPECT_EQ(testkit::firstChildOf<BlockExchangerConfirmPopup>(screen), nullptr);
    // The box hangs on the stage, while the confirm popup would be a child of the screen.
    EXPECT_NE(testkit::firstChildOf<MsgBox>(stage), nullptr);
    EXPECT_EQ(coins(), 120);
    EXPECT_EQ(Comm::getRequestQueueSize(), 0u);
}

}  // namespace
}  // namespace comm_test
