// The map-object actions as the game's builders send them: each is accepted by default with one entry per
// record, carrying the record's client action id, and the batch is recorded as it was posted.
#include "tests/devserver/DevServerFixture.h"

namespace devserver_test {
namespace {

// Posts the map-object actions to the server and checks both the answer and the record of the
// request. The first test builds one batch from a table, in which each row holds an action's name,
// the data it sends and the data expected back, and then compares the answers with the rows by
// position. The second test scripts a refusal for one action and checks that another action in the
// same batch is still accepted. Both log in first, because a batch sent without a session is
// refused as a whole.
class DevServerMapObjectActionsThreadTest : public DevServerFixture {};

// One row of the table. The two data fields are JSON text and not parsed values: data is pasted
// into the request as it stands, and expected is parsed only when the answer is compared.
struct MapObjectAction {
    const char* name;
    const char* data;      // the action's "data"
    const char* expected;  // the element's "data"
};

// The order of the rows is the order of the batch and of its answers. A name may appear twice, as
// tb_object_delete does with a filled list and with null, so rows are told apart by position and
// not by name. Each record in an object_list gives one entry in result_list: two removals give two
// entries, each with its own client_action_id. A record without that id, as in the inventory
// sales, gives an entry holding only the result. A new row needs no other change, since the test
// takes its count from this array.
const MapObjectAction kActions[] = {
    {"tb_object_make",
     R"({"object_list": [{"client_action_id": 300001, "object_id": 1001, "reg_time": 0, "pos_x": 5, "pos_y": 70,
         "is_flip": false, "user_id": 1001, "object_level": 1}]})",
     R"({"result_list": [{"result": true, "client_action_id": 300001}]})"},
    {"tb_tutorial_object_make",
     R"({"object_list": [{"client_action_id": 300002, "object_id": 1001, "tutorial_id": 1, "tutorial_order_index": 2}]})",
     R"({"result_list": [{"result": true, "client_action_id": 300002}]})"},
    {"tb_object_discount_make", R"({"object_list": [{"client_action_id": 300003, "object_id": 1001, "event_id": 9}]})",
     R"({"result_list": [{"result": true, "client_action_id": 300003}]})"},
    {"tb_object_unlock_build_time_cost",
     R"({"object_list": [{"client_action_id": 200001, "openable_time": 1704067200, "build_gem": 3}]})",
     R"({"result_list": [{"result": true, "client_action_id": 200001}]})"},
    {"tb_object_open", R"({"object_list": [{"client_action_id": 200001, "opened_time": 1704067200}]})",
     R"({"result_list": [{"result": true, "client_action_id": 200001}]})"},
    {"tb_object_poll", R"({"object_list": [{"client_action_id": 200002, "object_id": 1002, "pos_x": 10, "pos_y": 76}]})",
     R"({"result_list": [{"result": true, "client_action_id": 200002}]})"},
    {"tb_object_keep", R"({"object_list": [{"client_action_id": 200002, "object_id": 1002, "del_time": 1704067200}]})",
     R"({"result_list": [{"result": true, "client_action_id": 200002}]})"},
    {"tb_object_move",
     R"({"object_list": [{"client_action_id": 200003, "object_id": 2001, "pos_x": 3, "pos_y": 82, "is_flip": true}]})",
     R"({"result_list": [{"result": true, "client_action_id": 200003}]})"},
    // a removal answers each listed pair
    {"tb_object_delete",
     R"({"object_list": [{"client_action_id": 200103, "object_id": 5001, "del_time": 1704067200},
                         {"client_action_id": 200104, "object_id": 5001, "del_time": 1704067200}]})",
     R"({"result_list": [{"result": true, "client_action_id": 200103}, {"result": true, "client_action_id": 200104}]})"},
    {"tb_object_delete_cost",
     R"({"object_list": [{"client_action_id": 200105, "object_id": 5002, "del_time": 1704067200}]})",
     R"({"result_list": [{"result": true, "client_action_id": 200105}]})"},
    // an empty removal list leaves "data" null: still one accepted entry
    {"tb_object_delete", "null", R"({"result_list": [{"result": true}]})"},
    {"tb_object_upgrade",
     R"({"object_list": [{"client_action_id": 200001, "object_id": 1001, "upgrade_level": 2, "request_time": 1704067200,
         "is_flash_upgrade": false, "is_upgrading": false, "flash_gem": 0}]})",
     R"({"result_list": [{"result": true, "client_action_id": 200001}]})"},
    {"tb_object_upgrade_cost", R"({"object_list": [{"client_action_id": 200001, "is_flash_upgrade": true, "flash_gem": 5}]})",
     R"({"result_list": [{"result": true, "client_action_id": 200001}]})"},
    // the upgrade-finish handler reads the building's id back
    {"tb_object_upgrade_finish",
     R"({"object_list": [{"client_action_id": 200001, "upgrade_level": 2, "finish_time": 1704067200}]})",
     R"({"result_list": [{"result": true, "client_action_id": 200001}]})"},
    {"tb_object_slot_extend",
     R"({"object_list": [{"client_action_id": 200001, "object_id": 1001, "slot_number": 3, "request_time": 1704067200}]})",
     R"({"result_list": [{"result": true, "client_action_id": 200001}]})"},
    {"tb_object_sell", R"({"object_list": [{"client_action_id": 200002, "sell_time": 1704067200}]})",
     R"({"result_list": [{"result": true, "client_action_id": 200002}]})"},
    // stored objects have no client action id
    {"tb_inventory_object_sell",
     R"({"object_list": [{"object_id": 1002, "object_level": 1, "sell_count": 2, "sell_time": 1704067200}]})",
     R"({"result_list": [{"result": true}]})"},
    {"tb_inventory_deco_object_sell", R"({"object_list": [{"object_id": 3002, "sell_count": 1, "sell_time": 1704067200}]})",
     R"({"result_list": [{"result": true}]})"},
    {"tb_deco_object_make", R"({"object_list": [{"client_action_id": 300004, "object_id": 3003, "pos_x": 8, "pos_y": 60}]})",
     R"({"result_list": [{"result": true, "client_action_id": 300004}]})"},
    {"tb_deco_object_discount_make", R"({"object_list": [{"client_action_id": 300005, "object_id": 3003, "event_id": 9}]})",
     R"({"result_list": [{"result": true, "client_action_id": 300005}]})"},
    {"tb_deco_object_make_cost", R"({"object_list": [{"client_action_id": 300006, "object_id": 3002}]})",
     R"({"result_list": [{"result": true, "client_action_id": 300006}]})"},
    {"tb_deco_object_move",
     R"({"object_list": [{"client_action_id": 200201, "object_id": 3002, "pos_x": 4, "pos_y": 72, "is_flip": false}]})",
     R"({"result_list": [{"result": true, "client_action_id": 200201}]})"},
    {"tb_deco_object_poll", R"({"object_list": [{"client_action_id": 300007, "object_id": 3101, "pos_x": 2, "pos_y": 60}]})",
     R"({"result_list": [{"result": true, "client_action_id": 300007}]})"},
    {"tb_deco_object_keep", R"({"object_list": [{"client_action_id": 200204, "object_id": 3101, "del_time": 1704067200}]})",
     R"({"result_list": [{"result": true, "client_action_id": 200204}]})"},
    {"tb_deco_object_unlock_build_time_cost",
     R"({"object_list": [{"client_action_id": 200203, "openable_time": 1704067200, "build_gem": 1}]})",
     R"({"result_list": [{"result": true, "client_action_id": 200203}]})"},
    {"tb_deco_object_open", R"({"object_list": [{"client_action_id": 200203, "opened_time": 1704067200}]})",
     R"({"result_list": [{"result": true, "client_action_id": 200203}]})"},
    {"tb_deco_object_sell", R"({"object_list": [{"client_action_id": 200202, "sell_time": 1704067200}]})",
     R"({"result_list": [{"result": true, "client_action_id": 200202}]})"},
};

// Joins the parts as plain text without escaping, so the name must not contain quotes and data
// must be valid JSON. A row with the name tb_object_delete and the data null becomes {"name":
// "tb_object_delete", "data": null}, where null is the JSON value and not a string.
std::string actionText(const MapObjectAction& action) {
    return std::string(R"({"name": ")") + action.name + R"(", "data": )" + action.data + "}";
}

TEST_F(DevServerMapObjectActionsThreadTest, EachIsAcceptedPerRecordAndRecordedAsPosted) {
    std::vector<std::string> texts;
    for (const MapObjectAction& action : kActions) texts.push_back(actionText(action));
    HttpClient client;
    // The session lives in this client's cookies, so the same client has to post the batch.
    // Without the login the answer would carry error_code 401.
    logIn(client);
    // Kept in a variable because the same text is compared with the server's record at the end.
    const std::string body = batchBody(texts);
    const Json::Value answer = json(client.post(url("/api/actions"), body).body);
    EXPECT_EQ(answer["error_code"].asInt(), 0);
    // This has to be an assertion that stops the test: the loop runs over the answer's size and
    // uses the index on kActions, so a longer answer would read past the end of the table.
    ASSERT_EQ(answer["result"].size(), std::size(kActions));
    for (Json::ArrayIndex i = 0; i < answer["result"].size(); ++i) {
        const MapObjectAction& action = kActions[i];
        // Adds the action's name to any failure in this round, since the index alone would not
        // show which row is meant.
        SCOPED_TRACE(action.name);
        const Json::Value& element = answer["result"][i];
        EXPECT_EQ(element["name"].asString(), action.name);
        // Each element has its own error_code beside the one for the whole batch, and both must be
        // 0.
        EXPECT_EQ(element["error_code"].asInt(), 0);
        // The whole value is compared, so an extra key fails as surely as a missing one. That
        // matters for rows without a client_action_id, where the entry must not contain the key at
        // all.
        EXPECT_EQ(element["data"], json(action.expected));
    }
    const auto recorded = server.requestsTo("/api/actions");
    // All the rows travel in a single post, so exactly one request is expected. The login went to
    // another path and is not counted.
    ASSERT_EQ(recorded.size(), 1u);
    // Both sides are parsed first, so spacing and key order do not matter. Only the actions are
    // compared; the data versions that batchBody adds are left out.
    EXPECT_EQ(json(recorded[0].body)["actions"], json(body)["actions"]);
}

TEST_F(DevServerMapObjectActionsThreadTest, ARefusedMoveRefusesEachOfItsRecordsAndLeavesTheOthersAccepted) {
    // The refusal is tied to the action's name and not to the path, so it applies inside the batch
    // and leaves tb_object_move alone.
    server.scriptAction("tb_deco_object_move", devserver::ScriptedReply::refusal("not there"));
    HttpClient client;
    logIn(client);
    // The refused action comes first, so the test also shows that the batch goes on after a
    // refusal.
    const Json::Value answer = json(client.post(url("/api/actions"), batchBody({
        R"({"name": "tb_deco_object_move", "data": {"object_list": [{"client_action_id": 200201, "pos_x": 4}]}})",
        R"({"name": "tb_object_move", "data": {"object_list": [{"client_action_id": 200003}]}})"})).body);
    // A refusal keeps the shape of an accepted answer: one entry for each record, with result
    // false, the scripted message and the record's own client_action_id. For the record 200201
    // that is one entry with the message "not there", from which the sender can tell which object
    // was refused.
    EXPECT_EQ(answer["result"][0]["data"], json(R"({"result_list": [
        {"result": false, "message": "not there", "client_action_id": 200201}]})"));
    // The second action is answered exactly as it would be without the refusal before it, with no
    // message in its entry.
    EXPECT_EQ(answer["result"][1]["data"], json(R"({"result_list": [{"result": true, "client_action_id": 200003}]})"));
}

}  // namespace
}  // namespace devserver_test
