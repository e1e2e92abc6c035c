/*
 * Exercises the map object tables of the static data: objects and their shop lists, prices, delete
 * rewards, upgrades, balances, slot prices, showcases and town limits. Each test passes JSON rows
 * to a setter of DataMgr and reads them back through the lookups. Object rows have to be loaded
 * before price and reward rows, which are attached to an object already known. The rows repeat
 * ids, leave fields out and use unknown names on purpose, to fix which row wins and which default
 * is given.
 */
#include <gtest/gtest.h>

#include "Data/Price.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Data/TbToy.h"
#include "tests/Data/DataTest.h"

#include "tests/Data/StaticDataTest.h"

namespace data_test {
namespace {

class MapObjectTablesTest : public DataTest {
protected:
    // Keeps the order of the list, so that the comparisons check sorting as well as membership.
    static std::vector<int> ids(const std::vector<TbObject*>& list) {
        std::vector<int> out;
        for (const TbObject* object : list) out.push_back(object->getId());
        return out;
    }
};

// A visible row enters the shop list of its type, ordered by order_seq: object 2 with 1 comes
// before object 1 with 5. The visible obstacle appears in none of the three lists. An unknown type
// is reported, and its object is still stored as INVALID.
TEST_F(MapObjectTablesTest, VisibleKindsEnterTheShopListOfTheirTypeByOrder) {
    data()->setTbObject(json(R"([
        {"object_id": 1, "object_type": "SHOWCASE", "is_visible": true, "order_seq": 5},
        {"object_id": 2, "object_type": "SHOWCASE", "is_visible": true, "order_seq": 1},
        {"object_id": 3, "object_type": "TOY_FACTORY", "is_visible": true},
        {"object_id": 4, "object_type": "DECORATION_LINK", "is_visible": true, "deco_category": "NATURE"},
        {"object_id": 5, "object_type": "OBSTACLE", "is_visible": true},
        {"object_id": 6, "object_type": "TOWN_HALL", "is_visible": false},
        {"object_id": 7, "object_type": "SPACESHIP", "is_visible": true},
        {"object_id": 1, "object_type": "TOY_BOX", "is_visible": 1, "object_resource_code": 42}])"));
    EXPECT_EQ(ids(data()->getShopShowcaseList()), (std::vector<int>{2, 1}));
    // Id 1 appears here through its second row, a TOY_BOX, although the lookup by id keeps the
    // SHOWCASE of the first row. That row also gives is_visible as 1, which counts as true.
    EXPECT_EQ(ids(data()->getShopFacilityList()), (std::vector<int>{3, 1}));
    EXPECT_EQ(ids(data()->getShopDecoList()), (std::vector<int>{4}));
    EXPECT_TRUE(engineLogContains("Assert failed: invalid object type."));
    ASSERT_NE(data()->getTbObject(6), nullptr);
    EXPECT_EQ(data()->getTbObject(7)->getType(), TbObject::INVALID);
    EXPECT_EQ(data()->getTbObject(1)->getType(), TbObject::SHOWCASE);  // the first row of a repeated id
    EXPECT_EQ(data()->getTbObject(4)->getDecoCategory(), TbObject::DECO_NATURE);
    EXPECT_EQ(data()->getTbObjectFromObjectType(TbObject::TOY_FACTORY)->getId(), 3);
    EXPECT_EQ(data()->getTbObject(99), nullptr);
    EXPECT_EQ(TbObject::getObjectStrFromObjectType(TbObject::INVALID), "");
    EXPECT_EQ(TbObject::getObjectStrFromObjectType(TbObject::FIXED_BUILDING), "FIXED_BUILDING");
    EXPECT_EQ(data()->getTbObject(3)->getName(), "OBJECT_3");
}

// Rows for an object that isn't loaded are reported and skipped. A price of unknown type is
// reported but stays in the list, so the make list has two entries.
TEST_F(MapObjectTablesTest, PriceRowsGoToTheirKindAndUnknownOnesAreDropped) {
    data()->setTbObject(json(R"([{"object_id": 1, "object_type": "SHOWCASE"}])"));
    data()->setTbObjectPriceMake(json(R"([{"object_id": 1, "type": "CURRENCY", "type_id": 2, "value": 300},
        {"object_id": 1, "type": "GEM", "type_id": 1, "value": 5}, {"object_id": 9, "type": "CURRENCY"}])"));
    data()->setTbObjectPriceDeleteReward(json(R"([{"object_id": 1, "type": "ITEM", "value": 2}])"));
    data()->setTbObjectPriceDeleteReward(json(R"([{"object_id": 1, "type": "CURRENCY", "type_id": 1,
                                                    "value": 4}, {"object_id": 8}])"));
    const TbObject* object = data()->getTbObject(1);
    const std::vector<Price> make = object->getObjectPrices();
    ASSERT_EQ(make.size(), 2u);
    EXPECT_EQ(make[0].type, 1);
    EXPECT_EQ(make[0].typeId, 2);
    EXPECT_EQ(make[0].value, 300);
    // For the unknown type GEM both type and typeId become 0, even though the row has a type_id of
    // 1; the value 5 is kept.
    EXPECT_EQ(make[1].type, 0);
    EXPECT_EQ(make[1].typeId, 0);
    EXPECT_EQ(make[1].value, 5);
    EXPECT_TRUE(engineLogContains("Unknown object price type in setTbObjectPriceMake."));
    EXPECT_TRUE(engineLogContains("Unknown object_price id:9"));
    EXPECT_TRUE(engineLogContains("Assert failed: Unsupported reward type."));
    EXPECT_TRUE(engineLogContains("Assert failed: Unknown object in object delete reward."));
    ASSERT_EQ(object->getDeleteRewards().size(), 1u);  // emptied by each parse
    EXPECT_EQ(object->getDeleteRewards()[0].value, 4);
}

// Lookups by id and level keep the first of repeated rows, while the maxima take every row into
// account. Level 2 of object 1 therefore has image step 2, but the greatest step is 4, from the
// repeated row.
TEST_F(MapObjectTablesTest, KeyedTablesKeepTheFirstRowAndExtremesCountEveryRow) {
    data()->setTbObjectUpgrade(json(R"([
        {"object_id": 1, "object_level": 1, "object_image_step": 1, "currency_type_id": 2, "currency_value": 50},
        {"object_id": 1, "object_level": 2, "object_image_step": 2, "upgrade_time": 5000000000},
        {"object_id": 1, "object_level": 2, "object_image_step": 4},
        {"object_id": 2, "object_level": 0, "object_image_step": -1}])"));
    ASSERT_NE(data()->getTbObjectUpgrade(1, 2), nullptr);
    EXPECT_EQ(data()->getTbObjectUpgrade(1, 2)->imageStep, 2);
    // Larger than a 32-bit integer can hold, so the time has to be read and stored in 64 bits.
    EXPECT_EQ(data()->getTbObjectUpgrade(1, 2)->upgradeTime, 5000000000);
    EXPECT_EQ(data()->getTbObjectUpgrade(1, 2)->flashPrice.type, 1);
    EXPECT_EQ(data()->getTbObjectUpgrade(1, 1)->price.value, 50);
    EXPECT_EQ(data()->getTbObjectMaxImgStep(1), 4);
    EXPECT_EQ(data()->getTbObjectMaxLevel(1), 2);
    EXPECT_EQ(data()->getTbObjectMaxLevel(2), 0);
    // The greatest step starts from 0, so a lone row with -1 doesn't lower it.
    EXPECT_EQ(data()->getTbObjectMaxImgStep(2), 0);
    data()->setTbObjectBalance(json(R"([{"object_id": 1, "object_level": 3, "slot_count": 4, "coin_capacity": 90}])"));
    EXPECT_EQ(data()->getTbObjectBalance(1, 3)->coinCapacity, 90);
    EXPECT_EQ(data()->getTbObjectBalance(1, 4), nullptr);
    data()->setTbObjectSlotPrice(json(R"([{"object_id": 1, "slot_number": 2, "currency_value": 7}])"));
    EXPECT_EQ(data()->getTbObjectSlotPrice(1, 2)->currencyValue, 7);
    data()->setTbShowcase(json(R"([{"object_id": 1, "grade": "A", "color": "BLUE"}, {"object_id": 2}])"));
    EXPECT_EQ(data()->getTbShowcase(1)->grade, TbToy::GRADE_A);
    EXPECT_EQ(data()->getTbShowcase(1)->color, COLOR_BLUE);
    // A row without a grade is stored with GRADE_NONE and still found.
    EXPECT_EQ(data()->getTbShowcase(2)->grade, TbToy::GRADE_NONE);
    // Data that is no array still empties the table, so the rows loaded before are gone.
    data()->setTbObjectUpgrade(json(R"({"not": "rows"})"));
    EXPECT_EQ(data()->getTbObjectUpgrade(1, 1), nullptr);
}

// The limit comes from the row with the greatest town_level that is not above the one asked for: 4
// falls back to the row of level 1 and gives 2, while 50 uses the row of level 10 and gives 6.
// Below the first row, or for an object without rows, it is 0. Rows may come unsorted, and the
// repeated level 5 with 99 is ignored.
TEST_F(MapObjectTablesTest, LimitIsThatOfTheGreatestTownLevelNotAbove) {
    data()->setTbObjectLimitCount(json(R"([{"object_id": 1, "town_level": 5, "object_limit": 4},
        {"object_id": 1, "town_level": 1, "object_limit": 2}, {"object_id": 1, "town_level": 10, "object_limit": 6},
        {"object_id": 1, "town_level": 5, "object_limit": 99}])"));
    const struct {
        int townLevel;
        int limit;
    } cases[] = {{0, 0}, {1, 2}, {4, 2}, {5, 4}, {9, 4}, {10, 6}, {50, 6}};
    for (const auto& c : cases) EXPECT_EQ(data()->getTbObjectLimitCount(1, c.townLevel), c.limit) << c.townLevel;
    EXPECT_EQ(data()->getTbObjectLimitCount(2, 10), 0);
}

}  // namespace
}  // namespace data_test
