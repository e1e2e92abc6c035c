/*
 * Tests how InventoryMgr keeps owned objects and items and the lists by kind that show them. Small
 * object and item tables are loaded first, because the type found there decides which list an id
 * enters. Counts are then changed through the set, adjust, increase and decrease calls or read
 * from server rows, and the tests compare the stored counts with the list sizes. The rule behind
 * most of them is that an id has one list entry while its stock is above zero and none otherwise.
 */
#include <gtest/gtest.h>

#include "tests/Data/DataTest.h"

#include "tests/Data/StaticDataTest.h"

namespace data_test {
namespace {

constexpr int kShowcase = 10;
constexpr int kFactory = 12;
constexpr int kDeco = 301;
// Used both as a decoration object and as an item, which lets a test show that the two are not
// mixed up.
constexpr int kToyBall = 501;
constexpr int kExpand = 601;
constexpr int kBlock = 701;
// A unique id is level * kLevel + object id; decorations use the plain object id.
constexpr int64_t kLevel = TbInvenObject::kLevelFactor;

class InventoryHoldingsTest : public DataTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        prepareGame();
    }
    void prepareGame() override {
        DataMgr::instance()->setTbObject(json(R"([{"object_id": 10, "object_type": "SHOWCASE"},
            {"object_id": 12, "object_type": "TOY_FACTORY"}, {"object_id": 301, "object_type": "DECORATION"},
            {"object_id": 501, "object_type": "DECORATION"}, {"object_id": 8, "object_type": "TOWN_HALL"}])"));
        DataMgr::instance()->setTbItem(json(R"([{"item_id": 501, "type": "TOY_BALL"},
            {"item_id": 601, "type": "EXPAND"}, {"item_id": 701, "type": "BLOCK"}])"));
    }
};

TEST_F(InventoryHoldingsTest, UniqueIdsIgnoreTheLevelOfDecorationsOnly) {
    EXPECT_EQ(TbInvenObject::getUniqueId(kDeco, 5), kDeco);
    EXPECT_EQ(TbInvenObject::getUniqueId(kFactory, 3), 3 * kLevel + kFactory);
    EXPECT_EQ(TbInvenObject::getObjectIdFromUniqueId(3 * kLevel + kFactory), kFactory);
    EXPECT_EQ(TbInvenObject::getUniqueId(999, 1), 0);
    EXPECT_TRUE(engineLogContains("Assert failed: invalid object id."));
    // Levels 1 and 2 of a decoration share one unique id, so the 2 and the 1 add up to 3 in a
    // single entry.
    ASSERT_TRUE(inv()->adjustObjectCount(kDeco, 1, 0, 0, 2, 0));
    ASSERT_TRUE(inv()->adjustObjectCount(kDeco, 2, 0, 0, 1, 0));
    EXPECT_EQ(inv()->getObjectCountMappable(kDeco), 3);
    EXPECT_EQ(inv()->getDecoInventoryListSize(), 1);
}

// The two calls order their arguments differently. setObjectCount takes the mapped, mappable and
// max counts and then the slots, while adjustObjectCount takes the mapped and mappable changes as
// its fourth and fifth arguments. Mappable is the stock that decides whether an entry exists.
TEST_F(InventoryHoldingsTest, StoringAndTakingOutKeepsOneEntryWhileStockIsPositive) {
    inv()->setObjectCount(kShowcase, 1, 0, 3, 3, 2, 100);
    inv()->setObjectCount(kFactory, 1, 1, 0, 1, 0, 200);
    EXPECT_EQ(inv()->getFacilityInventoryListSize(), 0);  // no stock, no entry
    // Taking the factory off the map moves one from mapped to mappable, and with that first stock
    // its entry appears.
    ASSERT_TRUE(inv()->adjustObjectCount(kFactory, 1, 0, -1, 1, 0));
    ASSERT_EQ(inv()->getFacilityInventoryListSize(), 1);
    EXPECT_EQ(inv()->getAllInventoryId(0), kLevel + kFactory);  // stored now: the newest
    EXPECT_EQ(inv()->getAllInventoryId(1), kLevel + kShowcase);

    ASSERT_TRUE(inv()->adjustObjectCount(kShowcase, 1, 0, 1, -1, 0));
    EXPECT_EQ(inv()->getShowcaseInventoryListSize(), 1);
    EXPECT_EQ(inv()->getObjectSlotCount(kShowcase, 1), 2);
    // The showcase goes from 1 mapped and 2 in stock to 3 and 0, which removes its entry.
    ASSERT_TRUE(inv()->adjustObjectCount(kShowcase, 1, 0, 2, -2, 0));
    EXPECT_EQ(inv()->getShowcaseInventoryListSize(), 0);
    EXPECT_EQ(inv()->getAllInventoryListSize(), 1);
    // Null although three are still mapped: the lookup needs an entry with stock, whereas
    // getObjectCount below still finds the counts.
    EXPECT_EQ(inv()->getObjectInfo(kLevel + kShowcase), nullptr);

    // A move with a spend beyond the stock is refused whole: its other deltas are not applied either.
    EXPECT_FALSE(inv()->adjustObjectCount(kShowcase, 1, 0, 1, -1, 0));
    EXPECT_FALSE(inv()->adjustObjectCount(kFactory, 1, 0, 0, -2, 0));
    EXPECT_TRUE(engineLogContains("Assert failed: object count error."));
    // Starting at -9 shows that the call wrote all three, as 0 is one of the expected results.
    int mapped = -9, mappable = -9, max = -9;
    ASSERT_TRUE(inv()->getObjectCount(kShowcase, 1, mapped, mappable, max));
    // A refused move applied in part would have made this 4.
    EXPECT_EQ(mapped, 3);
    EXPECT_EQ(mappable, 0);
    EXPECT_EQ(max, 3);
}

// The first row of an id counts, so the mappable count stays 2 and not 9. A null count or a row
// that is no object is reported and files nothing.
TEST_F(InventoryHoldingsTest, RowsAreCheckedAndRepeatedIdsFileOneEntry) {
    inv()->deserializeObject(json(R"({"object_id": 10, "mapped_count": 1, "mappable_count": 2, "max_count": 3,
                                      "update_time": 50})"));
    inv()->deserializeObject(json(R"({"object_id": 10, "mapped_count": 9, "mappable_count": 9, "max_count": 9,
                                      "update_time": 60})"));
    inv()->deserializeObject(json(R"({"object_id": 12, "mapped_count": null, "mappable_count": 1,
                                      "max_count": 1, "update_time": 1})"));
    inv()->deserializeObject(Json::Value("not a row"));
    EXPECT_TRUE(engineLogContains("Assert failed: Invalid inventory data."));
    EXPECT_EQ(inv()->getShowcaseInventoryListSize(), 1);
    EXPECT_EQ(inv()->getAllInventoryListSize(), 1);
    EXPECT_EQ(inv()->getObjectCountMappable(kShowcase), 2);
    EXPECT_FALSE(inv()->setObjectCount(999, 1, 1, 1, 1, 0, 1));
    inv()->setObjectCount(8, 1, 1, 1, 1, 0, 1);  // a town hall is never stored
    EXPECT_EQ(inv()->getFacilityInventoryListSize(), 0);
    EXPECT_TRUE(engineLogContains("Assert failed: Unknown object type in DataMgr::insertObject."));
    int mapped = 7, mappable = 7, max = 7;
    EXPECT_FALSE(inv()->getObjectCount(999, mapped, mappable, max));
    // On failure the output arguments keep what the caller put in, here 7.
    EXPECT_EQ(mapped, 7);
    EXPECT_TRUE(engineLogContains("Object(999) not found."));
}

// The item's type picks its list: TOY_BALL has its own, EXPAND goes to the etc list, and BLOCK is
// counted without being listed. The complete list holds just the listed ones.
TEST_F(InventoryHoldingsTest, ItemCountsAndListsByType) {
    struct Case {
        int itemId;
        int toyBalls;
        int etc;
    } cases[] = {{kToyBall, 1, 0}, {kExpand, 0, 1}, {kBlock, 0, 0}};
    for (const Case& c : cases) {
        relaunch();
        EXPECT_EQ(inv()->increaseItemCount(c.itemId, 4), 4) << c.itemId;
        EXPECT_EQ(inv()->getToyballInventoryListSize(), c.toyBalls) << c.itemId;
        EXPECT_EQ(inv()->getEtcInventoryListSize(), c.etc) << c.itemId;
        EXPECT_EQ(inv()->getAllInventoryListSize(), c.toyBalls + c.etc) << c.itemId;
        EXPECT_EQ(inv()->increaseItemCount(c.itemId, 2), 6) << c.itemId;
        EXPECT_EQ(inv()->decreaseItemCount(c.itemId, 6), 0) << c.itemId;
        EXPECT_EQ(inv()->getItemInfo(c.itemId), nullptr) << c.itemId;
        EXPECT_EQ(inv()->getAllInventoryListSize(), 0) << c.itemId;
        // Without an entry even a need of 0 is not met.
        EXPECT_FALSE(inv()->isItemEnough(c.itemId, 0)) << c.itemId;
    }
}

// A refused change reports the count that is stored, which it left as it was.
TEST_F(InventoryHoldingsTest, ItemSpendsBeyondTheStockAreRefused) {
    EXPECT_EQ(inv()->decreaseItemCount(kToyBall, 3), 0);
    EXPECT_TRUE(engineLogContains("Assert failed: Non-existing inventory type!!!"));
    EXPECT_EQ(inv()->getItemCount(kToyBall), 0);
    // The result is stock minus need, 0 - 3, so a shortage is negative.
    EXPECT_EQ(inv()->getInsufficientItemCount(kToyBall, 3), -3);
    inv()->setItemCount(kToyBall, 2, 10);
    // Taking 5 from 2 is refused whole, and the unchanged 2 comes back instead of 0 or -3.
    EXPECT_EQ(inv()->decreaseItemCount(kToyBall, 5), 2);
    EXPECT_EQ(inv()->getItemCount(kToyBall), 2);
    EXPECT_EQ(inv()->getToyballInventoryListSize(), 1);
    EXPECT_TRUE(inv()->isItemEnough(kToyBall, 2));
    EXPECT_EQ(inv()->setItemCount(kToyBall, -4, 10), 0);  // nothing stored
    EXPECT_EQ(inv()->getItemCount(kToyBall), 0);
    EXPECT_EQ(inv()->setItemCount(999, 2, 10), 0);
    EXPECT_TRUE(engineLogContains("Assert failed: item not found."));
}

// Decoration 501 and item 501 carry the same number in the complete list. Removing the item must
// take out its own entry, so an entry has to be told apart by more than its id.
TEST_F(InventoryHoldingsTest, ObjectsAndItemsWithTheSameIdStayApart) {
    inv()->setObjectCount(kToyBall, 1, 0, 1, 1, 0, 10);  // decoration 501: its unique id is 501
    inv()->setItemCount(kToyBall, 1, 20);
    ASSERT_EQ(inv()->getAllInventoryListSize(), 2);
    inv()->decreaseItemCount(kToyBall, 1);
    ASSERT_EQ(inv()->getAllInventoryListSize(), 1);
    EXPECT_EQ(inv()->getAllInventoryId(0), kToyBall);
    EXPECT_EQ(inv()->getDecoInventoryListSize(), 1);
}

TEST_F(InventoryHoldingsTest, AVisitedTownLeavesTheHoldingsAlone) {
    const Json::Value home = json(R"({
        "tb_inven_object_list": [{"object_id": 10, "mapped_count": 0, "mappable_count": 1, "max_count": 1,
                                  "update_time": 5}],
        "tb_inven_deco_object_list": [{"object_id": 301, "mapped_count": 0, "mappable_count": 2,
                                       "max_count": 2, "update_time": 6}],
        "tb_inven_item_list": [{"item_id": 501, "item_count": 3, "update_time": 7}]})");
    // With false the rows belong to a town that isn't the user's own, and nothing is filed.
    inv()->setHomeHoldings(home, false);
    EXPECT_EQ(inv()->getAllInventoryListSize(), 0);
    inv()->setHomeHoldings(home, true);
    EXPECT_EQ(inv()->getAllInventoryListSize(), 3);
    // The list runs from newest to oldest, and the item row has the latest update_time, 7.
    EXPECT_EQ(inv()->getAllInventoryId(0), kToyBall);
    EXPECT_EQ(inv()->getItemCount(kToyBall), 3);
    // An object stands where a list of rows is read; the call has to get through it before clear()
    // empties everything.
    inv()->setHomeHoldings(json(R"({"tb_inven_item_list": {"item_id": 1}})"), true);
    inv()->clear();
    EXPECT_EQ(inv()->getAllInventoryListSize(), 0);
    EXPECT_TRUE(inv()->getItemList().empty());
}

}  // namespace
}  // namespace data_test
