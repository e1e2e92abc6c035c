// The toy factory's answers taken through the dispatcher as the worker hands them over: refusals restart
// with their reasons, the gather's ids are matched entry by entry with the attachments of the actions an
// element answers, the open answer reaches the factory that asked.
#include <gtest/gtest.h>

#include <string>

#include "Comm/Comm.h"
#include "engine/base/Log.h"
#include "tests/ToyFactory/ToyFactoryFixture.h"

namespace toyfactory_test {
namespace {

// Counts lines, not occurrences: a line holding the text twice adds one. It covers the whole log,
// so a test either compares with a count taken earlier or looks for a text that no earlier step
// has logged.
int loggedCount(const std::string& text) {
    int count = 0;
    for (const std::string& line : engine::engineLog().texts()) count += line.find(text) != std::string::npos;
    return count;
}

// The tests skip the server and hand finished answer elements to Comm, so what they check is the
// handlers' work on the data and attachments.
class ToyFactoryAnswersTest : public ToyFactoryFixture {
protected:
    // One answer element of that name with the data and the attachments, handled by the next tick.
    static void answer(const char* name, const char* data, const Json::Value& attachments = Json::Value()) {
        Json::Value element;
        element["name"] = name;
        element["error_code"] = 0;
        element["data"] = testkit::json(data);
        // Without attachments the key is left out altogether instead of being sent as null.
        if (!attachments.isNull()) element["attachment"] = attachments;
        // makeOutput hands the element over and the process call of one full tick interval handles
        // it, so a test can check the effects as soon as answer() returns.
        ASSERT_TRUE(Comm::makeOutput(element));
        Comm::instance()->process(Comm::kTickInterval);
    }
    // Builds one object per id in the order given: {6000, 6001} under "attachToyClientActionId"
    // becomes a list of two entries with 6000 first. The order counts, since entries are matched
    // with results by position.
    static Json::Value attached(const char* key, std::initializer_list<int64_t> ids) {
        Json::Value list(Json::arrayValue);
        for (int64_t id : ids) {
            Json::Value entry;
            entry[key] = static_cast<Json::Int64>(id);
            list.append(entry);
        }
        return list;
    }
};

TEST_F(ToyFactoryAnswersTest, EachRefusalRestartsWithItsReasonAndAnAcceptanceOnlyConfirms) {
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"tb_map_toy_make", "processTbMapToyMake failure."},
        {"tb_map_toy_finish_cost", "processTbMapToyFinishCost failure."},
        {"tb_map_toy_sell", "processTbMapToySell failure."},
        {"tb_map_toy_open", "processTbMapToyOpen failure."},
        {"tb_map_toy_gather", "processTbMapToyGather failure."},
        {"tb_toy_map_object_move", "processTbToyMapObjectMove failure."},
        {"tb_tutorial_map_toy_make", "processTbTutorialMapToyMake failure."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An accepted answer must add no client error of any kind, so the count is taken over the
        // common prefix.
        const int before = loggedCount("ERRMSG CLIENT:");
        answer(c.name, R"({"result_list": [{"result": true, "toy_client_action_id": 0}]})");
        EXPECT_EQ(loggedCount("ERRMSG CLIENT:"), before);
        answer(c.name, R"({"result_list": [{"result": false, "message": "NO_TOY"}]})");
        // The expected count is exactly 1 although the log is not cleared, because each reason
        // occurs in only one row of the table.
        EXPECT_EQ(loggedCount(std::string("ERRMSG CLIENT:") + c.reason), 1);
        EXPECT_TRUE(engineLogContains("ERRMSG SERVER:NO_TOY"));
        // A refusal restarts the client, so the next row begins on a fresh stage.
        buildStage();
    }
}

TEST_F(ToyFactoryAnswersTest, TheTutorialMakeRestartsOnceHoweverManyElementsRefuse) {
    // The first and third of three results refuse, with an accepted one between them, and still a
    // single reason may be logged.
    answer("tb_tutorial_map_toy_make", R"({"result_list": [{"result": false, "message": "A"}, {"result": true},
                                                          {"result": false, "message": "B"}]})");
    EXPECT_EQ(loggedCount("ERRMSG CLIENT:processTbTutorialMapToyMake failure."), 1);
}

TEST_F(ToyFactoryAnswersTest, AGroupedGatherMatchesEachEntryWithItsOwnAttachment) {
    const struct {
        const char* name;
        const char* data;
        bool restarts;
        long counterAfter;
    } cases[] = {
        {"in order", R"({"result_list": [{"result": true, "toy_client_action_id": 6000},
                                         {"result": true, "toy_client_action_id": 6001}]})", false, 6002},
        {"swapped", R"({"result_list": [{"result": true, "toy_client_action_id": 6001},
                                        {"result": true, "toy_client_action_id": 6000}]})", true, 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each row, because the first one moves the counter on to 6002.
        EnvMgr::instance()->setClientActionId(5000);
        const int before = loggedCount("toy_client_action_id ERROR");
        // The attachments stay in the order 6000, 6001 for both rows. In order, both ids match and
        // the counter ends one past the last, at 6002. Swapped, the first result says 6001 against
        // 6000, so the error is logged and the counter stays at 5000 even though both ids were
        // asked for.
        answer("tb_map_toy_gather", c.data, attached("attachToyClientActionId", {6000, 6001}));
        // Only a rise is checked, not how many lines a mismatch logs.
        EXPECT_EQ(loggedCount("toy_client_action_id ERROR") > before, c.restarts);
        EXPECT_EQ(EnvMgr::instance()->getClientActionId(), c.counterAfter);
        buildStage();
    }
}

TEST_F(ToyFactoryAnswersTest, TheGatherMovesTheCounterPastTheToyOnlyWhenItIsBehind) {
    const struct {
        long counter;
        long after;
    } cases[] = {{1000, 1001}, {1001, 1001}, {1500, 1500}};
    // The toy's id is 1000 in each row. A counter equal to it counts as behind and becomes 1001,
    // one already at 1001 stays, and 1500 must not be pulled back, or ids already used could be
    // given out again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        EnvMgr::instance()->setClientActionId(c.counter);
        answer("tb_map_toy_gather", R"({"result_list": [{"result": true, "toy_client_action_id": 1000}]})",
               attached("attachToyClientActionId", {1000}));
        EXPECT_EQ(EnvMgr::instance()->getClientActionId(), c.after);
    }
}

TEST_F(ToyFactoryAnswersTest, TheOpenAnswerMarksTheNewToyOfTheFactoryThatAsked) {
    // Slot 0 holds toy 41 in the opened state, the same id that the answers below carry.
    ToyFactory* factory = place(list({slot(0, "OPENED", 41)}));
    ASSERT_NE(factory, nullptr);
    answer("tb_map_toy_open", R"({"result_list": [{"result": true, "toy_client_action_id": 41, "is_new": true,
                                                   "toy_set_event_list": []}]})",
           attached("attachClientActionId", {kFactoryId}));
    EXPECT_TRUE(factory->getMakingToy(0)->isNewToy());
    // This answer says is_new false for the same toy id but is attached to factory 901. Matching
    // by toy id alone would clear the mark set above.
    answer("tb_map_toy_open", R"({"result_list": [{"result": true, "toy_client_action_id": 41, "is_new": false}]})",
           attached("attachClientActionId", {kFactoryId + 1}));
    EXPECT_TRUE(factory->getMakingToy(0)->isNewToy()) << "another factory's answer leaves this one";
}

TEST_F(ToyFactoryAnswersTest, AMoveAnswerSetsTheShowcaseCoinsOnlyWhenItCarriesThem) {
    Showcase* from = showcase(2, 700);
    ASSERT_NE(from, nullptr);
    // A value other than zero, so that reading the missing figure as 0 would show.
    from->setfixedAutogenCoin(35);
    answer("tb_toy_map_object_move", R"({"result_list": [{"result": true, "from_map_object_client_action_id": 700}]})");
    EXPECT_EQ(from->getFixedAutogenCoin(), 35) << "without the figure the showcase keeps its coins";
    answer("tb_toy_map_object_move", R"({"result_list": [{"result": true, "from_map_object_client_action_id": 700,
                                                          "from_map_object_coin_capacity": 12}]})");
    EXPECT_EQ(from->getFixedAutogenCoin(), 12);
    // No building here has id 701, so the 99 must land nowhere and the showcase keeps its 12.
    answer("tb_toy_map_object_move", R"({"result_list": [{"result": true, "from_map_object_client_action_id": 701,
                                                          "from_map_object_coin_capacity": 99}]})");
    EXPECT_EQ(from->getFixedAutogenCoin(), 12) << "another building's figure";
}

}  // namespace
}  // namespace toyfactory_test
