// The toy gacha's purchase popup without the server: what it shows of its machine, its list button, the
// currency top-up's two outcomes and the coins it still lacks; without a machine it opens empty and buys
// nothing.
#include "Gacha/GachaPopup.h"

#include <gtest/gtest.h>

#include <vector>

#include "Data/DataMgr.h"
#include "Data/GachaInfo.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Gacha/GachaListUI.h"
#include "UI/LayersAndTags.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/NodeReads.h"

namespace {

// Drives the purchase popup on a town stage where two machines are on offer: 101 at 1500 of
// currency 1 and 102 at 100 of currency 2. popupOf builds a popup, hands it its machine and adds
// it to the stage, but leaves open() to the test, so its return value can be checked. Outcomes are
// read from the popup's labels, from the stage's children through onStage, and from the balances
// in InventoryMgr.
class GachaPopupTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        DataMgr::instance()->getTbFactor()->maxCurrency = 2000000000;
        DataMgr::instance()->setGachaList(testkit::json(R"([
            {"gacha_id": 101, "name": "Gem Toy Box", "gacha_type": "BOX", "price": {"type": "CURRENCY", "id": 1, "value": 1500},
             "prob_info": {"prob_list": [{"order_seq": 1, "rare": 1, "prob_str": "100.0",
                 "product": {"type": "CURRENCY", "id": 2, "value": 100, "rank": "B"}}]}},
            {"gacha_id": 102, "name": "Coin Toy Box", "gacha_type": "BOX", "price": {"type": "CURRENCY", "id": 2, "value": 100}}])"));
        stage = townStage(false);
    }
    GachaPopup* popupOf(int gachaId) {
        GachaPopup* popup = GachaPopup::createByCCB();
        if (!popup) return nullptr;
        // Id 0 means no machine: the popup is given a null info instead of a lookup result.
        popup->setGachaInfo(gachaId ? DataMgr::instance()->getGachaInfoById(gachaId) : nullptr);
        stage->addScreen(popup, ZLayer::kPopup);
        return popup;
    }
    template <class Screen>
    std::size_t onStage() const {
        // Counts direct children only; the cast gives null for a child of another type, which adds
        // 0.
        std::size_t count = 0;
        for (engine::Node* child : stage->getChildren()) count += dynamic_cast<Screen*>(child) != nullptr;
        return count;
    }

    StageTown* stage = nullptr;
};

TEST_F(GachaPopupTest, ItShowsItsMachineAndOpensOnlyOnce) {
    GachaPopup* popup = popupOf(101);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->open());
    EXPECT_FALSE(popup->open()) << "already open";
    EXPECT_EQ(testkit::labelText(popup, "lbl_price"), "1,500");
    EXPECT_EQ(testkit::labelText(popup, "lbl_name"), "Gem Toy Box");
    EXPECT_EQ(testkit::labelText(popup, "buy"), "Start the gacha");

    popup->onListBtn(nullptr);
    EXPECT_EQ(onStage<GachaListUI>(), 1u) << "the machine's chances above the popup";
    EXPECT_TRUE(popup->isOpen());
}

TEST_F(GachaPopupTest, WithoutAMachineItOpensEmptyAndBuysNothing) {
    // With 5000 gems on hand, an unchanged balance at the end shows that none of the three calls
    // below spent any.
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 5000, 0);
    GachaPopup* popup = popupOf(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->open());
    popup->onBuy(nullptr);
    popup->pickGacha(true);
    popup->onListBtn(nullptr);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 5000);
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    EXPECT_EQ(onStage<GachaListUI>(), 0u);
}

TEST_F(GachaPopupTest, TheTopUpsRefusalClosesItAndItLacksTheMissingCoins) {
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 30, 0);
    GachaPopup* coins = popupOf(102);
    ASSERT_NE(coins, nullptr);
    ASSERT_TRUE(coins->open());
    // Machine 102 costs 100 coins and 30 are held, so the one price returned is the gap, 100 - 30
    // = 70, not the full price.
    const std::vector<Price> missing = coins->getInsufficientPrices(false);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].type, 1);
    EXPECT_EQ(missing[0].typeId, CURRENCY_COIN);
    EXPECT_EQ(missing[0].value, 70);
    // False reports the refused top-up: the popup leaves the stage and the 30 coins stay.
    coins->objectPurchased(false);
    EXPECT_EQ(onStage<GachaPopup>(), 0u);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), 30);
}

}  // namespace
