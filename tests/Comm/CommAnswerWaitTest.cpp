// The requests a player waits on: an answer dropped as a duplicated serial ends, once the bound has
// passed, as the restart its handler gives a refusal; a handled answer ends the wait. Every action whose
// answer takes the wait layer down is one of them.
#include <gtest/gtest.h>

#include <set>

#include "Comm/CommResultTable.h"

#include "devserver/Fault.h"
#include "devserver/ScriptedReply.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CommFixture.h"
#include "tests/support/RunningTutorial.h"

namespace comm_test {
namespace {

// One request a player waits on. The test builds the log lines it looks for from awaited, which
// follows "No usable answer to ", and from failure, which follows "ERRMSG CLIENT:", so both must
// match the client's texts to the letter. The failure text cannot be derived from the action: some
// rows log the action's name, others a different one, and tb_gacha_pick and tb_gacha_pick_cost
// share one text.
struct AwaitedRequest {
    const char* action;
    const char* awaited;
    const char* failure;
    // A plain function pointer, so the lambdas in the table can capture nothing and build their
    // arguments inside. It is called twice per row, once for the handled answer and once for the
    // dropped one, so it has to work a second time on the same client.
    void (*send)(Comm* client);
    // The first answer, when the fixture's would start other awaited requests.
    const char* answer = nullptr;
};

// Two tests read this table: the parameterized one runs each row, and the wait layer test takes
// the action names as the set of bounded requests. An action whose handler starts taking the wait
// layer down therefore needs a row here.
const AwaitedRequest kAwaited[] = {
    {"login", "the login", "Login Failure",
     [](Comm* client) {
         std::string ticket = "ticket-1";
         client->login(1001, ticket);
     }},
    {"login_gamepot", "the login", "Pennant Login Failure", [](Comm* client) { client->loginGamePot(); }},
    {"user_profile_get", "the profile card", "user_profile_get failure.",
     [](Comm* client) { client->getUserProfile(1001); }},
    {"tb_user_nickname_save", "the nickname save", "tb_user_nickname_save failure.",
     [](Comm* client) { client->userNicknameSave("Pell2", 0); }},
    {"tb_toy_collection_get_reward", "the collection reward", "processTbToyCollectionGetReward failure.",
     [](Comm* client) { client->tbToyCollectionGetReward(3); }},
    {"tb_energy_shop_buy_cost", "the energy purchase", "processTbEnergyShopBuyCost failure!",
     [](Comm* client) { client->tbEnergyShopBuyCost(5); }},
    {"account_delete", "the account deletion", "processUserAccountDelete failure.",
     [](Comm* client) { client->userAccountDelete(); }},
    {"toy_composite_combination_get", "the cross results", "toy_composite_combination_get failure.",
     [](Comm* client) { client->toyCompositeCombination(11, 11); }},
    {"toy_composite", "the cross", "processToyComposite failure.",
     [](Comm* client) { client->toyComposite(200030, 9201, 300010, 300011); }},
    {"toy_composite_complete_cost", "the cross skip", "ToyCompositeCompleteCost failure.",
     [](Comm* client) { client->toyCompositeCompleteCost(200030, 1700000000, 5); }},
    {"tb_crane_game_start", "the crane game's start", "processTbCraneGameStart failure.",
     [](Comm* client) { client->tbCraneGameStart(5, {300001, 300002, 300004}); }},
    {"tb_crane_game_info", "the crane game's rules", "tb_crane_game_info failure.",
     [](Comm* client) { client->tbCraneGameInfo(); }},
    {"tb_mini_game_toy_info", "the crane game's support toys", "processTbMiniGameToyInfo failure.",
     [](Comm* client) { client->tbMiniGameToyInfo(true); }},
    {"tb_crane_game_end", "the crane game's result", "tb_crane_game_end failure.",
     [](Comm* client) { client->tbCraneGameEnd(testkit::json(R"({"mini_game_data": {"game_id": 1}})")); }},
    {"tb_gacha_pick", "the gacha draw", "processGachaPick failure.", [](Comm* client) { client->gachaPick({101}); }},
    {"tb_gacha_pick_cost", "the gacha draw", "processGachaPick failure.",
     [](Comm* client) { client->gachaPickCost({101}); }},
    {"tb_gemshop_get", "the gem shop's list", "GemshopGet failure.", [](Comm* client) { client->gemshopGet(); },
     R"({"result_list": [{"result": true, "item_list": []}]})"},
    {"tb_coinshop_get", "the coin shop's list", "CoinShopGet failure.", [](Comm* client) { client->coinShopGet(); }},
    {"tb_candyshop_get", "the candy shop's list", "CandyShopGet failure.", [](Comm* client) { client->candyShopGet(); }},
    {"tb_user_event_shop_get", "the shop's event windows", "CurrencyShopEventGet failure.",
     [](Comm* client) {
         std::vector<int> ids{20};
         client->currencyShopEventGet(ids);
     }},
    {"tb_coinshop_buy_cost", "the coin purchase", "processCoinShopBuyCost failure.",
     [](Comm* client) {
         std::vector<int> ids{101};
         client->coinShopBuyCost(ids);
     }},
    {"tb_candyshop_buy_cost", "the candy purchase", "processCandyShopBuyCost failure.",
     [](Comm* client) {
         std::vector<int> ids{201};
         client->candyShopBuyCost(ids);
     }},
    {"friend_list_get", "the friend list", "friend_list_get failure.", [](Comm* client) { client->friendListGet(); }},
    {"friend_wait_list_get", "the friend requests received", "friend_wait_list_get failure.",
     [](Comm* client) { client->friendWaitListGet(); }},
    {"friend_recommend_list_get", "the recommended users", "friend_recommend_list_get failure.",
     [](Comm* client) { client->friendRecommendListGet(); }},
    {"visitor_list_get", "the visitors", "visitor_list_get failure.", [](Comm* client) { client->visitorListGet(); }},
    {"friend_search", "the friend search", "friend_search failure.", [](Comm* client) { client->friendSearch("ab"); }},
    {"friend_apply", "the friend request", "friend_apply failure.", [](Comm* client) { client->friendApply(2001); }},
    {"friend_accept", "the friend acceptance", "friend_accept failure.",
     [](Comm* client) { client->friendAccept(2001); }},
    {"friend_reject", "the friend rejection", "friend_reject failure.",
     [](Comm* client) { client->friendReject(2001); }},
    {"friend_bookmark_add", "the bookmark", "friend_bookmark_add failure.",
     [](Comm* client) { client->friendBookmarkAdd(2001); }},
    {"friend_bookmark_remove", "the bookmark removal", "friend_bookmark_remove failure.",
     [](Comm* client) { client->friendBookmarkRemove(2001); }},
    {"item_make_cost", "the item purchase", "processItemMakeCost failure.",
     [](Comm* client) { client->itemMakeCost(503, 1, 0); }},
    {"item_discount_make_cost", "the item purchase", "processItemMakeCost failure.",
     [](Comm* client) {
         // With a valid discount event for the item, itemMakeCost leaves as
         // item_discount_make_cost. The event covers item 501, while the row above buys 503 and
         // stays with the plain action.
         EventMgr::instance()->initInfo(testkit::json(R"({"eventinfo": {"ITEM_DISCOUNT": [
             {"event_id": 46, "device_type": ["android"], "start_time": 0, "end_time": 4102444800,
              "event_detail": [{"condition": {"item_id": 501, "item_discount": {"0": 20}}}]}]}})"));
         client->itemMakeCost(501, 1, 0);
     }},
    {"tb_block_combine", "the block combine", "processTbBlockCombine failure.",
     [](Comm* client) { client->tbBlockCombine(702, 3); }, R"({"result_list": [{"result": true}]})"},
    {"tb_block_exchange", "the block exchange", "processTbBlockExchange failure.",
     [](Comm* client) { client->tbBlockExchange(503); },
     R"({"result_list": [{"result": true, "item_id": 503, "item_own_count": 1}]})"},
    {"tb_candy_make", "the candy production", "tb_candy_make failure.",
     [](Comm* client) { client->tbCandyFactoryMake(200050, 4001, 1, 1, true); }},
    {"tb_candy_make_batch", "the candy production", "tb_candy_make_batch failure.",
     [](Comm* client) { client->tbCandyFactoryMake(200050, 4001, 1, 2, false); }},
    {"tb_tutorial_candy_make", "the candy production", "tb_tutorial_candy_make failure.",
     [](Comm* client) {
         // The client chooses the action's name while it builds the request, so the tutorial has
         // to run around the call. With it, the same arguments as in the tb_candy_make row leave
         // as tb_tutorial_candy_make.
         testkit::startTutorial("TOWN", 3, 0);
         client->tbCandyFactoryMake(200050, 4001, 1, 1, true);
         testkit::endTutorial();
     }},
    {"tb_candy_flash_complete", "the candy finish-now", "processTbCandyFlashComplete failure.",
     [](Comm* client) { client->tbCandyFlashComplete(200050, 2); }},
    {"tb_daily_mission_get", "the daily missions", "processTbDailyMissionGet failure.",
     [](Comm* client) { client->tbDailyMissionGet(true); }},
    {"tb_mail_get", "the mail list", "processMailGet failure.", [](Comm* client) { client->mailGet(); }},
    {"tb_ranking_top_range_get", "the ranking board", "tb_ranking_top_range_get failure.",
     [](Comm* client) { client->rankingTopRangeGet("lb_toy_collection", 0, 100); }},
    {"tb_ranking_mynear_get", "the near ranks", "processRankingMynearGet failure.",
     [](Comm* client) { client->rankingMynearGet("lb_toy_collection", 100); }},
};

// WithParamInterface hands one table row to each test; googletest makes a new fixture object and
// runs SetUp for every row.
class CommAnswerWaitThread : public CommFixture, public ::testing::WithParamInterface<AwaitedRequest> {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        // The items a purchase grants.
        DataMgr::instance()->setTbItem(packagedContent()["tb_base_item"]);
        // The current settings are read, changed in one field and written back, so the others stay
        // as they were. The bound of 2000 ms shows up again in the text " within 2 s." checked
        // below, and the two have to be changed together.
        Comm::Settings settings = Comm::getSettings();
        settings.answerBound = std::chrono::milliseconds(2000);
        Comm::setSettings(settings);
        // The login_gamepot row calls loginGamePot() without arguments, so the account with its
        // token and member id is put in place before the request is sent.
        platform::GamePotAccount account;
        account.loginType = platform::kLoginGoogle;
        account.token = "token-7";
        account.memberId = "member-7";
        activity->setAccount(account);
    }
};

// Sends the same request twice. The first answer is handled, and the 25 ticks after it must bring
// neither the end of a wait nor an error. The second is dropped as a duplicate, and the client
// itself must then report the failure once the bound has passed.
TEST_P(CommAnswerWaitThread, AHandledAnswerEndsTheWaitAndADroppedOneRestartsOnceTheBoundHasPassed) {
    const AwaitedRequest& request = GetParam();
    // The common start of the line logged when a wait runs out. The first half searches for this
    // prefix alone, so it would notice a wait of whatever length; the second half appends the
    // expected two seconds.
    const std::string handled = "No usable answer to " + std::string(request.awaited);
    logInAsDeveloper();
    // Scripted before the request is sent, so that it is in force when the server answers. Rows
    // with a null answer leave the server's usual reply in place.
    if (request.answer) server.scriptAction(request.action, devserver::ScriptedReply::answer(testkit::json(request.answer)));
    request.send(Comm::instance());
    answerAndTick();
    // As many ticks as the loop below grants the dropped request to run out in. With fewer, the
    // absence of the line would prove little, because the bound might not have passed yet.
    tick(25);
    EXPECT_FALSE(logged(handled)) << "a handled answer ends the wait";
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));

    // Scripted only now, after the first answer has been dealt with, so that the duplicate error
    // meets the second request.
    server.scriptAction(request.action, devserver::ScriptedReply::elementError(Comm::kDuplicatedSerialCode));
    request.send(Comm::instance());
    const std::string dropped = "DUPLICATED_ACTION_SERIAL_IGNORED in " + std::string(request.action) + ".";
    // Handling stops as soon as the drop is logged, which leaves the moment between the drop and
    // the end of the wait for the next check.
    ASSERT_TRUE(handleUntil([this, &dropped] { return logged(dropped); }));
    EXPECT_FALSE(logged("ERRMSG CLIENT:")) << "the wait outlives the dropped answer";
    const std::string ended = "ERRMSG CLIENT:" + std::string(request.failure);
    // Ticks until the failure appears, at most 25 times, and leaves the verdict to the
    // expectations after it. A wait that never ends fails there instead of looping on.
    for (int frame = 0; frame < 25 && !logged(ended); ++frame) tick();
    EXPECT_TRUE(logged(handled + " within 2 s."));
    EXPECT_TRUE(logged(ended));
    EXPECT_TRUE(logged("ERRMSG SERVER:no answer"));
}

INSTANTIATE_TEST_SUITE_P(EveryAwaitedRequest, CommAnswerWaitThread, ::testing::ValuesIn(kAwaited),
                         [](const ::testing::TestParamInfo<AwaitedRequest>& info) {
                             // Test names in googletest should be letters and digits and must be
                             // unique within the suite, so the underscores go: tb_gacha_pick
                             // becomes tbgachapick. Two actions that differ only in underscores
                             // would collide.
                             std::string name;
                             for (const char* c = info.param.action; *c; ++c) {
                                 if (*c != '_') name += *c;
                             }
                             return name;
                         });

// A stage that counts the wait layer's removals and never restarts, so that any handler can be tried on it.
class WaitLayerProbeStage : public CountingStage {
public:
    ENGINE_CREATE_FUNC(WaitLayerProbeStage)
    void hidePacketLoading() override {
        // Counted before the base call, which takes the layer down and would make the visibility
        // test come too late. A call while the layer is already hidden does not count, as it
        // removes nothing.
        if (isPacketLoadingVisible()) ++hides;
        CountingStage::hidePacketLoading();
    }
    void logAndRestart(const std::string&, const std::string&) override {}
    void msgAndRestart(const std::string&, const std::string&) override {}
    int hides = 0;
};

// The wait layer's requests are those whose answer takes the layer down; each must be one of the awaited
// requests above, whose bound the test above proves.
class CommWaitLayerRequestsThread : public CommFixture {};

// Calls the handlers of the result table directly, without a request, and watches whether they
// take the layer down. The table itself supplies them, so a feature added to it is covered without
// a change here.
TEST_F(CommWaitLayerRequestsThread, EveryActionWhoseAnswerTakesTheWaitLayerDownHasAnAnswerBound) {
    // Their answers take the layer down in passing: nothing raises it for their requests.
    const std::set<std::string> neverRaised = {
        "user_data_get",          "tb_tutorial_map_toy_make", "tb_candy_product_batch_all_factory_get",
        "tb_candy_product_get",   "tb_candy_product_batch_get", "tb_candy_receive",
        "tb_candy_produce_get",
    };
    std::set<std::string> bounded;
    for (const AwaitedRequest& request : kAwaited) bounded.insert(request.action);
    packagedContent();
    WaitLayerProbeStage* stage = makeStage<WaitLayerProbeStage>();
    stage->initUI();
    for (const CommFeatureTable* feature : CommResultTable::features()) {
        for (const CommResultRow& row : feature->rows) {
            SCOPED_TRACE(row.name);
            bool hides = false;
            // A handler may treat an empty list and a bare accepted element differently. It counts
            // as hiding the layer if either answer makes it do so, which is why hides is carried
            // over with ||.
            for (const char* answer : {R"({"result_list": []})", R"({"result_list": [{"result": true}]})"}) {
                stage->showPacketLoading(false, true);
                // Needed for each answer: the clean-up call at the end of this loop goes through
                // the same counter and raises it when a handler left the layer up. Without the
                // reset, that would be taken for the doing of the next handler.
                stage->hides = 0;
                Json::Value data = json(answer);
                (Comm::instance()->*row.handler)(data);
                hides = hides || stage->hides > 0;
                stage->hidePacketLoading();
            }
            // Fails for an action that hides the layer and has neither a row in kAwaited nor a
            // place in neverRaised.
            if (!hides || neverRaised.count(row.name)) continue;
            EXPECT_EQ(bounded.count(row.name), 1u) << row.name << " takes the wait layer down without a bound";
        }
    }
}

// Asked in the background (a home's follow-up, a level-up), the daily list waits for its answer as long as it takes:
// only the open mission screen at the daily reset waits behind the wait layer.
TEST_F(CommWaitLayerRequestsThread, TheDailyListAskedWithoutTheWaitLayerHasNoBound) {
    Comm::Settings settings = Comm::getSettings();
    settings.answerBound = std::chrono::milliseconds(2000);
    Comm::setSettings(settings);
    logInAsDeveloper();
    // The answer is held for 8000 ms, four times the bound, so a wait that had been started would
    // run out while the answer is still on its way.
    server.injectFault("/api/actions", devserver::Fault::delayed(std::chrono::milliseconds(8000)), 1);
    // The row in kAwaited passes true for the same action and gets a bound; without the argument
    // no wait may start.
    Comm::instance()->tbDailyMissionGet();
    tick(25);
    EXPECT_FALSE(logged("processTbDailyMissionGet failure."));
}

}  // namespace
}  // namespace comm_test
