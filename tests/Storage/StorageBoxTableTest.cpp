/*
 * Checks how a storage list sizes its cells, animates them, measures footprints and handles having
 * nothing to show. Most tests build a list of a chosen width through one helper, then ask it for
 * cell counts and widths as the table view would. The widths follow from the item width of 100 and
 * the cell width of 105: a row that fits is centred through a wider first cell, and one that does
 * not is padded at both ends. Reloading the list counts its entries again, while reloading its
 * inner view just refills the cells.
 */
#include <gtest/gtest.h>

#include "StorageBox/StorageBoxTableItem.h"
#include "StorageBox/StorageBoxTableView.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "engine/layout/LayoutReader.h"
#include "tests/Storage/StorageFixture.h"

namespace storage_test {
namespace {

// A toy-ball list of the test's own width over the layout's item (100 wide: cells of 105).
class StorageBoxTableTest : public StorageFixture {
protected:
    // Fills the inventory before the reload that counts it, and sets the size before loading
    // because centring depends on the width. Passing 0 for toyBalls leaves the stock as the test
    // prepared it.
    StorageBoxTable* list(float width, int toyBalls) {
        for (int i = 0; i < toyBalls; ++i) InventoryMgr::instance()->setItemCount(kRedBall + i % 2, 1 + i, 100 + i);
        table_ = StorageBoxTable::create();
        table_->setContentSize(engine::Size(width, 160.f));
        table_->onNodeLoaded(table_.get(), nullptr);
        stage->addChild(table_.get());
        table_->reload(StorageBoxUI::TAB_TOYBALL);
        return table_.get();
    }
    // Drops the list before the base fixture takes its own state down.
    void TearDown() override {
        table_ = engine::RefPtr<StorageBoxTable>();
        StorageFixture::TearDown();
    }
    // Keeps the list alive after a test removes it from the stage; the next call of list()
    // replaces it.
    engine::RefPtr<StorageBoxTable> table_;
};

// A row of n items spans n * 105 - 5, as the last gap does not count. Two items span 205, so in
// 600 the first starts at (600 - 205) / 2 = 197.5 and its cell is 197.5 + 105 = 302.5 wide. When
// the row is too wide, the end cells get 41 extra: 41 + 105 = 146.
TEST_F(StorageBoxTableTest, ARowThatFitsIsCentredAndALongRowIsPaddedAtBothEnds) {
    struct Case {
        const char* label;
        float width;
        int entries;
        std::vector<float> cellWidths;
        float firstItemX;
    };
    // Only two toy balls exist: entries above two repeat them, which the list does not care about.
    const Case cases[] = {
        {"three fit in 600", 600.f, 2, {250.f + 52.5f, 105.f}, 197.5f},
        {"one wider than the view", 60.f, 1, {146.f}, 41.f},
        {"two overflow 200", 200.f, 2, {146.f, 146.f}, 41.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this, the second ball of the first case would still be held and the one-entry
        // case would get two cells.
        InventoryMgr::instance()->clear();
        StorageBoxTable* table = list(c.width, c.entries);
        ASSERT_NE(table->getTableView(), nullptr);
        ASSERT_EQ(table->numberOfCellsInTableView(nullptr), static_cast<ssize_t>(c.cellWidths.size()));
        for (std::size_t i = 0; i < c.cellWidths.size(); ++i)
            EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(nullptr, static_cast<ssize_t>(i)).width, c.cellWidths[i]) << i;
        engine::TableViewCell* cell = table->getTableView()->cellAtIndex(0);
        ASSERT_NE(cell, nullptr);
        EXPECT_FLOAT_EQ(cell->getChildByTag(StorageBoxTable::kItemTag)->getPositionX(), c.firstItemX);
        // Takes this case's list off the stage before the next one is added.
        table->removeFromParent();
    }
}

// The Parts' example: an item 100 wide in a view 600 wide.
TEST_F(StorageBoxTableTest, ThreeEntriesOfAHundredCentreOnThreeHundredAndSixOverflow) {
    InventoryMgr* inventory = InventoryMgr::instance();
    inventory->setItemCount(kRedBall, 1, 1);
    inventory->setItemCount(kGreenBall, 1, 2);
    inventory->setItemCount(kLooseBall, 1, 3);
    StorageBoxTable* table = list(600.f, 0);
    ASSERT_EQ(table->numberOfCellsInTableView(nullptr), 3);
    // Three items span 310, so the first starts at (600 - 310) / 2 = 145 and its cell is 250 wide.
    // The row then runs from 145 to 455, with its middle at 300.
    EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(nullptr, 0).width, 250.f);
    EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(nullptr, 1).width, 105.f);
    EXPECT_FLOAT_EQ(table->getTableView()->cellAtIndex(0)->getChildByTag(StorageBoxTable::kItemTag)->getPositionX(), 145.f);
    inventory->setItemCount(kShovel, 1, 4);  // not a toy ball
    for (int id = kPlainBall; id < kPlainBall + 3; ++id) inventory->setItemCount(id, 1, id);
    // Counts the entries again without changing the kind of list. Three more balls make six cells,
    // which need 630 and no longer fit in 600, so both ends are padded while the cells between
    // stay at 105.
    table->reloadData();
    ASSERT_EQ(table->numberOfCellsInTableView(nullptr), 6);
    EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(nullptr, 0).width, 146.f);
    EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(nullptr, 2).width, 105.f);
    EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(nullptr, 5).width, 146.f);
}

TEST_F(StorageBoxTableTest, CellsDropInOneAfterAnotherAndTouchesWaitForTheFirstLanding) {
    StorageBoxTable* table = list(600.f, 2);
    StorageBoxTableView* view = table->getTableView();
    ASSERT_NE(view, nullptr);
    const std::vector<engine::TableViewCell*> cells = view->getUsedCell();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(view->isTouchLocked());
    EXPECT_FLOAT_EQ(cells[0]->getPositionY(), StorageBoxTable::kDropHeight);
    // The view refuses touches while the first cell is still falling.
    EXPECT_FALSE(view->onTouchBegan(nullptr, nullptr));
    // By 0.45 s the first cell has landed and opened the lock, although the second is still in the
    // air. Another 0.1 s covers the later start of the second.
    stepSeconds(0.45);
    EXPECT_FALSE(view->isTouchLocked());
    EXPECT_FLOAT_EQ(cells[0]->getPositionY(), 0.f);
    EXPECT_GT(cells[1]->getPositionY(), 0.f);  // the second one left 0.1 s later
    stepSeconds(0.1);
    EXPECT_FLOAT_EQ(cells[1]->getPositionY(), 0.f);
}

// A footprint is measured on a sample object once per kind and list rebuild: cells filled again read no
// layout, and a rebuild measures again.
TEST_F(StorageBoxTableTest, AFootprintIsMeasuredOncePerKindUntilTheListIsRebuilt) {
    storeAll();
    table_ = StorageBoxTable::create();
    table_->setContentSize(engine::Size(1000.f, 160.f));
    table_->onNodeLoaded(table_.get(), nullptr);
    stage->addChild(table_.get());
    table_->reload(StorageBoxUI::TAB_FACILITY);
    StorageBoxTableView* view = table_->getTableView();
    ASSERT_NE(view, nullptr);
    // Fetches the cell anew on each call, because a reload may put another one in its place.
    auto tileSize = [view] {
        engine::TableViewCell* cell = view->cellAtIndex(0);
        auto* label = cell ? CommonUtil::getChildByName<engine::Label>(cell, "lbl_tileSize") : nullptr;
        return label ? label->getString() : "?";
    };
    ASSERT_EQ(tileSize(), "2x2");
    // Changes the factory's layout behind the list's back. A footprint of 2x2 after this must come
    // from the earlier measurement, and 3x3 shows that the layout was read again.
    testkit::addMapObjectLayout("test_candy_factory", "CandyFactory", 3, 3);

    const unsigned long long filesRead = engine::debug::layoutFilesRead();
    // Refills the cells only. The file counter has to stay the same, which shows that nothing was
    // measured again.
    view->reloadData();
    EXPECT_EQ(engine::debug::layoutFilesRead(), filesRead);
    EXPECT_EQ(tileSize(), "2x2");

    // Rebuilds the list itself, which drops the stored footprint and measures the new layout.
    table_->reloadData();
    EXPECT_EQ(tileSize(), "3x3");
}

TEST_F(StorageBoxTableTest, AnEmptyOrUnknownListHasNoCells) {
    StorageBoxTable* table = list(600.f, 0);
    EXPECT_EQ(table->numberOfCellsInTableView(nullptr), 0);
    // With a ball in stock, the zero after the reload comes from the unknown kind and not from an
    // empty inventory.
    InventoryMgr::instance()->setItemCount(kRedBall, 2, 1);
    table->reload(9);
    EXPECT_EQ(table->getKind(), 0);
    EXPECT_EQ(table->numberOfCellsInTableView(nullptr), 0);
}

}  // namespace
}  // namespace storage_test
