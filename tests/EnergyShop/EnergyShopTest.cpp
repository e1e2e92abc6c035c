// The energy shop through real buttons, the dispatcher and the development server: offers on show, a fill
// confirmed and charged only by its answer in the currency its record names, shortfalls that send
// nothing, and the gauge-up popup.
#include <gtest/gtest.h>

#include <string>

#include "Data/TbFactor.h"
#include "Data/TbSocialRecords.h"
#include "EnergyShop/EnergyShopPopup.h"
#include "EnergyShop/EnergyShopTable.h"
#include "EnergyShop/EnergyShopTableItem.h"
#include "EnergyShop/EnergyShopTableView.h"
#include "EnergyShop/EnergyShopUI.h"
#include "Hud/StageTownMoneyHud.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CommFixture.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

// Logs in, builds the town's UI and replaces the offers with three known ones. The balances of 100
// gems and 1000 coins make a charge in the wrong currency visible at once.
class EnergyShopTest : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
        DataMgr::instance()->getTbFactor()->maxCurrency = 2000000000;
        stage = logInAsDeveloper();
        TutorialMgr::instance()->setOpeningCompleted(true);
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        stage->initUI();
        // The setup goes on only once this line is logged, and the offers and balances are
        // replaced after it.
        ASSERT_TRUE(handleUntil([this] { return logged("processToyCompositeEventGet : "); }));
        // A fill for 10 gems (its gauge-up child waits until it sold out), a fill priced in coins.
        DataMgr::instance()->setEnergyShopInfos(json(R"([
            {"shop_id": 1, "shop_type": "GCEST_FILL", "value_1": 30, "max_purchased_count": 1,
             "price": {"type": "CURRENCY", "id": 1, "value": 10}},
            {"shop_id": 2, "shop_type": "GCEST_GAUGE_UP", "value_1": 5, "value_2": 35, "parent_id": 1,
             "max_purchased_count": 1, "popup_img": "energy_gauge", "price": {"type": "CURRENCY", "id": 1, "value": 20}},
            {"shop_id": 3, "shop_type": "GCEST_FILL", "value_1": 10, "price": {"type": "CURRENCY", "id": 2, "value": 500}}])"));
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 100, 0);
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 1000, 0);
    }

    EnergyShopUI* openShop() {
        stage->openEnergyShop();
        // Gives the opening 60 steps to finish before the shop is looked up by its tag; the result
        // is null if no shop stands there.
        step(60);
        return dynamic_cast<EnergyShopUI*>(stage->getChildByTag(StageTag::kEnergyShop));
    }
    // The shown offers' ids, row by row.
    static std::vector<int> offersOf(EnergyShopUI* shop) {
        std::vector<int> ids;
        // A null shop, or one without a table view, gives an empty list, so a comparison fails
        // instead of crashing.
        EnergyShopTable* table = shop ? shop->getTable() : nullptr;
        if (!table || !table->getTableView()) return ids;
        // Asks the table itself for every row, so the list does not depend on which cells are on
        // screen. A row without an item or an offer counts as -1 and keeps its place.
        for (ssize_t row = 0; row < table->numberOfCellsInTableView(nullptr); ++row) {
            engine::TableViewCell* cell = table->tableCellAtIndex(table->getTableView(), row);
            auto* item = dynamic_cast<EnergyShopTableItem*>(cell->getChildByTag(EnergyShopTable::kItemTag));
            ids.push_back(item && item->getEnergyShopInfo() ? item->getEnergyShopInfo()->shopId : -1);
        }
        return ids;
    }
    // Takes the cell the table view holds for the row, which is the one a player would press. Null
    // means there is no such cell or its tagged child is no offer.
    static EnergyShopTableItem* cellOf(EnergyShopUI* shop, int row) {
        engine::TableViewCell* cell = shop->getTable()->getTableView()->cellAtIndex(row);
        return cell ? dynamic_cast<EnergyShopTableItem*>(cell->getChildByTag(EnergyShopTable::kItemTag)) : nullptr;
    }
    MsgBox* newestMessage() const { return testkit::lastChildOf<MsgBox>(stage); }
    int purchasesPosted() const {
        // Counts over everything posted since the test began, so a purchase sent too early or
        // twice raises the number.
        int count = 0;
        for (const Json::Value& body : bodiesTo("/api/actions"))
            for (const Json::Value& posted : body["actions"]) count += posted["name"].asString() == "tb_energy_shop_buy_cost";
        return count;
    }
    static int gems() { return InventoryMgr::instance()->getCurrency(CURRENCY_GEM); }
    static int coins() { return InventoryMgr::instance()->getCurrency(CURRENCY_COIN); }

    comm_test::CountingStage* stage = nullptr;
};

TEST_F(EnergyShopTest, AFillIsChargedInItsRecordsCurrencyOnlyOnceItsAnswerCame) {
    EnergyShopUI* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(newestMessage(), nullptr) << "opening buys nothing";
    EXPECT_EQ(offersOf(shop), (std::vector<int>{1, 3})) << "the gauge-up waits for its parent";
    EXPECT_TRUE(shop->getTable()->getTableView()->isTouchLocked()) << "a row that fits stays locked";
    // Row 1 holds offer 3, the fill for 500 coins; offer 2 is left out of the list until its
    // parent sells out.
    EnergyShopTableItem* coinFill = cellOf(shop, 1);
    ASSERT_NE(coinFill, nullptr);
    // Pressing buy only raises the confirmation; the purchase waits for that box's button.
    coinFill->onBuy(nullptr);
    MsgBox* confirmation = newestMessage();
    ASSERT_NE(confirmation, nullptr);
    // The answer is scripted before the confirmation is tapped, so that it is ready when the
    // purchase arrives.
    server.scriptAction("tb_energy_shop_buy_cost", devserver::ScriptedReply::answer(json(
        R"({"result_list": [{"result": true, "shop_id": 3, "purchased_count": 1}]})")));
    step(30);
    testkit::tap(testkit::messageBoxButton(confirmation, 0));
    step(2);
    // The purchase is under way, shown by the loading cover, while the coins are still whole.
    EXPECT_TRUE(stage->isPacketLoadingVisible());
    EXPECT_EQ(coins(), 1000) << "nothing before the answer";
    answerAndTick();
    EXPECT_EQ(purchasesPosted(), 1);
    // 1000 - 500 = 500 coins, and the gems stay at 100. The price's type and id choose the
    // balance, not the kind of offer.
    EXPECT_EQ(coins(), 500) << "the record names coins";
    EXPECT_EQ(gems(), 100);
    EXPECT_FALSE(stage->isPacketLoadingVisible());
}

TEST_F(EnergyShopTest, TheHudsEnergyButtonOpensTheShopAndBuysNothing) {
    ASSERT_NE(stage->getMoneyHud(), nullptr);
    // The HUD's energy button, where the host's script taps it (design 160, 270): lifted at once, and a
    // frame after the press as the host's script lifts it, so that the lift lands while the shop stands.
    const engine::Vec2 button(160.f, 270.f);
    // Zero lifts the finger with no step in between; one lets a frame pass first. In neither case
    // may the same touch also press something in the shop that has just opened.
    for (const int framesHeld : {0, 1}) {
        SCOPED_TRACE(framesHeld);
        testkit::touchDown(0, button);
        step(framesHeld);
        testkit::touchUp(0);
        step(60);
        auto* shop = dynamic_cast<EnergyShopUI*>(stage->getChildByTag(StageTag::kEnergyShop));
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(newestMessage(), nullptr) << "opening buys nothing";
        shop->close();
        step(60);
        // The shop must be gone before the next round, or that round would find the old one by its
        // tag.
        ASSERT_EQ(stage->getChildByTag(StageTag::kEnergyShop), nullptr);
    }
}

TEST_F(EnergyShopTest, AShortfallOffersTheCurrencyAndSendsNothingWhileTheExactPriceBuys) {
    const EnergyShopInfo* fill = DataMgr::instance()->getEnergyShopInfoById(1);
    ASSERT_NE(fill, nullptr);
    // One gem short of the price of 10.
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 9, 0);
    // payFor reports false for a shortfall, takes nothing and puts up the message that offers
    // gems.
    EXPECT_FALSE(EnergyShopTableItem::payFor(*fill));
    EXPECT_EQ(gems(), 9);
    ASSERT_NE(newestMessage(), nullptr);
    EXPECT_EQ(newestMessage()->getMessage(), make_string::format(STR::getUIText("GEM_LACK_POPUP"), 1));
    newestMessage()->removeFromParent();

    // Exactly the price: the comparison must accept an equal balance.
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 10, 0);
    EXPECT_TRUE(EnergyShopTableItem::payFor(*fill));
    EXPECT_TRUE(stage->isPacketLoadingVisible());
    EXPECT_EQ(gems(), 10) << "nothing is taken before an answer";
    ASSERT_TRUE(tickUntil([this] { return purchasesPosted() >= 1; }));
    // The count also covers the first half of the test, so a purchase sent despite the shortfall
    // would make it 2.
    EXPECT_EQ(purchasesPosted(), 1) << "the exact price's purchase alone";
}

TEST_F(EnergyShopTest, TheGaugeUpPopupShowsItsTwoNumbersInOrderAndClosesOnceItsPurchaseIsSent) {
    // One purchase reaches offer 1's max_purchased_count of 1. It leaves the list, and offer 2,
    // whose parent_id is 1, takes its place.
    DataMgr::instance()->getEnergyShopInfoById(1)->purchasedCount = 1;
    EnergyShopUI* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(offersOf(shop), (std::vector<int>{2, 3})) << "the fill sold out, its child shows";
    // For a gauge-up, buy opens its own popup first instead of the confirmation a fill gets.
    cellOf(shop, 0)->onBuy(nullptr);
    EnergyShopPopup* popup = testkit::lastChildOf<EnergyShopPopup>(stage);
    ASSERT_NE(popup, nullptr);
    auto text = [popup](const char* name) {
        auto* label = dynamic_cast<engine::Label*>(CommonUtil::findNodeByNameRecursive(popup, name));
        return label ? label->getString() : "<none>";
    };
    // The order is crossed: the first text takes value_2, here 35, and the second takes value_1,
    // here 5. Swapping them would still give readable texts, so only the numbers tell.
    EXPECT_EQ(text("text1"), make_string::format(STR::getUIText("ENERGY_ADD_ON_GOODS_INFO_1"), 35));
    EXPECT_EQ(text("text2"), make_string::format(STR::getUIText("ENERGY_ADD_ON_GOODS_INFO_2"), 5));
    // The popup's own buy button asks for confirmation too, so the purchase is sent only after the
    // tap below.
    popup->onBuy(nullptr);
    ASSERT_NE(newestMessage(), nullptr);
    step(30);
    testkit::tap(testkit::messageBoxButton(newestMessage(), 0));
    step(2);
    EXPECT_TRUE(testkit::childrenOf<EnergyShopPopup>(stage).empty()) << "closed and gone once sent";
    EXPECT_TRUE(stage->isPacketLoadingVisible());
    // The popup closes on sending, not on the answer, so the price of 20 gems has not been taken
    // yet.
    EXPECT_EQ(gems(), 100);
}

TEST_F(EnergyShopTest, AnOfferPictureThatIsNoPlainNameIsNotShown) {
    // The picture name holds path separators and parent steps, where a bare file name is expected.
    Json::Value offers = json(R"([{"shop_id": 2, "shop_type": "GCEST_GAUGE_UP", "popup_img": "../../etc/passwd",
        "price": {"type": "CURRENCY", "id": 1, "value": 20}}])");
    DataMgr::instance()->setEnergyShopInfos(offers);
    EnergyShopPopup* popup = EnergyShopPopup::createByCCB();
    ASSERT_NE(popup, nullptr);
    popup->setInfo(DataMgr::instance()->getEnergyShopInfoById(2));
    ASSERT_TRUE(stage->addScreen(popup, ZLayer::kPopup));
    // A rejected picture does not stop the popup: it still opens, and the log says that no picture
    // is shown.
    EXPECT_TRUE(popup->open());
    EXPECT_TRUE(logged("picture name '../../etc/passwd' is no plain name; none shown"));
}

}  // namespace
