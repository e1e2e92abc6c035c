/*
 * Checks what a single shop cell shows for an object or a toy ball, without opening the shop or
 * its lists. A test binds a record to the cell, refreshes it and then reads the visibility and
 * text of nodes looked up by name in the cell's layout. The outcome depends on shared singletons:
 * the tables in DataMgr, the counts and level in InventoryMgr, the events in EventMgr and the
 * clock in EnvMgr. These therefore have to be set before the cell is refreshed.
 */
#include <gtest/gtest.h>

#include "Data/TbObject.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Util/CommonUtil.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "tests/Shop/ShopFixture.h"

namespace shop_test {
namespace {

constexpr int kCandyFactory = 3001;  // limit 2 at level 1
constexpr int kLockedFactory = 3002;  // from level 5
constexpr int kTower = 9101;
// Too large for a signed 32-bit int, so it is a long. The tests move the clock around this moment.
constexpr long kDiscountEnd = 4000000000L;

class ShopTableItemTest : public ShopFixture {
protected:
    // The base goes first, so the object records set here are the later ones. The three buildings
    // share one resource code, and a single added layout therefore serves them all. A failed
    // assertion on the cell ends the set-up, and the test body is then skipped.
    void SetUp() override {
        ShopFixture::SetUp();
        DataMgr* data = DataMgr::instance();
        Json::Value objects = json(R"([
            {"object_id": 3001, "object_type": "CANDY_FACTORY", "object_resource_code": "test_candy_factory"},
            {"object_id": 3002, "object_type": "CANDY_FACTORY", "object_resource_code": "test_candy_factory",
             "unlock_level": 5},
            {"object_id": 9101, "object_type": "TOY_TOWER", "object_resource_code": "test_candy_factory"},
            {"object_id": 4001, "object_type": "DECORATION", "deco_category": "DECORATION",
             "object_resource_code": "deco_lamp"}])");
        data->setTbObject(objects);
        data->setTbObjectPriceMake(json(R"([
            {"object_id": 3001, "type": "CURRENCY", "type_id": 2, "value": 1500},
            {"object_id": 3002, "type": "CURRENCY", "type_id": 2, "value": 1500}])"));
        // The tower gets neither a price nor a limit row, yet the case table below expects it to
        // be full at one.
        data->setTbObjectLimitCount(json(R"([{"object_id": 3001, "town_level": 1, "object_limit": 2},
                                              {"object_id": 3002, "town_level": 1, "object_limit": 2}])"));
        testkit::addMapObjectLayout("test_candy_factory", "CandyFactory", 2, 2);
        cell = ShopTableItem::createByCCB();
        ASSERT_NE(cell, nullptr);
    }

    void TearDown() override {
        // Dropped before the base tears down; otherwise the member would hold the cell until the
        // fixture object itself is destroyed.
        cell.reset();
        ShopFixture::TearDown();
    }

    // Binding alone is not what the tests read: the refresh follows so that the nodes match the
    // record and the current inventory, events and clock.
    void show(int objectId) {
        cell->setItemInfo(DataMgr::instance()->getTbObject(objectId));
        cell->refresh();
    }
    // Asks the node itself and not its parents. A name that is not found reads as not shown.
    bool shows(const char* name) const {
        engine::Node* node = CommonUtil::findNodeByNameRecursive(cell.get(), name);
        return node && node->isVisible();
    }
    // The marker keeps a missing label, or a node that is no label, apart from a label with empty
    // text.
    std::string text(const char* name) const {
        auto* label = dynamic_cast<engine::Label*>(CommonUtil::findNodeByNameRecursive(cell.get(), name));
        return label ? label->getString() : "<none>";
    }
    // Starts a 50 % discount on one object that runs from 0 to kDiscountEnd: a price of 1,500
    // becomes 750. The caller sets the clock, which decides whether the event is running.
    static void discount(int objectId) {
        EventMgr::instance()->initInfo(json(std::string(R"({"eventinfo": {"OBJECT_DISCOUNT": [
            {"event_id": 47, "device_type": ["android"], "is_purchase_period": true, "start_time": 0, "end_time": )") +
                                            std::to_string(kDiscountEnd) + R"(,
             "event_detail": [{"condition": {"object_id": )" + std::to_string(objectId) +
                                            R"(, "object_discount": {"0": 50}}}]}]}})"));
    }

    // The cell has no parent node in these tests, so this reference is what keeps it alive.
    engine::RefPtr<ShopTableItem> cell;
};

TEST_F(ShopTableItemTest, TheBuildCountAgainstTheLimitDecidesThePriceTheMaxAndTheMoveGroups) {
    struct Case {
        const char* label;
        int object;
        int mapped;
        bool limit;
        bool count;
        bool price;
        bool max;
        bool move;
        bool lock;
    };
    // Factory: 1 of 2 built still shows the price, 2 of 2 swaps it for the max group. The tower at
    // its limit shows the move group instead of max. The lamp stays buyable with 9 on the map. The
    // locked factory keeps its count but shows the lock in place of the price.
    const Case cases[] = {
        {"below the limit", kCandyFactory, 1, false, true, true, false, false, false},
        {"at the limit of two", kCandyFactory, 2, true, true, false, true, false, false},
        {"a toy tower's limit is one", kTower, 1, true, true, false, false, true, false},
        {"a decoration never counts", kLamp, 9, false, false, true, false, false, false},
        {"locked below its level", kLockedFactory, 0, false, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from a cleared inventory. The level is set again afterwards, and 3 is
        // below the 5 that the locked factory needs.
        InventoryMgr::instance()->clear();
        InventoryMgr::instance()->setLevel(3);
        // A case with nothing built sets no count at all, so the locked factory is shown without a
        // count entry.
        if (c.mapped > 0) InventoryMgr::instance()->setObjectCount(c.object, 1, c.mapped, 0, c.mapped, 0, 1);
        show(c.object);
        EXPECT_EQ(cell->isLimit(), c.limit);
        EXPECT_EQ(shows("node_objectCnt"), c.count);
        EXPECT_EQ(shows("node_objectPrice"), c.price);
        EXPECT_EQ(shows("node_object_max"), c.max);
        EXPECT_EQ(shows("node_objectMove"), c.move);
        EXPECT_EQ(shows("node_objectLock"), c.lock);
        if (c.lock) {
            EXPECT_EQ(text("tx_objectUnlockLevel"), "Lv.5");
        }
    }
}

TEST_F(ShopTableItemTest, ADiscountShowsItsPriceAndTimeUntilItEndsButNotOnALockedObject) {
    discount(kCandyFactory);
    EnvMgr::instance()->setCurrentTime(kDiscountEnd - 100);
    show(kCandyFactory);
    EXPECT_TRUE(shows("btn_buy_object_sale"));
    EXPECT_FALSE(shows("btn_buyObjcet"));
    EXPECT_EQ(text("lbl_object_price_origin"), "1,500");
    EXPECT_EQ(text("lbl_object_price_sale"), "750");
    EXPECT_TRUE(shows("node_event_time"));
    EXPECT_GE(CommonUtil::findNodeByNameRecursive(cell.get(), "sp_event_time_bg")->getContentSize().width, 67.f);

    // Its end reached, the next tick shows the regular price.
    EnvMgr::instance()->setCurrentTime(kDiscountEnd);
    // The record is not bound again: the tick alone has to switch the groups. The clock equals the
    // end time here, so the end itself no longer belongs to the discount.
    cell->updateItem();
    EXPECT_FALSE(shows("btn_buy_object_sale"));
    EXPECT_TRUE(shows("btn_buyObjcet"));
    EXPECT_EQ(text("lbl_objectPrice"), "1,500");
    EXPECT_FALSE(shows("node_event_time"));

    // The clock goes back to 100 before the end, so the event is running again and only the lock
    // can explain the missing sale price.
    discount(kLockedFactory);
    EnvMgr::instance()->setCurrentTime(kDiscountEnd - 100);
    show(kLockedFactory);
    EXPECT_FALSE(shows("btn_buy_object_sale"));
    EXPECT_FALSE(shows("node_event_time"));
}

TEST_F(ShopTableItemTest, AToyBallShowsOneColourMarkPerColourCentredOnTheMiddleMark) {
    // Read before the first toy ball is bound, because showing one may move the marks.
    const float middle = CommonUtil::findNodeByNameRecursive(cell.get(), "sp_toyballColor_2")->getPositionX();
    cell->setItemInfo(DataMgr::instance()->getTbItem(kGreenBall));
    cell->refresh();
    EXPECT_TRUE(shows("sp_toyballColor_1"));
    EXPECT_FALSE(shows("sp_toyballColor_2"));
    EXPECT_FALSE(shows("sp_toyballColor_3"));
    EXPECT_FLOAT_EQ(CommonUtil::findNodeByNameRecursive(cell.get(), "sp_toyballColor_1")->getPositionX(), middle);
    EXPECT_TRUE(shows("node_toyballLock")) << "green is for level 4";
    EXPECT_EQ(text("tx_toyballUnlockLevel"), "Lv.4");

    // The same cell is reused, so the second mark, hidden for the one-colour green ball, has to
    // come back for red and blue. At level 3 the red ball, open from level 1, shows its price.
    cell->setItemInfo(DataMgr::instance()->getTbItem(kRedBall));
    cell->refresh();
    EXPECT_TRUE(shows("sp_toyballColor_1"));
    EXPECT_TRUE(shows("sp_toyballColor_2"));
    EXPECT_TRUE(shows("node_toyballPrice"));
    EXPECT_EQ(text("lbl_toyballPrice"), "50");
}

}  // namespace
}  // namespace shop_test
