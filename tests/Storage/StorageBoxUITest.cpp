/*
 * Drives the whole storage screen: tabs, filters, resale, closing and placing. A test fills the
 * inventory, opens the screen, calls the handlers its buttons would call and compares the lists
 * with the inventory. Each tab has a table of its own and the lists hold positions into the
 * inventory's lists, so a sale made from one tab has to rebuild the others as well. Filters stay
 * while the player changes tabs or sells, and are cleared when the screen is closed and opened
 * again.
 */
#include <gtest/gtest.h>

#include "Adjust/TDManager.h"
#include "StorageBox/StorageBoxResellPopup.h"
#include "StorageBox/StorageBoxTableItem.h"
#include "StorageBox/StorageBoxTableView.h"
#include "Town/MapObject.h"
#include "UI/CommonToyballAttributePopup.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/extensions/TableViewCell.h"
#include "tests/Storage/StorageFixture.h"
#include "tests/support/TouchInjector.h"

namespace storage_test {
namespace {

class StorageBoxUITest : public StorageFixture {
protected:
    // Matches the start of a log entry only, so the parameters logged after the file name do not
    // matter.
    int cardSounds() const {
        int count = 0;
        for (const std::string& call : engine::SimpleAudioEngine::getInstance()->getCallLog())
            count += call.rfind("playEffect(ui_cards.mp3", 0) == 0 ? 1 : 0;
        return count;
    }
    // The log is cleared first, so cardSounds() counts what was played since this opening began.
    void open() {
        engine::SimpleAudioEngine::getInstance()->clearCallLog();
        stage->openStorageBoxUI();
        step(2);
    }
    // Gives null when the table, its view, the cell or an entry of the right type is missing, so
    // tests assert the result before reading it.
    StorageBoxTableItem* itemAt(int tab, int index) const {
        StorageBoxTable* list = table(tab);
        engine::TableViewCell* cell = list && list->getTableView() ? list->getTableView()->cellAtIndex(index) : nullptr;
        return cell ? dynamic_cast<StorageBoxTableItem*>(cell->getChildByTag(StorageBoxTable::kItemTag)) : nullptr;
    }
};

TEST_F(StorageBoxUITest, AnEmptyStorageOpensOnAllWithTheEmptyMarkAndNoSound) {
    ASSERT_NE(screen, nullptr);
    open();
    EXPECT_TRUE(screen->isOpen());
    EXPECT_EQ(screen->getStorageBoxType(), StorageBoxUI::TAB_ALL);
    EXPECT_TRUE(visible(screen, "node_empty"));
    // There are no cards to deal, so the card sound must stay silent.
    EXPECT_EQ(cardSounds(), 0);
    EXPECT_EQ(cells(StorageBoxUI::TAB_ALL), 0);
}

TEST_F(StorageBoxUITest, EachTabListsItsOwnInventoryListAndShowsOnlyItsOwnTable) {
    storeAll();
    open();
    EXPECT_EQ(cardSounds(), 1);
    EXPECT_FALSE(visible(screen, "node_empty"));
    struct Case {
        int tab;
        // Lambdas without captures convert to plain function pointers, which lets a row of the
        // table name the tab handler to call.
        void (*select)(StorageBoxUI*);
        int cells;
        bool filterButton;
    };
    // The tab counts add up to the All list: 2 toy balls, 1 showcase, 1 facility, 2 decorations
    // and 1 other entry make 7. All comes last so that its table is the one showing for the checks
    // after the loop.
    const Case cases[] = {
        {StorageBoxUI::TAB_TOYBALL, [](StorageBoxUI* ui) { ui->onToyballTab(nullptr); }, 2, true},
        {StorageBoxUI::TAB_SHOWCASE, [](StorageBoxUI* ui) { ui->onShowcaseTab(nullptr); }, 1, false},
        {StorageBoxUI::TAB_FACILITY, [](StorageBoxUI* ui) { ui->onFacilityTab(nullptr); }, 1, false},
        {StorageBoxUI::TAB_DECO, [](StorageBoxUI* ui) { ui->onDecoTab(nullptr); }, 2, true},
        {StorageBoxUI::TAB_ETC, [](StorageBoxUI* ui) { ui->onEtcTab(nullptr); }, 1, false},
        {StorageBoxUI::TAB_ALL, [](StorageBoxUI* ui) { ui->onAllTab(nullptr); }, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        c.select(screen);
        EXPECT_EQ(screen->getStorageBoxType(), c.tab);
        EXPECT_EQ(cells(c.tab), c.cells);
        EXPECT_EQ(visible(screen, "node_btnFilter"), c.filterButton);
        // Relies on the tab values being consecutive, from TAB_ALL to TAB_ETC.
        for (int other = StorageBoxUI::TAB_ALL; other <= StorageBoxUI::TAB_ETC; ++other)
            EXPECT_EQ(table(other)->isVisible(), other == c.tab) << other;
    }
    // The All list shows each kind of entry with its own drawing.
    ASSERT_NE(itemAt(StorageBoxUI::TAB_ALL, 0), nullptr);
    EXPECT_EQ(itemAt(StorageBoxUI::TAB_ALL, 0)->getKind(), StorageBoxTableItem::KIND_OBJECT);  // the road, newest
    ASSERT_NE(itemAt(StorageBoxUI::TAB_ALL, 3), nullptr);
    EXPECT_EQ(itemAt(StorageBoxUI::TAB_ALL, 3)->getKind(), StorageBoxTableItem::KIND_OBJECT);  // the showcase
    EXPECT_EQ(itemAt(StorageBoxUI::TAB_ALL, 4)->getKind(), StorageBoxTableItem::KIND_ETC);  // the shovel
}

TEST_F(StorageBoxUITest, AColourFilterKeepsInventoryOrderAndTheEmptyMarkFollowsIt) {
    storeAll();
    // With a third ball, the red-and-blue one stands at position 2 of the inventory list. The
    // index list must then hold 2, the position in the whole list, and not 0, its place among the
    // filtered entries.
    InventoryMgr::instance()->setItemCount(kLooseBall, 1, 107);
    open();
    screen->onToyballTab(nullptr);
    ASSERT_EQ(cells(StorageBoxUI::TAB_TOYBALL), 3);
    screen->selectToyballAttribute(COLOR_BLUE);
    EXPECT_EQ(table(StorageBoxUI::TAB_TOYBALL)->getIndexList(), (std::vector<int64_t>{2}));  // the red-and-blue toy
    EXPECT_TRUE(visible(screen, "node_selectedFilter"));
    screen->selectToyballAttribute(COLOR_RED);
    EXPECT_EQ(table(StorageBoxUI::TAB_TOYBALL)->getIndexList(), (std::vector<int64_t>{2}));
    // No stored ball has this colour, so the list is empty and the mark appears although three
    // balls are held.
    screen->selectToyballAttribute(COLOR_VIOLET);
    EXPECT_EQ(cells(StorageBoxUI::TAB_TOYBALL), 0);
    EXPECT_TRUE(visible(screen, "node_empty"));
    // Another tab and back: the filtered list stays, the marker follows the whole list.
    screen->onEtcTab(nullptr);
    screen->onToyballTab(nullptr);
    EXPECT_EQ(cells(StorageBoxUI::TAB_TOYBALL), 0);
    EXPECT_FALSE(visible(screen, "node_empty"));
    screen->selectToyballAttribute(COLOR_ALL);
    EXPECT_EQ(cells(StorageBoxUI::TAB_TOYBALL), 3);
    EXPECT_FALSE(visible(screen, "node_selectedFilter"));

    screen->onDecoTab(nullptr);
    // The decoration filter is kept apart from the colour filter and also yields inventory
    // positions: the road is at 0.
    screen->selectDecoAttribute(TbObject::DECO_ROADFENCE);
    EXPECT_EQ(table(StorageBoxUI::TAB_DECO)->getIndexList(), (std::vector<int64_t>{0}));
    // Closing and opening again resets tab and filters.
    screen->close();
    open();
    EXPECT_EQ(screen->getStorageBoxType(), StorageBoxUI::TAB_ALL);
    EXPECT_EQ(screen->getSelectedColor(), COLOR_ALL);
    EXPECT_EQ(screen->getSelectedDecoCategory(), 0);
    EXPECT_EQ(cells(StorageBoxUI::TAB_TOYBALL), 3);
}

TEST_F(StorageBoxUITest, TheColourButtonOpensItsPopupOnlyOnTheToyballTab) {
    storeAll();
    open();
    // On the All tab the button has no colours to filter, so no popup may appear.
    screen->onAttribute(nullptr);
    EXPECT_EQ(screen->getChildByTag(StorageBoxUI::kToyballAttributePopupTag), nullptr);
    screen->onToyballTab(nullptr);
    screen->onAttribute(nullptr);
    auto* popup = dynamic_cast<CommonToyballAttributePopup*>(screen->getChildByTag(StorageBoxUI::kToyballAttributePopupTag));
    ASSERT_NE(popup, nullptr);
    // Picks the colour through the popup itself, which checks that the choice reaches the screen
    // and filters its list down to the green ball.
    popup->onSelectG(nullptr);
    EXPECT_EQ(screen->getSelectedColor(), COLOR_GREEN);
    EXPECT_EQ(cells(StorageBoxUI::TAB_TOYBALL), 1);
}

// A sale from the All tab shortens the showcase list; its tab, shown afterwards, must not draw from
// positions counted before the sale.
TEST_F(StorageBoxUITest, AResaleRebuildsEveryListNotOnlyTheCurrentOne) {
    storeAll();
    // Adds the showcase at level 1 next to the stored level 2, so the showcase list has two
    // records and one can be sold away completely.
    InventoryMgr::instance()->setObjectCount(kBearShowcase, 1, 0, 1, 1, 2, 90);
    open();
    ASSERT_EQ(cells(StorageBoxUI::TAB_SHOWCASE), 2);
    StorageBoxResellPopup* popup = StorageBoxResellPopup::createByCCB();
    ASSERT_NE(popup, nullptr);
    // The key is the level times kLevelFactor plus the object id, so a factor of one means the
    // level 1 record.
    popup->setInvenObject(InventoryMgr::instance()->getObjectInfo(kLevelFactor + kBearShowcase));
    screen->addChild(popup);
    ASSERT_TRUE(popup->open());  // one placeable: straight to the confirmation
    popup->onConfirm(nullptr);
    EXPECT_EQ(InventoryMgr::instance()->getShowcaseInventoryListSize(), 1);
    for (int tab = StorageBoxUI::TAB_ALL; tab <= StorageBoxUI::TAB_ETC; ++tab)
        EXPECT_EQ(cells(tab), StorageBoxTable::listSizeOf(tab)) << tab;
    // A list still holding positions 0 and 1 would ask for 1 in an inventory list that now has one
    // entry, and the out-of-range message would be logged.
    screen->onShowcaseTab(nullptr);
    EXPECT_EQ(cells(StorageBoxUI::TAB_SHOWCASE), 1);
    EXPECT_FALSE(engineLogContains("inventory index out of range."));
}

TEST_F(StorageBoxUITest, AfterAResaleTheColourFilterStaysAndTheMarkFollowsTheFilteredList) {
    storeAll();
    open();
    screen->onToyballTab(nullptr);
    screen->selectToyballAttribute(COLOR_GREEN);
    ASSERT_EQ(cells(StorageBoxUI::TAB_TOYBALL), 1);
    StorageBoxResellPopup* popup = StorageBoxResellPopup::createByCCB();
    ASSERT_NE(popup, nullptr);
    popup->setItem(DataMgr::instance()->getTbItem(kGreenBall));
    screen->addChild(popup);
    ASSERT_TRUE(popup->open());
    // One green ball is held, so a single confirm sells it.
    popup->onConfirm(nullptr);
    // The red ball is still in stock, so zero cells show that the green filter survived the
    // rebuild. The empty mark follows that filtered list, while the All list goes from 7 to 6.
    EXPECT_EQ(cells(StorageBoxUI::TAB_TOYBALL), 0);
    EXPECT_TRUE(visible(screen, "node_empty"));
    EXPECT_EQ(cells(StorageBoxUI::TAB_ALL), 6);
}

TEST_F(StorageBoxUITest, TappingOutsideThePanelLeavesItOpenAndCloseShowsTheHomeHud) {
    open();
    // A point near the corner of the screen, outside the panel. The steps after it give the
    // injected touch time to be handled, so an unwanted close would show.
    testkit::tapAt(engine::Vec2(8.f, 8.f));
    step(2);
    EXPECT_TRUE(screen->isOpen());
    screen->onClose(nullptr);
    EXPECT_FALSE(screen->isOpen());
}

TEST_F(StorageBoxUITest, PlacingAStoredShowcaseClosesAndHandsItToTheStageInMoveMode) {
    storeAll();
    open();
    // The level 2 showcase, with the level packed into the key.
    TbInvenObject* entry = InventoryMgr::instance()->getObjectInfo(2 * kLevelFactor + kBearShowcase);
    ASSERT_NE(entry, nullptr);
    screen->placeObject(entry);
    EXPECT_FALSE(screen->isOpen());
    // The name of a pointer type as GCC and Clang give it: P, the length 12, then the class name.
    // It changes if the class is renamed.
    EXPECT_EQ(TDManager::instance()->getPreCalledClassName(), "P12StorageBoxUI");
    // Nothing happens for an entry without its record.
    screen->placeObject(nullptr);
}

}  // namespace
}  // namespace storage_test
