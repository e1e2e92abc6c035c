// The candy screen's product items and pages: prices, amounts and counts in each mode, the lock below the
// product's factory level, the buy press with and without the money, and the pages' slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Adjust/AdjustCaller.h"
#include "CandyFactory/CandyFactoryScrollLayer.h"
#include "CandyFactory/CandyFactoryTableItem.h"
#include "CandyFactory/CandyFactoryUI.h"
#include "Data/InventoryMgr.h"
#include "UI/JellButton.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "platform/PlatformReset.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/CandyFactory/CandyScreenFixture.h"

namespace {

using Manager = CandyFactoryDataManager;

// Tests share one order of work: item() makes a factory current and puts an item in the scene, the
// mode is set on the manager, entry() builds the product's data, setItemInfo() binds it, and the
// drawn texts, buttons and effects of a press are then read back. The mode has to be set before
// binding, because the price and the count badge are drawn from it at that moment.
class CandyFactoryTableItemTest : public candy_test::CandyScreenFixture {
protected:
    void SetUp() override {
        CandyScreenFixture::SetUp();
        // The tests compare purchase events with absolute counts starting at 0, so events recorded
        // by an earlier test must not carry over.
        platform::resetPlatform();
    }

    // An item in the scene, of the current factory of that level.
    CandyFactoryTableItem* item(int factoryLevel) {
        // The factory becomes current before the item exists, and its level decides which products
        // are locked. Failures here are non-fatal expectations because the helper returns a value,
        // so the result may be null and callers assert on it.
        MapObject* factory = placeFactory(factoryLevel, 501);
        EXPECT_NE(factory, nullptr);
        manager->setCurMapObject(factory);
        EXPECT_EQ(manager->getCurMapObject(), factory);
        CandyFactoryTableItem* shown = CandyFactoryTableItem::createByCCB();
        EXPECT_NE(shown, nullptr);
        if (shown) scene()->addChild(shown);
        return shown;
    }
    // May return null, so callers assert before binding the screen to an item.
    CandyFactoryUI* openScreen() {
        stage->openCandyFactoryUI();
        return stage->getCandyFactoryUI();
    }
    // Counts the attribution events sent under this token. A press that goes through adds one, a
    // refused press adds none.
    static std::size_t candyOrderEvents() {
        return platform::attributionRecorder().eventsWithToken(AdjustCaller::Instance()->gameEventToken(7)).size();
    }
};

TEST_F(CandyFactoryTableItemTest, EachModeShowsItsPriceCandyAndCount) {
    struct Case {
        const char* name;
        Manager::UIType type;
        int productId;
        int count;
        bool makeable;
        const char* price;
        const char* candy;
        bool badge;
    };
    // Product 1 costs 100 and gives 50 candy. Batch modes multiply both by the factory count: 3
    // gives 300 and 150, 2 gives 200 and 100. With a count of 0 the price falls to 0, but the
    // candy stays at one unit, 50. Single modes ignore the count and hide the badge. Prices are
    // grouped in thousands.
    const Case cases[] = {
        {"batch of three", Manager::BATCH, 1, 3, true, "300", "150", true},
        {"batch with no factory", Manager::BATCH, 1, 0, false, "0", "50", false},
        {"upgrade view from batch", Manager::UPGRADE_FROM_BATCH, 1, 2, true, "200", "100", true},
        {"single", Manager::SINGLE, 1, 3, true, "100", "50", false},
        {"upgrade view from single", Manager::UPGRADE_FROM_SINGLE, 1, 3, true, "100", "50", false},
        {"a large price", Manager::SINGLE, 3, 1, true, "1,234,567", "7", false},
    };
    CandyFactoryTableItem* shown = item(1);
    ASSERT_NE(shown, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->setCurUIType(c.type);
        const Manager::BaseInfo info = entry(c.productId, c.count, c.makeable);
        // The item keeps the pointer it is given, not a copy, so the entry has to outlive the
        // binding.
        shown->setItemInfo(&info, nullptr);
        EXPECT_TRUE(shown->isUnlocked());
        EXPECT_EQ(running(shown), "item_default");
        EXPECT_EQ(text(shown, "txPrice"), c.price);
        EXPECT_EQ(text(shown, "txProductCapacity"), c.candy);
        EXPECT_EQ(visible(shown, "spProductCnt"), c.badge);
        EXPECT_EQ(visible(shown, "txProductCnt"), c.badge);
        if (c.badge) {
            EXPECT_EQ(text(shown, "txProductCnt"), "x" + std::to_string(c.count));
        }
        // The expected time comes from the product's make time alone, so a batch of three shows
        // the same time as a single one.
        EXPECT_EQ(text(shown, "txTimer"),
                  TimeUtil::toString(static_cast<int>(DataMgr::instance()->getTbCandyProductList(c.productId)->getMakeTime())));
        // The buttons stay enabled in the case that is not makeable and priced 0 as well; what
        // disables them is the lock.
        EXPECT_TRUE(enabled(shown, "btnBuy"));
        EXPECT_TRUE(enabled(shown, "btn_bg"));
        // Unbinds the entry before it goes out of scope at the end of this turn; otherwise the
        // item would hold a dangling pointer into the next one.
        shown->setItemInfo(nullptr, nullptr);
    }
    const Manager::BaseInfo jelly = entry(1, 1, true);
    shown->setItemInfo(&jelly, nullptr);
    EXPECT_EQ(text(shown, "txObjectName"), "Jelly");
    const Manager::BaseInfo pie = entry(3, 1, true);
    shown->setItemInfo(&pie, nullptr);
    // The item showed "Jelly" just before, so an empty text proves that a product without a name
    // clears the old one.
    EXPECT_EQ(text(shown, "txObjectName"), "");
}

TEST_F(CandyFactoryTableItemTest, AProductAboveTheFactoryLevelIsLockedAndNamesTheFactory) {
    CandyFactoryTableItem* shown = item(1);
    ASSERT_NE(shown, nullptr);
    manager->setCurUIType(Manager::BATCH);
    // Product 2 opens at factory level 2 and the current factory is level 1. The count of 3 and
    // batch mode would show the badge if the product were unlocked.
    const Manager::BaseInfo cake = entry(2, 3, true);
    shown->setItemInfo(&cake, nullptr);
    EXPECT_FALSE(shown->isUnlocked());
    EXPECT_EQ(running(shown), "item_lock");
    EXPECT_TRUE(visible(shown, "txLockLv"));
    EXPECT_EQ(text(shown, "txLockLv"), "%s%n Works LV.2");
    EXPECT_FALSE(enabled(shown, "btnBuy"));
    EXPECT_FALSE(enabled(shown, "btn_bg"));
    // A locked product shows no factory count, batch mode or not.
    EXPECT_FALSE(visible(shown, "spProductCnt"));
    EXPECT_FALSE(visible(shown, "txProductCnt"));
}

TEST_F(CandyFactoryTableItemTest, AnItemWithoutAProductOrFactoryKeepsItsLayoutsLook) {
    CandyFactoryTableItem* shown = item(1);
    ASSERT_NE(shown, nullptr);
    CandyFactoryUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    // Read before the first binding, as the reference for a price text that was left alone.
    const std::string layoutPrice = text(shown, "txPrice");
    shown->setItemInfo(nullptr, screen);
    EXPECT_EQ(text(shown, "txPrice"), layoutPrice);
    // A press with no product bound returns without recording a purchase, even though a screen was
    // passed.
    shown->onPurchased(nullptr);
    EXPECT_EQ(candyOrderEvents(), 0u);
    // The current factory gone from the map: nothing is drawn for it.
    stage->getTownMapLayer()->removeMapObject(manager->getCurMapObject());
    const Manager::BaseInfo jelly = entry(1, 1, true);
    shown->setItemInfo(&jelly, screen);
    EXPECT_EQ(text(shown, "txPrice"), layoutPrice);
}

TEST_F(CandyFactoryTableItemTest, BuyingWithTooLittleMoneyOffersTheShortfallAndClosesTheScreen) {
    CandyFactoryTableItem* shown = item(2);
    ASSERT_NE(shown, nullptr);
    CandyFactoryUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    // Three jellies at 100 cost 300, so 250 coins leave a shortfall of 50, the number named in the
    // message.
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 250, 0);
    manager->setCurUIType(Manager::BATCH);
    const Manager::BaseInfo jelly = entry(1, 3, true);
    shown->setItemInfo(&jelly, screen);
    shown->onPurchased(nullptr);
    MsgBox* box = prompt();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMessage(), "50 coins short.");
    // The screen has left its parent, so the prompt does not stand over it; the coins and the
    // event count stay untouched.
    EXPECT_EQ(screen->getParent(), nullptr);
    EXPECT_EQ(candyOrderEvents(), 0u);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), 250);
}

TEST_F(CandyFactoryTableItemTest, BuyingWithEnoughMoneyHandsThePurchaseToTheScreen) {
    struct Case {
        const char* name;
        Manager::UIType type;
        int productId;
        int coins;
        int gems;
    };
    // Single mode pays one unit price whatever the factory count; gems pay gem prices.
    const Case cases[] = {{"batch", Manager::BATCH, 1, 300, 0},
                          {"single", Manager::SINGLE, 1, 100, 0},
                          {"gem price", Manager::SINGLE, 2, 0, 4}};
    CandyFactoryTableItem* shown = item(2);
    ASSERT_NE(shown, nullptr);
    std::size_t events = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CandyFactoryUI* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        // Both currencies are set on each turn, so money left from the case before cannot pay for
        // this one.
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, c.coins, 0);
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, c.gems, 0);
        manager->setCurUIType(c.type);
        const Manager::BaseInfo info = entry(c.productId, 3, true);
        shown->setItemInfo(&info, screen);
        shown->onPurchased(nullptr);
        // The count runs on over the cases, so each press has to add exactly one event.
        EXPECT_EQ(candyOrderEvents(), ++events);
        EXPECT_EQ(prompt(), nullptr);
        // The screen stays open after an accepted purchase, unlike after a shortfall.
        EXPECT_NE(screen->getParent(), nullptr);
    }
}

TEST_F(CandyFactoryTableItemTest, AProductPricedInAnotherCurrencyCannotBeBought) {
    CandyFactoryTableItem* shown = item(2);
    ASSERT_NE(shown, nullptr);
    CandyFactoryUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    Manager::BaseInfo info = entry(1, 1, true);
    // Overwrites the coin price before binding. The amount is 0, so the refusal rests on the
    // currency and not on a lack of money.
    info.price.setData("CANDY", 0);
    shown->setItemInfo(&info, screen);
    shown->onPurchased(nullptr);
    EXPECT_EQ(candyOrderEvents(), 0u);
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_TRUE(engineLogContains("candy product 1: price in \"CANDY\" cannot be paid"));
}

TEST_F(CandyFactoryTableItemTest, TheBuyButtonsPositionIsInWorldSpace) {
    CandyFactoryTableItem* shown = item(1);
    ASSERT_NE(shown, nullptr);
    // Away from the origin, so the button's local position and its world position differ and a
    // missing conversion would show.
    shown->setPosition(engine::Vec2(40.f, 30.f));
    engine::Sprite* button = CommonUtil::getChildByName<engine::Sprite>(shown, "spBtn");
    ASSERT_NE(button, nullptr);
    const engine::Vec2 expected = shown->convertToWorldSpace(button->getPosition());
    EXPECT_FLOAT_EQ(shown->getBuyBtnPos().x, expected.x);
    EXPECT_FLOAT_EQ(shown->getBuyBtnPos().y, expected.y);
    button->removeFromParent();
    // With the button's sprite gone, the position falls back to zero instead of reading a null
    // node.
    EXPECT_FLOAT_EQ(shown->getBuyBtnPos().x, 0.f);
}

TEST_F(CandyFactoryTableItemTest, APageBindsItsSlotsInOrderAndAnswersOnlyItsThreeSlots) {
    manager->setCurMapObject(placeFactory(1, 501));
    CandyFactoryScrollLayer* page = CandyFactoryScrollLayer::createByCCB();
    ASSERT_NE(page, nullptr);
    scene()->addChild(page);
    Manager::BaseInfo jelly = entry(1, 1, true);
    page->setPageNumber(2);
    page->setItemInfo({&jelly}, nullptr);
    EXPECT_EQ(page->getPageNumber(), 2);
    ASSERT_EQ(page->getBaseInfo().size(), 1u);
    // Compared by address: the page hands on the caller's pointers, so the entries must outlive
    // their use by the page.
    EXPECT_EQ(page->getBaseInfo()[0], &jelly);
    // One product was given, yet all three slots exist and have their animations; the two past the
    // list hold no product.
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        CandyFactoryTableItem* slotItem = page->getTableItem(slot);
        ASSERT_NE(slotItem, nullptr);
        EXPECT_NE(slotItem->getAnimationManager(), nullptr);
        EXPECT_EQ(slotItem->getItemInfo(), slot == 0 ? &jelly : nullptr);
    }
    EXPECT_EQ(text(page->getTableItem(0), "txPrice"), "100");
    ASSERT_EQ(page->getItemPositions().size(), 3u);
    EXPECT_LT(page->getItemPositions()[0].x, page->getItemPositions()[1].x);
    EXPECT_LT(page->getItemPositions()[1].x, page->getItemPositions()[2].x);
    // Indexes on either side of 0 to 2 answer null, so callers can probe without a range check.
    EXPECT_EQ(page->getTableItem(3), nullptr);
    EXPECT_EQ(page->getTableItem(-1), nullptr);
    // Filled again with fewer products: the slot past the list is unbound.
    Manager::BaseInfo pie = entry(3, 1, true);
    page->setItemInfo({&pie, &jelly}, nullptr);
    EXPECT_EQ(page->getTableItem(1)->getItemInfo(), &jelly);
    // Slot 1 still held the jelly from the fill before, so a shorter list has to clear the slots
    // past its end, not just write the ones it covers.
    page->setItemInfo({&pie}, nullptr);
    EXPECT_EQ(page->getTableItem(1)->getItemInfo(), nullptr);
    // Filling the page three times leaves three positions; they are not appended again on a
    // refill.
    EXPECT_EQ(page->getItemPositions().size(), 3u);
}

}  // namespace
