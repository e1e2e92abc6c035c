// The currency shop's coin and candy answers through the real dispatcher and the development server: the
// lists and their event windows, and purchases paid with gems, refused, not sold through the shop, or sold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Adjust/AdjustCaller.h"
#include "CurrencyShop/CurrencyShopMgr.h"
#include "Data/TbFactor.h"
#include "UI/MsgBox.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/support/CaseName.h"
#include "tests/support/CommFixture.h"
#include "tests/support/NodeReads.h"

namespace {

// Cases script the server's replies before a request goes out, send it through Comm, and call
// answerAndTick before they look at the wallet, the boxes, the log or the recorders.
class CurrencyShopAnswersTest : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
        // Far above every balance used in these cases, yet below 2147483647, the largest 32-bit
        // signed int.
        DataMgr::instance()->getTbFactor()->maxCurrency = 2000000000;
        // Message boxes are read as children of this stage, and its wait layer is what the cases
        // check after an answer.
        stage = logInAsDeveloper();
    }
    static CurrencyShopMgr* shop() { return CurrencyShopMgr::instance(); }

    // The coin tab's list as the shop window asks for it.
    void loadCoinShop() {
        // The tab comes first because look-ups by id go over the active tab's list; buyCoins
        // depends on it being the coin tab.
        shop()->setTabType(CURRENCY_SHOP_TAB_TYPE::TAB_COIN);
        stage->showPacketLoading(false, true);
        Comm::instance()->coinShopGet();
        answerAndTick();
    }
    // The buy button's part: the copy of the entry taken, the purchase sent, the wait layer up.
    void buyCoins(int shopId) {
        // An unknown id ends only this helper, as ASSERT macros return from the function they
        // stand in; the calling case carries on to its own expectations.
        CurrencyShopItem* item = shop()->getCurrencyShopItemFromShopId(shopId);
        ASSERT_NE(item, nullptr);
        CurrencyPurchaseInfo buying;
        // Copied by value, so the purchase holds its own entry and does not point into the shop's
        // list.
        buying.item = *item;
        buying.active = true;
        // What is being bought has to be on record before the answer is handled: the scripted
        // purchase answers carry no shop id, price or amount.
        shop()->setPurchaseInfo(buying);
        std::vector<int> ids{shopId};
        Comm::instance()->coinShopBuyCost(ids);
        stage->showPacketLoading(false, true);
        answerAndTick();
    }
    // Gives the messages of the boxes on the stage at this moment, including any left from an
    // earlier round; an empty result means that no box is up.
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (MsgBox* box : testkit::childrenOf<MsgBox>(stage)) texts.push_back(box->getMessage());
        return texts;
    }
    // The total of both parts given to setCurrency: 30 and 40 gems read back as 70.
    static int currency(CURRENCY_TYPE type) { return InventoryMgr::instance()->getCurrency(type); }

    comm_test::CountingStage* stage = nullptr;
};

// Every round buys shop id 102 from the same starting wallet, and only the answer differs. In the
// sold round 70 gems become 20 and 100 coins become 5600; in the other two the wallet stays as it
// was.
TEST_F(CurrencyShopAnswersTest, ACoinPurchaseIsGrantedOnlyWhenSoldThroughTheShop) {
    struct Case {
        const char* name;
        const char* answer;  // null: the server's accepted sale
        // Taken off the starting 70 gems, so 0 means the wallet is untouched.
        int gemsTaken;
        int coinsGiven;
        // Key of the UI text the single box must show; null means that no box may appear.
        const char* shownKey;
        // Whether the purchase info still holds its entry after the answer; only a completed sale
        // empties it.
        bool keptInProgress;
    };
    // The second row also shows that just the first element counts for a one-id purchase: the
    // refusal behind it raises no failure box.
    const Case cases[] = {
        {"refused", R"({"result_list": [{"result": false, "message": "sold out"}]})", 0, 0, "SHOP_BUY_FAIL", true},
        {"not through the shop", R"({"result_list": [{"result": true, "is_shop": false}, {"result": false}]})", 0, 0,
         nullptr, true},
        {"sold", nullptr, 50, 5500, "SHOP_BUY_COMPLETE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The price of 50 is more than either part alone, so the sold round can only be paid by
        // drawing on both.
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 30, 40);
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 100, 0);
        // The recorders keep events across rounds, and the expectations below count this round's
        // alone.
        platform::analyticsRecorder().reset();
        platform::attributionRecorder().reset();
        // The sold round scripts nothing and needs the server's own reply, so no script of an
        // earlier round may remain.
        server.clearScripts();
        if (c.answer) server.scriptAction("tb_coinshop_buy_cost", devserver::ScriptedReply::answer(json(c.answer)));
        loadCoinShop();
        buyCoins(102);
        EXPECT_EQ(currency(CURRENCY_GEM), 70 - c.gemsTaken);
        EXPECT_EQ(currency(CURRENCY_COIN), 100 + c.coinsGiven);
        EXPECT_EQ(boxTexts(), c.shownKey ? std::vector<std::string>{STR::getUIText(c.shownKey)} : std::vector<std::string>{});
        EXPECT_EQ(shop()->getPurchaseInfo()->item.has_value(), c.keptInProgress);
        EXPECT_FALSE(stage->isPacketLoadingVisible());
        // Cost, gain and attribution are reported together for a sale and not at all otherwise, so
        // one flag decides all three counts.
        const bool sold = c.coinsGiven > 0;
        EXPECT_EQ(platform::analyticsRecorder().eventsNamed("resource_cost").size(), sold ? 1u : 0u);
        EXPECT_EQ(platform::analyticsRecorder().eventsNamed("resource_get").size(), sold ? 1u : 0u);
        const auto attributed = platform::attributionRecorder().eventsWithToken(AdjustCaller::Instance()->purchaseToken());
        // Has to be an ASSERT, since the first event is indexed below.
        ASSERT_EQ(attributed.size(), sold ? 1u : 0u);
        if (sold) {
            EXPECT_EQ(attributed[0]["productId"].asString(), "coin_5500");
            EXPECT_FALSE(attributed[0].isMember("revenue")) << "gems earn no money";
        }
        // Boxes stay up until removed, and the next round compares the complete list of texts.
        for (MsgBox* box : testkit::childrenOf<MsgBox>(stage)) box->removeFromParentAndCleanup(true);
    }
}

// One id is bought but two accepted elements come back. A single sale turns 100 gems into 50 and 0
// candy into 600; applying both would leave 0 gems and 1200 candy.
TEST_F(CurrencyShopAnswersTest, TwoSalesInOneAnswerChangeTheWalletOnceAndCandyReportsOnlyItsCost) {
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 100, 0);
    InventoryMgr::instance()->setCurrency(CURRENCY_CANDY, 0, 0);
    shop()->setTabType(CURRENCY_SHOP_TAB_TYPE::TAB_CANDY);
    Comm::instance()->candyShopGet();
    answerAndTick();
    CurrencyPurchaseInfo buying;
    buying.item = *shop()->getCurrencyShopItemFromShopId(202);
    shop()->setPurchaseInfo(buying);
    server.scriptAction("tb_candyshop_buy_cost", devserver::ScriptedReply::answer(json(R"({"result_list": [
        {"result": true, "is_shop": true}, {"result": true, "is_shop": true}]})")));
    std::vector<int> ids{202};
    Comm::instance()->candyShopBuyCost(ids);
    answerAndTick();
    EXPECT_EQ(currency(CURRENCY_GEM), 50);
    EXPECT_EQ(currency(CURRENCY_CANDY), 600);
    EXPECT_EQ(boxTexts().size(), 1u) << "the entry past the one sale is ignored";
    const auto costs = platform::analyticsRecorder().eventsNamed("resource_cost");
    // Guards the indexing of the first cost event below.
    ASSERT_EQ(costs.size(), 1u);
    EXPECT_EQ(costs[0]["properties"]["resource_info"][0]["item_id"].asString(), "GEM");
    EXPECT_EQ(costs[0]["properties"]["resource_info"][0]["change_num"].asInt(), 50);
    // Differs from coins, where a sale reports a resource_get event beside the cost.
    EXPECT_TRUE(platform::analyticsRecorder().eventsNamed("resource_get").empty());
}

// With no script the server sells entry 102 for 50 gems, but the wallet holds 40. The client then
// neither takes the gems nor gives the coins, so no balance can go below zero.
TEST_F(CurrencyShopAnswersTest, ASaleTheWalletCannotPayChangesNothingAndIsLogged) {
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 40, 0);
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 100, 0);
    loadCoinShop();
    buyCoins(102);
    EXPECT_EQ(currency(CURRENCY_GEM), 40);
    EXPECT_EQ(currency(CURRENCY_COIN), 100);
    EXPECT_TRUE(logged("shop 102 sold for 50 gems the wallet does not hold"));
}

// Takes two answers: the first brings the list and sets off a request for the windows of its event
// entries, the second brings those windows.
TEST_F(CurrencyShopAnswersTest, AListWithEventEntriesKeepsTheWaitUntilTheirWindowsCome) {
    server.scriptAction("tb_coinshop_get", devserver::ScriptedReply::answer(json(R"({"result_list": [{"result": true,
        "item_list": [{"shop_id": 5, "product_id": "c5", "is_event": true}, {"shop_id": 6, "product_id": "c6"}]}]})")));
    // The unknown id 99 stands before 5, so handling must go on past it for entry 5 to get its
    // window.
    server.scriptAction("tb_user_event_shop_get", devserver::ScriptedReply::answer(json(R"({"result_list": [
        {"result": true, "shop_id": 99, "purchase_value": {"start_time": 1, "end_time": 2}},
        {"result": true, "shop_id": 5, "purchase_value": {"start_time": 1699990000, "end_time": 1800000000}}]})")));
    // Ticks once, which answers the list but not the follow-up request it causes.
    loadCoinShop();
    EXPECT_TRUE(stage->isPacketLoadingVisible()) << "the event windows are still to come";
    answerAndTick();
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    EXPECT_EQ(shop()->getCurrencyShopItemFromShopId(5)->end_time, 1800000000);
    EXPECT_TRUE(logged("Assert failed: invalid shop id.")) << "the unknown window is passed over";
    const auto events = bodiesTo("/api/shop_actions");
    ASSERT_FALSE(events.empty());
    // Entry 6 carries no is_event, so its id is not asked for.
    EXPECT_EQ(events.back()["actions"][0]["data"]["shop_id_list"], json("[5]"));
}

// One refused request per row: the action to script, the client's text expected in the log, and
// the call that sends it.
struct RefusedListCase {
    const char* name;
    const char* action;
    const char* reason;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*send)();
};

// Takes the login and helpers from the shop fixture and adds GetParam for the rows.
class CurrencyShopRefusedListTest : public CurrencyShopAnswersTest, public ::testing::WithParamInterface<RefusedListCase> {};

// The detail of these restarts is the answer's own "message", not the element's.
TEST_P(CurrencyShopRefusedListTest, RestartsWithTheAnswersOwnMessage) {
    const RefusedListCase& c = GetParam();
    // The two messages differ so that the log shows which of them was used.
    server.scriptAction(c.action, devserver::ScriptedReply::answer(json(R"({"message": "the answer's own",
        "result_list": [{"result": false, "message": "the element's"}]})")));
    c.send();
    answerAndTick();
    EXPECT_TRUE(logged(std::string("ERRMSG CLIENT:") + c.reason));
    EXPECT_TRUE(logged("ERRMSG SERVER:the answer's own"));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, CurrencyShopRefusedListTest,
    ::testing::Values(RefusedListCase{"coin", "tb_coinshop_get", "CoinShopGet failure.", [] { Comm::instance()->coinShopGet(); }},
                      RefusedListCase{"candy", "tb_candyshop_get", "CandyShopGet failure.", [] { Comm::instance()->candyShopGet(); }},
                      RefusedListCase{"event", "tb_user_event_shop_get", "CurrencyShopEventGet failure.", [] {
                          std::vector<int> ids{5};
                          Comm::instance()->currencyShopEventGet(ids);
                      }}),
    testkit::CaseName());

// With no element there is neither success nor failure to act on, yet the wait layer must still
// come down and the list reads as empty.
TEST_F(CurrencyShopAnswersTest, AnEmptyListAnswerStillEndsTheFetch) {
    server.scriptAction("tb_candyshop_get", devserver::ScriptedReply::answer(json(R"({"result_list": []})")));
    shop()->setTabType(CURRENCY_SHOP_TAB_TYPE::TAB_CANDY);
    stage->showPacketLoading(false, true);
    Comm::instance()->candyShopGet();
    answerAndTick();
    EXPECT_EQ(shop()->getCurrencyShopItemCount(), 0);
    EXPECT_FALSE(stage->isPacketLoadingVisible());
}

TEST_F(CurrencyShopAnswersTest, ARefusedGemListRestartsAndAsksForNeitherWindowsNorPrices) {
    server.scriptAction("tb_gemshop_get", devserver::ScriptedReply::refusal("closed"));
    shop()->setTabType(CURRENCY_SHOP_TAB_TYPE::TAB_GEM);
    Comm::instance()->gemshopGet();
    answerAndTick();
    EXPECT_TRUE(logged("ERRMSG CLIENT:GemshopGet failure."));
    EXPECT_TRUE(logged("ERRMSG SERVER:closed"));
    // Looks through every action of every body sent to this route; having sent none at all passes
    // too.
    for (const Json::Value& body : bodiesTo("/api/shop_actions")) {
        for (const Json::Value& action : body["actions"]) EXPECT_NE(action["name"].asString(), "tb_user_event_shop_get");
    }
    // Store prices are asked for through this call, so an empty record means the refused list led
    // to no price request.
    EXPECT_TRUE(activity->calls().callsNamed("getProductDetails").empty());
}

}  // namespace
