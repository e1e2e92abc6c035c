/*
 * Drives the whole shop window on a town stage: opening and closing, tabs, filters, row layout and
 * the two ways of buying. Toy balls are bought through a confirming popup or directly through the
 * window, which queues a server action and takes the coins. Decorations instead close the shop and
 * go on the map in buy mode, with no coins taken yet. The tests change coins, login and events in
 * the shared singletons and then compare the queued actions and the coins left. Where cells have
 * to land first, frames are stepped after opening or refreshing.
 */
#include <gtest/gtest.h>

#include "Data/TbObject.h"
#include "Frame/EnvMgr.h"
#include "Event/EventMgr.h"
#include "Shop/ShopPurchasePopup.h"
#include "Town/MapObject.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "tests/Shop/ShopFixture.h"

namespace shop_test {
namespace {

class ShopUITest : public ShopFixture {
protected:
    // A 20 % discount on the red ball while it runs.
    static void discountRedBall() {
        // With 20 % off, the red ball's 50 coins become 40. The event id 46 is what the purchase
        // test later looks for in the queued action.
        EventMgr::instance()->initInfo(json(R"({"eventinfo": {"ITEM_DISCOUNT": [
            {"event_id": 46, "device_type": ["android"], "start_time": 0, "end_time": 4102444800,
             "event_detail": [{"condition": {"item_id": 501, "item_discount": {"0": 20}}}]}]}})"));
    }
    // Null when the shop has no such child, which the tests read as the popup being closed.
    ShopPurchasePopup* purchasePopup() const {
        return dynamic_cast<ShopPurchasePopup*>(shop->getChildByTag(ShopUI::kPurchasePopupTag));
    }
    // Counts regular and discounted purchases together, so one purchase adds one whichever action
    // it uses. Earlier actions may still be queued, so tests compare with a count taken before.
    static std::size_t sent() { return queued("item_make_cost").size() + queued("item_discount_make_cost").size(); }
};

TEST_F(ShopUITest, EveryOpeningShowsTheToyBallTabWithEveryCategoryAndASecondOpenIsRefused) {
    ASSERT_NE(shop, nullptr);
    open();
    // Leaves the window on another tab with a filter set, so that the reopening below has
    // something to reset.
    shop->onDecoTab(nullptr);
    shop->selectDecoAttribute(TbObject::DECO_ROADFENCE);
    EXPECT_FALSE(shop->open()) << "already open";
    // The refused call must also leave the current tab alone.
    EXPECT_EQ(shop->getShopType(), ShopUI::DECORATION);
    shop->close();
    EXPECT_EQ(shop->getCalledMapObject(), 0);
    open();
    EXPECT_EQ(shop->getShopType(), ShopUI::TOY_BALL);
    EXPECT_EQ(shop->getSelectDecoCategory(), TbObject::DECO_NONE);
    EXPECT_EQ(ids(ShopUI::DECORATION), (std::vector<int>{kLamp, kRoad, kFence, kTree})) << "reopened unfiltered";
}

TEST_F(ShopUITest, EachTabShowsItsListAndItsOwnGroups) {
    open();
    struct Case {
        int tab;
        bool filterButton;
        bool showcaseCount;
        std::vector<int> ids;
    };
    // The fixture's object records are showcases and decorations only, so the facility list is
    // expected to be empty. The filter button belongs to the two tabs that can be filtered, the
    // count to the showcases.
    const Case cases[] = {
        {ShopUI::SHOWCASE, false, true, {kShowcase, 1002}},
        {ShopUI::FACILITY, false, false, {}},
        {ShopUI::DECORATION, true, false, {kLamp, kRoad, kFence, kTree}},
        {ShopUI::TOY_BALL, true, false, {kRedBall, kGreenBall}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        shop->selectTab(c.tab);
        EXPECT_EQ(CommonUtil::findNodeByNameRecursive(shop, "node_btnFilter")->isVisible(), c.filterButton);
        EXPECT_EQ(CommonUtil::findNodeByNameRecursive(shop, "node_showcaseInfo")->isVisible(), c.showcaseCount);
        // Walks the tab values from the first to the last, so exactly the selected list may be
        // visible. A new tab outside this range would not be checked.
        for (int other = ShopUI::TOY_BALL; other <= ShopUI::DECORATION; ++other)
            EXPECT_EQ(table(other)->isVisible(), other == c.tab) << other;
        EXPECT_EQ(ids(c.tab), c.ids);
    }
}

TEST_F(ShopUITest, FiltersKeepTheEntriesOfTheirColourOrCategoryInListOrder) {
    open();
    struct Case {
        const char* label;
        int tab;
        int value;
        std::vector<int> ids;
    };
    // Each filter replaces the one before: after nature leaves only the tree, DECO_NONE brings all
    // four back. Blue finds the red ball through its second colour. Yellow has to stay the last
    // toy-ball case, because the checks after the loop need an empty row.
    const Case cases[] = {
        {"road and fence", ShopUI::DECORATION, TbObject::DECO_ROADFENCE, {kRoad, kFence}},
        {"nature", ShopUI::DECORATION, TbObject::DECO_NATURE, {kTree}},
        {"every category", ShopUI::DECORATION, TbObject::DECO_NONE, {kLamp, kRoad, kFence, kTree}},
        {"the second colour counts", ShopUI::TOY_BALL, COLOR_BLUE, {kRedBall}},
        {"green", ShopUI::TOY_BALL, COLOR_GREEN, {kGreenBall}},
        {"no toy of the colour", ShopUI::TOY_BALL, COLOR_YELLOW, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The filters are set without selecting their tab first, so they have to work on a list
        // that is not showing.
        if (c.tab == ShopUI::DECORATION) shop->selectDecoAttribute(c.value);
        if (c.tab == ShopUI::TOY_BALL) shop->selectToyballAttribute(static_cast<COLOR_TYPE>(c.value));
        EXPECT_EQ(ids(c.tab), c.ids);
    }
    // An empty row fits: it is centred and takes no touch.
    ShopTableView* view = table(ShopUI::TOY_BALL)->getTableView();
    // With no cells the row is 0 wide, so centring puts its start at half the list's width.
    EXPECT_FLOAT_EQ(view->getPositionX(), table(ShopUI::TOY_BALL)->getContentSize().width / 2.f);
    EXPECT_TRUE(view->isTouchLocked());
}

TEST_F(ShopUITest, AShortRowIsCentredAndTakesTouchesOnceItsCellsHaveDropped) {
    open();
    ShopTable* list = table(ShopUI::TOY_BALL);
    ShopTableView* view = list->getTableView();
    ASSERT_NE(view, nullptr);
    const float cell = list->tableCellSizeForIndex(view, 0).width;
    // The two balls leave some width over, and half of it goes to the left. For example, a list
    // 1000 wide with cells of 200 starts at (1000 - 400) / 2 = 300.
    EXPECT_FLOAT_EQ(view->getPositionX(), (list->getContentSize().width - 2.f * cell) / 2.f);
    // A refresh drops the cells in again, which locks touches even though the row had already
    // landed.
    list->refresh();
    EXPECT_TRUE(view->isTouchLocked()) << "while the cells drop in";
    step(60);
    EXPECT_FALSE(view->isTouchLocked()) << "a landing unlocks";
    // An id not in the list acts on the first entry.
    EXPECT_EQ(list->getIndexForId(9999), 0);
    ASSERT_NE(list->getItemForId(9999), nullptr);
    // The fallback gives a real cell, so a caller cannot tell an unknown id by a null result here.
    EXPECT_EQ(list->getItemForId(9999)->getSubjectId(), kRedBall);
}

TEST_F(ShopUITest, AToyBallIsSentBeforeItsPriceIsTakenAndNothingIsTakenForARefusedPurchase) {
    struct Case {
        const char* label;
        int item;
        int owned;
        bool loggedIn;
        bool discount;
        bool bought;
        int coinsAfter;
    };
    // Coins equal to the price are enough: 50 - 50 leaves 0, while 49 is refused and stays 49.
    // With the discount, 40 coins pay the reduced price exactly, though they would not cover the
    // regular 50. The green ball needs level 4 and the fixture sets 3, so 1,000 coins do not help.
    const Case cases[] = {
        {"the price equals the coins", kRedBall, 50, true, false, true, 0},
        {"one coin short", kRedBall, 49, true, false, false, 49},
        {"no login", kRedBall, 1000, false, false, false, 1000},
        {"locked above the level", kGreenBall, 1000, true, false, false, 1000},
        {"the discount's price", kRedBall, 40, true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Events without any discount are loaded first, so a case starts at the regular price
        // unless it asks for the discount.
        EventMgr::instance()->initInfo(json(R"({"eventinfo": {}})"));
        if (c.discount) discountRedBall();
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, c.owned, 0);
        // A login id of 0 stands for not being logged in.
        EnvMgr::instance()->setLoginId(c.loggedIn ? 1001 : 0);
        const std::size_t before = sent();
        EXPECT_EQ(shop->doToyballPurchase(DataMgr::instance()->getTbItem(c.item), 0), c.bought);
        // Queue and coins are checked together: a purchase adds one action and takes the price, a
        // refusal changes neither.
        EXPECT_EQ(sent(), before + (c.bought ? 1 : 0));
        EXPECT_EQ(coins(), c.coinsAfter);
        if (c.discount) {
            ASSERT_FALSE(queued("item_discount_make_cost").empty());
            // The last action in the queue is this case's own. It has to name the event that gave
            // the price.
            EXPECT_EQ(queued("item_discount_make_cost").back()["data"]["item_list"][0]["event_id"].asInt(), 46);
        }
    }
}

TEST_F(ShopUITest, TheCellsBuyButtonConfirmsAndAShortfallOffersTheCurrencyInstead) {
    open();
    // The coins change after the cells were built, so the button has to check them when pressed.
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 49, 0);
    cellOf(ShopUI::TOY_BALL, kRedBall)->onSelect(nullptr);
    EXPECT_EQ(purchasePopup(), nullptr) << "one coin short: no popup";
    ASSERT_NE(newestMessage(), nullptr);
    // Closes the shortfall message before the second press, which should lead to the popup
    // instead.
    newestMessage()->close();

    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 50, 0);
    const std::size_t before = sent();
    cellOf(ShopUI::TOY_BALL, kRedBall)->onSelect(nullptr);
    ShopPurchasePopup* popup = purchasePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPrice(), 50);
    EXPECT_FALSE(CommonUtil::findNodeByNameRecursive(popup, "node_caution")->isVisible()) << "coins, no caution";
    // Confirming queues the action, takes the 50 coins and removes the popup within the call; no
    // frame is stepped before the checks.
    popup->onBuy(nullptr);
    EXPECT_EQ(sent(), before + 1);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(purchasePopup(), nullptr) << "closed after buying";
}

TEST_F(ShopUITest, ABoughtRoadGoesOnTheMapInBuyModeAndAnUnknownObjectKeepsTheShopOpen) {
    open();
    // No record has this id, so there is nothing to place and the shop must not close.
    shop->placeObject(9999);
    EXPECT_TRUE(shop->isOpen());
    shop->onDecoTab(nullptr);
    // Lets the decoration cells finish dropping in before one is pressed.
    step(60);
    ShopTableItem* road = cellOf(ShopUI::DECORATION, kRoad);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->getSubjectId(), kRoad);
    // The last currency make price counts: 10 coins, not 3 gems.
    EXPECT_EQ(dynamic_cast<engine::Label*>(CommonUtil::findNodeByNameRecursive(road, "lbl_objectPrice"))->getString(), "10");
    // Unlike a toy ball, a decoration opens no popup here: the press closes the shop and hands the
    // new road to the stage as its focused layer.
    road->onSelect(nullptr);
    EXPECT_FALSE(shop->isOpen());
    // The cast gives null if the focus is empty or on something other than a map object, and the
    // assertion then stops the test before the road is read.
    auto* placed = dynamic_cast<MapObject*>(stage->getFocusedLayer());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->getTbObject()->getId(), kRoad);
    EXPECT_TRUE(placed->getBuyMode());
    EXPECT_EQ(coins(), 1000) << "paid only when placed";
}

}  // namespace
}  // namespace shop_test
