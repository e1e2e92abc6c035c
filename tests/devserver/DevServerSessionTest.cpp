// The session cookie: set by an accepted login, required by every later action.
#include "devserver/ErrorCodes.h"
#include "tests/devserver/DevServerFixture.h"

namespace devserver_test {
namespace {

using devserver::ScriptedReply;

// Compared as parsed JSON, so the spacing and key order of the server's answer do not matter.
const char* const kSessionEnded = R"({"error_code": 401, "result": []})";
// The same batch is posted with and without a session, so a different answer can only come from
// the session.
const std::string kOneAction = batchBody({R"({"name": "tb_object_keep"})"});
// The global message call takes a single named object with the versions added, not a batch of
// actions.
const std::string kGlobalMessage = devserver::writeJson(withVersions(json(R"({"name": "globalmessage"})")));

class DevServerSessionThreadTest : public DevServerFixture {};

TEST_F(DevServerSessionThreadTest, ActionsWithoutALoginGetTheSessionEndedError) {
    HttpClient client;
    for (const char* path : {"/api/actions", "/api/shop_actions"}) {
        EXPECT_EQ(json(client.post(url(path), kOneAction).body), json(kSessionEnded)) << path;
    }
    EXPECT_EQ(json(client.post(url("/api/globalmessage/KR/1001"), kGlobalMessage).body), json(kSessionEnded));
}

TEST_F(DevServerSessionThreadTest, EachLoginSetsTheSessionCookieThatLaterActionsCarry) {
    for (const char* login : {"/api/login", "/api/login_gamepot", "/api/login_gamepot_guest"}) {
        // A new client for each login: a shared one would still carry the cookie of the login
        // before, and the later actions would prove nothing about this one.
        HttpClient client;
        // the game sends its own login cookie text beside the cookies the server set
        client.setCookieText("user_id=1001;user_ticket=ticket;");
        const HttpResult answer = client.post(url(login), loginBody());
        // Asserted rather than expected, because the next line reads the first element.
        ASSERT_EQ(answer.setCookies.size(), 1u) << login;
        EXPECT_EQ(answer.setCookies[0].rfind("session_id=", 0), 0u) << answer.setCookies[0];
        const Json::Value element = json(answer.body)["result"][0];
        // Dropping the five characters of "/api/" leaves the action's name: "/api/login_gamepot"
        // must answer as "login_gamepot".
        EXPECT_EQ(element["name"].asString(), std::string(login).substr(5)) << login;
        EXPECT_EQ(element["data"]["result"].asString(), "true");

        // The test never copies the session cookie itself; the client's cookie engine stored it
        // from the login's answer and sends it back here.
        const Json::Value accepted = json(client.post(url("/api/actions"), kOneAction).body);
        EXPECT_EQ(accepted["error_code"].asInt(), 0) << login;
        const Json::Value messages = json(client.post(url("/api/globalmessage/KR/1001"), kGlobalMessage).body);
        EXPECT_EQ(messages["result"][0]["name"].asString(), "globalmessage");
        EXPECT_TRUE(messages["result"][0]["data"].isArray());
    }
    // One batch per login makes three; the global message posts went to another path and are not
    // among them.
    const auto posted = server.requestsTo("/api/actions");
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_NE(posted[0].cookie.find("user_ticket=ticket"), std::string::npos) << posted[0].cookie;
    // The hand-set text and the engine's cookie arrive in one Cookie header. Both are searched for
    // anywhere in it, so their order is left open. The server's first session is numbered 1.
    EXPECT_NE(posted[0].cookie.find("session_id=dev-session-1"), std::string::npos) << posted[0].cookie;
}

TEST_F(DevServerSessionThreadTest, ARefusedLoginOpensNoSession) {
    // A login can fail in two ways: here the action is answered, but its result is "false";
    // further down the answer is an error code. Neither may set a cookie.
    server.scriptAction("login", ScriptedReply::answer(json(R"({"result": "false", "error_code": 5})")));
    HttpClient client;
    const HttpResult answer = client.post(url("/api/login"), loginBody());
    EXPECT_TRUE(answer.setCookies.empty());
    // The missing cookie alone could hide a session opened on the server, so an action is tried as
    // well.
    EXPECT_EQ(json(client.post(url("/api/actions"), kOneAction).body), json(kSessionEnded));

    server.scriptAction("login", ScriptedReply::answerError(devserver::kUpgradeCode));
    EXPECT_TRUE(client.post(url("/api/login"), loginBody()).setCookies.empty());
}

TEST_F(DevServerSessionThreadTest, EndedSessionsRefuseActionsUntilTheNextLogin) {
    HttpClient client;
    logIn(client);
    server.endSessions();
    // The client still sends its old cookie, so the refusal comes from the server having dropped
    // the session.
    EXPECT_EQ(json(client.post(url("/api/actions"), kOneAction).body), json(kSessionEnded));
    logIn(client);
    EXPECT_EQ(json(client.post(url("/api/actions"), kOneAction).body)["error_code"].asInt(), 0);
}

TEST_F(DevServerSessionThreadTest, AnUnknownSessionIdIsRefused) {
    HttpClient client;
    // The cookie has the right name but an id no login gave out: its presence alone must not be
    // enough.
    client.setCookieText("session_id=forged;");
    EXPECT_EQ(json(client.post(url("/api/actions"), kOneAction).body), json(kSessionEnded));
}

}  // namespace
}  // namespace devserver_test
