// Keeping and selling a candy factory from its edit bar, through the real client and the development
// server: the posted bodies, and the restart of a refused answer.
#include <gtest/gtest.h>

#include <string>

#include "CandyFactory/CandyFactory.h"
#include "CandyFactory/CandyFactoryDataManager.h"
#include "CandyFactory/CandyFactoryEditUI.h"
#include "Data/CurrencyType.h"
#include "Data/TbObject.h"
#include "Title/Start.h"
#include "devserver/ScriptedReply.h"
#include "tests/support/CommFixture.h"
#include "tests/support/LayoutFiles.h"

namespace {

// SetUp repeats this number by hand in the JSON record it logs in with, so the two must change
// together.
constexpr int kFactoryObject = 4001;
constexpr int64_t kFactoryId = 300021;
constexpr int64_t kNow = 1700000000;

// Puts one storable, sellable factory under an open edit bar. The tests then act on the bar, read
// what reached the development server through posted(), and wait in the log for the answer to be
// processed.
class CandyEditBarServerThread : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        // The login supplies the object records, so it comes before the sell price below, which is
        // added to the record found by kFactoryObject.
        stage = logInToEdit(R"([{"object_id": 4001, "object_type": "CANDY_FACTORY",
            "object_resource_code": "test_candy_factory", "is_storable": true, "is_sellable": true}])", kNow);
        Singleton<CandyFactoryDataManager>::construct<CandyFactoryDataManager>();
        DataMgr::instance()->getTbObject(kFactoryObject)->addSellPrice({1, CURRENCY_COIN, 300});
        testkit::addMapObjectLayout("test_candy_factory", "CandyFactory", 2, 2);
        // A fatal failure in SetUp makes googletest skip the test body, so the tests use stage and
        // bar without checking them for null.
        ASSERT_NE(placeForEditing(stage, kFactoryObject, kFactoryId), nullptr);
        bar = stage->getCandyFactoryEditUI();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->isVisible());
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the manager was constructed after the fixture's own setup and
        // goes before its teardown.
        Singleton<CandyFactoryDataManager>::destruct();
        CommFixture::TearDown();
    }

    // The posted record of the action, null when none came.
    Json::Value posted(const char* name) {
        // Flushes what is queued, then ticks until the server has seen the action. A timeout gives
        // a null value, which the callers catch with isObject(). Otherwise it is the first record
        // of the first such post.
        Comm::instance()->flush();
        if (!tickUntil([this, name] { return !postedActions(name).empty(); })) return Json::Value();
        return postedActions(name)[0]["data"]["object_list"][0];
    }

    comm_test::CountingStage* stage = nullptr;
    CandyFactoryEditUI* bar = nullptr;
};

// The clock may move on between the action and the check, so the delete time is held to a range:
// no earlier than the login time, no later than the time read now.
TEST_F(CandyEditBarServerThread, KeepPostsTheFactoryWithItsDeleteTime) {
    bar->doKeep();
    const Json::Value record = posted("tb_object_keep");
    ASSERT_TRUE(record.isObject());
    EXPECT_EQ(SafeJson::getInt64(record, "client_action_id"), kFactoryId);
    EXPECT_EQ(SafeJson::getInt(record, "object_id"), kFactoryObject);
    EXPECT_GE(SafeJson::getInt64(record, "del_time"), kNow);
    EXPECT_LE(SafeJson::getInt64(record, "del_time"), EnvMgr::instance()->getCurrentTime());
    // The post reaches the server before its answer is handled here, hence a second wait. An
    // accepted answer leaves the same stage in place.
    EXPECT_TRUE(tickUntil([this] { return logged("processTbObjectKeep : "); }));
    EXPECT_EQ(StageTown::instance(), stage);
}

TEST_F(CandyEditBarServerThread, SellPostsTheFactoryWithItsSellTime) {
    bar->sellObject();
    const Json::Value record = posted("tb_object_sell");
    ASSERT_TRUE(record.isObject());
    EXPECT_EQ(SafeJson::getInt64(record, "client_action_id"), kFactoryId);
    EXPECT_GE(SafeJson::getInt64(record, "sell_time"), kNow);
    EXPECT_LE(SafeJson::getInt64(record, "sell_time"), EnvMgr::instance()->getCurrentTime());
    EXPECT_TRUE(tickUntil([this] { return logged("processTbObjectSell : "); }));
    EXPECT_EQ(StageTown::instance(), stage);
}

// One refused request: the action to refuse, the failure text the client logs for it, and whether
// keeping or selling sends it.
struct Refusal {
    const char* action;
    const char* failure;
    bool keep;
};

class CandyEditBarRefusalThread : public CandyEditBarServerThread, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CandyEditBarRefusalThread, EndsAtTheTitle) {
    const Refusal& refusal = GetParam();
    // Scripted before the bar acts, so the refusal is in place when the request arrives.
    server.scriptAction(refusal.action, devserver::ScriptedReply::refusal("REFUSED"));
    if (refusal.keep)
        bar->doKeep();
    else
        bar->sellObject();
    Comm::instance()->flush();
    ASSERT_TRUE(tickUntil([this, &refusal] { return logged(std::string("ERRMSG CLIENT:") + refusal.failure); }));
    EXPECT_TRUE(logged("ERRMSG SERVER:REFUSED"));
    // The restart ends with the title up and no town stage, so stage and bar must not be used
    // after this wait.
    ASSERT_TRUE(tickUntil([] { return Start::g_start != nullptr && StageTown::instance() == nullptr; }));
}

// Cases are named by their index: 0 keeps, 1 sells.
INSTANTIATE_TEST_SUITE_P(KeepAndSell, CandyEditBarRefusalThread,
                         ::testing::Values(Refusal{"tb_object_keep", "TbObjectKeep failure.", true},
                                           Refusal{"tb_object_sell", "TbObjectSell failure.", false}),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return std::to_string(info.index); });

}  // namespace
