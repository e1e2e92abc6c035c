/*
 * Takes the resale popup from opening to a finished, cancelled or failed sale, calling its button
 * handlers directly. A helper parents the popup to the open storage screen and the test calls
 * open(). With several copies held, onConfirm has to run twice, once to leave the count step and
 * once to send. Results are read back from the labels, the inventory counts, the coins and the
 * queued request. The last test uses no popup and feeds server answers straight to the handler
 * registered for the resale action.
 */
#include <gtest/gtest.h>

#include "Comm/CommResultTable.h"
#include "Frame/EnvMgr.h"
#include "StorageBox/StorageBoxResellPopup.h"
#include "StorageBox/StorageBoxTableItem.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "tests/Storage/StorageFixture.h"

namespace storage_test {
namespace {

class StorageBoxResellTest : public StorageFixture {
protected:
    // The stock goes in before the screen opens, so the screen starts over a filled inventory.
    void SetUp() override {
        StorageFixture::SetUp();
        storeAll();
        stage->openStorageBoxUI();
        step(2);
    }
    // The screen holds the popup once it is added, so the raw pointer is good only while the popup
    // stays attached. open() is left to the caller because some tests expect it to fail.
    StorageBoxResellPopup* popupFor(int itemId) {
        StorageBoxResellPopup* popup = StorageBoxResellPopup::createByCCB();
        if (!popup) return nullptr;
        popup->setItem(DataMgr::instance()->getTbItem(itemId));
        screen->addChild(popup);
        return popup;
    }
    // The record is looked up by id and level together, so level 2 of an object is a different
    // record from its level 1.
    StorageBoxResellPopup* popupForObject(int objectId, int level) {
        StorageBoxResellPopup* popup = StorageBoxResellPopup::createByCCB();
        if (!popup) return nullptr;
        popup->setInvenObject(InventoryMgr::instance()->getObjectInfo(TbInvenObject::getUniqueId(objectId, level)));
        screen->addChild(popup);
        return popup;
    }
    // A missing label gives "?", which fails the comparison with the expected text instead of
    // dereferencing null.
    static std::string text(engine::Node* root, const char* name) {
        auto* label = CommonUtil::getChildByName<engine::Label>(root, name);
        return label ? label->getString() : "?";
    }
    // A missing button also reads as disabled, so a false result alone does not show that the
    // button exists.
    static bool enabled(engine::Node* root, const char* name) {
        auto* button = CommonUtil::getChildByName<engine::MenuItem>(root, name);
        return button && button->isEnabled();
    }
    static int coins() { return InventoryMgr::instance()->getCurrency(CURRENCY_COIN); }
};

TEST_F(StorageBoxResellTest, FiveHeldStartAtOneAndTheCountButtonsFollowTheLimits) {
    StorageBoxResellPopup* popup = popupFor(kRedBall);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->open());
    EXPECT_TRUE(popup->isSelectStep());
    EXPECT_EQ(text(popup, "lbl_selectCnt"), "1");
    EXPECT_EQ(text(popup, "lbl_selectPrice"), "10");
    EXPECT_FALSE(enabled(popup, "btn_min"));
    EXPECT_FALSE(enabled(popup, "btn_minus"));
    EXPECT_TRUE(enabled(popup, "btn_plus"));
    EXPECT_TRUE(enabled(popup, "btn_max"));
    popup->onCntMax(nullptr);
    EXPECT_EQ(popup->getSelectedCount(), 5);
    EXPECT_FALSE(enabled(popup, "btn_plus"));
    EXPECT_FALSE(enabled(popup, "btn_max"));
    // The handler is called although its button is disabled, so the upper limit has to hold inside
    // onCntPlus as well.
    popup->onCntPlus(nullptr);
    EXPECT_EQ(popup->getSelectedCount(), 5);
    // Two steps down from 5 leave 3, and 3 at 10 coins each is 30.
    popup->onCntMinus(nullptr);
    popup->onCntMinus(nullptr);
    EXPECT_EQ(text(popup, "lbl_selectPrice"), "30");
    popup->onCntMin(nullptr);
    popup->onCntMinus(nullptr);
    EXPECT_EQ(popup->getSelectedCount(), 1);
    popup->onCntMinus(nullptr);
    popup->onCancel(nullptr);
    EXPECT_EQ(InventoryMgr::instance()->getItemCount(kRedBall), 5);
    EXPECT_TRUE(queued("item_resell").empty());
}

TEST_F(StorageBoxResellTest, SellingThreeToyBallsSendsOneResaleAndCreditsThirtyCoins) {
    const int before = coins();
    // A completed sale detaches the popup from the screen. This reference keeps it alive for the
    // getParent() check at the end.
    engine::RefPtr<StorageBoxResellPopup> popup(popupFor(kRedBall));
    ASSERT_TRUE(popup && popup->open());
    popup->onCntPlus(nullptr);
    popup->onCntPlus(nullptr);
    // With the count at 3 (1 plus two steps), the first confirm leaves the count step and sells
    // nothing yet; the second one sends.
    popup->onConfirm(nullptr);
    EXPECT_FALSE(popup->isSelectStep());
    EXPECT_EQ(text(popup.get(), "lbl_selectedCnt"), "x3");
    EXPECT_EQ(text(popup.get(), "lbl_selectedPrice"), "30");
    popup->onConfirm(nullptr);
    const std::vector<Json::Value> sent = queued("item_resell");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], testkit::json(R"({"item_list": [{"item_id": 501, "item_count": 3}]})"));
    EXPECT_EQ(InventoryMgr::instance()->getItemCount(kRedBall), 2);
    EXPECT_EQ(coins(), before + 30);
    EXPECT_EQ(popup->getParent(), nullptr);
}

// With a single copy there is no count to choose, so open() skips the count step and one confirm
// is enough to sell.
TEST_F(StorageBoxResellTest, OneHeldGoesStraightToTheConfirmationWithSeparators) {
    StorageBoxResellPopup* popup = popupFor(kGreenBall);
    ASSERT_TRUE(popup && popup->open());
    EXPECT_FALSE(popup->isSelectStep());
    EXPECT_EQ(text(popup, "lbl_selectedCnt"), "x1");
    EXPECT_EQ(text(popup, "lbl_selectedPrice"), "1,234");
}

// Two different reasons to refuse: an item with no copies held, and a popup that was given neither
// an item nor an object.
TEST_F(StorageBoxResellTest, NothingHeldDoesNotOpen) {
    StorageBoxResellPopup* popup = popupFor(kLooseBall);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->open());
    StorageBoxResellPopup* none = StorageBoxResellPopup::createByCCB();
    ASSERT_NE(none, nullptr);
    screen->addChild(none);
    EXPECT_FALSE(none->open());
}

// A resale the client cannot send would never reach the server: nothing changes and the player is told.
TEST_F(StorageBoxResellTest, AResaleThatCannotBeSentChangesNothing) {
    // Login id 0 is what makes the send fail here, so it has to be set before the confirm.
    EnvMgr::instance()->setLoginId(0);
    const int before = coins();
    StorageBoxResellPopup* popup = popupFor(kGreenBall);
    ASSERT_TRUE(popup && popup->open());
    popup->onConfirm(nullptr);
    EXPECT_EQ(InventoryMgr::instance()->getItemCount(kGreenBall), 1);
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(queued("item_resell").empty());
    MsgBox* box = newestMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMessage(), STR::getUIText("ERROR_OCCURRED"));
    // Both toy-ball kinds are still listed, so the failed sale left the screen's list alone too.
    EXPECT_EQ(cells(StorageBoxUI::TAB_TOYBALL), 2);
}

TEST_F(StorageBoxResellTest, StoredObjectsSellForTheirCoinEntriesWithTheirOwnAction) {
    struct Case {
        const char* label;
        int objectId;
        int level;
        const char* action;
        const char* body;
        // Coins credited for the whole sale, not per copy: the two showcases bring 600 together.
        int coins;
    };
    const Case cases[] = {
        {"showcase: the stored level, coins only", kBearShowcase, 2, "tb_inventory_object_sell",
         R"({"object_id": 1001, "object_level": 2, "sell_count": 2})", 600},
        {"decoration: no level", kLamp, 1, "tb_inventory_deco_object_sell", R"({"object_id": 4001, "sell_count": 1})", 20},
        {"road: no coin entry", kRoad, 1, "tb_inventory_deco_object_sell", R"({"object_id": 4002, "sell_count": 4})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Read again for each case, because the coins of earlier sales stay in the balance.
        const int before = coins();
        engine::RefPtr<StorageBoxResellPopup> popup(popupForObject(c.objectId, c.level));
        ASSERT_TRUE(popup && popup->open());
        if (popup->isSelectStep()) popup->onCntMax(nullptr);
        const int count = popup->getSelectedCount();
        // Taken before the confirm, so it is a lower bound for sell_time. The exact time is not
        // predictable, which is why that field is removed before the record is compared.
        const int64_t now = EnvMgr::instance()->getCurrentTime();
        popup->onConfirm(nullptr);
        // Showcase and road start at the count step and are still attached after one confirm. The
        // single lamp is sold by the first, and its popup is already gone.
        if (popup->getParent()) popup->onConfirm(nullptr);
        const std::vector<Json::Value> sent = queued(c.action);
        ASSERT_FALSE(sent.empty());
        // Lamp and road use the same action, so the newest request is the one that belongs to this
        // case.
        Json::Value record = sent.back()["object_list"][0];
        EXPECT_GE(record["sell_time"].asInt64(), now);
        record.removeMember("sell_time");
        EXPECT_EQ(record, testkit::json(c.body));
        EXPECT_EQ(coins(), before + c.coins);
        // Every stored copy sold: the record has gone and no list shows it.
        EXPECT_EQ(InventoryMgr::instance()->getObjectInfo(TbInvenObject::getUniqueId(c.objectId, c.level)), nullptr);
        EXPECT_EQ(count, c.objectId == kRoad ? 4 : (c.objectId == kBearShowcase ? 2 : 1));
        EXPECT_EQ(cells(StorageBoxUI::TAB_ALL), StorageBoxTable::listSizeOf(StorageBoxUI::TAB_ALL));
    }
}

TEST_F(StorageBoxResellTest, ARefusedResaleRestartsWithItsReasonThroughTheDispatcher) {
    const _OUTPUT_DATA::Handler handler = CommResultTable::handlerFor("item_resell");
    // Calling through a null member pointer is undefined, so the test stops here if the action has
    // no handler.
    ASSERT_NE(handler, nullptr);
    Json::Value accepted = testkit::json(R"({"result_list": [{"result": true}]})");
    (Comm::instance()->*handler)(accepted);
    EXPECT_TRUE(engineLogContains("processItemResell : "));
    EXPECT_FALSE(engineLogContains("ERRMSG CLIENT:processItemResell failure."));
    // One false entry among the results is enough to make the whole answer a failure. The check
    // that no failure was logged has to come before this second answer.
    Json::Value refused = testkit::json(R"({"result_list": [{"result": true}, {"result": false, "message": "no such item"}]})");
    (Comm::instance()->*handler)(refused);
    EXPECT_TRUE(engineLogContains("ERRMSG CLIENT:processItemResell failure."));
    EXPECT_TRUE(engineLogContains("ERRMSG SERVER:no such item"));
}

}  // namespace
}  // namespace storage_test
