/*
 * Loads small JSON tables of toys, items, factors and texts, then checks the lookups and derived
 * values that come back from them. Rows go in through data() and are read back through the same
 * object, so a test loads its tables before its first lookup. Toy names and descriptions come from
 * STR, and coin rates combine a toy's row with the weights held by the TbFactor object.
 */
#include <gtest/gtest.h>

#include "Data/TbFactor.h"
#include "Data/TbItem.h"
#include "Frame/STR.h"
#include "Data/TbToy.h"
#include "tests/Data/DataTest.h"

#include "tests/Data/StaticDataTest.h"

namespace data_test {
namespace {

class ToyItemTablesTest : public DataTest {};

TEST_F(ToyItemTablesTest, ToysKeepTheFirstOfARepeatedKeyInEachMap) {
    // The id map and the link map drop repeats independently. The third row loses id 11 to the
    // first row but is the only one to claim link 502, so it is still reachable there. The second
    // row keeps id 12 yet loses link 501.
    data()->setTbToy(json(R"([
        {"toy_id": 11, "toy_resource_code": "bear", "link_item_id": 501, "grade": "A",
         "color_1": "RED", "color_2": "PINK", "color_3": "VIOLET", "speed": 1.5},
        {"toy_id": 12, "link_item_id": 501, "grade": "Z"},
        {"toy_id": 11, "link_item_id": 502, "toy_resource_code": "second"}])"));
    const TbToy* bear = data()->getTbToy(11);
    ASSERT_NE(bear, nullptr);
    EXPECT_EQ(bear->getResourceCode(), "bear");
    EXPECT_EQ(bear->getGrade(), TbToy::GRADE_A);
    // PINK is skipped without leaving a gap, so VIOLET moves up to second place.
    EXPECT_EQ(bear->getColors(), (std::vector<COLOR_TYPE>{COLOR_RED, COLOR_VIOLET}));
    EXPECT_FLOAT_EQ(bear->getSpeed(), 1.5f);
    EXPECT_EQ(data()->getTbToyLinkItemId(501), bear);
    EXPECT_EQ(data()->getTbToyLinkItemId(502)->getResourceCode(), "second");
    EXPECT_EQ(data()->getTbToy(12)->getGrade(), TbToy::GRADE_NONE);
    EXPECT_EQ(data()->getTbToy(13), nullptr);
}

TEST_F(ToyItemTablesTest, ItemsByIdAndCodeAndTheShopToyBalls) {
    data()->setTbItem(json(R"([
        {"item_id": 501, "item_code": "ball_bear", "type": "TOY_BALL", "is_visible": true, "order_seq": 3,
         "make_time": 6000000000},
        {"item_id": 502, "type": "TOY_BALL", "is_visible": true, "order_seq": 1},
        {"item_id": 503, "type": "TOY_BALL", "is_visible": false},
        {"item_id": 601, "type": "BLOCK", "is_visible": true},
        {"item_id": 701, "type": 7}])"));
    std::vector<int> shop;
    for (const TbItem* item : data()->getShopToyballList()) shop.push_back(item->getId());
    // Visible toy balls are listed by order_seq: 502 (1) comes before 501 (3). 503 is hidden and
    // 601 has another type.
    EXPECT_EQ(shop, (std::vector<int>{502, 501}));
    // 6000000000 does not fit in 32 bits, so parsing, storage and getter must all stay 64-bit.
    EXPECT_EQ(data()->getTbItem(501)->getMakeTime(), 6000000000);
    EXPECT_EQ(data()->getTbItem("ball_bear")->getId(), 501);
    EXPECT_EQ(data()->getTbItem("nothing"), nullptr);
    EXPECT_TRUE(engineLogContains("Item 'nothing' not found."));
    // A type given as a number instead of a name falls back to ITEM_NONE, and the row is still
    // loaded.
    EXPECT_EQ(data()->getTbItem(701)->getType(), TbItem::ITEM_NONE);
    EXPECT_EQ(data()->getTbItem(502)->getName(), "");  // no toy opens from it
    InventoryMgr::instance()->increaseItemCount(501, 2);
    EXPECT_EQ(InventoryMgr::instance()->getItemCount("ball_bear"), 2);
    EXPECT_EQ(InventoryMgr::instance()->getItemCount("nothing"), 0);
    EXPECT_TRUE(engineLogContains("Assert failed: itemCode is not found in getItemCount."));
}

TEST_F(ToyItemTablesTest, ToyTextsMainColourAndCoinsPerHour) {
    data()->setTbToy(json(R"([
        {"toy_id": 11, "grade": "A", "color_1": "RED", "color_2": "", "color_3": "BLUE"},
        {"toy_id": 12, "grade": "SS", "color_1": "PINK"},
        {"toy_id": 13, "grade": "A"}])"));
    TbFactor* factor = data()->getTbFactor();
    factor->loadFactor(json(R"({"BALANCE_CONSTANT_COIN_SCALE": 15, "BALANCE_CONSTANT_COIN_PRODUCTION": 100})"));
    // The bear's weight is the sum of its parts: RED 10 + BLUE 20 + grade A 30 = 60. Neither PINK
    // nor SS has a weight here, so toy 12 earns nothing.
    factor->loadJsonFactor(json(R"({"TOY_COLOR_WEIGHT": [{"color": "RED", "value": 10}, {"color": "BLUE", "value": 20}],
                                    "TOY_GRADE_WEIGHT": [{"grade": "A", "value": 30}]})"));
    STR::setLangInfo(json(R"({"langinfo": [{"id": 11, "name": "Bear", "type": "TOY_NAME"},
                                           {"id": 11, "name": "A brown bear.", "type": "TOY_TEXT"}]})"));
    const TbToy* bear = data()->getTbToy(11);
    EXPECT_EQ(bear->getName(), "Bear");
    EXPECT_EQ(bear->getDesc(), "A brown bear.");
    EXPECT_EQ(data()->getTbToy(12)->getName(), "");
    // The empty color_2 does not disturb the first colour. A toy whose only colour is PINK has no
    // main colour and reports COLOR_ALL.
    EXPECT_EQ(bear->getMainColor(), COLOR_RED);
    EXPECT_EQ(data()->getTbToy(12)->getMainColor(), COLOR_ALL);

    struct Case {
        int toyId;
        int level;
        float coins;
    };
    // W = 60 and R = round(0.6) = 1 for the bear; the grade alone (30, R = 0) for the colourless toy.
    const Case cases[] = {{11, 1, 90.f}, {11, 5, 114.f}, {12, 5, 0.f}, {13, 1, 45.f}, {13, 9, 45.f}};
    // At level 1 both rates are 1.5 times the weight: 60 gives 90 and 30 gives 45. By level 5 the
    // bear has gained 24, while toy 13 stays at 45 even at level 9 because its R rounds to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "toy " << c.toyId << " level " << c.level);
        EXPECT_FLOAT_EQ(TbToy::calcAutogenCoinPerHour(data()->getTbToy(c.toyId), c.level), c.coins);
    }
    EXPECT_EQ(TbToy::calcAutogenCoinPerHour(nullptr, 5), 0.f);
    // Without a production constant only the level's share is lost.
    factor->coinProduction = 0;
    EXPECT_FLOAT_EQ(TbToy::calcAutogenCoinPerHour(bear, 5), 90.f);
}

}  // namespace
}  // namespace data_test
