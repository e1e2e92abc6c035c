// The currency shop window through real taps, over the real dispatcher and the development server: the HUD's
// gem button, the tabs, the cells' prices and buy buttons, the coin tab's boxes, the package popup, and
// how the row lays its cells out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Adjust/AdjustCaller.h"
#include "CurrencyShop/CurrencyShopPackagePopup.h"
#include "CurrencyShop/CurrencyShopTable.h"
#include "CurrencyShop/CurrencyShopTableItem.h"
#include "CurrencyShop/CurrencyShopTableView.h"
#include "CurrencyShop/CurrencyShopUI.h"
#include "Data/TbFactor.h"
#include "Hud/StageTownMoneyHud.h"
#include "Purchase/PurchaseManager.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"
#include "platform/jni/NativeCall.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/support/CommFixture.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

// Calling this from SetUp keeps the store natives in the program, as callNative looks them up by
// name and gives the linker no reference to them.
void appCallbackNativesLinked();

namespace {

// Fixture for the shop as the player sees it: tests open the window, tap nodes found by name, and
// read labels, boxes and the calls that reached the store. The store's asynchronous mode is not
// turned on here, so a step is enough to run what its natives posted.
class CurrencyShopWindowTest : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        appCallbackNativesLinked();
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
        DataMgr::instance()->getTbFactor()->maxCurrency = 2000000000;
        TutorialMgr::instance()->setOpeningCompleted(true);
        stage = logInAsDeveloper();
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        stage->initUI();
        ASSERT_TRUE(handleUntil([this] { return logged("processToyCompositeEventGet : "); }));
        ASSERT_TRUE(activity->store().loadCatalogue("content/host/store.json"));
        activity->store().setPurchaseBook(
            [this](const std::string& productId, const std::string& orderId) { server.recordStorePurchase(productId, orderId); });
    }

    // Null while the shop is closed, so a test checks it before use when a step may have closed
    // the window.
    CurrencyShopUI* window() const { return stage->getCurrencyShopUI(); }
    static CurrencyShopMgr* shop() { return CurrencyShopMgr::instance(); }

    // The HUD's gem button, then the gem list, its event window and the store's prices.
    void openFromTheGemButton() {
        // Counted before the tap, so that a second opening in the same test waits for its own
        // details and not for the line the first one logged.
        const int lists = loggedCount("store details of");
        testkit::tap(stage->getMoneyHud()->getHeldMember("gem_btn"));
        step(1);
        ASSERT_NE(window(), nullptr);
        ASSERT_TRUE(handleUntil([lists] { return loggedCount("store details of") > lists; }));
        step(60);  // the cells' slide-in
    }
    // Waits for the wait layer to go instead of for a store log line, so it also serves the coin
    // and candy tabs and a store with an empty catalogue. It cannot be used when the store never
    // answers.
    void openOn(CURRENCY_TYPE currency) {
        stage->openCurrencyShopUI(currency);
        ASSERT_TRUE(handleUntil([] { return !StageTown::instance()->isPacketLoadingVisible(); }));
        step(60);
    }
    // The cells in use, in index order.
    std::vector<CurrencyShopTableItem*> cells() const {
        std::vector<CurrencyShopTableItem*> items;
        for (engine::TableViewCell* cell : window()->getTable()->getTableView()->getUsedCell()) {
            // The items sit inside the table's cells under a fixed tag, and a cell without one is
            // passed over. The list is built anew on each call, so indexes count the items in use
            // at that moment.
            if (auto* item = dynamic_cast<CurrencyShopTableItem*>(cell->getChildByTag(CurrencyShopTable::kItemTag))) items.push_back(item);
        }
        return items;
    }
    static void tapNamed(engine::Node* root, const char* name) {
        engine::Node* node = CommonUtil::getChildByName<engine::Node>(root, name);
        ASSERT_NE(node, nullptr) << name;
        testkit::tap(node);
    }
    // No gems, the store silent: the first pack's buy is under way and waits.
    void buyTheFirstPackTheStoreLeavesUnanswered() {
        // With the inventory at zero, a later gem total is exactly what the purchase credited. The
        // silent outcome has to be set before the tap, since the tap is what asks the store.
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 0, 0);
        activity->store().setPurchaseOutcome(platform::PurchaseOutcome::NoAnswer);
        openOn(CURRENCY_GEM);
        // Two cells are needed because a test taps the second pack while the first is waiting. A
        // failure here leaves only this helper, so its callers check HasFatalFailure before going
        // on.
        ASSERT_GE(cells().size(), 2u);
        tapNamed(cells()[0], "btn_purchase");
        step(2);
    }
    // The last box added to the stage, or null when there is none; tests use the null to show that
    // a box was closed.
    MsgBox* newestBox() const { return testkit::lastChildOf<MsgBox>(stage); }
    static std::string labelText(engine::Node* root, const char* member) {
        auto* label = dynamic_cast<engine::Label*>(root->getHeldMember(member));
        return label ? label->getString() : "<none>";
    }
    static int gems() { return InventoryMgr::instance()->getCurrency(CURRENCY_GEM); }

    comm_test::CountingStage* stage = nullptr;
};

TEST_F(CurrencyShopWindowTest, TheGemButtonOpensTheTabTheConstantsNameWithTheStoresPrices) {
    struct Case {
        int showIndex;
        CURRENCY_SHOP_TAB_TYPE tab;
        const char* firstPrice;
    };
    for (const Case& c :
         {Case{1, CURRENCY_SHOP_TAB_TYPE::TAB_GEM, "₩ 1,200"}, Case{0, CURRENCY_SHOP_TAB_TYPE::TAB_PACKAGE, "$ 4.99"}}) {
        SCOPED_TRACE(c.showIndex);
        // Set before the tap, as the opening is what turns it into a tab: 1 leads to the gems and
        // 0 to the packages.
        DataMgr::instance()->getTbFactor()->currencyShopIndex = c.showIndex;
        openFromTheGemButton();
        EXPECT_EQ(shop()->getTabType(), c.tab);
        EXPECT_FALSE(stage->isPacketLoadingVisible());
        ASSERT_FALSE(cells().empty());
        // The won price is shown with a thousands separator and no decimals, the dollar price with
        // two decimals.
        EXPECT_EQ(labelText(cells()[0], "lbl_price"), c.firstPrice);
        EXPECT_TRUE(cells()[0]->getHeldMember("lbl_price")->isVisible());
        stage->closeCurrencyShopUI();
        EXPECT_EQ(shop()->getCurrencyShopItemCount(), 0) << "a closed shop fetches again";
    }
}

TEST_F(CurrencyShopWindowTest, AGemPackBoughtFromItsCellIsCreditedOnceTheServerCountsIt) {
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 0, 5);
    openOn(CURRENCY_GEM);
    ASSERT_FALSE(cells().empty());
    // Opening the shop has already logged this line, so the purchase's refresh is recognised by a
    // higher count.
    const int events = loggedCount("processCurrencyShopEventGet : ");
    tapNamed(cells()[0], "btn_purchase");
    step(1);  // the store's success, posted by its native
    ASSERT_TRUE(handleUntil([this] { return logged("counted by the server"); }));
    ASSERT_TRUE(handleUntil([events] { return loggedCount("processCurrencyShopEventGet : ") > events; }));
    step(2);
    // The 5 gems held before plus the 100 of the first pack. This also settles the wait above,
    // whose text would match a purchase that was not counted.
    EXPECT_EQ(gems(), 105);
    EXPECT_EQ(activity->calls().callsNamed("getPurchase").at(0).arguments.at(0), "gem_100");
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    EXPECT_NE(window()->getMoneyHud(), nullptr);
}

TEST_F(CurrencyShopWindowTest, ASecondBuyWhileOneIsUnansweredIsRefusedAndTheFirstsLateSuccessCreditsItsOwnPack) {
    buyTheFirstPackTheStoreLeavesUnanswered();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(stage->isPacketLoadingVisible());
    // One second more than the bound, in steps of one second, so the wait layer goes while the
    // purchase itself stays under way.
    step(static_cast<int>(PurchaseManager::kAnswerSeconds) + 1, 1.f);
    ASSERT_FALSE(stage->isPacketLoadingVisible()) << "the wait ran out";
    ASSERT_NE(newestBox(), nullptr);
    EXPECT_EQ(newestBox()->getMessage(), STR::getUIText("SHOP_BUY_FAIL"));
    // The first failure box is closed so that the one found after the second buy can only come
    // from that buy; both carry the same text.
    testkit::tap(testkit::messageBoxButton(newestBox(), 0));
    step(2);
    ASSERT_EQ(newestBox(), nullptr);

    tapNamed(cells()[1], "btn_purchase");
    step(2);
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    ASSERT_NE(newestBox(), nullptr);
    EXPECT_EQ(newestBox()->getMessage(), STR::getUIText("SHOP_BUY_FAIL"));
    const auto purchases = activity->calls().callsNamed("getPurchase");
    // The refusal happens before the store is called, so the single order on record is still the
    // first pack's.
    ASSERT_EQ(purchases.size(), 1u) << "the store never hears of the second";
    EXPECT_EQ(purchases[0].arguments.at(0), "gem_100");
    const std::string firstOrder = purchases[0].arguments.at(1);

    // The store's back end counts the first purchase, then its success reaches the game.
    server.recordStorePurchase("gem_100", firstOrder);
    // Taken after both buys and before the late success, so only the refresh that follows this
    // success can raise it.
    const int events = loggedCount("processCurrencyShopEventGet : ");
    platform::jni::callNative("AppCallback", "nativeGetPurchaseResponse");
    step(1);
    ASSERT_TRUE(handleUntil([this] { return logged("counted by the server"); }));
    ASSERT_TRUE(handleUntil([events] { return loggedCount("processCurrencyShopEventGet : ") > events; }));
    step(2);
    // The second tap must not replace the purchase that is waiting: the credit, the log line and
    // the attribution all have to name gem_100 with its first order id.
    EXPECT_EQ(gems(), 100) << "gem_100's own gems";
    EXPECT_TRUE(logged("store success of gem_100, order " + firstOrder));
    const auto attributed = platform::attributionRecorder().eventsWithToken(AdjustCaller::Instance()->purchaseToken());
    ASSERT_EQ(attributed.size(), 1u);
    EXPECT_EQ(attributed[0]["productId"].asString(), "gem_100");
    EXPECT_EQ(attributed[0]["transactionId"].asString(), firstOrder);
}

// The restart ends a purchase the store never answered: the next one starts, and the first's late success
// is only logged, its gems left to the server's count.
TEST_F(CurrencyShopWindowTest, TheRestartEndsAnUnansweredPurchaseAndItsLateSuccessCreditsNothing) {
    buyTheFirstPackTheStoreLeavesUnanswered();
    if (HasFatalFailure()) return;
    ASSERT_NE(PurchaseManager::instance()->getCurrentPurchase(), nullptr);
    // Read before the restart, which drops the current purchase; the id is needed afterwards to
    // recognise the log line.
    const std::string firstOrder = activity->calls().callsNamed("getPurchase").at(0).arguments.at(1);

    // From here on the test reads the managers, the log and the activity, and leaves alone the
    // stage pointer taken before the restart.
    app->restart();
    step(2);
    EXPECT_EQ(PurchaseManager::instance()->getCurrentPurchase(), nullptr);
    EXPECT_TRUE(logged("store purchase of gem_100, order " + firstOrder + ", ends unanswered"));
    platform::jni::callNative("AppCallback", "nativeGetPurchaseResponse");
    step(2);
    EXPECT_TRUE(logged("store success with no purchase under way: only the server's count credits it"));
    // Nothing was booked on the server for this order, so no count can credit it and the total
    // stays at the zero set before the buy.
    EXPECT_EQ(gems(), 0);
    EXPECT_TRUE(platform::attributionRecorder().eventsWithToken(AdjustCaller::Instance()->purchaseToken()).empty());

    // reqPurchase refuses while another purchase is under way, so its success shows that the
    // restart really released the first one. The two store calls are that one and this.
    EXPECT_TRUE(PurchaseManager::instance()->reqPurchase("gem_550")) << "a later purchase starts";
    EXPECT_EQ(activity->calls().callsNamed("getPurchase").size(), 2u);
}

// A store that never gives the product details leaves the gem tab's wait layer for its bound only; the next
// ask, answered, shows the prices and leaves no wait running.
TEST_F(CurrencyShopWindowTest, TheWaitForTheStoresDetailsEndsInTheStoresFailureMessage) {
    // The call no longer reaches the store, so no details and no completion come back. openOn
    // would wait in vain for the layer to go, which is why the window is opened directly.
    activity->setMethodMissing("getProductDetails");
    const int lists = loggedCount("processCurrencyShopEventGet : ");
    stage->openCurrencyShopUI(CURRENCY_GEM);
    ASSERT_TRUE(handleUntil([lists] { return loggedCount("processCurrencyShopEventGet : ") > lists; }));
    step(2);
    ASSERT_TRUE(stage->isPacketLoadingVisible()) << "waiting for the store";
    // Just under the bound, 29 seconds with the 30 of the log line, the layer still stands; two
    // more seconds pass it.
    step(static_cast<int>(PurchaseManager::kDetailsSeconds) - 1, 1.f);
    EXPECT_TRUE(stage->isPacketLoadingVisible());
    step(2, 1.f);
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    EXPECT_TRUE(logged("the store gave no product details in 30 s"));
    ASSERT_NE(newestBox(), nullptr);
    EXPECT_EQ(newestBox()->getMessage(), STR::getUIText("SHOP_BUY_FAIL"));
    // Closed here so that the null check at the end can tell whether a second timeout raised a new
    // box.
    testkit::tap(testkit::messageBoxButton(newestBox(), 0));
    step(2);

    activity->setMethodMissing("getProductDetails", false);
    CurrencyShopMgr::instance()->reqGemProductInfos();
    step(2);
    ASSERT_FALSE(cells().empty());
    EXPECT_EQ(labelText(cells()[0], "lbl_price"), "₩ 1,200") << "the next ask's details show";
    // Longer than the whole bound again: a timer left from either request would have put up its
    // failure box by now.
    step(static_cast<int>(PurchaseManager::kDetailsSeconds) + 1, 1.f);
    EXPECT_EQ(newestBox(), nullptr) << "answered details end the wait";
}

TEST_F(CurrencyShopWindowTest, AStoreCellWithoutTheStoresDetailsShowsTheFailureAndLeavesNoWait) {
    // The store still answers, but with no products. The wait therefore ends and openOn returns,
    // unlike with a store that stays silent.
    activity->store().clearCatalogue();
    openOn(CURRENCY_GEM);
    ASSERT_FALSE(cells().empty());
    EXPECT_FALSE(cells()[0]->getHeldMember("lbl_price")->isVisible()) << "no price before the store's";
    tapNamed(cells()[0], "btn_purchase");
    step(2);
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    ASSERT_NE(newestBox(), nullptr);
    EXPECT_EQ(newestBox()->getMessage(), STR::getUIText("SHOP_BUY_FAIL"));
    // The buy stops at the missing details, before the store is asked.
    EXPECT_TRUE(activity->calls().callsNamed("getPurchase").empty());
}

TEST_F(CurrencyShopWindowTest, ACoinCellAsksFirstAndOffersGemsWhenTheWholePriceIsShort) {
    // The price is the paid and free parts together, 10 + 5 = 15 gems, and the reward likewise 900
    // + 100 = 1000 coins, of which the confirmation names the 100 free ones.
    server.scriptAction("tb_coinshop_get", devserver::ScriptedReply::answer(json(R"({"result_list": [{"result": true,
        "item_list": [{"shop_id": 101, "product_id": "coin_1000", "paid_gem": 10, "free_gem": 5, "paid_reward": 900,
                       "free_reward": 100, "order_seq": 1}]}]})")));
    struct Case {
        int gems;
        std::string text;
        CURRENCY_SHOP_TAB_TYPE tabAfterOk;
        int coinsAfter;
    };
    // With 15 gems the price is just covered. With 12 it is not, though 12 would cover the paid
    // part of 10, so this case shows that the whole 15 is compared; the box then names the 3
    // missing gems.
    const Case cases[] = {
        {15, make_string::format(STR::getUIText("SHOP_COIN_CONFIRM"), 1000, 100, 15), CURRENCY_SHOP_TAB_TYPE::TAB_COIN,
         1000},
        {12, make_string::format(STR::getUIText("GEM_LACK_POPUP"), 3), CURRENCY_SHOP_TAB_TYPE::TAB_GEM, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gems);
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, c.gems, 0);
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 0, 0);
        openOn(CURRENCY_COIN);
        ASSERT_FALSE(cells().empty());
        EXPECT_EQ(labelText(cells()[0], "lbl_price"), "15") << "the whole gem price";
        tapNamed(cells()[0], "btn_purchase");
        step(2);
        MsgBox* box = newestBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getMessage(), c.text);
        EXPECT_EQ(box->getLocalZOrder(), ZLayer::kMessage);
        testkit::tap(testkit::messageBoxButton(box, 0));
        step(2);
        // Agreeing starts either the coin purchase or the move to the gem tab, and the wait layer
        // has to go before coins or tab are read.
        ASSERT_TRUE(handleUntil([] { return !StageTown::instance()->isPacketLoadingVisible(); }));
        step(2);
        EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), c.coinsAfter);
        step(120);
        ASSERT_TRUE(handleUntil([] { return !StageTown::instance()->isPacketLoadingVisible(); }));
        EXPECT_TRUE(activity->calls().callsNamed("getPurchase").empty()) << "nothing bought in the store";
        if (window()) {
            EXPECT_EQ(shop()->getTabType(), c.tabAfterOk);
        }
        // The next case opens the shop afresh, and boxes left on the stage would be taken for its
        // newest one.
        stage->closeCurrencyShopUI();
        while (MsgBox* left = newestBox()) left->removeFromParentAndCleanup(true);
    }
}

TEST_F(CurrencyShopWindowTest, ThePackagePopupShowsItsPriceAndClosesWithTheWindow) {
    openOn(CURRENCY_NONE);
    DataMgr::instance()->getTbFactor()->currencyShopIndex = 0;
    // The tab is chosen directly, so the test does not depend on which one the window opened with.
    window()->setSelectTab(CURRENCY_SHOP_TAB_TYPE::TAB_PACKAGE);
    step(60);
    ASSERT_FALSE(cells().empty());
    EXPECT_TRUE(cells()[0]->getHeldMember("node_package")->isVisible());
    tapNamed(cells()[0], "btn_package");
    step(2);
    // The popup is a child of the stage and not of the window, so closing the window has to remove
    // it as well; the last check covers that.
    auto* popup = dynamic_cast<CurrencyShopPackagePopup*>(stage->getChildByName(CurrencyShopPackagePopup::NAME));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(labelText(popup, "tx_price"), "$ 4.99");
    // The plain and the sale price are separate nodes, and a package without a sale shows the
    // first alone.
    EXPECT_TRUE(popup->getHeldMember("node_price")->isVisible());
    EXPECT_FALSE(popup->getHeldMember("node_price_sale")->isVisible());
    stage->closeCurrencyShopUI();
    step(2);
    EXPECT_EQ(stage->getChildByName(CurrencyShopPackagePopup::NAME), nullptr);
}

TEST_F(CurrencyShopWindowTest, AShortRowIsCentredAndALongOneGetsItsEndMargins) {
    openOn(CURRENCY_CANDY);
    CurrencyShopTable* table = window()->getTable();
    const float width = table->getContentSize().width;
    // Three cells are meant for the short row and ten for the long one, but the branch below
    // follows the measured widths, not the count.
    for (int count : {3, 10}) {
        SCOPED_TRACE(count);
        std::string items = "[";
        for (int i = 0; i < count; ++i) items += std::string(i ? "," : "") + make_string::format(R"({"shop_id": %d, "order_seq": %d})", i + 1, i);
        shop()->setCurrecyInfo(CURRENCY_CANDY, json((R"({"item_list": )" + items + "]}").c_str()));
        table->reload();
        // Index 1 is neither first nor last in both rows, so it gives the plain cell width without
        // any margin.
        const float cell = table->tableCellSizeForIndex(nullptr, 1).width;
        ASSERT_GT(cell, 0.f);
        const float first = table->tableCellSizeForIndex(nullptr, 0).width;
        const float last = table->tableCellSizeForIndex(nullptr, count - 1).width;
        if (count * cell <= width) {
            // The free space is halved and added to the first cell. For cells of 100 in a width of
            // 500, three take 300, so the first grows by 100 plus half the centring term.
            EXPECT_FLOAT_EQ(first, cell + (width - (count * cell - CurrencyShopTable::kCentringTerm)) / 2.f);
        } else {
            EXPECT_FLOAT_EQ(first, cell + CurrencyShopTable::kRowEndPad);
            EXPECT_FLOAT_EQ(last, cell + CurrencyShopTable::kRowEndPad);
        }
    }
}

TEST_F(CurrencyShopWindowTest, ABoughtDailyPackageOpensItsPopupWithoutThePrice) {
    // Booked before the window opens, so that the list it fetches already counts the daily package
    // as bought. The order id only has to differ from later ones.
    server.recordStorePurchase("package_daily", "an earlier order");
    DataMgr::instance()->getTbFactor()->currencyShopIndex = 0;
    openOn(CURRENCY_NONE);
    ASSERT_GE(cells().size(), 2u);
    CurrencyShopTableItem* daily = cells()[1];
    // A bought daily package shows the monthly node in place of the package node, and so has a
    // different button to tap.
    EXPECT_TRUE(daily->getHeldMember("node_monthly")->isVisible());
    EXPECT_FALSE(daily->getHeldMember("node_package")->isVisible());
    tapNamed(daily, "btn_monthly");
    step(2);
    auto* popup = dynamic_cast<CurrencyShopPackagePopup*>(stage->getChildByName(CurrencyShopPackagePopup::NAME));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->getHeldMember("node_price")->isVisible());
    // The popup hands the purchase on to its cell and closes, even though it shows no price for
    // this package.
    tapNamed(popup, "btn_purchase");
    step(2);
    EXPECT_EQ(activity->calls().callsNamed("getPurchase").at(0).arguments.at(0), "package_daily") << "bought through the cell's way";
    EXPECT_EQ(stage->getChildByName(CurrencyShopPackagePopup::NAME), nullptr);
}

TEST_F(CurrencyShopWindowTest, TheTickLeavesTheCellsAloneWhileAListIsBeingFetched) {
    openOn(CURRENCY_GEM);
    ASSERT_EQ(cells().size(), 3u);
    CurrencyShopTableItem* timed = cells()[2];
    ASSERT_TRUE(timed->getHeldMember("node_event_time")->isVisible()) << "the running event pack";
    const std::string before = labelText(timed, "lbl_event_time");
    // Two hours are enough to change the remaining time shown, so an unchanged label means it was
    // not refreshed.
    EnvMgr::instance()->setCurrentTime(EnvMgr::instance()->getCurrentTime() + 2 * 3600);
    CurrencyShopMgr::instance()->setFetchPending(true);
    step(90);
    EXPECT_EQ(labelText(timed, "lbl_event_time"), before);
    CurrencyShopMgr::instance()->setFetchPending(false);
    // The same 90 steps that changed nothing during the fetch now update the label, which shows
    // that they were enough for a tick and that the pending flag held it back.
    step(90);
    EXPECT_NE(labelText(timed, "lbl_event_time"), before);
}

}  // namespace
