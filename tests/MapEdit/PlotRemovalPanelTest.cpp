// The removal panel over an expansion area: the area's own panel decides between the buy prompt, the
// opening at once and the question about the missing items.
#include <gtest/gtest.h>

#include "TownObject/MapExpand.h"
#include "TownObject/MapExpandUI.h"
#include "tests/MapEdit/ObstacleFixture.h"

namespace mapedit_test {
namespace {

constexpr int kShovel = 7190;

class PlotRemovalPanelTest : public ObstacleFixture {
protected:
    void SetUp() override {
        ObstacleFixture::SetUp();
        // 20 gems and five shovels of 30 coins each.
        Json::Value prices;
        SafeJson::parse(R"([{"object_id": 8002, "price_list": [{"type": "CURRENCY", "type_id": 1, "value": 20},
                                                                {"type": "ITEM", "type_id": 7190, "value": 5}]}])",
                        prices);
        DataMgr::instance()->setMapExpandPriceList(prices);
        Json::Value items;
        SafeJson::parse(R"([{"item_id": 7190, "item_code": "test_shovel", "type": "EXPAND", "currency_type_id": 2,
                             "currency_value": 30}])",
                        items);
        DataMgr::instance()->setTbItem(items);
        buildStage();
        _plot = place<MapExpand>(kPictured, 12, 60);
        ASSERT_NE(_plot, nullptr);
    }

    // The area selected as a touch selects it: its panel over it and the removal panel pointed at it.
    void select() {
        _plot->showExpandItemUI();
        ASSERT_NE(_plot->getExpandUI(), nullptr);
        _stage->showMapObjectDeleteUI(_plot);
    }

    MapExpand* _plot = nullptr;
};

TEST_F(PlotRemovalPanelTest, EnoughOfEverythingOpensTheAreaAtOnce) {
    setGems(20);
    InventoryMgr::instance()->setItemCount(kShovel, 5, 1);
    select();
    EXPECT_EQ(text("lbl_btn"), "Expand");
    EXPECT_EQ(text("lbl_price"), "20");
    _panel->onOk(nullptr);
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_EQ(_plot->getRemoveState(), 1);
    EXPECT_EQ(gems(), 0);
    EXPECT_FALSE(_panel->isVisible());
}

TEST_F(PlotRemovalPanelTest, MissingItemsAreAskedForWithTheCautionAndOkOpensTheArea) {
    setGems(20);
    setCoins(100);
    InventoryMgr::instance()->setItemCount(kShovel, 2, 1);
    select();
    _panel->onOk(nullptr);
    MsgBox* question = messageBox();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getMessage(), "Some items are missing. Buy them for 90 and expand?");
    EXPECT_EQ(question->getType(), MsgBox::TYPE_OK_CANCEL_CAUTION);
    EXPECT_EQ(_plot->getRemoveState(), 0);
    pressOk(question);
    EXPECT_EQ(_plot->getRemoveState(), 1);
    EXPECT_EQ(coins(), 10);
    EXPECT_FALSE(_panel->isVisible());
}

TEST_F(PlotRemovalPanelTest, ShortOfTheAreasCurrencyOffersItAndTheAreaStays) {
    setGems(5);
    InventoryMgr::instance()->setItemCount(kShovel, 5, 1);
    select();
    _panel->onOk(nullptr);
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->getMessage(), "15 more gems are needed.");
    EXPECT_EQ(_plot->getRemoveState(), 0);
    EXPECT_EQ(gems(), 5);
    EXPECT_TRUE(_panel->isVisible());
}

}  // namespace
}  // namespace mapedit_test
