// The toy gacha shop through the HUD's button and real taps: which machines it lists and how, the row that
// a level locks, the opening cascade and its scroll lock, and the seen file behind the HUD's badge.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Frame/FileMgr.h"
#include "Gacha/GachaPopup.h"
#include "Gacha/GachaShop.h"
#include "Gacha/GachaShopTable.h"
#include "Gacha/GachaShopTableItem.h"
#include "Gacha/GachaShopTableView.h"
#include "Hud/StageTownHud.h"
#include "UI/LayersAndTags.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/layout/AnimationManager.h"
#include "engine/menu/MenuItem.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/Gacha/GachaScreensFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace gacha_test {
namespace {

// Runs the gacha shop as a player meets it: a test offers machines as JSON, taps the HUD's button
// and looks at the shop the stage then holds under its tag. From the shop the helpers go down
// through its table and table view to the item inside a cell, giving null where a link is missing.
// Cell 0 is a spacer, so the first machine sits in cell 1. Opening starts a timed cascade that
// hides the rows and locks scrolling, so the tests step time before they expect a row to show or a
// drag to work.
class GachaShopTest : public GachaScreensFixture {
protected:
    // Taps the HUD's gacha button; the shop then stands open under its tag.
    GachaShop* openFromHud() {
        engine::Node* button = CommonUtil::getChildByName<engine::Node>(stage->getHud(), "gachaBtn");
        if (!button) return nullptr;
        testkit::tap(button);
        step(2);
        return dynamic_cast<GachaShop*>(stage->getChildByTag(StageTag::kGachaShop));
    }
    // Null both without a shop and without a table, so a test can pass on the result of a failed
    // opening directly.
    static GachaShopTableView* view(GachaShop* shop) {
        return shop && shop->getTable() ? shop->getTable()->getTableView() : nullptr;
    }
    // The cell index counts the leading spacer: machine n of the list is at cell n. A cell that is
    // not in use gives null.
    static GachaShopTableItem* row(GachaShop* shop, int cell) {
        GachaShopTableView* list = view(shop);
        engine::TableViewCell* found = list ? list->cellAtIndex(cell) : nullptr;
        return found ? dynamic_cast<GachaShopTableItem*>(found->getChildByTag(GachaShopTable::kItemTag)) : nullptr;
    }
    // An empty string stands for no item, no manager and no running timeline alike, which keeps
    // EXPECT_EQ on text free of null pointers.
    static std::string runningTimeline(GachaShopTableItem* item) {
        engine::AnimationManager* manager = item ? item->getAnimationManager() : nullptr;
        const char* name = manager ? manager->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    // `count` machines 1 to count, of one prize each, all open at the player's level.
    static void offerOpenMachines(int count) {
        std::vector<std::string> machines;
        for (int id = 1; id <= count; ++id) machines.push_back(machine(id, id, 1, "", 100, coinPrizes(1)));
        offer(machines);
    }
    // A drag to the left across the list moved it.
    bool dragsList(GachaShopTableView* list) {
        const engine::Vec2 before = list->getContentOffset();
        const engine::Size size = list->getViewSize();
        // The drag starts at the middle of the view, in world coordinates, and goes 100 points
        // left; a locked list keeps its offset, so comparing x before and after tells whether it
        // scrolled.
        const engine::Vec2 middle = list->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
        testkit::drag(middle, middle - engine::Vec2(100.f, 0.f));
        step(2);
        return list->getContentOffset().x != before.x;
    }
    GachaPopup* openPopup() const {
        for (engine::Node* child : stage->getChildren())
            if (auto* popup = dynamic_cast<GachaPopup*>(child)) return popup;
        return nullptr;
    }
};

TEST_F(GachaShopTest, TheHudButtonOpensTheShopAndTheBadgeGoesWithEveryBoxMachineSeen) {
    // Machine 30 stands between the two box machines in the order, so it would take cell 2 if the
    // list did not filter by type.
    offer({machine(7, 1, 1, "", 100, coinPrizes(1)), machine(30, 2, 1, "", 1, coinPrizes(1), "BLOCK_GAME_CENTER"),
           machine(12, 3, 1, "", 100, coinPrizes(1))});
    stage->getHud()->refresh();
    ASSERT_TRUE(testkit::shown(stage->getHud(), "gachaNew")) << "two box machines not yet seen";
    // The count is taken before the opening, so events tracked earlier do not matter; only one
    // more is expected.
    const std::size_t events = platform::attributionRecorder().callsNamed("trackEvent").size();

    GachaShop* shop = openFromHud();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isOpen());
    EXPECT_EQ(stage->getCurUI(), shop);
    EXPECT_TRUE(engineLogContains("GachaShop onEnter"));
    EXPECT_FALSE(testkit::shown(stage->getHud(), "gachaNew"));
    EXPECT_FALSE(GachaDataManager::instance()->isGachaNew());
    // The seen file gets the ids of the box machines alone, and the badge goes out without waiting
    // for machine 30.
    EXPECT_EQ(GachaDataManager::instance()->loadSeenGachaIds(), (std::set<int>{7, 12})) << "the block machine is no box";
    EXPECT_EQ(platform::attributionRecorder().callsNamed("trackEvent").size(), events + 1);
    EXPECT_EQ(shop->getTable()->numberOfCellsInTableView(nullptr), 4) << "two machines between two spacers";
    EXPECT_EQ(row(shop, 1)->getGachaInfo()->gachaId, 7);
    EXPECT_EQ(row(shop, 2)->getGachaInfo()->gachaId, 12);
}

TEST_F(GachaShopTest, ARowShowsItsMachineOrTheLevelThatUnlocksIt) {
    struct Case {
        const char* name;
        int unlockLevel;
        int coins;
        const char* tag;
        bool locked;
        const char* price;
        const char* badgeTimeline;  // null: the badge hides
    };
    // The player is at level 3. A machine unlocking at 3 is open, since reaching the level is
    // enough; one unlocking at 4 is locked and shows "Lv.4" in the place of its price.
    const Case cases[] = {
        {"at the player's level", kPlayerLevel, 1500, "SALE", false, "1,500", "sale"},
        {"one level above", kPlayerLevel + 1, 1500, "", true, "Lv.4", nullptr},
        {"a badge of no known kind", 1, 100, "SOON", false, "100", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        offer({machine(102, 1, c.unlockLevel, c.tag, c.coins, coinPrizes(2))});
        GachaShop* shop = openFromHud();
        ASSERT_NE(shop, nullptr);
        // Cell 1 is the only machine; cells 0 and 2 are the spacers around it.
        GachaShopTableItem* item = row(shop, 1);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(showsPicture(item, "bg", "gacha_shop_item_102.png"));
        // machine() writes no name into its JSON, so this text does not come from the offered
        // data.
        EXPECT_EQ(testkit::labelText(item, "name"), "Coin Toy Box");
        EXPECT_FALSE(testkit::shown(item, "count_node"));
        EXPECT_EQ(testkit::labelText(item, "lbl_objectPrice"), c.price);
        EXPECT_TRUE(showsPicture(item, "sp_objectPriceIcon", c.locked ? "common_icon_lock.png" : "common_icon_small_coin.png"));
        auto* button = CommonUtil::getChildByName<engine::MenuItem>(item, "gacha_btn");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), !c.locked);
        auto* badge = CommonUtil::getChildByName<engine::Node>(item, "ccb_event_tag");
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->isVisible(), c.badgeTimeline != nullptr);
        if (c.badgeTimeline) {
            engine::AnimationManager* manager = dynamic_cast<LayoutAnimated*>(badge)->getAnimationManager();
            ASSERT_NE(manager, nullptr);
            ASSERT_NE(manager->getRunningSequenceName(), nullptr);
            EXPECT_STREQ(manager->getRunningSequenceName(), c.badgeTimeline);
        }

        stepSeconds(0.5);
        // Calls the handler directly, so even the locked row, whose button is disabled, gets the
        // request; the refusal must come from the handler itself.
        item->onGachaBtn(nullptr);
        GachaPopup* popup = openPopup();
        EXPECT_EQ(popup != nullptr, !c.locked) << "a locked machine sells nothing";
        if (popup) {
            EXPECT_EQ(popup->getGachaInfo()->gachaId, 102);
            EXPECT_EQ(popup->getLocalZOrder(), ZLayer::kPopup);
            EXPECT_TRUE(popup->isOpen());
            popup->close();
        }
        // The shop has to be closed before the next case, which offers another machine and opens
        // it from the HUD again.
        shop->close();
        step(2);
    }
}

TEST_F(GachaShopTest, AShortListIsCentredAndLockedALongOneStartsAtTheLeftAndScrollsOnceShown) {
    struct Case {
        const char* name;
        int machines;
        bool locked;
    };
    const Case cases[] = {{"no machine", 0, true}, {"two machines", 2, true}, {"six machines", 6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        offerOpenMachines(c.machines);
        GachaShop* shop = openFromHud();
        ASSERT_NE(view(shop), nullptr);
        GachaShopTable* table = shop->getTable();
        const float width = table->getContentSize().width;
        // The row widths plus two spacers of 45 each make the 90. With no machine the total is
        // just those 90 and the table still has 2 cells.
        const float total = static_cast<float>(c.machines) * table->getItemRect().size.width + 90.f;
        ASSERT_GT(table->getItemRect().size.width, 0.f);
        EXPECT_EQ(table->numberOfCellsInTableView(nullptr), c.machines + 2);
        EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(nullptr, 0).width, 45.f);
        EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(nullptr, c.machines + 1).width, 45.f);
        // A list narrower than the table gets half of the spare width on its left, which centres
        // it; the six-row list starts at 0.
        EXPECT_FLOAT_EQ(view(shop)->getPositionX(), c.locked ? (width - total) / 2.f : 0.f);
        // No list may move here, not even the long one: the lock of the cascade holds whatever the
        // length.
        EXPECT_FALSE(dragsList(view(shop))) << "locked while the rows appear";
        // One second outlasts the cascade, so the lock read next depends on the list's length
        // alone.
        stepSeconds(1.0);
        EXPECT_EQ(view(shop)->isScrollLock(), c.locked);
        EXPECT_EQ(dragsList(view(shop)), !c.locked);
        shop->close();
        step(2);
    }
}

// Six rows overflow the table; those in view appear 0.05 s apart, the list takes a drag from the last one on.
TEST_F(GachaShopTest, AfterAnOpeningTheRowsInViewAppearOneAfterAnotherAndEachPlaysItsKeyTimeline) {
    offerOpenMachines(6);
    // Opened through the stage because openFromHud steps frames of its own, which would use up
    // part of the cascade before elapsed starts at 0.
    stage->openGachaShop();
    auto* shop = dynamic_cast<GachaShop*>(stage->getChildByTag(StageTag::kGachaShop));
    GachaShopTableView* list = view(shop);
    ASSERT_NE(list, nullptr);
    const std::vector<engine::TableViewCell*> cells = list->getUsedCell();
    // Five cells in use are the spacer and at least four rows, which the check of the key
    // timelines below needs. All eight would mean that the trailing spacer is in view and
    // lastInView is no machine.
    ASSERT_GE(cells.size(), 5u);
    ASSERT_LT(cells.size(), 8u) << "the trailing spacer is off the view";
    const int lastInView = static_cast<int>(cells.back()->getIdx());
    constexpr float kDt = 0.01f;
    int elapsed = 0;  // in steps of kDt
    // Moves to an absolute time since the opening, counted in whole steps so that rounding does
    // not add up. For cell 2, due at 0.10 s, it stops at step 9 and then at step 11. Times must
    // not go backwards, as only the difference is stepped.
    auto stepTo = [&](double seconds) {
        const int target = static_cast<int>(seconds / kDt + 0.5);
        step(target - elapsed, kDt);
        elapsed = target;
    };
    for (int cell = 1; cell <= lastInView; ++cell) {
        SCOPED_TRACE(cell);
        stepTo(0.05 * cell - 0.01);
        EXPECT_FALSE(row(shop, cell)->isVisible());
        EXPECT_TRUE(list->isScrollLock());
        stepTo(0.05 * cell + 0.01);
        EXPECT_TRUE(row(shop, cell)->isVisible());
    }
    // Inside the loop the list was still locked just before each row appeared, the last one
    // included, so it is this row that releases it.
    EXPECT_FALSE(list->isScrollLock()) << "the last row in view is shown";
    EXPECT_FALSE(row(shop, 0)->isVisible()) << "the spacer";

    stepTo(0.05 * lastInView + 0.3);  // every "open" has ended
    // The key timelines repeat every three rows: cell 4 starts again at "key_0".
    const char* const keys[] = {"key_0", "key_1", "key_2", "key_0"};
    for (int cell = 1; cell <= 4; ++cell) EXPECT_EQ(runningTimeline(row(shop, cell)), keys[cell - 1]) << cell;
}

TEST_F(GachaShopTest, ARefreshKeepsTheScrollWithoutACascadeAndTheNextOpeningStartsOver) {
    offerOpenMachines(6);
    GachaShop* shop = openFromHud();
    GachaShopTableView* list = view(shop);
    ASSERT_NE(list, nullptr);
    stepSeconds(1.0);
    // An offset other than 0 is needed to tell a refresh, which keeps it, from an opening, which
    // resets it.
    list->setContentOffset(engine::Vec2(-100.f, 0.f), false);
    InventoryMgr::instance()->setLevel(kPlayerLevel + 1);
    stage->refreshGachaShop();
    EXPECT_FLOAT_EQ(list->getContentOffset().x, -100.f);
    EXPECT_FALSE(list->isScrollLock()) << "no cascade";
    for (engine::TableViewCell* cell : list->getUsedCell()) {
        // The spacer's item stays hidden at all times, so it says nothing about a cascade.
        if (cell->getIdx() == 0) continue;
        EXPECT_TRUE(cell->getChildByTag(GachaShopTable::kItemTag)->isVisible()) << cell->getIdx();
    }

    shop->close();
    step(2);
    EXPECT_TRUE(testkit::shown(stage->getHud(), "gachaBtn")) << "the home HUD again";
    // Closing takes the shop off the stage's children but does not destroy it: the same object
    // comes back, so the list pointer taken earlier still holds.
    ASSERT_EQ(openFromHud(), shop) << "the stage keeps its shop";
    // The offset is back from -100 to 0 and the rows are hidden again, so the second opening plays
    // the whole cascade.
    EXPECT_FLOAT_EQ(list->getContentOffset().x, 0.f);
    EXPECT_TRUE(list->isScrollLock());
    EXPECT_FALSE(row(shop, 1)->isVisible());
}

TEST_F(GachaShopTest, ATapOutsideTheBoardClosesTheShop) {
    offerOpenMachines(2);
    GachaShop* shop = openFromHud();
    ASSERT_NE(shop, nullptr);
    // The point lies in the corner of the screen, outside the board, and two frames later the shop
    // is both closed and off the stage.
    testkit::tapAt(engine::Vec2(2.f, 2.f));
    step(2);
    EXPECT_FALSE(shop->isOpen());
    EXPECT_EQ(stage->getChildByTag(StageTag::kGachaShop), nullptr);
}

TEST_F(GachaShopTest, WithoutItsRowLayoutTheShopOpensWithoutAList) {
    // Replaces the row's layout with a bare root layer that has none of the nodes a row needs, so
    // building a row fails while the shop's own layout still loads.
    testkit::addLayoutFile("toy_gacha_shop_item.ccbi", R"({"layout": 1, "root": {"kind": "Layer"}})");
    offerOpenMachines(2);
    GachaShop* shop = openFromHud();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isOpen());
    EXPECT_TRUE(engineLogContains("Failed to load GachaShopTableItem."));
    // The table object exists but has no view, which is why reload must report false rather than
    // touch a list.
    EXPECT_EQ(view(shop), nullptr);
    EXPECT_FALSE(shop->getTable()->reload(true));
}

TEST_F(GachaShopTest, WithoutItsLayoutTheShopIsNotMadeAndNothingOpens) {
    // Here the shop's own layout is the bare one. No shop is made, so nothing stands under the tag
    // and the helper returns null.
    testkit::addLayoutFile("toy_gacha_shop_scroll.ccbi", R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(openFromHud(), nullptr);
    EXPECT_TRUE(engineLogContains("GachaShopUI loading failed."));
}

}  // namespace
}  // namespace gacha_test
