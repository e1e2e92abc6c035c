// Selling a showcase with coins waiting from its edit bar, through the real client and the development
// server: the coins go first, then the sale, and a refused sale restarts the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Showcase/Showcase.h"
#include "Showcase/ShowcaseEditUI.h"
#include "Title/Start.h"
#include "devserver/ScriptedReply.h"
#include "tests/support/CommFixture.h"

namespace {

constexpr int kShowcaseObject = 10;
constexpr int64_t kShowcaseId = 300031;
constexpr int64_t kNow = 1700000000;

// Places one showcase with 75 coins waiting and its edit bar open, so that each test only has to
// press sell and flush. SetUp fills the three pointers, and its assertions stop a test from
// running on a null one.
class ShowcaseSaleServerThread : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        stage = logInToEdit(R"([{"object_id": 10, "object_type": "SHOWCASE", "object_resource_code": "showcase_bear",
            "is_storable": true, "is_sellable": true}])", kNow);
        // The definition above carries no price, so a price of 40 coins joins the record before
        // the showcase is placed.
        DataMgr::instance()->getTbObject(kShowcaseObject)->addSellPrice({1, CURRENCY_COIN, 40});
        showcase = dynamic_cast<Showcase*>(placeForEditing(stage, kShowcaseObject, kShowcaseId));
        ASSERT_NE(showcase, nullptr);
        // This is the amount the first test expects back as get_coin_capacity.
        showcase->setfixedAutogenCoin(75);
        bar = stage->getShowcaseEditUI();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->isVisible());
    }

    // The names of the posted actions, in the order the server received them.
    std::vector<std::string> postedNames() const {
        // One request can carry several actions, so both levels are flattened in order; a position
        // in the result can then be compared across requests.
        std::vector<std::string> names;
        for (const Json::Value& body : bodiesTo("/api/actions"))
            for (const Json::Value& action : body["actions"]) names.push_back(SafeJson::getString(action, "name"));
        return names;
    }

    comm_test::CountingStage* stage = nullptr;
    Showcase* showcase = nullptr;
    ShowcaseEditUI* bar = nullptr;
};

TEST_F(ShowcaseSaleServerThread, TheWaitingCoinsArePostedBeforeTheSale) {
    bar->sellObject();
    Comm::instance()->flush();
    ASSERT_TRUE(tickUntil([this] { return !postedActions("tb_object_sell").empty(); }));
    // The names are read once the sale has arrived, so a coin action posted before it is already
    // in the list.
    const std::vector<std::string> names = postedNames();
    const auto coins = std::find(names.begin(), names.end(), "tb_map_object_get_coin_capacity");
    const auto sale = std::find(names.begin(), names.end(), "tb_object_sell");
    // Stops the test here if no coins were posted, because the [0] below needs at least one such
    // action.
    ASSERT_NE(coins, names.end());
    EXPECT_LT(coins, sale);
    const Json::Value gathered = postedActions("tb_map_object_get_coin_capacity")[0]["data"]["object_list"][0];
    EXPECT_EQ(SafeJson::getInt64(gathered, "client_action_id"), kShowcaseId);
    EXPECT_EQ(SafeJson::getInt(gathered, "get_coin_capacity"), 75);
    const Json::Value sold = postedActions("tb_object_sell")[0]["data"]["object_list"][0];
    EXPECT_EQ(SafeJson::getInt64(sold, "client_action_id"), kShowcaseId);
    // The accepted sale is handled and the same stage still stands, unlike after a refusal.
    EXPECT_TRUE(tickUntil([this] { return logged("processTbObjectSell : "); }));
    EXPECT_EQ(StageTown::instance(), stage);
}

TEST_F(ShowcaseSaleServerThread, ARefusedSaleEndsAtTheTitle) {
    // The refusal has to be scripted before the flush sends the sale.
    server.scriptAction("tb_object_sell", devserver::ScriptedReply::refusal("REFUSED"));
    bar->sellObject();
    Comm::instance()->flush();
    ASSERT_TRUE(tickUntil([this] { return logged("ERRMSG CLIENT:TbObjectSell failure."); }));
    EXPECT_TRUE(logged("ERRMSG SERVER:REFUSED"));
    // The title must be up and the town gone; either alone would be a restart only half done.
    ASSERT_TRUE(tickUntil([] { return Start::g_start != nullptr && StageTown::instance() == nullptr; }));
}

}  // namespace
