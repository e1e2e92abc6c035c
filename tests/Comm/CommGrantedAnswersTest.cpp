// The answers that pay out or charge, each through its builder, the development server and the real
// dispatcher: an entry sent twice, an answer sent twice and an answer that no request waits for reach the
// handler at most once with one entry, so that one payment is granted once.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>
#include <string>

#include "Comm/CommResultTable.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Mission/MissionMgr.h"
#include "devserver/ScriptedReply.h"
#include "tests/support/CommFixture.h"
#include "tests/support/RunningTutorial.h"

namespace comm_test {
namespace {

// Proves that a repeated or unasked answer pays out or charges no more than once. One table pairs
// each action with the call that sends it and an entry that answers it; a parameterised suite
// plays it through the scripted server and counts the handler's log lines and the probe marks in
// them. A second fixture measures real balances, items and a mission across repeats. The last
// tests walk the dispatcher's own result table, so that a row with a grant needs a case here and a
// row without one must stand being handled twice.
constexpr char kProbe[] = "grant-probe";

struct GrantCase {
    // Also the key under which the server's reply is scripted, the name in the answer element and,
    // without its underscores, the test's name, so it must be unique in the table.
    const char* action;
    const char* handler;  // its log line's name
    // A function and not a fixed call, because some cases must first bring about the state that
    // makes the client choose this action.
    std::function<void(Comm* client)> send;
    // Its ids must agree with what send posts, as gacha_id 101 does with gachaPick({101}); the
    // tests expect the handler to receive this entry.
    const char* entry;  // one accepted entry answering the request
};

// Two actions may share a handler, as tb_gacha_pick and tb_gacha_pick_cost do, yet each has a row
// of its own because requests are matched by action. A new result row with a grant needs a line
// here, or the row check further down fails.
const GrantCase kGrants[] = {
    {"tb_gacha_pick", "processGachaPick", [](Comm* client) { client->gachaPick({101}); },
     R"({"result": true, "gacha_id": 101})"},
    {"tb_gacha_pick_cost", "processGachaPick", [](Comm* client) { client->gachaPickCost({101}); },
     R"({"result": true, "gacha_id": 101})"},
    {"item_make_cost", "processItemMakeCost", [](Comm* client) { client->itemMakeCost(503, 1, 0); },
     R"({"result": true, "item_id": 503})"},
    {"item_discount_make_cost", "processItemMakeCost",
     [](Comm* client) {
         // The call is the same itemMakeCost as in the case above; the running discount event on
         // item 501 is what makes the client post the discount action instead. Item 503 is not in
         // the event.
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
     R"({"result": true})"},
    {"tb_block_exchange", "processTbBlockExchange", [](Comm* client) { client->tbBlockExchange(503); },
     R"({"result": true, "item_id": 503, "item_own_count": 1})"},
    {"tb_crane_game_start", "processTbCraneGameStart",
     [](Comm* client) { client->tbCraneGameStart(5, {300001, 300002, 300004}); }, R"({"result": true, "game_id": 7})"},
    {"tb_crane_game_info", "processTbCraneGameInfo", [](Comm* client) { client->tbCraneGameInfo(); },
     R"({"result": true, "base": {"default_count": 3}})"},
    {"toy_composite", "processtoyComposite", [](Comm* client) { client->toyComposite(200030, 9201, 300010, 300011); },
     R"({"result": true, "client_action_id": 200030})"},
    {"tb_crane_game_end", "processTbCraneGameEnd",
     [](Comm* client) { client->tbCraneGameEnd(testkit::json(R"({"mini_game_data": {"game_id": 1}})")); },
     R"({"result": true})"},
    {"tb_candy_make", "processTbCandyFactoryMake",
     [](Comm* client) { client->tbCandyFactoryMake(200050, 4001, 1, 1, true); }, R"({"result": true})"},
    {"tb_candy_make_batch", "processTbCandyFactoryMakeBatch",
     [](Comm* client) { client->tbCandyFactoryMake(200050, 4001, 1, 2, false); }, R"({"result": true})"},
    {"tb_tutorial_candy_make", "processTbTutorialCandyMake",
     [](Comm* client) {
         // The same call as in the tb_candy_make case goes out under the tutorial's action while a
         // tutorial runs. The tutorial is ended right after sending, so the answer is handled
         // outside it.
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
    {"user_profile_get", "processGetUserProfile", [](Comm* client) { client->getUserProfile(1002); },
     R"({"result": true, "status": {"user_id": 1002}})"},
    {"friend_apply", "processFriendApply", [](Comm* client) { client->friendApply(1002); }, R"({"result": true})"},
    {"friend_accept", "processFriendAccept", [](Comm* client) { client->friendAccept(1002); }, R"({"result": true})"},
    {"friend_reject", "processFriendReject", [](Comm* client) { client->friendReject(1002); }, R"({"result": true})"},
    {"friend_bookmark_add", "processFriendBookmarkAdd", [](Comm* client) { client->friendBookmarkAdd(1002); },
     R"({"result": true})"},
    {"friend_bookmark_remove", "processFriendBookmarkRemove", [](Comm* client) { client->friendBookmarkRemove(1002); },
     R"({"result": true})"},
};

// The mark travels inside the entry, so it turns up in the handler's logged data once for each
// entry that was let through.
Json::Value probedEntry(const GrantCase& grant) {
    Json::Value entry = testkit::json(grant.entry);
    entry["probe"] = kProbe;
    return entry;
}

// {"name": action, "error_code": 0, "data": {"result_list": entries}}: one answer element.
Json::Value element(const char* action, const Json::Value& entries) {
    // Names the action at the element's level, next to its own error code; the entries are copied,
    // so the caller may go on changing its array afterwards.
    Json::Value answer(Json::objectValue);
    answer["name"] = action;
    answer["error_code"] = 0;
    answer["data"]["result_list"] = entries;
    return answer;
}

// The whole batch answer: these elements, in order.
Json::Value batchOf(std::initializer_list<Json::Value> elements) {
    // The result is made an array up front, so a batch of no elements would still carry an empty
    // list rather than a null.
    Json::Value answer(Json::objectValue);
    answer["error_code"] = 0;
    answer["result"] = Json::Value(Json::arrayValue);
    for (const Json::Value& one : elements) answer["result"].append(one);
    return answer;
}

// Every test here runs once for each row of the table, with the HUD in place before the request is
// sent.
class CommGrantedAnswersThread : public CommFixture, public ::testing::WithParamInterface<GrantCase> {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        logInWithHud();
    }

    // The handler's log lines, and the probes their data carried.
    struct Handled {
        // One log line is one call of the handler, however many entries it was given.
        int answers = 0;
        int entries = 0;
    };
    // Reads the log from its start, so the counts add up over all rounds of a test. A single line
    // carrying two probes gives answers 1 and entries 2, which is how a copy that slipped through
    // would show.
    Handled handled(const GrantCase& grant) const {
        Handled seen;
        const std::string line = std::string(grant.handler) + " : ";
        for (const std::string& text : engine::engineLog().texts()) {
            // The name must stand at the very start of the line, and the " : " after it keeps
            // processTbCandyFactoryMake from also counting the lines of
            // processTbCandyFactoryMakeBatch.
            if (text.rfind(line, 0) != 0) continue;
            ++seen.answers;
            // Moves on by one from each hit and counts every probe in the line.
            for (std::size_t at = text.find(kProbe); at != std::string::npos; at = text.find(kProbe, at + 1)) ++seen.entries;
        }
        return seen;
    }

    // Sends the case's request with the whole answer scripted, then handles what comes until the line is there.
    void answerWith(const GrantCase& grant, const Json::Value& answer, const std::string& until) {
        // Scripted before the request goes out, so that the reply is there when the server gets
        // it.
        server.scriptAction(grant.action, devserver::ScriptedReply::wholeAnswer(answer));
        grant.send(Comm::instance());
        // A failed ASSERT leaves only this helper and not the calling test, which then goes on to
        // its own counts; the awaited text is printed to tell which wait ran out.
        ASSERT_TRUE(handleUntil([this, &until] { return logged(until); })) << until;
        // A few more ticks, so that a second handling that comes late is still counted.
        tick(3);
    }
};

// However long the server's list, only as many entries as the request posted are read: a copy is never
// granted again and 10,000 entries cost the handler no more than one.
TEST_P(CommGrantedAnswersThread, AnEntryTwiceIsGrantedOnce) {
    const GrantCase& grant = GetParam();
    int answered = 0;
    // Two copies is the plain repeat; 10000 shows that the length of the list does not matter.
    for (int copies : {2, 10000}) {
        SCOPED_TRACE(copies);
        Json::Value entries(Json::arrayValue);
        for (int i = 0; i < copies; ++i) entries.append(probedEntry(grant));
        // The line tells how many entries were left over: 1 for two copies, 9999 for 10000. The
        // numbers differ, so the second round cannot be satisfied by the first round's line.
        const std::string until = std::to_string(copies - 1) + " entries of the answer to ";
        answerWith(grant, batchOf({element(grant.action, entries)}), until);
        const Handled seen = handled(grant);
        // The log is not cleared between rounds and each round sends a request of its own, so the
        // totals must be 1 and then 2, for the lines and the probes alike.
        EXPECT_EQ(seen.answers, ++answered);
        EXPECT_EQ(seen.entries, answered);
    }
    // Dropping the surplus is expected behaviour and must not be reported as a client error.
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));
}

TEST_P(CommGrantedAnswersThread, AnAnswerTwiceIsGrantedOnce) {
    const GrantCase& grant = GetParam();
    Json::Value entries(Json::arrayValue);
    entries.append(probedEntry(grant));
    const Json::Value once = element(grant.action, entries);
    // Both elements come in one batch. The first uses up the one waiting request, so the second
    // finds none and is only logged.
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
    // The unasked element stands before the energy one. Elements are handled in order, so once the
    // energy handler has logged, the stray has had its turn and a count of 0 means it was turned
    // away, not that it is still to come.
    server.scriptAction("tb_energy_get", devserver::ScriptedReply::wholeAnswer(batchOf({element(grant.action, entries), energy})));
    Comm::instance()->tbEnergyGet();
    ASSERT_TRUE(handleUntil([this] { return logged("processTbEnergyGet : "); }));
    EXPECT_TRUE(logged("with no request waiting; ignored."));
    EXPECT_EQ(handled(GetParam()).answers, 0);
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));
}

INSTANTIATE_TEST_SUITE_P(EveryGrantedAnswer, CommGrantedAnswersThread, ::testing::ValuesIn(kGrants),
                         [](const ::testing::TestParamInfo<GrantCase>& info) {
                             // Test names may hold only letters, digits and underscores, and
                             // GoogleTest advises against underscores, so they are dropped:
                             // tb_gacha_pick becomes tbgachapick. Two actions that differ only in
                             // underscores would collide.
                             std::string name;
                             for (const char* c = info.param.action; *c; ++c) {
                                 if (*c != '_') name += *c;
                             }
                             return name;
                         });

class CommRepeatedPaymentThread : public CommFixture {
protected:
    // Must equal the mission_id written in both JSON texts of setLabMission.
    static constexpr int kLabMission = 901;
    void SetUp() override {
        CommFixture::SetUp();
        logInWithHud();
    }
    // A daily mission of ten crosses, none made.
    static void setLabMission() {
        // The definition gives the mission its type and goes in first; the second call adds the
        // player's progress under the same id. The goal of 10 leaves room for the two steps the
        // test makes, one for each form of repeat.
        Json::Value definitions = testkit::json(R"([{"mission_id": 901, "mission_type": "COMBI_TOY_LABORATORY_COUNT",
                                                    "order_seq": 1, "condition_conf": {"value": ""}}])");
        DataMgr::instance()->setMissionInfo(MissionInfo::DAILY, definitions);
        MissionMgr::instance()->setMissionData(MissionInfo::DAILY, testkit::json(R"({"server_action_id": 77,
            "next_reset_time": 0, "mission_list": [{"mission_id": 901, "slot": 1, "goal": 10, "value": 0, "is_reward": 0}]})"));
    }
    static int labMissionValue() {
        const MissionData* mission = MissionMgr::instance()->getMissionData(MissionInfo::DAILY, kLabMission);
        // A missing mission reads as -1 before and after, a difference of 0, so the expected step
        // of 1 fails instead of passing unnoticed.
        return mission ? mission->value : -1;
    }
};

// What the repeated answers used to grant twice: a draw's prizes, an energy offer's price, a bought ball,
// a cross's step of the lab mission.
TEST_F(CommRepeatedPaymentThread, ARepeatedEntryOrAnswerMovesTheMoneyAndItemsOfOnePurchase) {
    // The measure returns a standing amount, and once is the change that a single purchase makes
    // to it, negative where the purchase costs something.
    struct Paid {
        const char* label;
        const char* action;
        std::function<void()> send;
        const char* entry;
        std::function<int()> measure;
        int once;
    };
    // The draw and the energy offer are looked up in the packaged lists, so those are loaded
    // before anything is sent.
    const Json::Value base = packagedContent();
    DataMgr::instance()->setGachaList(base["gacha_list"]);
    DataMgr::instance()->setEnergyShopInfos(base["tb_energy_shop_list"]);
    // The limit is raised far above the amounts used, so that a second grant could not be hidden
    // by the balance stopping at its cap.
    DataMgr::instance()->getTbFactor()->maxCurrency = 2000000000;
    InventoryMgr* inventory = InventoryMgr::instance();
    // Enough for both fills: 1000 gems go to 990 after the first round and to 980 after the
    // second. A fill charged twice would move 20 in one round.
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
        {"the lab mission's step", "toy_composite", [] { Comm::instance()->toyComposite(200030, 9201, 300010, 300011); },
         R"({"result": true, "client_action_id": 200030})", [] { return labMissionValue(); }, 1},
    };
    // Set once for all rounds; the mission's value runs on from 0 to 1 to 2, and only the
    // difference within a round is compared.
    setLabMission();
    for (const Paid& c : paid) {
        Json::Value entries(Json::arrayValue);
        entries.append(json(c.entry));
        // Taken while the array holds one entry. The second append below does not reach it, as the
        // element has its own copy.
        const Json::Value once = element(c.action, entries);
        entries.append(json(c.entry));
        const Json::Value twice = element(c.action, entries);
        // Both forms of repeat are tried: one element with two entries, then two elements with one
        // entry each. The size of the result list tells them apart in the trace.
        for (const Json::Value& answer : {batchOf({twice}), batchOf({once, once})}) {
            SCOPED_TRACE(std::string(c.label) + (answer["result"].size() == 1 ? ": its entry twice" : ": its answer twice"));
            const int before = c.measure();
            // Earlier rounds have left lines of this kind in the log, so the wait below is for one
            // more than there were and not for any.
            const int answered = loggedCount("ignored.");
            server.scriptAction(c.action, devserver::ScriptedReply::wholeAnswer(answer));
            c.send();
            ASSERT_TRUE(handleUntil([answered] { return loggedCount("ignored.") > answered; }));
            tick(3);
            // Compared only after the repeat has been logged as ignored and a few ticks have
            // passed. For the draw the coins must have risen by 100; 200 would mean that the
            // repeat paid as well.
            EXPECT_EQ(c.measure() - before, c.once);
        }
    }
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));
}

// A row that pays out or charges without a case above would go untried.
TEST(CommGrantRows, EveryRowThatPaysOutOrChargesHasItsCase) {
    // Checked in one direction: a row with a grant must have a case. As actions are collected in a
    // set, the count is either 0 or 1.
    std::set<std::string> tried;
    for (const GrantCase& grant : kGrants) tried.insert(grant.action);
    for (const CommFeatureTable* feature : CommResultTable::features()) {
        for (const CommResultRow& row : feature->rows) {
            if (row.grant) EXPECT_EQ(tried.count(row.name), 1u) << row.name;
        }
    }
}

// The answers of actions that pay out, charge or advance a mission which need no grant row, and why: a
// repeat of any of them moves nothing again (the walk below tries every row without one).
struct NoGrant {
    const char* name;
    // Read only for the failure message, to remind whoever adds a grant why the row was held to
    // need none.
    const char* why;
};

constexpr char kPaidWhenSent[] = "the device takes the price, credits the sale or reports the mission when it sends; "
                                 "the answer only confirms, a refusal restarts";
constexpr char kCreditedBeforeSent[] = "the claim is credited on the device before it is sent; the answer applies nothing";
constexpr char kServerCounts[] = "takes on the server's counts or state as they stand, so a repeat sets the same again";

// Kept by hand. The test below checks that each name is still a row and still has no grant, not
// that the list is complete; a row left out is nevertheless tried by the walk at the end.
const NoGrant kNoGrant[] = {
    {"tb_object_make", kPaidWhenSent},
    {"tb_object_discount_make", kPaidWhenSent},
    {"tb_tutorial_object_make", kPaidWhenSent},
    {"tb_deco_object_make", kPaidWhenSent},
    {"tb_deco_object_discount_make", kPaidWhenSent},
    {"tb_deco_object_make_cost", kPaidWhenSent},
    {"tb_object_unlock_build_time_cost", kPaidWhenSent},
    {"tb_deco_object_unlock_build_time_cost", kPaidWhenSent},
    {"tb_object_upgrade", kPaidWhenSent},
    {"tb_object_upgrade_cost", kPaidWhenSent},
    {"tb_object_delete_cost", kPaidWhenSent},
    {"tb_object_slot_extend", kPaidWhenSent},
    {"tb_object_sell", kPaidWhenSent},
    {"tb_inventory_object_sell", kPaidWhenSent},
    {"tb_inventory_deco_object_sell", kPaidWhenSent},
    {"tb_deco_object_sell", kPaidWhenSent},
    {"tb_toy_map_object_sell", kPaidWhenSent},
    {"tb_map_toy_make", kPaidWhenSent},
    {"tb_map_toy_finish_cost", kPaidWhenSent},
    {"tb_map_toy_sell", kPaidWhenSent},
    {"item_resell", kPaidWhenSent},
    {"tb_map_object_get_coin_capacity", kPaidWhenSent},
    {"tb_toy_map_object_coin_autogen", kPaidWhenSent},
    {"tb_toy_town_hall_coin_autogen", kPaidWhenSent},
    {"tb_toy_feed", kPaidWhenSent},
    {"tb_toy_feed_batch", kPaidWhenSent},
    {"tb_crane_game_restart", kPaidWhenSent},
    {"toy_composite_complete_cost", kPaidWhenSent},
    {"toy_composite_receive_locate", kPaidWhenSent},
    {"send_gift_box", kPaidWhenSent},
    {"receive_gift_box", kCreditedBeforeSent},
    {"tb_mail_take_attach", kCreditedBeforeSent},
    {"tb_daily_mission_reward", kCreditedBeforeSent},
    {"tb_achieve_mission_reward", kCreditedBeforeSent},
    {"welcome_mission_reward", kCreditedBeforeSent},
    {"welcome_mission_complete_reward", kCreditedBeforeSent},
    {"tb_user_event_reward_check_by_id", kCreditedBeforeSent},
    {"user_home_get", kServerCounts},
    {"user_home_first_get", kServerCounts},
    {"tb_energy_get", kServerCounts},
    {"tb_gemshop_get", kServerCounts},  // a store purchase is credited when the server's count of it grows
    {"tb_block_inventory_get", kServerCounts},
    {"tb_daily_mission_get", kServerCounts},
    {"tb_achieve_mission_get", kServerCounts},
    {"tb_user_event_all_get", kServerCounts},
    {"tb_user_event_get", kServerCounts},
    {"tb_toy_collection_get", kServerCounts},
    {"tb_mini_game_toy_info", kServerCounts},  // the loading moves on only for the request it awaits
    {"tb_map_toy_open", kServerCounts},
    {"tb_map_toy_gather", kServerCounts},
};

TEST(CommGrantRows, EachPaidRowWithoutAGrantIsARowThatNeedsNone) {
    for (const NoGrant& row : kNoGrant) {
        // A null here means the name is in no feature's table, for instance after a rename. The
        // test stops at the first such name, because found is read next.
        const CommResultRow* found = CommResultTable::rowFor(row.name);
        ASSERT_NE(found, nullptr) << row.name;
        EXPECT_EQ(found->grant, nullptr) << row.name << " has a grant row and is listed as needing none: " << row.why;
    }
}

// A stage on which any handler can be tried: it never restarts.
class GrantProbeStage : public CountingStage {
public:
    ENGINE_CREATE_FUNC(GrantProbeStage)
    void logAndRestart(const std::string&, const std::string&) override {}
    // The probe answers are not tailored to each handler, so one may take them for a failure and
    // ask for a restart. Doing nothing in both overrides keeps the stage and its state for the
    // rows that follow.
    void msgAndRestart(const std::string&, const std::string&) override {}
};

// What an answer can move: every currency, the stored items and objects, the missions' values.
using Holdings = std::vector<int64_t>;

// Flattens everything into one list of numbers, so that two snapshots compare with ==. Items,
// objects and missions go in as pairs of id and amount, so a new item makes the list longer and a
// changed count alters one number.
Holdings holdings() {
    Holdings held;
    InventoryMgr* inventory = InventoryMgr::instance();
    for (CURRENCY_TYPE currency : {CURRENCY_GEM, CURRENCY_COIN, CURRENCY_ENERGY, CURRENCY_BLOCK_GOLD_TICKET,
                                   CURRENCY_GEM_CAPSULE, CURRENCY_CANDY}) {
        held.push_back(inventory->getCurrency(currency));
    }
    for (const auto& item : inventory->getItemList()) held.insert(held.end(), {item.first, item.second});
    for (const auto& object : inventory->getMappableObjectCountList()) held.insert(held.end(), {object.first, object.second});
    // Achievement missions are read too, though setHoldings gives out daily ones only, so a
    // handler that brings some in is noticed as well.
    for (MissionInfo::MISSION_INFO_TYPE kind : {MissionInfo::DAILY, MissionInfo::ACHIEVE}) {
        for (int i = 0; i < MissionMgr::instance()->getMissionCount(kind); ++i) {
            const MissionData* mission = MissionMgr::instance()->getMissionDataByIndex(kind, i);
            held.insert(held.end(), {mission->mission_id, mission->value});
        }
    }
    return held;
}

// One daily mission of every type, far from its goal, and some of every currency.
void setHoldings() {
    Json::Value definitions(Json::arrayValue);
    Json::Value element = testkit::json(R"({"server_action_id": 77, "next_reset_time": 0, "mission_list": []})");
    // Walks the mission types by their numbers, from the first to the last one named here. A type
    // added beyond that end gets no mission, and a handler advancing it would go unseen, unless
    // the bound moves along.
    for (int type = MissionInfo::ATTENDANCE_STAMP_COUNT; type <= MissionInfo::BUY_SHOP_TOWER_ID; ++type) {
        Json::Value row(Json::objectValue);
        // The same 900 + type is used below for the progress; the two must agree for a mission to
        // find its definition.
        row["mission_id"] = 900 + type;
        row["mission_type"] = MissionInfo::getMissionTypeName(static_cast<MissionInfo::MISSION_TYPE>(type));
        row["order_seq"] = type;
        row["condition_conf"]["value"] = "";
        definitions.append(row);
        Json::Value mission(Json::objectValue);
        mission["mission_id"] = 900 + type;
        mission["slot"] = type;
        // Far out of reach, so no mission completes during a probe and each further step still
        // shows in its value.
        mission["goal"] = 1000;
        mission["value"] = 0;
        mission["is_reward"] = 0;
        element["mission_list"].append(mission);
    }
    // Definitions first, then the progress that refers to them, both replaced for each probe so
    // that the missions start again at 0.
    DataMgr::instance()->setMissionInfo(MissionInfo::DAILY, definitions);
    MissionMgr::instance()->setMissionData(MissionInfo::DAILY, element);
    InventoryMgr* inventory = InventoryMgr::instance();
    // A middle amount shows movement both ways: a handler can charge as well as pay.
    for (CURRENCY_TYPE currency : {CURRENCY_GEM, CURRENCY_COIN, CURRENCY_ENERGY, CURRENCY_BLOCK_GOLD_TICKET, CURRENCY_CANDY})
        inventory->setCurrency(currency, 500, 0);
}

// Answers that name what the handlers look for: the ids, counts and prizes of the paid actions.
const char* const kProbeAnswers[] = {
    R"({"result_list": [{"result": true}]})",
    R"({"result_list": [{"result": true, "client_action_id": 200030, "client_action_id_list": [200030],
        "item_id": 503, "item_count": 1, "item_own_count": 2, "gacha_id": 101, "shop_id": 1, "collection_id": 3,
        "mission_id": 901, "event_id": 10001, "energy": 12, "max_energy": 20, "coin": 100, "gem": 10, "candy": 10,
        "value": 3, "count": 2, "is_shop": true, "purchased_count": 1, "toy_client_action_id": 300001,
        "object_id": 1001, "reward_list": [{"type": "CURRENCY", "id": 2, "value": 100, "rank": "B"}]}]})",
};

// Logs nobody in during SetUp, as the test puts up its own stage.
class CommGrantRowsThread : public CommFixture {};

// A handler without a grant row is handed every answer that comes: the same answer handled twice must
// move no money, item or mission the second time.
TEST_F(CommGrantRowsThread, EveryHandlerWhoseRepeatedAnswerMovesMoneyItemsOrAMissionHasAGrantRow) {
    // Handlers look up the ids of the probe answers in these lists; with nothing loaded, many
    // could find no match and leave everything unmoved, which would prove little.
    const Json::Value base = packagedContent();
    DataMgr* data = DataMgr::instance();
    data->setGachaList(base["gacha_list"]);
    data->setEnergyShopInfos(base["tb_energy_shop_list"]);
    data->setTbItem(base["tb_base_item"]);
    data->setTbObject(base["tb_object"]);
    data->setTbToy(base["toy_list"]);
    data->getTbFactor()->maxCurrency = 2000000000;
    GrantProbeStage* stage = makeStage<GrantProbeStage>();
    // Builds the HUD before the walk, since handlers may reach for it.
    stage->initUI();
    for (const CommFeatureTable* feature : CommResultTable::features()) {
        for (const CommResultRow& row : feature->rows) {
            // Rows with a grant are guarded in the dispatcher, which this test goes around by
            // calling the handlers directly. They have their cases in the suite above.
            if (row.grant) continue;
            for (const char* answer : kProbeAnswers) {
                SCOPED_TRACE(std::string(row.name) + " answered " + answer);
                // Run before each answer and not once, so that what one handler spent or earned
                // does not run down the next one's amounts.
                setHoldings();
                // Each handling gets a freshly parsed value, so whatever the first does to its
                // data cannot change what the second sees.
                Json::Value first = json(answer);
                (Comm::instance()->*row.handler)(first);
                // Taken after the first handling, which is free to move things; only the second
                // must not. Coins going from 500 to 600 and staying there pass, while 700 after
                // the second fails.
                const Holdings once = holdings();
                Json::Value again = json(answer);
                (Comm::instance()->*row.handler)(again);
                EXPECT_EQ(holdings(), once) << row.name << ": a repeated answer moves money, items or a mission again";
            }
        }
    }
}

}  // namespace
}  // namespace comm_test
