// The block gacha shop from its content layout: the machine it offers, its price and texts, the money HUD's
// views, its prize list button, and a price of another kind than the gold ticket.
#include "Gacha/BlockGachaShop.h"

#include <string>
#include <vector>

#include "Comm/Comm.h"
#include "Comm/CommRecords.h"
#include "Data/DataMgr.h"
#include "Data/GachaInfo.h"
#include "Data/InventoryMgr.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Gacha/BlockGachaListUI.h"
#include "Gacha/GachaDataManager.h"
#include "Hud/StageTownMoneyHud.h"
#include "UI/LayersAndTags.h"
#include "UI/KovaTableView.h"
#include "UI/MsgBox.h"
#include "tests/Gacha/GachaQueries.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/NodeReads.h"

namespace {

using testkit::labelText;

constexpr const char* kItems = R"([{"item_id": 701, "type": "BLOCK"}])";
// A single prize is enough for the list button to open the list, and it makes exactly one row
// there.
constexpr const char* kCoinPrize = R"({"prob_list": [{"prob_str": "50.0",
                                        "product": {"type": "CURRENCY", "id": 2, "value": 100, "rank": "B"}}]})";

class BlockGachaShopTest : public town_test::StageFixture {
protected:
    // The gacha manager is constructed once per test, here and not in prepareGame(), so building
    // the game again does not construct it a second time. It has to exist before the stage is
    // made, and TearDown() destroys it ahead of the base fixture's own cleanup.
    void SetUp() override {
        StageFixture::SetUp();
        Singleton<GachaDataManager>::construct<GachaDataManager>();
        prepareGame();
    }
    void prepareGame() override {
        StageFixture::prepareGame();
        DataMgr::instance()->setTbItem(testkit::json(kItems));
        DataMgr::instance()->loadFactor(testkit::json(R"({"USER_MAX_CURRENCY": 1000000})"));
        stage = townStage(true);
    }
    void TearDown() override {
        Singleton<GachaDataManager>::destruct();
        StageFixture::TearDown();
    }

    // A box machine first, then the block machine 201 at that price with those prizes.
    static void offer(const std::string& price, const char* prizes = kCoinPrize) {
        // The box machine has the lower order_seq and stands first, so a shop that simply took the
        // first machine would offer 101 and not 201. Price and prizes are spliced in as raw JSON
        // and must be complete objects.
        DataMgr::instance()->setGachaList(testkit::json(
            (R"([{"gacha_id": 101, "gacha_type": "BOX", "order_seq": 1, "price": {"type": "CURRENCY", "id": 1, "value": 5}},
                 {"gacha_id": 201, "gacha_type": "BLOCK_GAME_CENTER", "order_seq": 2, "price": )" +
             price + R"(, "prob_info": )" + prizes + "}]")
                .c_str()));
    }
    // Adds the shop to the stage before opening it. The result of open() goes into the opened
    // field, because the shop is returned even when open() gives false and the test needs both.
    BlockGachaShop* openShop() {
        BlockGachaShop* shop = BlockGachaShop::createByCCB();
        if (!shop) return nullptr;
        stage->addScreen(shop, ZLayer::kShopScreen);
        opened = shop->open();
        return shop;
    }
    // Searches the stage's direct children by type. Null means that no prize list is on the stage.
    BlockGachaListUI* prizeList() const {
        for (engine::Node* child : stage->getChildren())
            if (auto* list = dynamic_cast<BlockGachaListUI*>(child)) return list;
        return nullptr;
    }
    MsgBox* messageBox() const { return gacha_test::messageBoxOver(scene()); }
    static std::size_t queuedDraws() { return gacha_test::queuedDraws(); }
    int hudView() const { return stage->getMoneyHud()->getViewType(); }

    StageTown* stage = nullptr;
    // Holds the result of the latest openShop() only.
    bool opened = false;
};

TEST_F(BlockGachaShopTest, OffersTheFirstBlockMachineWithItsPriceAndTheHudsBlockViews) {
    // An amount of four digits is used so that the price label also shows the comma between
    // thousands.
    offer(R"({"type": "CURRENCY", "id": 6, "value": 1200})");
    BlockGachaShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(opened);
    ASSERT_NE(shop->getGacha(), nullptr);
    EXPECT_EQ(shop->getGacha()->gachaId, 201) << "the box machine is no block machine";
    EXPECT_EQ(labelText(shop, "lbl_price"), "1,200");
    EXPECT_EQ(labelText(shop, "lbl_gacha_list"), STR::getUIText("GACHA_LIST"));
    EXPECT_EQ(labelText(shop, "lbl_caution"), STR::getUIText("GACHA_ESSENTIAL_MESSAGE"));
    EXPECT_EQ(hudView(), StageTownMoneyHud::BLOCK_GACHA);

    shop->close();
    // Closing sets a fixed view and does not merely leave the one the shop chose when it opened.
    EXPECT_EQ(hudView(), StageTownMoneyHud::BLOCK_MAIN) << "back to the centre's view";
}

TEST_F(BlockGachaShopTest, WithoutABlockMachineItOpensOnItsLayoutAndBuysNothing) {
    DataMgr::instance()->setGachaList(testkit::json(R"([{"gacha_id": 101, "gacha_type": "BOX"}])"));
    // Read before the shop opens, because a shop without a machine must leave the HUD as it was.
    const int view = hudView();
    BlockGachaShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(opened);
    // The false from open() reports the missing machine, not a failure to show: the shop is on
    // screen and counts as open.
    EXPECT_TRUE(shop->isOpen()) << "shown all the same";
    EXPECT_EQ(labelText(shop, "lbl_price"), "");
    EXPECT_EQ(hudView(), view);
    // Both handlers are called while the shop has no machine, so they have to return before they
    // use one.
    shop->onBuy(nullptr);
    shop->onListBtn(nullptr);
    EXPECT_EQ(queuedDraws(), 0u);
    EXPECT_EQ(prizeList(), nullptr);
    EXPECT_EQ(messageBox(), nullptr);
}

TEST_F(BlockGachaShopTest, TheListButtonOpensThePrizeListOnlyForAMachineWithPrizes) {
    // The pass with prizes closes its list at the end. Otherwise the second pass would find that
    // old list on the stage and take it for a new one.
    for (const bool withPrizes : {true, false}) {
        SCOPED_TRACE(withPrizes ? "with prizes" : "no prizes");
        offer(R"({"type": "CURRENCY", "id": 6, "value": 1})", withPrizes ? kCoinPrize : R"({"prob_list": []})");
        BlockGachaShop* shop = openShop();
        ASSERT_NE(shop, nullptr);
        shop->onListBtn(nullptr);
        BlockGachaListUI* list = prizeList();
        EXPECT_EQ(list != nullptr, withPrizes);
        if (list) {
            EXPECT_TRUE(list->isOpen());
            EXPECT_EQ(list->getLocalZOrder(), ZLayer::kPopup);
            // One prize still takes a whole row, since the count is rounded up to rows of four.
            EXPECT_EQ(list->numberOfCellsInTableView(list->getTableView()), 1);
            list->close();
        }
        shop->close();
    }
}

TEST_F(BlockGachaShopTest, ThePriceIsPaidInItsOwnKindAndOnlyAGoldTicketShortageIsTold) {
    // Each price is compared with the balance of its own kind. Ten gems against 9 and two blocks
    // against 1 fail without a word, while two blocks against 2 leave 0 and send the draw. Item 6
    // shares its number with the ticket currency, yet the 5 tickets stay untouched. Only the last
    // case, a price of 2 tickets against 1, shows the box.
    const struct Case {
        const char* name;
        const char* price;
        int tickets;
        int gems;
        int blocks;
        bool told;
        bool sent;
        int ticketsAfter;
        int gemsAfter;
        int blocksAfter;
    } cases[] = {
        {"gems short: nothing at all", R"({"type": "CURRENCY", "id": 1, "value": 10})", 5, 9, 0, false, false, 5, 9, 0},
        {"blocks paid as items", R"({"type": "ITEM", "id": 701, "value": 2})", 5, 0, 2, false, true, 5, 0, 0},
        {"blocks short, tickets are no blocks", R"({"type": "ITEM", "id": 701, "value": 2})", 5, 0, 1, false, false,
         5, 0, 1},
        {"an item numbered as the ticket is no ticket", R"({"type": "ITEM", "id": 6, "value": 1})", 5, 0, 0, false,
         false, 5, 0, 0},
        {"a ticket short", R"({"type": "CURRENCY", "id": 6, "value": 2})", 1, 0, 0, true, false, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old town is taken off before the relaunch, which gives the test a new stage. From
        // then on the pointer refers to the new one.
        stage->removeFromParent();  // the last case's town
        relaunch();
        InventoryMgr* inventory = InventoryMgr::instance();
        // The machine and the balances are set after the relaunch and before the shop opens, since
        // the shop picks its machine when it is opened.
        offer(c.price);
        inventory->setCurrency(CURRENCY_BLOCK_GOLD_TICKET, c.tickets, 0);
        inventory->setCurrency(CURRENCY_GEM, c.gems, 0);
        inventory->setItemCount(701, c.blocks, 0);
        BlockGachaShop* shop = openShop();
        ASSERT_NE(shop, nullptr);

        shop->onBuy(nullptr);
        MsgBox* box = messageBox();
        EXPECT_EQ(box != nullptr, c.told);
        if (box) box->close();
        // The count is compared with 0 or 1 outright and not with an earlier count. That works
        // only because a relaunch leaves no draw of the case before in the queue: the second case
        // sends one and the third expects none.
        EXPECT_EQ(queuedDraws(), c.sent ? 1u : 0u);
        EXPECT_EQ(inventory->getCurrency(CURRENCY_BLOCK_GOLD_TICKET), c.ticketsAfter);
        EXPECT_EQ(inventory->getCurrency(CURRENCY_GEM), c.gemsAfter);
        EXPECT_EQ(inventory->getItemCount(701), c.blocksAfter);
        shop->close();
    }
}

}  // namespace
