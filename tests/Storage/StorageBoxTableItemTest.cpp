/*
 * Loads one storage entry from its layout, hands it different inventory records and reads back
 * what it draws. The usual path is to change the inventory, call setItemInfo with the record and
 * then refresh, after which labels and node visibility are checked. Most tests reuse the same
 * entry for several records, so a refresh must also hide what the previous record had shown. The
 * last two tests cover placing: the limit check by itself, and onSelect when placing is not
 * possible.
 */
#include <gtest/gtest.h>

#include "Adjust/TDManager.h"
#include "Frame/STR.h"
#include "StorageBox/StorageBoxTableItem.h"
#include "UI/LayoutFile.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"
#include "tests/Storage/StorageFixture.h"
#include "tests/support/NodeReads.h"

namespace storage_test {
namespace {

class StorageBoxTableItemTest : public StorageFixture {
protected:
    // Returns null if the layout gives no entry, so callers assert first. The stage holds the
    // entry afterwards, and no table or cell is involved.
    StorageBoxTableItem* makeItem() {
        auto* item = LayoutFile::read<StorageBoxTableItem>("storage_item.ccbi",
                                                           {{"StorageBoxTableItem", StorageBoxTableItemLoader::loader()}});
        if (item) stage->addChild(item);
        return item;
    }
    static std::string text(engine::Node* root, const char* name) {
        auto* label = CommonUtil::getChildByName<engine::Label>(root, name);
        return label ? label->getString() : "?";
    }
};

// A single toy ball has no badge, 2 to 999 show the number itself, and from 1000 on the text stays
// at "x999+".
TEST_F(StorageBoxTableItemTest, CountBadgesReadXAndTheCountUpToNineHundredNinetyNine) {
    struct Case {
        int count;
        bool shown;
        const char* text;
    };
    const Case cases[] = {{1, false, ""}, {2, true, "x2"}, {999, true, "x999"}, {1000, true, "x999+"}, {25000, true, "x999+"}};
    StorageBoxTableItem* item = makeItem();
    ASSERT_NE(item, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // The count is changed in the inventory, not on the entry, so setItemInfo and refresh have
        // to follow for the badge to pick it up.
        InventoryMgr::instance()->setItemCount(kRedBall, c.count, 1);
        item->setItemInfo(DataMgr::instance()->getTbItem(kRedBall));
        item->refresh();
        EXPECT_EQ(visible(item, "lbl_toyballCount"), c.shown);
        // A hidden badge has no text or width worth checking.
        if (!c.shown) continue;
        EXPECT_EQ(text(item, "lbl_toyballCount"), c.text);
        auto* label = CommonUtil::getChildByName<engine::Label>(item, "lbl_toyballCount");
        auto* badge = CommonUtil::getChildByName<engine::Scale9Sprite>(item, "sp_toyballCountBg");
        // The background is sized to its text with 10 units to spare, so it has to be resized
        // whenever the text changes: a label 40 wide needs a background 50 wide.
        EXPECT_FLOAT_EQ(badge->getPreferredSize().width, label->getContentSize().width + 10.f);
    }
    // An expansion item held once still shows its badge.
    InventoryMgr::instance()->setItemCount(kShovel, 1, 1);
    // This kind uses another label, lbl_obj_count, and does not follow the toy balls' rule of
    // hiding a count of one.
    item->setItemInfo(DataMgr::instance()->getTbItem(kShovel));
    item->refresh();
    EXPECT_EQ(item->getKind(), StorageBoxTableItem::KIND_ETC);
    EXPECT_TRUE(visible(item, "lbl_obj_count"));
    EXPECT_EQ(text(item, "lbl_obj_count"), "x1");
}

TEST_F(StorageBoxTableItemTest, AToyBallShowsGradeColoursAndItsLock) {
    storeAll();
    StorageBoxTableItem* item = makeItem();
    ASSERT_NE(item, nullptr);
    item->setItemInfo(DataMgr::instance()->getTbItem(kRedBall));
    item->refresh();
    EXPECT_TRUE(visible(item, "node_grade_s"));
    EXPECT_FALSE(visible(item, "sp_grade"));
    EXPECT_TRUE(visible(item, "sp_toyballColor_1"));
    EXPECT_TRUE(visible(item, "sp_toyballColor_2"));
    EXPECT_FALSE(visible(item, "sp_toyballColor_3"));
    EXPECT_TRUE(visible(item, "node_toyballDisposition"));  // unlock level 1 <= 3
    // The same entry now gets a ball of one colour and another grade, so the grade node and second
    // colour marker shown for the red ball must be switched off again.
    item->setItemInfo(DataMgr::instance()->getTbItem(kGreenBall));
    item->refresh();
    EXPECT_FALSE(visible(item, "node_grade_s"));
    EXPECT_TRUE(visible(item, "sp_grade"));
    EXPECT_FALSE(visible(item, "sp_toyballColor_2"));
    // The ball unlocks at level 4 and the player is at 3, so the lock appears with the level still
    // needed.
    EXPECT_TRUE(visible(item, "node_toyballLock"));
    EXPECT_EQ(text(item, "lbl_toyballUnlockLevel"), "Lv.4");
}

TEST_F(StorageBoxTableItemTest, AStoredObjectShowsLevelFootprintAndCountThatMayBePlaced) {
    storeAll();
    StorageBoxTableItem* item = makeItem();
    ASSERT_NE(item, nullptr);
    item->setItemInfo(InventoryMgr::instance()->getObjectInfo(TbInvenObject::getUniqueId(kCandyFactory, 1)));
    item->refresh();
    EXPECT_EQ(text(item, "lbl_objectLevel"), "Lv.1");
    EXPECT_EQ(text(item, "lbl_tileSize"), "2x2");
    // Stored objects show their count even when it is one, unlike toy balls.
    EXPECT_EQ(text(item, "lbl_obj_count"), "x1");
    EXPECT_TRUE(visible(item, "node_objectDisposition"));  // unlock level 3 == the player's
    item->setItemInfo(InventoryMgr::instance()->getObjectInfo(TbInvenObject::getUniqueId(kBearShowcase, 2)));
    item->refresh();
    EXPECT_EQ(text(item, "lbl_tileSize"), "3x3");
    EXPECT_EQ(text(item, "lbl_obj_count"), "x2");
    // A decoration has no level to show and no info button. Both must be hidden here even though
    // the showcase before it used the same entry.
    item->setItemInfo(InventoryMgr::instance()->getObjectInfo(TbInvenObject::getUniqueId(kLamp, 1)));
    item->refresh();
    EXPECT_FALSE(visible(item, "lbl_objectLevel"));
    EXPECT_FALSE(visible(item, "btn_objectInfo"));
}

TEST_F(StorageBoxTableItemTest, PlacingIsRefusedAtTheLimitExceptForDecorationsAndUnlimitedKinds) {
    InventoryMgr* inventory = InventoryMgr::instance();
    DataMgr* data = DataMgr::instance();
    // A missing object record counts as not placeable and must not crash the check.
    EXPECT_FALSE(StorageBoxTableItem::checkObjectMappable(nullptr));
    EXPECT_TRUE(StorageBoxTableItem::checkObjectMappable(data->getTbObject(kLamp)));
    EXPECT_TRUE(StorageBoxTableItem::checkObjectMappable(data->getTbObject(kRoad)));
    EXPECT_TRUE(StorageBoxTableItem::checkObjectMappable(data->getTbObject(kCandyFactory)));  // none placed, limit 1
    // The same factory passed one line earlier with none placed. The answer has to change with the
    // inventory, so it cannot be kept from the first call.
    inventory->setObjectCount(kCandyFactory, 1, 1, 1, 2, 0, 1);
    EXPECT_FALSE(StorageBoxTableItem::checkObjectMappable(data->getTbObject(kCandyFactory)));
    EXPECT_TRUE(StorageBoxTableItem::checkObjectMappable(data->getTbObject(kBearShowcase)));  // no showcase limit set

    // The refusal is the count message; the screen stays open.
    stage->openStorageBoxUI();
    step(2);
    StorageBoxTableItem* item = makeItem();
    ASSERT_NE(item, nullptr);
    item->setItemInfo(inventory->getObjectInfo(TbInvenObject::getUniqueId(kCandyFactory, 1)));
    item->onSelect(nullptr);
    EXPECT_TRUE(screen->isOpen());
    bool shown = false;
    // The scene may hold more than one message box, so one box with the expected text is enough.
    for (MsgBox* box : testkit::childrenOf<MsgBox>(scene())) {
        shown = shown || box->getMessage() == STR::getUIText("BUY_BUILD_COUNT_EXCEEDED");
    }
    EXPECT_TRUE(shown);
}

TEST_F(StorageBoxTableItemTest, AToyBallWithoutAFreeFactoryKeepsItsCount) {
    storeAll();
    stage->openStorageBoxUI();
    step(2);
    StorageBoxTableItem* item = makeItem();
    ASSERT_NE(item, nullptr);
    item->setItemInfo(DataMgr::instance()->getTbItem(kRedBall));
    item->onSelect(nullptr);
    step(2);
    EXPECT_EQ(InventoryMgr::instance()->getItemCount(kRedBall), 5);
    // This is the type name of a pointer in the Itanium C++ ABI used by GCC and Clang: P for
    // pointer, then 19, the length of the class name. Renaming the class changes the expected
    // string.
    EXPECT_EQ(TDManager::instance()->getPreCalledClassName(), "P19StorageBoxTableItem");
}

}  // namespace
}  // namespace storage_test
