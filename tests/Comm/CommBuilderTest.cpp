/*
 * Checks what the client queues and posts for a builder call by comparing the action's JSON with a
 * written expectation. A case pairs a call with its path, its way of leaving and its expected
 * body. One shared helper runs it: it requires an empty queue, builds the action, compares the
 * queued copy, waits for the post and empties the queue again. The tests differ in the state they
 * prepare first, such as login, shown town, country, running tutorial or valid events, because the
 * builders read it. Guards are checked by calls that must return false and leave the queue empty.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/FileUtils.h"
#include "Data/DataMgr.h"
#include "Comm/CommResultTable.h"
#include "Event/EventMgr.h"
#include "Mission/MissionMgr.h"
#include "Frame/STR.h"
#include "Showcase/Showcase.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "Tutorial/TutorialMgr.h"
#include "tests/support/RunningTutorial.h"
#include "tests/support/CommFixture.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/support/LayoutFiles.h"

namespace comm_test {
namespace {

// One builder call and what must come of it. The label goes into the failure messages, where it is
// what tells the rows of a table apart.
struct BuilderCase {
    const char* label;
    // A std::function and not a plain pointer, since the showcase case captures a local object.
    // Its result must be true, so a row can fold further checks into it, as the tutorial make does
    // with the record it passed.
    std::function<bool(Comm*)> build;
    const char* path;
    // True when the builder itself sends what it queued; the helper then only waits for the post.
    // False when the action stays in the queue for a later batch, and the helper has to call
    // flush() before it can arrive.
    bool flush;
    const char* expected;  // {"name", "data", "attachment"} as queued; NOW stands for the server time
};

// Holds the helper that runs a case and the number of cases run so far on each path. googletest
// creates a new fixture for every test, so these counts start empty each time.
class CommBuilderThread : public CommFixture {
protected:
    // The queued action without its stamps, NOW in the expectation replaced by the time of the build.
    void expectBuilt(const BuilderCase& c) {
        // An action left over from earlier could be mistaken for the one built here. An ASSERT
        // ends this helper alone and not the caller's loop, so a case that stops early skips
        // cleanQ() below and can make the following cases fail at this line too.
        ASSERT_EQ(Comm::getRequestQueueSize(), 0u) << c.label;
        // The body's version request is held back a moment, so the action is still queued (its answer not
        // yet in) when it is read, however fast the loopback answers.
        server.injectFault("/api/version", devserver::Fault::delayed(std::chrono::milliseconds(200)));
        const int64_t builtFrom = EnvMgr::instance()->getCurrentTime();
        ASSERT_TRUE(c.build(Comm::instance())) << c.label;
        const int64_t builtTo = EnvMgr::instance()->getCurrentTime();
        const Comm::QueueView view = Comm::viewQueues();
        ASSERT_FALSE(view.requests.empty()) << c.label;
        // The newest entry is the one just built, as the queue was empty before. A copy is taken
        // because the view is const and members are removed from the action below.
        _INPUT_DATA queued = view.requests.back();
        EXPECT_EQ(CommPathsOf(queued.URL), c.path) << c.label;
        // Keeps the result table in step with the builders: a new action name fails here until it
        // gets a handler row or is listed as unanswered.
        EXPECT_TRUE(hasPlace(SafeJson::getString(queued.action, "name"))) << c.label;
        // These two belong to the session and not to the builder's arguments, so the expectations
        // leave them out. Everything else is compared as a whole: a key too many fails as surely
        // as a missing one, which is how rows without "data" prove that none is sent.
        queued.action.removeMember("login_id");
        queued.action.removeMember("serial");
        // The server time may pass a second between the two reads around the build.
        const Json::Value expected = expectedAt(c.expected, builtFrom);
        // If builtFrom is 1000 and builtTo 1001, an action stamped 1001 fails the first comparison
        // and is compared again with NOW as 1001. All the NOWs of one expectation get the same
        // second, so an action with two stamps, such as reg_time and start_time of a map toy, must
        // carry one time in both.
        if (builtTo != builtFrom && queued.action != expected) {
            EXPECT_EQ(queued.action, expectedAt(c.expected, builtTo)) << c.label << "\n" << queued.action.toStyledString();
        } else {
            EXPECT_EQ(queued.action, expected) << c.label << "\n" << queued.action.toStyledString();
        }
        ++_built;
        // For a row with flush set nothing is sent from here, so the wait below succeeds only if
        // the builder sent the action itself.
        if (!c.flush) Comm::instance()->flush();
        // Three cases in a row on /api/actions wait for 1, 2 and 3 posts. Waiting for each in turn
        // also keeps a late post of one case from being counted for the next.
        EXPECT_TRUE(waitForPosts(c.path, postsBefore(c.path) + 1)) << c.label;
        // The answer in flight belongs to an emptied queue from here on and is dropped.
        Comm::cleanQ();
    }
    // Takes the text by value because it is edited before it is parsed. At time 1700000000,
    // {"opened_time": NOW} becomes {"opened_time": 1700000000}. A bare NOW is not JSON, so the
    // exchange has to come before json().
    static Json::Value expectedAt(std::string expected, int64_t now) {
        const std::string time = std::to_string(now);
        // Searches from the start after each exchange, which comes to an end because digits cannot
        // form NOW again. The exchange works on plain text and would also hit a NOW inside a
        // string, so the names and values of an expectation must not contain one.
        for (std::size_t at = expected.find("NOW"); at != std::string::npos; at = expected.find("NOW"))
            expected.replace(at, 3, time);
        return json(expected.c_str());
    }
    // A sent name has a row, or its feature lists it among the names whose answers no handler takes yet.
    static bool hasPlace(const std::string& name) {
        if (CommResultTable::handlerFor(name)) return true;
        for (const CommFeatureTable* feature : CommResultTable::features())
            for (const char* unanswered : feature->unanswered)
                if (name == unanswered) return true;
        return false;
    }
    // Returns the number of cases already run on this path and counts the current one, so it must
    // be called once per case. A path met for the first time starts at 0, because operator[]
    // creates the entry.
    std::size_t postsBefore(const std::string& path) { return _posts[path]++; }
    // Cuts off what stands before "/api/", so that the rows name the path alone. The URL must
    // contain that part: otherwise find() returns npos and substr() throws std::out_of_range.
    static std::string CommPathsOf(const std::string& url) { return url.substr(url.find("/api/")); }

    std::map<std::string, std::size_t> _posts;
    int _built = 0;
};

// The shop lists and the coin and candy purchases go to /api/shop_actions; items, energy, gacha,
// mail and the nickname go to /api/actions. Item resale and the mail attachments stay queued for
// the next batch, while the rest is sent at once.
TEST_F(CommBuilderThread, ShopItemEnergyGachaAndMailActions) {
    logInAsDeveloper();
    // Goes into the country_code of the four shop list requests, so it has to be set before they
    // are built.
    EnvMgr::instance()->setCountryCode("KR");
    // Empty lists still queue an action, but without the data key, as the candy purchase and the
    // gacha of nothing show. The gacha attachment keeps the last id asked for, 12 out of 11 and
    // 12, or -1 when there was none. The third argument of itemMakeCost, 900, travels as an
    // attachment and not in the item's data. The mail id 70000000001 exceeds 32 bits and must
    // arrive whole.
    const BuilderCase cases[] = {
        {"active shop categories", [](Comm* c) { return c->activeShopCategoryGet(); }, "/api/shop_actions", true,
         R"({"name": "tb_active_shop_category_get", "data": {"gemshop_list": [{"app_store_code": "GOOGLE", "country_code": "KR"}]}})"},
        {"gem shop", [](Comm* c) { return c->gemshopGet(); }, "/api/shop_actions", true,
         R"({"name": "tb_gemshop_get", "data": {"gemshop_list": [{"app_store_code": "GOOGLE", "country_code": "KR"}]}})"},
        {"candy shop", [](Comm* c) { return c->candyShopGet(); }, "/api/shop_actions", true,
         R"({"name": "tb_candyshop_get", "data": {"shop_list": [{"country_code": "KR"}]}})"},
        {"coin shop", [](Comm* c) { return c->coinShopGet(); }, "/api/shop_actions", true,
         R"({"name": "tb_coinshop_get", "data": {"shop_list": [{"country_code": "KR"}]}})"},
        {"coin purchase", [](Comm* c) { std::vector<int> ids{3, 4}; return c->coinShopBuyCost(ids); }, "/api/shop_actions", true,
         R"({"name": "tb_coinshop_buy_cost", "data": {"shop_list": [3, 4]}})"},
        {"candy purchase of nothing", [](Comm* c) { std::vector<int> ids; return c->candyShopBuyCost(ids); }, "/api/shop_actions", true,
         R"({"name": "tb_candyshop_buy_cost"})"},
        {"shop events", [](Comm* c) { std::vector<int> ids{8}; return c->currencyShopEventGet(ids); }, "/api/shop_actions", true,
         R"({"name": "tb_user_event_shop_get", "data": {"shop_id_list": [8]}})"},
        {"toy balls", [](Comm* c) { return c->itemMakeCost(501, 2, 900); }, "/api/actions", true,
         R"({"name": "item_make_cost", "data": {"item_list": [{"item_id": 501, "item_count": 2}]}, "attachment": {"attachClientActionId": 900}})"},
        {"item resale", [](Comm* c) { return c->itemResell(501, 1); }, "/api/actions", false,
         R"({"name": "item_resell", "data": {"item_list": [{"item_id": 501, "item_count": 1}]}})"},
        {"energy", [](Comm* c) { return c->tbEnergyGet(); }, "/api/actions", true, R"({"name": "tb_energy_get"})"},
        {"energy purchase", [](Comm* c) { return c->tbEnergyShopBuyCost(6); }, "/api/actions", true,
         R"({"name": "tb_energy_shop_buy_cost", "data": {"shop_id": 6}})"},
        {"gacha", [](Comm* c) { return c->gachaPick({11, 12}); }, "/api/actions", true,
         R"({"name": "tb_gacha_pick", "data": {"gacha_id_list": [11, 12]}, "attachment": {"gacha_id": 12}})"},
        {"gacha of nothing", [](Comm* c) { return c->gachaPick({}); }, "/api/actions", true,
         R"({"name": "tb_gacha_pick", "attachment": {"gacha_id": -1}})"},
        {"gacha for gems", [](Comm* c) { return c->gachaPickCost({101}); }, "/api/actions", true,
         R"({"name": "tb_gacha_pick_cost", "data": {"gacha_id_list": [101]}, "attachment": {"gacha_id": 101}})"},
        {"mail", [](Comm* c) { return c->mailGet(); }, "/api/actions", true, R"({"name": "tb_mail_get"})"},
        {"one attachment", [](Comm* c) { return c->mailTakeAttach(70000000001); }, "/api/actions", false,
         R"({"name": "tb_mail_take_attach", "data": {"mail_id_list": [70000000001]}})"},
        {"all attachments", [](Comm* c) { return c->mailTakeAttachAll({1, 2}); }, "/api/actions", false,
         R"({"name": "tb_mail_take_attach", "data": {"mail_id_list": [1, 2]}})"},
        {"nickname at its price", [](Comm* c) { return c->userNicknameSave("Pell2", 100); }, "/api/actions", true,
         R"({"name": "tb_user_nickname_save", "data": {"nickname_list": [{"nickname": "Pell2", "request_price": 100}]}})"},
    };
    for (const BuilderCase& c : cases) expectBuilt(c);
}

// No builder here sends its action: flush is false in each row, so the helper has to send it. The
// calls that choose a portrait share one action name and differ in the number, while the login
// account's picture has a name of its own and no data.
TEST_F(CommBuilderThread, PortraitActionsLeaveWithTheNextBatch) {
    logInAsDeveloper();
    // -1 is refused with nothing queued, while the row for 0 below shows that 0 is a valid
    // portrait number and must not be treated as missing.
    EXPECT_FALSE(Comm::instance()->profileImgChoice(-1));
    EXPECT_EQ(Comm::getRequestQueueSize(), 0u);
    const BuilderCase cases[] = {
        {"portrait list", [](Comm* c) { return c->profileImageList(); }, "/api/actions", false,
         R"({"name": "profile_image_list_get"})"},
        {"portrait number", [](Comm* c) { return c->profileImgChoice(2); }, "/api/actions", false,
         R"({"name": "choice_my_profile_image", "data": {"choice_img_id": 2}})"},
        {"portrait number 0", [](Comm* c) { return c->profileImgChoice(0); }, "/api/actions", false,
         R"({"name": "choice_my_profile_image", "data": {"choice_img_id": 0}})"},
        {"login account's picture", [](Comm* c) { return c->useProfileURL(); }, "/api/actions", false,
         R"({"name": "use_3rdParty_profile_image"})"},
    };
    for (const BuilderCase& c : cases) expectBuilt(c);
}

// First come the calls that must refuse while nobody is logged in, then, after the login, the
// effect of discount events on names and data. The order is needed: once logged in, the same
// purchase and make go through, as the cases show.
TEST_F(CommBuilderThread, DiscountAndLoginGuards) {
    EXPECT_FALSE(Comm::instance()->itemMakeCost(501, 1, 1));
    EXPECT_FALSE(Comm::instance()->itemResell(501, 1));
    // tbObjectMake writes into the record it is given, as the tutorial case below shows, so a
    // refused call must also leave the caller's record without an event_id.
    Json::Value record = json(R"({"object_id": 10})");
    EXPECT_FALSE(Comm::instance()->tbObjectMake(record));
    EXPECT_FALSE(record.isMember("event_id"));
    EXPECT_FALSE(Comm::instance()->mailTakeAttachAll({}));
    // One check for all four refusals above: none may have queued something before it returned
    // false.
    EXPECT_EQ(Comm::getRequestQueueSize(), 0u);

    logInAsDeveloper();
    // A toy ball's price falls with its item discount (46); the object discount of the same id (44) is
    // the build price's and leaves the ball's action alone.
    EventMgr::instance()->initInfo(json(R"({"eventinfo": {"ITEM_DISCOUNT": [
        {"event_id": 46, "device_type": ["android"], "start_time": 0, "end_time": 4102444800,
         "event_detail": [{"condition": {"item_id": 501, "item_discount": {"0": 20}}}]}],
        "OBJECT_DISCOUNT": [
        {"event_id": 44, "device_type": ["android"], "start_time": 0, "end_time": 4102444800,
         "event_detail": [{"condition": {"object_id": 501}}]},
        {"event_id": 45, "device_type": ["android"], "start_time": 0, "end_time": 4102444800,
         "event_detail": [{"condition": {"object_id": 10}}]}]}})"));
    // Outside the tutorial a discount changes the action's name and adds the id of the matching
    // event, 46 for item 501 and 45 for object 10. In the tutorial the tutorial's name wins over
    // the discount's, though event_id 45 stays in the data. Object 20 has no event, so its
    // decoration leaves under the plain name and without an event_id.
    const BuilderCase cases[] = {
        {"discounted toy balls", [](Comm* c) { return c->itemMakeCost(501, 2, 900); }, "/api/actions", true,
         R"({"name": "item_discount_make_cost", "data": {"item_list": [{"item_id": 501, "item_count": 2, "event_id": 46}]},
             "attachment": {"attachClientActionId": 900}})"},
        {"discounted make",
         [](Comm* c) { Json::Value r = json(R"({"object_id": 10, "client_action_id": 5})"); return c->tbObjectMake(r); },
         "/api/actions", false,
         R"({"name": "tb_object_discount_make", "data": {"object_list": [{"object_id": 10, "client_action_id": 5, "event_id": 45}]}})"},
        {"tutorial make with a discount",
         [](Comm* c) {
             // The expected tutorial_id 3 and tutorial_order_index 2 come from these arguments.
             // The tutorial starts and ends inside the case, so that the decoration row after it
             // is built outside of it.
             testkit::startTutorial("TOWN", 3, 2);
             Json::Value r = json(R"({"object_id": 10})");
             // Held in a variable until the tutorial is ended; returning the call's result
             // directly would leave the tutorial running.
             const bool queued = c->tbObjectMake(r);
             testkit::endTutorial();
             // The additions have to be in the caller's record as well as in the queued action, so
             // the result also checks event 45 and tutorial 3 there. A false result fails the
             // helper's ASSERT on the build.
             return queued && r["event_id"].asInt() == 45 && r["tutorial_id"].asInt() == 3;
         },
         "/api/actions", false,
         R"({"name": "tb_tutorial_object_make", "data": {"object_list": [{"object_id": 10, "event_id": 45, "tutorial_id": 3, "tutorial_order_index": 2}]}})"},
        {"plain decoration", [](Comm* c) { Json::Value r = json(R"({"object_id": 20})"); return c->tbObjectDecoMake(r); },
         "/api/actions", false, R"({"name": "tb_deco_object_make", "data": {"object_list": [{"object_id": 20}]}})"},
    };
    for (const BuilderCase& c : cases) expectBuilt(c);
}

// Every case here is sent at once to /api/actions. Where an action needs a time, the client adds
// it under a name that depends on the action: openable_time, opened_time, del_time, finish_time or
// sell_time. The move and the two upgrades take a ready record and add no time to it.
TEST_F(CommBuilderThread, MapObjectActions) {
    logInAsDeveloper();
    // Several deletions share one action with an entry each, in the order given and with the same
    // del_time. Deleting nothing is not refused: the action goes out by name, without data. A
    // placed object is sold by its client_action_id, whereas stored ones are named by object_id
    // and sell_count, and a stored building by its object_level as well.
    const BuilderCase cases[] = {
        {"unlock", [](Comm* c) { return c->tbObjectUnlockBuildTimeCost(5, 30); }, "/api/actions", true,
         R"({"name": "tb_object_unlock_build_time_cost", "data": {"object_list": [{"client_action_id": 5, "openable_time": NOW, "build_gem": 30}]}})"},
        {"open", [](Comm* c) { return c->tbObjectOpen(5); }, "/api/actions", true,
         R"({"name": "tb_object_open", "data": {"object_list": [{"client_action_id": 5, "opened_time": NOW}]}})"},
        {"keep", [](Comm* c) { return c->tbObjectKeep(5, 10); }, "/api/actions", true,
         R"({"name": "tb_object_keep", "data": {"object_list": [{"client_action_id": 5, "object_id": 10, "del_time": NOW}]}})"},
        {"move", [](Comm* c) { Json::Value r = json(R"({"client_action_id": 5, "pos_x": 1})"); return c->tbObjectMove(r); },
         "/api/actions", true, R"({"name": "tb_object_move", "data": {"object_list": [{"client_action_id": 5, "pos_x": 1}]}})"},
        {"delete two", [](Comm* c) { return c->tbObjectDelete({{5, 10}, {6, 11}}); }, "/api/actions", true,
         R"({"name": "tb_object_delete", "data": {"object_list": [{"client_action_id": 5, "object_id": 10, "del_time": NOW},
                                                                   {"client_action_id": 6, "object_id": 11, "del_time": NOW}]}})"},
        {"delete nothing", [](Comm* c) { return c->tbObjectDeleteCost({}); }, "/api/actions", true,
         R"({"name": "tb_object_delete_cost"})"},
        {"timed upgrade",
         [](Comm* c) {
             // The record goes out as the caller made it. This case and the next differ in the
             // flag, in the method called and in the action's name.
             Json::Value r = json(R"({"client_action_id": 5, "object_id": 9101, "upgrade_level": 2, "is_flash_upgrade": false})");
             return c->tbObjectUpgrade(r);
         },
         "/api/actions", true,
         R"({"name": "tb_object_upgrade", "data": {"object_list": [{"client_action_id": 5, "object_id": 9101, "upgrade_level": 2, "is_flash_upgrade": false}]}})"},
        {"upgrade for gems",
         [](Comm* c) {
             // The price of the immediate upgrade, 75 gems, is part of the caller's record as
             // flash_gem; tbObjectUpgradeCost takes no separate argument for it.
             Json::Value r = json(R"({"client_action_id": 5, "object_id": 9101, "upgrade_level": 2, "is_flash_upgrade": true, "flash_gem": 75})");
             return c->tbObjectUpgradeCost(r);
         },
         "/api/actions", true,
         R"({"name": "tb_object_upgrade_cost", "data": {"object_list": [{"client_action_id": 5, "object_id": 9101, "upgrade_level": 2, "is_flash_upgrade": true, "flash_gem": 75}]}})"},
        {"upgrade finish", [](Comm* c) { return c->tbObjectUpgradeFinish(5, 3); }, "/api/actions", true,
         R"({"name": "tb_object_upgrade_finish", "data": {"object_list": [{"client_action_id": 5, "upgrade_level": 3, "finish_time": NOW}]}})"},
        {"sell", [](Comm* c) { return c->tbObjectSell(5); }, "/api/actions", true,
         R"({"name": "tb_object_sell", "data": {"object_list": [{"client_action_id": 5, "sell_time": NOW}]}})"},
        {"stored sell", [](Comm* c) { return c->tbInventoryObjectSell(10, 2, 3); }, "/api/actions", true,
         R"({"name": "tb_inventory_object_sell", "data": {"object_list": [{"object_id": 10, "object_level": 2, "sell_count": 3, "sell_time": NOW}]}})"},
        {"stored decoration sell", [](Comm* c) { return c->tbInventoryDecoObjectSell(20, 3); }, "/api/actions", true,
         R"({"name": "tb_inventory_deco_object_sell", "data": {"object_list": [{"object_id": 20, "sell_count": 3, "sell_time": NOW}]}})"},
        {"decoration keep", [](Comm* c) { return c->tbObjectDecoKeep(7, 20); }, "/api/actions", true,
         R"({"name": "tb_deco_object_keep", "data": {"object_list": [{"client_action_id": 7, "object_id": 20, "del_time": NOW}]}})"},
        {"decoration sell", [](Comm* c) { return c->tbObjectDecoSell(7); }, "/api/actions", true,
         R"({"name": "tb_deco_object_sell", "data": {"object_list": [{"client_action_id": 7, "sell_time": NOW}]}})"},
    };
    for (const BuilderCase& c : cases) expectBuilt(c);
}

// Sets the login id, 1001, and the shown town, 2002, apart, so that a builder that takes the wrong
// one of the two does not match its expectation.
TEST_F(CommBuilderThread, HomeFollowUpActions) {
    logInAsDeveloper();
    // The country becomes part of the global message's path, /api/globalmessage/KR/1001, together
    // with the login id.
    EnvMgr::instance()->setCountryCode("KR");
    EnvMgr::instance()->setUserId(2002);  // another town shown: the player is still named by the login id
    // User events and achievements name 1001, the toys and the candy productions 2002. The last
    // argument of the candy product and make calls picks the action: true gives
    // tb_candy_product_get and tb_candy_make, false the batch forms with the same fields. An empty
    // list of event types is still asked, without data. Only the request for the products of every
    // factory stays queued for the next batch.
    const BuilderCase cases[] = {
        {"user events", [](Comm* c) { return c->tbUserEventAllGet(); }, "/api/actions", true,
         R"({"name": "tb_user_event_all_get", "data": {"user_list": [1001]}})"},
        {"one event's user data", [](Comm* c) { return c->tbUserEventGet(9001); }, "/api/actions", true,
         R"({"name": "tb_user_event_get", "data": {"event_id_list": [9001]}})"},
        {"an event's reward", [](Comm* c) { return c->tbUserEventRewardCheckById(9001); }, "/api/actions", true,
         R"({"name": "tb_user_event_reward_check_by_id", "data": {"event_id_list": [9001]},
             "attachment": {"event_id": 9001}})"},
        {"the rewards of event types", [](Comm* c) { return c->tbUserEventRewardCheckByType({"FRIEND_INVITE", "TOY_SET"}); },
         "/api/actions", true,
         R"({"name": "tb_user_event_reward_check_by_type", "data": {"event_type_list": ["FRIEND_INVITE", "TOY_SET"]}})"},
        {"the rewards of no event type", [](Comm* c) { return c->tbUserEventRewardCheckByType({}); }, "/api/actions", true,
         R"({"name": "tb_user_event_reward_check_by_type"})"},
        {"toys of the shown town", [](Comm* c) { return c->tbToyAllGet(); }, "/api/actions", true,
         R"({"name": "tb_toy_all_get", "data": {"user_list": [2002]}})"},
        {"achievements", [](Comm* c) { return c->tbAchieveGet(); }, "/api/actions", true,
         R"({"name": "tb_achieve_mission_get", "data": {"user_list": [1001]}})"},
        {"daily missions", [](Comm* c) { return c->tbDailyMissionGet(); }, "/api/actions", true,
         R"({"name": "tb_daily_mission_get"})"},
        {"mini-game toys", [](Comm* c) { return c->tbMiniGameToyInfo(false); }, "/api/actions", true,
         R"({"name": "tb_mini_game_toy_info"})"},
        {"candy productions of the shown town", [](Comm* c) { return c->tbCandyFactoryProduceGet(5); }, "/api/actions",
         true, R"({"name": "tb_candy_produce_get", "data": {"candy_produce_list": [{"client_action_id": 5, "target_user_id": 2002}]}})"},
        {"candy products of one factory", [](Comm* c) { return c->tbCandyFactoryProductGet(5, 4001, true); }, "/api/actions",
         true, R"({"name": "tb_candy_product_get", "data": {"candy_product_list": [{"client_action_id": 5, "object_id": 4001}]}})"},
        {"candy products for a batch", [](Comm* c) { return c->tbCandyFactoryProductGet(5, 4001, false); }, "/api/actions",
         true, R"({"name": "tb_candy_product_batch_get", "data": {"candy_product_list": [{"client_action_id": 5, "object_id": 4001}]}})"},
        {"candy make", [](Comm* c) { return c->tbCandyFactoryMake(5, 4001, 301, 1, true); }, "/api/actions", true,
         R"({"name": "tb_candy_make", "data": {"candy_produce_list": [{"client_action_id": 5, "object_id": 4001,
             "start_time": NOW, "product_id": 301, "factory_count": 1}]}})"},
        {"candy make in every idle factory", [](Comm* c) { return c->tbCandyFactoryMake(5, 4001, 301, 3, false); },
         "/api/actions", true,
         R"({"name": "tb_candy_make_batch", "data": {"candy_produce_list": [{"client_action_id": 5, "object_id": 4001,
             "start_time": NOW, "product_id": 301, "factory_count": 3}]}})"},
        {"candy make in the town tutorial, whatever the mode",
         [](Comm* c) {
             // Without the tutorial, the arguments false and 3 would make this
             // tb_candy_make_batch, as in the case before. The tutorial takes over the name and
             // adds its id 3 and order index 2, while the count of 3 stays in the data.
             testkit::startTutorial("TOWN", 3, 2);
             // Kept in a variable so that the tutorial is ended before the case returns and the
             // candy cases after it are built without one.
             const bool queued = c->tbCandyFactoryMake(5, 4001, 301, 3, false);
             testkit::endTutorial();
             return queued;
         },
         "/api/actions", true,
         R"({"name": "tb_tutorial_candy_make", "data": {"candy_produce_list": [{"client_action_id": 5, "object_id": 4001,
             "start_time": NOW, "product_id": 301, "factory_count": 3, "tutorial_id": 3, "tutorial_order_index": 2}]}})"},
        {"candy finished at once", [](Comm* c) { return c->tbCandyFlashComplete(5, 7); }, "/api/actions", true,
         R"({"name": "tb_candy_flash_complete", "data": {"candy_produce_list": [{"client_action_id": 5,
             "flash_complete_gem": 7, "complete_time": NOW}]}})"},
        {"candy collected", [](Comm* c) { return c->tbCandyFactoryReceive(5); }, "/api/actions", true,
         R"({"name": "tb_candy_receive", "data": {"candy_receive_list": [{"client_action_id": 5}]}})"},
        {"candy products of every factory", [](Comm* c) { return c->tbCandyFactoryAllFactoryGet(); }, "/api/actions",
         false, R"({"name": "tb_candy_product_batch_all_factory_get"})"},
        {"global messages", [](Comm* c) { return c->getGlobalMessage(); }, "/api/globalmessage/KR/1001", true,
         R"({"name": "globalmessage"})"},
        {"toy lab cross event", [](Comm* c) { return c->toyCompositeEventGet(); }, "/api/actions", true,
         R"({"name": "toy_composite_event_get"})"},
    };
    for (const BuilderCase& c : cases) expectBuilt(c);
}

// The start, the continuation and the end of a game put their data under mini_game_data, a single
// object. The block actions use lists with one entry instead, and the requests for the rules and
// the block inventory carry no data.
TEST_F(CommBuilderThread, CraneGameActions) {
    logInAsDeveloper();
    // Game and toy ids go beyond 32 bits, 5000000000 and 7000000001, and must not be cut. A start
    // without a team leaves the toy list out instead of sending an empty one, but still names the
    // energy. tbCraneGameContinue goes out under the name tb_crane_game_restart. The end passes
    // the caller's whole object on as data, with even the empty game_detail kept.
    const BuilderCase cases[] = {
        {"crane game start", [](Comm* c) { return c->tbCraneGameStart(5, {7000000001, 2, 3}); }, "/api/actions", true,
         R"({"name": "tb_crane_game_start", "data": {"mini_game_data": {"use_energy": 5,
             "toy_client_action_id_list": [7000000001, 2, 3]}}})"},
        {"crane game start without a team", [](Comm* c) { return c->tbCraneGameStart(5, {}); }, "/api/actions", true,
         R"({"name": "tb_crane_game_start", "data": {"mini_game_data": {"use_energy": 5}}})"},
        {"crane game rules", [](Comm* c) { return c->tbCraneGameInfo(); }, "/api/actions", true,
         R"({"name": "tb_crane_game_info"})"},
        {"block inventory", [](Comm* c) { return c->tbBlockInventoryGet(); }, "/api/actions", true,
         R"({"name": "tb_block_inventory_get"})"},
        {"block combine", [](Comm* c) { return c->tbBlockCombine(702, 3); }, "/api/actions", true,
         R"({"name": "tb_block_combine", "data": {"block_assembly_list": [{"block_id": 702, "combine_count": 3}]}})"},
        {"block exchange", [](Comm* c) { return c->tbBlockExchange(501); }, "/api/actions", true,
         R"({"name": "tb_block_exchange", "data": {"block_exchange_list": [{"item_id": 501}]}})"},
        {"crane game continue", [](Comm* c) { return c->tbCraneGameContinue(5000000000, 10); }, "/api/actions", true,
         R"({"name": "tb_crane_game_restart", "data": {"mini_game_data": {"game_id": 5000000000, "use_gem": 10}}})"},
        {"crane game end, the caller's body unchanged",
         [](Comm* c) { return c->tbCraneGameEnd(json(R"({"mini_game_data": {"game_id": 5000000000, "game_detail": {}}})")); },
         "/api/actions", true,
         R"({"name": "tb_crane_game_end", "data": {"mini_game_data": {"game_id": 5000000000, "game_detail": {}}}})"},
    };
    for (const BuilderCase& c : cases) expectBuilt(c);
}

TEST_F(CommBuilderThread, ToyAndMapToyActions) {
    logInAsDeveloper();
    // The move names the user whose town is shown, 2002. It differs from the login id 1001, which
    // the max level list uses, so the two cannot be mixed up unnoticed.
    EnvMgr::instance()->setUserId(2002);
    // tbToyFeed with a count of 2 repeats the same entry twice, while tbToyFeedBatch with 4 sends
    // one entry with feed_count 4. A count of 0 is still queued, without data. These feeding
    // actions wait for the next batch. A collection request gets one entry per book asked for,
    // TOY_BOOK before SET_BOOK, and no data when neither is wanted. Opening a map toy attaches map
    // object 9; gathering attaches toy 55, which its data does not contain.
    const BuilderCase cases[] = {
        {"move", [](Comm* c) { return c->tbToyMapObjectMove(1, 2, 3); }, "/api/actions", true,
         R"({"name": "tb_toy_map_object_move", "data": {"map_object_toy_list": [{"user_id": 2002, "toy_client_action_id": 1,
             "from_map_object_client_action_id": 2, "to_map_object_client_action_id": 3, "reg_time": NOW}]}})"},
        {"lock", [](Comm* c) { return c->tbToyLock(1, 77, true); }, "/api/actions", true,
         R"({"name": "tb_toy_lock", "data": {"toy_client_action_id_list": [{"toy_client_action_id": 1, "toy_id": 77, "is_locked": true}]}})"},
        {"sell from a building", [](Comm* c) { return c->tbToyMapObjectSell(1, 9); }, "/api/actions", true,
         R"({"name": "tb_toy_map_object_sell", "data": {"map_object_toy_list": [{"toy_client_action_id": 1, "map_object_client_action_id": 9, "sell_time": NOW}]}})"},
        {"representative toy", [](Comm* c) { return c->toyRepresentGet(); }, "/api/actions", true, R"({"name": "tb_toy_represent_get"})"},
        {"representative toy chosen", [](Comm* c) { return c->toyRepresent(1234567890123, 41); }, "/api/actions", true,
         R"({"name": "tb_toy_represent", "data": {"toy_client_action_id_list": [{"toy_client_action_id": 1234567890123, "toy_id": 41}]}})"},
        {"feed of nothing", [](Comm* c) { return c->tbToyFeed(1, 77, 0); }, "/api/actions", false, R"({"name": "tb_toy_feed"})"},
        {"feed twice", [](Comm* c) { return c->tbToyFeed(1, 77, 2); }, "/api/actions", false,
         R"({"name": "tb_toy_feed", "data": {"toy_client_action_id_list": [{"toy_client_action_id": 1, "toy_id": 77, "request_time": NOW},
             {"toy_client_action_id": 1, "toy_id": 77, "request_time": NOW}]}})"},
        {"feed batch", [](Comm* c) { return c->tbToyFeedBatch(1, 77, 4); }, "/api/actions", false,
         R"({"name": "tb_toy_feed_batch", "data": {"toy_client_action_id_list": [{"toy_client_action_id": 1, "toy_id": 77, "feed_count": 4, "request_time": NOW}]}})"},
        {"capacity coins", [](Comm* c) { return c->tbMapObjectCoinAutogen(9, 120, 5); }, "/api/actions", true,
         R"({"name": "tb_map_object_get_coin_capacity", "data": {"object_list": [{"client_action_id": 9, "get_coin_capacity": 120, "get_time": NOW}]}})"},
        {"map toy make", [](Comm* c) { return c->tbMapToyMake(31, 9, 77, 2); }, "/api/actions", true,
         R"({"name": "tb_map_toy_make", "data": {"map_toy_list": [{"toy_id": 77, "slot_id": 2, "client_action_id": 31,
             "map_object_client_action_id": 9, "reg_time": NOW, "start_time": NOW}]}})"},
        {"map toy open", [](Comm* c) { return c->tbMapToyOpen(31, 9); }, "/api/actions", true,
         R"({"name": "tb_map_toy_open", "data": {"map_toy_list": [{"map_toy_client_action_id": 31, "from_map_object_client_action_id": 9,
             "open_time": NOW}]}, "attachment": {"attachClientActionId": 9}})"},
        {"map toy gather", [](Comm* c) { return c->tbMapToyGather(31, 9, 8, 55); }, "/api/actions", true,
         R"({"name": "tb_map_toy_gather", "data": {"map_toy_list": [{"map_toy_client_action_id": 31, "from_map_object_client_action_id": 9,
             "to_map_object_client_action_id": 8, "gather_time": NOW}]}, "attachment": {"attachToyClientActionId": 55}})"},
        {"collection of both books", [](Comm* c) { return c->tbToyCollectionGet(1001, 2002, true, true); }, "/api/actions", true,
         R"({"name": "tb_toy_collection_get", "data": {"collection_list": [{"user_id": 1001, "target_id": 2002, "collection_type": "TOY_BOOK"},
             {"user_id": 1001, "target_id": 2002, "collection_type": "SET_BOOK"}]}})"},
        {"collection of no book", [](Comm* c) { return c->tbToyCollectionGet(1001, 2002, false, false); }, "/api/actions", true,
         R"({"name": "tb_toy_collection_get"})"},
        {"collection of the set book alone", [](Comm* c) { return c->tbToyCollectionGet(1001, 1001, false, true); }, "/api/actions", true,
         R"({"name": "tb_toy_collection_get", "data": {"collection_list": [{"user_id": 1001, "target_id": 1001, "collection_type": "SET_BOOK"}]}})"},
        {"set reward claim", [](Comm* c) { return c->tbToyCollectionGetReward(7); }, "/api/actions", true,
         R"({"name": "tb_toy_collection_get_reward", "data": {"collection_id_list": [7]}})"},
        {"max levels", [](Comm* c) { return c->tbToyMaxLevelListGet(); }, "/api/actions", true,
         R"({"name": "tb_toy_max_level_list_get", "data": {"user_list": [1001]}})"},
        {"collection points", [](Comm* c) { return c->tbToyCollectionPointAllGet(); }, "/api/actions", true,
         R"({"name": "tb_tcp_all_max_level_get"})"},
    };
    for (const BuilderCase& c : cases) expectBuilt(c);
}

// Puts two toys into one showcase, one of them in a cross, and expects the coin action to list the
// other alone. The showcase and the toys are real objects, so the data tables, the layout and the
// search path are set up before they are created.
TEST_F(CommBuilderThread, ShowcaseCoinsCountOnlyToysOutsideTheLab) {
    CountingStage* stage = logInAsDeveloper();
    DataMgr::instance()->setTbObject(
        json(R"([{"object_id": 10, "object_type": "SHOWCASE", "object_resource_code": "builder_showcase"}])"));
    // Registered under the code that the object table names, builder_showcase, and before the
    // stage builds the object from it.
    testkit::addMapObjectLayout("builder_showcase", "showcase");
    engine::FileUtils::getInstance()->addSearchPath("ccbi");  // the toys' skeletons
    DataMgr::instance()->setTbToy(json(R"([{"toy_id": 77, "toy_resource_code": "bear"}, {"toy_id": 78, "toy_resource_code": "bear"}])"));
    // The cast gives null if the stage returns nothing or something other than a Showcase; the
    // ASSERT then stops the test before the pointer is used.
    auto* showcase = dynamic_cast<Showcase*>(stage->addMapObject(false, DataMgr::instance()->getTbObject(10), {}, nullptr, 0, false));
    ASSERT_NE(showcase, nullptr);
    // Gives the showcase its id 9, which the action must name as map_object_client_action_id, and
    // three slots, enough for both toys.
    showcase->deserialize(json(R"({"client_action_id": 9, "reg_time": 1000, "slot_count": 3})"));
    // Of these arguments, the first, 1, is the id expected in toy_client_action_id_list and the
    // last, 100, the time expected in log_toy_autogen_start_time_list. The other toy gets 2 and
    // 200, so a value taken from the wrong toy is easy to recognize.
    Toy* walking = ToyMgr::instance()->addToy(1, 77, 0, 1, -1, 0, 0, 0, 0, 0, 100);
    Toy* crossing = ToyMgr::instance()->addToy(2, 78, 0, 1, -1, 0, 0, 0, 0, 0, 200);
    // The status marks the toy as taken by a cross. Both toys are added to the showcase in the
    // same way afterwards, so it is this status that must keep toy 2 out of the action.
    crossing->setAddData(json(R"({"status": "COMPOSITE"})"));
    showcase->addToy(walking, false);
    showcase->addToy(crossing, false);
    // The two lists run in parallel, one start time per toy id, so a skipped toy has to drop out
    // of both: [1] goes with [100], not with [100, 200]. The 40 coins and the time 123 go out as
    // passed, unlike in the actions that stamp the current time.
    const BuilderCase cases[] = {
        {"showcase coins",
         [showcase](Comm* c) { return c->tbToyMapObjectCoinAutogen(showcase, 40, 123); }, "/api/actions", true,
         R"({"name": "tb_toy_map_object_coin_autogen", "data": {"map_object_toy_list": [{"toy_client_action_id_list": [1],
             "log_toy_autogen_start_time_list": [100], "map_object_client_action_id": 9, "total_autogen_coin": 40,
             "get_coin_time": 123}]}})"},
    };
    for (const BuilderCase& c : cases) expectBuilt(c);
    // The client is logged in by now, so the refusal of the null showcase cannot be put down to a
    // missing login.
    EXPECT_FALSE(Comm::instance()->tbToyMapObjectCoinAutogen(nullptr, 1, 1));
}

TEST_F(CommBuilderThread, ToyLabActionsAreQueuedOnlyOnceLoggedIn) {
    Comm* client = Comm::instance();
    // The arguments are of the same kind as in the cases below, which are accepted after the
    // login. What makes these five calls return false, with nothing queued, is the missing login.
    EXPECT_FALSE(client->toyCompositeCombination(7, 9));
    EXPECT_FALSE(client->toyComposite(5, 6001, 1, 2));
    EXPECT_FALSE(client->toyCompositeStatus(5));
    EXPECT_FALSE(client->toyCompositeCompleteCost(5, 1000, 3));
    EXPECT_FALSE(client->toyCompositeReceive(5, 900, 1000));
    EXPECT_EQ(Comm::getRequestQueueSize(), 0u);

    logInAsDeveloper();
    // Ids above 32 bits, 80000000005 and 80000000001, must come through whole. complete_time and
    // received_time are the caller's 1700000000 and not the client's clock, hence no NOW in this
    // table. Receiving with target 0 keeps the 0 in the data, and it is the one action here that
    // waits for the next batch.
    const BuilderCase cases[] = {
        {"cross results", [](Comm* c) { return c->toyCompositeCombination(7, 9); }, "/api/actions", true,
         R"({"name": "toy_composite_combination_get", "data": {"list": [{"toy_id1": 7, "toy_id2": 9}]}})"},
        {"cross", [](Comm* c) { return c->toyComposite(80000000005, 6001, 80000000001, 2); }, "/api/actions", true,
         R"({"name": "toy_composite", "data": {"list": [{"client_action_id": 80000000005, "object_id": 6001,
             "toy_client_action_id1": 80000000001, "toy_client_action_id2": 2}]}})"},
        {"cross status", [](Comm* c) { return c->toyCompositeStatus(5); }, "/api/actions", true,
         R"({"name": "toy_composite_status_get", "data": {"list": [{"client_action_id": 5}]}})"},
        {"cross skip", [](Comm* c) { return c->toyCompositeCompleteCost(5, 1700000000, 3); }, "/api/actions", true,
         R"({"name": "toy_composite_complete_cost", "data": {"list": [{"client_action_id": 5, "complete_time": 1700000000,
             "complete_gem": 3}]}})"},
        {"cross receive into the storage", [](Comm* c) { return c->toyCompositeReceive(5, 0, 1700000000); }, "/api/actions",
         false, R"({"name": "toy_composite_receive_locate", "data": {"list": [{"client_action_id": 5,
             "target_client_action_id": 0, "received_time": 1700000000}]}})"},
        {"cross events, asked before login too", [](Comm* c) { return c->toyCompositeEventGet(); }, "/api/actions", true,
         R"({"name": "toy_composite_event_get"})"},
    };
    for (const BuilderCase& c : cases) expectBuilt(c);
}

TEST_F(CommBuilderThread, FriendListAndRequestActions) {
    logInAsDeveloper();
    // The calls that concern one user share a form, a list with the bare id, and differ in the
    // action's name; 5000000001 checks that the id is not cut to 32 bits. The search text sits as
    // "data" inside data. Its double quote must arrive as part of the string, so the text stays
    // one value, and an empty search is still sent, with an empty text.
    const BuilderCase cases[] = {
        {"friends", [](Comm* c) { return c->friendListGet(); }, "/api/actions", true, R"({"name": "friend_list_get"})"},
        {"requests received", [](Comm* c) { return c->friendWaitListGet(); }, "/api/actions", true,
         R"({"name": "friend_wait_list_get"})"},
        {"recommended", [](Comm* c) { return c->friendRecommendListGet(); }, "/api/actions", true,
         R"({"name": "friend_recommend_list_get"})"},
        {"visitors", [](Comm* c) { return c->visitorListGet(); }, "/api/actions", true, R"({"name": "visitor_list_get"})"},
        {"search, the text as a JSON string", [](Comm* c) { return c->friendSearch("ab\"'; --"); }, "/api/actions", true,
         R"({"name": "friend_search", "data": {"data": "ab\"'; --"}})"},
        {"search of nothing", [](Comm* c) { return c->friendSearch(""); }, "/api/actions", true,
         R"({"name": "friend_search", "data": {"data": ""}})"},
        {"request", [](Comm* c) { return c->friendApply(2001); }, "/api/actions", true,
         R"({"name": "friend_apply", "data": {"list": [2001]}})"},
        {"acceptance", [](Comm* c) { return c->friendAccept(2001); }, "/api/actions", true,
         R"({"name": "friend_accept", "data": {"list": [2001]}})"},
        {"rejection", [](Comm* c) { return c->friendReject(5000000001); }, "/api/actions", true,
         R"({"name": "friend_reject", "data": {"list": [5000000001]}})"},
        {"bookmark", [](Comm* c) { return c->friendBookmarkAdd(2001); }, "/api/actions", true,
         R"({"name": "friend_bookmark_add", "data": {"list": [2001]}})"},
        {"bookmark removed", [](Comm* c) { return c->friendBookmarkRemove(2001); }, "/api/actions", true,
         R"({"name": "friend_bookmark_remove", "data": {"list": [2001]}})"},
    };
    for (const BuilderCase& c : cases) expectBuilt(c);
}

TEST_F(CommBuilderThread, GiftActions) {
    logInAsDeveloper();
    // The recorder may already hold gift events from before this test, so the count taken here is
    // the base for the check after the cases.
    const std::size_t givenBefore = platform::analyticsRecorder().eventsNamed("te_give_gift").size();
    EnvMgr::instance()->setUserId(2001);
    // sendSocialGift takes receiver, toy and box in this order, 2001, 300001 and 2, while the data
    // lists the box before the toy; swapped arguments would show at once. The lists of the guide
    // town have action names of their own instead of a flag in the data. The gift and the badge
    // confirmation wait for the next batch, and the lists are sent at once.
    const BuilderCase cases[] = {
        {"gift sent", [](Comm* c) { return c->sendSocialGift(2001, 300001, 2); }, "/api/actions", false,
         R"({"name": "send_gift_box", "data": {"gift_send": [{"receiver_id": 2001, "gift_box_id": 2,
             "toy_client_action_id": 300001, "request_time": NOW}]}})"},
        {"gift badge seen", [](Comm* c) { return c->confirmGiftBadge(1); }, "/api/actions", false,
         R"({"name": "confirm_gift_badge", "data": {"gift_badge": [{"badge_type": 1}]}})"},
        {"sent gifts", [](Comm* c) { return c->sendSocialGiftBoxList(); }, "/api/actions", true,
         R"({"name": "send_gift_box_list"})"},
        {"gifts sent to the guide town", [](Comm* c) { return c->sendSocialGiftBoxListGuideTown(); }, "/api/actions", true,
         R"({"name": "send_gift_guide_box_list"})"},
        {"received gifts", [](Comm* c) { return c->receiveSocialGiftBoxList(); }, "/api/actions", true,
         R"({"name": "receive_gift_box_list"})"},
        {"gifts of the guide town", [](Comm* c) { return c->receiveSocialGiftBoxListGuideTown(); }, "/api/actions", true,
         R"({"name": "receive_gift_guide_box_list"})"},
        {"stamp card", [](Comm* c) { return c->socialGiftStampList(); }, "/api/actions", true,
         R"({"name": "gift_stamp_list_get"})"},
    };
    for (const BuilderCase& c : cases) expectBuilt(c);
    // The analytics event names the receiver and the box, not the toy.
    const std::vector<Json::Value> given = platform::analyticsRecorder().eventsNamed("te_give_gift");
    // Exactly one new event: the other six cases must not record a gift. The ASSERT also makes
    // sure that back() below has an element to return.
    ASSERT_EQ(given.size(), givenBefore + 1);
    EXPECT_EQ(given.back()["properties"]["friend_id"].asInt64(), 2001);
    EXPECT_EQ(given.back()["properties"]["gift_id"].asInt64(), 2);
}

// Has no login step, unlike the tests before and after it: the ranking requests are queued without
// one.
TEST_F(CommBuilderThread, RankingActions) {
    // The leaderboard requests put a single object under data, named leaderboard_put_data for the
    // score and leaderboard_get_data for the reads. A start of 0 is still written out next to its
    // count. Asking for no users keeps the key ranking_user_get_data with null, where the gacha
    // and the candy purchase drop data altogether for an empty list.
    const BuilderCase cases[] = {
        {"active board", [](Comm* c) { return c->leaderboardActiveGet(3); }, "/api/actions", true,
         R"({"name": "tb_leaderboard_active_get", "data": {"leaderboard_get_data": {"ranking_factor": 3}}})"},
        {"score", [](Comm* c) { return c->rankingScorePut("lb_block_game", 1200); }, "/api/actions", true,
         R"({"name": "tb_ranking_score_put", "data": {"leaderboard_put_data": {"leaderboard_id": "lb_block_game", "score": 1200}}})"},
        {"own score", [](Comm* c) { return c->rankingMyscoreGet("lb_block_game"); }, "/api/actions", true,
         R"({"name": "tb_ranking_myscore_get", "data": {"leaderboard_get_data": {"leaderboard_id": "lb_block_game"}}})"},
        {"top from 0", [](Comm* c) { return c->rankingTopRangeGet("lb_toy_collection", 0, 100); }, "/api/actions", true,
         R"({"name": "tb_ranking_top_range_get", "data": {"leaderboard_get_data": {"leaderboard_id": "lb_toy_collection",
             "start": 0, "count": 100}}})"},
        {"top further down", [](Comm* c) { return c->rankingTopRangeGet("lb_settlement_s2", 50, 50); }, "/api/actions", true,
         R"({"name": "tb_ranking_top_range_get", "data": {"leaderboard_get_data": {"leaderboard_id": "lb_settlement_s2",
             "start": 50, "count": 50}}})"},
        {"near", [](Comm* c) { return c->rankingMynearGet("lb_toy_collection", 100); }, "/api/actions", true,
         R"({"name": "tb_ranking_mynear_get", "data": {"leaderboard_get_data": {"leaderboard_id": "lb_toy_collection",
             "count": 100}}})"},
        {"users", [](Comm* c) { return c->rankingUserGet({"key-1", "key-2"}); }, "/api/actions", true,
         R"({"name": "tb_ranking_user_get", "data": {"ranking_user_get_data": {"user_key_list": ["key-1", "key-2"]}}})"},
        {"no users", [](Comm* c) { return c->rankingUserGet({}); }, "/api/actions", true,
         R"({"name": "tb_ranking_user_get", "data": {"ranking_user_get_data": null}})"},
    };
    for (const BuilderCase& c : cases) expectBuilt(c);
}

// The reward actions echo their own list's server action id, which may pass 2^63.
TEST_F(CommBuilderThread, MissionRewardActions) {
    logInAsDeveloper();
    // The id is 2^63 + 5, too large for a signed 64-bit integer, which would turn it negative. The
    // daily list gets it as a number.
    MissionMgr::instance()->setMissionData(MissionInfo::DAILY, json(R"({"server_action_id": 9223372036854775813})"));
    // Here the id comes as a string and holds 2^64 - 1, the largest unsigned 64-bit value, yet the
    // action must carry it as a number. The two lists have different ids, so a reward that took
    // the other list's id would not match.
    MissionMgr::instance()->setMissionData(MissionInfo::ACHIEVE, json(R"({"server_action_id": "18446744073709551615"})"));
    const BuilderCase cases[] = {
        {"daily reward", [](Comm* c) { return c->tbDailyMissionRewardGet(3); }, "/api/actions", true,
         R"({"name": "tb_daily_mission_reward", "data": {"mission_list": [{"slot": 3, "server_action_id": 9223372036854775813}]}})"},
        {"achievement reward", [](Comm* c) { return c->tbAchieveRewardGet(7); }, "/api/actions", true,
         R"({"name": "tb_achieve_mission_reward", "data": {"mission_list": [{"slot": 7, "server_action_id": 18446744073709551615}]}})"},
    };
    for (const BuilderCase& c : cases) expectBuilt(c);
}

// Both welcome rewards name the valid welcome-mission event: without one nothing is queued.
TEST_F(CommBuilderThread, WelcomeMissionRewardActions) {
    // Asked before the login and before this test loads its event, so both calls must return
    // false. The queue check after them shows that neither left an action behind.
    EXPECT_FALSE(Comm::instance()->welcomeMissionReward(8001));
    EXPECT_FALSE(Comm::instance()->welcomeMissionCompleteReward());
    EXPECT_EQ(Comm::getRequestQueueSize(), 0u);

    logInAsDeveloper();
    EventMgr::instance()->initInfo(json(R"({"eventinfo": {"WELCOME_MISSION": [{"event_id": 9501,
        "device_type": ["android"], "start_time": 0, "end_time": 4102444800}]}})"));
    // The entry loaded above has no target type, so it is set here separately. static_cast checks
    // nothing, so 9501 must be the id that was loaded as a WELCOME_MISSION.
    static_cast<WelcomeMissionEvent*>(EventMgr::instance()->getEventById(9501))->setData(json(R"({"target_type": "NEW"})"));
    // The mission's id 8001 goes into the data and again into the attachment. The event id 9501 is
    // not passed in: the client finds it by itself. The completion bonus names the event alone and
    // has no attachment.
    const BuilderCase cases[] = {
        {"a mission's reward", [](Comm* c) { return c->welcomeMissionReward(8001); }, "/api/actions", true,
         R"({"name": "welcome_mission_reward", "data": {"event_id_list": [{"event_id": 9501, "mission_id": 8001}]},
             "attachment": {"mission_id": 8001}})"},
        {"the completion bonus", [](Comm* c) { return c->welcomeMissionCompleteReward(); }, "/api/actions", true,
         R"({"name": "welcome_mission_complete_reward", "data": {"event_id_list": [{"event_id": 9501}]}})"},
    };
    for (const BuilderCase& c : cases) expectBuilt(c);
}

// The progress records go as the tutorial made them, other keys and all; the opening's end carries nothing.
TEST_F(CommBuilderThread, TutorialProgressActions) {
    logInAsDeveloper();
    // Each of the three progress methods has an action name of its own, and reqMyEventSet goes out
    // as my_story_event_set. An empty progress text is sent as it stands and is not taken for
    // nothing to send.
    const BuilderCase cases[] = {
        {"story progress", [](Comm* c) { return c->reqMyStorySet(json(R"({"data": "3:4:F,", "extra": [1]})")); },
         "/api/actions", true, R"({"name": "my_story_set", "data": {"data": "3:4:F,", "extra": [1]}})"},
        {"tutorial progress", [](Comm* c) { return c->reqMyTutorialSet(json(R"({"data": "7:12:T,"})")); },
         "/api/actions", true, R"({"name": "my_tutorial_set", "data": {"data": "7:12:T,"}})"},
        {"event progress", [](Comm* c) { return c->reqMyEventSet(json(R"({"data": ""})")); }, "/api/actions", true,
         R"({"name": "my_story_event_set", "data": {"data": ""}})"},
        {"the opening's end", [](Comm* c) { return c->initTutorialComplete(); }, "/api/actions", true,
         R"({"name": "initial_tutorial_complete"})"},
    };
    for (const BuilderCase& c : cases) expectBuilt(c);
}

// Other users' data by platform key and status by id; the 64-bit id goes unrounded.
TEST_F(CommBuilderThread, UserDataAndStatusActions) {
    logInAsDeveloper();
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; passed through
    // one, it would come out as 9007199254740992. The user key goes out inside an object, whereas
    // the id stands bare in its list.
    const BuilderCase cases[] = {
        {"user data", [](Comm* c) { return c->getUserInfo("zelo-user-77"); }, "/api/actions", true,
         R"({"name": "user_data_get", "data": {"userdata_list": [{"user_key": "zelo-user-77"}]}})"},
        {"user status", [](Comm* c) { return c->getUserStatus(9007199254740993); }, "/api/actions", true,
         R"({"name": "user_status_get", "data": {"user_list": [9007199254740993]}})"},
    };
    for (const BuilderCase& c : cases) expectBuilt(c);
}

// The review report carries nothing but its name.
TEST_F(CommBuilderThread, StoreReviewReport) {
    logInAsDeveloper();
    // A single case needs no table: it is built in the call and goes through the same checks as a
    // row. As the whole action is compared, an added data key would fail it.
    expectBuilt({"review done", [](Comm* c) { return c->tbUserReviewComplete(); }, "/api/actions", true,
                 R"({"name": "tb_user_review_complete"})"});
}

// The settings popup's actions: the five push switches as they stand, and the account deletion with no data.
TEST_F(CommBuilderThread, PushSwitchesAndTheAccountDeletion) {
    logInAsDeveloper();
    EnvMgr* env = EnvMgr::instance();
    // setUserPushConfig() takes no arguments and reads the switches from EnvMgr, so they are set
    // before the case runs. Neighbouring switches get opposite values, so an action that mixes up
    // two adjacent ones does not match.
    env->setPushActivate(true);
    env->setPushNightActivate(false);
    env->setPushCombiComplete(true);
    env->setPushToyFactoryComplete(false);
    env->setPushGlobalMessage(true);
    // All five switches go into one entry, and those that are off are sent as false instead of
    // being left out.
    const BuilderCase cases[] = {
        {"push switches", [](Comm* c) { return c->setUserPushConfig(); }, "/api/actions", true,
         R"({"name": "user_push_config_set", "data": {"list": [{"activate": true, "activate_night": false,
             "combi_complete": true, "toy_factory_complete": false, "global_message": true}]}})"},
        {"account deletion", [](Comm* c) { return c->userAccountDelete(); }, "/api/actions", true,
         R"({"name": "account_delete"})"},
    };
    for (const BuilderCase& c : cases) expectBuilt(c);
}

}  // namespace
}  // namespace comm_test
