// The answers that pay out or charge, each through its builder, the development server and the real
// dispatcher: an entry sent twice, an answer sent twice and an answer that no request waits for reach the
// handler at most once with one entry, so that one payment is granted once.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "Comm/CommResultTable.h"
#include "Data/TbFactor.h"
#include "devserver/ScriptedReply.h"
#include "tests/support/CommFixture.h"
#include "tests/support/RunningTutorial.h"

namespace comm_test {
namespace {

constexpr char kProbe[] = "grant-probe";

struct GrantCase {
    const char* action;
    const char* handler;  // its log line's name
    std::function<void(Comm* client)> send;
    const char* entry;  // one accepted entry answering the request
    bool states = false;  // its entries are counts to take on, each handed on: twice the same is once
};

const GrantCase kGrants[] = {
    {"tb_gacha_pick", "processGachaPick", [](Comm* client) { client->gachaPick({101}); },
     R"({"result": true, "gacha_id": 101})"},
    {"tb_gacha_pick_cost", "processGachaPick", [](Comm* client) { client->gachaPickCost({101}); },
     R"({"result": true, "gacha_id": 101})"},
    {"item_make_cost", "processItemMakeCost", [](Comm* client) { client->itemMakeCost(503, 1, 0); },
     R"({"result": true, "item_id": 503})"},
    {"item_discount_make_cost", "processItemMakeCost",
     [](Comm* client) {
         EventMgr::instance()->initInfo(testkit::json(R"({"eventinfo": {"ITEM_DISCOUNT": [
             {"event_id": 46, "device_type": ["android"], "start_time": 0, "end_time": 4102444800,
              "event_detail": [{"condition": {"item_id": 501, "item_discount": {"0": 20}}}]}]}})"));
         client->itemMakeCost(501, 1, 0);
     },
     R"({"result": true, "item_id": 501})"},
    {"tb_energy_shop_buy_cost", "processTbEnergyShopBuyCost", [](Comm* client) { client->tbEnergyShopBuyCost(5); },
     R"({"result": true, "shop_id": 5, "purchased_count": 1})"},
    {"tb_coinshop_buy_cost", "processCoinShopBuyCost",
     [](Comm* client) {
         std::vector<int> ids{101};
         client->coinShopBuyCost(ids);
     },
     R"({"result": true, "shop_id": 101, "is_shop": false})"},
    {"tb_candyshop_buy_cost", "processCandyShopBuyCost",
     [](Comm* client) {
         std::vector<int> ids{201};
         client->candyShopBuyCost(ids);
     },
     R"({"result": true, "shop_id": 201, "is_shop": false})"},
    {"tb_block_combine", "processTbBlockCombine", [](Comm* client) { client->tbBlockCombine(702, 3); },
     R"({"result": true})", true},
    {"tb_block_exchange", "processTbBlockExchange", [](Comm* client) { client->tbBlockExchange(503); },
     R"({"result": true, "item_id": 503, "item_own_count": 1})", true},
    {"tb_crane_game_end", "processTbCraneGameEnd",
     [](Comm* client) { client->tbCraneGameEnd(testkit::json(R"({"mini_game_data": {"game_id": 1}})")); },
     R"({"result": true})"},
    {"tb_candy_make", "processTbCandyFactoryMake",
     [](Comm* client) { client->tbCandyFactoryMake(200050, 4001, 1, 1, true); }, R"({"result": true})"},
    {"tb_candy_make_batch", "processTbCandyFactoryMakeBatch",
     [](Comm* client) { client->tbCandyFactoryMake(200050, 4001, 1, 2, false); }, R"({"result": true})"},
    {"tb_tutorial_candy_make", "processTbTutorialCandyMake",
     [](Comm* client) {
         testkit::startTutorial("TOWN", 3, 0);
         client->tbCandyFactoryMake(200050, 4001, 1, 1, true);
         testkit::endTutorial();
     },
     R"({"result": true})"},
    {"tb_candy_flash_complete", "processTbCandyFlashComplete",
     [](Comm* client) { client->tbCandyFlashComplete(200050, 2); },
     R"({"result": true, "client_action_id_list": [200050]})"},
    {"tb_toy_collection_get_reward", "processTbToyCollectionGetReward",
     [](Comm* client) { client->tbToyCollectionGetReward(3); }, R"({"result": true, "collection_id": 3})"},
    {"tb_user_nickname_save", "processUserNicknameSave", [](Comm* client) { client->userNicknameSave("Pell2", 0); },
     R"({"result": true})"},
};

Json::Value probedEntry(const GrantCase& grant) {
    Json::Value entry = testkit::json(grant.entry);
    entry["probe"] = kProbe;
    return entry;
}

// {"name": action, "error_code": 0, "data": {"result_list": entries}}: one answer element.
Json::Value element(const char* action, const Json::Value& entries) {
    Json::Value answer(Json::objectValue);
    answer["name"] = action;
    answer["error_code"] = 0;
    answer["data"]["result_list"] = entries;
    return answer;
}

// The whole batch answer: these elements, in order.
Json::Value batchOf(std::initializer_list<Json::Value> elements) {
    Json::Value answer(Json::objectValue);
    answer["error_code"] = 0;
    answer["result"] = Json::Value(Json::arrayValue);
    for (const Json::Value& one : elements) answer["result"].append(one);
    return answer;
}

class CommGrantedAnswersThread : public CommFixture, public ::testing::WithParamInterface<GrantCase> {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        logInWithHud();
    }

    // The handler's log lines, and the probes their data carried.
    struct Handled {
        int answers = 0;
        int entries = 0;
    };
    Handled handled(const GrantCase& grant) const {
        Handled seen;
        const std::string line = std::string(grant.handler) + " : ";
        for (const std::string& text : engine::engineLog().texts()) {
            if (text.rfind(line, 0) != 0) continue;
            ++seen.answers;
            for (std::size_t at = text.find(kProbe); at != std::string::npos; at = text.find(kProbe, at + 1)) ++seen.entries;
        }
        return seen;
    }

    // Sends the case's request with the whole answer scripted, then handles what comes until the line is there.
    void answerWith(const GrantCase& grant, const Json::Value& answer, const std::string& until) {
        server.scriptAction(grant.action, devserver::ScriptedReply::wholeAnswer(answer));
        grant.send(Comm::instance());
        ASSERT_TRUE(handleUntil([this, &until] { return logged(until); })) << until;
        tick(3);
    }
};

TEST_P(CommGrantedAnswersThread, AnEntryTwiceIsGrantedOnce) {
    const GrantCase& grant = GetParam();
    Json::Value entries(Json::arrayValue);
    entries.append(probedEntry(grant));
    entries.append(probedEntry(grant));
    const std::string until = grant.states ? std::string(grant.handler) + " : " : "that its request did not ask for; ignored.";
    answerWith(grant, batchOf({element(grant.action, entries)}), until);
    const Handled seen = handled(grant);
    EXPECT_EQ(seen.answers, 1);
    EXPECT_EQ(seen.entries, grant.states ? 2 : 1) << "only a state is handed on again";
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));
}

TEST_P(CommGrantedAnswersThread, AnAnswerTwiceIsGrantedOnce) {
    const GrantCase& grant = GetParam();
    Json::Value entries(Json::arrayValue);
    entries.append(probedEntry(grant));
    const Json::Value once = element(grant.action, entries);
    answerWith(grant, batchOf({once, once}), "with no request waiting; ignored.");
    const Handled seen = handled(grant);
    EXPECT_EQ(seen.answers, 1);
    EXPECT_EQ(seen.entries, 1);
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));
}

TEST_P(CommGrantedAnswersThread, AnAnswerWithNoRequestWaitingIsIgnored) {
    const GrantCase& grant = GetParam();
    Json::Value entries(Json::arrayValue);
    entries.append(probedEntry(grant));
    // It comes in the answer of another request, which itself is answered as usual.
    Json::Value energy = element("tb_energy_get", testkit::json(R"([{"result": true, "energy": 12, "max_energy": 20}])"));
    server.scriptAction("tb_energy_get", devserver::ScriptedReply::wholeAnswer(batchOf({element(grant.action, entries), energy})));
    Comm::instance()->tbEnergyGet();
    ASSERT_TRUE(handleUntil([this] { return logged("processTbEnergyGet : "); }));
    EXPECT_TRUE(logged("with no request waiting; ignored."));
    EXPECT_EQ(handled(GetParam()).answers, 0);
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));
}

INSTANTIATE_TEST_SUITE_P(EveryGrantedAnswer, CommGrantedAnswersThread, ::testing::ValuesIn(kGrants),
                         [](const ::testing::TestParamInfo<GrantCase>& info) {
                             std::string name;
                             for (const char* c = info.param.action; *c; ++c) {
                                 if (*c != '_') name += *c;
                             }
                             return name;
                         });

class CommRepeatedPaymentThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        logInWithHud();
    }
};

// What the repeated answers used to grant twice: a draw's prizes, an energy offer's price, a bought ball.
TEST_F(CommRepeatedPaymentThread, ARepeatedEntryOrAnswerMovesTheMoneyAndItemsOfOnePurchase) {
    struct Paid {
        const char* label;
        const char* action;
        std::function<void()> send;
        const char* entry;
        std::function<int()> measure;
        int once;
    };
    const Json::Value base = packagedContent();
    DataMgr::instance()->setGachaList(base["gacha_list"]);
    DataMgr::instance()->setEnergyShopInfos(base["tb_energy_shop_list"]);
    DataMgr::instance()->getTbFactor()->maxCurrency = 2000000000;
    InventoryMgr* inventory = InventoryMgr::instance();
    inventory->setCurrency(CURRENCY_GEM, 1000, 0);
    const Paid paid[] = {
        {"the draw's 100 coins", "tb_gacha_pick", [] { Comm::instance()->gachaPick({101}); },
         R"({"result": true, "gacha_id": 101, "reward_list": [{"type": "CURRENCY", "id": 2, "value": 100, "rank": "B"}]})",
         [inventory] { return inventory->getCurrency(CURRENCY_COIN); }, 100},
        {"the fill's 10 gems", "tb_energy_shop_buy_cost", [] { Comm::instance()->tbEnergyShopBuyCost(1); },
         R"({"result": true, "shop_id": 1, "purchased_count": 1})",
         [inventory] { return inventory->getCurrency(CURRENCY_GEM); }, -10},
        {"the stored ball", "item_make_cost", [] { Comm::instance()->itemMakeCost(503, 1, 0); },
         R"({"result": true, "item_id": 503})", [inventory] { return inventory->getItemCount(503); }, 1},
    };
    for (const Paid& c : paid) {
        Json::Value entries(Json::arrayValue);
        entries.append(json(c.entry));
        const Json::Value once = element(c.action, entries);
        entries.append(json(c.entry));
        const Json::Value twice = element(c.action, entries);
        for (const Json::Value& answer : {batchOf({twice}), batchOf({once, once})}) {
            SCOPED_TRACE(std::string(c.label) + (answer["result"].size() == 1 ? ": its entry twice" : ": its answer twice"));
            const int before = c.measure();
            const int answered = loggedCount("ignored.");
            server.scriptAction(c.action, devserver::ScriptedReply::wholeAnswer(answer));
            c.send();
            ASSERT_TRUE(handleUntil([answered] { return loggedCount("ignored.") > answered; }));
            tick(3);
            EXPECT_EQ(c.measure() - before, c.once);
        }
    }
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));
}

// A row that pays out or charges without a case above would go untried.
TEST(CommGrantRows, EveryRowThatPaysOutOrChargesHasItsCase) {
    std::set<std::string> tried;
    for (const GrantCase& grant : kGrants) tried.insert(grant.action);
    for (const CommFeatureTable* feature : CommResultTable::features()) {
        for (const CommResultRow& row : feature->rows) {
            if (row.grant) EXPECT_EQ(tried.count(row.name), 1u) << row.name;
        }
    }
}

}  // namespace
}  // namespace comm_test
