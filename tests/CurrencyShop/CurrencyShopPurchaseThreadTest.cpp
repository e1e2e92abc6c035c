// Store purchases end to end: the real dispatcher, the development server with its purchase book, and the
// store answering through the natives from the activity's own thread. What is bought is granted only once
// the gem list counts it; a cancel, an error or no answer at all take the wait layer away with their text.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "Adjust/AdjustCaller.h"
#include "CurrencyShop/CurrencyShopMgr.h"
#include "Data/TbFactor.h"
#include "Purchase/PurchaseManager.h"
#include "UI/MsgBox.h"
#include "platform/jni/NativeCall.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/support/CommFixture.h"
#include "tests/support/NodeReads.h"

// Referencing it links the store natives into this program.
void appCallbackNativesLinked();

namespace {

// Fixture for purchases whose answers come from another thread. A test calls loadGemShop first,
// because buy needs a store price above zero, then buy, then completeWithTheServersCount or
// runStoreAnswers. Nothing the store answers changes the game until a step runs the work it
// posted.
class CurrencyShopPurchaseThreadTest : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        appCallbackNativesLinked();
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
        DataMgr::instance()->getTbFactor()->maxCurrency = 2000000000;
        stage = logInAsDeveloper();
        ASSERT_TRUE(activity->store().loadCatalogue("content/host/store.json"));
        bookPurchases(true);
        // Answers now come from the activity's own thread instead of inside the call, so a test
        // has to wait for them and then step. Without the wait a step could run before the answer
        // had been posted.
        activity->setSynchronousAnswers(false);
    }

    // With false the store still reports success but the server keeps no record of it, which is
    // how a test gets a purchase the gem list does not count.
    void bookPurchases(bool book) {
        if (!book) {
            activity->store().setPurchaseBook(nullptr);
            return;
        }
        activity->store().setPurchaseBook(
            [this](const std::string& productId, const std::string& orderId) { server.recordStorePurchase(productId, orderId); });
    }

    static CurrencyShopMgr* shop() { return CurrencyShopMgr::instance(); }

    // The store's answers are in and the work they posted has run on the engine thread.
    void runStoreAnswers() {
        // The wait comes before the step, since the step can only run work already posted. A
        // failed ASSERT in these helpers returns from the helper alone; the test body goes on.
        ASSERT_TRUE(activity->waitForAnswers());
        step(1);
    }

    // The gem list on the tab, its event window and the store's prices, as the shop window's fetch gets them.
    void loadGemShop(CURRENCY_SHOP_TAB_TYPE tab) {
        shop()->setTabType(tab);
        // The fetch is sent straight through Comm, so the wait layer is put up by hand. The last
        // check of this helper then proves that the store's details take it down.
        stage->showPacketLoading(false, true);
        Comm::instance()->gemshopGet();
        // The whole log is searched, so a line left from an earlier load in the same test would
        // satisfy this at once. A test that loads twice clears the log in between.
        ASSERT_TRUE(handleUntil([this] { return engineLogContains("processCurrencyShopEventGet : "); }));
        runStoreAnswers();
        ASSERT_FALSE(stage->isPacketLoadingVisible()) << "the store's details end the fetch";
    }

    // What the buy button does for a store entry: the copy taken, the store asked, the wait layer shown.
    void buy(const std::string& productId) {
        const CurrencyShopItem* item = shop()->getCurrencyShopItemFromProductId(productId);
        ASSERT_NE(item, nullptr);
        // An entry's storePrice stays 0.0 until the store's details have been applied, so this
        // catches a buy made before loadGemShop.
        ASSERT_GT(item->storePrice, 0.0);
        CurrencyPurchaseInfo buying;
        buying.item = *item;
        buying.active = true;
        shop()->setPurchaseInfo(buying);
        ASSERT_TRUE(PurchaseManager::instance()->reqPurchase(productId));
        // Showing the layer after the request is no race: the answer may already be posted, but it
        // runs on the engine thread, and that waits for the next step.
        stage->showPacketLoading(false, true);
    }

    // The store's success, then the gem list that counts the purchase (or does not), its event window and
    // the store's prices again.
    void completeWithTheServersCount() {
        // Loading the shop has already logged this line once, so the count is taken before the
        // answers run and a higher one is awaited. Searching for the text alone would match the
        // old line.
        const int eventLists = loggedCount("processCurrencyShopEventGet : ");
        runStoreAnswers();
        // The refusal, "not counted by the server", contains the same words, so this wait ends for
        // both outcomes. The test decides which one it was by the gems or by the full line.
        ASSERT_TRUE(handleUntil([this] { return engineLogContains("counted by the server"); }));
        ASSERT_TRUE(handleUntil([eventLists] { return loggedCount("processCurrencyShopEventGet : ") > eventLists; }));
        runStoreAnswers();
    }

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (MsgBox* box : testkit::childrenOf<MsgBox>(stage)) texts.push_back(box->getMessage());
        return texts;
    }

    static int gems() { return InventoryMgr::instance()->getCurrency(CURRENCY_GEM); }
    static std::size_t analyticsEvents(const char* name) { return platform::analyticsRecorder().eventsNamed(name).size(); }

    comm_test::CountingStage* stage = nullptr;
};

TEST_F(CurrencyShopPurchaseThreadTest, ACountedPackageGrantsItsGemsAndCurrenciesLessTheGemsItsRewardsAccountFor) {
    InventoryMgr* inventory = InventoryMgr::instance();
    // The first amount is the free part and the second the rest, so the total starts at 30 with 10
    // of it free.
    inventory->setCurrency(CURRENCY_GEM, 10, 20);
    inventory->setCurrency(CURRENCY_COIN, 1000, 0);
    // Capsules and mails are compared with what the account already holds after login, not with
    // zero.
    const int capsules = inventory->getCurrency(CURRENCY_GEM_CAPSULE);
    const int mails = MailMgr::instance()->getMailViewCount();
    loadGemShop(CURRENCY_SHOP_TAB_TYPE::TAB_PACKAGE);
    buy("package_starter");
    completeWithTheServersCount();

    EXPECT_EQ(inventory->getFreeGem(), 10 + 100);
    // The package's 300 gems less the 70 its rewards account for add 230, giving 260. With 100 of
    // them free, the free part ends at 110 and the rest goes from 20 to 150.
    EXPECT_EQ(gems(), 30 + 300 - 70);
    EXPECT_EQ(inventory->getCurrency(CURRENCY_COIN), 1500);
    EXPECT_EQ(inventory->getCurrency(CURRENCY_GEM_CAPSULE), capsules) << "capsules come by mail";
    EXPECT_FALSE(engineLogContains("Unknown currency type."));
    EXPECT_EQ(MailMgr::instance()->getMailViewCount(), mails + 1);

    const auto purchases = activity->calls().callsNamed("getPurchase");
    ASSERT_EQ(purchases.size(), 1u);
    // The order id is the second argument, after the product id. The same id must turn up in the
    // payment event and in the attribution event, which ties the three records to one purchase.
    const std::string orderId = purchases[0].arguments.at(1);
    // The pattern is that of a random UUID: the third group starts with the version digit 4 and
    // the fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(orderId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << orderId;
    const auto payments = platform::analyticsRecorder().eventsNamed("payment");
    ASSERT_EQ(payments.size(), 1u);
    const Json::Value& payment = payments[0]["properties"];
    EXPECT_EQ(payment["order_id"].asString(), orderId);
    EXPECT_EQ(payment["payment_name"].asString(), "PACKAGE");
    EXPECT_EQ(payment["payment_amount"].asInt64(), 4) << "4.99 with its fraction dropped";
    EXPECT_EQ(payment["currency_type"].asString(), "USD");
    EXPECT_EQ(analyticsEvents("init_order"), 1u);
    const auto attributed = platform::attributionRecorder().eventsWithToken(AdjustCaller::Instance()->purchaseToken());
    ASSERT_EQ(attributed.size(), 1u);
    EXPECT_EQ(attributed[0]["productId"].asString(), "package_starter");
    // Attribution keeps the fraction that the payment event drops, so one price is expected as
    // 4.99 here and as 4 there.
    EXPECT_DOUBLE_EQ(attributed[0]["revenue"].asDouble(), 4.99);
    EXPECT_EQ(attributed[0]["currency"].asString(), "USD");
    EXPECT_EQ(attributed[0]["transactionId"].asString(), orderId);
    EXPECT_FALSE(stage->isPacketLoadingVisible());
}

TEST_F(CurrencyShopPurchaseThreadTest, AStoreSuccessTheServerDidNotCountGrantsNothing) {
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 10, 20);
    loadGemShop(CURRENCY_SHOP_TAB_TYPE::TAB_GEM);
    // Turned off before the buy, so the store's success reaches the game while the server's book
    // stays empty.
    bookPurchases(false);
    buy("gem_550");
    completeWithTheServersCount();
    EXPECT_TRUE(engineLogContains("store purchase of gem_550 not counted by the server"));
    EXPECT_EQ(gems(), 30);
    EXPECT_EQ(analyticsEvents("resource_get"), 0u);
    // The store was really asked, so the unchanged 30 gems come from the server's count and not
    // from a purchase that never started.
    EXPECT_EQ(activity->calls().callsNamed("getPurchase").size(), 1u);
}

TEST_F(CurrencyShopPurchaseThreadTest, ACountedGemPackAddsItsPaidAndFreeGemsAndADailyPackageNone) {
    struct Case {
        CURRENCY_SHOP_TAB_TYPE tab;
        const char* productId;
        int gemsAdded;
        bool dailyNote;
    };
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 0, 0);
    // The inventory carries over from case to case, so the expectation adds up: 550 after the gem
    // pack, and still 550 after the daily package.
    int expected = 0;
    for (const Case& c : {Case{CURRENCY_SHOP_TAB_TYPE::TAB_GEM, "gem_550", 550, false},
                          Case{CURRENCY_SHOP_TAB_TYPE::TAB_PACKAGE, "package_daily", 0, true}}) {
        SCOPED_TRACE(c.productId);
        // Both loads log the same lines, and the waits in the helpers look for them. Without the
        // clearing, the second case would go on before its own list had come. The recorder is
        // reset so that the single gain expected below belongs to this case.
        engine::engineLog().clear();
        platform::analyticsRecorder().reset();
        loadGemShop(c.tab);
        buy(c.productId);
        completeWithTheServersCount();
        expected += c.gemsAdded;
        EXPECT_EQ(gems(), expected);
        const auto gains = platform::analyticsRecorder().eventsNamed("resource_get");
        ASSERT_EQ(gains.size(), 1u);
        // The daily package still reports one gain, with a change of 0, so the number of events
        // alone cannot tell the two cases apart.
        EXPECT_EQ(gains[0]["properties"]["resource_info"][0]["change_num"].asInt(), c.gemsAdded);
        const auto texts = boxTexts();
        // Nothing in the loop removes boxes between the cases, so the case that expects no note
        // has to run before the one that leaves it.
        const bool noted = std::find(texts.begin(), texts.end(), STR::getUIText("DAILY_PACKAGE_PURCHASE_COMPLETE")) != texts.end();
        EXPECT_EQ(noted, c.dailyNote);
    }
}

TEST_F(CurrencyShopPurchaseThreadTest, TheStoresCallbacksRunOnTheEngineThreadInTheirOrder) {
    shop()->setTabType(CURRENCY_SHOP_TAB_TYPE::TAB_GEM);
    // The list is set without the server. gem_550 stands in it twice under different gem ids, to
    // show that one product's details reach both entries.
    shop()->setCurrecyInfo(CURRENCY_GEM, json(R"({"item_list": [
        {"product_id": "gem_550", "gem_id": 2, "order_seq": 1}, {"product_id": "gem_100", "gem_id": 1, "order_seq": 2},
        {"product_id": "gem_550", "gem_id": 3, "order_seq": 3}]})"));
    stage->showPacketLoading(false, true);
    shop()->reqGemProductInfos();
    // The answers have arrived but no step has run, so the three checks that follow see the state
    // in which they are posted and not yet applied.
    ASSERT_TRUE(activity->waitForAnswers());
    EXPECT_EQ(PurchaseManager::instance()->getProductInfo("gem_100"), nullptr) << "nothing changes on the store's thread";
    EXPECT_DOUBLE_EQ(shop()->getCurrencyShopItemFromIdx(0)->storePrice, 0.0);
    EXPECT_TRUE(stage->isPacketLoadingVisible());
    step(1);
    EXPECT_DOUBLE_EQ(shop()->getCurrencyShopItemFromIdx(0)->storePrice, 5900.0);
    EXPECT_DOUBLE_EQ(shop()->getCurrencyShopItemFromIdx(2)->storePrice, 5900.0);
    EXPECT_EQ(shop()->getCurrencyShopItemFromIdx(1)->storeCurrencySign, "₩");
    EXPECT_FALSE(stage->isPacketLoadingVisible()) << "the completion came after every product";
    const std::vector<std::string> asked = activity->calls().callsNamed("getProductDetails").at(0).arguments;
    // The ids are asked in list order and the repeated one is not dropped.
    EXPECT_EQ(asked, (std::vector<std::string>{"gem_550", "gem_100", "gem_550"}));
}

TEST_F(CurrencyShopPurchaseThreadTest, NoStoreDetailsAskedMeansNoPurchaseStarts) {
    EXPECT_FALSE(PurchaseManager::instance()->reqPurchase("gem_100"));
    shop()->setTabType(CURRENCY_SHOP_TAB_TYPE::TAB_GEM);
    // The gem list is empty here, so this request reaches no store call and gives reqPurchase no
    // details to work with. The second attempt is refused like the first.
    shop()->reqGemProductInfos();
    EXPECT_TRUE(activity->calls().callsNamed("getProductDetails").empty()) << "no ids, nothing asked";
    EXPECT_FALSE(PurchaseManager::instance()->reqPurchase("gem_100"));
    EXPECT_TRUE(activity->calls().callsNamed("getPurchase").empty());
    EXPECT_TRUE(analyticsEvents("init_order") == 0u);
}

TEST_F(CurrencyShopPurchaseThreadTest, ACancelAnErrorOrNoAnswerEndTheWaitWithTheirTextAndGrantNothing) {
    struct Case {
        const char* name;
        platform::PurchaseOutcome outcome;
        const char* message;
        const char* locale;
        const char* shownKey;  // a text key, else the store's message is shown
        bool failReported;
    };
    // In English the store's own message is shown unless it is empty; under th a text key replaces
    // it, one for a cancel and another for an error. The unanswered case has to stay last, because
    // its purchase remains under way after the wait ends and a further one would be refused.
    const Case cases[] = {
        {"cancel", platform::PurchaseOutcome::Cancel, "User cancelled", "en", nullptr, true},
        {"cancel in Thai", platform::PurchaseOutcome::Cancel, "User cancelled", "th", "SHOP_BUY_CANCEL", true},
        {"error", platform::PurchaseOutcome::Error, "Billing unavailable", "en", nullptr, true},
        {"error without a message", platform::PurchaseOutcome::Error, "", "en", "SHOP_BUY_FAIL", true},
        {"error in Thai", platform::PurchaseOutcome::Error, "Billing unavailable", "th", "SHOP_BUY_FAIL", true},
        {"no answer", platform::PurchaseOutcome::NoAnswer, "", "en", "SHOP_BUY_FAIL", false},
    };
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 10, 20);
    loadGemShop(CURRENCY_SHOP_TAB_TYPE::TAB_GEM);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        STR::g_locale = c.locale;
        STR::setLocalLangInfo();
        platform::analyticsRecorder().reset();
        activity->store().setPurchaseOutcome(c.outcome, c.message);
        buy("gem_100");
        runStoreAnswers();
        if (c.outcome == platform::PurchaseOutcome::NoAnswer) {
            EXPECT_TRUE(stage->isPacketLoadingVisible());
            // After 119 one-second steps the wait still stands, and two more carry it past its
            // end, so the bound is held from both sides.
            step(119, 1.f);
            EXPECT_TRUE(stage->isPacketLoadingVisible()) << "the store has its whole wait";
            step(2, 1.f);
        }
        EXPECT_FALSE(stage->isPacketLoadingVisible());
        // The whole list is compared, so exactly one box may be on the stage. That is why the
        // boxes are removed at the end of each case.
        EXPECT_EQ(boxTexts(), std::vector<std::string>{c.shownKey ? STR::getUIText(c.shownKey) : c.message});
        const auto fails = platform::analyticsRecorder().eventsNamed("payment_fail");
        ASSERT_EQ(fails.size(), c.failReported ? 1u : 0u);
        if (c.failReported) {
            // The report carries the store's raw message, empty or not, even where the box shows a
            // translated text.
            EXPECT_EQ(fails[0]["properties"]["fail_reason"].asString(), c.message);
        }
        EXPECT_EQ(gems(), 30);
        for (MsgBox* box : testkit::childrenOf<MsgBox>(stage)) box->removeFromParentAndCleanup(true);
    }
}

TEST_F(CurrencyShopPurchaseThreadTest, ALateSuccessAfterTheWaitIsStillGrantedOnlyByTheServersCount) {
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 0, 0);
    loadGemShop(CURRENCY_SHOP_TAB_TYPE::TAB_GEM);
    activity->store().setPurchaseOutcome(platform::PurchaseOutcome::NoAnswer);
    buy("gem_100");
    runStoreAnswers();
    step(121, 1.f);
    ASSERT_FALSE(stage->isPacketLoadingVisible());
    // Running out of time removes the wait layer but not the purchase. Its order id is still
    // needed, both to book it and to match the late success.
    ASSERT_NE(PurchaseManager::instance()->getCurrentPurchase(), nullptr) << "the purchase is still under way";
    server.recordStorePurchase("gem_100", PurchaseManager::instance()->getCurrentPurchase()->order_id);
    // Posted to the activity's thread, so the late success takes the same way as an ordinary
    // answer and the helper's wait covers it.
    activity->javaThread().post([] { platform::jni::callNative("AppCallback", "nativeGetPurchaseResponse"); });
    completeWithTheServersCount();
    EXPECT_EQ(gems(), 100);
}

}  // namespace
