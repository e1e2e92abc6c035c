// The toy factory's open and gather answers: an opened slot's toy keeps the slot's id; a gathered toy gets
// the id after the highest one posted or answered since the login, never one below the login's own.
#include <algorithm>
#include <functional>

#include "tests/devserver/DevServerFixture.h"

namespace devserver_test {
namespace {

class DevServerToyActionsThreadTest : public DevServerFixture {
protected:
    // Sends the actions as one batch and parses the answer. The client must have logged in before,
    // or the answer is the session error and has no results to look into.
    Json::Value post(HttpClient& client, std::vector<std::string> actions) {
        return json(client.post(url("/api/actions"), batchBody(actions)).body);
    }
    // `element` is the action's place in the batch, `entry` the toy's place within that action's
    // list. A missing member reads as null, which becomes 0 as a number and so fails the
    // comparison with an expected id.
    static Json::Value gatheredId(const Json::Value& answer, Json::ArrayIndex element, Json::ArrayIndex entry) {
        return answer["result"][element]["data"]["result_list"][entry]["toy_client_action_id"];
    }
    // The ids in here all lie below the login's id, so posting this gather does not itself raise
    // the next id, and it can be repeated to read the count.
    static constexpr const char* kGather =
        R"({"name": "tb_map_toy_gather", "data": {"map_toy_list": [{"map_toy_client_action_id": 200403,
            "from_map_object_client_action_id": 200401, "to_map_object_client_action_id": 200013,
            "gather_time": 1700000100}]}})";
};

TEST_F(DevServerToyActionsThreadTest, AnOpenedSlotsToyKeepsTheSlotsIdAndIsNotNew) {
    HttpClient client;
    logIn(client);
    const Json::Value answer = post(client, {R"({"name": "tb_map_toy_open", "data": {"map_toy_list": [
        {"map_toy_client_action_id": 200402, "from_map_object_client_action_id": 200401, "open_time": 1700000050}]}})"});
    // The whole data object is compared, so an additional member in the answer fails the test too.
    // Slot 200402 gives toy 200402.
    EXPECT_EQ(answer["result"][0]["data"], json(R"({"result_list": [{"result": true, "toy_client_action_id": 200402,
        "is_new": false, "toy_set_event_list": []}]})"));
}

TEST_F(DevServerToyActionsThreadTest, AGatheredToyTakesTheIdAfterEveryOneSeenSinceTheLogin) {
    const Json::Value login = fixture("actions/login.json");
    // Taken from the fixture, so the first case follows when the login's id there is changed.
    const int64_t loginId = login["client_action_id"].asInt64();
    struct Case {
        const char* label;
        std::vector<std::string> before;  // batches posted after the login, before the gather
        int64_t expected;
    };
    // In the second case the made toy's 400007 is the highest id seen, so the gather gets 400008.
    // In the third the ids sit in a plain list, where 400021 is the highest and 400022 follows.
    const Case cases[] = {
        {"only the home's ids seen: the login's", {}, loginId},
        {"a toy made: one above it",
         {R"({"name": "tb_map_toy_make", "data": {"map_toy_list": [{"client_action_id": 400007, "map_object_client_action_id": 200401,
             "toy_id": 11, "slot_id": 4}]}})"},
         400008},
        {"an id list counts too",
         {R"({"name": "tb_toy_get", "data": {"toy_client_action_id_list": [400003, 400021]}})"}, 400022},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HttpClient client;
        // A login starts the count again, so a case depends only on its own batches and not on the
        // ids of the case before.
        logIn(client);
        // One request per action: the ids must be remembered from one batch to the next.
        for (const std::string& action : c.before) post(client, {action});
        const Json::Value answer = post(client, {kGather});
        EXPECT_EQ(gatheredId(answer, 0, 0).asInt64(), c.expected);
        // The id just answered is seen: the next gather counts on.
        EXPECT_EQ(gatheredId(post(client, {kGather}), 0, 0).asInt64(), c.expected + 1);
    }
}

TEST_F(DevServerToyActionsThreadTest, SeveralGathersInOneBatchEachTakeTheirOwnId) {
    HttpClient client;
    logIn(client);
    // Both posted ids count before the first toy is answered: the highest is 400003, so the
    // entries get 400004 and 400005. Counting entry by entry would give the first one 400003, an
    // id already in use.
    const Json::Value answer = post(client, {R"({"name": "tb_map_toy_gather", "data": {"map_toy_list": [
        {"map_toy_client_action_id": 400002}, {"map_toy_client_action_id": 400003}]}})"});
    EXPECT_EQ(gatheredId(answer, 0, 0).asInt64(), 400004);
    EXPECT_EQ(gatheredId(answer, 0, 1).asInt64(), 400005);
    // A later login starts again from its own id.
    logIn(client);
    // The 400005 answered above no longer counts after the new login, and the gather's own ids are
    // lower, so the login's 400001 comes out.
    EXPECT_EQ(gatheredId(post(client, {kGather}), 0, 0).asInt64(), 400001);
}

// Guards the fixtures against each other: the first gathered toy takes the login's id itself, so
// an id as high in the home would end up on two objects.
TEST_F(DevServerToyActionsThreadTest, TheLoginsIdLiesAboveEveryIdOfTheHome) {
    const Json::Value login = fixture("actions/login.json");
    int64_t highest = 0;
    // A std::function, because the lambda has to call itself by name; it captures itself and
    // `highest` by reference.
    std::function<void(const Json::Value&)> walk = [&](const Json::Value& value) {
        if (value.isArray()) {
            for (const Json::Value& element : value) walk(element);
        } else if (value.isObject()) {
            for (const std::string& key : value.getMemberNames()) {
                const Json::Value& member = value[key];
                // Looks for the text anywhere in the key, so longer names such as
                // "map_object_client_action_id" count as well.
                if (key.find("client_action_id") != std::string::npos && member.isInt64())
                    highest = std::max<int64_t>(highest, member.asInt64());
                walk(member);
            }
        }
    };
    for (const char* file : {"actions/user_home_get.json", "actions/tb_toy_all_get.json"})
        walk(fixture(file));
    // Strictly above: an equal id would already be taken.
    EXPECT_GT(login["client_action_id"].asInt64(), highest);
}

}  // namespace
}  // namespace devserver_test
