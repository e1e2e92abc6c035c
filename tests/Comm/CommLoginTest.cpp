/*
 * Drives the login requests against the test's server and reads back three things: the posted
 * bodies, the state kept in EnvMgr and the log. A test sets the account on the activity, starts a
 * login, then lets answerAndTick or a wait bring the answer to the main thread. Refused answers
 * are scripted per action before the login is sent. Log texts serve both as proof that a handler
 * ran and as proof that credentials stayed out.
 */
#include <gtest/gtest.h>

#include "Mission/MissionMgr.h"
#include "devserver/ScriptedReply.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/support/CommFixture.h"
#include "tests/support/MissionProgress.h"

void appCallbackNativesLinked();

namespace comm_test {
namespace {

class CommLoginThread : public CommFixture {
protected:
    // The token and member id come back in the checks: the token is looked for in the cookie, the
    // member id as user_key in the body.
    void useAccount(int loginType, const std::string& token = "token-7") {
        platform::GamePotAccount account;
        account.loginType = loginType;
        account.token = token;
        account.memberId = "member-7";
        account.country = "KR";
        activity->setAccount(account);
    }
    // A re-login runs the SDK's automatic login, whose hand-over stores the configured game server; the
    // new town stage's login, a frame later, is pointed back at the test's server.
    void loginAgainThroughTheSdk() {
        appCallbackNativesLinked();  // the SDK's answer comes through the natives
        // Ticks until the hand-over has replaced the test server's address, for at most 10 frames.
        // The address must be put back after that change and before the next two ticks, or the new
        // stage's login would go to the configured server.
        for (int frame = 0; frame < 10 && EnvMgr::instance()->getGameServerDomain() == server.baseUrl(); ++frame) tick();
        EnvMgr::instance()->setGameServerDomain(server.baseUrl().c_str());
        tick(2);
    }
};

TEST_F(CommLoginThread, GuestLoginPostsToTheGuestPathAndItsAnswerFillsTheLoginState) {
    CountingStage* stage = makeStage();
    useAccount(platform::kLoginGuest);
    // Progress is reported before the login, so the 0 expected afterwards tests a reset and not a
    // mission that was untouched.
    testkit::watchMission(MissionInfo::FEED_TOY_COUNT);
    MissionMgr::instance()->onUpdateMission(MissionInfo::FEED_TOY_COUNT, 3, 0, false);
    ASSERT_TRUE(Comm::instance()->loginGamePot());
    answerAndTick();
    const auto posts = server.requestsTo("/api/login_gamepot_guest");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_NE(posts[0].cookie.find("user_token=token-7;"), std::string::npos);
    const Json::Value body = bodiesTo("/api/login_gamepot_guest")[0];
    EXPECT_EQ(body["login_type"].asString(), "GUEST");
    EXPECT_EQ(body["user_key"].asString(), "member-7");
    EXPECT_EQ(body["country_code"].asString(), "KR");
    EXPECT_EQ(body["language_code"].asString(), "en");
    EXPECT_EQ(body["device_type"].asString(), "android");
    EXPECT_TRUE(logged("processLoginGuest : "));
    EXPECT_EQ(EnvMgr::instance()->getLoginId(), 1002);
    // Both sides are divided as integers, so the clock may run on a little after the answer: any
    // value from 1700000000 to 1700000999 gives 1700000 and passes.
    EXPECT_EQ(EnvMgr::instance()->getCurrentTime() / 1000, 1700000000 / 1000);
    EXPECT_EQ(testkit::missionProgress(MissionInfo::FEED_TOY_COUNT), 0) << "a new login starts the missions again";
    EXPECT_EQ(stage->loggedIn, 1);
    // The token and the member id are credentials: neither reaches the log.
    EXPECT_FALSE(logged("token-7"));
    EXPECT_FALSE(logged("member-7"));
}

TEST_F(CommLoginThread, AccountLoginPostsToTheGamePotPath) {
    makeStage();
    useAccount(platform::kLoginGoogle);
    Comm::instance()->loginGamePot();
    answerAndTick();
    ASSERT_EQ(server.requestsTo("/api/login_gamepot").size(), 1u);
    EXPECT_EQ(bodiesTo("/api/login_gamepot")[0]["login_type"].asString(), "GOOGLE");
    EXPECT_TRUE(logged("processLoginGamePot : "));
    // The id differs from the guest's 1002, so the two paths cannot be confused by their answers.
    EXPECT_EQ(EnvMgr::instance()->getLoginId(), 1001);
}

// One login answer that must not be accepted, with the exact log text it has to leave.
struct RefusalCase {
    const char* action;
    const char* answer;
    const char* clientText;
};

TEST_F(CommLoginThread, RefusedOrIncompleteLoginAnswersRestart) {
    // The incomplete answers each spoil one field: the second has user_id 5 but server_time 0, the
    // third server_time 9 but user_id 0. Each check is thereby reached on its own, and both login
    // actions are covered with their different texts.
    const RefusalCase cases[] = {
        {"login_gamepot", R"({"result": "false", "error_code": 123})", "ERRMSG CLIENT:Pennant Login Failure(123)"},
        {"login_gamepot", R"({"result": "true", "server_time": 0, "user_id": 5})", "ERRMSG SERVER:Pennant Login Failure : server_time"},
        {"login_gamepot", R"({"result": "true", "server_time": 9, "user_id": 0})", "ERRMSG CLIENT:Login Failure : user_id"},
        {"login", R"({"result": "false", "error_code": 7})", "ERRMSG CLIENT:Login Failure(7)"},
        {"login", R"({"result": "true", "server_time": 0})", "ERRMSG CLIENT:Login Failure : server_time"},
    };
    useAccount(platform::kLoginGoogle);
    for (const RefusalCase& c : cases) {
        // The log is emptied for each case so that a text left by an earlier one cannot satisfy
        // this one.
        engine::engineLog().clear();
        makeStage();
        Json::Value answer;
        SafeJson::parse(c.answer, answer);
        server.scriptAction(c.action, devserver::ScriptedReply::answer(answer));
        std::string ticket = "t";
        if (std::string(c.action) == "login") Comm::instance()->login(1001, ticket);
        else Comm::instance()->loginGamePot();
        answerAndTick();
        EXPECT_TRUE(logged(c.clientText)) << c.answer;
        // The count is the static one of the class, not that of a single stage, because a restart
        // may put another stage in place.
        EXPECT_EQ(CountingStage::s_loggedInAll, 0) << c.answer;
        // The scripted answer is removed before the next case, which may use the same action.
        server.clearScripts();
        step(2);
    }
}

TEST_F(CommLoginThread, ReloginCodeLogsInAgainOnlyABoundedNumberOfTimes) {
    makeStage();
    useAccount(platform::kLoginGoogle);
    Json::Value refusal;
    refusal["result"] = "false";
    refusal["error_code"] = Comm::kReloginCode;
    server.scriptAction("login_gamepot", devserver::ScriptedReply::answer(refusal));
    Comm::instance()->loginGamePot();
    // One first login plus kMaxRelogins repeats gives kMaxRelogins + 1 posts, and each pass waits
    // for its own. The last pass also ticks through a possible re-login, so a post beyond the
    // bound would show in the exact count after the loop.
    for (int attempt = 1; attempt <= Comm::kMaxRelogins + 1; ++attempt) {
        ASSERT_TRUE(waitForPosts("/api/login_gamepot", static_cast<std::size_t>(attempt)));
        // The ticks of the re-login before may already have handled this answer.
        ASSERT_TRUE(tickUntil([attempt] { return loggedCount("processLoginGamePot : ") >= attempt; }));
        loginAgainThroughTheSdk();
    }
    EXPECT_EQ(server.requestsTo("/api/login_gamepot").size(), static_cast<std::size_t>(Comm::kMaxRelogins + 1));
    // Once the repeats are used up, the re-login code is reported like an ordinary refusal, with
    // its number.
    EXPECT_TRUE(logged("ERRMSG CLIENT:Pennant Login Failure(400002)"));
}

TEST_F(CommLoginThread, DeveloperLoginRestartsTheSerialsAndRefusesEmptyParameters) {
    makeStage();
    std::string empty;
    // An empty ticket and a user id of 0 are each refused with false, and neither leaves a request
    // in the queue.
    EXPECT_FALSE(Comm::instance()->login(1001, empty));
    std::string ticket = "t";
    EXPECT_FALSE(Comm::instance()->login(0, ticket));
    EXPECT_EQ(Comm::getRequestQueueSize(), 0u);
    queue("/api/actions", action("tb_object_open", 1), false);
    queue("/api/actions", action("tb_object_open", 2), false);
    // Two queued actions bring the serial to 2. The login then starts the count again and takes 1
    // itself, so the action queued after it must carry 2, not 4.
    EXPECT_EQ(Comm::instance()->getSerial(), 2);
    Comm::cleanQ();
    Comm::instance()->login(1001, ticket);
    EXPECT_EQ(Comm::instance()->getSerial(), 1);
    answerAndTick();
    queue("/api/actions", action("tb_object_open", 3), true);
    // A worker that was still starting may have posted the two earlier actions before the queue was
    // emptied: the action to check is the one with client action id 3, wherever it went.
    ASSERT_TRUE(waitForActionWithClientId(3));
    EXPECT_EQ(postedActionWithClientId(3)["serial"].asInt64(), 2);
}

TEST_F(CommLoginThread, AdvertisingIdReportFallsBackToTheAttributionIdAndMasksBoth) {
    logInAsDeveloper();
    EnvMgr::instance()->setLoginUserKey("key-1");
    // With no advertising id the report names the attribution id as its type, while idfa_gaid is
    // still sent as an empty string.
    activity->setGaid("");
    platform::attributionRecorder().setAdid("adid-1");
    ASSERT_TRUE(Comm::instance()->userAdConfigSet());
    answerAndTick();
    const Json::Value item = bodiesTo("/api/actions")[0]["actions"][0]["data"]["list"][0];
    EXPECT_EQ(item["ad_type"].asString(), "ADID");
    EXPECT_EQ(item["adid"].asString(), "adid-1");
    EXPECT_EQ(item["idfa_gaid"].asString(), "");
    EXPECT_EQ(item["user_key"].asString(), "key-1");
    EXPECT_TRUE(logged("ADID : ***"));
    EXPECT_FALSE(logged("adid-1"));
    EXPECT_FALSE(logged("key-1"));

    activity->setGaid("gaid-1");
    ASSERT_TRUE(Comm::instance()->userAdConfigSet());
    answerAndTick();
    // Index 1 is the second report, since the first one was the body at index 0.
    EXPECT_EQ(bodiesTo("/api/actions")[1]["actions"][0]["data"]["list"][0]["ad_type"].asString(), "GAID");
    EXPECT_TRUE(logged("IDFA or GAID : ***"));

    // The advertising id "gaid-1" is still set here, so an empty attribution id is enough for the
    // report to be refused.
    platform::attributionRecorder().setAdid("");
    EXPECT_FALSE(Comm::instance()->userAdConfigSet());
}

}  // namespace
}  // namespace comm_test
