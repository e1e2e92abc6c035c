// A new player's server: the own home comes from its "_new_player" fixture, the opening not done, until an
// "initial_tutorial_complete" is accepted; a refused one changes nothing, and a friend's town stays hers.
#include "tests/devserver/DevServerFixture.h"

namespace devserver_test {
namespace {

class DevServerNewPlayerThreadTest : public DevServerFixture {
protected:
    void SetUp() override {
        devserver::serverLog().setEcho(false);
        devserver::serverLog().clear();
        devserver::DevServerOptions options;
        options.newPlayer = true;
        ASSERT_TRUE(server.start(options));
    }
    // The opening flag of the home the server answers for `users`.
    bool openingDone(HttpClient& client, const char* users = "[]") {
        const Json::Value answer = json(
            client
                .post(url("/api/actions"),
                      batchBody({std::string(R"({"name": "user_home_get", "data": {"user_list": )") + users + "}}"}))
                .body);
        return answer["result"][0]["data"]["user_home_list"][0]["user_info"]["tutorial_completed"].asBool();
    }
    void completeOpening(HttpClient& client) {
        client.post(url("/api/actions"), batchBody({R"({"name": "my_tutorial_set", "data": {"data": "7:13:T,"}})",
                                                    R"({"name": "initial_tutorial_complete"})"}));
    }
};

TEST_F(DevServerNewPlayerThreadTest, TheNewPlayersHomeServesUntilTheOpeningsCompletionIsAccepted) {
    HttpClient client;
    logIn(client);
    EXPECT_FALSE(openingDone(client));
    EXPECT_FALSE(openingDone(client)) << "a home changes nothing";
    EXPECT_TRUE(openingDone(client, R"([{"target_id": 2001}])")) << "a friend's town is hers";

    server.scriptAction("initial_tutorial_complete", devserver::ScriptedReply::refusal("not yet"));
    completeOpening(client);
    EXPECT_FALSE(openingDone(client)) << "a refused completion";

    server.clearScripts();
    completeOpening(client);
    EXPECT_TRUE(openingDone(client));
    const Json::Value answer = json(client.post(url("/api/actions"), batchBody({R"({"name": "user_home_get"})"})).body);
    EXPECT_EQ(answer["result"][0]["data"]["user_home_list"][0]["my_tutorial"], json(R"({"data": "7:13:T,10003:2:T,"})"))
        << "today's home: the opening and its guide finished";
}

// Without the option the own home is today's from the first answer on.
class DevServerHomeThreadTest : public DevServerFixture {};

TEST_F(DevServerHomeThreadTest, WithoutANewPlayerTheHomeHasTheOpeningDone) {
    HttpClient client;
    logIn(client);
    const Json::Value answer = json(client.post(url("/api/actions"), batchBody({R"({"name": "user_home_get"})"})).body);
    EXPECT_TRUE(answer["result"][0]["data"]["user_home_list"][0]["user_info"]["tutorial_completed"].asBool());
}

}  // namespace
}  // namespace devserver_test
