// Answers to posted actions: the default accepted elements, scripted replies and envelope checks.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <sstream>

#include "devserver/ErrorCodes.h"
#include "tests/devserver/DevServerFixture.h"
#include "tests/support/CaseName.h"

namespace devserver_test {
namespace {

using devserver::ScriptedReply;

// Adds nothing to DevServerFixture; it gives the unparameterised tests below a suite name of their
// own. GoogleTest builds a fresh fixture object for each test, so members such as server are not
// carried from one test to the next.
class DevServerActionsThreadTest : public DevServerFixture {};

// Covers the shapes the default answer takes from the posted data. A list of records gives one
// element per record with its id echoed, an action without data gives one bare accepted element, a
// list that is present but empty gives an empty result_list, and a list of plain ids gives one
// element per id, so [7, 9] becomes collection_id 7 and 9.
TEST_F(DevServerActionsThreadTest, EveryActionOfABatchGetsAnAcceptedElementInOrder) {
    HttpClient client;
    logIn(client);
    const HttpResult result = client.post(url("/api/actions"), batchBody({
        R"({"name": "tb_object_move", "data": {"object_list": [{"client_action_id": 11}, {"client_action_id": 12}]}})",
        R"({"name": "account_delete"})",
        R"({"name": "user_ad_config_set", "data": {"list": [], "note": "no records"}})",
        R"({"name": "tb_toy_collection_get_reward", "data": {"collection_id_list": [7, 9]}})",
        R"({"name": "tb_toy_lock", "data": {"toy_client_action_id_list": [
            {"toy_client_action_id": 501, "toy_id": 41, "is_locked": true}]}})",
    }));
    ASSERT_EQ(result.code, CURLE_OK);
    EXPECT_EQ(result.status, 200);
    // Compares the whole body, so an extra or missing key fails as surely as a wrong value. That
    // is how the lock's answer is held to echo is_locked and toy_client_action_id while leaving
    // out the posted toy_id 41.
    EXPECT_EQ(json(result.body), json(R"({"error_code": 0, "result": [
        {"name": "tb_object_move", "error_code": 0, "data": {"result_list": [
            {"result": true, "client_action_id": 11}, {"result": true, "client_action_id": 12}]}},
        {"name": "account_delete", "error_code": 0, "data": {"result_list": [{"result": true}]}},
        {"name": "user_ad_config_set", "error_code": 0, "data": {"result_list": []}},
        {"name": "tb_toy_collection_get_reward", "error_code": 0, "data": {"result_list": [
            {"result": true, "collection_id": 7}, {"result": true, "collection_id": 9}]}},
        {"name": "tb_toy_lock", "error_code": 0, "data": {"result_list": [
            {"result": true, "toy_client_action_id": 501, "is_locked": true}]}}]})"));
}

// The tutorial's progress and the opening's end are taken as sent: one accepted element each, the posted
// progress kept in the server's recording for whoever asks what was saved.
TEST_F(DevServerActionsThreadTest, TheTutorialsProgressAndTheOpeningsEndAreAcceptedAndRecorded) {
    HttpClient client;
    logIn(client);
    // Drops the requests recorded so far, so that the single record expected further down can be
    // none other than the batch posted next.
    server.clearRequests();
    const HttpResult result = client.post(url("/api/actions"), batchBody({
        R"({"name": "my_tutorial_set", "data": {"data": "7:12:T,"}})",
        R"({"name": "my_story_set", "data": {"data": "1:3:F,"}})",
        R"({"name": "my_story_event_set", "data": {"data": ""}})",
        R"({"name": "initial_tutorial_complete"})",
    }));
    ASSERT_EQ(result.code, CURLE_OK);
    // These actions carry their progress as one string and not as a list of records, so each gets
    // a single accepted element without an id. The empty string of my_story_event_set counts as
    // accepted too, unlike an empty list, which would give no element.
    EXPECT_EQ(json(result.body), json(R"({"error_code": 0, "result": [
        {"name": "my_tutorial_set", "error_code": 0, "data": {"result_list": [{"result": true}]}},
        {"name": "my_story_set", "error_code": 0, "data": {"result_list": [{"result": true}]}},
        {"name": "my_story_event_set", "error_code": 0, "data": {"result_list": [{"result": true}]}},
        {"name": "initial_tutorial_complete", "error_code": 0, "data": {"result_list": [{"result": true}]}}]})"));
    // The recording keeps one entry per request, not per action: four actions in one batch make
    // one record with four entries under "actions". Both sizes are asserted before indexing,
    // because recorded[0] on an empty list would be undefined behaviour.
    const auto recorded = server.requestsTo("/api/actions");
    ASSERT_EQ(recorded.size(), 1u);
    const Json::Value actions = json(recorded[0].body)["actions"];
    ASSERT_EQ(actions.size(), 4u);
    EXPECT_EQ(actions[0]["data"]["data"].asString(), "7:12:T,");
    EXPECT_EQ(actions[3]["name"].asString(), "initial_tutorial_complete");
}

TEST_F(DevServerActionsThreadTest, AnActionWithAFixtureIsAnsweredFromIt) {
    HttpClient client;
    logIn(client);
    const Json::Value answer = json(client.post(url("/api/actions"), batchBody({
        R"({"name": "user_home_get", "data": {"user_list": [{"target_id": 1001}]}})"})).body);
    // The reference points into answer, which therefore has to stay a named variable for as long
    // as home is read. On a const Json::Value a missing key or index reads as null, so an absent
    // home shows up as user id 0 and a failed check, not as a crash.
    const Json::Value& home = answer["result"][0]["data"]["user_home_list"][0];
    EXPECT_EQ(home["user_info"]["user_id"].asInt(), 1001);
    EXPECT_TRUE(home["result"].asBool());
}

// A friend's town has a fixture of its own; any other town asked for is the player's.
TEST_F(DevServerActionsThreadTest, AFriendsHomeAndItsToysComeFromItsOwnFixtureElseTheOwnHome) {
    HttpClient client;
    logIn(client);
    // A friend's home is expected when the first target is the number 2001. An id without a
    // fixture (2002), an id sent as text, and an empty list fall back to the player's 1001. The
    // last case names 1001 first and 2001 second, and the home at index 0 is still the player's.
    const struct {
        const char* users;
        int64_t homeUser;
        int64_t firstToy;
    } cases[] = {
        {R"([{"target_id": 2001}])", 2001, 310001},
        {R"([{"target_id": 2002}])", 1001, 300001},
        {R"([{"target_id": "2001"}])", 1001, 300001},
        {R"([])", 1001, 300001},
        {R"([{"target_id": 1001}, {"target_id": 2001}])", 1001, 300001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.users);
        // The second action asks for 2001's toys by a bare id in every round, independently of the
        // home asked for next to it. With target 2002, for example, the home's own toys start at
        // 300001 while this request still gets 310001.
        const Json::Value answer = json(client.post(url("/api/actions"), batchBody({
            std::string(R"({"name": "user_home_get", "data": {"user_list": )") + c.users + "}}",
            R"({"name": "tb_toy_all_get", "data": {"user_list": [2001]}})"})).body);
        const Json::Value& result = answer["result"];
        // Two actions are posted but three results come back, because the toys of a home are
        // inserted right after it. The home is at index 0, its toys at 1 and the explicit toy
        // request at 2. The count stays 3 even in the case that names two targets.
        ASSERT_EQ(result.size(), 3u);
        const Json::Value& home = result[0]["data"]["user_home_list"][0];
        EXPECT_EQ(home["user_info"]["user_id"].asInt64(), c.homeUser);
        EXPECT_EQ(result[1]["data"]["result_list"][0]["toy_list"][0]["client_action_id"].asInt64(), c.firstToy)
            << "the home's toys follow its town";
        EXPECT_EQ(result[2]["data"]["result_list"][0]["toy_list"][0]["client_action_id"].asInt64(), 310001)
            << "asked by a bare id";
    }
}

TEST_F(DevServerActionsThreadTest, MirasTownShowsHerPictureAndRoomInHerGiftBox) {
    HttpClient client;
    logIn(client);
    const Json::Value answer = json(client.post(url("/api/actions"), batchBody({
        R"({"name": "user_home_get", "data": {"user_list": [{"target_id": 2001}]}})"})).body);
    const Json::Value& home = answer["result"][0]["data"]["user_home_list"][0];
    EXPECT_EQ(home["user_info"]["nickname"].asString(), "Mira");
    // The expected address is built with url(), so the picture has to be named on the running test
    // server itself; a bare path copied from a fixture would not match.
    EXPECT_EQ(home["user_info"]["img_url"].asString(), url("/cdn/portrait_2001.png"));
    // Room in the box is taken here as fewer than five waiting gifts: four entries pass, five
    // fail.
    EXPECT_LT(home["user_receive_gift_list"].size(), 5u);
}

TEST_F(DevServerActionsThreadTest, AProfileIsTheAskedUsersOwnFixtureWhenThereIsOneElseTheOwnCard) {
    // data is the complete value of the action's "data" key, braces included, which lets a case
    // leave the inner id out altogether with {}. shownUser is the user id the returned card must
    // carry.
    struct Case {
        const char* data;
        int64_t shownUser;
    };
    const Case cases[] = {
        {R"({"data": 2001})", 2001},  // Mira's own fixture
        {R"({"data": 2002})", 1001},  // no fixture of hers
        {R"({"data": 1001})", 1001},
        {R"({"data": "2001"})", 1001},  // not an id
        {R"({})", 1001},
    };
    HttpClient client;
    logIn(client);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        const std::string action = std::string(R"({"name": "user_profile_get", "data": )") + c.data + "}";
        const Json::Value answer = json(client.post(url("/api/actions"), batchBody({action})).body);
        const Json::Value& card = answer["result"][0]["data"]["result_list"][0];
        EXPECT_EQ(card["status"]["user_id"].asInt64(), c.shownUser);
        EXPECT_TRUE(card["result"].asBool());
    }
    // Mira's profile is asked for once more outside the table because the picture is a property of
    // her fixture alone; the table's other cases end on the player's card, for which no picture is
    // checked.
    const Json::Value mira = json(client.post(url("/api/actions"), batchBody({
        R"({"name": "user_profile_get", "data": {"data": 2001}})"})).body);
    EXPECT_EQ(mira["result"][0]["data"]["result_list"][0]["img_url"].asString(), url("/cdn/portrait_2001.png"));
}

TEST_F(DevServerActionsThreadTest, CandyActionsNameThePostedFactoryAndItsProductsComeFromTheBaseData) {
    HttpClient client;
    logIn(client);
    const char* const idListActions[] = {"tb_candy_make", "tb_candy_make_batch", "tb_tutorial_candy_make",
                                         "tb_candy_flash_complete", "tb_candy_receive"};
    // Holds the action texts in the order they are posted, and the checks below rely on it:
    // results 0 to 4 answer the five id-list actions and results 5 and 6 the two product queries.
    // A name added to either list shifts those bounds.
    std::vector<std::string> posted;
    for (const char* name : idListActions) {
        // Each action gets a factory id of its own, taken from the number of actions queued before
        // it. The text is complete before push_back grows the vector, so the first action names
        // 200011 and the fifth 200015, matching the 200011 + i looked for in the answers.
        posted.push_back(std::string(R"({"name": ")") + name + R"(", "data": {"candy_produce_list": [
            {"client_action_id": )" + std::to_string(200011 + posted.size()) + R"(, "object_id": 4001, "product_id": 301}]}})");
    }
    for (const char* name : {"tb_candy_product_get", "tb_candy_product_batch_get"}) {
        posted.push_back(std::string(R"({"name": ")") + name +
                         R"(", "data": {"candy_product_list": [{"client_action_id": 200012, "object_id": 4001}]}})");
    }
    const Json::Value answer = json(client.post(url("/api/actions"), batchBody(posted)).body);
    ASSERT_EQ(answer["result"].size(), posted.size());
    for (Json::ArrayIndex i = 0; i < 5; ++i) {
        SCOPED_TRACE(idListActions[i]);
        const Json::Value& entry = answer["result"][i]["data"]["result_list"][0];
        EXPECT_TRUE(entry["result"].asBool());
        EXPECT_EQ(entry["client_action_id_list"], json(("[" + std::to_string(200011 + i) + "]").c_str()));
    }
    // every product of the base data, as the base data prices it
    const Json::Value baseProducts = fixture("base_info.json")["tb_candy_product_list"];
    // Fixes the number of products, so that the comparison below cannot pass by finding two empty
    // lists equal. The offers are then compared with the base data position by position, which
    // makes their order part of what is checked.
    ASSERT_EQ(baseProducts.size(), 6u);
    for (Json::ArrayIndex i = 5; i < 7; ++i) {
        SCOPED_TRACE(answer["result"][i]["name"].asString());
        const Json::Value& entry = answer["result"][i]["data"]["result_list"][0];
        EXPECT_EQ(entry["factory_client_action_id"].asInt64(), 200012);
        const Json::Value& offered = entry["candy_product_list"];
        ASSERT_EQ(offered.size(), baseProducts.size());
        for (Json::ArrayIndex p = 0; p < offered.size(); ++p) {
            for (const char* key : {"product_id", "product_code", "currency_type", "currency_value"})
                EXPECT_EQ(offered[p][key], baseProducts[p][key]) << key;
            EXPECT_TRUE(offered[p]["is_makeable"].asBool());
        }
    }
}

// The home's timed buildings and candy factories, on the clock the login set.
TEST_F(DevServerActionsThreadTest, TheHomesConstructionEndsFiveSecondsAfterItAndItsFactoriesAreTheProductionsOnes) {
    HttpClient client;
    // Taken before the login, so the time measured from here can only be longer than the time the
    // server's clock has run since the login set it. That keeps the upper bound on openable_time
    // valid on a slow machine.
    const auto loggedIn = std::chrono::steady_clock::now();
    logIn(client);
    const Json::Value answer = json(client.post(url("/api/actions"), batchBody({
        R"({"name": "user_home_get", "data": {"user_list": [{"target_id": 1001}]}})",
        R"({"name": "tb_candy_produce_get"})"})).body);
    // The cast to whole seconds rounds down, and the added 1 makes up for it: 0.4 s gives 0 + 1 =
    // 1. The construction may then end anywhere from loginTime + 5 to loginTime + 6.
    const int64_t passed =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - loggedIn).count() + 1;
    const int64_t loginTime = fixture("actions/login.json")["server_time"].asInt64();
    // Indexes the home's buildings by id for the lookups below. Looking up an id that is not on
    // the map with [] inserts a null value, whose fields read as 0 or false. The references taken
    // from it stay valid, since std::map does not move its elements on insertion.
    std::map<int64_t, Json::Value> objects;
    for (const Json::Value& object : answer["result"][0]["data"]["user_home_list"][0]["tb_map_object_list"])
        objects[object["client_action_id"].asInt64()] = object;

    const Json::Value& built = objects[200013];
    EXPECT_EQ(built["object_id"].asInt(), 1001);
    EXPECT_FALSE(built["is_open"].asBool());
    EXPECT_EQ(built["opened_time"].asInt64(), 0);
    // The type is asserted before the range, printing the whole building on failure, because
    // asInt64 on something that is no number would throw instead of reporting what was sent.
    ASSERT_TRUE(built["openable_time"].isIntegral()) << built;
    EXPECT_GE(built["openable_time"].asInt64(), loginTime + 5);
    EXPECT_LE(built["openable_time"].asInt64(), loginTime + 5 + passed);
    const Json::Value records = fixture("base_info.json")["tb_object"];
    const auto showcase = std::find_if(records.begin(), records.end(),
                                       [](const Json::Value& record) { return record["object_id"].asInt() == 1001; });
    ASSERT_NE(showcase, records.end());
    // The purchase time has to lie exactly one build time before the opening. If the base data
    // gave 60 s and the building opened at 1700000005, reg_time would have to be 1699999945.
    // Comparing the difference keeps the check independent of how long the request took.
    EXPECT_EQ(built["openable_time"].asInt64() - built["reg_time"].asInt64(), (*showcase)["build_time"].asInt64())
        << "bought a build time before it opens";

    const Json::Value& upgraded = objects[200014];
    EXPECT_TRUE(upgraded["is_open"].asBool());
    EXPECT_TRUE(upgraded["is_upgrade"].asBool());
    EXPECT_LE(upgraded["upgradable_time"].asInt64(), loginTime) << "complete: its reward balloon shows";

    // each production names a factory of the home; the done one ended before the login, the other after
    std::map<int64_t, int64_t> completes;
    // The productions are read from index 2, although they were posted second, because the home's
    // toys take index 1.
    for (const Json::Value& production : answer["result"][2]["data"]["result_list"][0]["candy_produce_list"]) {
        const int64_t factory = production["client_action_id"].asInt64();
        SCOPED_TRACE(factory);
        EXPECT_EQ(production["object_id"].asInt(), 4001);
        EXPECT_EQ(objects[factory]["object_id"].asInt(), 4001);
        EXPECT_TRUE(objects[factory]["is_open"].asBool());
        completes[factory] = production["complete_time"].asInt64();
    }
    // The map is keyed by factory, so two productions naming the same factory would collapse into
    // one entry and fail here. The size is asserted first because the [] lookups after it would
    // otherwise read a missing factory as time 0.
    ASSERT_EQ(completes.size(), 2u);
    EXPECT_LE(completes[200011], loginTime);
    // The running production must end more than a minute after the login, so it cannot finish
    // while a client that has just logged in is still loading.
    EXPECT_GT(completes[200012], loginTime + 60);
}

TEST_F(DevServerActionsThreadTest, EveryHomeIsFollowedByItsToysInTheirBuildings) {
    HttpClient client;
    logIn(client);
    const Json::Value answer = json(client.post(url("/api/actions"), batchBody({
        R"({"name": "user_home_get", "data": {"user_list": [{"target_id": 1001}]}})",
        R"({"name": "tb_object_move", "data": {"object_list": [{"client_action_id": 11}]}})"})).body);
    const Json::Value& result = answer["result"];
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(result[0]["name"].asString(), "user_home_get");
    EXPECT_EQ(result[1]["name"].asString(), "tb_toy_all_get") << "no request of its own: it rides with the home";
    EXPECT_EQ(result[2]["name"].asString(), "tb_object_move");
    const Json::Value& toys = result[1]["data"]["result_list"][0]["toy_list"];
    ASSERT_EQ(toys.size(), 11u);
    const int64_t loginTime = 1700000000;  // the login fixture's server time
    const Json::Value& home = result[0]["data"]["user_home_list"][0];
    // Counts the toys per building id. The counts expected below, 2 + 2 + 1 + 3 + 3, add up to the
    // 11 toys asserted above, so no toy may sit in a building that the expected map leaves out.
    std::map<int64_t, int> inBuilding;
    int pastTheHour = 0;
    for (const Json::Value& toy : toys) {
        const int64_t building = toy["map_object_slot_id"].asInt64();
        ++inBuilding[building];
        // Counts the toys of building 200004 that had been generating for at least an hour at the
        // login: a start at or before 1699996400 counts, one second later does not. The building
        // holds two toys and exactly one of them has to be past the hour.
        if (building == 200004) pastTheHour += toy["autogen_start_time"].asInt64() + 3600 <= loginTime ? 1 : 0;
        // the building a toy names is on the map
        bool found = false;
        for (const Json::Value& object : home["tb_map_object_list"])
            found = found || object["client_action_id"].asInt64() == building;
        EXPECT_TRUE(found) << building;
    }
    // Each within its building's slots: the town hall's 3, the toy box's 7, the showcases' 2 and 3.
    EXPECT_EQ(inBuilding, (std::map<int64_t, int>{{200001, 2}, {200004, 2}, {200014, 1}, {200015, 3}, {200016, 3}}))
        << "the first showcase's two bears in the toy lab, the town hall, the opened showcase, the showcase with "
           "stored coins and the toy box";
    // Goes through the map's buildings to compare toys with slots. The lookup uses find, not [],
    // so that a building without toys is passed over and adds no zero entry to the counts.
    for (const Json::Value& object : home["tb_map_object_list"]) {
        const auto held = inBuilding.find(object["client_action_id"].asInt64());
        if (held != inBuilding.end()) {
            EXPECT_LE(held->second, object["slot_count"].asInt()) << held->first;
        }
    }
    EXPECT_EQ(pastTheHour, 1);
    // The toy start object is looked for in the home's static objects, a list separate from the
    // buildings the toys were matched against above.
    bool start = false;
    for (const Json::Value& object : result[0]["data"]["user_home_list"][0]["tb_static_map_object_list"])
        start = start || object["client_action_id"].asInt64() == 33006;
    EXPECT_TRUE(start) << "the toy start object";
}

// The home's toy-holding buildings: a showcase of each colour (the red one with coins stored, the blue one
// upgrading), the town hall of 3 slots and the toy box of 7, each next slot priced up to a last one; the
// representative toy is a record of its own.
TEST_F(DevServerActionsThreadTest, TheHomesToyBuildingsStandWithTheirRowsAndTheRepresentativeToyIsARecord) {
    HttpClient client;
    logIn(client);
    const Json::Value answer = json(client.post(url("/api/actions"), batchBody({
        R"({"name": "user_home_get", "data": {"user_list": [{"target_id": 1001}]}})",
        R"({"name": "tb_toy_represent_get"})"})).body);
    // The home, the toys that follow it and the representative toy make three results, which puts
    // the posted second action at index 2.
    ASSERT_EQ(answer["result"].size(), 3u);
    std::map<int64_t, Json::Value> objects;
    for (const Json::Value& object : answer["result"][0]["data"]["user_home_list"][0]["tb_map_object_list"])
        objects[object["client_action_id"].asInt64()] = object;
    EXPECT_EQ(objects[200015]["object_id"].asInt(), 1001);
    EXPECT_EQ(objects[200015]["coin_capacity"].asInt(), 120) << "coins waiting";
    EXPECT_EQ(objects[200017]["object_id"].asInt(), 1002);
    EXPECT_TRUE(objects[200017]["is_upgrade"].asBool());
    // 1700000000 is the login's server time. Together with is_upgrade this tells a running upgrade
    // from a finished one, such as building 200014, whose upgradable_time is not after the login.
    EXPECT_GT(objects[200017]["upgradable_time"].asInt64(), 1700000000) << "still upgrading at the login";
    EXPECT_EQ(objects[200004]["slot_count"].asInt(), 3);
    EXPECT_EQ(objects[200016]["object_id"].asInt(), 7001);
    EXPECT_EQ(objects[200016]["slot_count"].asInt(), 7);

    const Json::Value& represent = answer["result"][2];
    EXPECT_EQ(represent["name"].asString(), "tb_toy_represent_get");
    const Json::Value& record = represent["data"]["result_list"][0];
    EXPECT_TRUE(record["result"].asBool());
    EXPECT_EQ(record["client_action_id"].asInt64(), 300001);
    EXPECT_EQ(record["toy_id"].asInt(), 11);

    const Json::Value base = fixture("base_info.json");
    // Collects the slot numbers with a price for each object, in the order of the rows. The
    // vectors are compared as they stand, so a gap, a duplicate or a row out of order fails, and
    // so does a price beyond the last slot.
    std::map<int, std::vector<int>> priced;
    for (const Json::Value& row : base["tb_object_slot_price_list"]) priced[row["object_id"].asInt()].push_back(row["slot_number"].asInt());
    EXPECT_EQ(priced[6001], (std::vector<int>{4, 5, 6, 7, 8})) << "the town hall's slots after its 3";
    EXPECT_EQ(priced[7001], (std::vector<int>{8, 9, 10})) << "the toy box's slots after its 7";
}

// One scripted reply and the complete answer it must lead to. scriptKey is read as an action name
// or as a path depending on byAction, while postPath is where the batch goes; the untouched cases
// let the script and the batch differ on purpose.
struct ScriptCase {
    const char* name;
    bool byAction;        // else by path
    const char* scriptKey;  // action name or path pattern
    ScriptedReply reply;
    const char* postPath;
    const char* expected;
};

class DevServerScriptThreadTest : public DevServerFixture, public ::testing::WithParamInterface<ScriptCase> {};

// The script is set before the login and must still hold after it. Every case posts the same
// tb_object_keep record, so a difference between two answers comes from the script or the path.
TEST_P(DevServerScriptThreadTest, ScriptedReplyShapesTheAnswer) {
    const ScriptCase& c = GetParam();
    if (c.byAction) {
        server.scriptAction(c.scriptKey, c.reply);
    } else {
        server.scriptPath(c.scriptKey, c.reply);
    }
    HttpClient client;
    logIn(client);
    const HttpResult result = client.post(url(c.postPath), batchBody({
        R"({"name": "tb_object_keep", "data": {"object_list": [{"client_action_id": 5}]}})"}));
    ASSERT_EQ(result.code, CURLE_OK);
    EXPECT_EQ(json(result.body), json(c.expected)) << result.body;
}

// What the batch gets when no script applies to it. Both untouched cases expect exactly this,
// which shows that a script for another path or another action leaves the default answer alone.
const char* const kAccepted = R"({"error_code": 0, "result": [{"name": "tb_object_keep", "error_code": 0,
    "data": {"result_list": [{"result": true, "client_action_id": 5}]}}]})";

// The replies act at different depths. answer replaces the element's data, refusal keeps the
// echoed id and adds result false with the message, elementError changes the element's error_code
// and leaves its data as accepted, and answerError sets the outer error_code and empties the
// result list.
INSTANTIATE_TEST_SUITE_P(Replies, DevServerScriptThreadTest, ::testing::Values(
    ScriptCase{"answer", true, "tb_object_keep", ScriptedReply::answer(json(R"({"shop": [1, 2]})")),
               "/api/shop_actions",
               R"({"error_code": 0, "result": [{"name": "tb_object_keep", "error_code": 0, "data": {"shop": [1, 2]}}]})"},
    ScriptCase{"refusal", true, "tb_object_keep", ScriptedReply::refusal("sold out"), "/api/shop_actions",
               R"({"error_code": 0, "result": [{"name": "tb_object_keep", "error_code": 0, "data": {"result_list": [
                   {"result": false, "message": "sold out", "client_action_id": 5}]}}]})"},
    ScriptCase{"elementError", true, "tb_object_keep", ScriptedReply::elementError(devserver::kDuplicatedSerialCode),
               "/api/shop_actions",
               R"({"error_code": 0, "result": [{"name": "tb_object_keep", "error_code": 150001,
                   "data": {"result_list": [{"result": true, "client_action_id": 5}]}}]})"},
    ScriptCase{"answerError", true, "tb_object_keep", ScriptedReply::answerError(devserver::kUpgradeCode),
               "/api/shop_actions", R"({"error_code": 1602, "result": []})"},
    ScriptCase{"pathError", false, "/api/shop_actions", ScriptedReply::answerError(7), "/api/shop_actions",
               R"({"error_code": 7, "result": []})"},
    ScriptCase{"otherPathUntouched", false, "/api/shop_actions", ScriptedReply::answerError(7), "/api/actions",
               kAccepted},
    ScriptCase{"otherActionUntouched", true, "tb_gemshop_get", ScriptedReply::refusal("no"), "/api/shop_actions",
               kAccepted}),
    testkit::CaseName());

// A cross echoes its lab and toys, the toys' ids read from the home's toys, and ends 20 s on into ball 501.
TEST_F(DevServerActionsThreadTest, ACrossEchoesItsLabAndToysAndEndsTwentySecondsOn) {
    HttpClient client;
    logIn(client);
    // Toy 300010 is among the home's toys and 77 is not. The cross is accepted all the same:
    // toy_id1 is looked up as 11 and toy_id2 comes back as 0.
    const Json::Value answer = json(client.post(url("/api/actions"), batchBody({
        R"({"name": "toy_composite", "data": {"list": [{"client_action_id": 200030, "object_id": 9201,
            "toy_client_action_id1": 300010, "toy_client_action_id2": 77}]}})"})).body);
    const Json::Value& entry = answer["result"][0]["data"]["result_list"][0];
    EXPECT_TRUE(entry["result"].asBool()) << answer.toStyledString();
    EXPECT_EQ(entry["client_action_id"].asInt64(), 200030);
    EXPECT_EQ(entry["toy_client_action_id1"].asInt64(), 300010);
    EXPECT_EQ(entry["toy_id1"].asInt(), 11);
    EXPECT_EQ(entry["toy_id2"].asInt(), 0) << "no such toy at home";
    EXPECT_EQ(entry["result_toy_ball_id"].asInt(), 501);
    EXPECT_GE(entry["start_time"].asInt64(), 1700000000);
    // The start moves with the server's clock, so the duration is checked as a difference: a cross
    // started at 1700000002 ends at 1700000022.
    EXPECT_EQ(entry["complete_time"].asInt64() - entry["start_time"].asInt64(), 20);
}

TEST_F(DevServerActionsThreadTest, EachDrawnMachineGivesItsThreePrizes) {
    // The prizes are the same for each machine and for both ways of drawing. Two machine ids
    // therefore give two entries of three prizes each, not one merged list of six, and the order
    // within reward_list counts.
    const Json::Value prizes = json(R"([{"type": "ITEM", "id": 503, "value": 1, "rank": "S"},
        {"type": "CURRENCY", "id": 2, "value": 100, "rank": "B"}, {"type": "OBJECT", "id": 3001, "value": 1, "rank": "C"}])");
    for (const char* name : {"tb_gacha_pick", "tb_gacha_pick_cost"}) {
        SCOPED_TRACE(name);
        HttpClient client;
        logIn(client);
        const Json::Value answer = json(client.post(url("/api/actions"), batchBody({
            std::string(R"({"name": ")") + name + R"(", "data": {"gacha_id_list": [101, 201]}})"})).body);
        const Json::Value& list = answer["result"][0]["data"]["result_list"];
        // One entry per machine, in the order the ids were posted: 101 first, then 201. The count
        // is asserted so that the loop cannot pass over an empty list.
        ASSERT_EQ(list.size(), 2u) << answer.toStyledString();
        for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
            EXPECT_TRUE(list[i]["result"].asBool());
            EXPECT_EQ(list[i]["gacha_id"].asInt(), i == 0 ? 101 : 201);
            EXPECT_EQ(list[i]["reward_list"], prizes);
        }
    }
}

// The block answers follow the request: the inventory fixture holds nine small red (701) and five small
// blue (711) blocks; what a combine or an exchange moved holds until the next login, never below 0.
TEST_F(DevServerActionsThreadTest, BlockCombinesAndExchangesAreBuiltFromWhatWasPostedAndTheBlocksHeld) {
    // posted is the label shown when a step fails, not the request; the request text is the first
    // half of the pair that holds the step. blocks is null for a refused step, and item is 0 for a
    // step that is no exchange.
    struct Step {
        const char* posted;
        bool accepted;
        const char* blocks;  // the entry's "inventory_block_item_list" when accepted
        int item;            // the entry's "item_id" and "item_own_count" of an exchange
        int itemCount;
    };
    const auto combine = [](const char* record) {
        return std::string(R"({"name": "tb_block_combine", "data": {"block_assembly_list": [)") + record + "]}}";
    };
    const auto exchange = [](int item) {
        return std::string(R"({"name": "tb_block_exchange", "data": {"block_exchange_list": [{"item_id": )") +
               std::to_string(item) + "}]}}";
    };
    // The steps share one login and their order matters, as each starts from the blocks the last
    // one left. Block 701 goes 9, 3 after six are combined, 1 after the first ticket and 0 after
    // the second, where 1 - 2 stops at zero. Block 702 goes from 2 made to 1, and 711 from 5 to 0.
    // The refused steps change nothing.
    const std::vector<std::pair<std::string, Step>> steps{
        {combine(R"({"block_id": 799, "combine_count": 1})"), {"unknown block", false, nullptr, 0, 0}},
        {combine(R"({"block_id": 701, "combine_count": 1})"), {"the smallest block is made of none", false, nullptr, 0, 0}},
        {combine(R"({"block_id": 702, "combine_count": 0})"), {"no block to make", false, nullptr, 0, 0}},
        {combine(R"({"block_id": 702, "combine_count": 2})"),
         {"six tiny reds make two", true, R"([{"block_id": 702, "block_own_count": 2}, {"block_id": 701, "block_own_count": 3}])", 0, 0}},
        {exchange(501),
         {"one small red and five blue for the bear's ball", true,
          R"([{"block_id": 702, "block_own_count": 1}, {"block_id": 711, "block_own_count": 0}])", 501, 4}},
        {exchange(601),
         {"the expansion ticket takes two tiny reds", true, R"([{"block_id": 701, "block_own_count": 1}])", 601, 1}},
        {exchange(601),
         {"the game judges what is held: one tiny red goes, none is left", true,
          R"([{"block_id": 701, "block_own_count": 0}])", 601, 2}},
        {exchange(502), {"the cat's ball has no exchange", false, nullptr, 0, 0}},
    };
    HttpClient client;
    logIn(client);
    for (const auto& [posted, step] : steps) {
        SCOPED_TRACE(step.posted);
        const Json::Value answer = json(client.post(url("/api/actions"), batchBody({posted})).body);
        const Json::Value& list = answer["result"][0]["data"]["result_list"];
        ASSERT_EQ(list.size(), 1u) << answer.toStyledString();
        EXPECT_EQ(list[0]["result"].asBool(), step.accepted) << answer.toStyledString();
        // A refusal must carry some message, but its wording is left open. Skipping the rest also
        // keeps the null blocks of a refused step away from json().
        if (!step.accepted) {
            EXPECT_FALSE(list[0]["message"].asString().empty());
            continue;
        }
        EXPECT_EQ(list[0]["inventory_block_item_list"], json(step.blocks));
        if (step.item) {
            EXPECT_EQ(list[0]["item_id"].asInt(), step.item);
            EXPECT_EQ(list[0]["item_own_count"].asInt(), step.itemCount) << "the home's toy balls and those exchanged";
        }
    }
    // The same session's blocks were used up by the steps above, so without a reset this exchange
    // would leave 0. Starting again from nine, the ticket's two leave 7.
    logIn(client);
    const Json::Value again = json(client.post(url("/api/actions"), batchBody({exchange(601)})).body);
    EXPECT_EQ(again["result"][0]["data"]["result_list"][0]["inventory_block_item_list"],
              json(R"([{"block_id": 701, "block_own_count": 7}])"))
        << "a login starts again from the inventory fixture";
}

// Both scripts apply to tb_object_sell, and the one set for the action decides. tb_object_keep, in
// the same batch, has no script of its own and falls to the path's, so the choice is made per
// action and not per request.
TEST_F(DevServerActionsThreadTest, AnActionScriptWinsOverItsPathScript) {
    server.scriptPath("/api/actions", ScriptedReply::refusal("path"));
    server.scriptAction("tb_object_sell", ScriptedReply::refusal("action"));
    HttpClient client;
    logIn(client);
    const Json::Value answer = json(client.post(url("/api/actions"), batchBody({
        R"({"name": "tb_object_sell"})", R"({"name": "tb_object_keep"})"})).body);
    EXPECT_EQ(answer["result"][0]["data"]["result_list"][0]["message"].asString(), "action");
    EXPECT_EQ(answer["result"][1]["data"]["result_list"][0]["message"].asString(), "path");

    // Removes both kinds of script at once: tb_object_sell was covered by its own and by the
    // path's, and would still be refused if either remained. The client stays logged in.
    server.clearScripts();
    const Json::Value cleared = json(client.post(url("/api/actions"), batchBody({R"({"name": "tb_object_sell"})"})).body);
    EXPECT_TRUE(cleared["result"][0]["data"]["result_list"][0]["result"].asBool());
}

TEST_F(DevServerActionsThreadTest, OneActionWithAnAnswerErrorFailsTheWholeBatch) {
    // The failing action is posted second, after one that would be accepted alone. The result list
    // is empty nevertheless, so no partial answer is left for the actions before the error.
    server.scriptAction("tb_object_open", ScriptedReply::answerError(devserver::kSessionEndedCode));
    HttpClient client;
    logIn(client);
    const Json::Value answer = json(client.post(url("/api/actions"), batchBody({
        R"({"name": "tb_object_keep"})", R"({"name": "tb_object_open"})"})).body);
    EXPECT_EQ(answer, json(R"({"error_code": 401, "result": []})"));
}

TEST_F(DevServerActionsThreadTest, AWholeAnswerScriptIsTheAnswerWhateverItsShape) {
    // Shapes a normal answer never has: a text where the result list belongs, a result with no
    // error_code and malformed elements, and a bare array. They must reach the client unchanged
    // and with status 200.
    const char* const answers[] = {R"({"error_code": 0, "result": "text"})", R"({"result": [5, {"name": 7}]})", "[]"};
    HttpClient client;
    logIn(client);
    for (const char* text : answers) {
        SCOPED_TRACE(text);
        // Scripting the same action again replaces its earlier reply, which lets each round expect
        // its own text without clearing in between. The script sits on the second action and still
        // takes the place of the whole batch's answer.
        server.scriptAction("tb_object_open", ScriptedReply::wholeAnswer(json(text)));
        const HttpResult result = client.post(url("/api/actions"), batchBody({
            R"({"name": "tb_object_keep"})", R"({"name": "tb_object_open"})"}));
        EXPECT_EQ(result.status, 200);
        EXPECT_EQ(json(result.body), json(text));
    }
}

// A request that has to be turned down before any action is answered. body is a std::string and
// not a literal pointer because the deeply nested case is built at run time.
struct EnvelopeCase {
    const char* name;
    const char* path;
    std::string body;
};

class DevServerEnvelopeThreadTest : public DevServerFixture, public ::testing::WithParamInterface<EnvelopeCase> {};

// The login comes first so that the refusal is about the body and not about a missing session. The
// rejection shows in three places: the HTTP status, an answer without "result", and a "bad
// request" entry in the server's log.
TEST_P(DevServerEnvelopeThreadTest, ABodyThatBreaksTheEnvelopeIsABadRequest) {
    HttpClient client;
    logIn(client);
    const HttpResult result = client.post(url(GetParam().path), GetParam().body);
    ASSERT_EQ(result.code, CURLE_OK);
    EXPECT_EQ(result.status, devserver::kBadRequestStatus);
    EXPECT_FALSE(json(result.body).isMember("result"));
    EXPECT_TRUE(devserver::serverLog().contains("bad request"));
}

// Where a body is a readable object, it breaks one rule and keeps the rest in order, so the
// refusal can be traced to that rule: "actions" as an object comes with all three versions, and
// the missing version comes with a valid empty list. The nested case is 5000 opening brackets and
// must be answered like the others.
INSTANTIATE_TEST_SUITE_P(Bodies, DevServerEnvelopeThreadTest, ::testing::Values(
    EnvelopeCase{"notJson", "/api/actions", "{\"actions\": ["},
    EnvelopeCase{"notAnObject", "/api/actions", "[1, 2]"},
    EnvelopeCase{"deeplyNested", "/api/actions", std::string(5000, '[')},
    EnvelopeCase{"actionsNotAnArray", "/api/actions", R"({"actions": {}, "baseinfo_version": 1, "eventinfo_version": 1, "geminfo_version": 1})"},
    EnvelopeCase{"actionWithoutName", "/api/actions", R"({"actions": [{"data": {}}], "baseinfo_version": 1, "eventinfo_version": 1, "geminfo_version": 1})"},
    EnvelopeCase{"missingGemVersion", "/api/shop_actions", R"({"actions": [], "baseinfo_version": 1, "eventinfo_version": 1})"},
    EnvelopeCase{"versionAsText", "/api/login", R"({"baseinfo_version": "1", "eventinfo_version": 1, "geminfo_version": 1})"}),
    testkit::CaseName());


// The store's back end books a purchase with the server; the gem list counts it in that product's
// "user_count", once per order, whatever the number of lists asked for.
TEST_F(DevServerActionsThreadTest, AStorePurchaseIsCountedOnceInItsProductsUserCount) {
    HttpClient client;
    logIn(client);
    // Posts a new gem list request on each call, so every call shows the counts the server holds
    // at that moment. Only the first list of the answer is read, and its products are keyed by
    // product_id.
    const auto userCounts = [&] {
        const Json::Value answer = json(client.post(url("/api/shop_actions"), batchBody({
            R"({"name": "tb_gemshop_get", "data": {"gemshop_list": [{"app_store_code": "GOOGLE", "country_code": "KR"}]}})"})).body);
        std::map<std::string, int> counts;
        for (const Json::Value& entry : answer["result"][0]["data"]["result_list"][0]["item_list"])
            counts[entry["product_id"].asString()] = entry["user_count"].asInt();
        return counts;
    };
    // at() is used in place of [] because a product missing from the list would otherwise read as
    // 0 and satisfy this check; at() throws and fails the test.
    ASSERT_EQ(userCounts().at("gem_100"), 0);
    // Order order-1 is booked twice and order-2 once. The order id decides what counts, so three
    // calls for the same product raise its count from 0 to 2.
    server.recordStorePurchase("gem_100", "order-1");
    server.recordStorePurchase("gem_100", "order-1");
    server.recordStorePurchase("gem_100", "order-2");
    const auto counted = userCounts();
    EXPECT_EQ(counted.at("gem_100"), 2);
    EXPECT_EQ(counted.at("gem_550"), 0) << "another product is untouched";
    EXPECT_EQ(userCounts().at("gem_100"), 2) << "asking again counts nothing more";
}

// A coin or candy sale names the shop entry it sold and says it went through the shop.
TEST_F(DevServerActionsThreadTest, ACurrencySaleNamesItsShopEntryAndIsAShopSale) {
    HttpClient client;
    logIn(client);
    for (const char* action : {"tb_coinshop_buy_cost", "tb_candyshop_buy_cost"}) {
        SCOPED_TRACE(action);
        const Json::Value answer = json(client.post(url("/api/shop_actions"), batchBody({
            std::string(R"({"name": ")") + action + R"(", "data": {"shop_list": [101]}})"})).body);
        // The id posted inside shop_list comes back as a single shop_id. The whole data is
        // compared, so is_shop has to be present and the posted list must not be echoed.
        EXPECT_EQ(answer["result"][0]["data"], json(R"({"result_list": [{"result": true, "shop_id": 101, "is_shop": true}]})"));
    }
}

// An energy purchase names the offer it sold, as that offer's first purchase.
TEST_F(DevServerActionsThreadTest, AnEnergyPurchaseNamesItsOfferBoughtOnce) {
    HttpClient client;
    logIn(client);
    // shop_id is posted here as a plain number and not in a list, and still yields one element.
    // Nothing was bought earlier in this test, so purchased_count is 1.
    const Json::Value answer = json(client.post(url("/api/actions"), batchBody({
        R"({"name": "tb_energy_shop_buy_cost", "data": {"shop_id": 1}})"})).body);
    EXPECT_EQ(answer["result"][0]["data"], json(R"({"result_list": [{"result": true, "shop_id": 1, "purchased_count": 1}]})"));
}

}  // namespace
}  // namespace devserver_test
