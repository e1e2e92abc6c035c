// The answers of the town hall's coins, the toy level limits and the earned collection points, sent by
// their builders and taken through the dispatcher from the development server.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/DataMgr.h"
#include "Toy/ToyMgr.h"
#include "devserver/ScriptedReply.h"
#include "tests/support/CommFixture.h"

namespace comm_test {
namespace {

// The same id stands in the toy row that SetUp loads and in the scripted collection levels, so all
// three have to change together.
constexpr int kBear = 11;

// One step of a sequence. The cases of a test share the login, the log and the managers' state, so
// a check may rely on what the cases before it left behind.
struct AnswerCase {
    const char* label;
    const char* answer;  // null: the development server's own fixture
    std::function<void()> check;
    // Whether the handler is expected to log a restart under its own name. Such a case has to
    // stand last in its list, because run() looks for that line in the whole log.
    bool restarts;
};

class CommToyAnswersThread : public CommFixture {
protected:
    // The toy table is filled after the base set-up, so that the collection answers have a known
    // toy to refer to.
    void SetUp() override {
        CommFixture::SetUp();
        DataMgr::instance()->setTbToy(json(R"([{"toy_id": 11, "toy_resource_code": "bear", "grade": "A"}])"));
    }

    // Each case's answer to one request of `action`, handled once its log line is there.
    void run(const char* action, const char* handler, const std::function<void()>& send,
             const std::vector<AnswerCase>& cases) {
        // One login serves all the cases of a run; nothing logs in again between them.
        logInAsDeveloper();
        const std::string line = std::string(handler) + " : ";
        // The target is a running total and not a yes or no: the line of an earlier case stays in
        // the log. With no such line at the start, the third case waits until there are three.
        int answered = loggedCount(line);
        for (const AnswerCase& c : cases) {
            SCOPED_TRACE(c.label);
            // Without a script the server replies from its own fixture. The one case that wants
            // this comes first, before anything has been scripted for its action.
            if (c.answer) server.scriptAction(action, devserver::ScriptedReply::answer(json(c.answer)));
            const int restartsBefore = loggedCount("ERRMSG CLIENT:");
            send();
            Comm::instance()->flush();
            ++answered;
            // A time-out returns from run() here, so the remaining cases, which build on this one,
            // are not tried.
            ASSERT_TRUE(tickUntil([&] { return loggedCount(line) >= answered; }));
            EXPECT_FALSE(logged(std::string("Unknown packet delivered - '") + action));
            // Counts over the whole log: a case without a restart that followed one with a restart
            // would fail here.
            EXPECT_EQ(loggedCount("ERRMSG CLIENT:" + std::string(handler)) > 0, c.restarts);
            if (!c.restarts) {
                // The line above knows only this handler's name. This one also rules out a restart
                // logged under another name during the case.
                EXPECT_EQ(loggedCount("ERRMSG CLIENT:"), restartsBefore);
            }
            c.check();
        }
    }
};

TEST_F(CommToyAnswersThread, TownHallCoinsAnswerOnlyChecks) {
    const std::vector<AnswerCase> cases = {
        {"accepted", R"({"result_list": [{"result": true}]})", [] {}, false},
        {"refused", R"({"result_list": [{"result": false, "message": "NO_COIN"}]})",
         [this] { EXPECT_TRUE(logged("ERRMSG SERVER:NO_COIN")); }, true},
    };
    // Both answers go through the same request. The accepted one has nothing to check beyond the
    // absence of a restart, since its check is empty.
    run("tb_toy_town_hall_coin_autogen", "processTbToyTownHallCoinAutogen",
        [] { Comm::instance()->tbToyTownHallCoinAutogen(40, 7, 120, 1000); }, cases);
}

// The limits carry over from case to case: BLUE 20 and RED 12, then GREEN 15 alone, then none. The
// last case depends on that emptiness: RED reads 0 because the refusal ended the walk, and would
// read 3 if the accepted element behind it had been applied.
TEST_F(CommToyAnswersThread, MaximumLevelsAreReplacedByEachAcceptedElement) {
    ToyMgr* toys = ToyMgr::instance();
    const std::vector<AnswerCase> cases = {
        {"colour names",
         R"({"result_list": [{"result": true, "tb_toy_max_level_list":
                [{"toy_color": "BLUE", "max_level": 20}, {"toy_color": "RED", "max_level": 12}]}]})",
         [toys] {
             EXPECT_EQ(toys->getMaxLevelFromTowerMainColor(COLOR_BLUE), 20);
             EXPECT_EQ(toys->getMaxLevelFromTowerMainColor(COLOR_RED), 12);
         },
         false},
        {"the last accepted element's list stands",
         R"({"result_list": [{"result": true, "tb_toy_max_level_list": [{"toy_color": "BLUE", "max_level": 9}]},
                             {"result": true, "tb_toy_max_level_list": [{"toy_color": "GREEN", "max_level": 15}]}]})",
         [toys] {
             EXPECT_EQ(toys->getMaxLevelFromTowerMainColor(COLOR_GREEN), 15);
             // BLUE had 20 from the first case and 9 from this answer's first element. Reading 0
             // shows that each accepted list replaces the whole table and is not merged into it.
             EXPECT_EQ(toys->getMaxLevelFromTowerMainColor(COLOR_BLUE), 0);
         },
         false},
        {"a list that is no list empties the limits",
         R"({"result_list": [{"result": true, "tb_toy_max_level_list": "RED"}]})",
         [toys] { EXPECT_EQ(toys->getMaxLevelFromTowerMainColor(COLOR_GREEN), 0); }, false},
        {"refused before an accepted one",
         R"({"result_list": [{"result": false, "message": "NO_LIMITS"},
                             {"result": true, "tb_toy_max_level_list": [{"toy_color": "RED", "max_level": 3}]}]})",
         [toys] { EXPECT_EQ(toys->getMaxLevelFromTowerMainColor(COLOR_RED), 0) << "the walk stopped"; }, true},
    };
    run("tb_toy_max_level_list_get", "processTbToyMaxLevelListGet", [] { Comm::instance()->tbToyMaxLevelListGet(); },
        cases);
}

// Unlike the level limits, a refusal here neither restarts nor ends the walk: it logs one assert
// line, and the elements behind it still count. The level goes 3, 3, 2, 2 through the four cases.
TEST_F(CommToyAnswersThread, EarnedCollectionLevelsSurviveARefusedElement) {
    ToyMgr* toys = ToyMgr::instance();
    const std::string failed = "Assert failed: processTbToyCollectionPointAllGet failed";
    const std::vector<AnswerCase> cases = {
        {"the server's levels", nullptr, [toys] { EXPECT_EQ(toys->getEarnedCollectedPointLevel(kBear), 3); }, false},
        {"a refused element replaces nothing",
         R"({"result_list": [{"result": false, "message": "NO_POINTS"}]})",
         [this, toys, failed] {
             // The failure lines add up over the cases, so the expected count rises by one with
             // each answer that fails: 1, 2, 3.
             EXPECT_EQ(loggedCount(failed), 1);
             EXPECT_EQ(toys->getEarnedCollectedPointLevel(kBear), 3);
         },
         false},
        {"an accepted element after a refused one replaces the levels",
         R"({"result_list": [{"result": false}, {"result": true, "max_toy_collection_level": [{"toy_id": 11, "toy_level": 2}]}]})",
         [this, toys, failed] {
             EXPECT_EQ(loggedCount(failed), 2);
             EXPECT_EQ(toys->getEarnedCollectedPointLevel(kBear), 2) << "lowered: the server's table replaces ours";
         },
         false},
        {"no result list",
         R"({"levels": []})",
         [this, toys, failed] {
             // An answer without a result_list is logged like a refusal and leaves the level of 2
             // from the case before.
             EXPECT_EQ(loggedCount(failed), 3);
             EXPECT_EQ(toys->getEarnedCollectedPointLevel(kBear), 2);
         },
         false},
    };
    run("tb_tcp_all_max_level_get", "processTbToyCollectionPointAllGet",
        [] { Comm::instance()->tbToyCollectionPointAllGet(); }, cases);
}

}  // namespace
}  // namespace comm_test
