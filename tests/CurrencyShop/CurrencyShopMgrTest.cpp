// The currency shop's lists as the server's answers leave them: tabs, order, the package split, sale
// windows, look-ups by position, id and product, the store's details, and entries that read as zeros.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CurrencyShop/CurrencyShopMgr.h"
#include "Frame/EnvMgr.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"

namespace {

// The event window below starts at exactly this second, and the cases step around it.
constexpr int64_t kNow = 1700000000;

// Works without a server: each case hands parsed answers straight to the manager and reads its
// lists back.
class CurrencyShopMgrTest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Sale windows are judged against this clock, so it is pinned to a known value before each
        // case.
        EnvMgr::instance()->setCurrentTime(kNow);
    }
    static CurrencyShopMgr* shop() { return CurrencyShopMgr::instance(); }
    // The product ids of the active tab's list, in order.
    static std::vector<std::string> shown() {
        std::vector<std::string> ids;
        for (const CurrencyShopItem& item : shop()->getCurrencyShopItems()) ids.push_back(item.product_id);
        return ids;
    }
    // Wraps the text of a JSON array in an accepted answer; the text goes in as it is, so it must
    // be valid JSON itself.
    static Json::Value list(const char* items) {
        return testkit::json((std::string(R"({"result": true, "item_list": )") + items + "}").c_str());
    }
};

// One answer fills two tabs. Each kind has its own order_seq starting at 1 and the entries arrive
// out of order, so the result shows both the split and the sort: g3, g1 becomes g1, g3 and p2, p1
// becomes p1, p2.
TEST_F(CurrencyShopMgrTest, TheGemAnswerSplitsPackagesFromGemsEachInOrder) {
    shop()->setCurrecyInfo(CURRENCY_GEM, list(R"([
        {"product_id": "g3", "gem_id": 3, "order_seq": 3, "shop_category": "BASICS"},
        {"product_id": "p2", "gem_id": 12, "order_seq": 2, "shop_category": "DAILY_PACKAGE"},
        {"product_id": "g1", "gem_id": 1, "order_seq": 1, "shop_category": "basics"},
        {"product_id": "p1", "gem_id": 11, "order_seq": 1, "shop_category": "PACKAGE"}])"));
    shop()->setTabType(CURRENCY_SHOP_TAB_TYPE::TAB_PACKAGE);
    EXPECT_EQ(shown(), (std::vector<std::string>{"p1", "p2"}));
    shop()->setTabType(CURRENCY_SHOP_TAB_TYPE::TAB_GEM);
    EXPECT_EQ(shown(), (std::vector<std::string>{"g1", "g3"}));
    // The entry written as "basics" matches no category but still lands among the gems, not the
    // packages.
    EXPECT_EQ(shop()->getCurrencyShopItemFromIdx(0)->shopCategoryType, CurrencyShopItem::CATEGORY_NONE)
        << "categories are compared case-sensitively";
    EXPECT_EQ(shop()->getCurrencyType(), CURRENCY_GEM);
}

// The start is inside the window and the end is outside it. One second before the start only the
// plain entry counts, giving 1; at the start and 99 seconds later both count, giving 2; at 100
// seconds it is 1 again.
TEST_F(CurrencyShopMgrTest, AnEventEntryIsOnSaleFromItsStartUntilJustBeforeItsEnd) {
    shop()->setTabType(CURRENCY_SHOP_TAB_TYPE::TAB_COIN);
    shop()->setCurrecyInfo(CURRENCY_COIN, list(R"([
        {"product_id": "plain", "shop_id": 1, "order_seq": 1},
        {"product_id": "timed", "shop_id": 2, "order_seq": 2, "is_event": true}])"));
    CurrencyShopItem* timed = shop()->getCurrencyShopItemFromShopId(2);
    ASSERT_NE(timed, nullptr);
    // The window comes apart from the list and is written through the pointer into the manager's
    // own entry, which is why the visible count below changes.
    timed->deserializeEvent(testkit::json(R"({"start_time": 1700000000, "end_time": 1700000100})"));
    struct Case {
        int64_t now;
        int visible;
    };
    for (const Case& c : {Case{kNow - 1, 1}, Case{kNow, 2}, Case{kNow + 99, 2}, Case{kNow + 100, 1}}) {
        SCOPED_TRACE(c.now);
        EnvMgr::instance()->setCurrentTime(c.now);
        // The full count pays no heed to the clock; only the visible count does.
        EXPECT_EQ(shop()->getCurrencyShopItemCount(), 2);
        EXPECT_EQ(shop()->getCurrencyShopVisibleItemCount(), c.visible);
    }
}

// Each entry carries both a gem_id and a shop_id with different values, so looking by the wrong
// kind would show as a hit where -1 is expected.
TEST_F(CurrencyShopMgrTest, IdsAreOfTheCurrentCurrencysKindAndAnUnknownOneFindsNothing) {
    shop()->setTabType(CURRENCY_SHOP_TAB_TYPE::TAB_GEM);
    shop()->setCurrecyInfo(CURRENCY_GEM, list(R"([{"product_id": "g", "gem_id": 7, "shop_id": 70, "is_event": true}])"));
    EXPECT_EQ(shop()->getIndexForId(7), 0);
    EXPECT_EQ(shop()->getIndexForId(70), -1) << "gem entries go by their gem id";
    EXPECT_NE(shop()->getCurrencyShopItemFromShopId(7), nullptr);
    shop()->setTabType(CURRENCY_SHOP_TAB_TYPE::TAB_COIN);
    shop()->setCurrecyInfo(CURRENCY_COIN, list(R"([{"product_id": "c", "gem_id": 8, "shop_id": 80}])"));
    EXPECT_EQ(shop()->getIndexForId(80), 0);
    EXPECT_EQ(shop()->getIndexForId(8), -1) << "coin entries go by their shop id";
    EXPECT_EQ(shop()->getCurrencyShopItemFromShopId(8), nullptr);
    // An unknown id is written to the log besides giving null.
    EXPECT_TRUE(engineLogContains("Assert failed: invalid shop id."));
}

// The list has one entry, at position 0, so -1 and 1 are the nearest positions outside it on
// either side.
TEST_F(CurrencyShopMgrTest, APositionOutsideTheListGivesNothing) {
    shop()->setTabType(CURRENCY_SHOP_TAB_TYPE::TAB_CANDY);
    shop()->setCurrecyInfo(CURRENCY_CANDY, list(R"([{"product_id": "c", "shop_id": 1}])"));
    for (int index : {-1, 1}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(shop()->getCurrencyShopItemFromIdx(index), nullptr);
    }
    EXPECT_TRUE(engineLogContains("Assert failed: CurrencyShopItem slot overflow."));
    // Without a tab there is no active list, and the candy entry loaded before must not show
    // through.
    shop()->setTabType(CURRENCY_SHOP_TAB_TYPE::TAB_NONE);
    EXPECT_TRUE(shop()->getCurrencyShopItems().empty());
}

// The same product id stands once among the gems and once among the packages, and a single update
// has to reach both.
TEST_F(CurrencyShopMgrTest, TheStoresDetailsReachEveryGemAndPackageEntryOfTheirProduct) {
    shop()->setCurrecyInfo(CURRENCY_GEM, list(R"([
        {"product_id": "twice", "gem_id": 1, "order_seq": 1},
        {"product_id": "twice", "gem_id": 2, "order_seq": 2, "shop_category": "PACKAGE"},
        {"product_id": "other", "gem_id": 3, "order_seq": 3}])"));
    // Sent before a tab is chosen, so the update cannot depend on the active list.
    shop()->updateProductInfo("twice", "USD", "$", "sixth", 4.99);
    // A product that no entry has is passed over; the prices checked below are unaffected by its
    // 1200.
    shop()->updateProductInfo("nobody", "KRW", "W", "", 1200);
    shop()->setTabType(CURRENCY_SHOP_TAB_TYPE::TAB_GEM);
    EXPECT_DOUBLE_EQ(shop()->getCurrencyShopItemFromProductId("twice")->storePrice, 4.99);
    EXPECT_DOUBLE_EQ(shop()->getCurrencyShopItemFromProductId("other")->storePrice, 0.0);
    // Look-up by product covers the active tab only, so the package's copy is reached by switching
    // tabs.
    shop()->setTabType(CURRENCY_SHOP_TAB_TYPE::TAB_PACKAGE);
    const CurrencyShopItem* package = shop()->getCurrencyShopItemFromProductId("twice");
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->storeCurrencySign, "$");
    EXPECT_EQ(package->storeCurrencyCode, "USD");
    EXPECT_EQ(package->storeText6, "sixth");
}

// A field of the wrong type or out of range falls back to its empty value and does not stop the
// fields around it from being read.
TEST_F(CurrencyShopMgrTest, MalformedEntriesReadAsZerosAndEmpties) {
    CurrencyShopItem item;
    item.deserialize(testkit::json(R"({"paid_gem": "lots", "free_gem": 1.5e30, "product_id": 7, "is_event": "yes",
        "order_seq": null, "img_id": 3, "shop_package": {"reward_list": {"not": "a list"}, "count": "x"}})"));
    EXPECT_EQ(item.paid_gem, 0);
    // 1.5e30 is a number but far beyond the range of an integer, so it reads as 0.
    EXPECT_EQ(item.free_gem, 0);
    EXPECT_EQ(item.product_id, "");
    EXPECT_FALSE(item.is_event);
    EXPECT_TRUE(item.rewards.empty());
    EXPECT_EQ(item.package_count, 0);
    // The img_id of 3 is padded to four digits, and the popup picture has the same name with
    // "_popup" before the extension.
    EXPECT_EQ(item.iconFile, "currency_shop_icon_package_0003.png");
    EXPECT_EQ(item.popupIconFile, "currency_shop_icon_package_0003_popup.png");

    RewardItem reward;
    reward.deserialize(testkit::json(R"({"type": "CURRENCY", "id": "2", "value": [], "use_gem": {}})"));
    // The valid type is kept although the value and use_gem beside it are an array and an object,
    // which read as 0.
    EXPECT_EQ(reward.productType, PRODUCT_CURRENCY);
    EXPECT_EQ(reward.value, 0);
    EXPECT_EQ(reward.use_gem, 0);

    // An item_list that is a string counts as a list without entries, even in an accepted answer.
    shop()->setTabType(CURRENCY_SHOP_TAB_TYPE::TAB_COIN);
    shop()->setCurrecyInfo(CURRENCY_COIN, testkit::json(R"({"result": true, "item_list": "none"})"));
    EXPECT_EQ(shop()->getCurrencyShopItemCount(), 0);
}

// Clearing drops the lists, the tab, the currency and the purchase in progress, while the
// categories set beforehand live on.
TEST_F(CurrencyShopMgrTest, TheWindowsEndEmptiesListsAndTabButKeepsTheOpenCategories) {
    shop()->setActiveShopCategory(testkit::json(R"({"shop_category": ["BASICS", "DAILY_PACKAGE"]})"));
    shop()->setTabType(CURRENCY_SHOP_TAB_TYPE::TAB_GEM);
    // Marked as an event so that there is an event id to lose when the lists are emptied.
    shop()->setCurrecyInfo(CURRENCY_GEM, list(R"([{"product_id": "g", "gem_id": 1, "is_event": true}])"));
    CurrencyPurchaseInfo buying;
    buying.item = *shop()->getCurrencyShopItemFromIdx(0);
    buying.active = true;
    shop()->setPurchaseInfo(buying);
    shop()->clear();
    EXPECT_EQ(shop()->getTabType(), CURRENCY_SHOP_TAB_TYPE::TAB_NONE);
    EXPECT_EQ(shop()->getCurrencyType(), CURRENCY_NONE);
    EXPECT_FALSE(shop()->getPurchaseInfo()->item.has_value());
    EXPECT_FALSE(shop()->loadShopEventInfo()) << "no event ids are left";
    // Still true after the clear because DAILY_PACKAGE is among the categories set at the start.
    EXPECT_TRUE(shop()->isPackageProduct());
    // Replaces the earlier categories, so DAILY_PACKAGE no longer counts, and the lower-case
    // "package" does not match.
    shop()->setActiveShopCategory(testkit::json(R"({"shop_category": ["BASICS", "package"]})"));
    EXPECT_FALSE(shop()->isPackageProduct());
}

}  // namespace
