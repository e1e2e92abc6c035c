/*
 * Drives the client's request worker against the development server and checks what it posts,
 * repeats, drops and answers with a restart. A test queues actions, wakes the worker with a flush
 * and then looks at either end: the requests the server recorded or the responses waiting on the
 * client. Handlers and restarts run in tick(), so a response can be examined between
 * waitForResponses and the tick that takes it. The queues, the log and the server's records live
 * on through a test, so loops over several cases clear them or step past the restart before the
 * next case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "Comm/CommLogMask.h"
#include "Data/DataMgr.h"
#include "Frame/FileMgr.h"
#include "devserver/Fault.h"
#include "devserver/ScriptedReply.h"
#include "tests/support/CommFixture.h"

namespace comm_test {
namespace {

class CommWorkerThread : public CommFixture {};

// Gives the names in posted order. A flat body has no actions member and yields an empty list.
std::vector<std::string> actionNames(const Json::Value& body) {
    std::vector<std::string> names;
    for (const Json::Value& entry : body["actions"]) names.push_back(entry["name"].asString());
    return names;
}

TEST_F(CommWorkerThread, BatchesConsecutiveActionsOfOnePathUpToTheRequestLimit) {
    logInAsDeveloper();
    // Two actions per post: the three queued below have to go out as two and one.
    DataMgrComm::setCommReqLimit(2);
    // Queued without waking the worker, so that all three are waiting when the flush comes. Waking
    // it for each action could split them into other batches.
    queue("/api/actions", action("tb_object_open", 1), false);
    queue("/api/actions", action("tb_object_move", 2), false);
    queue("/api/actions", action("tb_object_keep", 3), false);
    Comm::instance()->flush();
    ASSERT_TRUE(waitForPosts("/api/actions", 2));
    const auto bodies = bodiesTo("/api/actions");
    EXPECT_EQ(actionNames(bodies[0]), (std::vector<std::string>{"tb_object_open", "tb_object_move"}));
    EXPECT_EQ(actionNames(bodies[1]), (std::vector<std::string>{"tb_object_keep"}));
    // The login had serial 1: the actions follow it, each with the login id.
    EXPECT_EQ(bodies[0]["actions"][0]["serial"].asInt64(), 2);
    EXPECT_EQ(bodies[0]["actions"][1]["serial"].asInt64(), 3);
    EXPECT_EQ(bodies[1]["actions"][0]["serial"].asInt64(), 4);
    EXPECT_EQ(bodies[1]["actions"][0]["login_id"].asInt64(), 1001);
    // The versions belong to the body and not to the single action, so the second, smaller batch
    // has to carry them too.
    for (const Json::Value& body : bodies) {
        EXPECT_TRUE(body["baseinfo_version"].isInt());
        EXPECT_TRUE(body["eventinfo_version"].isInt());
        EXPECT_EQ(body["geminfo_version"].asInt(), 1);
    }
}

TEST_F(CommWorkerThread, AnotherPathWaitsForTheNextPost) {
    logInAsDeveloper();
    // Far above the three actions queued, so that only the change of path can split them.
    DataMgrComm::setCommReqLimit(10);
    queue("/api/actions", action("tb_object_open", 1), false);
    queue("/api/shop_actions", action("tb_gemshop_get", 2), false);
    queue("/api/actions", action("tb_object_move", 3), false);
    Comm::instance()->flush();
    // The two posts to this path are not joined across the shop action between them: a batch takes
    // consecutive entries only, which keeps the order in which they were queued.
    ASSERT_TRUE(waitForPosts("/api/actions", 2));
    ASSERT_TRUE(waitForPosts("/api/shop_actions", 1));
    std::vector<std::string> order;
    for (const auto& request : server.requests()) {
        // Requests by other methods are recorded as well and have no place in this order.
        if (request.method == "POST") order.push_back(request.path);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"/api/login", "/api/actions", "/api/shop_actions", "/api/actions"}));
}

TEST_F(CommWorkerThread, SingleEntryIsPostedAloneAsAFlatBodyWithTheVersions) {
    logInAsDeveloper();
    // This action waits in front of the login. The login goes to another path and needs a body of
    // its own, so the flush that sends it leads to two posts.
    queue("/api/actions", action("tb_object_open", 1), false);
    std::string ticket = "ticket-2";
    Comm::instance()->login(1001, ticket);
    ASSERT_TRUE(waitForPosts("/api/login", 2));
    ASSERT_TRUE(waitForPosts("/api/actions", 1));
    // Index 0 is the login made by logInAsDeveloper.
    const Json::Value login = bodiesTo("/api/login")[1];
    EXPECT_FALSE(login.isMember("actions"));
    EXPECT_EQ(login["device_type"].asString(), "android");
    // The numbering begins again with each login: the action before this one had already moved
    // past 1.
    EXPECT_EQ(login["serial"].asInt64(), 1);
    EXPECT_TRUE(login["geminfo_version"].isInt());
    EXPECT_EQ(actionNames(bodiesTo("/api/actions")[0]), (std::vector<std::string>{"tb_object_open"}));
}

// Nothing is flushed, so the entries can be read from the queue as they were stamped. The action
// gets serial 1 although it is third, which shows that the two addresses before it take no number
// either.
TEST_F(CommWorkerThread, AccountCheckAndGlobalMessageAddressesAreNotStamped) {
    queue("/api/user_account_check", Json::Value(Json::objectValue), false);
    queue("/api/globalmessage/KR/1001", Json::Value(Json::objectValue), false);
    queue("/api/actions", action("tb_object_open", 1), false);
    const std::vector<_INPUT_DATA> queued = Comm::viewQueues().requests;
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_FALSE(queued[0].action.isMember("serial"));
    EXPECT_FALSE(queued[1].action.isMember("login_id"));
    EXPECT_EQ(queued[2].action["serial"].asInt64(), 1);
}

// The first and third actions have the same name, so the name alone can't tell their answers
// apart: 11 has to come back with the first response and 22 with the third, while the one between
// them gets no attachment.
TEST_F(CommWorkerThread, AttachmentStaysOnTheClientAndComesBackToItsOwnAction) {
    logInAsDeveloper();
    Json::Value first = action("tb_toy_map_object_poll", 1);
    first["attachment"]["attachClientActionId"] = 11;
    Json::Value second = action("tb_toy_map_object_poll", 2);
    second["attachment"]["attachClientActionId"] = 22;
    queue("/api/actions", first, false);
    queue("/api/actions", action("tb_object_open", 3), false);
    queue("/api/actions", second, true);
    ASSERT_TRUE(Comm::waitForResponses(3, kWait));
    // All three went out in one body, and none of the posted actions may show the client's own
    // data.
    for (const Json::Value& posted : bodiesTo("/api/actions")[0]["actions"]) EXPECT_FALSE(posted.isMember("attachment"));
    // The attachment was queued as an object and comes back as a list with that object as its one
    // element.
    EXPECT_EQ(responseData(0)["attachment"].size(), 1u);
    EXPECT_EQ(responseData(0)["attachment"][0]["attachClientActionId"].asInt(), 11);
    EXPECT_FALSE(responseData(1).isMember("attachment"));
    EXPECT_EQ(responseData(2)["attachment"][0]["attachClientActionId"].asInt(), 22);
}

// The server reads the styled text of the body the worker holds; the log shows the same text, credentials masked.
TEST_F(CommWorkerThread, PostedBodiesAreTheStyledTextOfTheirValuesAndOnlyTheLogMasksCredentials) {
    logInAsDeveloper();
    Json::Value secret = action("tb_object_open", 1);
    secret["data"]["user_key"] = "key-secret-1";
    // An accented letter, quotes, a line break and a fraction are values whose text depends on how
    // they are written out, which makes the comparison of whole bodies below a strict one.
    secret["data"]["text"] = "caf\xc3\xa9 \"quoted\"\n";
    secret["data"]["ratio"] = 0.1;
    Json::Value attached = action("tb_toy_map_object_poll", 2);
    attached["attachment"]["attachClientActionId"] = 11;
    queue("/api/actions", secret, false);
    queue("/api/actions", attached, true);
    ASSERT_TRUE(Comm::waitForResponses(2, kWait));
    for (const char* path : {"/api/login", "/api/actions"}) {
        for (const auto& request : server.requestsTo(path)) {
            SCOPED_TRACE(request.body);
            Json::Value body;
            ASSERT_TRUE(SafeJson::parse(request.body, body));
            // The posted text is parsed and styled again; equal text means that the body was sent
            // exactly as the styled writer puts it.
            EXPECT_EQ(request.body, body.toStyledString());
            // The expected log line is built from the posted body by the masking writer, so both
            // texts come from one value and differ only where something is masked.
            const std::string line = "Comm request : " + server.baseUrl() + path + "\n" + CommLogMask::styled(body);
            EXPECT_TRUE(logged(line));
        }
    }
    std::string posted;
    for (const auto& request : server.requestsTo("/api/actions")) posted += request.body;
    // The key has to reach the server, though it may not appear in the log, and the attachment
    // must not be posted at all.
    EXPECT_NE(posted.find("key-secret-1"), std::string::npos);
    EXPECT_EQ(posted.find("attachClientActionId"), std::string::npos);
    EXPECT_FALSE(logged("key-secret-1"));
}

TEST_F(CommWorkerThread, FailedPostsAreRepeatedWithALongerConnectTimeOutThenLeaveTheQueueOnce) {
    logInAsDeveloper();
    // Two faults and then a normal answer make three posts. Each repeat gets 1000 ms more to
    // connect, 2000 and then 3000.
    server.injectFault("/api/actions", devserver::Fault::truncatedBody(), 2);
    queue("/api/actions", action("tb_object_open", 1), true);
    ASSERT_TRUE(Comm::waitForResponses(1, kWait));
    EXPECT_EQ(server.requestsTo("/api/actions").size(), 3u);
    EXPECT_TRUE(logged("Comm retry 1 of tb_object_open with a connect time-out of 2000 ms"));
    EXPECT_TRUE(logged("Comm retry 2 of tb_object_open with a connect time-out of 3000 ms"));
    // Neither the failed attempts nor the success leave a copy behind: the action is off the
    // request queue and has exactly one response.
    EXPECT_EQ(Comm::getRequestQueueSize(), 0u);
    EXPECT_EQ(Comm::getResponseQueueSize(), 1u);
}

TEST_F(CommWorkerThread, FourFailedPostsRestartWithServerUnavailableAndEmptyTheQueue) {
    logInAsDeveloper();
    // One fault more than the worker outlasts: the fourth failure ends the repeats, so no fifth
    // post follows.
    server.injectFault("/api/actions", devserver::Fault::httpStatus(502), 4);
    queue("/api/actions", action("tb_object_open", 1), true);
    ASSERT_TRUE(Comm::waitForResponses(1, kWait));
    EXPECT_EQ(server.requestsTo("/api/actions").size(), 4u);
    EXPECT_EQ(Comm::getRequestQueueSize(), 0u);
    // The worker only notes the failure; the messages and the restart come with this tick, which
    // also ends the session, as the login id of 0 shows.
    tick();
    EXPECT_TRUE(logged(std::string("ERRMSG:") + STR::getUIText("SERVER_UNAVAILABLE_RESTART")));
    EXPECT_TRUE(logged("ERRLOG:Response Error : tb_object_open"));
    EXPECT_EQ(EnvMgr::instance()->getLoginId(), 0);
}

struct FaultCase {
    const char* name;
    devserver::Fault fault;
};

// Each fault strikes once, so the repeat succeeds. The id grows with every case, so the response
// that arrives can be told from one of an earlier case.
TEST_F(CommWorkerThread, EveryServerFaultIsRepeatedWithoutLosingTheAction) {
    const FaultCase cases[] = {
        {"delay past the total time-out", devserver::Fault::delayed(std::chrono::milliseconds(2500))},
        {"error status", devserver::Fault::httpStatus(500)},
        // on the kept-alive connection libcurl itself sends the body again once
        {"closed connection", devserver::Fault::closedConnection()},
        {"truncated body", devserver::Fault::truncatedBody()},
        {"malformed body", devserver::Fault::malformedBody()},
    };
    logInAsDeveloper();
    int64_t id = 0;
    for (const FaultCase& c : cases) {
        server.injectFault("/api/actions", c.fault, 1);
        queue("/api/actions", action("tb_object_open", ++id), true);
        ASSERT_TRUE(Comm::waitForResponses(1, kWait)) << c.name;
        EXPECT_EQ(responseData(0)["result_list"][0]["client_action_id"].asInt64(), id) << c.name;
        // Takes the response off the queue, so that the next case waits for its own and finds it
        // at index 0.
        tick();
    }
}

// What an error code in the answer should lead to: the text shown to the player and the text that
// goes to the log.
struct ErrorCase {
    int code;
    const char* textKey;  // null: the error table's text for the code
    const char* logText;
};

TEST_F(CommWorkerThread, AnswerErrorCodesReachTheRestartMessage) {
    const ErrorCase cases[] = {
        {401, "SESSION_DISCONNECTED", "ERRLOG:"},
        {1602, "SERVER_UPGRADE", "ERRLOG:"},
        {5003, nullptr, "ERRLOG:Result Error : 5003"},
    };
    for (const ErrorCase& c : cases) {
        // Messages are looked up in the whole log, so those of the case before have to go first.
        engine::engineLog().clear();
        logInAsDeveloper();
        server.scriptAction("tb_object_open", devserver::ScriptedReply::answerError(c.code));
        queue("/api/actions", action("tb_object_open", 1), false);
        // A second action is queued to show that the error empties the queue of everything and not
        // only of the action that met it.
        queue("/api/actions", action("tb_object_open", 2), true);
        ASSERT_TRUE(Comm::waitForResponses(1, kWait)) << c.code;
        EXPECT_EQ(Comm::getRequestQueueSize(), 0u);
        tick();
        // Two codes have texts of their own; the others take theirs from the error table. If the
        // table has none, the text for a lost session is expected.
        const std::string message = c.textKey ? STR::getUIText(c.textKey) : STR::getError(c.code);
        EXPECT_TRUE(logged("ERRMSG:" + (message.empty() ? std::string(STR::getUIText("SESSION_DISCONNECTED")) : message)))
            << c.code;
        EXPECT_TRUE(logged(c.logText)) << c.code;
        server.clearScripts();
        step(2);  // the restart's scene change
    }
}

// Waits until the pending shutdown's log text holds `text`.
bool waitForShutdownLog(const std::string& text) {
    // Looks at the pending shutdown without a tick, because a tick would carry it out. The text is
    // checked before the deadline, so there is at least one look.
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    for (;;) {
        // A new view on every round; the worker changes the shutdown's state while this loop
        // waits.
        const Comm::QueueView view = Comm::viewQueues();
        if (view.shutdownPending && view.shutdownLog.find(text) != std::string::npos) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// A 401 by itself is the end of the session with a fixed text. When it arrives while another
// shutdown is pending, it is treated as an ordinary code: its text comes from the table and its
// log text is joined to the first without a separator.
TEST_F(CommWorkerThread, SessionEndWhileAShutdownIsPendingIsAnErrorOfTheTableAndAddsToTheLog) {
    logInAsDeveloper();
    server.scriptAction("tb_object_open", devserver::ScriptedReply::answerError(5003));
    queue("/api/actions", action("tb_object_open", 1), true);
    // No tick may come between the two errors, or the first shutdown would be over before the
    // second arrives.
    ASSERT_TRUE(waitForShutdownLog("Result Error : 5003"));
    server.scriptAction("tb_object_move", devserver::ScriptedReply::answerError(401));
    queue("/api/actions", action("tb_object_move", 2), true);
    ASSERT_TRUE(waitForShutdownLog("Result Error : 401"));
    tick();
    const std::string tableText = STR::getError(401);
    EXPECT_TRUE(logged("ERRMSG:" + (tableText.empty() ? STR::getUIText("SESSION_DISCONNECTED") : tableText)));
    EXPECT_TRUE(logged("ERRLOG:Result Error : 5003Result Error : 401"));
}

struct CodeTextCase {
    const char* answer;
    const char* logText;
};

// A code that is absent or null is logged as 0, and other values are logged as JSON writes them,
// so 1e300 becomes 1e+300 and a string keeps its quotes. None of them counts as success, even with
// a result list beside it.
TEST_F(CommWorkerThread, AnswerCodesThatAreNoIntegersRestartAndAreLoggedAsTheyCame) {
    const CodeTextCase cases[] = {
        {R"({"result": []})", "Result Error : 0"},
        {R"({"error_code": null, "result": []})", "Result Error : 0"},
        {R"({"error_code": 1e300, "result": []})", "Result Error : 1e+300"},
        {R"({"error_code": 2.5, "result": []})", "Result Error : 2.5"},
        {R"({"error_code": "late", "result": []})", "Result Error : \"late\""},
    };
    for (const CodeTextCase& c : cases) {
        SCOPED_TRACE(c.answer);
        engine::engineLog().clear();
        logInAsDeveloper();
        server.scriptAction("tb_object_open", devserver::ScriptedReply::wholeAnswer(json(c.answer)));
        queue("/api/actions", action("tb_object_open", 1), true);
        ASSERT_TRUE(Comm::waitForResponses(1, kWait));
        EXPECT_EQ(server.requestsTo("/api/actions").size(), 1u) << "judged at once, never posted again";
        tick();
        EXPECT_TRUE(logged(std::string("ERRMSG:") + STR::getUIText("SESSION_DISCONNECTED")));
        // The log text of such shutdowns adds up: this one's ends it.
        const std::vector<std::string> lines = engine::engineLog().texts();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&c](const std::string& line) {
            const std::string end = c.logText;
            // The length is compared first, since subtracting a longer ending from a shorter line
            // would wrap around to a huge position.
            return line.rfind("ERRLOG:", 0) == 0 && line.size() >= end.size() &&
                   line.compare(line.size() - end.size(), end.size(), end) == 0;
        }));
        // The number of posts is checked for each case, so the records must not carry over.
        server.clearRequests();
        step(2);
    }
}

// Four of the five elements are no objects. Each costs a log line but not the answer: the fifth
// still reaches the response queue, and the post is not repeated.
TEST_F(CommWorkerThread, ResultElementsThatAreNoObjectsAreDroppedAndTheOthersHandled) {
    logInAsDeveloper();
    server.scriptAction("tb_object_open", devserver::ScriptedReply::wholeAnswer(json(R"({"error_code": 0, "result": [
        5, "tb_object_open", null, [1],
        {"name": "tb_object_open", "error_code": 0, "data": {"result_list": [{"result": true, "client_action_id": 7}]}}]})")));
    queue("/api/actions", action("tb_object_open", 1), true);
    ASSERT_TRUE(Comm::waitForResponses(1, kWait));
    ASSERT_TRUE(waitForPosts("/api/actions", 1));
    EXPECT_EQ(Comm::getResponseQueueSize(), 1u);
    EXPECT_EQ(responseData(0)["result_list"][0]["client_action_id"].asInt64(), 7);
    EXPECT_EQ(loggedCount("Comm result element is not an object; dropped."), 4);
}

// A wrong element inside a list is dropped, but a result that is itself a string, a number or a
// bool makes the whole answer unusable. It is then handled as a failed post, up to the last
// attempt and the restart.
TEST_F(CommWorkerThread, AResultThatIsNeitherAnElementNorAListIsMalformedAndPostedAgain) {
    const char* const answers[] = {R"({"error_code": 0, "result": "user_home_get"})", R"({"error_code": 0, "result": 12})",
                                   R"({"error_code": 0, "result": true})"};
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        engine::engineLog().clear();
        logInAsDeveloper();
        server.scriptAction("user_home_get", devserver::ScriptedReply::wholeAnswer(json(answer)));
        Comm::instance()->getUserHome(1001, false);
        ASSERT_TRUE(Comm::waitForResponses(1, kWait));
        EXPECT_EQ(server.requestsTo("/api/actions").size(), static_cast<std::size_t>(Comm::kMaxAttempts));
        tick();
        EXPECT_TRUE(logged(std::string("ERRMSG:") + STR::getUIText("SERVER_UNAVAILABLE_RESTART")));
        EXPECT_TRUE(logged("ERRLOG:Response Error : user_home_get"));
        server.clearRequests();
        step(2);
    }
}

TEST_F(CommWorkerThread, ResultElementsPastTheBoundAreDroppedWithALogLine) {
    // Takes the settings in force and changes one of them, so the others keep their values.
    Comm::Settings settings = Comm::getSettings();
    settings.maxAnswerElements = 3;
    Comm::setSettings(settings);
    logInAsDeveloper();
    Json::Value answer = json(R"({"error_code": 0, "result": []})");
    for (int id = 1; id <= 5; ++id) {
        Json::Value element = json(R"({"name": "tb_object_open", "error_code": 0, "data": {"result_list": [{"result": true}]}})");
        // The ids 1 to 5 show which elements survive: with a bound of 3 the first three stay in
        // order, and the log reports 2 of 5 dropped.
        element["data"]["result_list"][0]["client_action_id"] = id;
        answer["result"].append(element);
    }
    server.scriptAction("tb_object_open", devserver::ScriptedReply::wholeAnswer(answer));
    queue("/api/actions", action("tb_object_open", 1), true);
    ASSERT_TRUE(Comm::waitForResponses(3, kWait));
    ASSERT_TRUE(waitForPosts("/api/actions", 1));
    EXPECT_EQ(Comm::getResponseQueueSize(), 3u);
    EXPECT_EQ(responseData(2)["result_list"][0]["client_action_id"].asInt64(), 3);
    EXPECT_TRUE(logged("Comm answer of tb_object_open: 2 of its 5 result elements dropped."));
}

// An answer with an error code and no result is complete in itself. It leads to the restart after
// one post, unlike a malformed answer, which is asked for again.
TEST_F(CommWorkerThread, AnswerWithoutResultIsJudgedByItsErrorCodeWithoutRepeats) {
    logInAsDeveloper();
    // An action without a name breaks the envelope: the server answers {"error_code": 400} alone.
    Json::Value nameless(Json::objectValue);
    nameless["data"]["list"] = Json::Value(Json::arrayValue);
    queue("/api/actions", nameless, true);
    ASSERT_TRUE(Comm::waitForResponses(1, kWait));
    EXPECT_EQ(server.requestsTo("/api/actions").size(), 1u);
    tick();
    EXPECT_TRUE(logged("ERRLOG:Result Error : 400"));
}

// Checks both places that hold static data: the tables in memory and the two cache files, one of
// which has the country code in its name.
TEST_F(CommWorkerThread, UpgradeCodeRemovesTheCachedStaticData) {
    logInAsDeveloper();
    const std::string cache = "{}";
    FileMgr::saveFile("import_from_db.json", cache.data(), cache.size());
    const std::string eventCache = "event_from_db_" + EnvMgr::instance()->getCountryCode() + ".json";
    FileMgr::saveFile(eventCache.c_str(), cache.data(), cache.size());
    DataMgr::instance()->loadFactor(json(R"({"USER_MAX_LEVEL": 7})"));
    // The level of 7 has to be loaded before the restart; only then does the 0 at the end show
    // that the tables were emptied.
    ASSERT_EQ(DataMgr::instance()->getMaxLevel(), 7);
    server.scriptAction("tb_object_open", devserver::ScriptedReply::answerError(1602));
    queue("/api/actions", action("tb_object_open", 1), true);
    ASSERT_TRUE(Comm::waitForResponses(1, kWait));
    tick();
    EXPECT_EQ(DataMgr::instance()->getMaxLevel(), 0);
    EXPECT_FALSE(FileMgr::isExist("", "import_from_db.json", false));
    EXPECT_FALSE(FileMgr::isExist("", eventCache, false));
}

// One batch meets three outcomes: an element error of 150001 and an unknown name are logged and
// get no response, while the third action is handled as usual. Neither of the first two causes a
// repeat.
TEST_F(CommWorkerThread, DuplicatedSerialsAndUnknownNamesAreDroppedAndTheOthersHandled) {
    logInAsDeveloper();
    server.scriptAction("tb_object_move", devserver::ScriptedReply::elementError(150001));
    queue("/api/actions", action("tb_object_move", 1), false);
    queue("/api/actions", action("no_such_action", 2), false);
    queue("/api/actions", action("tb_object_open", 3), true);
    ASSERT_TRUE(Comm::waitForResponses(1, kWait));
    ASSERT_TRUE(waitForPosts("/api/actions", 1));
    EXPECT_EQ(Comm::getResponseQueueSize(), 1u);
    EXPECT_EQ(responseData(0)["result_list"][0]["client_action_id"].asInt64(), 3);
    EXPECT_TRUE(logged("DUPLICATED_ACTION_SERIAL_IGNORED in tb_object_move."));
    EXPECT_TRUE(logged("Unknown packet delivered - 'no_such_action'."));
}

TEST_F(CommWorkerThread, EmptiedQueueDropsTheAnswerInFlightAndKeepsLaterActions) {
    logInAsDeveloper();
    // Holds the first answer back long enough for the queue to be emptied while the request is
    // under way.
    server.injectFault("/api/actions", devserver::Fault::delayed(std::chrono::milliseconds(600)), 1);
    queue("/api/actions", action("tb_object_open", 1), true);
    // The post has to be on the server before the queue is emptied. Otherwise the action would
    // simply vanish from the queue and no answer would be in flight.
    ASSERT_TRUE(waitForPosts("/api/actions", 1));
    Comm::cleanQ();
    queue("/api/actions", action("tb_object_move", 2), true);
    ASSERT_TRUE(Comm::waitForResponses(1, kWait));
    // The only response belongs to the second action. Two posts in all show that the first was not
    // sent again after its answer was dropped.
    EXPECT_EQ(responseData(0)["result_list"][0]["client_action_id"].asInt64(), 2);
    EXPECT_EQ(Comm::getRequestQueueSize(), 0u);
    EXPECT_EQ(server.requestsTo("/api/actions").size(), 2u);
}

// The three responses are there before the first tick, so the pace seen here is that of the ticks
// and not that of the network.
TEST_F(CommWorkerThread, HandlersRunOnePerTickInAnswerOrder) {
    logInAsDeveloper();
    queue("/api/actions", action("tb_object_open", 1), false);
    queue("/api/actions", action("tb_object_move", 2), false);
    queue("/api/actions", action("tb_object_keep", 3), true);
    ASSERT_TRUE(Comm::waitForResponses(3, kWait));
    const char* const handlers[] = {"processTbObjectOpen : ", "processTbObjectMove : ", "processTbObjectKeep : "};
    for (std::size_t ran = 0; ran < 3; ++ran) {
        EXPECT_EQ(Comm::getResponseQueueSize(), 3 - ran);
        tick();
        for (std::size_t handler = 0; handler < 3; ++handler) {
            // After the first tick only the open handler may have run, after the second also the
            // move handler, and so on: the check covers those that must have run as well as those
            // that must not.
            EXPECT_EQ(logged(handlers[handler]), handler <= ran) << handlers[handler] << " after tick " << ran + 1;
        }
    }
    EXPECT_EQ(Comm::getResponseQueueSize(), 0u);
}

TEST_F(CommWorkerThread, QueuedActionWithoutFlushIsPostedByTheFiftiethTick) {
    logInAsDeveloper();
    queue("/api/actions", action("tb_object_open", 1), false);
    // Stops one tick short of the one that wakes the worker, and the action is still queued. The
    // single tick below sends it without any flush.
    tick(Comm::kWakeEveryTicks - 2);
    EXPECT_EQ(Comm::getRequestQueueSize(), 1u);
    tick(1);
    ASSERT_TRUE(waitForPosts("/api/actions", 1));
}

TEST_F(CommWorkerThread, SessionCookieAndLoginCookieTravelTogetherAndEachLoginReplacesItsOwn) {
    logInAsDeveloper(1001);
    // A second login in the same session with another user and ticket. The cookie of the next
    // action must name only this user, while the server's session cookie goes along with it.
    std::string ticket = "ticket-9";
    Comm::instance()->login(1002, ticket);
    ASSERT_TRUE(Comm::waitForResponses(1, kWait));
    // Handles the login's answer and takes it off the queue, so that the next wait is for the
    // action's response.
    tick();
    queue("/api/actions", action("tb_object_open", 1), true);
    ASSERT_TRUE(Comm::waitForResponses(1, kWait));
    const std::string cookie = server.requestsTo("/api/actions")[0].cookie;
    EXPECT_NE(cookie.find("session_id=dev-session-"), std::string::npos) << cookie;
    EXPECT_NE(cookie.find("user_id=1002;user_ticket=ticket-9;"), std::string::npos) << cookie;
    EXPECT_EQ(cookie.find("user_id=1001"), std::string::npos) << cookie;
    // The server's cookies stay in the cookie engine; the login cookie is the only header the game builds.
    EXPECT_EQ(Comm::instance()->getCookie().find("session_id"), std::string::npos);
    EXPECT_NE(Comm::instance()->getSavedCookieList().find("session_id"), std::string::npos);
}

// The worker asks for the version before it posts the action. If it held the queue's lock during
// that request, the calls below would block until the answer came, and the first action would have
// been posted by then.
TEST_F(CommWorkerThread, TheVersionRequestHoldsNoQueueLock) {
    logInAsDeveloper();
    // Set after the login, so that the delay strikes the version request of the action and not
    // that of the login.
    server.injectFault("/api/version", devserver::Fault::delayed(std::chrono::milliseconds(800)), 1);
    queue("/api/actions", action("tb_object_open", 1), true);
    ASSERT_TRUE(waitForPosts("/api/version", 2));
    const std::size_t actionPosts = server.requestsTo("/api/actions").size();
    // Queueing and reading the queue take the input lock: they finish while the version answer is held.
    queue("/api/actions", action("tb_object_open", 2), false);
    // The first action is still in the queue while its version request is open, so both are seen.
    EXPECT_EQ(Comm::viewQueues().requests.size(), 2u);
    EXPECT_EQ(server.requestsTo("/api/actions").size(), actionPosts);
}

// After uninit even a request queued with a flush is not kept, so nothing is left waiting for a
// worker.
TEST_F(CommWorkerThread, RequestsAfterUninitAreDropped) {
    Comm::instance()->uninit();
    queue("/api/actions", action("tb_object_open", 1), true);
    EXPECT_EQ(Comm::getRequestQueueSize(), 0u);
}

}  // namespace
}  // namespace comm_test
