// The answers of the tutorial's progress and of the opening's end, sent by their builders to the development
// server and taken through the dispatcher: one restart however many elements refuse, and the registration only
// after an accepted end.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "devserver/ScriptedReply.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/support/CommFixture.h"

namespace comm_test {
namespace {

// Ties an action's name on the wire to the handler that takes its answer and to the builder that
// sends it. The builder's bool tells whether it accepted the request, and sendAndHandle insists on
// true.
struct ProgressAction {
    const char* action;
    const char* handler;
    std::function<bool(Comm*)> send;
};

struct AnswerCase {
    const char* label;
    const char* answer;  // null: the development server's own answer
    int restarts;
    const char* detail;  // the server's message the restart logs, when it restarts
};

// The answers are tried on each progress action. Two refusals around an acceptance still mean one
// restart, with the first message. A bare result of true outside a result_list is no acceptance
// and restarts without a server message to look for.
const AnswerCase kAnswers[] = {
    {"the server's own", nullptr, 0, nullptr},
    {"accepted", R"({"result_list": [{"result": true}]})", 0, nullptr},
    {"refused, accepted, refused", R"({"result_list": [{"result": false, "message": "FIRST"}, {"result": true},
                                                      {"result": false, "message": "SECOND"}]})",
     1, "FIRST"},
    {"no list", R"({"result": true})", 1, nullptr},
};

class CommTutorialAnswersThread : public CommFixture {
protected:
    // Sends once and waits for its handler's log line.
    void sendAndHandle(const char* handler, const std::function<bool(Comm*)>& send) {
        // The count is taken before sending, so a line left by an earlier case can't end the wait.
        const std::string line = std::string(handler) + " : ";
        const int answered = loggedCount(line);
        // A failed assertion leaves only this helper; the calling test goes on with its own
        // expectations.
        ASSERT_TRUE(send(Comm::instance()));
        ASSERT_TRUE(tickUntil([&] { return loggedCount(line) > answered; }));
    }
    // Counts what the recorder holds since its last reset, so a test that wants the number for one
    // case resets it first.
    static std::size_t registrations() { return platform::analyticsRecorder().eventsNamed("te_register").size(); }
};

// Four actions times four answers make sixteen sessions, and all four handlers are held to the
// same rule.
TEST_F(CommTutorialAnswersThread, EachAnswerRestartsAtMostOnceWithTheFirstRefusalsMessage) {
    // The first three builders capture the record by reference, so it is declared before the table
    // and outlives each call.
    const Json::Value record = json(R"({"data": "7:3:F,"})");
    const ProgressAction actions[] = {
        {"my_story_set", "processMyStorySet", [&](Comm* c) { return c->reqMyStorySet(record); }},
        {"my_tutorial_set", "processMyTutorialSet", [&](Comm* c) { return c->reqMyTutorialSet(record); }},
        {"my_story_event_set", "processMyEventSet", [&](Comm* c) { return c->reqMyEventSet(record); }},
        {"initial_tutorial_complete", "processInitTutorialComplete", [](Comm* c) { return c->initTutorialComplete(); }},
    };
    for (const ProgressAction& a : actions) {
        for (const AnswerCase& c : kAnswers) {
            SCOPED_TRACE(std::string(a.action) + ": " + c.label);
            // A restart ends the session: every case logs in anew.
            logInAsDeveloper();
            // Drops the script of the case before, so that a case with a null answer meets the
            // server's own reply.
            server.clearScripts();
            if (c.answer) server.scriptAction(a.action, devserver::ScriptedReply::answer(json(c.answer)));
            const std::string failure = std::string("ERRMSG CLIENT:") + a.handler + " failure.";
            // Earlier cases of the same handler may have left failure lines. The difference gives
            // this case's restarts exactly, and a second restart for the second refusal would show
            // as 2.
            const int before = loggedCount(failure);
            sendAndHandle(a.handler, a.send);
            EXPECT_FALSE(logged(std::string("Unknown packet delivered - '") + a.action));
            EXPECT_EQ(loggedCount(failure) - before, c.restarts);
            if (c.detail) { EXPECT_TRUE(logged(std::string("ERRMSG SERVER:") + c.detail)); }
            // The message of the later refusal must not appear at all, which shows that the walk
            // stopped at the first one.
            EXPECT_FALSE(logged("ERRMSG SERVER:SECOND"));
        }
    }
}

// The registration depends on the answer as a whole: an accepted element followed by a refused one
// gives 0, and so does an empty list, in which nothing was refused but nothing was accepted
// either.
TEST_F(CommTutorialAnswersThread, TheRegistrationFollowsOnlyAnAcceptedEndOfTheOpening) {
    const struct {
        const char* label;
        const char* answer;
        std::size_t registered;
    } cases[] = {
        {"refused", R"({"result_list": [{"result": false, "message": "NO"}]})", 0},
        {"refused after an acceptance", R"({"result_list": [{"result": true}, {"result": false}]})", 0},
        {"empty", R"({"result_list": []})", 0},
        {"accepted", R"({"result_list": [{"result": true}]})", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        logInAsDeveloper();
        // Reset after the login, so that events recorded by the login or by an earlier case are
        // not counted for this one.
        platform::analyticsRecorder().reset();
        server.scriptAction("initial_tutorial_complete", devserver::ScriptedReply::answer(json(c.answer)));
        sendAndHandle("processInitTutorialComplete", [](Comm* comm) { return comm->initTutorialComplete(); });
        EXPECT_EQ(registrations(), c.registered);
    }
    // Reads the event left by the last case. The accepted answer therefore has to stay at the end
    // of the list, since the reset of any case after it would remove the event.
    const Json::Value event = platform::analyticsRecorder().eventsNamed("te_register").at(0);
    EXPECT_TRUE(event["properties"].isMember("register_type")) << event.toStyledString();
}

}  // namespace
}  // namespace comm_test
