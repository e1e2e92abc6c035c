// The block actions through the real dispatcher and the development server, on the packaged base data: the
// inventory load, a combine and an exchange each applied once, and the restart of every refused or unsound
// answer with the inventory as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Exchanger/ExchangerDataManager.h"
#include "Title/Start.h"
#include "devserver/ScriptedReply.h"
#include "engine/core/Director.h"
#include "tests/support/CommFixture.h"
#include "tests/support/NodeReads.h"

namespace comm_test {
namespace {

// Stands in for both screens, so one object can be registered for combines and for exchanges. Each
// call is appended in order, which lets a test tell a missing call, a repeated one and one with
// the wrong values apart.
struct HeardScreens : ExchangerDataManager::CombineScreen, ExchangerDataManager::ExchangeScreen {
    void resCombine(int blockId, int blockLevel) override { combined.emplace_back(blockId, blockLevel); }
    void showCompletePopup(int itemId) override { exchanged.push_back(itemId); }
    std::vector<std::pair<int, int>> combined;
    std::vector<int> exchanged;
};

// Wires the exchanger to a live development session, with the fixture itself holding the screens
// that hear the answers. The requests go out from a logged-in stage, whose wait layer tells the
// tests when an answer has been handled.
class ExchangerActionsThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        const Json::Value baseInfo = packagedContent();
        DataMgr* data = DataMgr::instance();
        data->setTbItem(baseInfo["tb_base_item"]);
        data->setTbToy(baseInfo["toy_list"]);
        // The exchanger is constructed before the block tables are set, so it already exists when
        // the assembly and exchange rows arrive.
        Singleton<ExchangerDataManager>::construct<ExchangerDataManager>();
        data->setBlockAssemblyInfo(baseInfo["tb_block_assembly_list"]);
        data->setBlockExchangeInfo(baseInfo["tb_block_exchange_list"]);
        stage = logInAsDeveloper();
        // Both links point at a member of this fixture. They need no clearing, because TearDown
        // destroys the exchanger while the member still lives.
        exchanger()->setBlockExchangerUILayer(&screens);
        exchanger()->setToyExchangerUILayer(&screens);
    }
    void TearDown() override {
        // The exchanger goes before the base fixture takes down what it was built on, the reverse
        // of the order in SetUp.
        Singleton<ExchangerDataManager>::destruct();
        CommFixture::TearDown();
    }
    static ExchangerDataManager* exchanger() { return ExchangerDataManager::instance(); }
    static int held(int itemId) { return InventoryMgr::instance()->getItemCount(itemId); }
    // Sends, then handles answers until the action's wait layer has gone.
    void answered(const std::function<void()>& send) {
        send();
        // The wait ends as soon as the layer is gone, so it relies on the send having put the
        // layer up. A failed ASSERT here leaves only this helper, and the test that called it runs
        // on.
        ASSERT_TRUE(tickUntil([this] { return !stage->isPacketLoadingVisible(); }));
    }
    void loadInventory() {
        // The served home holds nine of block 701, and that count marks the answer as applied. A
        // test that had already set 701 to nine would pass the wait before any answer came.
        exchanger()->reqBlockInventoryGet();
        ASSERT_TRUE(tickUntil([] { return held(701) == 9; }));
    }
    // The title scene is recognised by a Start node in the running scene, which is how these tests
    // see a restart.
    static bool atTitle() {
        return testkit::firstChildOf<Start>(engine::Director::getInstance()->getRunningScene()) != nullptr;
    }
    CountingStage* stage = nullptr;
    HeardScreens screens;
};

TEST_F(ExchangerActionsThread, ACombineOfThreeThenAnExchangeMoveTheInventoryOnceEach) {
    loadInventory();
    EXPECT_EQ(held(711), 5);
    EXPECT_FALSE(exchanger()->isPossibleExchange(501)) << "the offer needs a small red block too";

    // Three combines use up all nine of block 701, three for each 702 made, so 701 goes from 9 to
    // 0 and 702 from 0 to 3.
    answered([] { exchanger()->reqBlockCombine(702, 3); });
    ASSERT_EQ(postedActions("tb_block_combine").size(), 1u);
    EXPECT_EQ(postedActions("tb_block_combine")[0]["data"],
              json(R"({"block_assembly_list": [{"block_id": 702, "combine_count": 3}]})"));
    EXPECT_EQ(held(702), 3);
    EXPECT_EQ(held(701), 0);
    // The pair is the block and its level, not the number made: 702 is a block of level 2, though
    // three were combined. One pair for three combines shows the screen is told once for each
    // answer.
    EXPECT_EQ(screens.combined, (std::vector<std::pair<int, int>>{{702, 2}}));
    EXPECT_TRUE(exchanger()->isPossibleExchange(501));

    // The offer takes one 702 and five 711, so the counts below fall from 3 to 2 and from 5 to 0.
    answered([] { exchanger()->reqBlockExchange(501); });
    EXPECT_EQ(postedActions("tb_block_exchange")[0]["data"], json(R"({"block_exchange_list": [{"item_id": 501}]})"));
    EXPECT_EQ(held(501), 4);  // the home's three and the one exchanged
    EXPECT_EQ(held(702), 2);
    EXPECT_EQ(held(711), 0);
    EXPECT_EQ(screens.exchanged, (std::vector<int>{501}));
    EXPECT_FALSE(atTitle());
}

// The exchanger walks the whole answer itself: two accepted entries reach it once, not once per entry.
// One combine posts one record: the entry past it is never read.
TEST_F(ExchangerActionsThread, AnAnswerOfTwoEntriesReachesTheExchangerOnceWithTheEntryItsRequestPosted) {
    loadInventory();
    // The two entries touch different blocks, so the counts tell which was read. The first sets
    // 702 to 1; the second would have lowered 701 from the loaded 9 to 6.
    server.scriptAction("tb_block_combine", devserver::ScriptedReply::answer(json(R"({"result_list": [
        {"result": true, "inventory_block_item_list": [{"block_id": 702, "block_own_count": 1}]},
        {"result": true, "inventory_block_item_list": [{"block_id": 701, "block_own_count": 6}]}]})")));
    answered([] { exchanger()->reqBlockCombine(702, 1); });
    EXPECT_EQ(held(702), 1);
    EXPECT_EQ(held(701), 9);
    EXPECT_EQ(screens.combined.size(), 1u);
}

// One way for an answer to fail: the request to send and what the server is to say to it. The text
// in what also becomes the test's name, so it must be unique and hold only letters, digits and
// spaces.
struct Unsound {
    const char* what;
    const char* action;
    void (*send)();
    bool scripted;          // false: the server refuses the action
    // Null when scripted is false, and read only when it is true.
    const char* resultList;  // else its answer's entries
};

// Plain functions, so their addresses fit the send field. Each looks the exchanger up when it is
// called, because the table below exists before any fixture has constructed one.
void sendInventoryGet() { ExchangerDataManager::instance()->reqBlockInventoryGet(); }
void sendCombine() { ExchangerDataManager::instance()->reqBlockCombine(702, 3); }
void sendExchange() { ExchangerDataManager::instance()->reqBlockExchange(501); }

// Several rows put a sound count of 5 for block 702 beside the unsound part. If entries were
// applied as they were read, 702 would end at 5 instead of 0. The last row turns this round: a
// sound entry after the bad one must not set item 501 to 1.
const Unsound kUnsound[] = {
    {"refused inventory", "tb_block_inventory_get", sendInventoryGet, false, nullptr},
    {"refused combine", "tb_block_combine", sendCombine, false, nullptr},
    {"refused exchange", "tb_block_exchange", sendExchange, false, nullptr},
    {"negative block count", "tb_block_combine", sendCombine, true,
     R"([{"result": true, "inventory_block_item_list": [{"block_id": 702, "block_own_count": 5},
         {"block_id": 701, "block_own_count": -3}]}])"},
    {"unknown block", "tb_block_combine", sendCombine, true,
     R"([{"result": true, "inventory_block_item_list": [{"block_id": 702, "block_own_count": 5},
         {"block_id": 799, "block_own_count": 1}]}])"},
    {"count that is no number", "tb_block_inventory_get", sendInventoryGet, true,
     R"([{"result": true, "inventory_block_item_list": [{"block_id": 702, "block_own_count": "many"}]}])"},
    {"block list that is no list", "tb_block_inventory_get", sendInventoryGet, true,
     R"([{"result": true, "inventory_block_item_list": {"block_id": 702, "block_own_count": 5}}])"},
    {"negative item count", "tb_block_exchange", sendExchange, true,
     R"([{"result": true, "item_id": 501, "item_own_count": -1, "inventory_block_item_list": []}])"},
    {"unknown item", "tb_block_exchange", sendExchange, true,
     R"([{"result": true, "item_id": 599, "item_own_count": 1,
          "inventory_block_item_list": [{"block_id": 702, "block_own_count": 5}]}])"},
    {"unsound entry before a sound one", "tb_block_exchange", sendExchange, true,
     R"([{"result": true, "item_id": 501, "item_own_count": -2, "inventory_block_item_list": []},
         {"result": true, "item_id": 501, "item_own_count": 1, "inventory_block_item_list": []}])"},
};

class ExchangerRefusalThread : public ExchangerActionsThread, public ::testing::WithParamInterface<Unsound> {};

// A refused or unsound answer restarts, and nothing of it has reached the inventory or a screen.
TEST_P(ExchangerRefusalThread, RestartsWithTheInventoryAsItWas) {
    const Unsound& c = GetParam();
    // The inventory is not loaded first. Four is a count that neither the served home nor a
    // scripted answer gives for 701, so an overwrite would show.
    InventoryMgr::instance()->setItemCount(701, 4, 0);
    if (c.scripted) {
        Json::Value answer;
        answer["result_list"] = json(c.resultList);
        server.scriptAction(c.action, devserver::ScriptedReply::answer(answer));
    } else {
        server.scriptAction(c.action, devserver::ScriptedReply::refusal("refused"));
    }
    // Without this check the wait below could be met by a title scene that was there before the
    // request.
    ASSERT_FALSE(atTitle());
    c.send();
    ASSERT_TRUE(tickUntil([] { return atTitle(); }));
    // Only the refusal rows carry the server's text, so the log is checked for them alone.
    if (!c.scripted) {
        EXPECT_TRUE(logged("ERRMSG SERVER:refused"));
    }
    EXPECT_EQ(held(701), 4);
    EXPECT_EQ(held(702), 0);
    EXPECT_EQ(held(501), 0);
    EXPECT_TRUE(screens.combined.empty());
    EXPECT_TRUE(screens.exchanged.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryBlockAction, ExchangerRefusalThread, ::testing::ValuesIn(kUnsound),
                         [](const ::testing::TestParamInfo<Unsound>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter's name, so the spaces are dropped: "refused combine"
                             // becomes "refusedcombine".
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c) {
                                 if (*c != ' ') name += *c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace comm_test
